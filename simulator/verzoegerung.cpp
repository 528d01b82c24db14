// The delay of vzg as a state of the machine: it begins with the instruction and ends
// when the pins' clock has passed its end, however the slices fall. With interrupts on,
// E1 is sampled at the end of every slice of 0.99 ms, so a vzg n lasts n × 0.99 ms and
// an edge does not shorten it. Where the lines are known to keep their states, the
// samples in between are passed over without reading: they could not differ.
#include "maschine.h"

#include "pins.h"

#include <limits>

namespace {

// One slice of a delay with interrupts on.
constexpr double scheibeMs = 0.99;

} // namespace

void TMaschine::verzoegerungBeginnen(quint16 n)
{
    TVerzoegerung &v = m_verzoegerung;
    v = TVerzoegerung{};
    v.aktiv = true;
    v.mitInterrupt = !m_zustand.irGesperrt;
    const double jetzt = m_pins.elapsedMs();
    v.ende = jetzt;
    if (!v.mitInterrupt) {
        v.ende = jetzt + n;
        return;
    }
    v.rest = n;
    v.probe = jetzt + scheibeMs;
    // Each slice reads E1 as it begins and again as it ends.
    if (n > 0)
        m_zustand.e1Alt = quint16(m_pins.leseE(1));
}

double TMaschine::zeitGrenze() const
{
    if (m_laeuft && !m_schrittBefehl && laufZeitGrenze >= 0)
        return m_laufStart + laufZeitGrenze;
    return std::numeric_limits<double>::infinity();
}

bool TMaschine::verzoegerungWeiter(double &bis)
{
    TVerzoegerung &v = m_verzoegerung;
    const double grenze = zeitGrenze();
    const double jetzt = m_pins.elapsedMs();
    if (!v.mitInterrupt) {
        const double ende = qMin(v.ende, grenze);
        if (jetzt < ende) {
            bis = ende;
            return false;
        }
        v.aktiv = false;
        return true;
    }
    for (;;) {
        if (v.rest == 0 || v.probe > grenze) {
            const double ende = v.rest == 0 ? v.ende : grenze;
            if (jetzt < ende) {
                bis = ende;
                return false;
            }
            v.aktiv = false;
            return true;
        }
        if (v.probe <= jetzt) {
            // The end of a slice: E1 read, the edge tested, the next slice begun.
            if (!m_zustand.irGesperrt) {
                m_zustand.e1Neu = quint16(m_pins.leseE(1));
                flankeTesten();
            }
            v.ende = v.probe;
            if (--v.rest > 0) {
                m_zustand.e1Alt = quint16(m_pins.leseE(1));
                v.probe += scheibeMs;
            }
            continue;
        }
        const double stabil = m_pins.eingaengeStabilBis();
        if (v.probe >= stabil) {
            bis = v.probe;
            return false;
        }
        // Every slice that ends before the lines may change reads what the last reading
        // read: no edge. The ends are added up one by one, as the slices would have been
        // waited, so the delay ends on exactly the same reading of the clock.
        while (v.rest > 0 && v.probe < stabil && v.probe <= grenze) {
            v.ende = v.probe;
            if (--v.rest > 0)
                v.probe += scheibeMs;
        }
        if (!m_zustand.irGesperrt)
            m_zustand.e1Neu = m_zustand.e1Alt;
    }
}

bool TMaschine::verzoegerungBeenden(double &bis)
{
    if (!verzoegerungWeiter(bis))
        return false;
    if (m_laeuft && !m_schrittBefehl && m_verzoegerung.ende > m_naechsterBefehl)
        m_naechsterBefehl = m_verzoegerung.ende;
    befehlBeenden();
    return true;
}

void TMaschine::verzoegerungAbwarten()
{
    double bis = 0;
    while (!verzoegerungBeenden(bis))
        m_pins.warteBis(bis);
}
