// The program's own help window, offscreen on a small set of help pages made here: it
// scrolls to a section, follows a link to another page and its section, and shows the
// pictures the pages name beside themselves; and on the tutorial's HTML form as the build
// puts it into "Hilfe", with every one of its pictures.
#include "hilfefenster.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QFileInfo>
#include <QTextFragment>
#include <QToolButton>

class TstHilfefenster : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void abschnitt();
    void linkFolgen();
    void bild();
    void tutoriumMitAllenBildern();

private:
    QUrl seite(const QString &name, const QString &abschnitt = {}) const;
    void schreiben(const QString &name, const QString &html);

    QTemporaryDir m_ordner;
};

// A page long enough to scroll, with a section far down.
static QString langeSeite(const QString &titel, const QString &vorher, const QString &abschnitt)
{
    QString html = QStringLiteral("<html><head><title>%1</title></head><body><p>%2</p>").arg(titel, vorher);
    for (int i = 0; i < 200; ++i)
        html += QStringLiteral("<p>Absatz %1</p>").arg(i);
    html += QStringLiteral("<h2 id=\"%1\">Abschnitt %1</h2>").arg(abschnitt);
    for (int i = 0; i < 200; ++i)
        html += QStringLiteral("<p>Danach %1</p>").arg(i);
    return html + QStringLiteral("</body></html>");
}

void TstHilfefenster::initTestCase()
{
    QVERIFY(m_ordner.isValid());
    schreiben(QStringLiteral("Lumbra.htm"),
              langeSeite(QStringLiteral("Lumbra"), QStringLiteral("<a href=\"Quarzo.htm#befehle\">Befehle</a> "
                                                                  "<img src=\"Lumbra.png\" width=\"20\" height=\"10\">"),
                         QStringLiteral("editor")));
    schreiben(QStringLiteral("Quarzo.htm"), langeSeite(QStringLiteral("Quarzo"), QString(), QStringLiteral("befehle")));
    QImage bild(20, 10, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QVERIFY(bild.save(m_ordner.filePath(QStringLiteral("Lumbra.png"))));
}

QUrl TstHilfefenster::seite(const QString &name, const QString &abschnitt) const
{
    QUrl adresse = QUrl::fromLocalFile(m_ordner.filePath(name));
    if (!abschnitt.isEmpty())
        adresse.setFragment(abschnitt);
    return adresse;
}

void TstHilfefenster::schreiben(const QString &name, const QString &html)
{
    QFile f(m_ordner.filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(html.toUtf8());
}

void TstHilfefenster::abschnitt()
{
    THilfefenster fenster;
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    fenster.zeigen(seite(QStringLiteral("Lumbra.htm")));
    QScrollBar *leiste = fenster.browser()->verticalScrollBar();
    QCOMPARE(leiste->value(), 0);
    QVERIFY(leiste->maximum() > 0);
    QCOMPARE(fenster.windowTitle(), QStringLiteral("Lumbra"));

    // The section is scrolled to the top of the window: the heading is the first thing seen.
    fenster.zeigen(seite(QStringLiteral("Lumbra.htm"), QStringLiteral("editor")));
    QVERIFY(leiste->value() > 0);
    const QTextBrowser *b = fenster.browser();
    QCOMPARE(b->cursorForPosition(QPoint(5, 5)).block().text(), QStringLiteral("Abschnitt editor"));
}

void TstHilfefenster::linkFolgen()
{
    THilfefenster fenster;
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    fenster.zeigen(seite(QStringLiteral("Lumbra.htm")));
    QTextBrowser *b = fenster.browser();
    // The reader's way without a mouse: Tab to the first link, Return follows it.
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Tab);
    QTest::keyClick(b, Qt::Key_Return);
    QCOMPARE(b->source(), seite(QStringLiteral("Quarzo.htm"), QStringLiteral("befehle")));
    QCOMPARE(fenster.windowTitle(), QStringLiteral("Quarzo"));
    QVERIFY(b->verticalScrollBar()->value() > 0);
    QCOMPARE(b->cursorForPosition(QPoint(5, 5)).block().text(), QStringLiteral("Abschnitt befehle"));

    // And back to the page it came from.
    auto *zurueck = fenster.findChild<QToolButton *>(QStringLiteral("Zurueck"));
    QVERIFY(zurueck && zurueck->isEnabled());
    zurueck->click();
    QCOMPARE(b->source(), seite(QStringLiteral("Lumbra.htm")));
}

void TstHilfefenster::bild()
{
    THilfefenster fenster;
    fenster.zeigen(seite(QStringLiteral("Lumbra.htm")));
    // The picture named beside the page is loaded from there, not left as a broken image.
    const QVariant geladen = fenster.browser()->document()->resource(QTextDocument::ImageResource,
                                                                      QUrl(QStringLiteral("Lumbra.png")));
    QVERIFY(geladen.isValid());
    const QImage bild = geladen.value<QImage>().isNull() ? geladen.value<QPixmap>().toImage() : geladen.value<QImage>();
    QCOMPARE(bild.size(), QSize(20, 10));
    QCOMPARE(bild.pixelColor(3, 3), QColor(Qt::red));
}

// The tutorial as it lands in "Hilfe" (shown here where the desktop has no PDF viewer):
// its title, its text, and every picture it names loaded from "bilder" beside it.
void TstHilfefenster::tutoriumMitAllenBildern()
{
    const QString seite = QStringLiteral(TK3_HILFE_ORDNER "/Quarzo-Tutorium.html");
    QVERIFY2(QFileInfo(seite).isFile(), qPrintable(seite));
    THilfefenster fenster;
    fenster.zeigen(QUrl::fromLocalFile(seite));
    QCOMPARE(fenster.windowTitle(), QStringLiteral("Quarzo – Tutorium"));
    QTextDocument *dokument = fenster.browser()->document();
    QVERIFY(dokument->toPlainText().contains(QStringLiteral("Ein erstes Programm mit dem Tastenfeld")));
    // Every block of the document, those inside tables included.
    QStringList bilder;
    for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                bilder.append(format.toImageFormat().name());
        }
    }
    bilder.removeDuplicates();
    QVERIFY(!bilder.isEmpty());
    for (const QString &name : std::as_const(bilder)) {
        const QVariant geladen = dokument->resource(QTextDocument::ImageResource, QUrl(name));
        const QImage bild = geladen.value<QImage>().isNull() ? geladen.value<QPixmap>().toImage() : geladen.value<QImage>();
        QVERIFY2(!bild.isNull(), qPrintable(name));
    }
}

QTEST_MAIN(TstHilfefenster)
#include "tst_hilfefenster.moc"
