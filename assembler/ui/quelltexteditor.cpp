#include "quelltexteditor.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>

// The gutter is a widget of its own beside the editor's viewport; the editor paints it.
class TZeilennummern : public QWidget
{
public:
    explicit TZeilennummern(TQuelltextEditor *editor) : QWidget(editor), m_editor(editor)
    {
        setObjectName(QStringLiteral("Zeilennummern"));
    }
    QSize sizeHint() const override { return {m_editor->zeilennummernBreite(), 0}; }

protected:
    void paintEvent(QPaintEvent *e) override { m_editor->nummernMalen(e); }

private:
    TQuelltextEditor *m_editor;
};

namespace {
// Space left of the numbers and between them and the text.
constexpr int randLinks = 4;
constexpr int randRechts = 6;
} // namespace

TQuelltextEditor::TQuelltextEditor(QWidget *parent) : QPlainTextEdit(parent), m_nummern(new TZeilennummern(this))
{
    connect(this, &QPlainTextEdit::blockCountChanged, this, &TQuelltextEditor::breiteAnpassen);
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &bereich, int dy) {
        if (dy != 0)
            m_nummern->scroll(0, dy);
        else
            m_nummern->update(0, bereich.y(), m_nummern->width(), bereich.height());
    });
    breiteAnpassen();
}

int TQuelltextEditor::zeilennummernBreite() const
{
    int ziffern = 1;
    for (int n = qMax(1, blockCount()); n >= 10; n /= 10)
        ++ziffern;
    return randLinks + fontMetrics().horizontalAdvance(QLatin1Char('9')) * ziffern + randRechts;
}

void TQuelltextEditor::breiteAnpassen()
{
    const int breite = zeilennummernBreite();
    if (viewportMargins().left() != breite)
        setViewportMargins(breite, 0, 0, 0);
    const QRect innen = contentsRect();
    m_nummern->setGeometry(innen.left(), innen.top(), breite, innen.height());
}

void TQuelltextEditor::resizeEvent(QResizeEvent *e)
{
    QPlainTextEdit::resizeEvent(e);
    breiteAnpassen();
}

void TQuelltextEditor::changeEvent(QEvent *e)
{
    QPlainTextEdit::changeEvent(e);
    // The numbers are written in the editor's font: a new font, a new width.
    if (e->type() == QEvent::FontChange)
        breiteAnpassen();
}

void TQuelltextEditor::nummernMalen(QPaintEvent *e)
{
    QPainter maler(m_nummern);
    maler.fillRect(e->rect(), palette().color(QPalette::Window));
    maler.setPen(palette().color(QPalette::PlaceholderText));
    maler.setFont(font());
    const int hoehe = fontMetrics().height();
    const int breite = m_nummern->width() - randRechts;
    QTextBlock block = firstVisibleBlock();
    int oben = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && oben <= e->rect().bottom()) {
        const int unten = oben + qRound(blockBoundingRect(block).height());
        if (block.isVisible() && unten >= e->rect().top())
            maler.drawText(0, oben, breite, hoehe, Qt::AlignRight, QString::number(block.blockNumber() + 1));
        block = block.next();
        oben = unten;
    }
}

void TQuelltextEditor::zeileWaehlen(int zeile)
{
    const QTextBlock block = document()->findBlockByNumber(zeile);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    centerCursor();
}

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
