#include "fakeleitungen.h"

#include "zeitbasis.h"

TFakeLeitungen::TFakeLeitungen(IZeitbasis *zeit) : m_zeit(zeit) {}

bool TFakeLeitungen::oeffnen(const QString &geraet)
{
    schliessen();
    protokoll.append(QStringLiteral("oeffnen ") + geraet);
    if (geraet.isEmpty() || !vorhanden(geraet))
        return false;
    geoeffnet = geraet;
    einstellungen = geraeteEinstellungen;
    m_abgezogen = false;
    return true;
}

void TFakeLeitungen::schliessen()
{
    if (geoeffnet.isEmpty())
        return;
    protokoll.append(QStringLiteral("schliessen"));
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
    protokoll.append(QStringLiteral("einstellungen %1 %2 %3 %4")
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
    protokoll.append(QString::fromLatin1(name) + (gesetzt ? QStringLiteral(" 1") : QStringLiteral(" 0")));
    if (!benutzbar())
        return;
    zustand = gesetzt;
    const TLeitungsAenderung a{leitung, gesetzt, m_zeit ? m_zeit->elapsedMs() : 0.0};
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
    protokoll.append(QStringLiteral("status"));
    if (!benutzbar())
        return false;
    s = eingangsVerlauf ? eingangsVerlauf(m_zeit ? m_zeit->elapsedMs() : 0.0) : eingaenge;
    return true;
}

void TFakeLeitungen::leseZeitlimitSetzen(quint32 ms)
{
    protokoll.append(QStringLiteral("zeitlimit %1").arg(ms));
    if (benutzbar())
        leseZeitlimit = ms;
}

bool TFakeLeitungen::empfangsPufferLeer()
{
    protokoll.append(QStringLiteral("puffer"));
    return !benutzbar() || empfangen == 0;
}
