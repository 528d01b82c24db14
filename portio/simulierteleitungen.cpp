/*
 * Keeps the lines of a serial device in memory, where a non-empty device name means open. Output
 * calls store the new level and then report it with the time of the change; status reads answer
 * from a fixed record or a function of the same clock. With no device open, writes are dropped and
 * reads fail.
 */
#include "simulierteleitungen.h"

#include "zeitbasis.h"

#include <limits>

TSimulierteLeitungen::TSimulierteLeitungen(IZeitbasis *zeit) : m_zeit(zeit) {}

double TSimulierteLeitungen::zeitJetzt() const
{
    return m_zeit ? m_zeit->elapsedMs() : 0.0;
}

bool TSimulierteLeitungen::oeffnen(const QString &geraet)
{
    schliessen();
    // An empty name fails only after the device in use has been closed, so none is open then.
    if (geraet.isEmpty())
        return false;
    geoeffnet = geraet;
    einstellungen = geraeteEinstellungen;
    return true;
}

void TSimulierteLeitungen::schliessen()
{
    geoeffnet.clear();
}

bool TSimulierteLeitungen::einstellungenLesen(TLeitungsEinstellungen &s)
{
    if (geoeffnet.isEmpty())
        return false;
    s = einstellungen;
    return true;
}

bool TSimulierteLeitungen::einstellungenSchreiben(const TLeitungsEinstellungen &s)
{
    if (geoeffnet.isEmpty())
        return false;
    einstellungen = s;
    return true;
}

void TSimulierteLeitungen::setzen(TAusgangsLeitung leitung, bool gesetzt, bool &zustand)
{
    if (geoeffnet.isEmpty())
        return;
    // Stored before it is reported, so a receiver that reads the field sees the new level.
    zustand = gesetzt;
    ausgangGeaendert(TLeitungsAenderung{leitung, gesetzt, zeitJetzt()});
}

void TSimulierteLeitungen::ausgangGeaendert(const TLeitungsAenderung &a)
{
    if (beimSetzen)
        beimSetzen(a);
}

void TSimulierteLeitungen::setRts(bool gesetzt)
{
    setzen(TAusgangsLeitung::Rts, gesetzt, rts);
}

void TSimulierteLeitungen::setDtr(bool gesetzt)
{
    setzen(TAusgangsLeitung::Dtr, gesetzt, dtr);
}

void TSimulierteLeitungen::setBreak(bool gesetzt)
{
    setzen(TAusgangsLeitung::Break, gesetzt, brk);
}

bool TSimulierteLeitungen::modemStatusLesen(TModemStatus &s)
{
    if (geoeffnet.isEmpty())
        return false;
    s = eingangsVerlauf ? eingangsVerlauf(zeitJetzt()) : eingaenge;
    return true;
}

double TSimulierteLeitungen::eingaengeStabilBis(double jetztMs) const
{
    // A fixed record has no scheduled change, hence infinity. With a function whose next change is
    // told as 120, a call at 100 returns 120; with no forecast it returns 100.
    if (!eingangsVerlauf)
        return std::numeric_limits<double>::infinity();
    return naechsteAenderung ? naechsteAenderung(jetztMs) : jetztMs;
}
