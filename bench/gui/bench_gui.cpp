// Prints figures for quarzo's window: the time from start to the shown window, and the
// RUN loop's speed with the window shown and the event loop running between two slices
// of about 5 ms (as the program does it), for a few programs, one of them writing memory
// while the RAM table is shown (with the program counter's mark, and once with the
// column of instructions). Runs offscreen unless QT_QPA_PLATFORM says otherwise
// (under a virtual display: QT_QPA_PLATFORM=xcb xvfb-run -a bench_gui). Goal: at least
// 1 million instructions per second in every case.
#include "mainform.h"
#include "quarzo.h"
#include "simulierteleitungen.h"
#include "skriptdialoge.h"
#include "zeitbasis.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QWindow>

#include <cstdio>

namespace {

struct TProgramm
{
    const char *name;
    QStringList woerter; // from address 0
    bool tabelleZeigen;
    bool befehleZeigen = false; // "Befehle anzeigen": the table's column of instructions
};

// Counts a cell from 0 to 200 and over again: loads, adds, stores, compares, jumps.
// Every sixth instruction or so writes cell 10, which the shown table has in view.
const QStringList zaehlschleife = {
    "05.010", "07.011", "06.010", "10.012", "11.006", "09.000", "04.000", "06.010", "09.000", "00.000",
    "00.000", "00.001", "00.200",
};

// The same with anz in every round, so the display is written (and repainted) each time.
QStringList mitAnzeige()
{
    QStringList w = zaehlschleife;
    w[8] = QStringLiteral("02.000");
    w[9] = QStringLiteral("09.000");
    return w;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer start;
    start.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarzo"));

    TEchtzeit zeit;
    TSimulierteLeitungen leitungen(&zeit);
    TSkriptDialoge dialoge;
    TQuarzo quarzo({leitungen, zeit, dialoge, QApplication::applicationFilePath(), [](const QString &) {}});
    TMainForm &form = quarzo.form();
    form.show();
    while (!form.windowHandle() || !form.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    std::printf("Start bis sichtbares Fenster: %.1f ms (%s)\n", start.nsecsElapsed() / 1e6,
                qPrintable(QGuiApplication::platformName()));

    const TProgramm programme[] = {
        {"Sprung auf sich selbst (spu 0)", {"09.000"}, false},
        {"Zählschleife, Tabelle verborgen", zaehlschleife, false},
        {"Zählschleife mit anz in jeder Runde", mitAnzeige(), false},
        {"Zählschleife, Tabelle sichtbar", zaehlschleife, true},
        {"Zählschleife, Tabelle mit Befehlen", zaehlschleife, true, true},
    };
    TMaschine &m = quarzo.maschine;
    constexpr qint64 befehle = 3'000'000;
    m.laufGrenze = befehle;
    bool ziel = true;
    for (const TProgramm &p : programme) {
        m.FormActivate();
        if (p.tabelleZeigen != m.fenster().ramSichtbar)
            m.RAManzeigen1Click();
        if (p.befehleZeigen != m.fenster().befehleSichtbar)
            m.BefehleAnzeigen1Click();
        for (int a = 0; a < p.woerter.size(); ++a)
            m.speichern(quint16(a), p.woerter[a]);
        QCoreApplication::processEvents();
        QElapsedTimer uhr;
        uhr.start();
        // The key RUN: the window drives the run in slices from its event loop.
        form.findChild<QPushButton *>(QStringLiteral("RunBtn"))->click();
        while (m.arbeitet())
            QCoreApplication::processEvents();
        const double sekunden = uhr.nsecsElapsed() / 1e9;
        const double proSekunde = befehle / sekunden;
        ziel = ziel && proSekunde >= 1e6;
        std::printf("%-40s %9.0f Befehle/s (%.2f µs je Befehl samt Ereignissen)\n", p.name, proSekunde,
                    1e6 * sekunden / befehle);
    }
    std::printf("Ziel >= 1 000 000 Befehle/s mit sichtbarem Fenster: %s\n", ziel ? "erreicht" : "verfehlt");
    return 0;
}
