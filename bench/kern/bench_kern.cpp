// Figures for the simulator core: instructions per second of the RUN loop without
// event processing, against a loop on plain integers running the same program, what the
// step-back history costs, and how far the busy wait overshoots its target.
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

// Seconds for `anzahl` instructions of the core's RUN loop, keeping the step-back history
// (as the window does, and tk3 when its keys take a step back) or not (tk3 otherwise).
double kernLauf(bool mitVerlauf)
{
    TSimulierteZeit zeit;
    TVirtuellePins pins(zeit);
    TSkriptDialoge dialoge;
    TMaschine m(pins, dialoge);
    m.verlaufAufzeichnen = mitVerlauf;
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
    double kernMitVerlauf = 1e9;
    double referenz = 1e9;
    TEndstand ohneVerlaufEnde;
    for (int i = 0; i < messRunden; ++i) {
        kern = std::min(kern, kernLauf(false));
        ohneVerlaufEnde = kernEnde;
        kernMitVerlauf = std::min(kernMitVerlauf, kernLauf(true));
        referenz = std::min(referenz, referenzLauf());
    }
    const auto gleich = [](const TEndstand &e) { return e.pc == referenzEnde.pc && e.akku == referenzEnde.akku; };
    const double kernRate = anzahl / kern;
    const double mitVerlaufRate = anzahl / kernMitVerlauf;
    const double referenzRate = anzahl / referenz;
    std::printf("RUN-Schleife ohne Ereignisse: %lld Befehle in %.3f s = %.1f Mio. Befehle/s (Ziel >= 20)\n",
                static_cast<long long>(anzahl), kern, kernRate / 1e6);
    std::printf("RUN-Schleife mit Aufzeichnung für Schritt zurück: %lld Befehle in %.3f s = %.1f Mio. Befehle/s\n",
                static_cast<long long>(anzahl), kernMitVerlauf, mitVerlaufRate / 1e6);
    std::printf("Referenzschleife auf vorab umgewandelten Zahlen: %lld Befehle in %.3f s = %.1f Mio. Befehle/s\n",
                static_cast<long long>(anzahl), referenz, referenzRate / 1e6);
    std::printf("Endstand pc/Akku: RUN-Schleife %u/%u, Referenzschleife %u/%u%s\n", unsigned(kernEnde.pc),
                unsigned(kernEnde.akku), unsigned(referenzEnde.pc), unsigned(referenzEnde.akku),
                gleich(kernEnde) && gleich(ohneVerlaufEnde) ? "" : " (VERSCHIEDEN!)");
    std::printf("Verhältnis zur Referenzschleife: %.2f (Ziel >= 0.4), mit Aufzeichnung %.2f\n",
                kernRate / referenzRate, mitVerlaufRate / referenzRate);
}

// The history alone as a RUN of the program below fills it: an entry with the
// registers for every instruction, an old cell text and an old display for two of five.
double aufzeichnungAllein(qint64 n)
{
    TMaschinenVerlauf v;
    const QString zelle = QStringLiteral("00.001");
    const QString anzeige = QStringLiteral("A00.001");
    TMaschinenZustand z;
    const auto start = std::chrono::steady_clock::now();
    for (qint64 i = 0; i < n; ++i) {
        v.befehlBeginnt(z, false);
        z.pc = quint16((z.pc + 1) % 5);
        if (z.pc == 3)
            v.zelleMerken(10, zelle);
        else if (z.pc == 4)
            v.anzeigeMerken(anzeige);
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (v.anzahl() != TMaschinenVerlauf::groesse)
        std::printf("(Verlauf unvollständig: %d)\n", v.anzahl());
    return s;
}

// The step-back history: a program that writes a cell and the display in every round
// (the history keeps an old cell text and an old display for two of its five
// instructions). Its RUN keeps the history on every instruction; so does the arithmetic
// loop above, with only the registers. Then the whole ring is taken back.
void schrittZurueck()
{
    double allein = 1e9;
    // 0: lda 10, 1: neg, 2: abs 10, 3: anz, 4: spu 0
    const QStringList schreibend{"05.010", "14.000", "06.010", "02.000", "09.000"};
    double besteLauf = 1e9;
    double besteZurueck = 1e9;
    double bytesJeBefehl = 0;
    int zurueck = 0;
    for (int runde = 0; runde < messRunden; ++runde) {
        TSimulierteZeit zeit;
        TVirtuellePins pins(zeit);
        TSkriptDialoge dialoge;
        TMaschine m(pins, dialoge);
        m.FormActivate();
        for (int a = 0; a < schreibend.size(); ++a)
            m.speichern(quint16(a), schreibend[a]);
        m.speichern(10, QStringLiteral("00.001"));
        m.laufGrenze = anzahl / 4;
        auto start = std::chrono::steady_clock::now();
        m.RunBtnClick();
        besteLauf = std::min(besteLauf, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        bytesJeBefehl = double(m.verlauf().bytes()) / m.verlauf().anzahl();
        zurueck = m.verlauf().anzahl();
        start = std::chrono::steady_clock::now();
        while (m.zurueckMoeglich())
            m.Schrittzurueck1Click();
        besteZurueck =
            std::min(besteZurueck, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        allein = std::min(allein, aufzeichnungAllein(anzahl / 4));
    }
    std::printf("Schritt zurück, Aufzeichnung allein: %.1f ns je Befehl (Ziel < 1000 ns)\n",
                allein / double(anzahl / 4) * 1e9);
    std::printf("Schritt zurück, RUN mit Aufzeichnung, Zelle und Anzeige in jeder Runde: %.1f ns je Befehl\n",
                besteLauf / double(anzahl / 4) * 1e9);
    std::printf("Schritt zurück, Speicher: %.1f Bytes je aufgezeichnetem Befehl (Ziel < 64)\n", bytesJeBefehl);
    std::printf("Schritt zurück, %d Befehle zurückgenommen: %.1f ns je Befehl\n", zurueck,
                besteZurueck / zurueck * 1e9);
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
    schrittZurueck();
    ueberschreitung(0.99, 1000);
    ueberschreitung(33.3, 60);
    return 0;
}
