// The source editor of the assembler window: a plain-text editor that reports a key
// release and a mouse press after it has handled them, so the caret is already moved.
// Every line break in it is a paragraph of its own: it keeps no line separators. A
// gutter on its left numbers the lines as the assembler's messages and the panel
// "Zeile:" count them, from 1.
#pragma once

#include <QPlainTextEdit>

class TQuelltextEditor : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TQuelltextEditor(QWidget *parent = nullptr);

    // The gutter's width: the digits of the highest line number, and a margin.
    int zeilennummernBreite() const;
    // Selects the whole line (0-based) and scrolls it into the middle of the view.
    void zeileWaehlen(int zeile);

signals:
    void tasteLosgelassen();  // SourceEditKeyUp
    void mausGedrueckt();     // SourceEditMouseDown

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void insertFromMimeData(const QMimeData *quelle) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    friend class TZeilennummern;
    void breiteAnpassen();
    void nummernMalen(QPaintEvent *e);

    QWidget *m_nummern;
};
