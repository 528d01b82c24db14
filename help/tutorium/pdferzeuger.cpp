// Build tool: turns the tutorial's HTML source into Quarzo.pdf (A4, with page numbers)
// with Qt's text layout and PDF writer. Usage: tutorium_pdf QUELLE.html ZIEL.pdf
// It sets the pages itself rather than leaving that to QTextDocument::print: a command in
// the running text is never broken inside (the line breaks before it), a listing stays on
// one page and fits its grey block, a table or a picture with its caption is not split,
// a heading or a line that ends in ":" stays with what follows, and no paragraph leaves a
// single line behind at the foot of a page or at the top of the next (a paragraph across
// two pages becomes two blocks, so no page holds a hidden line of the other; and each page
// draws only the lines on it). With the environment
// variable TUTORIUM_PDF_PROTOKOLL set it prints where each block of the text landed.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <cmath>
#include <cstdio>

namespace {

constexpr int aufloesung = 96;        // device units are CSS pixels, as the HTML's sizes
constexpr qreal fussHoehe = 28;       // below the text: the page number
constexpr qreal listingPunkte = 10;   // the listings' font, in points, shrunk where a line is too long
constexpr int hoechstDurchlaeufe = 400;
constexpr qreal randInnen = 0.5;     // how far the layout's clip stays inside a page

bool festeBreite(const QTextCharFormat &f)
{
    if (f.fontFixedPitch())
        return true;
    for (const QString &familie : f.fontFamilies().toStringList())
        if (familie.contains(QLatin1String("Mono"), Qt::CaseInsensitive) || familie == QLatin1String("monospace"))
            return true;
    return false;
}

// A listing line: a block of a <pre>, laid out without breaking.
bool istListing(const QTextBlock &b)
{
    return b.blockFormat().nonBreakableLines();
}

struct TSatz
{
    QTextDocument &dokument;
    qreal seitenHoehe;

    QAbstractTextDocumentLayout *layout() const { return dokument.documentLayout(); }
    int seite(qreal y) const { return int(std::floor(y / seitenHoehe)); }
};

// An element of the text's flow: a block of the root frame, or a frame (a table).
struct TElement
{
    QTextBlock block;
    QTextFrame *rahmen = nullptr;
    QRectF flaeche;
};

// The layout works lazily and leaves blocks behind a change unplaced: lays it all out anew.
void ganzSetzen(QTextDocument &dokument)
{
    dokument.markContentsDirty(0, dokument.characterCount());
    dokument.pageCount();
}

QList<TElement> elemente(const TSatz &s)
{
    ganzSetzen(s.dokument);
    QList<TElement> liste;
    QTextFrame *wurzel = s.dokument.rootFrame();
    for (auto it = wurzel->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *f = it.currentFrame())
            liste.append({QTextBlock(), f, s.layout()->frameBoundingRect(f)});
        else if (it.currentBlock().isValid())
            liste.append({it.currentBlock(), nullptr, s.layout()->blockBoundingRect(it.currentBlock())});
    }
    return liste;
}

// A heading, or a line that introduces what follows (it ends in ':'): it stays on the
// page of the element after it.
bool haeltMitFolgendem(const QTextBlock &b)
{
    return b.blockFormat().headingLevel() > 0 || b.text().trimmed().endsWith(QLatin1Char(':'));
}

// Sets a page break before the element, or before the heading or introducing line that
// must stay with it.
void umbrechenVor(QList<TElement> &liste, qsizetype i)
{
    while (i > 0 && !liste[i - 1].rahmen) {
        if (!haeltMitFolgendem(liste[i - 1].block))
            break;
        --i;
    }
    TElement &e = liste[i];
    if (e.rahmen) {
        QTextFrameFormat f = e.rahmen->frameFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        e.rahmen->setFrameFormat(f);
    } else {
        QTextCursor c(e.block);
        QTextBlockFormat f = e.block.blockFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        c.setBlockFormat(f);
    }
}

// Makes two blocks of one at a line's start, with no space between them: the second
// begins a new page.
void absatzTeilen(const QTextBlock &b, int zeilenAnfang)
{
    QTextCursor c(b);
    QTextBlockFormat vorn = b.blockFormat();
    vorn.setBottomMargin(0);
    c.setBlockFormat(vorn);
    c.setPosition(b.position() + zeilenAnfang);
    QTextBlockFormat hinten = b.blockFormat();
    hinten.setTopMargin(0);
    hinten.setTextIndent(0);
    hinten.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.insertBlock(hinten);
}

// The page of each line of a block.
QList<int> zeilenSeiten(const TSatz &s, const QTextBlock &b)
{
    QList<int> seiten;
    const QTextLayout *l = b.layout();
    const QPointF oben = l->position();
    for (int i = 0; i < l->lineCount(); ++i) {
        const QRectF r = l->lineAt(i).rect().translated(oben);
        seiten.append(s.seite(r.bottom() - 0.5));
    }
    return seiten;
}

// One fault of the page setting, mended; false when there is none left.
bool seitenBessern(TSatz &s)
{
    QList<TElement> liste = elemente(s);
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const TElement &e = liste[i];
        const int erste = s.seite(e.flaeche.top() + 0.5);
        const int letzte = s.seite(e.flaeche.bottom() - 0.5);
        if (e.rahmen) {
            // A table is kept whole when it fits on a page.
            if (erste != letzte && e.flaeche.height() < s.seitenHoehe) {
                umbrechenVor(liste, i);
                return true;
            }
            continue;
        }
        const QTextBlock b = e.block;
        if (istListing(b)) {
            // A listing (its blocks up to the next other element) stays on one page.
            qsizetype ende = i;
            while (ende + 1 < liste.size() && !liste[ende + 1].rahmen && istListing(liste[ende + 1].block))
                ++ende;
            const qreal hoehe = liste[ende].flaeche.bottom() - e.flaeche.top();
            const bool vorn = i == 0 || liste[i - 1].rahmen || !istListing(liste[i - 1].block);
            if (vorn && s.seite(liste[ende].flaeche.bottom() - 0.5) != erste && hoehe < s.seitenHoehe) {
                umbrechenVor(liste, i);
                return true;
            }
            continue;
        }
        const QList<int> seiten = zeilenSeiten(s, b);
        if (!seiten.isEmpty() && seiten.first() != seiten.last()) {
            const qsizetype oben = seiten.count(seiten.first());
            const qsizetype unten = seiten.size() - oben;
            bool bild = false;
            for (auto it = b.begin(); !it.atEnd(); ++it)
                bild = bild || it.fragment().charFormat().isImageFormat();
            if (bild || oben < 2 || unten < 2) {
                umbrechenVor(liste, i);
                return true;
            }
            // Split where the page breaks: the layout draws a block whole, and a page would
            // carry the last line of its neighbour's part, clipped away but in its text.
            absatzTeilen(b, b.layout()->lineAt(int(oben)).textStart());
            return true;
        }
        // A heading or an introducing line with its next element, at least two lines of it.
        if (haeltMitFolgendem(b) && i + 1 < liste.size()) {
            const TElement &n = liste[i + 1];
            qreal bis = n.flaeche.bottom();
            if (!n.rahmen && n.block.layout()->lineCount() > 2)
                bis = n.block.layout()->lineAt(1).rect().bottom() + n.block.layout()->position().y();
            if (n.rahmen || istListing(n.block))
                bis = qMin(n.flaeche.bottom(), n.flaeche.top() + 60);
            if (s.seite(bis - 0.5) != letzte) {
                umbrechenVor(liste, i);
                return true;
            }
        }
    }
    return false;
}

// A command or word in code font that the line breaking split: the line now breaks
// before it. false when there is none left.
bool codeZusammenhalten(QTextDocument &dokument)
{
    ganzSetzen(dokument);
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        if (istListing(b))
            continue;
        const QTextLayout *l = b.layout();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!festeBreite(f.charFormat()) || f.length() < 2)
                continue;
            const int anfang = f.position() - b.position();
            const int ende = anfang + f.length() - 1;
            if (l->lineForTextPosition(anfang).lineNumber() == l->lineForTextPosition(ende).lineNumber())
                continue;
            // Too long for any line: leave it to the test to report.
            if (l->lineForTextPosition(anfang).lineNumber() + 1 < l->lineForTextPosition(ende).lineNumber()
                || anfang == 0)
                continue;
            QTextCursor c(&dokument);
            const int vor = f.position() - 1;
            if (b.text().at(anfang - 1) == QLatin1Char(' ')) {
                c.setPosition(vor);
                c.setPosition(vor + 1, QTextCursor::KeepAnchor);
            } else {
                c.setPosition(f.position());
            }
            // Inserted in the format of the text before it, so the code keeps its own.
            c.insertText(QString(QChar::LineSeparator));
            return true;
        }
    }
    return false;
}

// The listings' font, smaller for a listing whose longest line would leave its block.
void listingsSetzen(QTextDocument &dokument, qreal breite)
{
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        if (!istListing(b))
            continue;
        for (qreal punkte = listingPunkte; punkte >= 6; punkte -= 0.5) {
            QTextCursor c(b);
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            QTextCharFormat f;
            f.setFontPointSize(punkte);
            c.mergeCharFormat(f);
            QFont schrift = b.charFormat().font();
            if (b.begin() != b.end())
                schrift = b.begin().fragment().charFormat().font();
            schrift.setPointSizeF(punkte);
            if (QFontMetricsF(schrift, dokument.documentLayout()->paintDevice()).horizontalAdvance(b.text())
                <= breite - 12)
                break;
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() != 3) {
        std::fprintf(stderr, "Aufruf: tutorium_pdf QUELLE.html ZIEL.pdf\n");
        return 2;
    }
    QFile quelle(argumente[1]);
    if (!quelle.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tutorium_pdf: %s kann nicht gelesen werden\n", qPrintable(argumente[1]));
        return 1;
    }

    QPdfWriter pdf(argumente[2]);
    pdf.setTitle(QStringLiteral("Quarzo – Tutorium"));
    pdf.setCreator(QStringLiteral("Quarzo"));
    pdf.setResolution(aufloesung);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                  QPageLayout::Millimeter));
    const QRectF flaeche = pdf.pageLayout().paintRectPixels(aufloesung);

    QTextDocument dokument;
    dokument.documentLayout()->setPaintDevice(&pdf);
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    schrift.setPointSize(11);
    dokument.setDefaultFont(schrift);
    dokument.setDocumentMargin(0);
    // The pictures in the folder "bilder" beside the source, named "bilder/NAME.png" in it.
    const QDir bilder(QFileInfo(argumente[1]).absolutePath() + QStringLiteral("/bilder"));
    for (const QString &name : bilder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        const QImage bild(bilder.filePath(name));
        if (bild.isNull()) {
            std::fprintf(stderr, "tutorium_pdf: Bild %s kann nicht gelesen werden\n", qPrintable(bilder.filePath(name)));
            return 1;
        }
        dokument.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("bilder/") + name), bild);
    }
    dokument.setHtml(QString::fromUtf8(quelle.readAll()));

    const qreal seitenHoehe = std::floor(flaeche.height() - fussHoehe);
    dokument.setPageSize(QSizeF(flaeche.width(), seitenHoehe));
    // Tables across the text's width, so their rows stay short; the header row repeats on
    // a table too long for one page.
    for (QTextFrame *f : dokument.rootFrame()->childFrames()) {
        if (auto *t = qobject_cast<QTextTable *>(f)) {
            QTextTableFormat tf = t->format();
            tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            tf.setHeaderRowCount(1);
            t->setFormat(tf);
        }
    }
    listingsSetzen(dokument, flaeche.width());

    TSatz satz{dokument, seitenHoehe};
    int durchlauf = 0;
    while (codeZusammenhalten(dokument) && ++durchlauf < hoechstDurchlaeufe) {
    }
    while (seitenBessern(satz) && ++durchlauf < hoechstDurchlaeufe) {
    }
    if (durchlauf >= hoechstDurchlaeufe) {
        std::fprintf(stderr, "tutorium_pdf: der Seitenumbruch kommt nicht zur Ruhe\n");
        return 1;
    }

    const int seiten = dokument.pageCount();
    if (qEnvironmentVariableIsSet("TUTORIUM_PDF_PROTOKOLL"))
        for (const TElement &e : elemente(satz))
            std::fprintf(stderr, "%8.1f %8.1f %s\n", e.flaeche.top(), e.flaeche.bottom(),
                         qPrintable(e.rahmen ? QStringLiteral("[Tabelle]") : e.block.text().left(50)));
    QPainter maler(&pdf);
    QFont fuss = schrift;
    fuss.setPointSize(9);
    for (int p = 0; p < seiten; ++p) {
        if (p > 0)
            pdf.newPage();
        maler.save();
        const QRectF ausschnitt(0, p * seitenHoehe, flaeche.width(), seitenHoehe);
        maler.translate(0, -ausschnitt.top());
        maler.setClipRect(ausschnitt);
        QAbstractTextDocumentLayout::PaintContext kontext;
        // The layout draws every line that touches its clip, also one that begins exactly
        // at the page's lower edge: clipped away by the painter, its text would still be in
        // the page, read by a screen reader and by copy and paste. So the layout's clip
        // stops just inside the page, and each line lands on its own page only.
        kontext.clip = ausschnitt.adjusted(0, randInnen, 0, -randInnen);
        dokument.documentLayout()->draw(&maler, kontext);
        maler.restore();
        maler.setFont(fuss);
        maler.drawText(QRectF(0, seitenHoehe, flaeche.width(), fussHoehe), Qt::AlignHCenter | Qt::AlignBottom,
                       QStringLiteral("%1 / %2").arg(p + 1).arg(seiten));
    }
    if (!maler.end() || !QFile::exists(argumente[2])) {
        std::fprintf(stderr, "tutorium_pdf: %s wurde nicht geschrieben\n", qPrintable(argumente[2]));
        return 1;
    }
    return 0;
}
