// The shipped example programs: each source assembles to exactly its shipped RAM image,
// and the image runs on the simulator to the end state the example promises.
#include "asmdatei.h"
#include "assembler.h"
#include "dialoge.h"
#include "maschine.h"
#include "ramdatei.h"
#include "virtuellepins.h"
#include "zeitbasis.h"

#include <QDir>
#include <QtTest>

class TstBeispiele : public QObject
{
    Q_OBJECT
private slots:
    void alleAusgeliefert();
    void laufen_data();
    void laufen();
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
    QCOMPARE(quellen, (QStringList{"countdown", "interrupt", "tabelle", "vergleich", "zaehlen"}));
}

void TstBeispiele::laufen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tasten");   // keys before RUN ("" = RUN at address 0)
    QTest::addColumn<bool>("interrupts");  // port open, "Interrupt L->H", E1 a square wave
    QTest::addColumn<QString>("anzeigen"); // every display text in order, "|"-separated
    QTest::addColumn<QString>("zellen");   // "adresse=wort;..." at the end
    QTest::addColumn<int>("akkuWert");
    QTest::addColumn<double>("zeitMs");    // simulated time at the end (-1: not checked)

    QTest::newRow("zaehlen") << "zaehlen" << "" << false
                             << "A00.001|A00.002|A00.003|A00.004|A00.005|A00.006|A00.007|A00.008|A00.009|A00.010|P   .008"
                             << "127=00.010" << 10 << 0.0;
    QTest::newRow("countdown") << "countdown" << "" << false
                               << "A00.005|A00.004|A00.003|A00.002|A00.001|A00.000|P   .009"
                               << "127=00.000" << 0 << 3000.0;
    QTest::newRow("vergleich") << "vergleich" << "" << false << "P   .006" << "125=00.042;126=00.042;127=00.017"
                               << 42 << 0.0;
    QTest::newRow("tabelle") << "tabelle" << "" << false << "P   .018"
                             << "119=00.011;118=00.022;117=00.033;116=00.044;123=00.011;120=00.044" << 120 << 0.0;
    QTest::newRow("interrupt") << "interrupt" << "008P" << true << "A00.001|A00.002|A00.003|P   .019"
                               << "125=00.003" << 3 << -1.0;
}

void TstBeispiele::laufen()
{
    QFETCH(QString, name);
    QFETCH(QString, tasten);
    QFETCH(bool, interrupts);
    QFETCH(QString, anzeigen);
    QFETCH(QString, zellen);
    QFETCH(int, akkuWert);
    QFETCH(double, zeitMs);

    const QString basis = QStringLiteral(TK3_BEISPIELE "/") + name;
    TAssembler assembler;
    TSkriptDialoge dialoge;
    assembler.setQuelltext(quelltextLesen(basis + QStringLiteral(".asm")));
    QVERIFY2(assembler.assemblieren(dialoge), qPrintable(assembler.status()));
    QCOMPARE(assembler.maschinencode, ramDateiLesen(basis + QStringLiteral(".obj")));

    TSimulierteZeit zeit;
    TVirtuellePins pins(zeit);
    // E1 is raised from 100 to 200 ms, 300 to 400 ms, ...: a falling edge every 200 ms.
    pins.eingangsVerlauf = [](int nr, double t) { return nr == 1 && int(t / 100) % 2 == 1; };
    TMaschine m(pins, dialoge);
    m.FormActivate();
    QStringList gezeigt;
    connect(&m, &TMaschine::anzeigeGeaendert, this, [&](const QString &a) { gezeigt.append(a); });
    if (interrupts) {
        m.COM11Click(1);
        m.InterruptLHClick();
    }
    m.speicher().alleSetzen(assembler.maschinencode);
    for (const QChar t : tasten) {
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
    QCOMPARE(gezeigt.join(QLatin1Char('|')), anzeigen);
    for (const QString &paar : zellen.split(QLatin1Char(';')))
        QCOMPARE(m.speicher().zelle(quint16(paar.section(QLatin1Char('='), 0, 0).toInt())), paar.section(QLatin1Char('='), 1));
    QCOMPARE(int(m.akkuWert), akkuWert);
    if (zeitMs >= 0)
        QCOMPARE(zeit.elapsedMs(), zeitMs);
    if (interrupts) {
        // Each interrupt saved an address of the main program, and A0 blinked.
        const int rueck = m.speicher().wertlesen(127);
        QVERIFY2(rueck >= 8 && rueck <= 17, qPrintable(QString::number(rueck)));
        QVERIFY(pins.geschrieben.size() > 6);
    }
}

QTEST_GUILESS_MAIN(TstBeispiele)
#include "tst_beispiele.moc"
