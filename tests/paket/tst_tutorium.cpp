// The tutorial PDF as a reader gets it, read back with pdftotext -bbox (poppler-utils;
// skipped without it): every word lies inside the printable area of its page, every line of
// a listing and every command in code font stands whole on one line, as in the HTML source,
// and the PDF's text is the source's text, each word as often as there (a line drawn
// twice, once clipped away, is read twice by a screen reader and by copy and paste).
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

namespace {

struct TWort
{
    int seite;
    QRectF flaeche;
    QString text;
};

// The page margins the generator sets (mm), in points, with half a point of slack.
constexpr double mm = 72.0 / 25.4;
constexpr double randLinks = 20 * mm, randOben = 18 * mm, spiel = 0.5;

QString entitaeten(QString s)
{
    s.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return s;
}

QString normal(const QString &s)
{
    return s.simplified();
}

// The words of a text, split at any white space, a no-break space included.
QStringList woerter(QString text)
{
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The words a reader of the HTML source sees: the body without its tags; a block's tag
// separates words, an inline tag does not.
QStringList quellWoerter(const QString &html)
{
    QString body = html.section(QStringLiteral("<body>"), 1).section(QStringLiteral("</body>"), 0, 0);
    // A numbered list shows its numbers ("1.") before its items.
    static const QRegularExpression liste(QStringLiteral("<ol\\b[^>]*>(.*?)</ol>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression punkt(QStringLiteral("<li\\b[^>]*>"));
    QString nummeriert;
    qsizetype bis = 0;
    for (auto it = liste.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString inhalt = m.captured(1);
        int nr = 0;
        QString neu;
        qsizetype von = 0;
        for (auto p = punkt.globalMatch(inhalt); p.hasNext();) {
            const QRegularExpressionMatch li = p.next();
            neu += inhalt.mid(von, li.capturedStart() - von) + QStringLiteral(" %1. ").arg(++nr);
            von = li.capturedEnd();
        }
        nummeriert += body.mid(bis, m.capturedStart(1) - bis) + neu + inhalt.mid(von);
        bis = m.capturedEnd(1);
    }
    body = nummeriert + body.mid(bis);
    static const QRegularExpression block(
        QStringLiteral("<(/?)(p|br|li|ul|ol|td|th|tr|table|h[1-6]|pre|div|img)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    body.replace(block, QStringLiteral(" "));
    body.replace(tag, QString());
    return woerter(entitaeten(body));
}

} // namespace

class TstTutorium : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void imDruckbereich();
    void codeZeilenGanz_data();
    void codeZeilenGanz();
    void jedesWortWieInDerQuelle();

private:
    QList<TWort> m_woerter;
    QSizeF m_seite;
    QStringList m_zeilen; // the PDF's lines: words at one height, left to right
};

void TstTutorium::initTestCase()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-bbox"), QStringLiteral(TK3_TUTORIUM_PDF), QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QString aus = QString::fromUtf8(p.readAllStandardOutput());

    static const QRegularExpression seite(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    static const QRegularExpression wort(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int nr = 0;
    for (const QString &zeile : aus.split(QLatin1Char('\n'))) {
        if (const auto s = seite.match(zeile); s.hasMatch()) {
            ++nr;
            m_seite = QSizeF(s.captured(1).toDouble(), s.captured(2).toDouble());
        } else if (const auto w = wort.match(zeile); w.hasMatch()) {
            m_woerter.append({nr, QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                         QPointF(w.captured(3).toDouble(), w.captured(4).toDouble())),
                              entitaeten(w.captured(5))});
        }
    }
    QVERIFY(nr > 1);
    QVERIFY(m_woerter.size() > 500);

    // Lines: words of a page whose boxes share their middle (a sign from another font sits
    // higher or lower than the letters beside it), ordered from the left.
    QList<TWort> sortiert = m_woerter;
    std::stable_sort(sortiert.begin(), sortiert.end(), [](const TWort &a, const TWort &b) {
        if (a.seite != b.seite)
            return a.seite < b.seite;
        if (std::abs(a.flaeche.center().y() - b.flaeche.center().y()) > 1.5)
            return a.flaeche.center().y() < b.flaeche.center().y();
        return a.flaeche.left() < b.flaeche.left();
    });
    const TWort *vorher = nullptr;
    for (const TWort &w : sortiert) {
        if (vorher && vorher->seite == w.seite && std::abs(vorher->flaeche.center().y() - w.flaeche.center().y()) <= 1.5)
            m_zeilen.last() += QLatin1Char(' ') + w.text;
        else
            m_zeilen.append(w.text);
        vorher = &w;
    }
}

void TstTutorium::imDruckbereich()
{
    const QRectF druckbereich(randLinks - spiel, randOben - spiel, m_seite.width() - 2 * randLinks + 2 * spiel,
                              m_seite.height() - 2 * randOben + 2 * spiel);
    for (const TWort &w : m_woerter)
        QVERIFY2(druckbereich.contains(w.flaeche),
                 qPrintable(QStringLiteral("page %1: \"%2\" at %3,%4-%5,%6 leaves the printable area")
                                .arg(w.seite)
                                .arg(w.text)
                                .arg(w.flaeche.left())
                                .arg(w.flaeche.top())
                                .arg(w.flaeche.right())
                                .arg(w.flaeche.bottom())));
}

void TstTutorium::codeZeilenGanz_data()
{
    // Every listing line and every piece of code in the running text of the source.
    QTest::addColumn<QString>("code");
    QFile quelle(QStringLiteral(TK3_TUTORIUM_QUELLE));
    QVERIFY(quelle.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(quelle.readAll());
    static const QRegularExpression pre(QStringLiteral("<pre>(.*?)</pre>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression code(QStringLiteral("<code>(.*?)</code>"));
    QSet<QString> gesehen;
    const auto neu = [&](const QString &c) {
        const QString n = normal(entitaeten(c));
        if (!n.isEmpty() && !gesehen.contains(n)) {
            gesehen.insert(n);
            QTest::newRow(qPrintable(n)) << n;
        }
    };
    for (auto it = pre.globalMatch(html); it.hasNext();)
        for (const QString &zeile : it.next().captured(1).split(QLatin1Char('\n')))
            neu(zeile);
    for (auto it = code.globalMatch(html); it.hasNext();)
        neu(it.next().captured(1));
}

void TstTutorium::codeZeilenGanz()
{
    QFETCH(QString, code);
    const bool ganz = std::any_of(m_zeilen.cbegin(), m_zeilen.cend(), [&](const QString &z) { return z.contains(code); });
    QVERIFY2(ganz, qPrintable(QStringLiteral("\"%1\" is not on one line of the PDF").arg(code)));
}

void TstTutorium::jedesWortWieInDerQuelle()
{
    QFile quelle(QStringLiteral(TK3_TUTORIUM_QUELLE));
    QVERIFY(quelle.open(QIODevice::ReadOnly));
    QHash<QString, int> anzahl; // source minus PDF
    for (const QString &w : quellWoerter(QString::fromUtf8(quelle.readAll())))
        ++anzahl[w];

    // The page number at each page's foot ("3 / 12") is no text of the source.
    int seiten = 0;
    QHash<int, double> unten;
    for (const TWort &w : m_woerter) {
        seiten = std::max(seiten, w.seite);
        unten[w.seite] = std::max(unten.value(w.seite), w.flaeche.center().y());
    }
    for (const TWort &w : m_woerter) {
        const QStringList teile = woerter(w.text);
        const bool fuss = std::abs(w.flaeche.center().y() - unten.value(w.seite)) <= 1.5
                          && (w.text == QString::number(w.seite) || w.text == QLatin1String("/")
                              || w.text == QString::number(seiten));
        if (fuss)
            continue;
        for (const QString &t : teile)
            --anzahl[t];
    }
    QStringList doppelt, fehlt;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it) {
        if (it.value() < 0)
            doppelt.append(QStringLiteral("%1 (%2 mehr)").arg(it.key()).arg(-it.value()));
        else if (it.value() > 0)
            fehlt.append(QStringLiteral("%1 (%2 weniger)").arg(it.key()).arg(it.value()));
    }
    doppelt.sort();
    fehlt.sort();
    QVERIFY2(doppelt.isEmpty(), qPrintable(QStringLiteral("words more often in the PDF than in the source: ")
                                           + doppelt.join(QStringLiteral(", "))));
    QVERIFY2(fehlt.isEmpty(), qPrintable(QStringLiteral("words missing in the PDF: ") + fehlt.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(TstTutorium)
#include "tst_tutorium.moc"
