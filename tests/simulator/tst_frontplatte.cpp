// The keypad's state machine: key sequences from the reset state and their effects.
#include "maschinenfixture.h"

#include <QSignalSpy>
#include <QTest>

// Keys pressed from the start-up state and the state they leave. An expected value left
// out of a row is pc and return address 0, both flags false and no message.
struct TTastenFall
{
    QStringList zellen = {};     // cells "ADR:TEXT" set before the keys
    QString tasten = {};         // keys as tk3 names them, separated by blanks
    QString anzeige = {};        // expected display
    int pc = 0;
    int ruecksprung = 0;
    bool eingabeLaeuft = false;  // digits are still being collected
    // The reset leaves this true, but rows that begin with a digit expect false: typing a digit
    // switches stepping off until OUT shows a cell or CLR is pressed.
    bool weiterZeigen = false;   // a bare OUT steps on to the next cell
    QString meldung = {};        // the conversion failure shown, or ""
};
// Needed for the struct to serve as a column type of the test table.
Q_DECLARE_METATYPE(TTastenFall)

class TstFrontplatte : public QObject
{
    Q_OBJECT
private slots:
    void tastenfolge_data();
    void tastenfolge();
    void inpSchreibtInDieZelle_data();
    void inpSchreibtInDieZelle();
    void clrBehaeltDenRest();
    void resetNachBenutzung();
};

void TstFrontplatte::tastenfolge_data()
{
    QTest::addColumn<TTastenFall>("fall");

    QTest::newRow("vier Ziffern") << TTastenFall{.tasten = "1 2 3 4", .anzeige = "1234", .eingabeLaeuft = true};
    // The fifth digit completes the word: the point goes in after the second digit and collecting
    // ends, so a sixth starts a new entry.
    QTest::newRow("fuenf Ziffern geben ein Wort") << TTastenFall{.tasten = "1 2 3 4 5", .anzeige = "12.345"};
    QTest::newRow("sechste Ziffer beginnt neu")
        << TTastenFall{.tasten = "1 2 3 4 5 6", .anzeige = "6", .eingabeLaeuft = true};
    QTest::newRow("PC mit drei Ziffern")
        << TTastenFall{.tasten = "0 0 7 PC", .anzeige = "P   .007", .pc = 7, .ruecksprung = 7};
    // PC accepts exactly three digits; with two it shows error 1 and pc stays 0.
    QTest::newRow("PC mit zwei Ziffern") << TTastenFall{.tasten = "0 7 PC", .anzeige = "F   .001"};
    // Only the number of digits counts. 999 is taken although the cells end at 127.
    QTest::newRow("PC ohne Groessenpruefung")
        << TTastenFall{.tasten = "9 9 9 PC", .anzeige = "P   .999", .pc = 999, .ruecksprung = 999};
    QTest::newRow("9 OUT zeigt pc")
        << TTastenFall{.tasten = "0 0 7 PC 9 OUT", .anzeige = "P   .007", .pc = 7, .ruecksprung = 7};
    // The digit 9 has switched stepping off and 9 OUT does not switch it on again, so the second
    // OUT has neither an address nor a cell to step to.
    QTest::newRow("9 OUT OUT ist Fehler 1") << TTastenFall{.tasten = "9 OUT OUT", .anzeige = "F   .001"};
    // Stepping is on after the reset and moves pc before showing, so the first bare OUT shows cell
    // 1 and not cell 0.
    QTest::newRow("OUT nach Start zeigt Zelle 1")
        << TTastenFall{.zellen = {"1:04.005"}, .tasten = "OUT", .anzeige = "C04.005", .pc = 1, .weiterZeigen = true};
    // The word is rebuilt for the display: " 3" is read as a number and padded to "03", and
    // "12345" is cut to its first three digits, giving C03.123.
    QTest::newRow("OUT mit Adresse, dann weiter")
        << TTastenFall{.zellen = {"5:7.1", "6: 3.12345"}, .tasten = "0 0 6 OUT", .anzeige = "C03.123", .pc = 6,
                       .weiterZeigen = true};
    QTest::newRow("OUT baut Wort neu")
        << TTastenFall{.zellen = {"6: 3.12345"}, .tasten = "0 0 5 OUT OUT", .anzeige = "C03.123", .pc = 6,
                       .weiterZeigen = true};
    // The second OUT moves pc to 128, where no cell exists. The empty text fails to convert, and
    // the display still shows the "00.000" of cell 127.
    QTest::newRow("OUT nach 127 ist leer")
        << TTastenFall{.tasten = "1 2 7 OUT OUT", .anzeige = "C00.000", .pc = 128, .weiterZeigen = true,
                       .meldung = "'' ist kein gültiger Integerwert."};
    // The message names 'y' and not 'x1', so the operand is converted first. pc and stepping are
    // already set by then, while the typed "003" stays on display and the entry stays open.
    QTest::newRow("OUT liest Operand zuerst")
        << TTastenFall{.zellen = {"3:x1.y"}, .tasten = "0 0 3 OUT", .anzeige = "003", .pc = 3, .eingabeLaeuft = true,
                       .weiterZeigen = true, .meldung = "'y' ist kein gültiger Integerwert."};
    // ACC replaces the display but does not end the entry, so the 3 is appended to the
    // accumulator's text.
    QTest::newRow("ACC waehrend Eingabe")
        << TTastenFall{.tasten = "1 2 ACC 3", .anzeige = "A00.0003", .eingabeLaeuft = true};
    QTest::newRow("INP mit falscher Laenge") << TTastenFall{.tasten = "1 2 3 INP", .anzeige = "F   .001"};
    // The return address 7 from the PC key survives, while pc goes back to 0 and stepping is
    // switched on.
    QTest::newRow("CLR")
        << TTastenFall{.tasten = "0 0 7 PC 1 2 CLR", .anzeige = "      .", .ruecksprung = 7, .weiterZeigen = true};
}

void TstFrontplatte::tastenfolge()
{
    QFETCH(TTastenFall, fall);

    TMaschinenFixture f;
    f.zellen(fall.zellen);
    // The keys run one by one as separate user actions, so a conversion failure ends only its own
    // key and the following ones still run.
    const QStringList gezeigt = f.tasten(fall.tasten);
    QCOMPARE(gezeigt, fall.meldung.isEmpty() ? QStringList{} : QStringList{fall.meldung});
    QCOMPARE(f.m.anzeige(), fall.anzeige);
    QCOMPARE(int(f.m.zustand().pc), fall.pc);
    QCOMPARE(int(f.m.zustand().ruecksprung), fall.ruecksprung);
    QCOMPARE(f.m.zustand().eingabeLaeuft, fall.eingabeLaeuft);
    QCOMPARE(f.m.zustand().weiterZeigen, fall.weiterZeigen);
}

void TstFrontplatte::inpSchreibtInDieZelle_data()
{
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<int>("zelle");
    QTest::addColumn<QString>("inhalt");
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<int>("pc");
    QTest::addColumn<QString>("meldung");

    // pc names the cell to write and moves on to 8 afterwards, which lets words be typed one after
    // the other.
    QTest::newRow("Wort an 7") << "0 0 7 PC 0 1 0 0 5 INP" << 7 << "01.005" << "E01.005" << 8 << "";
    // The word is stored before its opcode is checked: cell 0 holds 30.256 although error 4 is
    // shown and pc does not move on.
    QTest::newRow("Opcode 30") << "3 0 2 5 6 INP" << 0 << "30.256" << "F   .004" << 0 << "";
    // Entry accepts opcode 24, although executing it gives error 2.
    QTest::newRow("Opcode 24 angenommen") << "2 4 2 5 5 INP" << 0 << "24.255" << "E24.255" << 1 << "";
    QTest::newRow("zwei Woerter hintereinander") << "0 4 0 0 5 INP 0 2 0 0 0 INP" << 1 << "02.000" << "E02.000" << 2 << "";
    // Above 127 there is no cell: the write is ignored, the read-back fails.
    QTest::newRow("pc 128") << "1 2 8 PC 0 1 0 0 0 INP" << 127 << "00.000" << "01.000" << 128 << "'' ist kein gültiger Integerwert.";
}

void TstFrontplatte::inpSchreibtInDieZelle()
{
    QFETCH(QString, tasten);
    QFETCH(int, zelle);
    QFETCH(QString, inhalt);
    QFETCH(QString, anzeige);
    QFETCH(int, pc);
    QFETCH(QString, meldung);

    TMaschinenFixture f;
    const QStringList gezeigt = f.tasten(tasten);
    QCOMPARE(gezeigt, meldung.isEmpty() ? QStringList{} : QStringList{meldung});
    QCOMPARE(f.m.speicher().zelle(quint16(zelle)), inhalt);
    QCOMPARE(f.m.anzeige(), anzeige);
    QCOMPARE(int(f.m.zustand().pc), pc);
    // Holds for each row, including the rejected opcode and the write to address 128: pressing INP
    // with a full word marks the memory as changed.
    QVERIFY(f.m.ram().geaendert());
    QCOMPARE(f.m.zustand().ruecksprung, f.m.zustand().pc);
}

void TstFrontplatte::clrBehaeltDenRest()
{
    TMaschinenFixture f;
    // Each value differs from what CLR would set, so both the cleared and the kept ones can be
    // told apart.
    f.m.zustandEinrichten([](TMaschinenZustand &z) {
        z.flag = 1;
        z.akkuWert = 9;
        z.akkuBefehl = 4;
        z.ruecksprung = 33;
        z.uploadEnde = false;
    });
    f.m.speichern(3, QStringLiteral("05.005"));
    // The spy has to be connected before the key is pressed, or the signal would be missed.
    QSignalSpy fokus(&f.m, &TMaschine::fokusAufPC);
    f.tasten(QStringLiteral("CLR"));
    QCOMPARE(f.m.zustand().akkuWert, quint16(0));
    QCOMPARE(f.m.zustand().akkuBefehl, quint16(0));
    QCOMPARE(f.m.zustand().flag, qint16(1));
    QCOMPARE(f.m.zustand().ruecksprung, quint16(33));
    QVERIFY(f.m.zustand().gestoppt);
    QVERIFY(f.m.zustand().uploadEnde);
    QCOMPARE(fokus.count(), 1);
    QCOMPARE(f.m.speicher().zelle(3), QStringLiteral("05.005"));
}

void TstFrontplatte::resetNachBenutzung()
{
    TMaschinenFixture f;
    // Ends with two digits of an unfinished entry, so the reset has to drop an open input as well
    // as pc, memory and the change mark.
    f.tasten(QStringLiteral("0 0 7 PC 0 1 0 0 5 INP 1 2"));
    f.m.zustandEinrichten([](TMaschinenZustand &z) {
        z.flag = 1;
        z.irGesperrt = false;
    });
    f.m.RAManzeigen1Click();
    // The same call the fixture's constructor makes, here on a used machine, so it has to restore
    // the full starting state by itself.
    f.m.FormActivate();
    QCOMPARE(f.m.anzeige(), QStringLiteral("P   .000"));
    QCOMPARE(f.m.fensterTitel(), QStringLiteral("Quarzo 1.3.4.0 [neu]"));
    QCOMPARE(f.m.zustand().pc, quint16(0));
    QCOMPARE(f.m.zustand().flag, qint16(0));
    QVERIFY(f.m.zustand().irGesperrt && f.m.zustand().gestoppt && f.m.zustand().weiterZeigen);
    QVERIFY(!f.m.zustand().eingabeLaeuft && !f.m.ram().geaendert() && !f.m.fenster().ramSichtbar);
    // Compares the whole memory at once: 128 cells, each a zero word and not empty text.
    QCOMPARE(f.m.speicher().zellen(), QStringList(128, QStringLiteral("00.000")));
}

QTEST_GUILESS_MAIN(TstFrontplatte)
#include "tst_frontplatte.moc"
