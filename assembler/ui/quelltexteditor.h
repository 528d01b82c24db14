// The source editor of the assembler window: a plain-text editor that reports a key
// release and a mouse press after it has handled them, so the caret is already moved.
// Every line break in it is a paragraph of its own: it keeps no line separators.
#pragma once

#include <QPlainTextEdit>

class TQuelltextEditor : public QPlainTextEdit
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

signals:
    void tasteLosgelassen();  // SourceEditKeyUp
    void mausGedrueckt();     // SourceEditMouseDown

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void insertFromMimeData(const QMimeData *quelle) override;
};
