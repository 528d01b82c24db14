// The help shows the shipped microcode as its source has it: every micro-program block
// of Lumbra-Mikrocode.htm line for line, its step tables, the number of steps in its
// overview, and every signal list quoted in the help pages and the tutorial.
#include "mikrocodeformat.h"
#include "mikrocodequelle.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

const QString quelle = QStringLiteral(TK3_QUELLEN "/microstep/mikrocode/mikrocode.txt");
const QString hilfe = QStringLiteral(TK3_QUELLEN "/help");
const QString mikrocodeSeite = hilfe + QStringLiteral("/Lumbra-Mikrocode.htm");

QString lesen(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("%s cannot be read", qPrintable(pfad));
    return QString::fromUtf8(f.readAll());
}

// The source's lines of each code without comments and blank lines: "Code 05 lda",
// "0: PT", ...
QMap<int, QStringList> quellBloecke()
{
    QMap<int, QStringList> bloecke;
    int code = -1;
    for (QString zeile : lesen(quelle).split(QLatin1Char('\n'))) {
        const qsizetype kommentar = zeile.indexOf(QLatin1String("//"));
        if (kommentar >= 0)
            zeile.truncate(kommentar);
        zeile = zeile.simplified();
        if (zeile.isEmpty())
            continue;
        if (zeile.startsWith(QLatin1String("Code ")))
            code = zeile.section(QLatin1Char(' '), 1, 1).toInt();
        bloecke[code] << zeile;
    }
    return bloecke;
}

// The text of an HTML fragment: tags dropped, the entities the help uses decoded.
QString klartext(QString html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.remove(tag);
    return html.replace(QLatin1String("&nbsp;"), QLatin1String(" "))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The steps' signal lists of the source, as they stand after "S:" or "S F=f:".
QSet<QString> signallisten(const QMap<int, QStringList> &bloecke)
{
    QSet<QString> listen;
    for (const QStringList &b : bloecke) {
        for (const QString &zeile : b) {
            if (!zeile.startsWith(QLatin1String("Code ")))
                listen.insert(zeile.section(QLatin1Char(':'), 1).trimmed());
        }
    }
    return listen;
}

bool nurSignale(const QString &text)
{
    const QStringList woerter = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (woerter.isEmpty())
        return false;
    for (const QString &w : woerter) {
        const auto bekannt = [&](const auto &namen) {
            return std::any_of(namen.begin(), namen.end(), [&](const char *n) { return w == QLatin1String(n); });
        };
        if (!bekannt(Mikrocode::signalNamen) && !bekannt(Mikrocode::aluNamen))
            return false;
    }
    return true;
}

// The number of micro-steps of a code with flag f: up to its first MPCClear; 0 when it
// has none (a code that stops or dispatches).
int schritteBisHolen(const TMikrocodeTabelle &t, int code, int flag)
{
    const QStringList &worte = flag == 0 ? t.flag0Schritte : t.flag1Schritte;
    for (int s = 0; s < Mikrocode::schritteJeCode; ++s) {
        if (worte[code * Mikrocode::schritteJeCode + s][Mikrocode::sMPCClear - 1] == QLatin1Char('1'))
            return s + 1;
    }
    return 0;
}

} // namespace

class TstMikrocodeHilfe : public QObject
{
    Q_OBJECT
private slots:
    void mikroprogramme();
    void schrittTabellen();
    void takteImUeberblick();
    void zitierteSignale_data();
    void zitierteSignale();
};

// Every block "Code NN ..." in a <pre> equals the source's block of that code, and every
// code of the source has one.
void TstMikrocodeHilfe::mikroprogramme()
{
    const QMap<int, QStringList> soll = quellBloecke();
    static const QRegularExpression block(QStringLiteral("<pre>(Code .*?)</pre>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QSet<int> gezeigt;
    for (const auto &m : block.globalMatch(lesen(mikrocodeSeite))) {
        const QStringList zeilen = klartext(m.captured(1)).split(QLatin1Char('\n'));
        const int code = zeilen.first().section(QLatin1Char(' '), 1, 1).toInt();
        QVERIFY2(soll.contains(code), qPrintable(zeilen.first()));
        QVERIFY2(zeilen == soll[code], qPrintable(QStringLiteral("Hilfe:\n%1\nQuelle:\n%2")
                                                      .arg(zeilen.join(QLatin1Char('\n')), soll[code].join(QLatin1Char('\n')))));
        gezeigt.insert(code);
    }
    for (auto c = soll.keyBegin(); c != soll.keyEnd(); ++c)
        QVERIFY2(gezeigt.contains(*c), qPrintable(QStringLiteral("Code %1 fehlt in der Hilfe").arg(*c)));
}

// A table of class "schritte" for a code: each row's step number and signals are a step
// line of that code in the source.
void TstMikrocodeHilfe::schrittTabellen()
{
    const QMap<int, QStringList> soll = quellBloecke();
    static const QRegularExpression tabelle(
        QStringLiteral("<table class=\"schritte\" data-code=\"(\\d+)\">(.*?)</table>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression zeile(QStringLiteral("<tr><td>(\\d+)</td><td>(.*?)</td>"));
    int tabellen = 0;
    for (const auto &t : tabelle.globalMatch(lesen(mikrocodeSeite))) {
        ++tabellen;
        const int code = t.captured(1).toInt();
        int zeilen = 0;
        for (const auto &z : zeile.globalMatch(t.captured(2))) {
            ++zeilen;
            const QString schritt = (z.captured(1) + QLatin1String(": ") + klartext(z.captured(2))).trimmed();
            QVERIFY2(soll[code].contains(schritt), qPrintable(QStringLiteral("Code %1: %2").arg(code).arg(schritt)));
        }
        QCOMPARE(zeilen, soll[code].size() - 1);
    }
    QVERIFY(tabellen > 0);
}

// The column "Takte" of the overview: the steps up to MPCClear, "a–b" or "a / b" when
// they depend on the flag, "–" for a code that never reaches MPCClear.
void TstMikrocodeHilfe::takteImUeberblick()
{
    const TMikrocodeTabelle t = mikrocodeUebersetzen(lesen(quelle));
    static const QRegularExpression zeile(QStringLiteral("<tr><td>(\\d\\d)</td><td>[^<]*</td><td>([^<]*)</td>"));
    QSet<int> gesehen;
    for (const auto &z : zeile.globalMatch(lesen(mikrocodeSeite))) {
        const int code = z.captured(1).toInt();
        if (code >= t.anzahlCodes)
            continue;
        gesehen.insert(code);
        const int f0 = schritteBisHolen(t, code, 0);
        const int f1 = schritteBisHolen(t, code, 1);
        QStringList erlaubt;
        if (f0 == 0 && f1 == 0)
            erlaubt << QStringLiteral("–");
        else if (f0 == f1)
            erlaubt << QString::number(f0);
        else
            erlaubt << QStringLiteral("%1–%2").arg(f0).arg(f1) << QStringLiteral("%1 / %2").arg(f0).arg(f1);
        QVERIFY2(erlaubt.contains(z.captured(2)),
                 qPrintable(QStringLiteral("Code %1: %2, erwartet %3").arg(code).arg(z.captured(2), erlaubt.join(QStringLiteral(" oder ")))));
    }
    QVERIFY(gesehen.size() >= 20);
}

void TstMikrocodeHilfe::zitierteSignale_data()
{
    QTest::addColumn<QString>("datei");
    for (const QString &name : QDir(hilfe).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << hilfe + QLatin1Char('/') + name;
    QTest::newRow("Quarzo-Tutorium.html") << hilfe + QStringLiteral("/tutorium/Quarzo-Tutorium.html");
}

// Every <code> that holds nothing but signal names is a step of the shipped microcode.
void TstMikrocodeHilfe::zitierteSignale()
{
    QFETCH(QString, datei);
    const QSet<QString> schritte = signallisten(quellBloecke());
    static const QRegularExpression code(QStringLiteral("<code>(.*?)</code>"), QRegularExpression::DotMatchesEverythingOption);
    for (const auto &m : code.globalMatch(lesen(datei))) {
        const QString text = klartext(m.captured(1)).simplified();
        if (nurSignale(text))
            QVERIFY2(schritte.contains(text), qPrintable(text));
    }
}

QTEST_GUILESS_MAIN(TstMikrocodeHilfe)
#include "tst_mikrocodehilfe.moc"
