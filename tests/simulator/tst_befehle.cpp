// The 22 instructions and the error display: one instruction executed at address 10
// on a prepared machine, compared with the expected registers, display and cells.
#include "maschinenfixture.h"

#include <QTest>

// One instruction at address 10 on a prepared machine (pc and return address 10) and the
// state it leaves. An expected value left out of a row is the prepared one: registers and
// flag unchanged, pc and return address still 10, the display untouched, no message.
struct TBefehlsFall
{
    QString wort = {};           // the instruction at address 10
    QStringList zellen = {};     // further cells "ADR:TEXT"
    int akkuBefehl = 0;          // prepared accumulator and flag
    int akkuWert = 0;
    int flag = 0;
    QString anzeige = QStringLiteral("P   .000"); // expected display
    // The defaults from here on copy members declared above them, which works because members are
    // initialised in declaration order. A row that sets only akkuWert = 1 therefore expects 1
    // afterwards as well. Keep the prepared values declared before the expected ones.
    int nachBefehl = akkuBefehl; // expected accumulator, flag, pc and return address
    int nachWert = akkuWert;
    int nachFlag = flag;
    // Both tens repeat the address that befehl() prepares. Executing one instruction does not
    // advance pc, so an instruction that does not jump leaves it at 10.
    int nachPc = 10;
    int nachRuecksprung = 10;
    // Left empty, no cell is compared, so a row that must prove a store has to name the cell.
    QString zelle = {};          // expected "ADR:TEXT" of one cell, or ""
    QString meldung = {};        // the conversion failure shown, or ""
};
// Lets a whole struct travel as one column of the test table, since addColumn and QFETCH go
// through the metatype system.
Q_DECLARE_METATYPE(TBefehlsFall)

// cpe or cpa at address 0 with the port closed or open, TTL or RS232 levels.
struct TEinAusFall
{
    bool portOffen = false;
    bool rs232 = false;
    QString wort = {};
    int akkuWert = 0;            // accumulator before
    bool leitungE2 = false;      // input line E2, which cpe 2 reads
    // Unlike nachWert in TBefehlsFall this does not follow akkuWert, so a cpa row with accumulator
    // 1 has to state the unchanged 1 itself.
    int nachWert = 0;            // accumulator after
    // Writes are joined with blanks before the comparison, so "" demands that no line was written.
    QString geschrieben = {};    // output lines written ("A1=0"), or ""
};
Q_DECLARE_METATYPE(TEinAusFall)

class TstBefehle : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its _data slot by name and calls it once per row, so each row gets
    // its own fixture.
    void befehl_data();
    void befehl();
    void leereZelleHinterDemSpeicher();
    void vzgWartetOhneInterruptAmStueck();
    void ein_und_ausgabe_data();
    void ein_und_ausgabe();
};

void TstBefehle::befehl_data()
{
    QTest::addColumn<TBefehlsFall>("fall");

    // Builds the error display with the code padded to three digits: f(3) gives "F   .003". In
    // these rows 2 stands for an unknown opcode, 3 for an address above 127, 5 for a value or line
    // number that is not allowed and 6 for a result outside 0 to 255.
    const auto f = [](int code) { return QStringLiteral("F   .%1").arg(code, 3, 10, QLatin1Char('0')); };
    QTest::newRow("hlt zeigt naechste Adresse") << TBefehlsFall{.wort = "01.000", .anzeige = "P   .011"};
    QTest::newRow("anz") << TBefehlsFall{.wort = "02.999", .akkuBefehl = 17, .akkuWert = 2, .anzeige = "A17.002"};
    // The operand itself becomes the value, so 300 is accepted here although add rejects results
    // above 255. The opcode half of the accumulator drops from 5 to 0.
    QTest::newRow("ako ohne Bereichspruefung")
        << TBefehlsFall{.wort = "04.300", .akkuBefehl = 5, .akkuWert = 1, .nachBefehl = 0, .nachWert = 300};
    QTest::newRow("lda") << TBefehlsFall{.wort = "05.020", .zellen = {"20:17.002"}, .nachBefehl = 17, .nachWert = 2};
    // The value half is converted and stored before the opcode half. With "5x.002" the accumulator
    // already holds 2 when "5x" fails, and its opcode part stays 3.
    QTest::newRow("lda Wert vor Opcode")
        << TBefehlsFall{.wort = "05.020", .zellen = {"20:5x.002"}, .akkuBefehl = 3, .akkuWert = 9, .nachWert = 2,
                        .meldung = "'5x' ist kein gültiger Integerwert."};
    QTest::newRow("lda Adresse 128") << TBefehlsFall{.wort = "05.128", .anzeige = f(3)};
    QTest::newRow("abs") << TBefehlsFall{.wort = "06.020", .akkuBefehl = 3, .akkuWert = 45, .zelle = "20:03.045"};
    // Padding to two and three digits is only a minimum: 100 and 1000 are stored uncut as
    // "100.1000".
    QTest::newRow("abs vierstellig")
        << TBefehlsFall{.wort = "06.020", .akkuBefehl = 100, .akkuWert = 1000, .zelle = "20:100.1000"};
    QTest::newRow("add") << TBefehlsFall{.wort = "07.020", .zellen = {"20:00.005"}, .akkuWert = 250, .nachWert = 255};
    // 255 + 1 = 256 leaves the range, so the error appears and the accumulator becomes 0. The row
    // above stops exactly at the limit, 250 + 5 = 255.
    QTest::newRow("add Ueberlauf")
        << TBefehlsFall{.wort = "07.020", .zellen = {"20:00.001"}, .akkuWert = 255, .anzeige = f(6), .nachWert = 0};
    // "-1" counts as 65535 in 16 bits. 1 + 65535 wraps to 0, which lies within the range, so no
    // error is shown.
    QTest::newRow("add 16-Bit-Umlauf")
        << TBefehlsFall{.wort = "07.020", .zellen = {"20:00.-1"}, .akkuWert = 1, .nachWert = 0};
    QTest::newRow("add Adressfehler kleiner Akku") << TBefehlsFall{.wort = "07.200", .akkuWert = 5, .anzeige = f(3)};
    // The range check still takes effect after the address error: 300 is above 255, so error 6
    // replaces error 3 and the accumulator is cleared. With 5, as in the row above, error 3 and
    // the accumulator remain.
    QTest::newRow("add Adressfehler grosser Akku")
        << TBefehlsFall{.wort = "07.200", .akkuWert = 300, .anzeige = f(6), .nachWert = 0};
    QTest::newRow("sub auf null")
        << TBefehlsFall{.wort = "08.020", .zellen = {"20:00.005"}, .akkuWert = 5, .nachWert = 0};
    QTest::newRow("sub unter null")
        << TBefehlsFall{.wort = "08.020", .zellen = {"20:00.006"}, .akkuWert = 5, .anzeige = f(6), .nachWert = 0};
    // A jump leaves pc one before its target, for the step that follows an instruction. For target
    // 0 this wraps to 65535 in 16 bits. spu sets the return address to the same value.
    QTest::newRow("spu 0") << TBefehlsFall{.wort = "09.000", .nachPc = 65535, .nachRuecksprung = 65535};
    QTest::newRow("spu 20") << TBefehlsFall{.wort = "09.020", .nachPc = 19, .nachRuecksprung = 19};
    QTest::newRow("spu 128") << TBefehlsFall{.wort = "09.128", .anzeige = f(3)};
    QTest::newRow("vgl gleich")
        << TBefehlsFall{.wort = "10.020", .zellen = {"20:00.007"}, .akkuWert = 7, .nachFlag = 1};
    // The flag starts at 1 so that clearing it is visible; starting from 0, an instruction that
    // did nothing would pass too.
    QTest::newRow("vgl ungleich")
        << TBefehlsFall{.wort = "10.020", .zellen = {"20:00.008"}, .akkuWert = 7, .flag = 1, .nachFlag = 0};
    QTest::newRow("vgr") << TBefehlsFall{.wort = "12.020", .zellen = {"20:00.006"}, .akkuWert = 7, .nachFlag = 1};
    // Compared as unsigned numbers, "-1" is 65535, so 7 is not greater and the flag is cleared.
    // Signed, 7 > -1 would have set it.
    QTest::newRow("vgr ohne Vorzeichen")
        << TBefehlsFall{.wort = "12.020", .zellen = {"20:00.-1"}, .akkuWert = 7, .flag = 1, .nachFlag = 0};
    QTest::newRow("vkl ohne Vorzeichen")
        << TBefehlsFall{.wort = "13.020", .zellen = {"20:00.-1"}, .akkuWert = 7, .nachFlag = 1};
    QTest::newRow("spb mit flag") << TBefehlsFall{.wort = "11.020", .flag = 1, .nachPc = 19, .nachRuecksprung = 19};
    QTest::newRow("spb ohne flag") << TBefehlsFall{.wort = "11.020"};
    // The address is checked before the flag is looked at, so a jump that would not be taken still
    // reports its bad target.
    QTest::newRow("spb 200 ohne flag") << TBefehlsFall{.wort = "11.200", .anzeige = f(3)};
    QTest::newRow("neg 1") << TBefehlsFall{.wort = "14.000", .akkuWert = 1, .nachWert = 0};
    QTest::newRow("neg 0") << TBefehlsFall{.wort = "14.000", .nachWert = 1};
    QTest::newRow("neg 2") << TBefehlsFall{.wort = "14.000", .akkuWert = 2, .anzeige = f(5)};
    QTest::newRow("und 1 1") << TBefehlsFall{.wort = "15.020", .zellen = {"20:00.001"}, .akkuWert = 1};
    QTest::newRow("und 1 0") << TBefehlsFall{.wort = "15.020", .zellen = {"20:00.000"}, .akkuWert = 1, .nachWert = 0};
    QTest::newRow("und Zelle 2")
        << TBefehlsFall{.wort = "15.020", .zellen = {"20:00.002"}, .akkuWert = 1, .anzeige = f(5)};
    QTest::newRow("und 128") << TBefehlsFall{.wort = "15.128", .akkuWert = 1, .anzeige = f(3)};
    QTest::newRow("cpe ohne Port TTL") << TBefehlsFall{.wort = "16.001", .akkuBefehl = 9, .akkuWert = 5, .nachWert = 0};
    QTest::newRow("cpe 4") << TBefehlsFall{.wort = "16.004", .akkuWert = 5, .anzeige = f(5)};
    QTest::newRow("cpa 3") << TBefehlsFall{.wort = "17.003", .akkuWert = 1, .anzeige = f(5)};
    QTest::newRow("cpa Akku 2") << TBefehlsFall{.wort = "17.000", .akkuWert = 2, .anzeige = f(5)};
    // Cell 20 points to cell 30, whose value 2 is loaded. The opcode 17 found there is ignored and
    // the accumulator keeps its 4, unlike with lda.
    QTest::newRow("lia nur Wertteil")
        << TBefehlsFall{.wort = "19.020", .zellen = {"20:00.030", "30:17.002"}, .akkuBefehl = 4, .nachWert = 2};
    QTest::newRow("lia Ziel 200")
        << TBefehlsFall{.wort = "19.020", .zellen = {"20:00.200"}, .akkuBefehl = 4, .anzeige = f(3)};
    QTest::newRow("ais")
        << TBefehlsFall{.wort = "20.020", .zellen = {"20:00.030"}, .akkuBefehl = 3, .akkuWert = 45,
                        .zelle = "30:03.045"};
    QTest::newRow("ais Ziel 128")
        << TBefehlsFall{.wort = "20.020", .zellen = {"20:00.128"}, .akkuBefehl = 3, .akkuWert = 45, .anzeige = f(3)};
    // The target is read from cell 20: 30, less one, gives 29. The return address stays 10,
    // whereas spu would change it too.
    QTest::newRow("siu") << TBefehlsFall{.wort = "21.020", .zellen = {"20:00.030"}, .nachPc = 29};
    QTest::newRow("siu Ziel 128") << TBefehlsFall{.wort = "21.020", .zellen = {"20:00.128"}, .anzeige = f(3)};
    // Stores the return address, prepared as 10, as the value of cell 20 with opcode 00.
    QTest::newRow("rpc") << TBefehlsFall{.wort = "22.020", .zelle = "20:00.010"};
    QTest::newRow("rpc 128") << TBefehlsFall{.wort = "22.128", .anzeige = f(3)};
    QTest::newRow("ret wie siu") << TBefehlsFall{.wort = "23.020", .zellen = {"20:00.030"}, .nachPc = 29};
    QTest::newRow("Opcode 0") << TBefehlsFall{.wort = "00.000", .anzeige = f(2)};
    QTest::newRow("Opcode 18") << TBefehlsFall{.wort = "18.000", .anzeige = f(2)};
    QTest::newRow("Opcode 24") << TBefehlsFall{.wort = "24.000", .anzeige = f(2)};
    QTest::newRow("Opcode -1") << TBefehlsFall{.wort = "-1.000", .anzeige = f(2)};
    // The operand is converted before the opcode is acted on, so even hlt, which has no use for
    // it, fails on an empty one and does not stop the machine.
    QTest::newRow("hlt ohne Operand") << TBefehlsFall{.wort = "01", .meldung = "'' ist kein gültiger Integerwert."};
    // The opcode is taken by position, as the first two characters. Without the leading zero that
    // is "5.", which is not a number.
    QTest::newRow("Opcode ohne Null")
        << TBefehlsFall{.wort = "5.123", .meldung = "'5.' ist kein gültiger Integerwert."};
    // Only three characters after the point are read: "007" gives 7 and the trailing "1x" does no
    // harm.
    QTest::newRow("ueberzaehlige Zeichen") << TBefehlsFall{.wort = "04.0071x", .nachWert = 7};
}

void TstBefehle::befehl()
{
    QFETCH(TBefehlsFall, fall);

    TMaschinenFixture f;
    f.zellen(fall.zellen);
    f.m.speichern(10, fall.wort);
    // The state is set directly, without key presses. gestoppt has to start as false, or the check
    // for stopping could not tell a halt from the state after the reset.
    f.m.zustandEinrichten([&](TMaschinenZustand &z) {
        z.pc = 10;
        z.ruecksprung = 10;
        z.akkuBefehl = quint16(fall.akkuBefehl);
        z.akkuWert = quint16(fall.akkuWert);
        z.flag = qint16(fall.flag);
        z.gestoppt = false;
    });

    const QStringList gezeigt = f.aktion([&] { f.m.ausfuehren(f.m.zustand().pc); });

    QCOMPARE(gezeigt, fall.meldung.isEmpty() ? QStringList{} : QStringList{fall.meldung});
    QCOMPARE(f.m.anzeige(), fall.anzeige);
    QCOMPARE(int(f.m.zustand().akkuBefehl), fall.nachBefehl);
    QCOMPARE(int(f.m.zustand().akkuWert), fall.nachWert);
    QCOMPARE(int(f.m.zustand().flag), fall.nachFlag);
    QCOMPARE(int(f.m.zustand().pc), fall.nachPc);
    QCOMPARE(int(f.m.zustand().ruecksprung), fall.nachRuecksprung);
    // Errors and hlt stop; everything else leaves the run going.
    const bool haelt = fall.anzeige.startsWith(QLatin1Char('F'))
                       || (fall.anzeige.startsWith(QLatin1Char('P')) && fall.anzeige != QLatin1String("P   .000"));
    // Rows with a conversion failure keep the starting display, so they expect the run to go on.
    // The "A" display of anz does not stop it either.
    QCOMPARE(f.m.zustand().gestoppt, haelt);
    if (!fall.zelle.isEmpty()) {
        const quint16 adresse = quint16(fall.zelle.section(QLatin1Char(':'), 0, 0).toUInt());
        QCOMPARE(f.m.speicher().zelle(adresse), fall.zelle.section(QLatin1Char(':'), 1));
    }
}

// Address 128 is the first one past the cells. It reads as empty text, so the result is a
// conversion failure and not an error display.
void TstBefehle::leereZelleHinterDemSpeicher()
{
    TMaschinenFixture f;
    QCOMPARE(f.aktion([&] { f.m.ausfuehren(128); }), QStringList{"'' ist kein gültiger Integerwert."});
}

void TstBefehle::vzgWartetOhneInterruptAmStueck()
{
    TMaschinenFixture f;
    f.m.speichern(0, QStringLiteral("03.500"));
    f.m.speichern(1, QStringLiteral("03.000"));
    f.m.ausfuehren(0);
    f.m.ausfuehren(1);
    // The single entry proves that the 500 ms were waited in one piece, and that vzg 0 did not add
    // an entry of length zero.
    QCOMPARE(f.zeit.wartezeiten(), QList<double>{500.0}); // vzg 0 has nothing to wait
    QCOMPARE(f.zeit.elapsedMs(), 500.0);
}

// Input and output through the level mapping, with and without an open port.
void TstBefehle::ein_und_ausgabe_data()
{
    QTest::addColumn<TEinAusFall>("fall");

    QTest::newRow("cpe ohne Port TTL") << TEinAusFall{.wort = "16.001", .akkuWert = 7, .nachWert = 0};
    // With the port closed the outcome depends on the level setting alone: 0 for TTL, but 65535,
    // which is -1 in 16 bits, for RS232.
    QTest::newRow("cpe ohne Port RS232")
        << TEinAusFall{.rs232 = true, .wort = "16.001", .akkuWert = 7, .nachWert = 65535};
    // TTL levels are inverted: a set line reads as 0 and a cleared one as 1. RS232 reads a set
    // line as 1.
    QTest::newRow("cpe gesetzt TTL")
        << TEinAusFall{.portOffen = true, .wort = "16.002", .akkuWert = 7, .leitungE2 = true, .nachWert = 0};
    QTest::newRow("cpe geloescht TTL")
        << TEinAusFall{.portOffen = true, .wort = "16.002", .akkuWert = 7, .nachWert = 1};
    QTest::newRow("cpe gesetzt RS232")
        << TEinAusFall{.portOffen = true, .rs232 = true, .wort = "16.002", .akkuWert = 7, .leitungE2 = true,
                       .nachWert = 1};
    // Output is inverted in the same way, so 1 clears the line under TTL. The operand selects the
    // line and the accumulator keeps its value.
    QTest::newRow("cpa 1 TTL loescht")
        << TEinAusFall{.portOffen = true, .wort = "17.001", .akkuWert = 1, .nachWert = 1, .geschrieben = "A1=0"};
    QTest::newRow("cpa 0 TTL setzt")
        << TEinAusFall{.portOffen = true, .wort = "17.002", .akkuWert = 0, .nachWert = 0, .geschrieben = "A2=1"};
    QTest::newRow("cpa 1 RS232 setzt")
        << TEinAusFall{.portOffen = true, .rs232 = true, .wort = "17.000", .akkuWert = 1, .nachWert = 1,
                       .geschrieben = "A0=1"};
    QTest::newRow("cpa ohne Port") << TEinAusFall{.wort = "17.000", .akkuWert = 1, .nachWert = 1};
}

void TstBefehle::ein_und_ausgabe()
{
    QFETCH(TEinAusFall, fall);

    TMaschinenFixture f;
    if (fall.portOffen)
        f.m.COM11Click(2);
    // Forgets writes recorded up to here, so that only those from choosing the levels onwards are
    // compared with the row.
    f.pins.geschrieben.clear();
    f.m.pegelWaehlen(fall.rs232 ? TPegel::RS232 : TPegel::TTL);
    f.pins.eingaenge[2] = fall.leitungE2;
    f.m.speichern(0, fall.wort);
    f.m.zustandEinrichten([&](TMaschinenZustand &z) { z.akkuWert = quint16(fall.akkuWert); });
    f.m.ausfuehren(0);
    QCOMPARE(int(f.m.zustand().akkuWert), fall.nachWert);
    QStringList schreiben;
    for (const TPinSchreiben &s : f.pins.geschrieben)
        schreiben << QStringLiteral("A%1=%2").arg(s.nr).arg(s.wert);
    QCOMPARE(schreiben.join(QLatin1Char(' ')), fall.geschrieben);
}

QTEST_GUILESS_MAIN(TstBefehle)
#include "tst_befehle.moc"
