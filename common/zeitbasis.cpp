/*
 * Implements waiting twice: by polling elapsedMs() until a target is reached, and in simulated
 * time by moving a counter, then telling beimWarten once the new time is set.
 */
#include "zeitbasis.h"

void IZeitbasis::waitMs(double ms)
{
    const double ziel = elapsedMs() + ms;
    while (elapsedMs() < ziel) {
    }
}

void IZeitbasis::warteBis(double t)
{
    while (elapsedMs() < t) {
    }
}

TEchtzeit::TEchtzeit() : m_start(std::chrono::steady_clock::now()) {}

double TEchtzeit::elapsedMs() const
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
}

void TSimulierteZeit::waitMs(double ms)
{
    if (aufzeichnen)
        m_wartezeiten.append(ms);
    if (ms > 0)
        m_jetzt += ms;
    if (beimWarten)
        beimWarten(ms);
}

void TSimulierteZeit::warteBis(double t)
{
    const double ms = t > m_jetzt ? t - m_jetzt : 0.0;
    if (aufzeichnen)
        m_wartezeiten.append(ms);
    // Assigned, not added, since rounding in the difference could miss t; a past t leaves the time
    // unchanged.
    if (t > m_jetzt)
        m_jetzt = t;
    if (beimWarten)
        beimWarten(ms);
}
