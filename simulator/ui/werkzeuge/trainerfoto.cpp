// Tool for the README's picture of the virtual trainer: quarzo wired with the trainer on
// simulated time, "COM 1" opened on it, the interrupt example run by the pulse generator
// until it stops, a full upload received, then "ako 1, cpa 2" and switch E2 on; the
// trainer's window is saved as a PNG. Run it under a virtual display:
//   xvfb-run -a -s "-screen 0 1280x800x24" quarzo_trainerfoto BILD.png
// The keys and menu items are pressed as the user presses them, and the window drives
// the runs; every step runs from the event loop. The tool prints the lamps A0 to A2 and
// the receiver's comparison.
#include "skriptdialoge.h"
#include "simulierteleitungen.h"
#include "mainform.h"
#include "portweiche.h"
#include "quarzo.h"
#include "trainerfenster.h"
#include "virtuellertrainer.h"
#include "werkzeugschritte.h"
#include "zeitbasis.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarzo"));
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "Aufruf: quarzo_trainerfoto BILD.png\n");
        return 2;
    }
    const QString bild = app.arguments().at(1);
    TSimulierteZeit zeit;
    zeit.aufzeichnen = false;
    TSimulierteLeitungen echt(&zeit);
    TVirtuellerTrainer trainer(zeit);
    TPortWeiche leitungen(echt, trainer);
    TSkriptDialoge dialoge;
    TQuarzo quarzo({leitungen, zeit, dialoge, QApplication::applicationFilePath(), [](const QString &) {}, &trainer});
    quarzo.Com1.portNamen.zuordnungLesen(QStringLiteral("1=virtuell"));
    TMainForm &form = quarzo.form();
    TMaschine &m = quarzo.maschine;
    // The keys by their names in the window: "0 0 8 PC" as the user types it.
    auto tasten = [&form](const QStringList &namen) {
        for (const QString &name : namen)
            form.findChild<QPushButton *>(name)->click();
    };
    auto menuePunkt = [&form](const char *name) { form.findChild<QAction *>(QLatin1String(name))->trigger(); };
    auto fertig = [&m] { return !m.arbeitet(); };

    TWerkzeugSchritte schritte(QStringLiteral("quarzo_trainerfoto"));
    form.show();
    // The interrupt example (Beispiele/interrupt.obj) from 008, and from 019 a program
    // that switches A2 on.
    schritte.wennGezeigt(form, [&] {
        const QStringList programm = {"22.127", "06.126", "05.125", "07.124", "06.125", "02.000", "05.126",
                                      "23.127", "04.001", "17.000", "03.050", "04.000", "17.000", "03.050",
                                      "05.125", "10.123", "11.018", "09.008", "01.000", "04.001", "17.002",
                                      "01.000"};
        for (int a = 0; a < programm.size(); ++a)
            m.speichern(quint16(a), programm[a]);
        m.speichern(123, QStringLiteral("00.003"));
        m.speichern(124, QStringLiteral("00.001"));
        menuePunkt("COM11");
        menuePunkt("InterruptLH");
        trainer.setPulsgeber(2);
        tasten({"Btn0", "Btn0", "Btn8", "PCBtn", "RunBtn"});
    });
    schritte.dann(
        [&] {
            trainer.cal();
            menuePunkt("Upload1");
        },
        fertig);
    schritte.dann([&] { tasten({"Btn0", "Btn1", "Btn9", "PCBtn", "RunBtn"}); }, fertig);
    schritte.dann(
        [&] {
            // Into the half period in which the pulse generator holds E1 at 1.
            const double jetzt = zeit.elapsedMs();
            zeit.vorruecken(std::ceil(jetzt / 500.0) * 500.0 + 100.0 - jetzt);
            trainer.setSchalter(2, true);
        },
        fertig);
    TTrainerFenster &fenster = *quarzo.trainerFenster();
    schritte.wennGezeigt(fenster, [&] {
        schritte.bildSpeichern(fenster, bild);
        auto *vergleich = fenster.findChild<QLabel *>(QStringLiteral("Vergleich"));
        std::printf("Lampen %d%d%d, %s\n", trainer.lampe(0), trainer.lampe(1), trainer.lampe(2),
                    vergleich ? qPrintable(vergleich->text()) : "");
    });
    return schritte.ausfuehren();
}
