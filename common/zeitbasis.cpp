#include "zeitbasis.h"

void IZeitbasis::waitMs(double ms)
{
    const double ziel = elapsedMs() + ms;
    while (elapsedMs() < ziel) {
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
