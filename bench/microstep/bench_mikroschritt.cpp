// Figures for lumbra's sequencer: triggers per second (button "Mikroschritt", a clock
// tick) running a counting loop with the shipped microcode, without event processing:
// once on the data path and sequencer alone, once through the whole program core (TLumbra,
// whose RAM table's select handler decodes the selected cell and whose way back records
// every trigger, as tk3 micro and the window run it). Wall time and the process's CPU
// time, so that a busy machine shows as such. Then the sequencer alone again with the way
// back recording the state before every trigger, whose extra time is the cost of
// recording one micro-step.
// Usage: bench_mikroschritt [TRIGGER] [MIKROCODE]
#include "datenpfad.h"
#include "lumbra.h"
#include "mikroverlauf.h"
#include "mikrocodetabelle.h"
#include "skriptdialoge.h"
#include "speicher.h"
#include "steuerwerk.h"
#include "zeitbasis.h"

#include <QCoreApplication>

#include <ctime>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Counts cell 100 from 0 to 200 again and again: lda, add, abs, vgl, spb, spu, ako.
const QStringList programm{"05.100", "07.101", "06.100", "10.102", "11.006", "09.000",
                           "04.000", "06.100", "09.000"};
const int messRunden = 3;

double cpuSekunden()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

struct TErgebnis
{
    double sekunden = 0;
    double cpu = 0;
    qint64 befehle = 0; // fetches: the counter at 1 after a trigger
    quint16 zaehler = 0;
};

TErgebnis lauf(const TMikrocode &mikrocode, qint64 trigger, bool aufnehmen)
{
    TSpeicher ram;
    ram.loeschen();
    for (int a = 0; a < programm.size(); ++a)
        ram.speichern(quint16(a), programm[a]);
    ram.speichern(101, QStringLiteral("00.001"));
    ram.speichern(102, QStringLiteral("00.200"));
    TDatenpfad dp(ram);
    TSteuerwerk sw(dp);
    sw.tabellenFuellen(mikrocode);
    sw.Grundschritt();
    TMikroVerlauf verlauf(dp, sw);

    TErgebnis e;
    const double cpu = cpuSekunden();
    const auto start = std::chrono::steady_clock::now();
    for (qint64 i = 0; i < trigger; ++i) {
        if (aufnehmen)
            verlauf.aufnehmen();
        sw.EinzelschrittBtnClick();
        if (sw.mpcZaehler() == 1)
            ++e.befehle;
    }
    e.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    e.cpu = cpuSekunden() - cpu;
    e.zaehler = quint16(ram.wertlesen(100));
    return e;
}

TErgebnis laufMitFenster(const QString &datei, qint64 trigger)
{
    TSimulierteZeit zeit;
    // No box appears in this loop; were one asked for, it is counted and answered with OK.
    TSkriptDialoge dialoge;
    TLumbra l(dialoge, zeit);
    l.mikrocodeDatei = datei;
    l.FormActivate();
    for (int a = 0; a < programm.size(); ++a)
        l.speicher().speichern(quint16(a), programm[a]);
    l.speicher().speichern(101, QStringLiteral("00.001"));
    l.speicher().speichern(102, QStringLiteral("00.200"));
    l.ResetBtnClick();

    TErgebnis e;
    const double cpu = cpuSekunden();
    const auto start = std::chrono::steady_clock::now();
    for (qint64 i = 0; i < trigger; ++i) {
        l.EinzelschrittBtnClick();
        if (l.steuerwerk().mpcZaehler() == 1)
            ++e.befehle;
    }
    // What a record or the window then shows is made once, at the end.
    const QString status = l.datenpfad().statusText();
    Q_UNUSED(status);
    e.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    e.cpu = cpuSekunden() - cpu;
    e.zaehler = quint16(l.speicher().wertlesen(100));
    if (!dialoge.gezeigt.isEmpty())
        std::fprintf(stderr, "%d Meldungen im Lauf\n", int(dialoge.gezeigt.size()));
    return e;
}

void ausgeben(const char *titel, qint64 trigger, const TErgebnis &e)
{
    std::printf("%s: %lld Trigger in %.3f s = %.2f Mio. Trigger/s (Ziel >= 3), CPU %.3f s = %.2f Mio./s\n", titel,
                static_cast<long long>(trigger), e.sekunden, trigger / e.sekunden / 1e6, e.cpu,
                trigger / std::max(e.cpu, 1e-9) / 1e6);
    std::printf("  Dabei geholte Befehle: %lld (%.1f Trigger je Befehl, %.0f Befehle/s); Zähler in Zelle 100: %u\n",
                static_cast<long long>(e.befehle), double(trigger) / double(std::max<qint64>(e.befehle, 1)),
                e.befehle / e.sekunden, unsigned(e.zaehler));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 trigger = argc > 1 ? std::atoll(argv[1]) : 2'000'000;
    const QString datei = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(TK3_MIKROCODE);
    TMikrocode mikrocode;
    try {
        mikrocode.AllesLaden(datei);
    } catch (const std::exception &f) {
        std::fprintf(stderr, "%s\n", f.what());
        return 1;
    }

    // The machine is shared with other work: the best of a few rounds counts.
    TErgebnis best, mitVerlauf, bestFenster;
    best.sekunden = mitVerlauf.sekunden = bestFenster.sekunden = 1e9;
    for (int i = 0; i < messRunden; ++i) {
        const TErgebnis e = lauf(mikrocode, trigger, false);
        if (e.sekunden < best.sekunden)
            best = e;
        const TErgebnis v = lauf(mikrocode, trigger, true);
        if (v.sekunden < mitVerlauf.sekunden)
            mitVerlauf = v;
        const TErgebnis f = laufMitFenster(datei, trigger);
        if (f.sekunden < bestFenster.sekunden)
            bestFenster = f;
    }
    ausgeben("Mikroschritte ohne Ereignisse", trigger, best);
    ausgeben("Dieselben über TLumbra (wie tk3 micro)", trigger, bestFenster);
    std::printf("Mit Rückschritt-Verlauf: %.2f Mio. Trigger/s; Aufnahme je Mikroschritt %.3f µs (Ziel < 2)\n",
                trigger / mitVerlauf.sekunden / 1e6,
                std::max(0.0, mitVerlauf.sekunden - best.sekunden) / double(trigger) * 1e6);
    return 0;
}
