// Tool for the pictures of quarzo in the tutorial: the first program of the tutorial
// (5 + 3) in the RAM, the RAM table shown, then the named keys and menu items pressed in
// their order, each after the run of the one before has ended; the window is saved as a
// PNG. Run it under a virtual display:
//   xvfb-run -a quarzo_tutoriumsbild BILD.png [NAME...]
// A NAME is the object name of a key (StepBtn, RunBtn, Btn0 ...) or of a menu item
// (BefehleAnzeigen1 ...). The keys and menu items are pressed as the user presses them,
// and the window drives the runs, on simulated time; every step runs from the event
// loop. The tool prints the display, the program counter and the Akku.
#include "skriptdialoge.h"
#include "simulierteleitungen.h"
#include "mainform.h"
#include "quarzo.h"
#include "werkzeugschritte.h"
#include "zeitbasis.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarzo"));
    const QStringList argumente = app.arguments();
    if (argumente.size() < 2) {
        std::fprintf(stderr, "Aufruf: quarzo_tutoriumsbild BILD.png [NAME...]\n");
        return 2;
    }
    TSimulierteZeit zeit;
    zeit.aufzeichnen = false;
    TSimulierteLeitungen leitungen(&zeit);
    TSkriptDialoge dialoge;
    TQuarzo quarzo({leitungen, zeit, dialoge, QApplication::applicationFilePath(), [](const QString &) {}});
    TMainForm &form = quarzo.form();
    TMaschine &m = quarzo.maschine;
    auto fertig = [&m] { return !m.arbeitet(); };

    TWerkzeugSchritte schritte(QStringLiteral("quarzo_tutoriumsbild"));
    form.show();
    schritte.wennGezeigt(form, [&] {
        const QStringList programm = {"04.005", "07.010", "02.000", "01.000"};
        for (int a = 0; a < programm.size(); ++a)
            m.speichern(quint16(a), programm[a]);
        m.speichern(10, QStringLiteral("00.003"));
        form.findChild<QAction *>(QStringLiteral("RAManzeigen1"))->trigger();
    });
    for (const QString &name : argumente.mid(2)) {
        schritte.dann(
            [&form, name] {
                if (auto *taste = form.findChild<QAbstractButton *>(name)) {
                    taste->click();
                } else if (auto *punkt = form.findChild<QAction *>(name)) {
                    punkt->trigger();
                } else {
                    std::fprintf(stderr, "quarzo_tutoriumsbild: keine Taste und kein Menüpunkt %s\n", qPrintable(name));
                    QCoreApplication::exit(2);
                }
            },
            fertig);
    }
    schritte.dann(
        [&] {
            schritte.bildSpeichern(form, argumente.at(1));
            std::printf("Anzeige %s, PC %03d, Akku %03d\n", qPrintable(m.anzeige()), int(m.zustand().pc),
                        int(m.zustand().akkuWert));
        },
        fertig);
    return schritte.ausfuehren();
}
