// Tool for the README's picture of the virtual trainer: quarzo wired with the trainer on
// simulated time, "COM 1" opened on it, the interrupt example run by the pulse generator
// until it stops, a full upload received, then "ako 1, cpa 2" and switch E2 on; the
// trainer's window is saved as a PNG. Run it under a virtual display:
//   xvfb-run -a -s "-screen 0 1280x800x24" quarzo_trainerfoto BILD.png
#include "mainform.h"
#include "portweiche.h"
#include "quarzo.h"
#include "simulierteleitungen.h"
#include "skriptdialoge.h"
#include "trainerfenster.h"
#include "virtuellertrainer.h"
#include "zeitbasis.h"

#include <QApplication>
#include <QWindow>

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
    TSimulierteZeit zeit;
    zeit.aufzeichnen = false;
    TSimulierteLeitungen echt(&zeit);
    TVirtuellerTrainer trainer(zeit);
    TPortWeiche leitungen(echt, trainer);
    TSkriptDialoge dialoge;
    TQuarzo quarzo({leitungen, zeit, dialoge, QApplication::applicationFilePath(), [](const QString &) {}, &trainer});
    quarzo.Com1.portNamen.zuordnungLesen(QStringLiteral("1=virtuell"));
    TMainForm &form = quarzo.form();
    form.show();
    while (!form.windowHandle() || !form.windowHandle()->isExposed())
        QCoreApplication::processEvents();

    // The interrupt example (Beispiele/interrupt.obj) from 008, and from 019 a program
    // that switches A2 on.
    TMaschine &m = quarzo.maschine;
    const QStringList programm = {"22.127", "06.126", "05.125", "07.124", "06.125", "02.000", "05.126",
                                  "23.127", "04.001", "17.000", "03.050", "04.000", "17.000", "03.050",
                                  "05.125", "10.123", "11.018", "09.008", "01.000", "04.001", "17.002",
                                  "01.000"};
    for (int a = 0; a < programm.size(); ++a)
        m.speichern(quint16(a), programm[a]);
    m.speichern(123, QStringLiteral("00.003"));
    m.speichern(124, QStringLiteral("00.001"));
    m.COM11Click(1);
    m.InterruptLHClick();
    trainer.setPulsgeber(2);
    // Start addresses go in as the user types them: three digits and PC.
    for (int ziffer : {0, 0, 8})
        m.Btn0Click(ziffer);
    m.PCBtnClick();
    m.RunBtnClick();
    trainer.cal();
    quarzo.upload.Upload1Click();
    for (int ziffer : {0, 1, 9})
        m.Btn0Click(ziffer);
    m.PCBtnClick();
    m.RunBtnClick();
    // Into the half period in which the pulse generator holds E1 at 1.
    const double jetzt = zeit.elapsedMs();
    zeit.vorruecken(std::ceil(jetzt / 500.0) * 500.0 + 100.0 - jetzt);
    trainer.setSchalter(2, true);

    TTrainerFenster &fenster = *quarzo.trainerFenster();
    while (!fenster.windowHandle() || !fenster.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    if (!fenster.grab().save(app.arguments().at(1))) {
        std::fprintf(stderr, "quarzo_trainerfoto: %s nicht geschrieben\n", qPrintable(app.arguments().at(1)));
        return 1;
    }
    return 0;
}
