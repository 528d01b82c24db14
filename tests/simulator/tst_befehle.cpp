// The 22 instructions and the error display: one instruction executed at address 10
// on a prepared machine, compared with the expected registers, display and cells.
#include "maschinenfixture.h"

#include <QTest>

class TstBefehle : public QObject
{
    Q_OBJECT
private slots:
    void befehl_data();
    void befehl();
    void leereZelleHinterDemSpeicher();
    void vzgWartetOhneInterruptAmStueck();
    void ein_und_ausgabe_data();
    void ein_und_ausgabe();
};

// Expected state after one instruction. Unset fields keep the prepared value.
void TstBefehle::befehl_data()
{
    QTest::addColumn<QString>("wort");        // the instruction at address 10
    QTest::addColumn<QStringList>("zellen");  // further cells "ADR:TEXT"
    QTest::addColumn<int>("akkuBefehl");      // prepared accumulator
    QTest::addColumn<int>("akkuWert");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("anzeige");     // expected display ("P   .000" unchanged)
    QTest::addColumn<int>("nachBefehl");
    QTest::addColumn<int>("nachWert");
    QTest::addColumn<int>("nachFlag");
    QTest::addColumn<int>("nachPc");
    QTest::addColumn<int>("nachRuecksprung");
    QTest::addColumn<QString>("zelle");       // expected "ADR:TEXT", or ""
    QTest::addColumn<QString>("meldung");     // conversion failure, or ""

    const QString still = QStringLiteral("P   .000");
    const auto f = [](int code) { return QStringLiteral("F   .%1").arg(code, 3, 10, QLatin1Char('0')); };
    //                                   wort      zellen                      aB  aW  fl  anzeige            nB  nW    nF  pc     rs     zelle         meldung
    QTest::newRow("hlt zeigt naechste Adresse") << "01.000" << QStringList{} << 0 << 0 << 0 << "P   .011" << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("anz") << "02.999" << QStringList{} << 17 << 2 << 0 << "A17.002" << 17 << 2 << 0 << 10 << 10 << "" << "";
    QTest::newRow("ako ohne Bereichspruefung") << "04.300" << QStringList{} << 5 << 1 << 0 << still << 0 << 300 << 0 << 10 << 10 << "" << "";
    QTest::newRow("lda") << "05.020" << QStringList{"20:17.002"} << 0 << 0 << 0 << still << 17 << 2 << 0 << 10 << 10 << "" << "";
    QTest::newRow("lda Wert vor Opcode") << "05.020" << QStringList{"20:5x.002"} << 3 << 9 << 0 << still << 3 << 2 << 0 << 10 << 10 << "" << "'5x' ist kein gültiger Integerwert.";
    QTest::newRow("lda Adresse 128") << "05.128" << QStringList{} << 0 << 0 << 0 << f(3) << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("abs") << "06.020" << QStringList{} << 3 << 45 << 0 << still << 3 << 45 << 0 << 10 << 10 << "20:03.045" << "";
    QTest::newRow("abs vierstellig") << "06.020" << QStringList{} << 100 << 1000 << 0 << still << 100 << 1000 << 0 << 10 << 10 << "20:100.1000" << "";
    QTest::newRow("add") << "07.020" << QStringList{"20:00.005"} << 0 << 250 << 0 << still << 0 << 255 << 0 << 10 << 10 << "" << "";
    QTest::newRow("add Ueberlauf") << "07.020" << QStringList{"20:00.001"} << 0 << 255 << 0 << f(6) << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("add 16-Bit-Umlauf") << "07.020" << QStringList{"20:00.-1"} << 0 << 1 << 0 << still << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("add Adressfehler kleiner Akku") << "07.200" << QStringList{} << 0 << 5 << 0 << f(3) << 0 << 5 << 0 << 10 << 10 << "" << "";
    QTest::newRow("add Adressfehler grosser Akku") << "07.200" << QStringList{} << 0 << 300 << 0 << f(6) << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("sub auf null") << "08.020" << QStringList{"20:00.005"} << 0 << 5 << 0 << still << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("sub unter null") << "08.020" << QStringList{"20:00.006"} << 0 << 5 << 0 << f(6) << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("spu 0") << "09.000" << QStringList{} << 0 << 0 << 0 << still << 0 << 0 << 0 << 65535 << 65535 << "" << "";
    QTest::newRow("spu 20") << "09.020" << QStringList{} << 0 << 0 << 0 << still << 0 << 0 << 0 << 19 << 19 << "" << "";
    QTest::newRow("spu 128") << "09.128" << QStringList{} << 0 << 0 << 0 << f(3) << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("vgl gleich") << "10.020" << QStringList{"20:00.007"} << 0 << 7 << 0 << still << 0 << 7 << 1 << 10 << 10 << "" << "";
    QTest::newRow("vgl ungleich") << "10.020" << QStringList{"20:00.008"} << 0 << 7 << 1 << still << 0 << 7 << 0 << 10 << 10 << "" << "";
    QTest::newRow("vgr") << "12.020" << QStringList{"20:00.006"} << 0 << 7 << 0 << still << 0 << 7 << 1 << 10 << 10 << "" << "";
    QTest::newRow("vgr ohne Vorzeichen") << "12.020" << QStringList{"20:00.-1"} << 0 << 7 << 1 << still << 0 << 7 << 0 << 10 << 10 << "" << "";
    QTest::newRow("vkl ohne Vorzeichen") << "13.020" << QStringList{"20:00.-1"} << 0 << 7 << 0 << still << 0 << 7 << 1 << 10 << 10 << "" << "";
    QTest::newRow("spb mit flag") << "11.020" << QStringList{} << 0 << 0 << 1 << still << 0 << 0 << 1 << 19 << 19 << "" << "";
    QTest::newRow("spb ohne flag") << "11.020" << QStringList{} << 0 << 0 << 0 << still << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("spb 200 ohne flag") << "11.200" << QStringList{} << 0 << 0 << 0 << f(3) << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("neg 1") << "14.000" << QStringList{} << 0 << 1 << 0 << still << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("neg 0") << "14.000" << QStringList{} << 0 << 0 << 0 << still << 0 << 1 << 0 << 10 << 10 << "" << "";
    QTest::newRow("neg 2") << "14.000" << QStringList{} << 0 << 2 << 0 << f(5) << 0 << 2 << 0 << 10 << 10 << "" << "";
    QTest::newRow("und 1 1") << "15.020" << QStringList{"20:00.001"} << 0 << 1 << 0 << still << 0 << 1 << 0 << 10 << 10 << "" << "";
    QTest::newRow("und 1 0") << "15.020" << QStringList{"20:00.000"} << 0 << 1 << 0 << still << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("und Zelle 2") << "15.020" << QStringList{"20:00.002"} << 0 << 1 << 0 << f(5) << 0 << 1 << 0 << 10 << 10 << "" << "";
    QTest::newRow("und 128") << "15.128" << QStringList{} << 0 << 1 << 0 << f(3) << 0 << 1 << 0 << 10 << 10 << "" << "";
    QTest::newRow("cpe ohne Port TTL") << "16.001" << QStringList{} << 9 << 5 << 0 << still << 9 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("cpe 4") << "16.004" << QStringList{} << 0 << 5 << 0 << f(5) << 0 << 5 << 0 << 10 << 10 << "" << "";
    QTest::newRow("cpa 3") << "17.003" << QStringList{} << 0 << 1 << 0 << f(5) << 0 << 1 << 0 << 10 << 10 << "" << "";
    QTest::newRow("cpa Akku 2") << "17.000" << QStringList{} << 0 << 2 << 0 << f(5) << 0 << 2 << 0 << 10 << 10 << "" << "";
    QTest::newRow("lia nur Wertteil") << "19.020" << QStringList{"20:00.030", "30:17.002"} << 4 << 0 << 0 << still << 4 << 2 << 0 << 10 << 10 << "" << "";
    QTest::newRow("lia Ziel 200") << "19.020" << QStringList{"20:00.200"} << 4 << 0 << 0 << f(3) << 4 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("ais") << "20.020" << QStringList{"20:00.030"} << 3 << 45 << 0 << still << 3 << 45 << 0 << 10 << 10 << "30:03.045" << "";
    QTest::newRow("ais Ziel 128") << "20.020" << QStringList{"20:00.128"} << 3 << 45 << 0 << f(3) << 3 << 45 << 0 << 10 << 10 << "" << "";
    QTest::newRow("siu") << "21.020" << QStringList{"20:00.030"} << 0 << 0 << 0 << still << 0 << 0 << 0 << 29 << 10 << "" << "";
    QTest::newRow("siu Ziel 128") << "21.020" << QStringList{"20:00.128"} << 0 << 0 << 0 << f(3) << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("rpc") << "22.020" << QStringList{} << 0 << 0 << 0 << still << 0 << 0 << 0 << 10 << 10 << "20:00.010" << "";
    QTest::newRow("rpc 128") << "22.128" << QStringList{} << 0 << 0 << 0 << f(3) << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("ret wie siu") << "23.020" << QStringList{"20:00.030"} << 0 << 0 << 0 << still << 0 << 0 << 0 << 29 << 10 << "" << "";
    QTest::newRow("Opcode 0") << "00.000" << QStringList{} << 0 << 0 << 0 << f(2) << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("Opcode 18") << "18.000" << QStringList{} << 0 << 0 << 0 << f(2) << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("Opcode 24") << "24.000" << QStringList{} << 0 << 0 << 0 << f(2) << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("Opcode -1") << "-1.000" << QStringList{} << 0 << 0 << 0 << f(2) << 0 << 0 << 0 << 10 << 10 << "" << "";
    QTest::newRow("hlt ohne Operand") << "01" << QStringList{} << 0 << 0 << 0 << still << 0 << 0 << 0 << 10 << 10 << "" << "'' ist kein gültiger Integerwert.";
    QTest::newRow("Opcode ohne Null") << "5.123" << QStringList{} << 0 << 0 << 0 << still << 0 << 0 << 0 << 10 << 10 << "" << "'5.' ist kein gültiger Integerwert.";
    QTest::newRow("ueberzaehlige Zeichen") << "04.0071x" << QStringList{} << 0 << 0 << 0 << still << 0 << 7 << 0 << 10 << 10 << "" << "";
}

void TstBefehle::befehl()
{
    QFETCH(QString, wort);
    QFETCH(QStringList, zellen);
    QFETCH(int, akkuBefehl);
    QFETCH(int, akkuWert);
    QFETCH(int, flag);
    QFETCH(QString, anzeige);
    QFETCH(int, nachBefehl);
    QFETCH(int, nachWert);
    QFETCH(int, nachFlag);
    QFETCH(int, nachPc);
    QFETCH(int, nachRuecksprung);
    QFETCH(QString, zelle);
    QFETCH(QString, meldung);

    TMaschinenFixture f;
    f.zellen(zellen);
    f.m.speichern(10, wort);
    f.m.pc = 10;
    f.m.ruecksprung = 10;
    f.m.akkuBefehl = quint16(akkuBefehl);
    f.m.akkuWert = quint16(akkuWert);
    f.m.flag = qint16(flag);
    f.m.gestoppt = false;

    const QStringList gezeigt = f.aktion([&] { f.m.ausfuehren(f.m.pc); });

    QCOMPARE(gezeigt, meldung.isEmpty() ? QStringList{} : QStringList{meldung});
    QCOMPARE(f.m.anzeige(), anzeige);
    QCOMPARE(int(f.m.akkuBefehl), nachBefehl);
    QCOMPARE(int(f.m.akkuWert), nachWert);
    QCOMPARE(int(f.m.flag), nachFlag);
    QCOMPARE(int(f.m.pc), nachPc);
    QCOMPARE(int(f.m.ruecksprung), nachRuecksprung);
    // Errors and hlt stop; everything else leaves the run going.
    const bool haelt = anzeige.startsWith(QLatin1Char('F')) || (anzeige.startsWith(QLatin1Char('P')) && anzeige != QLatin1String("P   .000"));
    QCOMPARE(f.m.gestoppt, haelt);
    if (!zelle.isEmpty())
        QCOMPARE(f.m.speicher().zelle(quint16(zelle.section(QLatin1Char(':'), 0, 0).toUInt())), zelle.section(QLatin1Char(':'), 1));
}

void TstBefehle::leereZelleHinterDemSpeicher()
{
    TMaschinenFixture f;
    f.m.pc = 128;
    QCOMPARE(f.aktion([&] { f.m.ausfuehren(f.m.pc); }), QStringList{"'' ist kein gültiger Integerwert."});
}

void TstBefehle::vzgWartetOhneInterruptAmStueck()
{
    TMaschinenFixture f;
    f.m.speichern(0, QStringLiteral("03.500"));
    f.m.speichern(1, QStringLiteral("03.000"));
    f.m.ausfuehren(0);
    f.m.ausfuehren(1);
    QCOMPARE(f.zeit.wartezeiten(), (QList<double>{500.0, 0.0}));
    QCOMPARE(f.zeit.elapsedMs(), 500.0);
}

// Input and output through the level mapping, with and without an open port.
void TstBefehle::ein_und_ausgabe_data()
{
    QTest::addColumn<bool>("portOffen");
    QTest::addColumn<bool>("rs232");
    QTest::addColumn<QString>("wort");
    QTest::addColumn<int>("akkuWert");
    QTest::addColumn<bool>("leitungE2");
    QTest::addColumn<int>("nachWert");
    QTest::addColumn<QString>("geschrieben"); // "A1=0" or ""

    QTest::newRow("cpe ohne Port TTL") << false << false << "16.001" << 7 << false << 0 << "";
    QTest::newRow("cpe ohne Port RS232") << false << true << "16.001" << 7 << false << 65535 << "";
    QTest::newRow("cpe gesetzt TTL") << true << false << "16.002" << 7 << true << 0 << "";
    QTest::newRow("cpe geloescht TTL") << true << false << "16.002" << 7 << false << 1 << "";
    QTest::newRow("cpe gesetzt RS232") << true << true << "16.002" << 7 << true << 1 << "";
    QTest::newRow("cpa 1 TTL loescht") << true << false << "17.001" << 1 << false << 1 << "A1=0";
    QTest::newRow("cpa 0 TTL setzt") << true << false << "17.002" << 0 << false << 0 << "A2=1";
    QTest::newRow("cpa 1 RS232 setzt") << true << true << "17.000" << 1 << false << 1 << "A0=1";
    QTest::newRow("cpa ohne Port") << false << false << "17.000" << 1 << false << 1 << "";
}

void TstBefehle::ein_und_ausgabe()
{
    QFETCH(bool, portOffen);
    QFETCH(bool, rs232);
    QFETCH(QString, wort);
    QFETCH(int, akkuWert);
    QFETCH(bool, leitungE2);
    QFETCH(int, nachWert);
    QFETCH(QString, geschrieben);

    TMaschinenFixture f;
    if (portOffen)
        f.m.COM11Click(2);
    f.pins.geschrieben.clear();
    f.m.pegelWaehlen(rs232 ? TPegel::RS232 : TPegel::TTL);
    f.pins.eingaenge[2] = leitungE2;
    f.m.speichern(0, wort);
    f.m.akkuWert = quint16(akkuWert);
    f.m.ausfuehren(0);
    QCOMPARE(int(f.m.akkuWert), nachWert);
    QStringList schreiben;
    for (const TPinSchreiben &s : f.pins.geschrieben)
        schreiben << QStringLiteral("A%1=%2").arg(s.nr).arg(s.wert);
    QCOMPARE(schreiben.join(QLatin1Char(' ')), geschrieben);
}

QTEST_GUILESS_MAIN(TstBefehle)
#include "tst_befehle.moc"
