// Breakpoints: where RUN stops, that it stops as STOP would, the exempt first
// instruction, STEP over a mark, and what clears the marks.
#include "maschinenfixture.h"

#include <QTemporaryDir>
#include <QTest>

// Loads small programs into a fresh machine, puts marks on cells and checks where the machine
// stands afterwards and which marks are left. Qt Test calls a _data slot first and then its
// partner once per row, so a row carries both the input and the expected outcome. Reached
// breakpoints are collected through the haltepunktErreicht callback, which has to be in place
// before the instructions run. The interrupt case turns selbstAntreiben off and calls scheibe
// itself, because it must change the state in the middle of a run.
class TstHaltepunkte : public QObject
{
    Q_OBJECT
private slots:
    void runHaelt_data();
    void runHaelt();
    void haltWieStop();
    void anstehenderInterruptZaehltZurZelleNull();
    void wasDieMarkenLoescht_data();
    void wasDieMarkenLoescht();
    void setzenUndUmschalten();
};

void TstHaltepunkte::runHaelt_data()
{
    QTest::addColumn<QStringList>("zellen"); // "ADR:TEXT"
    QTest::addColumn<QList<int>>("marken");
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QString>("anzeige");
    // -1 leaves pc unchecked, for the row that ends at the instruction limit instead of at a cell
    // of interest.
    QTest::addColumn<int>("pc");
    QTest::addColumn<QList<int>>("halte"); // the breakpoints reached, in order
    QTest::addColumn<QString>("haltText");

    // 0: ako 1, 1: anz, 2: ako 2, 3: spu 1 -- an endless loop through 1.
    const QStringList schleife{"0:04.001", "1:02.000", "2:04.002", "3:09.001"};
    // The display after the stop is C and the text of cell 0, so it reads C04.001 although pc is
    // 2.
    QTest::newRow("vor der Zelle") << schleife << QList<int>{2} << "RUN" << "C04.001" << 2 << QList<int>{2}
                                   << "Haltepunkt bei Zelle 002";
    // The second RUN starts on the marked cell 2, executes it, goes on through 3 and 1 and stops
    // when it comes back to 2, so 2 is reported twice.
    QTest::newRow("RUN von der Marke aus geht weiter")
        << schleife << QList<int>{2} << "RUN RUN" << "C04.001" << 2 << QList<int>{2, 2} << "Haltepunkt bei Zelle 002";
    QTest::newRow("Sprungziel") << schleife << QList<int>{1} << "RUN" << "C04.001" << 1 << QList<int>{1}
                                << "Haltepunkt bei Zelle 001";
    // The loop goes 1, 2, 3, 1 and never returns to cell 0, so only the limit ends this run. That
    // end shows cell 0 too, but reports no breakpoint and leaves no text.
    QTest::newRow("erster Befehl ausgenommen") << schleife << QList<int>{0} << "RUN" << "C04.001" << -1 << QList<int>{}
                                               << "";
    QTest::newRow("STEP fuehrt die Marke aus") << schleife << QList<int>{0, 1} << "STEP STEP" << "P   .002" << 2
                                               << QList<int>{} << "";
    QTest::newRow("STEP loescht den Text") << schleife << QList<int>{2} << "RUN STEP" << "P   .003" << 3 << QList<int>{2}
                                           << "";
    // Back before the stop, the machine no longer stands at the breakpoint.
    QTest::newRow("BACK loescht den Text") << schleife << QList<int>{2} << "RUN BACK" << "P   .000" << 1 << QList<int>{2}
                                           << "";
    // hlt leaves pc on its own cell 1 while the display already shows 002, so the mark on cell 2
    // is not reached.
    QTest::newRow("hlt vor der Marke") << QStringList{"0:04.001", "1:01.000"} << QList<int>{2} << "RUN" << "P   .002" << 1
                                       << QList<int>{} << "";
}

void TstHaltepunkte::runHaelt()
{
    QFETCH(QStringList, zellen);
    QFETCH(QList<int>, marken);
    QFETCH(QString, tasten);
    QFETCH(QString, anzeige);
    QFETCH(int, pc);
    QFETCH(QList<int>, halte);
    QFETCH(QString, haltText);

    TMaschinenFixture f;
    f.m.laufGrenze = 1000; // a run without a stop ends here
    f.zellen(zellen);
    for (int a : marken)
        f.m.haltepunktSetzen(quint16(a), true);
    QList<int> erreicht;
    f.m.haltepunktErreicht = [&](quint16 a) { erreicht << a; };
    // tasten returns the messages shown while the keys were handled; an empty list means the stop
    // raised none.
    QCOMPARE(f.tasten(tasten), QStringList{});
    QCOMPARE(erreicht, halte);
    QCOMPARE(f.m.anzeige(), anzeige);
    if (pc >= 0)
        QCOMPARE(int(f.m.zustand().pc), pc);
    QCOMPARE(f.m.fenster().haltText, haltText);
    QVERIFY(f.m.zustand().gestoppt);
    QVERIFY(!f.m.laeuft());
    // The marks stay with their cells.
    for (int a : marken)
        QVERIFY(f.m.haltepunkt(quint16(a)));
}

// The stop at a breakpoint is STOP's: its display, its failure on a cell 0 that does not
// convert, and the record before it.
void TstHaltepunkte::haltWieStop()
{
    TMaschinenFixture f;
    f.zellen({"0:x", "5:04.009", "6:09.005"});
    f.tasten(QStringLiteral("0 0 5 PC"));
    f.m.haltepunktSetzen(6, true);
    QStringList folge;
    f.m.haltepunktErreicht = [&](quint16 a) { folge << QStringLiteral("halt %1").arg(a); };
    // Connected only after the address was keyed in, so that folge holds nothing but what RUN
    // causes.
    QObject::connect(&f.m, &TMaschine::anzeigeGeaendert, [&](const QString &t) { folge << t; });
    QCOMPARE(f.tasten(QStringLiteral("RUN")), QStringList{"'x' ist kein gültiger Integerwert."});
    // Cell 0 holds x, so STOP's display cannot be formed: the breakpoint is reported, but no
    // display change follows.
    QCOMPARE(folge, QStringList{"halt 6"});
    QCOMPARE(int(f.m.zustand().pc), 6);
    // ako 9 in cell 5 was executed; spu 5 in cell 6 was not, or pc would be back at 5.
    QCOMPARE(int(f.m.zustand().akkuWert), 9);
    QVERIFY(f.m.zustand().gestoppt);
    QVERIFY(!f.m.laeuft());
}

// A pending interrupt sends the next instruction to cell 0: a mark there stops the run
// before the entry, which then waits as it does after STOP.
void TstHaltepunkte::anstehenderInterruptZaehltZurZelleNull()
{
    TMaschinenFixture f;
    f.zellen({"0:01.000", "5:04.001", "6:09.005"});
    f.m.COM11Click(1);
    f.tasten(QStringLiteral("IRLH 0 0 5 PC"));
    f.m.haltepunktSetzen(0, true);
    // RUN discards an interrupt that is already pending, so it has to be raised between slices,
    // after the start.
    f.m.selbstAntreiben = false;
    f.tasten(QStringLiteral("RUN"));
    int runde = 0;
    QList<int> erreicht;
    f.m.haltepunktErreicht = [&](quint16 a) { erreicht << a; };
    while (f.m.arbeitet()) {
        // Without the mark's stop the loop 5, 6 could go on for good; the cap turns that into a
        // failure.
        QVERIFY(++runde < 100);
        if (runde == 3)
            f.m.zustandEinrichten([](TMaschinenZustand &z) { z.irAnstehend = true; });
        f.m.scheibe(0);
    }
    QCOMPARE(erreicht, QList<int>{0});
    // Entering the routine would clear irAnstehend and set irGesperrt. Both are untouched, so the
    // stop came before the entry.
    QVERIFY(f.m.zustand().irAnstehend);
    QVERIFY(!f.m.zustand().irGesperrt);
    QCOMPARE(f.m.anzeige(), QStringLiteral("C01.000"));
}

void TstHaltepunkte::wasDieMarkenLoescht_data()
{
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<bool>("geloescht");
    QTest::newRow("Neu") << "NEU" << true;
    QTest::newRow("RAM loeschen") << "RAMLOESCHEN" << true;
    QTest::newRow("Oeffnen") << "OEFFNEN" << true;
    QTest::newRow("Oeffnen abgebrochen") << "ABBRUCH" << false;
    QTest::newRow("INP") << "1 2 3 4 5 INP" << false;
    QTest::newRow("STEP und RUN") << "STEP RUN" << false;
    QTest::newRow("CLR") << "CLR" << false;
}

void TstHaltepunkte::wasDieMarkenLoescht()
{
    QFETCH(QString, aktion);
    QFETCH(bool, geloescht);

    QTemporaryDir ordner;
    TMaschinenFixture f;
    f.zellen({"0:01.000"});
    const QString datei = ordner.filePath(QStringLiteral("x.obj"));
    // Gives the OEFFNEN row a real file to load.
    f.m.ram().schreiben(datei);
    int meldungen = 0;
    QObject::connect(&f.m, &TMaschine::haltepunkteGeaendert, [&] { ++meldungen; });
    f.m.haltepunktSetzen(0, true);
    // 0 and 127 are the first and last cells, so a clearing that misses either end shows up.
    f.m.haltepunktSetzen(127, true);
    QCOMPARE(meldungen, 2);
    if (aktion == QLatin1String("OEFFNEN")) {
        f.dialoge.dateiAntworten << datei;
        aktion = QStringLiteral("OEFFNEN");
    } else if (aktion == QLatin1String("ABBRUCH")) {
        // An empty file name stands for a cancelled dialog. ABBRUCH is only a word of this table,
        // so the key pressed is again OEFFNEN.
        f.dialoge.dateiAntworten << QString();
        aktion = QStringLiteral("OEFFNEN");
    }
    f.tasten(aktion);
    QCOMPARE(f.m.haltepunkt(0), !geloescht);
    QCOMPARE(f.m.haltepunkt(127), !geloescht);
    // Clearing both marks signals once for the whole set: 2 from setting them plus 1 makes 3.
    QCOMPARE(meldungen, geloescht ? 3 : 2);
}

void TstHaltepunkte::setzenUndUmschalten()
{
    TMaschinenFixture f;
    f.m.haltepunktUmschalten(17);
    QVERIFY(f.m.haltepunkt(17));
    f.m.haltepunktUmschalten(17);
    QVERIFY(!f.m.haltepunkt(17));
    // No cell, no mark: pc may run past 127.
    f.m.haltepunktSetzen(128, true);
    QVERIFY(!f.m.haltepunkt(128));
    // 65535 is the largest quint16, the far end of the addresses that have no cell.
    f.m.haltepunktSetzen(65535, true);
    QVERIFY(!f.m.haltepunkt(65535));
}

QTEST_GUILESS_MAIN(TstHaltepunkte)
#include "tst_haltepunkte.moc"
