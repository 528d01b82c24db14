#include "quelltexteditor.h"

void TQuelltextEditor::keyReleaseEvent(QKeyEvent *e)
{
    QPlainTextEdit::keyReleaseEvent(e);
    emit tasteLosgelassen();
}

void TQuelltextEditor::mousePressEvent(QMouseEvent *e)
{
    QPlainTextEdit::mousePressEvent(e);
    emit mausGedrueckt();
}
