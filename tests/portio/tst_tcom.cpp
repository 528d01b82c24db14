// TCom on serial lines in memory: port states with caption and colour, the pins and
// their closed-port values, the pulse on A0 at opening, the inverted pair, the
// line-setting rules, an adapter pulled out while open, the message hook and the port
// names.
#include "comfixture.h"
#include "portnamen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtTest>

// Each test builds a fresh TComFixture, acts on TCom and reads the effect from the scripted lines
// underneath. These keep two records: protokoll lists the calls as text, aenderungen lists the
// output changes with their simulated time. Tests that care about one step note the length of
// protokoll first and compare the entries added after it, since opening a port already logs
// several calls. Inputs, existing devices and device settings are scripted by setting fields of
// the lines, before openPort where opening depends on them.
class TstTCom : public QObject
{
    Q_OBJECT

private slots:
    void konstruiert();
    void oeffnenGelingt();
    void oeffnenScheitert_data();
    void oeffnenScheitert();
    void wiederOeffnenGibtErstesFrei();
    void schliessen();
    void pulsBeimOeffnen_data();
    void pulsBeimOeffnen();
    void ausgaenge_data();
    void ausgaenge();
    void eingaenge_data();
    void eingaenge();
    void ohnePort();
    void invertiertesPaar_data();
    void invertiertesPaar();
    void einstellungen_data();
    void einstellungen();
    void einstellungenOhnePort();
    void zeitlimitUndPuffer();
    void adapterAbgezogen();
    void nachricht_data();
    void nachricht();
    void portNamen_data();
    void portNamen();
};

void TstTCom::konstruiert()
{
    TComFixture f;
    QCOMPARE(f.com.caption(), QStringLiteral("COM ?"));
    // White lasts only until the port is first used; a failed opening and a close both give red.
    QCOMPARE(f.com.farbe(), TComFarbe::Weiss);
    QCOMPARE(f.com.comNr(), 0);
    QCOMPARE(f.com.myMsg(), 5100);
    QCOMPARE(f.com.stepZeit, 30.0);
    QCOMPARE(f.com.winkelKalibrierung, 0.285);
    QCOMPARE(f.com.clockZeit, 1.0);
    // Construction must not touch a device.
    QVERIFY(f.leitungen.protokoll.isEmpty());
}

void TstTCom::oeffnenGelingt()
{
    TComFixture f;
    // Every value differs from what openPort should set, so the comparison below shows that all
    // four are overwritten.
    f.leitungen.geraeteEinstellungen = {9600, 7, 2, 2};
    // The spy only records signals sent after it exists, so it has to come before openPort.
    QSignalSpy darstellung(&f.com, &TCom::darstellungGeaendert);
    QCOMPARE(f.com.openPort(2), 2);
    QCOMPARE(f.com.comNr(), 2);
    QCOMPARE(f.com.caption(), QStringLiteral("COM 2"));
    QCOMPARE(f.com.farbe(), TComFarbe::Lime);
    // Caption and colour both change, yet the change is announced once.
    QCOMPARE(darstellung.size(), 1);
    QCOMPARE(f.leitungen.geoeffnet, TPortNamen::standardGeraet(2));
    const TLeitungsEinstellungen erwartet{1200, 8, 0, 0};
    QCOMPARE(f.leitungen.einstellungen, erwartet);
    // Opened, set up, E3 tested; no pin written (E3 reads 0).
    QCOMPARE(f.leitungen.protokoll,
             (QStringList{QStringLiteral("oeffnen ") + TPortNamen::standardGeraet(2),
                          QStringLiteral("einstellungen 1200 8 0 0"), QStringLiteral("status")}));
}

void TstTCom::oeffnenScheitert_data()
{
    QTest::addColumn<qint32>("n");
    QTest::addColumn<bool>("vorherOffen");
    QTest::newRow("fehlendes Gerät") << 9 << false;
    // With port 2 open, the row shows that a failed opening does not fall back to the earlier
    // port: number, caption and device are all gone afterwards.
    QTest::newRow("fehlendes Gerät, Port 2 war offen") << 9 << true;
    QTest::newRow("Nummer 0") << 0 << false;
    QTest::newRow("negative Nummer") << -3 << false;
}

void TstTCom::oeffnenScheitert()
{
    QFETCH(qint32, n);
    QFETCH(bool, vorherOffen);
    TComFixture f;
    // The rule gets device names; port 9 fails because its name is not that of port 2.
    f.leitungen.vorhanden = [](const QString &g) { return g == TPortNamen::standardGeraet(2); };
    if (vorherOffen)
        QCOMPARE(f.com.openPort(2), 2);
    QCOMPARE(f.com.openPort(n), 0);
    QCOMPARE(f.com.comNr(), 0);
    QCOMPARE(f.com.caption(), QStringLiteral("COM ?"));
    QCOMPARE(f.com.farbe(), TComFarbe::Rot);
    QVERIFY(f.leitungen.geoeffnet.isEmpty());
    // -1 is what an input reads with no port open, distinct from the line states 0 and 1.
    QCOMPARE(f.com.E0(), -1);
}

void TstTCom::wiederOeffnenGibtErstesFrei()
{
    TComFixture f;
    f.com.openPort(2);
    const qsizetype marke = f.leitungen.protokoll.size();
    QCOMPARE(f.com.openPort(3), 3);
    // Only the first two new entries matter here: the old device must be closed before the next
    // one is opened.
    QCOMPARE(f.leitungen.protokoll.mid(marke, 2),
             (QStringList{QStringLiteral("schliessen"), QStringLiteral("oeffnen ") + TPortNamen::standardGeraet(3)}));
    QCOMPARE(f.com.caption(), QStringLiteral("COM 3"));

    // Also when comNr was cleared by hand: the device still held is released.
    f.com.setComNr(0);
    f.com.openPort(4);
    QVERIFY(f.leitungen.protokoll.contains(QStringLiteral("schliessen")));
    QCOMPARE(f.leitungen.geoeffnet, TPortNamen::standardGeraet(4));
}

void TstTCom::schliessen()
{
    TComFixture f;
    // Nothing open: nothing changes, not even the colour.
    f.com.closePort();
    QCOMPARE(f.com.farbe(), TComFarbe::Weiss);
    QVERIFY(f.leitungen.protokoll.isEmpty());

    f.com.openPort(2);
    const qsizetype marke = f.leitungen.protokoll.size();
    f.com.closePort();
    QCOMPARE(f.com.comNr(), 0);
    // A close keeps the last caption, whereas a failed opening resets it to "COM ?".
    QCOMPARE(f.com.caption(), QStringLiteral("COM 2"));
    QCOMPARE(f.com.farbe(), TComFarbe::Rot);
    // No pin is written on the way out.
    QCOMPARE(f.leitungen.protokoll.mid(marke), QStringList{QStringLiteral("schliessen")});
}

void TstTCom::pulsBeimOeffnen_data()
{
    QTest::addColumn<bool>("ri");
    QTest::newRow("E3 liest 1: Puls") << true;
    QTest::newRow("E3 liest 0: kein Puls") << false;
}

void TstTCom::pulsBeimOeffnen()
{
    QFETCH(bool, ri);
    TComFixture f;
    // The ring line has to be set before openPort, which samples E3 once while opening.
    f.leitungen.eingaenge.ri = ri;
    QList<std::pair<int, qint32>> geschrieben;
    // The hook sees the pin number and the value given to TCom; aenderungen shows what arrived at
    // the line. Both are checked.
    f.com.beimSchreiben = [&](int nr, qint32 wert) { geschrieben.append({nr, wert}); };
    QCOMPARE(f.com.openPort(1), 1);
    if (!ri) {
        QVERIFY(f.leitungen.aenderungen.isEmpty());
        // Without a pulse there is no waiting either, so opening costs no simulated time.
        QCOMPARE(f.zeit.elapsedMs(), 0.0);
        return;
    }
    // RTS set for one millisecond with a millisecond of rest on either side; the values
    // go to the pin as they stand.
    QCOMPARE(geschrieben, (QList<std::pair<int, qint32>>{{0, 1}, {0, 0}}));
    QCOMPARE(f.leitungen.aenderungen.size(), 2);
    QCOMPARE(f.leitungen.aenderungen[0].leitung, TAusgangsLeitung::Rts);
    QCOMPARE(f.leitungen.aenderungen[0].gesetzt, true);
    QCOMPARE(f.leitungen.aenderungen[0].zeitMs, 1.0);
    QCOMPARE(f.leitungen.aenderungen[1].gesetzt, false);
    QCOMPARE(f.leitungen.aenderungen[1].zeitMs, 2.0);
    // Traced: wait to 1.0, set RTS, wait to 2.0, clear RTS, wait to 3.0. Simulated time advances
    // only by such waits, so exact comparison of the doubles is sound.
    QCOMPARE(f.zeit.elapsedMs(), 3.0);
}

void TstTCom::ausgaenge_data()
{
    QTest::addColumn<int>("pin");
    QTest::addColumn<qint32>("wert");
    QTest::addColumn<QString>("aufruf");
    QTest::newRow("A0 := 1") << 0 << 1 << "rts 1";
    // An output is set by any value other than 0: 2 and -1 act like 1, and the line is never given
    // the number itself.
    QTest::newRow("A0 := 2") << 0 << 2 << "rts 1";
    QTest::newRow("A0 := -1") << 0 << -1 << "rts 1";
    QTest::newRow("A0 := 0") << 0 << 0 << "rts 0";
    QTest::newRow("A1 := 7") << 1 << 7 << "break 1";
    QTest::newRow("A1 := 0") << 1 << 0 << "break 0";
    QTest::newRow("A2 := 1") << 2 << 1 << "dtr 1";
    QTest::newRow("A2 := 0") << 2 << 0 << "dtr 0";
}

void TstTCom::ausgaenge()
{
    QFETCH(int, pin);
    QFETCH(qint32, wert);
    QFETCH(QString, aufruf);
    TComFixture f;
    f.com.openPort(1);
    // Marked after opening, so the list below must hold exactly the one call made by schreibeA.
    const qsizetype marke = f.leitungen.protokoll.size();
    f.com.schreibeA(pin, wert);
    QCOMPARE(f.leitungen.protokoll.mid(marke), QStringList{aufruf});
}

void TstTCom::eingaenge_data()
{
    QTest::addColumn<int>("pin");
    QTest::newRow("E0 DCD") << 0;
    QTest::newRow("E1 DSR") << 1;
    QTest::newRow("E2 CTS") << 2;
    QTest::newRow("E3 RI") << 3;
}

void TstTCom::eingaenge()
{
    QFETCH(int, pin);
    TComFixture f;
    f.com.openPort(1);
    // Exactly the one line of the pin is set; every read samples the lines anew.
    bool *leitung[] = {&f.leitungen.eingaenge.dcd, &f.leitungen.eingaenge.dsr, &f.leitungen.eingaenge.cts,
                       &f.leitungen.eingaenge.ri};
    *leitung[pin] = true;
    // Reading all four pins for each set line catches swapped inputs as well as missing ones.
    for (int nr = 0; nr < 4; ++nr)
        QCOMPARE(f.com.leseE(nr), nr == pin ? 1 : 0);
    *leitung[pin] = false;
    QCOMPARE(f.com.leseE(pin), 0);
}

void TstTCom::ohnePort()
{
    TComFixture f;
    // All lines are set, so a read that reached them would give 1 and not -1.
    f.leitungen.eingaenge = {true, true, true, true};
    for (int nr = 0; nr < 3; ++nr)
        f.com.schreibeA(nr, 1);
    for (int nr = 0; nr < 4; ++nr)
        QCOMPARE(f.com.leseE(nr), -1);
    // SDA has no value of its own for "no port": it reads 0, the same as with an open port and CTS
    // set. Callers must ask comNr to tell the two apart.
    QCOMPARE(f.com.SDA(), 0);
    QVERIFY(f.leitungen.protokoll.isEmpty());

    // After closing: the same.
    f.com.openPort(1);
    f.com.closePort();
    const qsizetype marke = f.leitungen.protokoll.size();
    f.com.setA0(1);
    QCOMPARE(f.com.E3(), -1);
    // Neither the write nor the read may reach the lines, so the log does not grow.
    QCOMPARE(f.leitungen.protokoll.size(), marke);
}

void TstTCom::invertiertesPaar_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<qint32>("wert");
    QTest::addColumn<QString>("aufruf");
    QTest::newRow("SCL := 1 löscht RTS") << "SCL" << 1 << "rts 0";
    QTest::newRow("SCL := 0 setzt RTS") << "SCL" << 0 << "rts 1";
    // The inversion compares with 1 and is no logical not: only 1 clears the line, while 0, 2 and
    // -1 set it. On the plain pin A0 a 2 sets RTS, and on SCL it does so too.
    QTest::newRow("SCL := 2 setzt RTS") << "SCL" << 2 << "rts 1";
    QTest::newRow("SDA := 1 löscht DTR") << "SDA" << 1 << "dtr 0";
    QTest::newRow("SDA := -1 setzt DTR") << "SDA" << -1 << "dtr 1";
}

void TstTCom::invertiertesPaar()
{
    QFETCH(QString, pin);
    QFETCH(qint32, wert);
    QFETCH(QString, aufruf);
    TComFixture f;
    f.com.openPort(1);
    const qsizetype marke = f.leitungen.protokoll.size();
    if (pin == QLatin1String("SCL"))
        f.com.setSCL(wert);
    else
        f.com.setSDA(wert);
    QCOMPARE(f.leitungen.protokoll.mid(marke), QStringList{aufruf});

    // Reading SDA inverts E2.
    f.leitungen.eingaenge.cts = true;
    // SDA is written on DTR but read from CTS, so reading does not return the value last written;
    // it follows the input alone.
    QCOMPARE(f.com.SDA(), 0);
    f.leitungen.eingaenge.cts = false;
    QCOMPARE(f.com.SDA(), 1);
}

void TstTCom::einstellungen_data()
{
    QTest::addColumn<QString>("eigenschaft");
    QTest::addColumn<qint32>("wert");
    QTest::addColumn<qint32>("gelesen");
    QTest::newRow("parity 7 -> 2 (even)") << "parity" << 7 << 2;
    QTest::newRow("parity 4 -> 4 (space)") << "parity" << 4 << 4;
    // Only the low byte is kept: -1 becomes 255, and below 0x107 (256 + 7) becomes 7. The 255 is
    // then stored as it is, not turned into 2 as 7 is.
    QTest::newRow("parity -1 -> 255") << "parity" << -1 << 255;
    QTest::newRow("stopBits 1 -> 0") << "stopBits" << 1 << 0;
    QTest::newRow("stopBits 3 -> 2") << "stopBits" << 3 << 2;
    QTest::newRow("bits 0x107 -> 7") << "bits" << 0x107 << 7;
    // The baud rate is not cut to a byte; 9600 would not survive that.
    QTest::newRow("baud 9600") << "baud" << 9600 << 9600;
}

void TstTCom::einstellungen()
{
    QFETCH(QString, eigenschaft);
    QFETCH(qint32, wert);
    QFETCH(qint32, gelesen);
    TComFixture f;
    f.com.openPort(1);
    if (eigenschaft == QLatin1String("parity")) {
        f.com.setParity(wert);
        QCOMPARE(f.com.parity(), gelesen);
        // The device gets the converted value, the same one that the property reads back.
        QCOMPARE(qint32(f.leitungen.einstellungen.parity), gelesen);
    } else if (eigenschaft == QLatin1String("stopBits")) {
        f.com.setStopBits(wert);
        QCOMPARE(f.com.stopBits(), gelesen);
    } else if (eigenschaft == QLatin1String("bits")) {
        f.com.setBits(wert);
        QCOMPARE(f.com.bits(), gelesen);
    } else {
        f.com.setBaud(wert);
        QCOMPARE(f.com.baud(), gelesen);
    }
    // Each setter changes only its own field on the device.
    TLeitungsEinstellungen rest = f.leitungen.einstellungen;
    // Puts the one changed field back to its value after opening; if the setter had altered
    // another field too, the comparison below would fail. For baud 9600, only baudRate is reset to
    // 1200.
    if (eigenschaft == QLatin1String("parity"))
        rest.parity = 0;
    else if (eigenschaft == QLatin1String("stopBits"))
        rest.stopBits = 0;
    else if (eigenschaft == QLatin1String("bits"))
        rest.byteSize = 8;
    else
        rest.baudRate = 1200;
    QCOMPARE(rest, (TLeitungsEinstellungen{1200, 8, 0, 0}));
}

void TstTCom::einstellungenOhnePort()
{
    TComFixture f;
    // The device calls fail unreported; only the remembered settings change.
    f.com.setParity(7);
    QCOMPARE(f.com.parity(), 2);
    // The next opening takes the device's settings again.
    f.leitungen.geraeteEinstellungen = {4800, 8, 1, 0};
    f.com.openPort(1);
    // Neither the 2 remembered above nor the device's 4800 baud survives, because openPort sets
    // its own parity and speed.
    QCOMPARE(f.com.parity(), 0);
    QCOMPARE(f.com.baud(), 1200);
}

void TstTCom::zeitlimitUndPuffer()
{
    TComFixture f;
    QVERIFY(f.com.pufferleer()); // no port: the query fails, which counts as empty
    f.com.openPort(1);
    f.com.setReadtimeout(50);
    // The time limit is passed to the lines at once, without opening the port again.
    QCOMPARE(f.leitungen.leseZeitlimit, 50u);
    QVERIFY(f.com.pufferleer());
    f.leitungen.empfangen = 3;
    QVERIFY(!f.com.pufferleer());
}

void TstTCom::adapterAbgezogen()
{
    TComFixture f;
    // With E3 at 1 the opening sends its pulse, which is why the recorded changes are cleared
    // before the adapter is pulled out.
    f.leitungen.eingaenge = {true, true, true, true};
    f.com.openPort(1);
    f.leitungen.aenderungen.clear(); // the pulse at opening (E3 reads 1)
    f.leitungen.abziehen();
    // Writes reach no line, reads give what a closed port gives; the port number stays
    // until the port is closed.
    f.com.setA0(1);
    f.com.setA2(1);
    QVERIFY(f.leitungen.aenderungen.isEmpty());
    for (int nr = 0; nr < 4; ++nr)
        QCOMPARE(f.com.leseE(nr), -1);
    QCOMPARE(f.com.SDA(), 0);
    // The number alone therefore does not prove that the lines still work; the -1 from the inputs
    // does.
    QCOMPARE(f.com.comNr(), 1);
    f.com.closePort();
    QCOMPARE(f.com.comNr(), 0);
    // Plugged in again, the port opens as usual.
    QCOMPARE(f.com.openPort(1), 1);
    // The scripted inputs are still set, so a 1 shows that reads reach the lines again.
    QCOMPARE(f.com.E0(), 1);
}

// Counts the events of one type that reach it.
class TEmpfaenger : public QObject
{
public:
    // Counts only what TCom let through; an event it takes never gets here.
    int anzahl = 0;
    // Must be set before the event is delivered, or nothing is counted.
    int typ = 0;
    bool event(QEvent *e) override
    {
        if (int(e->type()) == typ)
            ++anzahl;
        // Counting does not consume the event; normal handling goes on.
        return QObject::event(e);
    }
};

void TstTCom::nachricht_data()
{
    QTest::addColumn<int>("myMsg");
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("zugewiesen");
    QTest::addColumn<bool>("genommen");
    QTest::newRow("5100 mit onChangeE1") << 5100 << 5100 << true << true;
    // A matching event is taken even when no handler is assigned, so the type in myMsg is reserved
    // for TCom either way.
    QTest::newRow("5100 ohne onChangeE1") << 5100 << 5100 << false << true;
    QTest::newRow("anderer Typ") << 5100 << 5101 << true << false;
    QTest::newRow("myMsg negativ") << -1 << 5100 << true << false;
}

void TstTCom::nachricht()
{
    QFETCH(int, myMsg);
    QFETCH(int, typ);
    QFETCH(bool, zugewiesen);
    QFETCH(bool, genommen);
    TComFixture f;
    f.com.setMyMsg(myMsg);
    // Stays null unless the handler runs, so one comparison covers both whether it ran and which
    // TCom it was given.
    TCom *sender = nullptr;
    if (zugewiesen)
        f.com.onChangeE1 = [&](TCom *s) { sender = s; };
    TEmpfaenger empfaenger;
    empfaenger.typ = typ;
    // The event is addressed to another object, not to TCom: to take it, TCom must see events on
    // their way to others. The queue owns the posted event, so it has to come from new.
    QCoreApplication::postEvent(&empfaenger, new QEvent(QEvent::Type(typ)));
    QCoreApplication::processEvents();
    QCOMPARE(empfaenger.anzahl, genommen ? 0 : 1);
    QCOMPARE(sender, genommen && zugewiesen ? &f.com : nullptr);
}

void TstTCom::portNamen_data()
{
    QTest::addColumn<QString>("zuordnung");
    QTest::addColumn<bool>("gelesen");
    QTest::addColumn<qint32>("n");
    QTest::addColumn<QString>("geraet");
    QTest::newRow("Vorgabe") << "" << true << 1 << TPortNamen::standardGeraet(1);
    QTest::newRow("eine Zuordnung") << "3=/dev/ttyACM0" << true << 3 << "/dev/ttyACM0";
    QTest::newRow("mehrere, Leerzeichen") << " 1=/dev/a , 2=/dev/b" << true << 2 << "/dev/b";
    // The list is read from left to right, and a repeated number replaces the earlier device.
    QTest::newRow("später gewinnt") << "1=/dev/a,1=/dev/c" << true << 1 << "/dev/c";
    QTest::newRow("andere Nummer bleibt Vorgabe") << "1=/dev/a" << true << 4 << TPortNamen::standardGeraet(4);
    QTest::newRow("Nummer 0 gibt kein Gerät") << "" << true << 0 << "";
    QTest::newRow("fehlt =") << "1/dev/a" << false << 1 << TPortNamen::standardGeraet(1);
    QTest::newRow("keine Nummer") << "x=/dev/a" << false << 1 << TPortNamen::standardGeraet(1);
    QTest::newRow("Nummer 0") << "0=/dev/a" << false << 1 << TPortNamen::standardGeraet(1);
    // All or nothing: the faulty second entry also discards the good first one, so port 1 keeps
    // its default.
    QTest::newRow("leeres Gerät, nichts übernommen") << "1=/dev/a,2=" << false << 1 << TPortNamen::standardGeraet(1);
}

void TstTCom::portNamen()
{
    QFETCH(QString, zuordnung);
    QFETCH(bool, gelesen);
    QFETCH(qint32, n);
    QFETCH(QString, geraet);
    TPortNamen namen;
    QString fehler;
    QCOMPARE(namen.zuordnungLesen(zuordnung, &fehler), gelesen);
    // The error text is filled exactly when reading fails.
    QCOMPARE(fehler.isEmpty(), gelesen);
    QCOMPARE(namen.geraet(n), geraet);
#ifndef Q_OS_WIN
    // Port numbers start at 1 but these device names at 0, so port 1 is ttyUSB0; on Windows both
    // start at 1.
    QCOMPARE(TPortNamen::standardGeraet(1), QStringLiteral("/dev/ttyUSB0"));
#else
    QCOMPARE(TPortNamen::standardGeraet(1), QStringLiteral("COM1"));
#endif
}

// No window is needed, but the core application this macro creates is: nachricht() posts and
// processes events.
QTEST_GUILESS_MAIN(TstTCom)
#include "tst_tcom.moc"
