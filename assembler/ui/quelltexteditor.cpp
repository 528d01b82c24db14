#include "quelltexteditor.h"

#include <QKeyEvent>
#include <QMimeData>

// A line separator (Shift+Enter, or one in pasted text) would stay inside the editor's
// paragraph while the assembler reads it as a line end: the line panel, which counts
// paragraphs, would then name other numbers than the messages. So both become plain
// line breaks.
void TQuelltextEditor::keyPressEvent(QKeyEvent *e)
{
    if (e->matches(QKeySequence::InsertLineSeparator)) {
        insertPlainText(QStringLiteral("\n"));
        ensureCursorVisible();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TQuelltextEditor::insertFromMimeData(const QMimeData *quelle)
{
    if (quelle->hasText()) {
        QString text = quelle->text();
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        insertPlainText(text);
        return;
    }
    QPlainTextEdit::insertFromMimeData(quelle);
}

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
