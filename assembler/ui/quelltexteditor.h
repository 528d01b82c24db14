// The source editor of the assembler window: a plain-text editor that reports a key
// release and a mouse press after it has handled them, so the caret is already moved.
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
    void keyReleaseEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
};
