// Prints figures for lumbra's window: the time from start to the visible window and to
// micro-step 0 (the start-up's 2000 ms pause runs on simulated time and is not counted),
// and what one clock tick costs with a full repaint of the drawn data path: the trigger
// of one micro-step, then the view and everything on it painted anew. Runs offscreen
// unless QT_QPA_PLATFORM says otherwise (under a virtual display:
// QT_QPA_PLATFORM=xcb xvfb-run -a bench_lumbra_gui). It also lets the real clock run at
// 20 ticks per second for three seconds and counts the micro-steps it executed.
// Goals: visible window under 0.5 s; under 5 ms per tick (the clock's 50 ms leave room).
#include "datenpfadansicht.h"
#include "form1.h"
#include "lumbraprogramm.h"
#include "skriptdialoge.h"
#include "zeitbasis.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Counts a cell up by one and shows it, over and over: lda, add, abs, anz, spu.
const QStringList zaehlschleife = {"05.010", "07.011", "06.010", "02.000", "09.000"};

double anteil(std::vector<double> werte, double p)
{
    std::sort(werte.begin(), werte.end());
    const auto i = std::min(werte.size() - 1, size_t(p * double(werte.size() - 1) + 0.5));
    return werte[i];
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer start;
    start.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumbra"));

    // lumbra's own folder beside this one: its mikrocode.dat when the build made one.
    const QString programm = QFileInfo(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin/lumbra")))
                                 .absoluteFilePath();
    TSimulierteZeit zeit;
    TSkriptDialoge dialoge;
    TLumbraProgramm lumbra({zeit, dialoge, programm, [](const QUrl &) {}});
    TLumbra &l = lumbra.lumbra;
    if (!QFileInfo::exists(l.mikrocodeDatei))
        l.mikrocodeDatei = QStringLiteral(TK3_TESTDATEN "/microstep/klein.dat");

    TForm1 &form = lumbra.form();
    form.show();
    while (!form.windowHandle() || !form.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const double sichtbar = start.nsecsElapsed() / 1e6;
    while (!form.gestartet() || l.pausiert())
        QCoreApplication::processEvents();
    const double gestartet = start.nsecsElapsed() / 1e6;
    std::printf("Plattform %s, Mikrocode %s\n", qPrintable(QGuiApplication::platformName()),
                qPrintable(QFileInfo(l.mikrocodeDatei).fileName()));
    std::printf("Start bis sichtbares Fenster: %.1f ms; bis Mikroschritt 0: %.1f ms (ohne die Pause von 2000 ms; Ziel unter 500 ms)\n",
                sichtbar, gestartet);

    for (int a = 0; a < zaehlschleife.size(); ++a)
        l.speicher().speichern(quint16(a), zaehlschleife[a]);
    l.speicher().speichern(10, QStringLiteral("00.000"));
    l.speicher().speichern(11, QStringLiteral("00.001"));
    // The button "Reset": the window ends its pause.
    form.ansicht()->aktion(lumbraAktion("RESET"));
    while (l.pausiert())
        QCoreApplication::processEvents();
    l.TaktrateChange(20);

    // One tick as the clock's timer runs it (through the view's action boundary), then
    // the whole data path painted anew, synchronously.
    TDatenpfadAnsicht *ansicht = form.ansicht();
    l.StartBtnClick();
    constexpr int ticks = 400;
    std::vector<double> proTick;
    std::vector<double> nurMalen;
    proTick.reserve(ticks);
    for (int i = 0; i < ticks; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        ansicht->aktion(lumbraAktion("TAKT"));
        QCoreApplication::sendPostedEvents();
        const qint64 vorMalen = uhr.nsecsElapsed();
        ansicht->repaint();
        const qint64 ende = uhr.nsecsElapsed();
        proTick.push_back(ende / 1e6);
        nurMalen.push_back((ende - vorMalen) / 1e6);
    }
    l.StopBtnClick();
    std::printf("Takt mit vollem Neuzeichnen des Datenpfads (%d Takte): Median %.2f ms, p99 %.2f ms, max %.2f ms "
                "(davon Zeichnen: Median %.2f ms); Ziel unter 5 ms\n",
                ticks, anteil(proTick, 0.5), anteil(proTick, 0.99), *std::max_element(proTick.begin(), proTick.end()),
                anteil(nurMalen, 0.5));

    // The real clock at 20 ticks per second for three seconds, with the event loop.
    // The button "Reset": the window ends its pause.
    form.ansicht()->aktion(lumbraAktion("RESET"));
    while (l.pausiert())
        QCoreApplication::processEvents();
    int ausgefuehrt = 0;
    QObject::connect(&ansicht->takt(), &QTimer::timeout, [&] { ++ausgefuehrt; });
    l.StartBtnClick();
    QElapsedTimer lauf;
    lauf.start();
    while (lauf.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    l.StopBtnClick();
    std::printf("Echter Takt, 20 pro Sekunde, 3 s: %d Takte (erwartet etwa 60), Meldungen: %lld\n", ausgefuehrt,
                qlonglong(dialoge.gezeigt.size()));
    const bool ziel = sichtbar < 500.0 && anteil(proTick, 0.5) < 5.0;
    std::printf("%s\n", ziel ? "Ziele erreicht" : "Ziel verfehlt");
    form.close();
    return 0;
}
