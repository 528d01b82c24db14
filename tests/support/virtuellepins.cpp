/*
 * Keeps a port's pins in memory: m_comNr is nonzero while it is open, and pin reads and writes
 * check that first. Waits and clock readings go to the time base, held by reference, so it must
 * outlive this object.
 */
#include "virtuellepins.h"

#include "zeitbasis.h"

#include <limits>

TVirtuellePins::TVirtuellePins(IZeitbasis &zeit) : m_zeit(zeit) {}

void TVirtuellePins::schreibeA(int nr, qint32 wert)
{
    if (m_comNr == 0 || nr < 0 || nr > 2)
        return;
    ausgaenge[nr] = wert != 0;
    const TPinSchreiben s{nr, wert, m_zeit.elapsedMs()};
    // State and record are complete before the callback runs, so beimSchreiben already finds this
    // write in them.
    geschrieben.append(s);
    if (beimSchreiben)
        beimSchreiben(s);
}

qint32 TVirtuellePins::leseE(int nr)
{
    if (m_comNr == 0 || nr < 0 || nr > 3)
        return -1;
    if (eingangsVerlauf)
        return eingangsVerlauf(nr, m_zeit.elapsedMs()) ? 1 : 0;
    return eingaenge[nr] ? 1 : 0;
}

void TVirtuellePins::waitMs(double ms)
{
    m_zeit.waitMs(ms);
}

double TVirtuellePins::elapsedMs() const
{
    return m_zeit.elapsedMs();
}

void TVirtuellePins::warteBis(double t)
{
    m_zeit.warteBis(t);
}

bool TVirtuellePins::zeitSimuliert() const
{
    return m_zeit.simuliert();
}

double TVirtuellePins::eingaengeStabilBis() const
{
    // A function of time may change at any moment; fixed lines never do.
    if (m_comNr != 0 && eingangsVerlauf)
        return m_zeit.elapsedMs();
    return std::numeric_limits<double>::infinity();
}

qint32 TVirtuellePins::openPort(qint32 n)
{
    // The old port is given up first; a number that vorhanden refuses leaves none open.
    m_comNr = 0;
    if (!vorhanden(n))
        return 0;
    m_comNr = n;
    return n;
}

void TVirtuellePins::closePort()
{
    m_comNr = 0;
}
