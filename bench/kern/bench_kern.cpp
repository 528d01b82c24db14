// Figures for the simulator core: instructions per second of the RUN loop without
// event processing, against a loop on plain integers running the same program, and how
// far the busy wait overshoots its target.
#include "maschine.h"
#include "skriptdialoge.h"
#include "virtuellepins.h"
#include "zahlen.h"
#include "zeitbasis.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A tight arithmetic loop: count 0..200 again and again.
const QStringList programm{"04.000", "07.010", "10.011", "11.000", "09.001"};
// Instructions per round; the first argument may change it (a short run under a profiler).
qint64 anzahl = 20'000'000;
const int messRunden = 5;

// Where each loop ended (pc, accumulator): printed, so that no compiler can drop the
// reference loop, and compared, so that both surely ran the same program.
struct TEndstand
{
    quint16 pc = 0;
    quint16 akku = 0;
};
TEndstand kernEnde;
TEndstand referenzEnde;

// Seconds for `anzahl` instructions of the core's RUN loop.
double kernLauf()
{
    TSimulierteZeit zeit;
    TVirtuellePins pins(zeit);
    TSkriptDialoge dialoge;
    TMaschine m(pins, dialoge);
    m.FormActivate();
    for (int a = 0; a < programm.size(); ++a)
        m.speichern(quint16(a), programm[a]);
    m.speichern(10, QStringLiteral("00.001"));
    m.speichern(11, QStringLiteral("00.200"));

    m.laufGrenze = anzahl;
    const auto start = std::chrono::steady_clock::now();
    m.RunBtnClick();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    kernEnde = {m.zustand().pc, m.zustand().akkuWert};
    return s;
}

// The same program on plain integers converted beforehand, the same instruction rules
// for what it uses (address check, overflow, flag, jumps): what the RUN loop could reach
// if reading a cell cost nothing.
struct TReferenz
{
    quint16 befehl[128] = {};
    quint16 wert[128] = {};
    quint16 pc = 0;
    quint16 akku = 0;
    qint16 flag = 0;
    bool gestoppt = false;

    void lauf(qint64 n)
    {
        for (qint64 i = 0; i < n && !gestoppt; ++i) {
            const quint16 a = wert[pc];
            switch (befehl[pc]) {
            case 4: // ako
                akku = a;
                break;
            case 7: // add
                if (a > 127)
                    gestoppt = true;
                else
                    akku = quint16(akku + wert[a]);
                if (akku > 255) {
                    gestoppt = true;
                    akku = 0;
                }
                break;
            case 9: // spu
                if (a > 127)
                    gestoppt = true;
                else
                    pc = quint16(a - 1);
                break;
            case 10: // vgl
                if (a > 127)
                    gestoppt = true;
                else
                    flag = wert[a] == akku ? 1 : 0;
                break;
            case 11: // spb
                if (a > 127)
                    gestoppt = true;
                else if (flag == 1)
                    pc = quint16(a - 1);
                break;
            default:
                gestoppt = true;
                break;
            }
            if (!gestoppt)
                pc = quint16(pc + 1);
        }
    }
};

double referenzLauf()
{
    TReferenz r;
    QStringList zellen(128, QStringLiteral("00.000"));
    for (int a = 0; a < programm.size(); ++a)
        zellen[a] = programm[a];
    zellen[10] = QStringLiteral("00.001");
    zellen[11] = QStringLiteral("00.200");
    for (int a = 0; a < 128; ++a) {
        r.befehl[a] = quint16(zahlAusText(befehlsfeld(zellen[a])));
        r.wert[a] = quint16(zahlAusText(wertfeld(zellen[a])));
    }
    const auto start = std::chrono::steady_clock::now();
    r.lauf(anzahl);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    referenzEnde = {r.pc, r.akku};
    return s;
}

void befehleProSekunde()
{
    // The machine is shared with other work: the best of a few alternating rounds
    // stands for each loop.
    double kern = 1e9;
    double referenz = 1e9;
    for (int i = 0; i < messRunden; ++i) {
        kern = std::min(kern, kernLauf());
        referenz = std::min(referenz, referenzLauf());
    }
    const double kernRate = anzahl / kern;
    const double referenzRate = anzahl / referenz;
    std::printf("RUN-Schleife ohne Ereignisse: %lld Befehle in %.3f s = %.1f Mio. Befehle/s (Ziel >= 20)\n",
                static_cast<long long>(anzahl), kern, kernRate / 1e6);
    std::printf("Referenzschleife auf vorab umgewandelten Zahlen: %lld Befehle in %.3f s = %.1f Mio. Befehle/s\n",
                static_cast<long long>(anzahl), referenz, referenzRate / 1e6);
    std::printf("Endstand pc/Akku: RUN-Schleife %u/%u, Referenzschleife %u/%u%s\n", unsigned(kernEnde.pc),
                unsigned(kernEnde.akku), unsigned(referenzEnde.pc), unsigned(referenzEnde.akku),
                kernEnde.pc == referenzEnde.pc && kernEnde.akku == referenzEnde.akku ? "" : " (VERSCHIEDEN!)");
    std::printf("Verhältnis zur Referenzschleife: %.2f\n", kernRate / referenzRate);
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
    if (argc > 1)
        anzahl = std::max<qint64>(1, std::atoll(argv[1]));
    befehleProSekunde();
    ueberschreitung(0.99, 1000);
    ueberschreitung(33.3, 60);
    return 0;
}
