// The keypad's state machine: key sequences from the reset state and their effects.
#include "maschinenfixture.h"

#include <QSignalSpy>
#include <QTest>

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
    QTest::addColumn<QStringList>("zellen");
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<int>("pc");
    QTest::addColumn<int>("ruecksprung");
    QTest::addColumn<bool>("eingabeLaeuft");
    QTest::addColumn<bool>("weiterZeigen");
    QTest::addColumn<QString>("meldung");

    QTest::newRow("vier Ziffern") << QStringList{} << "1 2 3 4" << "1234" << 0 << 0 << true << false << "";
    QTest::newRow("fuenf Ziffern geben ein Wort") << QStringList{} << "1 2 3 4 5" << "12.345" << 0 << 0 << false << false << "";
    QTest::newRow("sechste Ziffer beginnt neu") << QStringList{} << "1 2 3 4 5 6" << "6" << 0 << 0 << true << false << "";
    QTest::newRow("PC mit drei Ziffern") << QStringList{} << "0 0 7 PC" << "P   .007" << 7 << 7 << false << false << "";
    QTest::newRow("PC mit zwei Ziffern") << QStringList{} << "0 7 PC" << "F   .001" << 0 << 0 << false << false << "";
    QTest::newRow("PC ohne Groessenpruefung") << QStringList{} << "9 9 9 PC" << "P   .999" << 999 << 999 << false << false << "";
    QTest::newRow("9 OUT zeigt pc") << QStringList{} << "0 0 7 PC 9 OUT" << "P   .007" << 7 << 7 << false << false << "";
    QTest::newRow("9 OUT OUT ist Fehler 1") << QStringList{} << "9 OUT OUT" << "F   .001" << 0 << 0 << false << false << "";
    QTest::newRow("OUT nach Start zeigt Zelle 1") << QStringList{"1:04.005"} << "OUT" << "C04.005" << 1 << 0 << false << true << "";
    QTest::newRow("OUT mit Adresse, dann weiter") << QStringList{"5:7.1", "6: 3.12345"} << "0 0 6 OUT" << "C03.123" << 6 << 0 << false << true << "";
    QTest::newRow("OUT baut Wort neu") << QStringList{"6: 3.12345"} << "0 0 5 OUT OUT" << "C03.123" << 6 << 0 << false << true << "";
    QTest::newRow("OUT nach 127 ist leer") << QStringList{} << "1 2 7 OUT OUT" << "C00.000" << 128 << 0 << false << true << "'' ist kein gültiger Integerwert.";
    QTest::newRow("OUT liest Operand zuerst") << QStringList{"3:x1.y"} << "0 0 3 OUT" << "003" << 3 << 0 << true << true << "'y' ist kein gültiger Integerwert.";
    QTest::newRow("ACC waehrend Eingabe") << QStringList{} << "1 2 ACC 3" << "A00.0003" << 0 << 0 << true << false << "";
    QTest::newRow("INP mit falscher Laenge") << QStringList{} << "1 2 3 INP" << "F   .001" << 0 << 0 << false << false << "";
    QTest::newRow("CLR") << QStringList{} << "0 0 7 PC 1 2 CLR" << "      ." << 0 << 7 << false << true << "";
}

void TstFrontplatte::tastenfolge()
{
    QFETCH(QStringList, zellen);
    QFETCH(QString, tasten);
    QFETCH(QString, anzeige);
    QFETCH(int, pc);
    QFETCH(int, ruecksprung);
    QFETCH(bool, eingabeLaeuft);
    QFETCH(bool, weiterZeigen);
    QFETCH(QString, meldung);

    TMaschinenFixture f;
    f.zellen(zellen);
    const QStringList gezeigt = f.tasten(tasten);
    QCOMPARE(gezeigt, meldung.isEmpty() ? QStringList{} : QStringList{meldung});
    QCOMPARE(f.m.anzeige(), anzeige);
    QCOMPARE(int(f.m.pc), pc);
    QCOMPARE(int(f.m.ruecksprung), ruecksprung);
    QCOMPARE(f.m.eingabeLaeuft, eingabeLaeuft);
    QCOMPARE(f.m.weiterZeigen, weiterZeigen);
}

void TstFrontplatte::inpSchreibtInDieZelle_data()
{
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<int>("zelle");
    QTest::addColumn<QString>("inhalt");
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<int>("pc");
    QTest::addColumn<QString>("meldung");

    QTest::newRow("Wort an 7") << "0 0 7 PC 0 1 0 0 5 INP" << 7 << "01.005" << "E01.005" << 8 << "";
    QTest::newRow("Opcode 30") << "3 0 2 5 6 INP" << 0 << "30.256" << "F   .004" << 0 << "";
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
    QCOMPARE(int(f.m.pc), pc);
    QVERIFY(f.m.ram().geaendert());
    QCOMPARE(f.m.ruecksprung, f.m.pc);
}

void TstFrontplatte::clrBehaeltDenRest()
{
    TMaschinenFixture f;
    f.m.flag = 1;
    f.m.akkuWert = 9;
    f.m.akkuBefehl = 4;
    f.m.ruecksprung = 33;
    f.m.uploadEnde = false;
    f.m.speichern(3, QStringLiteral("05.005"));
    QSignalSpy fokus(&f.m, &TMaschine::fokusAufPC);
    f.tasten(QStringLiteral("CLR"));
    QCOMPARE(f.m.akkuWert, quint16(0));
    QCOMPARE(f.m.akkuBefehl, quint16(0));
    QCOMPARE(f.m.flag, qint16(1));
    QCOMPARE(f.m.ruecksprung, quint16(33));
    QVERIFY(f.m.gestoppt);
    QVERIFY(f.m.uploadEnde);
    QCOMPARE(fokus.count(), 1);
    QCOMPARE(f.m.speicher().zelle(3), QStringLiteral("05.005"));
}

void TstFrontplatte::resetNachBenutzung()
{
    TMaschinenFixture f;
    f.tasten(QStringLiteral("0 0 7 PC 0 1 0 0 5 INP 1 2"));
    f.m.flag = 1;
    f.m.irGesperrt = false;
    f.m.RAManzeigen1Click();
    f.m.FormActivate();
    QCOMPARE(f.m.anzeige(), QStringLiteral("P   .000"));
    QCOMPARE(f.m.fensterTitel(), QStringLiteral("Quarzo 1.3.4.0 [neu]"));
    QCOMPARE(f.m.pc, quint16(0));
    QCOMPARE(f.m.flag, qint16(0));
    QVERIFY(f.m.irGesperrt && f.m.gestoppt && f.m.weiterZeigen);
    QVERIFY(!f.m.eingabeLaeuft && !f.m.ram().geaendert() && !f.m.fenster().ramSichtbar);
    QCOMPARE(f.m.speicher().zellen(), QStringList(128, QStringLiteral("00.000")));
}

QTEST_GUILESS_MAIN(TstFrontplatte)
#include "tst_frontplatte.moc"
