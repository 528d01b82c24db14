/*
 * Puts scripted failures in front of the lines in memory. What is logged goes to protokoll before
 * the pull is checked, so a refused call still shows there; then the call reaches
 * TSimulierteLeitungen unless m_abgezogen blocks it. A successful open clears that flag.
 */
#include "skriptleitungen.h"

void TSkriptLeitungen::merken(const QString &aufruf)
{
    if (aufzeichnen)
        protokoll.append(aufruf);
}

bool TSkriptLeitungen::oeffnen(const QString &geraet)
{
    // Gives up the device still open, so even a refused open has closed it and "schliessen" stands
    // before "oeffnen" in the log.
    schliessen();
    merken(QStringLiteral("oeffnen ") + geraet);
    // Kept for oeffnenFehlgrund(), which gives fehlgrund only while the last open failed.
    m_letztesOeffnenGelungen = !geraet.isEmpty() && vorhanden(geraet);
    if (!m_letztesOeffnenGelungen)
        return false;
    m_abgezogen = false;
    return TSimulierteLeitungen::oeffnen(geraet);
}

void TSkriptLeitungen::schliessen()
{
    // Closing with nothing open leaves no trace, so oeffnen() can call this unconditionally.
    if (geoeffnet.isEmpty())
        return;
    merken(QStringLiteral("schliessen"));
    TSimulierteLeitungen::schliessen();
    m_abgezogen = false;
}

bool TSkriptLeitungen::einstellungenLesen(TLeitungsEinstellungen &s)
{
    return !m_abgezogen && TSimulierteLeitungen::einstellungenLesen(s);
}

bool TSkriptLeitungen::einstellungenSchreiben(const TLeitungsEinstellungen &s)
{
    merken(QStringLiteral("einstellungen %1 %2 %3 %4").arg(s.baudRate).arg(s.byteSize).arg(s.parity).arg(s.stopBits));
    return !m_abgezogen && TSimulierteLeitungen::einstellungenSchreiben(s);
}

void TSkriptLeitungen::setRts(bool gesetzt)
{
    merken(gesetzt ? QStringLiteral("rts 1") : QStringLiteral("rts 0"));
    if (!m_abgezogen)
        TSimulierteLeitungen::setRts(gesetzt);
}

void TSkriptLeitungen::setDtr(bool gesetzt)
{
    merken(gesetzt ? QStringLiteral("dtr 1") : QStringLiteral("dtr 0"));
    if (!m_abgezogen)
        TSimulierteLeitungen::setDtr(gesetzt);
}

void TSkriptLeitungen::setBreak(bool gesetzt)
{
    merken(gesetzt ? QStringLiteral("break 1") : QStringLiteral("break 0"));
    if (!m_abgezogen)
        TSimulierteLeitungen::setBreak(gesetzt);
}

void TSkriptLeitungen::ausgangGeaendert(const TLeitungsAenderung &a)
{
    if (aufzeichnen)
        aenderungen.append(a);
    TSimulierteLeitungen::ausgangGeaendert(a);
}

bool TSkriptLeitungen::modemStatusLesen(TModemStatus &s)
{
    merken(QStringLiteral("status"));
    return !m_abgezogen && TSimulierteLeitungen::modemStatusLesen(s);
}

void TSkriptLeitungen::leseZeitlimitSetzen(quint32 ms)
{
    merken(QStringLiteral("zeitlimit %1").arg(ms));
    if (benutzbar())
        leseZeitlimit = ms;
}

bool TSkriptLeitungen::empfangsPufferLeer()
{
    merken(QStringLiteral("puffer"));
    // Closed or pulled out counts as empty, whatever empfangen says.
    return !benutzbar() || empfangen == 0;
}
