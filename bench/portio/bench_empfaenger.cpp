// What the virtual trainer's upload receiver costs per change of A0: the receiver alone,
// fed the pulse train of a whole upload, and the whole way through TUpload, TCom and
// TVirtuellerTrainer on simulated time (the sender's waits take no time, so only the
// computing is measured). Goal: under 1 µs per change for the receiver, which runs in
// the window's thread between phases of 33.3 ms.
//
// Aufruf: bench_empfaenger [UPLOADS]   (Vorgabe 50)
#include "maschine.h"
#include "skriptdialoge.h"
#include "tcom.h"
#include "upload.h"
#include "virtuellertrainer.h"
#include "zeitbasis.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <chrono>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream aus(stdout);
    int uploads = 50;
    if (argc > 1)
        uploads = std::max(1, QString::fromLocal8Bit(argv[1]).toInt());

    TSimulierteZeit zeit;
    zeit.aufzeichnen = false;
    TVirtuellerTrainer trainer(zeit);
    TCom com(trainer, zeit);
    com.portNamen.zuordnungLesen(QStringLiteral("1=virtuell"));
    TSkriptDialoge dialoge;
    TMaschine m(com, dialoge);
    m.FormActivate();
    for (int c = 0; c < 128; ++c)
        m.speichern(quint16(c), QStringLiteral("%1.%2").arg(c % 100, 2, 10, QLatin1Char('0')).arg(c * 7, 3, 10, QLatin1Char('0')));
    m.COM11Click(1);
    TUpload upload(m.uploadAnschluss());

    // The pulse train of one upload as the trainer's receiver hears it.
    QList<std::pair<double, bool>> zug;
    QObject::connect(&trainer, &TVirtuellerTrainer::zustandGeaendert,
                     [&] { zug.append({zeit.elapsedMs(), trainer.lampe(0)}); });
    trainer.cal();
    upload.Upload1Click();
    if (trainer.empfaenger().zustand() != TUploadEmpfaenger::TZustand::Fertig) {
        aus << "Der Empfänger hat den Rahmen nicht ganz empfangen: " << trainer.empfaenger().meldung() << "\n";
        return 1;
    }
    QObject::disconnect(&trainer, nullptr, nullptr, nullptr);

    // The receiver alone, fed that train.
    TUploadEmpfaenger empfaenger;
    int fertig = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < uploads; ++i) {
        empfaenger.bereit(0.0, true);
        for (const auto &[t, pegel] : zug)
            empfaenger.pegel(t, pegel);
        fertig += empfaenger.zustand() == TUploadEmpfaenger::TZustand::Fertig ? 1 : 0;
    }
    const double allein = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();

    // The whole way: TUpload, TCom, the trainer and its receiver (the waits take no time).
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < uploads; ++i) {
        trainer.cal();
        upload.Upload1Click();
        fertig += trainer.empfaenger().zustand() == TUploadEmpfaenger::TZustand::Fertig ? 1 : 0;
    }
    const double ganz = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    if (fertig != 2 * uploads) {
        aus << "Nicht jeder Rahmen kam ganz an.\n";
        return 1;
    }

    const double wechsel = double(zug.size()) * uploads;
    aus << uploads << " Uploads zu je " << zug.size() << " Wechseln der Leitung A0\n";
    aus << "Empfänger allein je Wechsel: " << QString::number(allein / wechsel, 'f', 1) << " ns (Ziel unter 1000 ns)\n";
    aus << "Upload, TCom, Trainer und Empfänger je Wechsel: " << QString::number(ganz / wechsel, 'f', 1) << " ns\n";
    return 0;
}
