// Fuzz target: quarzo's machine executing arbitrary cell texts. Lines 1 to 128 of the
// input fill the cells as a RAM image file does; each further line names an action of
// "tk3 keys" (a key such as RUN, STEP, 7 or PC, or a menu item such as COM or IRHL),
// "E:BBBB" sets the input lines E0 to E3, "E1TAKT:N" lets E1 change every N ms; at most
// 32 of them, unknown lines are skipped. Without any action: COM, then RUN. The virtual
// port runs on simulated time, so vzg costs nothing, and every RUN is bounded by an
// instruction limit and by simulated time (as STOP would end it).
#include "fuzzziel.h"

#include "aktionen.h"
#include "benutzeraktion.h"
#include "maschine.h"
#include "ramdatei.h"
#include "simulierteleitungen.h"
#include "skriptdialoge.h"
#include "tcom.h"
#include "textdatei.h"
#include "zeitbasis.h"

namespace {

constexpr qint64 befehlsGrenze = 1000;
// Machine time one action may take; with interrupts on, a delay costs a pin read
// per millisecond.
constexpr double zeitGrenzeMs = 2000.0;
constexpr int hoechstAktionen = 32;

// "E:BBBB" and "E1TAKT:N"; false for any other line.
bool leitungenEinstellen(const QString &zeile, TSimulierteLeitungen &leitungen)
{
    if (zeile.size() == 6 && zeile.startsWith(QLatin1String("E:"))) {
        const auto an = [&](int nr) { return zeile[2 + nr] == QLatin1Char('1'); };
        leitungen.eingaenge = TModemStatus{an(0), an(1), an(2), an(3)};
        leitungen.eingangsVerlauf = nullptr;
        return true;
    }
    if (zeile.startsWith(QLatin1String("E1TAKT:"))) {
        bool ok = false;
        const int takt = zeile.mid(7).toInt(&ok);
        if (!ok || takt < 1 || takt > 1000)
            return false;
        leitungen.eingangsVerlauf = [&leitungen, takt](double ms) {
            TModemStatus s = leitungen.eingaenge;
            s.dsr = (qint64(ms) / takt) % 2 == 1;
            return s;
        };
        return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray inhalt = eingabeBytes(daten, groesse);

    TSimulierteZeit zeit;
    zeit.aufzeichnen = false;
    TSimulierteLeitungen leitungen(&zeit);
    TCom pins(leitungen, zeit);
    TSkriptDialoge dialoge;
    TMaschine m(pins, dialoge);
    m.laufGrenze = befehlsGrenze;
    // Each RUN ends after zeitGrenzeMs of simulated time as well.
    m.laufZeitGrenze = zeitGrenzeMs;
    m.FormActivate();
    // The cells as "Öffnen" puts them in.
    m.speicher().alleSetzen(ramZellenAusBytes(inhalt));

    QStringList aktionen;
    const QStringList zeilen = zeilenTrennen(cp1252ZuText(inhalt));
    for (qsizetype i = ramZellen; i < zeilen.size() && aktionen.size() < hoechstAktionen; ++i) {
        const QString &zeile = zeilen[i];
        const TAktion *a = aktionFinden(zeile);
        if ((a && a->befehlszeile) || zeile.startsWith(QLatin1String("E:")) || zeile.startsWith(QLatin1String("E1TAKT:")))
            aktionen.append(zeile);
    }
    if (aktionen.isEmpty())
        aktionen = {QStringLiteral("COM"), QStringLiteral("RUN")};

    for (const QString &name : aktionen) {
        if (leitungenEinstellen(name, leitungen))
            continue;
        const TAktion *a = aktionFinden(name);
        if (!a || !a->befehlszeile)
            continue;
        benutzeraktion(dialoge, [&] { a->ausfuehren(m); });
    }
    m.programmEnde();
    return 0;
}
