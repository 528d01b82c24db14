// Figures for the simulator core: instructions per second of the RUN loop without
// event processing, and how far the busy wait overshoots its target.
#include "dialoge.h"
#include "maschine.h"
#include "virtuellepins.h"
#include "zeitbasis.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

void befehleProSekunde()
{
    TSimulierteZeit zeit;
    TVirtuellePins pins(zeit);
    TSkriptDialoge dialoge;
    TMaschine m(pins, dialoge);
    m.FormActivate();
    // A tight arithmetic loop: count 0..200 again and again.
    const QStringList programm{"04.000", "07.010", "10.011", "11.000", "09.001"};
    for (int a = 0; a < programm.size(); ++a)
        m.speichern(quint16(a), programm[a]);
    m.speichern(10, QStringLiteral("00.001"));
    m.speichern(11, QStringLiteral("00.200"));

    const qint64 anzahl = 20'000'000;
    m.laufGrenze = anzahl;
    const auto start = std::chrono::steady_clock::now();
    m.RunBtnClick();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("RUN-Schleife ohne Ereignisse: %lld Befehle in %.3f s = %.1f Mio. Befehle/s (Ziel >= 20)\n",
                static_cast<long long>(anzahl), s, anzahl / s / 1e6);
}

void ueberschreitung(double ms, int runden)
{
    TEchtzeit zeit;
    std::vector<double> us;
    us.reserve(runden);
    for (int i = 0; i < runden; ++i) {
        const double t0 = zeit.elapsedMs();
        zeit.waitMs(ms);
        us.push_back((zeit.elapsedMs() - t0 - ms) * 1000.0);
    }
    std::sort(us.begin(), us.end());
    std::printf("waitMs(%.2f) ueber %d Runden: Ueberschreitung Median %.3f us, p99 %.3f us, max %.3f us (Ziel Median < 1 us)\n",
                ms, runden, us[us.size() / 2], us[std::min(us.size() - 1, us.size() * 99 / 100)], us.back());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    befehleProSekunde();
    ueberschreitung(0.99, 1000);
    ueberschreitung(33.3, 60);
    return 0;
}
