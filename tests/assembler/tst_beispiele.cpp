// The shipped example programs: each source assembles to exactly its shipped RAM image,
// and the image runs on the simulator to the end state its header comment names.
#include "asmdatei.h"
#include "assembler.h"
#include "maschine.h"
#include "ramdatei.h"
#include "skriptdialoge.h"
#include "textdatei.h"
#include "virtuellepins.h"
#include "zeitbasis.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <functional>
#include <QtTest>

// One shipped example: how it is started and what its run must show and leave.
struct TBeispielLauf
{
    QString name = {};          // file name without extension
    QString tasten = {};        // keys before RUN, digits and P for PC ("": RUN at address 0)
    bool interrupts = false;    // port open, "Interrupt L->H", E1 a square wave
    int pulsAbstandMs = 200;    // the square wave's period: a falling edge every so many ms
    int pulsVersatzMs = 0;      // the wave runs ahead by so many ms
    QString anzeigen = {};      // every display text in order, "|"-separated
    QString zellen = {};        // "adresse=wort;..." at the end
    int akkuWert = 0;           // accumulator value at the end
    double zeitMs = 0.0;        // simulated time at the end (-1: not checked)
    bool port = false;          // port open (without interrupts), for cpe and cpa
    // The switches E0..E3, logical values over time; empty: E1 as the square wave above.
    std::function<bool(int nr, double zeitMs)> schalter = {};
    QString lampen = {};        // the logical values of A0, A1, A2 at the end ("": not checked)
    bool a1Zwischendurch = false; // A1 was lit at some time
};
Q_DECLARE_METATYPE(TBeispielLauf)

class TstBeispiele : public QObject
{
    Q_OBJECT
private slots:
    void alleAusgeliefert();
    void laufen_data();
    void laufen();
    void aufgabenQuellen_data();
    void aufgabenQuellen();
};

void TstBeispiele::alleAusgeliefert()
{
    // Every source has its image and the other way round, so none is forgotten below.
    const QDir ordner(QStringLiteral(TK3_BEISPIELE));
    QStringList quellen = ordner.entryList({QStringLiteral("*.asm")});
    QStringList images = ordner.entryList({QStringLiteral("*.obj")});
    for (QString &q : quellen)
        q.chop(4);
    for (QString &i : images)
        i.chop(4);
    QCOMPARE(quellen, images);
    // Every shipped example has its row in laufen_data.
    QCOMPARE(quellen, (QStringList{"countdown", "interrupt", "schalter", "tabelle", "vergleich", "zaehlen"}));
    // The sources are UTF-8 (with LF), so cat and any editor on Linux show their umlauts;
    // the assembler reads them as it reads its own CP1252 files.
    for (const QString &q : quellen) {
        QFile f(ordner.filePath(q + QStringLiteral(".asm")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        QVERIFY2(!utf8.hasError(), qPrintable(q));
        QVERIFY2(!bytes.contains('\r'), qPrintable(q));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("[äöüÄÖÜß]"))), qPrintable(q));
    }
}

void TstBeispiele::laufen_data()
{
    QTest::addColumn<TBeispielLauf>("lauf");

    QTest::newRow("zaehlen")
        << TBeispielLauf{.name = "zaehlen",
                         .anzeigen = "A00.001|A00.002|A00.003|A00.004|A00.005|A00.006|A00.007|A00.008|A00.009|"
                                     "A00.010|P   .008",
                         .zellen = "127=00.010",
                         .akkuWert = 10,
                         .zeitMs = 0.0};
    QTest::newRow("countdown")
        << TBeispielLauf{.name = "countdown",
                         .anzeigen = "A00.005|A00.004|A00.003|A00.002|A00.001|A00.000|P   .009",
                         .zellen = "127=00.000",
                         .akkuWert = 0,
                         .zeitMs = 3000.0};
    QTest::newRow("vergleich")
        << TBeispielLauf{.name = "vergleich",
                         .anzeigen = "P   .006",
                         .zellen = "125=00.042;126=00.042;127=00.017",
                         .akkuWert = 42,
                         .zeitMs = 0.0};
    QTest::newRow("tabelle")
        << TBeispielLauf{.name = "tabelle",
                         .anzeigen = "P   .018",
                         .zellen = "119=00.011;118=00.022;117=00.033;116=00.044;123=00.011;120=00.044",
                         .akkuWert = 120,
                         .zeitMs = 0.0};
    QTest::newRow("interrupt")
        << TBeispielLauf{.name = "interrupt",
                         .tasten = "008P",
                         .interrupts = true,
                         .anzeigen = "A00.001|A00.002|A00.003|P   .019",
                         .zellen = "125=00.003",
                         .akkuWert = 3,
                         .zeitMs = -1.0};
    // 20 pulses a second: two interrupts fall into one round of the main loop, the count
    // passes 3 without stopping there; the program still ends.
    QTest::newRow("interrupt, 20 Pulse/s")
        << TBeispielLauf{.name = "interrupt",
                         .tasten = "008P",
                         .interrupts = true,
                         .pulsAbstandMs = 50,
                         .pulsVersatzMs = 25,
                         .anzeigen = "A00.001|A00.002|A00.003|A00.004|P   .019",
                         .zellen = "125=00.004",
                         .akkuWert = 4,
                         .zeitMs = -1.0};
    // E0 on all the time, E2 for a while, E3 ends the program: the lamps follow, A1 lit
    // while both are on; checked every 20 ms, so it ends at the first check after 290 ms.
    QTest::newRow("schalter")
        << TBeispielLauf{.name = "schalter",
                         .anzeigen = "P   .013",
                         .zellen = "127=00.001",
                         .akkuWert = 1,
                         .zeitMs = 300.0,
                         .port = true,
                         .schalter = [](int nr, double t) {
                             return nr == 0 || (nr == 2 && t >= 100 && t < 200) || (nr == 3 && t >= 290);
                         },
                         .lampen = "100",
                         .a1Zwischendurch = true};
}

void TstBeispiele::laufen()
{
    QFETCH(TBeispielLauf, lauf);

    const QString basis = QStringLiteral(TK3_BEISPIELE "/") + lauf.name;
    TAssembler assembler;
    TSkriptDialoge dialoge;
    assembler.setQuelltext(quelltextLesen(basis + QStringLiteral(".asm")));
    QVERIFY2(assembler.assemblieren(dialoge), qPrintable(assembler.status()));
    QCOMPARE(assembler.maschinencode, ramDateiLesen(basis + QStringLiteral(".obj")));

    TSimulierteZeit zeit;
    TVirtuellePins pins(zeit);
    // E1 is raised in the second half of every period (100 to 200 ms, 300 to 400 ms, ...
    // for 200 ms): a falling edge at the end of each.
    const int halb = lauf.pulsAbstandMs / 2;
    const int versatz = lauf.pulsVersatzMs;
    pins.eingangsVerlauf = [halb, versatz](int nr, double t) { return nr == 1 && int((t + versatz) / halb) % 2 == 1; };
    // The switches as lines: with TTL (the choice at start) logical 1 is the free line.
    if (lauf.schalter)
        pins.eingangsVerlauf = [s = lauf.schalter](int nr, double t) { return !s(nr, t); };
    TMaschine m(pins, dialoge);
    m.FormActivate();
    QStringList gezeigt;
    connect(&m, &TMaschine::anzeigeGeaendert, this, [&](const QString &a) { gezeigt.append(a); });
    if (lauf.interrupts || lauf.port)
        m.COM11Click(1);
    if (lauf.interrupts)
        m.InterruptLHClick();
    m.speicher().alleSetzen(assembler.maschinencode);
    for (const QChar t : lauf.tasten) {
        if (t == QLatin1Char('P'))
            m.PCBtnClick();
        else
            m.Btn0Click(t.digitValue());
    }
    gezeigt.clear();
    m.laufGrenze = 100000;
    bool grenze = false;
    m.limitErreicht = [&] { grenze = true; };
    m.RunBtnClick();

    QVERIFY(!grenze);
    QVERIFY(dialoge.gezeigt.isEmpty());
    QCOMPARE(gezeigt.join(QLatin1Char('|')), lauf.anzeigen);
    for (const QString &paar : lauf.zellen.split(QLatin1Char(';')))
        QCOMPARE(m.speicher().zelle(quint16(paar.section(QLatin1Char('='), 0, 0).toInt())), paar.section(QLatin1Char('='), 1));
    QCOMPARE(int(m.zustand().akkuWert), lauf.akkuWert);
    if (lauf.zeitMs >= 0)
        QCOMPARE(zeit.elapsedMs(), lauf.zeitMs);
    if (!lauf.lampen.isEmpty()) {
        QString logisch;
        for (const bool leitung : pins.ausgaenge)
            logisch += leitung ? QLatin1Char('0') : QLatin1Char('1'); // TTL
        QCOMPARE(logisch, lauf.lampen);
    }
    if (lauf.a1Zwischendurch) {
        const bool an = std::any_of(pins.geschrieben.cbegin(), pins.geschrieben.cend(),
                                    [](const TPinSchreiben &w) { return w.nr == 1 && w.wert == 0; });
        QVERIFY2(an, "A1 was never lit");
    }
    if (lauf.interrupts) {
        // Each interrupt saved an address of the main program, and A0 blinked.
        const int rueck = m.speicher().wertlesen(127);
        QVERIFY2(rueck >= 8 && rueck <= 17, qPrintable(QString::number(rueck)));
        QVERIFY(pins.geschrieben.size() > 6);
    }
}

// The shipped tasks' sources (starting programs and the microcode tasks' test programs)
// and the teachers' reference solutions: each assembles, the assembler can save it again
// (every character exists in its character set), and a RAM image beside it is exactly
// its translation, so a case never runs a stale program.
void TstBeispiele::aufgabenQuellen_data()
{
    QTest::addColumn<QString>("datei");
    int anzahl = 0;
    for (const QString &ordnerName : {QStringLiteral(TK3_BEISPIELE "/Aufgaben"), QStringLiteral(TK3_BEISPIELE "/../tests/data/aufgaben/loesungen")}) {
        const QDir ordner(ordnerName);
        for (const QString &name : ordner.entryList({QStringLiteral("*.asm")}, QDir::Files, QDir::Name)) {
            QTest::newRow(qPrintable(name)) << ordner.filePath(name);
            ++anzahl;
        }
    }
    QVERIFY(anzahl > 0);
}

void TstBeispiele::aufgabenQuellen()
{
    QFETCH(QString, datei);
    TAssembler assembler;
    TSkriptDialoge dialoge;
    const QStringList quelltext = quelltextLesen(datei);
    assembler.setQuelltext(quelltext);
    QVERIFY2(assembler.assemblieren(dialoge), qPrintable(assembler.status()));
    QCOMPARE(ersteFremdeStelle(quelltext.join(QLatin1Char('\n'))), qsizetype(-1));
    const QString image = datei.chopped(4) + QStringLiteral(".obj");
    if (QFile::exists(image))
        QCOMPARE(assembler.maschinencode, ramDateiLesen(image));
}

QTEST_GUILESS_MAIN(TstBeispiele)
#include "tst_beispiele.moc"
