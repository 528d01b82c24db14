/*
 * An action either runs at once or waits in a first-in, first-out queue; both ways end in starten.
 */
#include "aktionsschlange.h"

void TAktionsSchlange::starten(const TAktion &aktion)
{
    if (ausfuehren)
        ausfuehren(aktion);
    else
        aktion();
}

void TAktionsSchlange::einreihen(TAktion aktion)
{
    if (m_warten.empty() && frei()) {
        starten(aktion);
        return;
    }
    m_warten.push_back(std::move(aktion));
}

void TAktionsSchlange::abarbeiten()
{
    if (m_amAbarbeiten)
        return;
    m_amAbarbeiten = true;
    // Clears the flag even when an action throws; otherwise later calls would return at once.
    struct TZurueck
    {
        bool &f;
        ~TZurueck() { f = false; }
    } zurueck{m_amAbarbeiten};
    while (!m_warten.empty() && frei()) {
        // Taken out before it runs, because the action may itself call einreihen.
        const TAktion aktion = std::move(m_warten.front());
        m_warten.pop_front();
        starten(aktion);
    }
}
