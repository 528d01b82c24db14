// STEP, RUN, STOP, the refusals while a program runs, and the interrupt from the edge
// on E1 to the return with ret.
#include "befehlsweise.h"
#include "maschinenfixture.h"

#include <QTest>

namespace {
const QString laufVerweigert = QStringLiteral(
    "Programm benutzt Ein-/Ausgabe-Befehle für die COM-Schnittstelle!\rÖffnen Sie einen COM-Port! ");
}

class TstLaufsteuerung : public QObject
{
    Q_OBJECT
private slots:
    void runUndStep_data();
    void runUndStep();
    void runVerweigertOhnePort_data();
    void runVerweigertOhnePort();
    void stopZeigtZelleNull();
    void tastenWaehrendDesLaufs();
    void verweigerungenWaehrendDesLaufs();
    void grenzeBeendetWieStop();
    void grenzeGenauWieSchritte_data();
    void grenzeGenauWieSchritte();
    void zeitGrenzeNachVzg();
    void interruptWaehrendVzg();
    void flankeImServiceGehtVerloren();
    void retOhneFlankenwahl();
    void interruptMenue();
    void scheibenWieAmStueck_data();
    void scheibenWieAmStueck();
    void schrittMitVzgInScheiben();
    void tempo_data();
    void tempo();
    void tempoPauseIstEinWarten();
};

void TstLaufsteuerung::runUndStep_data()
{
    QTest::addColumn<QStringList>("zellen"); // "ADR:TEXT"
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<int>("pc");
    QTest::addColumn<bool>("gestoppt");
    QTest::addColumn<QString>("meldung");

    const QStringList akoAnzHlt{"0:04.005", "1:02.000", "2:01.000"};
    QTest::newRow("RUN bis hlt") << akoAnzHlt << "RUN" << "P   .003" << 2 << true << "";
    QTest::newRow("STEP zweimal") << akoAnzHlt << "STEP STEP" << "P   .002" << 2 << true << "";
    QTest::newRow("STEP dreimal") << akoAnzHlt << "STEP STEP STEP" << "P   .003" << 3 << true << "";
    QTest::newRow("STEP ueber Opcode 18") << QStringList{"0:18.000"} << "STEP" << "P   .001" << 1 << true << "";
    QTest::newRow("RUN bleibt auf Fehler") << QStringList{"0:04.001", "1:18.000"} << "RUN" << "F   .002" << 1 << true << "";
    QTest::newRow("hlt an Adresse 9") << QStringList{"0:09.009", "9:01.000"} << "RUN" << "P   .010" << 9 << true << "";
    QTest::newRow("RUN nach Eingabe beendet sie") << akoAnzHlt << "1 2 RUN" << "P   .003" << 2 << true << "";
    QTest::newRow("STEP auf kaputter Zelle") << QStringList{"0:x"} << "STEP" << "P   .000" << 0 << true << "'x' ist kein gültiger Integerwert.";
    // pc runs past 127: the missing cell ends the run, the machine counts as stopped.
    QTest::newRow("RUN ueber 127 hinaus") << QStringList{"0:09.127", "127:04.000"} << "RUN" << "P   .000" << 128 << true << "'' ist kein gültiger Integerwert.";
}

void TstLaufsteuerung::runUndStep()
{
    QFETCH(QStringList, zellen);
    QFETCH(QString, tasten);
    QFETCH(QString, anzeige);
    QFETCH(int, pc);
    QFETCH(bool, gestoppt);
    QFETCH(QString, meldung);

    TMaschinenFixture f;
    f.zellen(zellen);
    const QStringList gezeigt = f.tasten(tasten);
    QCOMPARE(gezeigt, meldung.isEmpty() ? QStringList{} : QStringList{meldung});
    QCOMPARE(f.m.anzeige(), anzeige);
    QCOMPARE(int(f.m.zustand().pc), pc);
    QCOMPARE(f.m.zustand().gestoppt, gestoppt);
    QVERIFY(!f.m.laeuft());
    QVERIFY(f.m.schliessenErlaubt());
}

void TstLaufsteuerung::runVerweigertOhnePort_data()
{
    QTest::addColumn<QString>("wort");
    QTest::addColumn<int>("adresse");
    QTest::addColumn<bool>("verweigert");
    QTest::newRow("cpe") << "16.000" << 5 << true;
    QTest::newRow("cpa in Zelle 127") << "17.002" << 127 << true;
    QTest::newRow("rpc") << "22.001" << 3 << true;
    QTest::newRow("Datenwort 16") << "16" << 3 << true;
    QTest::newRow("ret") << "23.000" << 3 << false;
    QTest::newRow("Operand 16") << "18.016" << 3 << false;
    QTest::newRow("Blank vor 16") << " 16.000" << 3 << false;
}

void TstLaufsteuerung::runVerweigertOhnePort()
{
    QFETCH(QString, wort);
    QFETCH(int, adresse);
    QFETCH(bool, verweigert);

    TMaschinenFixture f;
    f.m.speichern(0, QStringLiteral("01.000"));
    f.m.speichern(quint16(adresse), wort);
    QCOMPARE(f.m.com_noetig(), verweigert);
    const QStringList gezeigt = f.tasten(QStringLiteral("RUN"));
    QCOMPARE(gezeigt, verweigert ? QStringList{laufVerweigert} : QStringList{});
    QCOMPARE(f.m.anzeige(), verweigert ? QStringLiteral("P   .000") : QStringLiteral("P   .001"));
    if (verweigert) {
        QCOMPARE(f.dialoge.gezeigt.last().art, TMeldungsArt::Fehler);
        // With a port the same program runs; STEP never asks.
        f.m.COM11Click(1);
        QCOMPARE(f.tasten(QStringLiteral("RUN")), QStringList{});
        QCOMPARE(f.m.anzeige(), QStringLiteral("P   .001"));
        QCOMPARE(f.m.fenster().label2, QStringLiteral("IR deaktiviert"));
    }
}

void TstLaufsteuerung::stopZeigtZelleNull()
{
    TMaschinenFixture f;
    f.zellen({"0:09.005", "5:09.000"}); // an endless loop 0 -> 5 -> 0
    int runden = 0;
    f.m.selbstAntreiben = false;
    f.tasten(QStringLiteral("RUN"));
    befehlsweise(f.m, [&] {
        if (++runden == 7)
            f.m.StopBtnClick();
    });
    QCOMPARE(runden, 7);
    QCOMPARE(f.m.anzeige(), QStringLiteral("C09.005"));
    QCOMPARE(int(f.m.zustand().pc), 5); // the seventh instruction was spu 5 at 0: next is 5
    QVERIFY(f.m.zustand().gestoppt);
}

void TstLaufsteuerung::tastenWaehrendDesLaufs()
{
    // CLR sends the running program back to 0; RUN pressed again restarts in place;
    // "Neu" stops it.
    TMaschinenFixture f;
    f.programm({"04.001", "09.000"}); // 0: ako 1, 1: spu 0
    f.m.speichern(50, QStringLiteral("09.050"));
    int runde = 0;
    QList<int> pcs;
    const auto zwischen = [&] {
        pcs << f.m.zustand().pc;
        switch (++runde) {
        case 2:
            f.m.CLRBtnClick();
            QCOMPARE(f.m.anzeige(), QStringLiteral("      ."));
            break;
        case 5:
            f.m.RunBtnClick(); // returns at once: the loop is already running
            break;
        case 8:
            f.m.FormActivate();
            break;
        default:
            break;
        }
    };
    f.tasten(QStringLiteral("0 5 0 PC"));
    f.m.selbstAntreiben = false;
    f.tasten(QStringLiteral("RUN"));
    befehlsweise(f.m, zwischen);
    QCOMPARE(runde, 8);
    QCOMPARE(pcs, (QList<int>{50, 50, 1, 0, 1, 0, 1, 0}));
    QVERIFY(f.m.zustand().gestoppt);
    QCOMPARE(f.m.anzeige(), QStringLiteral("P   .000"));
}

void TstLaufsteuerung::verweigerungenWaehrendDesLaufs()
{
    TMaschinenFixture f;
    f.programm({"09.000"});
    QStringList gezeigt;
    f.m.selbstAntreiben = false;
    f.tasten(QStringLiteral("RUN"));
    befehlsweise(f.m, [&] {
        QVERIFY(!f.m.assemblerErlaubt());
        QVERIFY(!f.m.schliessenErlaubt());
        QVERIFY(!f.m.RAMGridClick()); // refuses and stops
    });
    for (const TMeldung &m : f.dialoge.gezeigt)
        gezeigt << QString::number(int(m.art)) + QLatin1Char(' ') + m.text;
    QCOMPARE(gezeigt, (QStringList{"0 Programm läuft noch!\rBetätigen Sie die STOP-Taste!",
                                   "1 Quarzo-Programm läuft noch.\rVor dem Schließen Programm mit STOP-Schaltfläche anhalten!",
                                   "1 Programm läuft! Keine Änderung möglich! Abbruch!"}));
    QCOMPARE(f.m.anzeige(), QStringLiteral("C09.000"));
    QVERIFY(f.m.assemblerErlaubt() && f.m.schliessenErlaubt() && f.m.RAMGridClick());
}

void TstLaufsteuerung::grenzeBeendetWieStop()
{
    TMaschinenFixture f;
    f.programm({"09.000"});
    int grenzen = 0;
    f.m.limitErreicht = [&] { ++grenzen; };
    f.m.laufGrenze = 0;
    f.tasten(QStringLiteral("RUN"));
    QCOMPARE(grenzen, 1);
    QCOMPARE(int(f.m.zustand().pc), 0);
    QCOMPARE(f.m.anzeige(), QStringLiteral("C09.000"));

    // A program whose N-th instruction stops it does not reach the limit.
    f.programm({"04.001", "01.000"});
    f.m.laufGrenze = 2;
    f.tasten(QStringLiteral("RUN"));
    QCOMPARE(grenzen, 1);
    QCOMPARE(f.m.anzeige(), QStringLiteral("P   .002"));

    // STOP's own conversion failure is reported, and the run still ends.
    f.programm({"09.000"});
    f.m.speichern(0, QStringLiteral("09.0"));
    f.m.speichern(1, QStringLiteral("09.000"));
    f.m.speichern(0, QStringLiteral("09.001"));
    f.m.laufGrenze = 3;
    f.m.speichern(1, QStringLiteral("21.005"));
    f.m.speichern(5, QStringLiteral("00.001"));
    f.tasten(QStringLiteral("0 0 0 PC"));
    f.m.selbstAntreiben = false;
    QStringList gezeigt = f.tasten(QStringLiteral("RUN"));
    gezeigt += f.aktion([&] { befehlsweise(f.m, [&] { f.m.speichern(0, QStringLiteral("zz.001")); }); });
    QCOMPARE(grenzen, 2);
    QCOMPARE(gezeigt, QStringList{"'zz' ist kein gültiger Integerwert."});
    QVERIFY(f.m.zustand().gestoppt);
}

void TstLaufsteuerung::grenzeGenauWieSchritte_data()
{
    QTest::addColumn<int>("grenze");
    QTest::addColumn<bool>("haltepunkt"); // a mark on a cell never reached: one instruction at a time
    for (const int n : {1, 255, 256, 257, 1000}) {
        QTest::addRow("%d Befehle", n) << n << false;
        QTest::addRow("%d Befehle mit Haltepunkt", n) << n << true;
    }
}

// RUN with a limit of N instructions ends exactly where N steps end, however the run
// groups its instructions.
void TstLaufsteuerung::grenzeGenauWieSchritte()
{
    QFETCH(int, grenze);
    QFETCH(bool, haltepunkt);
    // Counts 0..200 again and again: every instruction changes pc, the accumulator or the flag.
    const QStringList zaehler{"04.000", "07.010", "10.011", "11.000", "09.001"};
    const auto aufbauen = [&](TMaschinenFixture &f) {
        f.programm(zaehler);
        f.zellen({"10:00.001", "11:00.200"});
        if (haltepunkt)
            f.m.haltepunktSetzen(100, true);
    };
    TMaschinenFixture schritte;
    aufbauen(schritte);
    for (int i = 0; i < grenze; ++i)
        schritte.tasten(QStringLiteral("STEP"));

    TMaschinenFixture f;
    aufbauen(f);
    int grenzen = 0;
    f.m.limitErreicht = [&] { ++grenzen; };
    f.m.laufGrenze = grenze;
    f.tasten(QStringLiteral("RUN"));
    QCOMPARE(grenzen, 1);
    QCOMPARE(f.m.zustand().pc, schritte.m.zustand().pc);
    QCOMPARE(f.m.zustand().akkuWert, schritte.m.zustand().akkuWert);
    QVERIFY(f.m.zustand() == schritte.m.zustand());
    // Both kept a history entry for every instruction.
    QCOMPARE(f.m.verlauf().anzahl(), grenze);
}

// On the simulated clock a delay that reaches the time limit ends there, and the run
// ends before the next instruction.
void TstLaufsteuerung::zeitGrenzeNachVzg()
{
    TMaschinenFixture f;
    f.programm({"03.010", "04.001", "09.000"}); // vzg 10, ako 1, spu 0
    int grenzen = 0;
    f.m.limitErreicht = [&] { ++grenzen; };
    f.m.laufZeitGrenze = 25.0;
    f.tasten(QStringLiteral("RUN"));
    QCOMPARE(grenzen, 1);
    QCOMPARE(f.zeit.elapsedMs(), 25.0);
    QCOMPARE(int(f.m.zustand().pc), 1);
    QCOMPARE(int(f.m.zustand().akkuWert), 1); // from the round before
    QVERIFY(f.m.zustand().gestoppt);
}

// A program waits in a loop of vzg 100 at 10..11; the service routine at 0 saves the
// resume address with rpc and returns with ret.
void TstLaufsteuerung::interruptWaehrendVzg()
{
    TMaschinenFixture f;
    f.programm({"22.100", "23.100"});
    f.zellen({"10:03.100", "11:09.010"});
    f.m.COM11Click(1);
    f.m.InterruptLHClick(); // irTyp 2: a raw fall of E1 (a rise of the TTL level)
    QVERIFY(!f.m.zustand().irGesperrt);
    f.pins.eingangsVerlauf = [](int nr, double ms) { return nr == 1 && ms < 50.0; };

    f.tasten(QStringLiteral("0 1 0 PC"));
    f.tasten(QStringLiteral("STEP"));
    QVERIFY(f.m.zustand().irAnstehend);
    QCOMPARE(f.zeit.elapsedMs(), 99.0); // the edge did not shorten the delay
    QCOMPARE(int(f.m.zustand().pc), 11);

    f.tasten(QStringLiteral("STEP")); // entry at 0, rpc 100
    QVERIFY(f.m.zustand().irGesperrt);
    QVERIFY(!f.m.zustand().irAnstehend);
    QCOMPARE(f.m.speicher().zelle(100), QStringLiteral("00.011"));
    QCOMPARE(int(f.m.zustand().pc), 1);

    f.tasten(QStringLiteral("STEP")); // ret 100
    QVERIFY(!f.m.zustand().irGesperrt);
    QCOMPARE(int(f.m.zustand().pc), 11);

    // RUN drops an edge seen before it starts.
    f.m.zustandEinrichten([](TMaschinenZustand &z) { z.irAnstehend = true; });
    f.m.laufGrenze = 1;
    f.tasten(QStringLiteral("RUN"));
    QCOMPARE(int(f.m.zustand().pc), 10); // spu 10 ran, not the service routine
}

void TstLaufsteuerung::flankeImServiceGehtVerloren()
{
    // The rise at 5 ms interrupts vzg 10 at 20; a second pulse (fall at 60 ms, rise at
    // 80 ms) falls into the service routine's vzg 100 and is lost.
    TMaschinenFixture f;
    f.zellen({"0:03.100", "1:23.100", "100:00.021", "20:03.010", "21:01.000"});
    f.m.COM11Click(1);
    f.m.InterruptHLClick(); // irTyp 1: a raw rise
    f.pins.eingangsVerlauf = [](int nr, double ms) { return nr == 1 && ms >= 5.0 && !(ms >= 60.0 && ms < 80.0); };
    f.tasten(QStringLiteral("0 2 0 PC"));
    f.tasten(QStringLiteral("STEP"));
    QVERIFY(f.m.zustand().irAnstehend);
    f.tasten(QStringLiteral("STEP STEP")); // entry and vzg 100, then ret 100
    QVERIFY(!f.m.zustand().irGesperrt);
    QVERIFY(!f.m.zustand().irAnstehend);
    QCOMPARE(int(f.m.zustand().pc), 21);
    f.tasten(QStringLiteral("STEP"));
    QCOMPARE(f.m.anzeige(), QStringLiteral("P   .022"));
    QVERIFY(!f.m.zustand().irAnstehend);
}

void TstLaufsteuerung::retOhneFlankenwahl()
{
    TMaschinenFixture f;
    f.zellen({"0:23.100", "100:00.040"});
    f.tasten(QStringLiteral("STEP"));
    QVERIFY(f.m.zustand().irGesperrt);
    QCOMPARE(int(f.m.zustand().pc), 40);
}

void TstLaufsteuerung::interruptMenue()
{
    TMaschinenFixture f;
    f.m.InterruptHLClick(); // no port chosen: nothing
    QCOMPARE(f.m.fenster().interruptWahl, TInterruptWahl::Kein);
    QVERIFY(f.m.zustand().irGesperrt);
    QCOMPARE(f.m.fenster().label2, QString());

    f.m.COM11Click(2);
    f.m.InterruptHLClick();
    QCOMPARE(f.m.fenster().interruptWahl, TInterruptWahl::HL);
    QCOMPARE(f.m.fenster().label2, QStringLiteral("IR-HL aktiviert"));
    QCOMPARE(f.m.zustand().irTyp, quint16(1));
    QVERIFY(!f.m.zustand().irGesperrt);

    // The reset switches interrupts off but keeps the tick, the type and the label.
    f.m.FormActivate();
    QVERIFY(f.m.zustand().irGesperrt);
    QCOMPARE(f.m.fenster().interruptWahl, TInterruptWahl::HL);
    QCOMPARE(f.m.fenster().label2, QStringLiteral("IR-HL aktiviert"));
    f.m.InterruptLHClick(); // gewaehlterPort is 0 after the reset
    QCOMPARE(f.m.fenster().interruptWahl, TInterruptWahl::HL);

    f.m.keinInterrupt1Click();
    QCOMPARE(f.m.fenster().interruptWahl, TInterruptWahl::Kein);
    QCOMPARE(f.m.fenster().label2, QStringLiteral("IR deaktiviert"));
    QCOMPARE(f.m.zustand().irTyp, quint16(1));

    f.m.COM11Click(2);
    f.m.InterruptLHClick();
    f.m.COMaus1Click();
    QCOMPARE(f.m.fenster().interruptWahl, TInterruptWahl::Kein);
    QVERIFY(f.m.zustand().irGesperrt);
    QCOMPARE(f.m.fenster().label2, QString());
}

QTEST_GUILESS_MAIN(TstLaufsteuerung)
#include "tst_laufsteuerung.moc"

// The window drives RUN in slices on the real clock: between two slices time passes in
// steps of its own, not to the moment a delay asks for. The outcome is the same as the
// plain loop of tk3 on simulated time: display by display, the cells, pc and the
// interrupts from edges on E1.
void TstLaufsteuerung::scheibenWieAmStueck_data()
{
    QTest::addColumn<double>("schrittMs");      // the clock advances by this between slices
    QTest::addColumn<double>("budgetMs");
    QTest::newRow("fein") << 0.25 << 5.0;
    QTest::newRow("grob") << 7.3 << 5.0;
    QTest::newRow("kleinstes Budget") << 0.5 << 0.0;
}

void TstLaufsteuerung::scheibenWieAmStueck()
{
    QFETCH(double, schrittMs);
    QFETCH(double, budgetMs);

    // The interrupt routine at 0 counts in cell 100; the main loop waits in vzg 30 and
    // shows the count. Edges of E1 every 100 ms, well away from any slice's end.
    const QStringList programm{"22.101", "05.100", "07.102", "06.100", "02.000", "23.101",
                               "03.030", "05.100", "10.103", "11.012", "09.006", "00.000", "01.000"};
    const auto aufbauen = [&](TMaschinenFixture &f, QStringList &anzeigen) {
        f.programm(programm);
        f.zellen({"100:00.000", "102:00.001", "103:00.004"});
        f.m.COM11Click(1);
        f.m.InterruptLHClick();
        f.pins.eingangsVerlauf = [](int nr, double ms) { return nr == 1 && int(ms / 50.0) % 2 == 0; };
        f.tasten(QStringLiteral("0 0 6 PC"));
        QObject::connect(&f.m, &TMaschine::anzeigeGeaendert, [&](const QString &a) { anzeigen << a; });
    };

    TMaschinenFixture amStueck;
    QStringList erwartet;
    aufbauen(amStueck, erwartet);
    QCOMPARE(amStueck.tasten(QStringLiteral("RUN")), QStringList{});

    TMaschinenFixture f;
    QStringList anzeigen;
    aufbauen(f, anzeigen);
    f.m.selbstAntreiben = false;
    QCOMPARE(f.tasten(QStringLiteral("RUN")), QStringList{});
    int scheiben = 0;
    while (f.m.arbeitet()) {
        QVERIFY(++scheiben < 100000);
        const TMaschine::TScheibe s = f.m.scheibe(budgetMs);
        if (s.ende == TMaschine::TScheibenEnde::Warten)
            QVERIFY(s.bisMs > f.zeit.elapsedMs());
        f.zeit.vorruecken(schrittMs);
    }
    QCOMPARE(anzeigen, erwartet);
    QCOMPARE(erwartet.last(), QStringLiteral("P   .013"));
    QCOMPARE(f.m.speicher().zelle(100), amStueck.m.speicher().zelle(100));
    QCOMPARE(f.m.zustand().pc, amStueck.m.zustand().pc);
    QVERIFY(f.m.zustand() == amStueck.m.zustand()); // e1Alt, e1Neu and the interrupt too
    QVERIFY(f.m.zustand().gestoppt);
    QVERIFY(!f.m.laeuft());
}

// A STEP onto a vzg in the window: the instruction is in progress until its delay has
// passed; only then pc moves on and the display shows it.
void TstLaufsteuerung::schrittMitVzgInScheiben()
{
    TMaschinenFixture f;
    f.programm({"03.200", "04.007"});
    f.m.selbstAntreiben = false;
    f.tasten(QStringLiteral("STEP"));
    QVERIFY(f.m.arbeitet());
    QVERIFY(!f.m.laeuft());
    QCOMPARE(int(f.m.zustand().pc), 0);
    QCOMPARE(f.m.anzeige(), QStringLiteral("P   .000"));
    TMaschine::TScheibe s = f.m.scheibe(5.0);
    QCOMPARE(s.ende, TMaschine::TScheibenEnde::Warten);
    QCOMPARE(s.bisMs, 200.0);
    f.zeit.vorruecken(199.0);
    QCOMPARE(f.m.scheibe(5.0).ende, TMaschine::TScheibenEnde::Warten);
    f.zeit.vorruecken(1.0);
    s = f.m.scheibe(5.0);
    QCOMPARE(s.ende, TMaschine::TScheibenEnde::Fertig);
    QVERIFY(!f.m.arbeitet());
    QCOMPARE(f.m.anzeige(), QStringLiteral("P   .001"));
    QCOMPARE(int(f.m.zustand().pc), 1);
}

void TstLaufsteuerung::tempo_data()
{
    QTest::addColumn<QStringList>("programm");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<QList<double>>("zeiten"); // when the display changed, in ms

    // 0: ako 1, 1: anz, 2: ako 2, 3: anz, 4: hlt
    const QStringList zweiAnz{"04.001", "02.000", "04.002", "02.000", "01.000"};
    QTest::newRow("volle Geschwindigkeit") << zweiAnz << 0 << QList<double>{0, 0, 0};
    QTest::newRow("1 Befehl/s") << zweiAnz << 1 << QList<double>{1000, 3000, 4000};
    QTest::newRow("2 Befehle/s") << zweiAnz << 2 << QList<double>{500, 1500, 2000};
    QTest::newRow("5 Befehle/s") << zweiAnz << 5 << QList<double>{200, 600, 800};
    QTest::newRow("10 Befehle/s") << zweiAnz << 10 << QList<double>{100, 300, 400};
    QTest::newRow("50 Befehle/s") << zweiAnz << 50 << QList<double>{20, 60, 80};
    // vzg keeps its own length: the next instruction begins at its end when that is later.
    // 0: ako 1, 1: anz, 2: vzg n, 3: ako 2, 4: anz, 5: hlt
    QTest::newRow("vzg laenger als der Takt") << QStringList{"04.001", "02.000", "03.500", "04.002", "02.000", "01.000"}
                                              << 10 << QList<double>{100, 800, 900};
    QTest::newRow("vzg kuerzer als der Takt") << QStringList{"04.001", "02.000", "03.050", "04.002", "02.000", "01.000"}
                                              << 10 << QList<double>{100, 400, 500};
    QTest::newRow("vzg bei voller Geschwindigkeit")
        << QStringList{"04.001", "02.000", "03.050", "04.002", "02.000", "01.000"} << 0 << QList<double>{0, 50, 50};
}

void TstLaufsteuerung::tempo()
{
    QFETCH(QStringList, programm);
    QFETCH(int, tempo);
    QFETCH(QList<double>, zeiten);

    TMaschinenFixture f;
    f.programm(programm);
    f.tasten(QStringLiteral("TEMPO%1").arg(tempo));
    QCOMPARE(f.m.tempo(), tempo);
    QCOMPARE(f.m.fenster().tempo, tempo);
    QList<double> gezeigt;
    QObject::connect(&f.m, &TMaschine::anzeigeGeaendert, [&] { gezeigt << f.zeit.elapsedMs(); });
    f.zeit.vorruecken(1000.0); // the tempo counts from the start of the RUN
    f.tasten(QStringLiteral("RUN"));
    for (double &t : gezeigt)
        t -= 1000.0;
    QCOMPARE(gezeigt, zeiten);
    QVERIFY(f.m.zustand().gestoppt);
}

// Between two instructions at a tempo the run waits as in a delay: scheibe returns with
// the time the next instruction is due, no instruction is in progress, and STOP ends the
// run before the next one.
void TstLaufsteuerung::tempoPauseIstEinWarten()
{
    TMaschinenFixture f;
    f.programm({"04.001", "09.000"}); // an endless loop
    f.m.selbstAntreiben = false;
    f.tasten(QStringLiteral("TEMPO2 RUN"));
    TMaschine::TScheibe s = f.m.scheibe(5.0);
    QCOMPARE(s.ende, TMaschine::TScheibenEnde::Warten);
    QCOMPARE(s.befehle, qint64(1));
    QCOMPARE(s.bisMs, 500.0);
    QVERIFY(f.m.laeuft());
    QVERIFY(!f.m.imBefehl());
    f.zeit.vorruecken(499.0);
    s = f.m.scheibe(5.0);
    QCOMPARE(s.ende, TMaschine::TScheibenEnde::Warten);
    QCOMPARE(s.befehle, qint64(0));
    f.zeit.vorruecken(1.0);
    s = f.m.scheibe(5.0);
    QCOMPARE(s.befehle, qint64(1));
    QCOMPARE(int(f.m.zustand().pc), 0);
    // A new tempo: the next instruction is due at once.
    f.tasten(QStringLiteral("TEMPO10"));
    s = f.m.scheibe(5.0);
    QCOMPARE(s.befehle, qint64(1));
    QCOMPARE(s.bisMs, 600.0);
    f.tasten(QStringLiteral("STOP"));
    s = f.m.scheibe(5.0);
    QCOMPARE(s.ende, TMaschine::TScheibenEnde::Fertig);
    QCOMPARE(s.befehle, qint64(0));
    QVERIFY(!f.m.arbeitet());
    QCOMPARE(int(f.m.zustand().pc), 1);
    // A late timer (a box held the run for 10 s) does not bring a burst of instructions.
    f.tasten(QStringLiteral("RUN"));
    f.m.scheibe(5.0);
    f.zeit.vorruecken(10000.0);
    QCOMPARE(f.m.scheibe(5.0).befehle, qint64(1));
    QCOMPARE(f.m.scheibe(5.0).befehle, qint64(0));
}
