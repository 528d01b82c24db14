// The virtual trainer seen through TCom: only its own device name opens it, lamps and
// switches in both level conventions, the push button that holds a press until a read,
// the pulse generator, reads that run the event pump first, the E3 test at opening; and
// the switch that routes "COM n" to the trainer or to the real lines by name.
#include "portweiche.h"
#include "skriptleitungen.h"
#include "tcom.h"
#include "virtuellertrainer.h"
#include "zeitbasis.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The trainer behind "COM 1" of a pin component, on simulated time.
struct TTrainerFixture
{
    TSimulierteZeit zeit;
    TVirtuellerTrainer trainer{zeit};
    TCom com{trainer, zeit};

    explicit TTrainerFixture(TPegel pegel = TPegel::TTL)
    {
        trainer.setPegel(pegel);
        com.portNamen.zuordnungLesen(QStringLiteral("1=virtuell,2=/dev/ttyUSB7"));
    }
};

} // namespace

class TstVirtuellerTrainer : public QObject
{
    Q_OBJECT

private slots:
    void oeffnenNurMitSeinemNamen_data();
    void oeffnenNurMitSeinemNamen();
    void geschlossenTutNichts();
    void lampen_data();
    void lampen();
    void schalter_data();
    void schalter();
    void tasterHaeltDenDruck();
    void pulsgeber_data();
    void pulsgeber();
    void e3BeimOeffnen_data();
    void e3BeimOeffnen();
    void empfaengerHoertA0();
    void weicheNachName_data();
    void weicheNachName();
    void weicheWechselt();
};

void TstVirtuellerTrainer::oeffnenNurMitSeinemNamen_data()
{
    QTest::addColumn<QString>("geraet");
    QTest::addColumn<bool>("offen");
    QTest::newRow("virtuell") << "virtuell" << true;
    QTest::newRow("groß geschrieben") << "Virtuell" << false;
    QTest::newRow("leer") << "" << false;
    QTest::newRow("ähnlich") << "virtuell2" << false;
    QTest::newRow("echtes Gerät") << "/dev/ttyUSB0" << false;
}

void TstVirtuellerTrainer::oeffnenNurMitSeinemNamen()
{
    QFETCH(QString, geraet);
    QFETCH(bool, offen);
    TTrainerFixture f;
    QVERIFY(f.com.portNamen.zuordnungLesen(QStringLiteral("3=X")));
    f.com.portNamen.zuordnungLesen(QStringLiteral("3=") + geraet);
    QSignalSpy spy(&f.trainer, &TVirtuellerTrainer::offenGeaendert);
    QCOMPARE(f.com.openPort(3), offen ? 3 : 0);
    QCOMPARE(f.trainer.offen(), offen);
    QCOMPARE(spy.size(), offen ? 1 : 0);
    if (!offen)
        return;
    // The settings that TCom wrote are the device's now.
    QCOMPARE(f.com.baud(), 1200);
    QCOMPARE(f.com.bits(), 8);
    QVERIFY(f.com.pufferleer());
    f.com.closePort();
    QVERIFY(!f.trainer.offen());
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.last().first().toBool(), false);
}

void TstVirtuellerTrainer::geschlossenTutNichts()
{
    TTrainerFixture f;
    TLeitungsEinstellungen s;
    TModemStatus m;
    QVERIFY(!f.trainer.einstellungenLesen(s));
    QVERIFY(!f.trainer.einstellungenSchreiben(s));
    QVERIFY(!f.trainer.modemStatusLesen(m));
    QSignalSpy spy(&f.trainer, &TVirtuellerTrainer::zustandGeaendert);
    f.trainer.setRts(true);
    f.trainer.setBreak(true);
    f.trainer.setDtr(true);
    QCOMPARE(spy.size(), 0);
    for (int nr = 0; nr < 3; ++nr)
        QVERIFY(f.trainer.lampe(nr)); // the lines stay cleared: logical 1 under TTL
}

void TstVirtuellerTrainer::lampen_data()
{
    QTest::addColumn<int>("pegel");
    QTest::addColumn<int>("nr");
    QTest::addColumn<qint32>("wert"); // written to the pin as it stands
    QTest::addColumn<bool>("lampe");
    for (int nr = 0; nr < 3; ++nr) {
        // Under TTL the set line is logical 0.
        QTest::addRow("TTL A%d gesetzt", nr) << int(TPegel::TTL) << nr << 1 << false;
        QTest::addRow("TTL A%d gelöscht", nr) << int(TPegel::TTL) << nr << 0 << true;
        QTest::addRow("RS232 A%d gesetzt", nr) << int(TPegel::RS232) << nr << -1 << true;
        QTest::addRow("RS232 A%d gelöscht", nr) << int(TPegel::RS232) << nr << 0 << false;
    }
}

void TstVirtuellerTrainer::lampen()
{
    QFETCH(int, pegel);
    QFETCH(int, nr);
    QFETCH(qint32, wert);
    QFETCH(bool, lampe);
    TTrainerFixture f{TPegel(pegel)};
    QCOMPARE(f.com.openPort(1), 1);
    // The other two lines stand at the opposite state: each pin reaches its own line.
    for (int i = 0; i < 3; ++i)
        f.com.schreibeA(i, wert == 0 ? 1 : 0);
    QSignalSpy spy(&f.trainer, &TVirtuellerTrainer::zustandGeaendert);
    f.com.schreibeA(nr, wert);
    QCOMPARE(spy.size(), 1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(f.trainer.lampe(i), i == nr ? lampe : !lampe);
    // Writing the same state again changes nothing.
    f.com.schreibeA(nr, wert);
    QCOMPARE(spy.size(), 1);
    // Turning the convention round turns the lamps, not the lines.
    f.trainer.setPegel(TPegel(pegel) == TPegel::TTL ? TPegel::RS232 : TPegel::TTL);
    QCOMPARE(f.trainer.lampe(nr), !lampe);
}

void TstVirtuellerTrainer::schalter_data()
{
    QTest::addColumn<int>("pegel");
    QTest::addColumn<int>("nr");
    QTest::addColumn<bool>("an");
    QTest::addColumn<qint32>("leitung"); // what the pin reads
    for (int nr = 0; nr < 4; ++nr) {
        QTest::addRow("TTL E%d an", nr) << int(TPegel::TTL) << nr << true << 0;
        QTest::addRow("TTL E%d aus", nr) << int(TPegel::TTL) << nr << false << 1;
        QTest::addRow("RS232 E%d an", nr) << int(TPegel::RS232) << nr << true << 1;
        QTest::addRow("RS232 E%d aus", nr) << int(TPegel::RS232) << nr << false << 0;
    }
}

void TstVirtuellerTrainer::schalter()
{
    QFETCH(int, pegel);
    QFETCH(int, nr);
    QFETCH(bool, an);
    QFETCH(qint32, leitung);
    TTrainerFixture f{TPegel(pegel)};
    QCOMPARE(f.com.openPort(1), 1);
    // The other switches stand the other way: each switch reaches its own line.
    for (int i = 0; i < 4; ++i)
        f.trainer.setSchalter(i, !an);
    f.trainer.setSchalter(nr, an);
    QCOMPARE(f.trainer.schalter(nr), an);
    QCOMPARE(f.trainer.eingang(nr), an);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.com.leseE(i), i == nr ? leitung : 1 - leitung);
    // The machine's level mapping, set like the trainer's, gives the switch back.
    QCOMPARE(pegelAbbilden(TPegel(pegel), f.com.leseE(nr)), an ? 1 : 0);
}

void TstVirtuellerTrainer::tasterHaeltDenDruck()
{
    TTrainerFixture f;
    QCOMPARE(f.com.openPort(1), 1);
    QSignalSpy spy(&f.trainer, &TVirtuellerTrainer::zustandGeaendert);
    const auto e1 = [&] { return pegelAbbilden(TPegel::TTL, f.com.leseE(1)); };
    QCOMPARE(e1(), 0);

    // A click between two reads: the next read sees it, whichever line it reads.
    f.trainer.setTaster(true);
    f.trainer.setTaster(false);
    QVERIFY(f.trainer.taster());
    QCOMPARE(spy.size(), 2);
    QCOMPARE(pegelAbbilden(TPegel::TTL, f.com.leseE(0)), 0);
    QVERIFY(!f.trainer.taster());
    QCOMPARE(spy.size(), 3); // the window lets the button go
    QCOMPARE(e1(), 0);

    // Held: every read sees it until it is let go.
    f.trainer.setTaster(true);
    QCOMPARE(e1(), 1);
    QCOMPARE(e1(), 1);
    f.trainer.setTaster(false);
    QVERIFY(!f.trainer.taster());
    QCOMPARE(e1(), 0);

    // Pressed, read once, let go: nothing more is held.
    f.trainer.setTaster(true);
    QCOMPARE(e1(), 1);
    f.trainer.setTaster(false);
    QCOMPARE(e1(), 0);

    // The button and switch E1 add up: either at 1 gives 1.
    f.trainer.setSchalter(1, true);
    f.trainer.setTaster(true);
    f.trainer.setTaster(false);
    QCOMPARE(e1(), 1);
    QCOMPARE(e1(), 1);
}

void TstVirtuellerTrainer::pulsgeber_data()
{
    QTest::addColumn<int>("proSekunde");
    QTest::addColumn<int>("eingestellt"); // what the generator takes
    QTest::addColumn<double>("ab");       // when it is set
    QTest::addColumn<QList<double>>("zeiten"); // after ab
    QTest::addColumn<QList<bool>>("e1");

    QTest::newRow("aus") << 0 << 0 << 10.0 << QList<double>{0, 100, 700} << QList<bool>{false, false, false};
    QTest::newRow("1 je Sekunde") << 1 << 1 << 10.0 << QList<double>{0, 499.9, 500, 999.9, 1000, 1499.9}
                                  << QList<bool>{true, true, false, false, true, true};
    QTest::newRow("20 je Sekunde") << 20 << 20 << 10.0 << QList<double>{0, 24.9, 25, 49.9, 50, 1000, 1025}
                                   << QList<bool>{true, true, false, false, true, true, false};
    QTest::newRow("7 je Sekunde") << 7 << 7 << 10.0 << QList<double>{71.3, 71.5, 142.8, 143.0}
                                  << QList<bool>{true, false, false, true};
    QTest::newRow("über 20") << 50 << 20 << 0.0 << QList<double>{24.9, 25} << QList<bool>{true, false};
    QTest::newRow("negativ") << -3 << 0 << 0.0 << QList<double>{0, 10} << QList<bool>{false, false};
}

void TstVirtuellerTrainer::pulsgeber()
{
    QFETCH(int, proSekunde);
    QFETCH(int, eingestellt);
    QFETCH(double, ab);
    QFETCH(QList<double>, zeiten);
    QFETCH(QList<bool>, e1);
    TTrainerFixture f;
    QCOMPARE(f.com.openPort(1), 1);
    f.zeit.vorruecken(ab);
    f.trainer.setPulsgeber(proSekunde);
    QCOMPARE(f.trainer.pulsgeber(), eingestellt);
    double jetzt = 0.0;
    for (qsizetype i = 0; i < zeiten.size(); ++i) {
        f.zeit.vorruecken(zeiten[i] - jetzt);
        jetzt = zeiten[i];
        QCOMPARE(f.trainer.eingang(1), e1[i]);
        QCOMPARE(pegelAbbilden(TPegel::TTL, f.com.leseE(1)), e1[i] ? 1 : 0);
        QCOMPARE(f.trainer.eingang(0), false); // only E1
    }
}

void TstVirtuellerTrainer::e3BeimOeffnen_data()
{
    // TCom tests the line E3 as it stands: under TTL that is the switch off.
    QTest::addColumn<int>("pegel");
    QTest::addColumn<bool>("e3");
    QTest::addColumn<bool>("puls");
    QTest::newRow("RS232, E3 an") << int(TPegel::RS232) << true << true;
    QTest::newRow("RS232, E3 aus") << int(TPegel::RS232) << false << false;
    QTest::newRow("TTL, E3 an") << int(TPegel::TTL) << true << false;
    QTest::newRow("TTL, E3 aus") << int(TPegel::TTL) << false << true;
}

void TstVirtuellerTrainer::e3BeimOeffnen()
{
    QFETCH(int, pegel);
    QFETCH(bool, e3);
    QFETCH(bool, puls);
    TTrainerFixture f{TPegel(pegel)};
    f.trainer.setSchalter(3, e3);
    const bool ruhe = f.trainer.lampe(0);
    QList<std::pair<double, bool>> a0;
    QObject::connect(&f.trainer, &TVirtuellerTrainer::zustandGeaendert,
                     [&] { a0.append({f.zeit.elapsedMs(), f.trainer.lampe(0)}); });
    QCOMPARE(f.com.openPort(1), 1);
    // RTS set for one millisecond, framed by one millisecond on either side.
    const bool gesetzt = pegelAbbilden(TPegel(pegel), 1) != 0;
    const QList<std::pair<double, bool>> erwartet = puls ? QList<std::pair<double, bool>>{{1.0, gesetzt}, {2.0, !gesetzt}}
                                                         : QList<std::pair<double, bool>>{};
    QCOMPARE(a0, erwartet);
    QCOMPARE(f.trainer.lampe(0), ruhe);
    QCOMPARE(f.zeit.elapsedMs(), puls ? 3.0 : 0.0);
}

void TstVirtuellerTrainer::empfaengerHoertA0()
{
    // The receiver gets the logical level of A0 at every change, with the time base's time.
    TTrainerFixture f{TPegel::RS232};
    QCOMPARE(f.com.openPort(1), 1);
    f.com.schreibeA(0, 1);
    f.zeit.vorruecken(100.0);
    f.trainer.cal();
    QCOMPARE(f.trainer.empfaenger().zustand(), TUploadEmpfaenger::TZustand::Bereit);
    QSignalSpy spy(&f.trainer, &TVirtuellerTrainer::empfangGeaendert);
    f.com.schreibeA(2, 0); // other lines do not count
    f.com.schreibeA(1, 0);
    QCOMPARE(f.trainer.empfaenger().zustand(), TUploadEmpfaenger::TZustand::Bereit);
    for (int bit = 0; bit < 8; ++bit) {
        f.com.schreibeA(0, 0);
        f.zeit.vorruecken(bit == 0 ? 33.3 : 66.7); // 0x01
        f.com.schreibeA(0, 1);
        f.zeit.vorruecken(bit == 0 ? 66.7 : 33.3);
    }
    QCOMPARE(f.trainer.empfaenger().bytes(), QList<quint8>{1});
    QCOMPARE(spy.size(), 2); // the first bit cell, the byte
    // Turning the trainer's convention round mid-frame is a change of A0 as it sees it.
    f.trainer.setPegel(TPegel::TTL);
    f.zeit.vorruecken(500.0);
    f.com.schreibeA(0, 0);
    QCOMPARE(f.trainer.empfaenger().zustand(), TUploadEmpfaenger::TZustand::Fehler);
}

void TstVirtuellerTrainer::weicheNachName_data()
{
    QTest::addColumn<QString>("geraet");
    QTest::addColumn<bool>("virtuell");
    QTest::newRow("virtuell") << "virtuell" << true;
    QTest::newRow("USB-Adapter") << "/dev/ttyUSB0" << false;
    QTest::newRow("ähnlicher Name") << "virtuell2" << false;
    QTest::newRow("Windows") << "COM3" << false;
}

void TstVirtuellerTrainer::weicheNachName()
{
    QFETCH(QString, geraet);
    QFETCH(bool, virtuell);
    TSimulierteZeit zeit;
    TSkriptLeitungen echt(&zeit);
    TVirtuellerTrainer trainer(zeit);
    TPortWeiche weiche(echt, trainer);
    TCom com(weiche, zeit);
    com.portNamen.zuordnungLesen(QStringLiteral("2=") + geraet);
    echt.eingaenge = TModemStatus{true, false, false, false};
    trainer.setPegel(TPegel::RS232);

    QCOMPARE(com.openPort(2), 2);
    QCOMPARE(trainer.offen(), virtuell);
    QCOMPARE(echt.geoeffnet, virtuell ? QString() : geraet);
    // Every call goes to the backend that was opened.
    com.schreibeA(0, 1);
    com.schreibeA(2, 1);
    QCOMPARE(echt.rts, !virtuell);
    QCOMPARE(echt.dtr, !virtuell);
    QCOMPARE(trainer.lampe(0), virtuell);
    QCOMPARE(trainer.lampe(2), virtuell);
    QCOMPARE(com.leseE(0), virtuell ? 0 : 1);
    QCOMPARE(com.baud(), 1200);
    echt.empfangen = 1;
    QCOMPARE(com.pufferleer(), virtuell);

    com.closePort();
    QVERIFY(!trainer.offen());
    QCOMPARE(echt.geoeffnet, QString());
    QCOMPARE(com.leseE(0), -1);
}

void TstVirtuellerTrainer::weicheWechselt()
{
    TSimulierteZeit zeit;
    TSkriptLeitungen echt(&zeit);
    echt.vorhanden = [](const QString &g) { return g == QLatin1String("/dev/ttyUSB0"); };
    TVirtuellerTrainer trainer(zeit);
    TPortWeiche weiche(echt, trainer);
    TCom com(weiche, zeit);
    com.portNamen.zuordnungLesen(QStringLiteral("1=virtuell,2=/dev/ttyUSB0,3=/dev/ttyUSB9"));

    // From the trainer to a real device: the trainer is released first.
    QCOMPARE(com.openPort(1), 1);
    QCOMPARE(com.openPort(2), 2);
    QVERIFY(!trainer.offen());
    QCOMPARE(echt.geoeffnet, QStringLiteral("/dev/ttyUSB0"));
    // And back: the real device is released first.
    QCOMPARE(com.openPort(1), 1);
    QVERIFY(trainer.offen());
    QCOMPARE(echt.geoeffnet, QString());
    // A real device that is missing: the trainer is released, nothing is open, and the
    // real backend's reason reaches the machine through the switch.
    echt.fehlgrund = QStringLiteral("belegt");
    QCOMPARE(com.openPort(3), 0);
    QCOMPARE(com.oeffnenFehlgrund(), QStringLiteral("belegt"));
    QVERIFY(!trainer.offen());
    QCOMPARE(echt.geoeffnet, QString());
    TModemStatus s;
    QVERIFY(!weiche.modemStatusLesen(s));
}

QTEST_GUILESS_MAIN(TstVirtuellerTrainer)
#include "tst_virtuellertrainer.moc"
