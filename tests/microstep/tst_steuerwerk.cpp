// lumbra's sequencer on the small microcode of tests/data/microstep/klein.dat: start-up,
// the trigger, MPCClear and MPCLoad, the two halves of the table, the ALU choice, short,
// long and missing control words, the end of the table, a dispatch without end, clicks
// that arrive inside a micro-step, the reset and the clock.
//
// klein.dat: code 0 fetch (0: MPCClear; 1: PT, MPCLoad, RamRead), code 1 (10: PCI and
// MPCClear), code 2 (20: ET with flag 0, IR with flag 1), code 3 (30: VGL, MPCLoad and
// Anz with flag 0; VGL, MPCLoad and Erg with flag 1), code 4 (40: MPCLoad; 41: VKL),
// code 5 (50: ET, Akku; 51: Anz; 52: ET; 53: ET, AT; 54: ET; 55: UND). A file holds only
// words of 18 "0"/"1" or empty ones; the short, long and odd words a table may still hold
// are put into it by the tests (TLumbraFixture::wortEinsetzen).
#include "lumbrafixture.h"
#include "wortregeln.h"

#include <QTest>

namespace {
const QString hol0 = QStringLiteral("000000000010000000");
const QString leerText;
} // namespace

// One micro-step executed at an address from a prepared data path.
struct TSchrittFall
{
    int adresse;
    int flag = 0;
    QString tore = QStringLiteral("0000000");  // before, moved without actions
    QString laden = QStringLiteral("00000");
    QString wort;                               // MikroCodeEdit afterwards
    QString nachTore;
    QString nachLaden;
    int nachAlu = 0;
    int nachMpc = adresse + 1;
    bool einsetzen = false;                     // wort put into both tables first
};
Q_DECLARE_METATYPE(TSchrittFall)

class TstSteuerwerk : public QObject
{
    Q_OBJECT
private slots:
    void start();
    void mikroschritt_data();
    void mikroschritt();
    void tabellenSchneidenLangeWorte();
    void mpcLoadFuehrtSofortAus();
    void mpcClearHoltDenNaechstenBefehl();
    void flagWaehltBeimBeginn();
    void setzeMpcZeigtDasWortDerFlagTabelle();
    void zaehlerAmTabellenende();
    void mpcLoadHinterDieTabelle();
    void ladenOhneEnde();
    void dreissigLadungen_data();
    void dreissigLadungen();
    void pauseAlsZustand();
    void resetLaesstDieBusse();
    void resetSchrittFolge();
    void taktrate_data();
    void taktrate();
    void taktStartUndStopp();
    void taktMenue();
    void fehlerHaeltDenTakt();
};

void TstSteuerwerk::start()
{
    TLumbraFixture f;
    QCOMPARE(f.zeit.wartezeiten(), QList<double>{2000});
    QCOMPARE(int(f.sw.mpcZaehler()), 1);
    QCOMPARE(f.sw.mpcText(), QStringLiteral("000"));
    QCOMPARE(f.sw.mikroCodeText(), hol0);
    // Micro-step 0 was MPCClear: PT and Read down, the PC's cell current.
    QCOMPARE(f.tore(), QStringLiteral("0010010"));
    QCOMPARE(f.dp.zeile(), 0);
    QCOMPARE(int(f.dp.ramAdresse), 0);
    QVERIFY(f.dialoge.gezeigt.isEmpty());
    QVERIFY(f.l.fenster().mikrocodeDa);
}

void TstSteuerwerk::mikroschritt_data()
{
    QTest::addColumn<TSchrittFall>("fall");
    QTest::newRow("ALU0 und ALU2: VKL")
        << TSchrittFall{.adresse = 41, .wort = "000000000000001010", .nachTore = "0000000", .nachLaden = "00000",
                        .nachAlu = AluVKL};
    QTest::newRow("ALU ohne Bit: keine Operation")
        << TSchrittFall{.adresse = 51, .wort = "000000000000000001", .nachTore = "0000000", .nachLaden = "00001"};
    QTest::newRow("ALU-Zeichen 2 zaehlt als 0")
        << TSchrittFall{.adresse = 55, .wort = "000000000000002110", .nachTore = "0000000", .nachLaden = "00000",
                        .nachAlu = AluUND, .einsetzen = true};
    QTest::newRow("kurzes Wort: fehlende Zeichen wie 0")
        << TSchrittFall{.adresse = 52, .tore = "1111111", .laden = "11111", .wort = "1", .nachTore = "1000000",
                        .nachLaden = "00000", .einsetzen = true};
    QTest::newRow("andere Zeichen aendern nichts")
        << TSchrittFall{.adresse = 53, .tore = "1000000", .laden = "00100", .wort = "x1x", .nachTore = "1100000",
                        .nachLaden = "00100", .einsetzen = true};
    QTest::newRow("UND aus der Datei")
        << TSchrittFall{.adresse = 55, .wort = "000000000000000110", .nachTore = "0000000", .nachLaden = "00000",
                        .nachAlu = AluUND};
    QTest::newRow("Flag 1 nimmt das zweite Wort")
        << TSchrittFall{.adresse = 20, .flag = 1, .wort = "000001000000000000", .nachTore = "0000000",
                        .nachLaden = "00010"};
    QTest::newRow("Flag 0 nimmt das erste Wort")
        << TSchrittFall{.adresse = 20, .wort = "100000000000000000", .nachTore = "1000000", .nachLaden = "00000"};
    QTest::newRow("Code ueber der Anzahl: leer, alles zu")
        << TSchrittFall{.adresse = 60, .tore = "1111111", .laden = "11111", .wort = "", .nachTore = "0000000",
                        .nachLaden = "00000"};
    QTest::newRow("leerer Schritt im Code")
        << TSchrittFall{.adresse = 2, .tore = "0010010", .laden = "10000", .wort = "", .nachTore = "0000000",
                        .nachLaden = "00000"};
}

void TstSteuerwerk::mikroschritt()
{
    QFETCH(TSchrittFall, fall);
    TLumbraFixture f;
    if (fall.einsetzen)
        f.wortEinsetzen(fall.adresse, fall.wort);
    f.tore(fall.tore);
    for (int r = 0; r < 5; ++r)
        f.dp.reg(TRegister(r)).setLaden(fall.laden[r] == QLatin1Char('1'));
    f.dp.flag = quint16(fall.flag);
    f.dp.aluOperation = AluADD;
    f.sw.SetzeMPC(quint16(fall.adresse));
    QCOMPARE(f.tasten(QStringLiteral("STEP")), QStringList());
    QCOMPARE(f.sw.mikroCodeText(), fall.wort);
    QCOMPARE(f.sw.mpcText(), Dreistellig(quint16(fall.adresse)));
    QCOMPARE(int(f.sw.mpcZaehler()), fall.nachMpc);
    QCOMPARE(f.tore(), fall.nachTore);
    QCOMPARE(f.laden(), fall.nachLaden);
    QCOMPARE(int(f.dp.aluOperation), fall.nachAlu);
    if (fall.nachAlu == AluKeine)
        QCOMPARE(int(f.dp.aluErgebnis), 0);
}

void TstSteuerwerk::tabellenSchneidenLangeWorte()
{
    TLumbraFixture f;
    f.wortEinsetzen(54, QStringLiteral("10000000000000000011"));
    f.wortEinsetzen(52, QStringLiteral("1"));
    QCOMPARE(f.l.mikrocode().flag0Schritte[54], QStringLiteral("10000000000000000011"));
    QCOMPARE(f.sw.steuerTabelle0[54], QStringLiteral("100000000000000000"));
    QCOMPARE(f.sw.steuerTabelle1[54], QStringLiteral("100000000000000000"));
    QCOMPARE(f.sw.steuerTabelle0[52], QStringLiteral("1"));
}

void TstSteuerwerk::mpcLoadFuehrtSofortAus()
{
    TLumbraFixture f;
    f.zellen({"0:05.017"});
    f.tasten(QStringLiteral("STEP"));  // micro-step 1: the dispatch to code 5
    QCOMPARE(f.sw.mpcText(), QStringLiteral("050"));
    QCOMPARE(f.sw.mikroCodeText(), QStringLiteral("100000010000000000"));
    QCOMPARE(int(f.sw.mpcZaehler()), 51);
    QCOMPARE(f.tore(), QStringLiteral("1000000"));
    QCOMPARE(f.laden(), QStringLiteral("10000"));
    f.tasten(QStringLiteral("STEP"));
    QCOMPARE(f.sw.mpcText(), QStringLiteral("051"));
    QCOMPARE(f.sw.mikroCodeText(), QStringLiteral("000000000000000001"));
    QCOMPARE(f.laden(), QStringLiteral("00001"));
    QCOMPARE(int(f.sw.mpcZaehler()), 52);
}

void TstSteuerwerk::mpcClearHoltDenNaechstenBefehl()
{
    TLumbraFixture f;
    // Code 1 counts the PC up and clears the counter: one instruction a trigger.
    f.zellen({"0:01.000", "1:01.000", "2:05.017"});
    f.tasten(QStringLiteral("STEP"));
    QCOMPARE(f.sw.mpcText(), QStringLiteral("000"));
    QCOMPARE(f.sw.mikroCodeText(), hol0);
    QCOMPARE(int(f.sw.mpcZaehler()), 1);
    QCOMPARE(f.tore(), QStringLiteral("0010010"));
    QCOMPARE(int(f.inhalt(TRegister::PC)), 1);
    // The closing pass put the PC's address on the path; the next pass reads that cell.
    QCOMPARE(f.dp.zeile(), 1);
    f.tasten(QStringLiteral("STEP"));
    QCOMPARE(int(f.inhalt(TRegister::PC)), 2);
    f.tasten(QStringLiteral("STEP"));
    QCOMPARE(f.sw.mpcText(), QStringLiteral("050"));
    QCOMPARE(int(f.sw.mpcZaehler()), 51);
}

void TstSteuerwerk::flagWaehltBeimBeginn()
{
    TLumbraFixture f;
    f.tore(QStringLiteral("0000000"));
    f.dp.externerBus = 512; // opcode 2 for the dispatch
    f.sw.SetzeMPC(30);
    f.tasten(QStringLiteral("STEP"));
    // Step 30's VGL (A = B = 0) set the flag; the step still ran its flag-0 word, which
    // switched Anz on (the flag-1 word switches Erg instead) ...
    QCOMPARE(int(f.dp.flag), 1);
    QCOMPARE(int(f.inhalt(TRegister::Anz)), 512);
    QCOMPARE(int(f.inhalt(TRegister::Erg)), 0);
    // ... while the step its MPCLoad ran at once chose by the new flag.
    QCOMPARE(f.sw.mikroCodeText(), QStringLiteral("000001000000000000"));
    QCOMPARE(f.laden(), QStringLiteral("00010"));
    QCOMPARE(int(f.sw.mpcZaehler()), 21);
}

void TstSteuerwerk::setzeMpcZeigtDasWortDerFlagTabelle()
{
    TLumbraFixture f;
    f.dp.flag = 1;
    f.sw.SetzeMPC(20);
    QCOMPARE(f.sw.mikroCodeText(), QStringLiteral("000001000000000000"));
    QCOMPARE(f.sw.mpcText(), QStringLiteral("020"));
    f.dp.flag = 0;
    f.sw.SetzeMPC(20);
    QCOMPARE(f.sw.mikroCodeText(), QStringLiteral("100000000000000000"));
    f.sw.SetzeMPC(300);
    QCOMPARE(f.sw.mikroCodeText(), QString());
}

void TstSteuerwerk::zaehlerAmTabellenende()
{
    TLumbraFixture f;
    f.sw.SetzeMPC(299);
    QCOMPARE(f.tasten(QStringLiteral("STEP")), QStringList());
    QCOMPARE(int(f.sw.mpcZaehler()), 300);
    const QString vorher = f.zustand();
    const QString meldung = QStringLiteral(
        "Der Mikroschrittzähler steht bei 300; die Mikrocode-Tabelle endet bei 299. Reset setzt ihn auf 000.");
    QCOMPARE(f.tasten(QStringLiteral("STEP")), QStringList{meldung});
    QCOMPARE(f.zustand(), vorher);
    QCOMPARE(f.sw.mpcText(), QStringLiteral("299"));
    f.tasten(QStringLiteral("RESET"));
    QCOMPARE(int(f.sw.mpcZaehler()), 1);
}

void TstSteuerwerk::mpcLoadHinterDieTabelle()
{
    TLumbraFixture f;
    f.zellen({"0:29.000"}); // the highest opcode a cell may hold: an empty code
    f.tasten(QStringLiteral("STEP"));
    QCOMPARE(f.sw.mpcText(), QStringLiteral("290"));
    QCOMPARE(f.tore(), QStringLiteral("0000000"));
    // The Akku can put any opcode on the external bus (here left there by AT).
    f.dp.externerBus = 30 * 256;
    f.sw.SetzeMPC(40);
    QCOMPARE(f.tasten(QStringLiteral("STEP")),
             QStringList{"Der Mikroschrittzähler steht bei 300; die Mikrocode-Tabelle endet bei 299. Reset setzt ihn auf 000."});
    QCOMPARE(int(f.sw.mpcZaehler()), 300);
    QVERIFY(!f.l.pausiert());
}

void TstSteuerwerk::ladenOhneEnde()
{
    TLumbraFixture f;
    f.tore(QStringLiteral("0000000"));
    f.dp.externerBus = 4 * 256; // code 4's step 40 loads the counter with code 4 again
    f.sw.SetzeMPC(40);
    QCOMPARE(f.tasten(QStringLiteral("STEP")),
             QStringList{QStringLiteral("Der Mikrocode von Code 04 lädt den Mikroschrittzähler ohne Ende.")});
    QCOMPARE(int(f.sw.mpcZaehler()), 40);
    QVERIFY(!f.l.pausiert());
}

// Thirty dispatches run in one trigger, the thirty-first is refused. Step 40 opens PT
// and Read, counts PC up and loads the counter from the opcode of the cell at PC: cells
// holding code 4 dispatch to step 40 again, the first cell with code 5 ends the chain
// (step 50 loads nothing). n cells of code 4 after cell 0 make n + 1 dispatches.
void TstSteuerwerk::dreissigLadungen_data()
{
    QTest::addColumn<int>("ladungen");
    QTest::addColumn<bool>("verweigert");
    QTest::newRow("30") << 30 << false;
    QTest::newRow("31") << 31 << true;
}

void TstSteuerwerk::dreissigLadungen()
{
    QFETCH(int, ladungen);
    QFETCH(bool, verweigert);
    TLumbraFixture f;
    //                                          PCI PT MPCLoad RamRead
    f.l.mikrocode().flag0Schritte[40] = QStringLiteral("000110000001100000");
    f.l.mikrocode().flag1Schritte[40] = f.l.mikrocode().flag0Schritte[40];
    f.l.mikrocode().flag0Schritte[50] = QString(18, QLatin1Char('0'));
    f.l.mikrocode().flag1Schritte[50] = f.l.mikrocode().flag0Schritte[50];
    f.l.Mikrocodebearbeiten(true);
    for (int a = 1; a < ladungen; ++a)
        f.zellen({QStringLiteral("%1:04.000").arg(a)});
    f.zellen({QStringLiteral("%1:05.000").arg(ladungen)});
    f.tore(QStringLiteral("0000000"));
    f.dp.PC.setRegisterInhalt(0);
    f.sw.SetzeMPC(40);
    const QStringList boxen = f.tasten(QStringLiteral("STEP"));
    QCOMPARE(boxen.size(), verweigert ? 1 : 0);
    QCOMPARE(int(f.sw.mpcZaehler()), verweigert ? 40 : 51);
}

// The reset's pause is a state: while it lasts the machine is inside a step; a clock
// tick is dropped, closing is refused; micro-step 0 follows when the clock has passed
// its end, not before.
void TstSteuerwerk::pauseAlsZustand()
{
    TLumbraFixture f;
    f.l.selbstAntreiben = false;
    f.tasten(QStringLiteral("STEP STEP"));
    const QString vorher = f.sw.mpcText();
    f.l.Programmstarten1Click();
    f.tasten(QStringLiteral("RESET"));
    QVERIFY(f.l.pausiert());
    QCOMPARE(f.l.pauseBis(), f.zeit.elapsedMs() + 300.0);
    QCOMPARE(f.tore(), QStringLiteral("0000000"));
    QCOMPARE(f.sw.mpcText(), vorher); // micro-step 0 has not run yet
    f.l.tick();
    QCOMPARE(f.sw.mpcText(), vorher);
    QVERIFY(!f.l.FormCloseQuery());
    f.zeit.vorruecken(299.0);
    QVERIFY(!f.l.pauseWeiter());
    QVERIFY(f.l.pausiert());
    f.zeit.vorruecken(1.0);
    QVERIFY(f.l.pauseWeiter());
    QVERIFY(!f.l.pausiert());
    QCOMPARE(f.sw.mpcText(), QStringLiteral("000"));
    QCOMPARE(int(f.sw.mpcZaehler()), 1);
    f.l.Programmbeenden1Click();
    QVERIFY(f.l.FormCloseQuery());
}

void TstSteuerwerk::resetLaesstDieBusse()
{
    TLumbraFixture f;
    // Micro-step 0 empty, so that nothing of the reset's step drives a bus.
    f.l.mikrocode().flag0Schritte[0].clear();
    f.l.mikrocode().flag1Schritte[0].clear();
    f.l.Mikrocodebearbeiten(true);
    f.tore(QStringLiteral("1110110"));
    for (int r = 0; r < 5; ++r)
        f.setzen(TRegister(r), quint16(100 + r), true);
    f.dp.externerBus = 1297;
    f.dp.internerBus = 513;
    f.dp.ramAdresse = 20;
    f.dp.flag = 1;
    f.dp.aluOperation = AluVGL;
    f.tasten(QStringLiteral("RESET"));
    QCOMPARE(int(f.dp.externerBus), 1297);
    QCOMPARE(int(f.dp.internerBus), 513);
    QCOMPARE(int(f.dp.ramAdresse), 20);
    QCOMPARE(f.tore(), QStringLiteral("0000000"));
    QCOMPARE(f.laden(), QStringLiteral("00000"));
    for (int r = 0; r < 5; ++r)
        QCOMPARE(int(f.inhalt(TRegister(r))), 0);
    QCOMPARE(int(f.dp.flag), 0);
    QCOMPARE(int(f.dp.aluOperation), int(AluKeine));
    QCOMPARE(f.dp.Akku.aussehen(), TRegisterAussehen::Erhaben);
}

void TstSteuerwerk::resetSchrittFolge()
{
    TLumbraFixture f;
    f.zellen({"0:05.017"});
    f.tasten(QStringLiteral("STEP STEP"));
    f.tasten(QStringLiteral("RESET"));
    QCOMPARE(f.zeit.wartezeiten(), (QList<double>{2000, 300}));
    // Micro-step 0 executed from the table: MPCClear, the counter at 1.
    QCOMPARE(int(f.sw.mpcZaehler()), 1);
    QCOMPARE(f.sw.mikroCodeText(), hol0);
    QCOMPARE(f.tore(), QStringLiteral("0010010"));
    QCOMPARE(int(f.dp.externerBus), 1297); // step 0's closing pass read the PC's cell
}

void TstSteuerwerk::taktrate_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("intervall");
    QTest::newRow("1") << 1 << 1000;
    QTest::newRow("2") << 2 << 500;
    QTest::newRow("3") << 3 << 333;
    QTest::newRow("7") << 7 << 142;
    QTest::newRow("20") << 20 << 50;
}

void TstSteuerwerk::taktrate()
{
    QFETCH(int, rate);
    QFETCH(int, intervall);
    TLumbraFixture f;
    QCOMPARE(f.l.fenster().taktIntervall, 1000);
    f.l.TaktrateChange(rate);
    QCOMPARE(f.l.fenster().taktrate, rate);
    QCOMPARE(f.l.fenster().taktIntervall, intervall);
}

void TstSteuerwerk::taktStartUndStopp()
{
    TLumbraFixture f;
    f.l.tick(); // the clock is off: nothing
    QCOMPARE(int(f.sw.mpcZaehler()), 1);
    f.l.StartBtnClick();
    const TLumbraFenster &w = f.l.fenster();
    QVERIFY(w.taktLaeuft);
    QVERIFY(!w.werkzeugleisteAktiv && !w.mikroschrittAktiv && !w.resetAktiv && !w.startAktiv);
    QVERIFY(w.resetMenueAktiv && w.programmStartenAktiv);
    f.zellen({"0:05.017"});
    f.aktion([&] { f.l.tick(); });
    QCOMPARE(int(f.sw.mpcZaehler()), 51);
    QVERIFY(!f.l.FormCloseQuery());
    f.l.StopBtnClick();
    QVERIFY(!w.taktLaeuft);
    QVERIFY(w.werkzeugleisteAktiv && w.mikroschrittAktiv && w.resetAktiv && w.startAktiv);
    f.l.tick();
    QCOMPARE(int(f.sw.mpcZaehler()), 51);
}

void TstSteuerwerk::taktMenue()
{
    TLumbraFixture f;
    f.l.Programmstarten1Click();
    QVERIFY(f.l.fenster().taktLaeuft);
    QVERIFY(f.l.fenster().mikroschrittAktiv && f.l.fenster().werkzeugleisteAktiv && f.l.fenster().startAktiv);
    QVERIFY(!f.l.FormCloseQuery());
    QCOMPARE(f.dialoge.gezeigt.last().art, TMeldungsArt::Warnung);
    f.l.Programmbeenden1Click();
    QVERIFY(!f.l.fenster().taktLaeuft);
    QVERIFY(f.l.FormCloseQuery());
}

void TstSteuerwerk::fehlerHaeltDenTakt()
{
    TLumbraFixture f;
    f.sw.SetzeMPC(300);
    f.l.StartBtnClick();
    const QStringList boxen = f.aktion([&] { f.l.tick(); });
    QCOMPARE(boxen.size(), 1);
    QVERIFY(!f.l.fenster().taktLaeuft);
    QVERIFY(f.l.fenster().mikroschrittAktiv && f.l.fenster().startAktiv);
    QCOMPARE(f.aktion([&] { f.l.tick(); }), QStringList()); // no second box
}

QTEST_GUILESS_MAIN(TstSteuerwerk)
#include "tst_steuerwerk.moc"
