// The port menu on the machine: choosing a port (with its rest level), a failed choice,
// "COM aus", the check com_noetig and RUN, the program-end step and "Neu" with a port
// still open.
#include "comfixture.h"

#include <QtTest>

namespace {
// Compared as a whole with the box's text, so spacing and punctuation count.
const QString portFehlt3 = QStringLiteral("COM-Schnittstelle COM 3 nicht vorhanden!");
const QString laufVerweigert = QStringLiteral(
    "Programm benutzt Ein-/Ausgabe-Befehle für die COM-Schnittstelle!\rÖffnen Sie einen COM-Port! ");

// Ports 1 and 2 exist, 3 and 4 do not.
void nurCom1UndCom2(TMaschineMitCom &f)
{
    // The lines are asked for a device name, not a port number; going through standardGeraet keeps
    // the rule right on every platform.
    f.leitungen.vorhanden = [](const QString &g) {
        return g == TPortNamen::standardGeraet(1) || g == TPortNamen::standardGeraet(2);
    };
}
} // namespace

// Each test drives the machine through the handlers the window would call and then checks three
// places: the window state, the machine's remembered port and the log of calls on the lines. Most
// take the log's length as a mark before the step of interest and compare only what was added
// after it. The remembered port (gewaehlterPort) and the port really open (comNr) are separate
// values, and several tests exist to hold them apart.
class TstPortmenue : public QObject
{
    Q_OBJECT

private slots:
    void portWaehlen_data();
    void portWaehlen();
    void fehlschlagNachOffenemPort();
    void fehlschlagVomStart();
    void fehlschlagMitGrund();
    void gleicherPortNochmal();
    void comAus();
    void comNoetig_data();
    void comNoetig();
    void runBrauchtPort();
    void programmEnde_data();
    void programmEnde();
    void neuMitOffenemPort();
};

void TstPortmenue::portWaehlen_data()
{
    QTest::addColumn<int>("pegel");
    QTest::addColumn<QString>("ruhe");
    // Rest is logical 0 on all three outputs. TTL inverts it, so the lines are set ("1"); RS232
    // passes it on, so they are cleared ("0").
    QTest::newRow("TTL: Leitungen gesetzt") << int(TPegel::TTL) << "1";
    QTest::newRow("RS232: Leitungen gelöscht") << int(TPegel::RS232) << "0";
}

void TstPortmenue::portWaehlen()
{
    QFETCH(int, pegel);
    QFETCH(QString, ruhe);
    TMaschineMitCom f;
    // The level has to be chosen before the port is opened, because the rest values written at
    // opening depend on it.
    f.m.pegelWaehlen(TPegel(pegel));
    QCOMPARE(f.aktion([&] { f.m.COM11Click(2); }), QStringList{});
    QCOMPARE(f.m.fenster().portHaken, 2);
    QCOMPARE(f.m.zustand().gewaehlterPort, quint16(2));
    QVERIFY(f.m.fenster().portSichtbar);
    QVERIFY(f.m.fenster().interruptMenuAktiv);
    QVERIFY(f.m.fenster().uploadAktiv);
    QCOMPARE(f.com.caption(), QStringLiteral("COM 2"));
    QCOMPARE(f.com.farbe(), TComFarbe::Lime);
    // The rest level after opening, in the order A0, A1, A2.
    QCOMPARE(f.leitungen.protokoll.mid(f.leitungen.protokoll.size() - 3),
             (QStringList{"rts " + ruhe, "break " + ruhe, "dtr " + ruhe}));
}

void TstPortmenue::fehlschlagNachOffenemPort()
{
    TMaschineMitCom f;
    nurCom1UndCom2(f);
    f.m.COM11Click(2);
    // Taken while COM 2 is open, so that the first new entry shows what the failing choice does
    // first.
    const qsizetype marke = f.leitungen.protokoll.size();
    QCOMPARE(f.aktion([&] { f.m.COM11Click(3); }), QStringList{portFehlt3});
    QCOMPARE(f.dialoge.gezeigt.last().art, TMeldungsArt::Fehler);
    // COM 2 was closed first and stays closed; no item is ticked; the rest is unchanged.
    QCOMPARE(f.protokollSeit(marke).first(), QStringLiteral("schliessen"));
    QVERIFY(f.leitungen.geoeffnet.isEmpty());
    QCOMPARE(f.m.fenster().portHaken, 0);
    // The remembered port still says 2 although nothing is open, so it must not be read as proof
    // of an open port.
    QCOMPARE(f.m.zustand().gewaehlterPort, quint16(2));
    QVERIFY(f.m.fenster().portSichtbar);
    QVERIFY(f.m.fenster().interruptMenuAktiv);
    QVERIFY(f.m.fenster().uploadAktiv);
    QCOMPARE(f.com.caption(), QStringLiteral("COM ?"));
    QCOMPARE(f.com.farbe(), TComFarbe::Rot);
}

void TstPortmenue::fehlschlagVomStart()
{
    TMaschineMitCom f;
    nurCom1UndCom2(f);
    QCOMPARE(f.aktion([&] { f.m.COM11Click(3); }), QStringList{portFehlt3});
    // Unlike a failure after an open port, there is no earlier choice to keep: the remembered port
    // stays 0 and the menu items stay off.
    QCOMPARE(f.m.zustand().gewaehlterPort, quint16(0));
    QVERIFY(!f.m.fenster().portSichtbar);
    QVERIFY(!f.m.fenster().interruptMenuAktiv);
    QVERIFY(!f.m.fenster().uploadAktiv);
    QCOMPARE(f.com.caption(), QStringLiteral("COM ?"));
    QCOMPARE(f.com.farbe(), TComFarbe::Rot);
}

// Where the port can say why it failed (no right, busy), that is a second line under the
// unchanged text; a later success says nothing of an earlier reason.
void TstPortmenue::fehlschlagMitGrund()
{
    TMaschineMitCom f;
    nurCom1UndCom2(f);
    const QString grund = QStringLiteral("Keine Berechtigung für /dev/ttyUSB2: …");
    f.leitungen.fehlgrund = grund;
    QCOMPARE(f.aktion([&] { f.m.COM11Click(3); }), QStringList{portFehlt3 + QLatin1Char('\r') + grund});
    // The scripted reason is still set here; the successful opening must nevertheless leave none
    // behind.
    QCOMPARE(f.aktion([&] { f.m.COM11Click(1); }), QStringList{});
    QCOMPARE(f.com.oeffnenFehlgrund(), QString());
}

void TstPortmenue::gleicherPortNochmal()
{
    TMaschineMitCom f;
    f.m.COM11Click(2);
    const qsizetype marke = f.leitungen.protokoll.size();
    // Choosing the port that is already open is no shortcut: the device is closed, opened again
    // and put at rest like a new one.
    f.m.COM11Click(2);
    const QStringList neu = f.protokollSeit(marke);
    QCOMPARE(neu.first(), QStringLiteral("schliessen"));
    QCOMPARE(neu[1], QStringLiteral("oeffnen ") + TPortNamen::standardGeraet(2));
    // No level was chosen in this test, so these values also fix the machine's starting level as
    // TTL.
    QCOMPARE(neu.mid(neu.size() - 3), (QStringList{"rts 1", "break 1", "dtr 1"}));
    QCOMPARE(f.m.fenster().portHaken, 2);
}

void TstPortmenue::comAus()
{
    TMaschineMitCom f;
    f.m.COM11Click(1);
    // Sets an interrupt choice first, so that "COM aus" has something to reset to Kein.
    f.m.InterruptHLClick();
    QCOMPARE(f.m.fenster().interruptWahl, TInterruptWahl::HL);
    const qsizetype marke = f.leitungen.protokoll.size();
    f.m.COMaus1Click();
    // Closed without putting the lines at rest first.
    QCOMPARE(f.protokollSeit(marke), QStringList{QStringLiteral("schliessen")});
    QCOMPARE(f.com.comNr(), 0);
    QCOMPARE(f.m.fenster().portHaken, 0);
    QVERIFY(!f.m.fenster().portSichtbar);
    QVERIFY(!f.m.fenster().interruptMenuAktiv);
    QVERIFY(!f.m.fenster().uploadAktiv);
    QCOMPARE(f.m.fenster().interruptWahl, TInterruptWahl::Kein);
    QVERIFY(f.m.zustand().irGesperrt);
    QCOMPARE(f.m.fenster().label2, QString());
    // "COM aus" leaves the remembered port alone.
    QCOMPARE(f.m.zustand().gewaehlterPort, quint16(1));
}

void TstPortmenue::comNoetig_data()
{
    QTest::addColumn<QStringList>("zellen");
    QTest::addColumn<bool>("noetig");
    QTest::newRow("nur 00.000") << QStringList{} << false;
    QTest::newRow("17.002 in Zelle 127") << QStringList{"127:17.002"} << true;
    QTest::newRow("16.000 in Zelle 0") << QStringList{"0:16.000"} << true;
    // The check looks at cell contents without knowing whether they are code or data, so a data
    // word that starts with 22 asks for a port too.
    QTest::newRow("22.010 als Datenwort") << QStringList{"40:22.010"} << true;
    QTest::newRow("23.000 und 18.016") << QStringList{"3:23.000", "4:18.016"} << false;
    QTest::newRow("nur die ersten zwei Zeichen zählen") << QStringList{"5:17"} << true;
    // A leading blank or a 16 in the second half does not count. The blank survives the split at
    // the colon, so cell 5 really holds " 16.000".
    QTest::newRow("16 muss vorn stehen") << QStringList{"5: 16.000", "6:01.016"} << false;
}

void TstPortmenue::comNoetig()
{
    QFETCH(QStringList, zellen);
    QFETCH(bool, noetig);
    TMaschineMitCom f;
    for (const QString &z : zellen)
        f.m.speichern(quint16(z.section(QLatin1Char(':'), 0, 0).toUInt()), z.section(QLatin1Char(':'), 1));
    QCOMPARE(f.m.com_noetig(), noetig);
}

void TstPortmenue::runBrauchtPort()
{
    TMaschineMitCom f;
    // Cell 0 holds a command that needs the port, cell 1 the hlt that ends the run.
    f.m.speichern(0, QStringLiteral("16.000"));
    f.m.speichern(1, QStringLiteral("01.000"));
    f.m.COM11Click(1);
    // Opening and closing again leaves port 1 remembered but none open, so the refusal must follow
    // from the open port.
    f.m.COMaus1Click();
    QCOMPARE(f.aktion([&] { f.m.RunBtnClick(); }), QStringList{laufVerweigert});
    // The counter still at 000 shows that the run was refused before the first command.
    QCOMPARE(f.m.anzeige(), QStringLiteral("P   .000"));

    f.m.COM11Click(1);
    QCOMPARE(f.aktion([&] { f.m.RunBtnClick(); }), QStringList{});
    QCOMPARE(f.m.anzeige(), QStringLiteral("P   .002")); // ran to hlt in cell 1
}

void TstPortmenue::programmEnde_data()
{
    QTest::addColumn<int>("pegel");
    QTest::addColumn<QString>("ruhe");
    QTest::newRow("TTL") << int(TPegel::TTL) << "1";
    QTest::newRow("RS232") << int(TPegel::RS232) << "0";
}

void TstPortmenue::programmEnde()
{
    QFETCH(int, pegel);
    QFETCH(QString, ruhe);
    TMaschineMitCom f;
    f.m.COM11Click(1);
    // The level changes while the port is open. The mark comes after it, so only the writes of
    // FormClose are compared, and these must use the new level.
    f.m.pegelWaehlen(TPegel(pegel));
    const qsizetype marke = f.leitungen.protokoll.size();
    f.m.FormClose();
    // Rest first, then close: once the port is closed, a write no longer reaches a line.
    QCOMPARE(f.protokollSeit(marke),
             (QStringList{"rts " + ruhe, "break " + ruhe, "dtr " + ruhe, QStringLiteral("schliessen")}));

    // After "COM aus" the step finds no open port and does nothing.
    TMaschineMitCom g;
    g.m.COM11Click(1);
    g.m.COMaus1Click();
    const qsizetype marke2 = g.leitungen.protokoll.size();
    g.m.FormClose();
    QCOMPARE(g.protokollSeit(marke2), QStringList{});
}

void TstPortmenue::neuMitOffenemPort()
{
    TMaschineMitCom f;
    f.m.COM11Click(1);
    // A second FormActivate acts as "Neu": it clears the remembered port but does not touch TCom,
    // which keeps port 1 open.
    f.m.FormActivate();
    QCOMPARE(f.m.zustand().gewaehlterPort, quint16(0));
    QCOMPARE(f.com.comNr(), 1);
    QVERIFY(f.m.fenster().portSichtbar);
    f.m.InterruptHLClick();
    f.m.InterruptLHClick();
    // With a remembered port of 0 the two clicks leave no interrupt chosen, even though the port
    // is open; in comAus, with port 1 remembered, the HL click took effect.
    QCOMPARE(f.m.fenster().interruptWahl, TInterruptWahl::Kein);
    const qsizetype marke = f.leitungen.protokoll.size();
    f.m.FormClose();
    // FormClose goes by the remembered port as well: at 0 it neither writes the rest level nor
    // closes, and TCom still reports port 1.
    QCOMPARE(f.protokollSeit(marke), QStringList{});
    QCOMPARE(f.com.comNr(), 1);
}

QTEST_GUILESS_MAIN(TstPortmenue)
#include "tst_portmenue.moc"
