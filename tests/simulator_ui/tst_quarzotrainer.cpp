// quarzo wired with the virtual trainer, offscreen, on simulated time: the trainer's
// window shows while its port is open; its switches and push button reach a running
// program inside an instruction through the pump at every read of the lines (the
// interrupt example counts presses and pulses), while a click into quarzo's own window
// made at that moment waits for the end of the instruction; the lamps follow cpa; and
// "Upload" presses CAL first, so the receiver gets the whole memory, and its box does not
// ask the user for CAL then; when the receiver gives up, the upload stops at once and
// says why.
#include "../kindfinden.h"
#include "../aktionsmeldungen.h"

#include "mainform.h"
#include "portweiche.h"
#include "quarzo.h"
#include "skriptdialoge.h"
#include "skriptleitungen.h"
#include "trainerfenster.h"
#include "uploadempfaenger.h"
#include "virtuellertrainer.h"
#include "zahlen.h"
#include "zeitbasis.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The interrupt example (Beispiele/interrupt.obj): a service routine at 0 that counts
// into cell 125, a main loop from 8 that blinks A0 with vzg 50 and stops after three.
const QStringList interruptProgramm{
    QStringLiteral("22.127"), QStringLiteral("06.126"), QStringLiteral("05.125"), QStringLiteral("07.124"),
    QStringLiteral("06.125"), QStringLiteral("02.000"), QStringLiteral("05.126"), QStringLiteral("23.127"),
    QStringLiteral("04.001"), QStringLiteral("17.000"), QStringLiteral("03.050"), QStringLiteral("04.000"),
    QStringLiteral("17.000"), QStringLiteral("03.050"), QStringLiteral("05.125"), QStringLiteral("10.123"),
    QStringLiteral("11.018"), QStringLiteral("09.008"), QStringLiteral("01.000")};

// quarzo as main() wires it, on simulated time: real serial lines replaced by fake ones,
// the virtual trainer behind the same switch as "COM 1".
struct TQuarzoMitTrainer
{
    TSimulierteZeit zeit;
    TSkriptLeitungen echt{&zeit};
    TVirtuellerTrainer trainer{zeit};
    TPortWeiche weiche{echt, trainer};
    TSkriptDialoge dialoge;
    QTemporaryDir ordner;
    std::unique_ptr<TQuarzo> q;

    TQuarzoMitTrainer()
    {
        zeit.aufzeichnen = false;
        echt.aufzeichnen = false;
        q = std::make_unique<TQuarzo>(
            TQuarzoUmgebung{weiche, zeit, dialoge, ordner.filePath(QStringLiteral("quarzo")), {}, &trainer});
        q->Com1.portNamen.zuordnungLesen(QStringLiteral("1=virtuell,2=fake2"));
        // A failing test must not hang in an endless program.
        m().laufGrenze = 100'000;
        form().modalZeigen = [](QDialog &) { return int(QDialog::Accepted); };
        form().show();
        if (!QTest::qWaitForWindowExposed(&form()))
            qFatal("main window not exposed");
    }

    TMaschine &m() const { return q->maschine; }
    TMainForm &form() const { return q->form(); }
    TTrainerFenster &fenster() const { return *q->trainerFenster(); }
    template<typename T = QWidget>
    T *kind(const char *name) const
    {
        return kindFinden<T>(form(), name);
    }
    void menue(const char *name) const { kind<QAction>(name)->trigger(); }
    void taste(const char *name) const { QTest::mouseClick(kind<QPushButton>(name), Qt::LeftButton); }
    // The words from address 0; the start address typed on the keypad, then PC.
    void programm(const QStringList &woerter, quint16 start)
    {
        for (int a = 0; a < woerter.size(); ++a)
            m().speichern(quint16(a), woerter[a]);
        for (const QChar ziffer : fix3(start))
            taste(qPrintable(QLatin1String("Btn") + ziffer));
        taste("PCBtn");
    }

    // Lets the event loop run while the machine has work: the window drives it in
    // slices (on simulated time a wait jumps to its end, or to the next sample of E1).
    // zwischen acts as the user between two turns of the loop.
    void laufen(const std::function<void()> &zwischen = {})
    {
        for (int runde = 0; m().arbeitet(); ++runde) {
            if (runde > 2'000'000)
                qFatal("the program did not end");
            if (zwischen)
                zwischen();
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }
};

} // namespace

class TstQuarzoTrainer : public QObject
{
    Q_OBJECT
private slots:
    void fensterFolgtDemPort();
    void fensterGehtMitDemHauptfenster();
    void lampenFolgenCpa();
    void schalterWirktImBefehl();
    void interruptBeispiel_data();
    void interruptBeispiel();
    void eingabeInsHauptfensterWartetAufsBefehlsende();
    void uploadDruecktCal();
    void clrWaehrendDesUploads();
    void empfaengerGibtAuf();
    void zellenDieNichtAnkommen_data();
    void zellenDieNichtAnkommen();
    void ohneTrainerBleibtAllesBeimAlten();
};

void TstQuarzoTrainer::fensterFolgtDemPort()
{
    TQuarzoMitTrainer f;
    QVERIFY(!f.fenster().isVisible());
    f.menue("COM11");
    QVERIFY(f.trainer.offen());
    QVERIFY(f.fenster().isVisible());
    QCOMPARE(f.fenster().windowTitle(), QStringLiteral("Virtueller TK3"));
    // It stays while the trainer is open.
    QVERIFY(!f.fenster().close());
    QVERIFY(f.fenster().isVisible());
    f.menue("COMaus1");
    QVERIFY(!f.fenster().isVisible());
    f.menue("COM21");
    QVERIFY(!f.fenster().isVisible());
    QCOMPARE(f.echt.geoeffnet, QStringLiteral("fake2"));
    f.menue("COM11");
    QVERIFY(f.fenster().isVisible());
    QVERIFY(f.echt.geoeffnet.isEmpty());
    // Another port closes the trainer.
    f.menue("COM21");
    QVERIFY(!f.fenster().isVisible());
    f.menue("COM11");
    QVERIFY(f.fenster().isVisible());
    // Closing quarzo closes the port and with it the trainer's window.
    QVERIFY(f.form().close());
    QVERIFY(!f.trainer.offen());
    QVERIFY(!f.fenster().isVisible());
}

void TstQuarzoTrainer::fensterGehtMitDemHauptfenster()
{
    // After "Neu" no port counts as chosen, so the end of the program closes none; the
    // trainer's window goes with the main window all the same.
    TQuarzoMitTrainer f;
    f.menue("COM11");
    f.menue("Neu1");
    QVERIFY(f.trainer.offen());
    QVERIFY(f.fenster().isVisible());
    QVERIFY(f.form().close());
    QVERIFY(f.trainer.offen());
    QVERIFY(!f.fenster().isVisible());
}

void TstQuarzoTrainer::lampenFolgenCpa()
{
    TQuarzoMitTrainer f;
    f.menue("COM11");
    // ako 1, cpa 0, cpa 2, ako 0, cpa 2, hlt
    f.programm({"04.001", "17.000", "17.002", "04.000", "17.002", "01.000"}, 0);
    f.taste("RunBtn");
    f.laufen();
    QCOMPARE(f.m().anzeige(), QStringLiteral("P   .006"));
    const bool erwartet[3] = {true, false, false};
    for (int nr = 0; nr < 3; ++nr) {
        QCOMPARE(f.trainer.lampe(nr), erwartet[nr]);
        QCOMPARE(f.fenster().findChild<TLampe *>(QStringLiteral("LampeA%1").arg(nr))->an(), erwartet[nr]);
    }
}

void TstQuarzoTrainer::schalterWirktImBefehl()
{
    // cpe 0 in a loop with vzg 1 until E0 is 1. The program runs on while the window takes
    // its input: the switch clicked after 20 ms of the run stops it after the next read.
    TQuarzoMitTrainer f;
    f.menue("COM11");
    f.programm({"16.000", "10.010", "11.005", "03.001", "09.000", "01.000", "00.000", "00.000", "00.000", "00.000",
                "00.001"},
               0);
    auto *schalter = f.fenster().findChild<QPushButton *>(QStringLiteral("SchalterE0"));
    f.taste("RunBtn");
    const double start = f.zeit.elapsedMs();
    double geklicktBei = -1;
    f.laufen([&] {
        if (geklicktBei < 0 && f.zeit.elapsedMs() - start >= 20.0) {
            QTest::mouseClick(schalter, Qt::LeftButton);
            geklicktBei = f.zeit.elapsedMs() - start;
        }
    });
    QCOMPARE(f.m().anzeige(), QStringLiteral("P   .006"));
    QVERIFY(schalter->isChecked());
    QVERIFY(geklicktBei >= 20.0);
    QVERIFY(f.zeit.elapsedMs() - start <= geklicktBei + 1.0);
}

void TstQuarzoTrainer::interruptBeispiel_data()
{
    QTest::addColumn<QString>("quelle");
    QTest::newRow("Taster") << "Taster";
    QTest::newRow("Pulsgeber") << "Pulsgeber";
}

void TstQuarzoTrainer::interruptBeispiel()
{
    // Both sides on TTL: a press raises E1 logically, the line falls, and "Interrupt
    // L->H" (raw fall) takes it. Three presses stop the program at 019 with 3 in cell 125.
    QFETCH(QString, quelle);
    TQuarzoMitTrainer f;
    f.menue("COM11");
    f.menue("InterruptLH");
    f.programm(interruptProgramm, 8);
    f.m().speichern(123, QStringLiteral("00.003"));
    f.m().speichern(124, QStringLiteral("00.001"));
    auto *taster = f.fenster().findChild<QPushButton *>(QStringLiteral("TasterE1"));
    int gedrueckt = 0;
    std::function<void()> zwischen;
    const double start = f.zeit.elapsedMs();
    if (quelle == u"Taster") {
        // Pressed for 20 ms every 150 ms, while the program waits in its vzg.
        zwischen = [&] {
            const int phase = int(f.zeit.elapsedMs() - start) % 150;
            const bool unten = taster->isDown();
            if (phase >= 10 && phase < 30 && !unten) {
                QTest::mousePress(taster, Qt::LeftButton);
                ++gedrueckt;
            } else if ((phase < 10 || phase >= 30) && unten) {
                QTest::mouseRelease(taster, Qt::LeftButton);
            }
        };
    } else {
        // Five pulses a second: the example runs by itself.
        auto *puls = f.fenster().findChild<QSpinBox *>(QStringLiteral("Pulsgeber"));
        puls->setValue(5);
        QCOMPARE(f.trainer.pulsgeber(), 5);
    }
    f.taste("RunBtn");
    f.laufen(zwischen);
    QCOMPARE(f.m().anzeige(), QStringLiteral("P   .019"));
    QCOMPARE(f.m().speicher().zelle(125), QStringLiteral("00.003"));
    if (quelle == u"Taster")
        QCOMPARE(gedrueckt, 3);
}

// vzg 999 with interrupts on waits in about a thousand slices. Inside it, after 10 ms,
// the user presses the digit keys 1, 2 and 3, STOP (the mouse moving away at once) in
// quarzo's window, and a switch on the trainer. The switch acts at once; quarzo's keys
// wait for the end of the vzg and come then, all of them in order, before the next
// instruction. Times count from RUN.
void TstQuarzoTrainer::eingabeInsHauptfensterWartetAufsBefehlsende()
{
    TQuarzoMitTrainer f;
    f.menue("COM11");
    f.menue("InterruptLH");
    f.programm({"03.999", "09.000"}, 0);
    auto *schalter = f.fenster().findChild<QPushButton *>(QStringLiteral("SchalterE2"));
    const double start = f.zeit.elapsedMs();
    const auto ms = [&] { return qRound(f.zeit.elapsedMs() - start); };
    QStringList protokoll;
    QObject::connect(&f.m(), &TMaschine::anzeigeGeaendert, &f.form(), [&](const QString &text) {
        protokoll.append(QStringLiteral("%1 bei %2 ms, pc %3").arg(text).arg(ms()).arg(f.m().zustand().pc));
    });
    bool geklickt = false;
    bool schalterSofort = false;
    bool imBefehl = false;
    f.taste("RunBtn");
    f.laufen([&] {
        if (geklickt || ms() < 10)
            return;
        geklickt = true;
        f.taste("Btn1");
        f.taste("Btn2");
        f.taste("Btn3");
        auto *stop = f.kind<QPushButton>("StopBtn");
        QTest::mouseClick(stop, Qt::LeftButton);
        QTest::mouseMove(&f.form(), QPoint(5, 5));
        QTest::mouseClick(schalter, Qt::LeftButton);
        schalterSofort = f.trainer.schalter(2);
        imBefehl = f.m().imBefehl();
        protokoll.append(QStringLiteral("geklickt bei %1 ms").arg(ms()));
    });
    QVERIFY(schalterSofort);
    QVERIFY(imBefehl);
    // 999 slices of 0.99 ms: the vzg ends at 989 ms; pc is 1 after it.
    QCOMPARE(protokoll.size(), 5);
    const int geklicktBei = protokoll.first().section(QLatin1Char(' '), 2, 2).toInt();
    QVERIFY2(geklicktBei >= 10 && geklicktBei < 15, qPrintable(protokoll.first()));
    QCOMPARE(protokoll.mid(1), (QStringList{"1 bei 989 ms, pc 1", "12 bei 989 ms, pc 1", "123 bei 989 ms, pc 1",
                                            "C03.999 bei 989 ms, pc 1"}));
    QVERIFY(f.m().zustand().gestoppt);
    QVERIFY(!f.m().arbeitet());
}

void TstQuarzoTrainer::uploadDruecktCal()
{
    TQuarzoMitTrainer f;
    f.menue("COM11");
    for (int a = 0; a < 128; ++a)
        f.m().speichern(quint16(a), QStringLiteral("%1.%2").arg(a % 24, 2, 10, QLatin1Char('0')).arg(255 - a, 3, 10, QLatin1Char('0')));
    QCOMPARE(f.trainer.empfaenger().zustand(), TUploadEmpfaenger::TZustand::Aus);
    // CAL is pressed as the box comes up, with A0 already at logical 1 (as a user who
    // follows the box does it).
    TUploadEmpfaenger::TZustand beimHinweis = TUploadEmpfaenger::TZustand::Aus;
    bool a0BeimHinweis = false;
    f.dialoge.antworten = {KnopfOk};
    QObject::connect(&f.trainer, &TVirtuellerTrainer::empfangGeaendert, &f.form(), [&] {
        if (f.dialoge.gezeigt.isEmpty()) {
            beimHinweis = f.trainer.empfaenger().zustand();
            a0BeimHinweis = f.trainer.lampe(0);
        }
    });
    f.menue("Upload1");
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
    QCOMPARE(f.dialoge.gezeigt[0].text, TUpload::anleitungsText(true));
    QVERIFY(!f.dialoge.gezeigt[0].text.contains(QStringLiteral("Zuerst die CAL-Taste")));
    QCOMPARE(beimHinweis, TUploadEmpfaenger::TZustand::Bereit);
    QVERIFY(a0BeimHinweis);
    QCOMPARE(f.trainer.empfaenger().zustand(), TUploadEmpfaenger::TZustand::Fertig);
    QCOMPARE(f.fenster().vergleichsText(), QStringLiteral("128 Zellen empfangen, alle gleich"));
    QCOMPARE(f.fenster().fortschrittsText(), QStringLiteral("Zelle 128 von 128"));
    QCOMPARE(f.fenster().findChild<QTableWidget *>(QStringLiteral("Woerter"))->rowCount(), 128);

    // On a real port the trainer is not touched, and the box asks for CAL as ever.
    f.menue("COM21");
    f.trainer.empfaenger().aus();
    f.dialoge.gezeigt.clear();
    f.menue("Upload1");
    QCOMPARE(f.trainer.empfaenger().zustand(), TUploadEmpfaenger::TZustand::Aus);
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
    QCOMPARE(f.dialoge.gezeigt[0].text, TUpload::anleitungsText());
}

void TstQuarzoTrainer::clrWaehrendDesUploads()
{
    // CLR between cells 100 and 99: the receiver, told by the window's clock that the
    // line stays silent, ends with the cells it has and names the missing ones; nothing
    // hints at a level mismatch.
    TQuarzoMitTrainer f;
    f.menue("COM11");
    for (int a = 0; a < 128; ++a)
        f.m().speichern(quint16(a), QStringLiteral("%1.%2").arg(a % 24, 2, 10, QLatin1Char('0')).arg(a, 3, 10, QLatin1Char('0')));
    QObject::connect(&f.m(), &TMaschine::anzeigeGeaendert, &f.form(), [&](const QString &text) {
        if (text == QLatin1String("P   .100"))
            QMetaObject::invokeMethod(&f.form(), [&] { f.taste("CLRBtn"); }, Qt::QueuedConnection);
    });
    f.menue("Upload1");
    QCOMPARE(f.m().anzeige(), QStringLiteral("      ."));
    f.zeit.vorruecken(5000);
    QTRY_COMPARE(f.trainer.empfaenger().zustand(), TUploadEmpfaenger::TZustand::Fertig);
    const TUploadEmpfaenger &e = f.trainer.empfaenger();
    // Cells 127 down to 100, and cell 0 (its opcode first, its operand last).
    QCOMPARE(e.zellen(), 29);
    QVERIFY(!e.meldung().isEmpty());
    QVERIFY(!e.meldung().contains(QStringLiteral("Pegel")));
    QCOMPARE(f.fenster().meldungsText(), e.meldung());
    const TUploadEmpfaenger::TVergleich v = e.vergleichen(uploadSpeicher(f.m().speicher()));
    QCOMPARE(v.verschieden, QList<int>());
    QCOMPARE(v.fehlend.size(), 99);
    QCOMPARE(f.fenster().vergleichsText(), v.text);
}

void TstQuarzoTrainer::empfaengerGibtAuf()
{
    // The trainer's level turned round after cell 100: its receiver reads the next phase
    // as out of tolerance and gives up. The upload stops inside the next byte with a box
    // that gives the receiver's reason; cell 0's operand and the rest are not sent.
    TQuarzoMitTrainer f;
    f.menue("COM11");
    QObject::connect(&f.m(), &TMaschine::anzeigeGeaendert, &f.form(), [&](const QString &text) {
        if (text == QLatin1String("P   .100"))
            f.trainer.setPegel(TPegel::RS232);
    });
    int bytes = 0;
    f.q->upload.byteGesendet = [&](quint8) { ++bytes; };
    int schreibenNachDemFehler = 0;
    f.q->Com1.beimSchreiben = [&](int, qint32) {
        if (f.trainer.empfaenger().zustand() == TUploadEmpfaenger::TZustand::Fehler)
            ++schreibenNachDemFehler;
    };
    f.menue("Upload1");

    const TUploadEmpfaenger &e = f.trainer.empfaenger();
    QCOMPARE(e.zustand(), TUploadEmpfaenger::TZustand::Fehler);
    QVERIFY(!e.meldung().isEmpty());
    QCOMPARE(f.dialoge.gezeigt.size(), 2);
    QCOMPARE(f.dialoge.gezeigt[1].art, TMeldungsArt::Fehler);
    QCOMPARE(f.dialoge.gezeigt[1].text, TUpload::empfangsAbbruchText(e.meldung()));
    // Cell 0's opcode and cells 127 to 100, then the byte in which the receiver failed.
    QCOMPARE(e.bytes().size(), 57);
    QCOMPARE(bytes, 58);
    // The write the receiver failed on, the rest of that bit cell, then the line to rest.
    QCOMPARE(schreibenNachDemFehler, 3);
    QVERIFY(f.m().zustand().uploadEnde);
    QCOMPARE(f.m().anzeige(), QStringLiteral("      ."));
}

void TstQuarzoTrainer::zellenDieNichtAnkommen_data()
{
    QTest::addColumn<bool>("senden"); // the answer to the box before sending
    QTest::newRow("Ja") << true;
    QTest::newRow("Nein") << false;
}

void TstQuarzoTrainer::zellenDieNichtAnkommen()
{
    // Words that cannot arrive as they stand are named before anything is sent; "Nein"
    // sends nothing, "Ja" sends, and the trainer's comparison with the memory names them.
    QFETCH(bool, senden);
    TQuarzoMitTrainer f;
    f.menue("COM11");
    f.m().speichern(0, QStringLiteral("05.999"));
    f.m().speichern(1, QStringLiteral("05.256"));
    f.m().speichern(2, QStringLiteral("-1.000"));
    int schreiben = 0;
    f.q->Com1.beimSchreiben = [&](int, qint32) { ++schreiben; };
    f.dialoge.antworten = {senden ? KnopfJa : KnopfNein, KnopfOk};
    f.menue("Upload1");

    const QStringList gruende{QStringLiteral("Zelle 000: 05.999 passt nicht in ein Byte des TK3"),
                              QStringLiteral("Zelle 001: 05.256 passt nicht in ein Byte des TK3"),
                              QStringLiteral("Zelle 002: -1.000 ist negativ und passt nicht in ein Byte des TK3")};
    QVERIFY(!f.dialoge.gezeigt.isEmpty());
    QCOMPARE(f.dialoge.gezeigt[0].art, TMeldungsArt::Warnung);
    QCOMPARE(f.dialoge.gezeigt[0].knoepfe, KnopfJa | KnopfNein);
    QCOMPARE(f.dialoge.gezeigt[0].text, TUpload::hindernisText(gruende));
    QVERIFY(f.dialoge.gezeigt[0].text.contains(gruende[0]));
    if (!senden) {
        QCOMPARE(f.dialoge.gezeigt.size(), 1);
        QCOMPARE(schreiben, 0);
        QCOMPARE(f.trainer.empfaenger().zustand(), TUploadEmpfaenger::TZustand::Aus);
        return;
    }
    QCOMPARE(f.dialoge.gezeigt.size(), 2);
    QCOMPARE(f.dialoge.gezeigt[1].text, TUpload::anleitungsText(true));
    const TUploadEmpfaenger &e = f.trainer.empfaenger();
    QCOMPARE(e.zustand(), TUploadEmpfaenger::TZustand::Fertig);
    QCOMPARE(e.wort(0), QStringLiteral("05.231"));
    QCOMPARE(e.wort(1), QStringLiteral("05.000"));
    QCOMPARE(e.wort(2), QStringLiteral("255.000"));
    QCOMPARE(f.fenster().vergleichsText(),
             (QStringList{QStringLiteral("128 Zellen empfangen, 3 verschieden: 000 bis 002")} + gruende).join(QLatin1Char('\n')));
}

void TstQuarzoTrainer::ohneTrainerBleibtAllesBeimAlten()
{
    TSimulierteZeit zeit;
    TSkriptLeitungen leitungen{&zeit};
    TSkriptDialoge dialoge;
    TQuarzo q(TQuarzoUmgebung{leitungen, zeit, dialoge, QString(), {}});
    QVERIFY(!q.trainerFenster());
    q.Com1.portNamen.zuordnungLesen(QStringLiteral("1=virtuell"));
    q.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&q.form()));
    // Without the switch, "virtuell" is just a device name for the serial lines.
    q.form().findChild<QAction *>(QStringLiteral("COM11"))->trigger();
    QCOMPARE(leitungen.geoeffnet, QStringLiteral("virtuell"));
}

QTEST_MAIN(TstQuarzoTrainer)
#include "tst_quarzotrainer.moc"
