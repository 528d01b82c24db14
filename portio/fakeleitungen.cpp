/*
 * Plays a serial device in memory: output calls set plain fields and tell an observer, status
 * reads answer from a fixed record or a function of time. Access depends on one test, a device
 * name held and the adapter not pulled out, which opening establishes and closing ends. Calls that
 * are logged enter the log before that test, so refused ones appear there as well.
 */
#include "fakeleitungen.h"

#include <limits>

#include "zeitbasis.h"

TFakeLeitungen::TFakeLeitungen(IZeitbasis *zeit) : m_zeit(zeit) {}

void TFakeLeitungen::merken(const QString &aufruf)
{
    if (aufzeichnen)
        protokoll.append(aufruf);
}

bool TFakeLeitungen::oeffnen(const QString &geraet)
{
    // Closing comes first, so a failed open also leaves no device in use, and the log shows
    // "schliessen" ahead of "oeffnen" when one was open.
    schliessen();
    merken(QStringLiteral("oeffnen ") + geraet);
    m_letztesOeffnenGelungen = !geraet.isEmpty() && vorhanden(geraet);
    if (!m_letztesOeffnenGelungen)
        return false;
    geoeffnet = geraet;
    einstellungen = geraeteEinstellungen;
    m_abgezogen = false;
    return true;
}

void TFakeLeitungen::schliessen()
{
    // A pulled-out device still has its name here, so closing it is logged and clears the flag.
    if (geoeffnet.isEmpty())
        return;
    merken(QStringLiteral("schliessen"));
    geoeffnet.clear();
    m_abgezogen = false;
}

bool TFakeLeitungen::einstellungenLesen(TLeitungsEinstellungen &s)
{
    if (!benutzbar())
        return false;
    s = einstellungen;
    return true;
}

bool TFakeLeitungen::einstellungenSchreiben(const TLeitungsEinstellungen &s)
{
    merken(QStringLiteral("einstellungen %1 %2 %3 %4")
               .arg(s.baudRate)
               .arg(s.byteSize)
               .arg(s.parity)
               .arg(s.stopBits));
    if (!benutzbar())
        return false;
    einstellungen = s;
    return true;
}

void TFakeLeitungen::setzen(TAusgangsLeitung leitung, bool gesetzt, bool &zustand, const char *name)
{
    merken(QString::fromLatin1(name) + (gesetzt ? QStringLiteral(" 1") : QStringLiteral(" 0")));
    if (!benutzbar())
        return;
    // The field is updated before the observer runs, so a callback that reads it sees the new
    // level.
    zustand = gesetzt;
    const TLeitungsAenderung a{leitung, gesetzt, m_zeit ? m_zeit->elapsedMs() : 0.0};
    if (aufzeichnen)
        aenderungen.append(a);
    if (beimSetzen)
        beimSetzen(a);
}

void TFakeLeitungen::setRts(bool gesetzt)
{
    setzen(TAusgangsLeitung::Rts, gesetzt, rts, "rts");
}

void TFakeLeitungen::setDtr(bool gesetzt)
{
    setzen(TAusgangsLeitung::Dtr, gesetzt, dtr, "dtr");
}

void TFakeLeitungen::setBreak(bool gesetzt)
{
    setzen(TAusgangsLeitung::Break, gesetzt, brk, "break");
}

bool TFakeLeitungen::modemStatusLesen(TModemStatus &s)
{
    merken(QStringLiteral("status"));
    if (!benutzbar())
        return false;
    s = eingangsVerlauf ? eingangsVerlauf(m_zeit ? m_zeit->elapsedMs() : 0.0) : eingaenge;
    return true;
}

double TFakeLeitungen::eingaengeStabilBis(double jetztMs) const
{
    if (!eingangsVerlauf)
        return std::numeric_limits<double>::infinity();
    return naechsteAenderung ? naechsteAenderung(jetztMs) : jetztMs;
}

void TFakeLeitungen::leseZeitlimitSetzen(quint32 ms)
{
    merken(QStringLiteral("zeitlimit %1").arg(ms));
    if (benutzbar())
        leseZeitlimit = ms;
}

bool TFakeLeitungen::empfangsPufferLeer()
{
    merken(QStringLiteral("puffer"));
    // An unusable device counts as empty, so a caller waiting for an empty buffer does not hang on
    // it.
    return !benutzbar() || empfangen == 0;
}
