/*
 * Plays a serial device entirely in memory. Writes to the output lines are stored as set or
 * cleared and read back as lamps through the level convention; RTS also feeds the upload receiver,
 * which gets each change of A0 with a moment on its own clock. In the other direction, a modem
 * status read combines switches, push button and pulse generator into input levels and maps them
 * to line states. The calls that touch the lines need an open port, while the trainer's own
 * controls work with it closed too.
 */
#include "virtuellertrainer.h"

#include "zeitbasis.h"

#include <algorithm>
#include <cmath>

TVirtuellerTrainer::TVirtuellerTrainer(IZeitbasis &zeit, QObject *parent) : QObject(parent), m_zeit(zeit)
{
    // Runs inside the receiver's calls, so an RTS change that alters the reception emits
    // empfangGeaendert before zustandGeaendert.
    m_empfaenger.geaendert = [this] { emit empfangGeaendert(); };
}

// ---- the serial-lines seam ------------------------------------------------------------

bool TVirtuellerTrainer::oeffnen(const QString &geraet)
{
    // Closing comes first, so a wrong name also ends an open connection, and reopening emits
    // false, then true.
    schliessen();
    if (geraet != QLatin1String(geraeteName))
        return false;
    m_offen = true;
    emit offenGeaendert(true);
    return true;
}

void TVirtuellerTrainer::schliessen()
{
    if (!m_offen)
        return;
    m_offen = false;
    emit offenGeaendert(false);
}

bool TVirtuellerTrainer::offen() const
{
    return m_offen;
}

bool TVirtuellerTrainer::einstellungenLesen(TLeitungsEinstellungen &s)
{
    if (!m_offen)
        return false;
    s = m_einstellungen;
    return true;
}

bool TVirtuellerTrainer::einstellungenSchreiben(const TLeitungsEinstellungen &s)
{
    if (!m_offen)
        return false;
    m_einstellungen = s;
    return true;
}

double TVirtuellerTrainer::empfangsJetzt() const
{
    // If moment 5000 was told while the time base read 5010, a call at 5030 gives 5020.
    return m_empfangsZeit + (m_zeit.elapsedMs() - m_empfangsZeitBei);
}

double TVirtuellerTrainer::empfangsZeit(double zeitMs)
{
    // The receiver's times never go backwards, also where a moment of the sender and
    // one of the time base meet.
    m_empfangsZeit = std::max(zeitMs, m_empfangsZeit);
    // Taken even when the older moment was kept, so the clock runs on from there: 5080 after 5100
    // counts as 5100.
    m_empfangsZeitBei = m_zeit.elapsedMs();
    return m_empfangsZeit;
}

void TVirtuellerTrainer::a0Melden(std::optional<double> zeitMs)
{
    // lampe(0) is read here, so callers must store the new line state or convention first.
    m_empfaenger.pegel(empfangsZeit(zeitMs ? *zeitMs : empfangsJetzt()), lampe(0));
}

void TVirtuellerTrainer::empfangPruefen()
{
    m_empfaenger.zeit(empfangsJetzt());
}

void TVirtuellerTrainer::setRts(bool gesetzt)
{
    // Only changes count: the RUN loop may write a line again and again.
    if (!m_offen || m_rts == gesetzt)
        return;
    m_rts = gesetzt;
    a0Melden();
    emit zustandGeaendert();
}

void TVirtuellerTrainer::setRtsFuer(bool gesetzt, double sollMs)
{
    if (!m_offen || m_rts == gesetzt)
        return;
    m_rts = gesetzt;
    a0Melden(sollMs);
    emit zustandGeaendert();
}

void TVirtuellerTrainer::setDtr(bool gesetzt)
{
    if (!m_offen || m_dtr == gesetzt)
        return;
    m_dtr = gesetzt;
    emit zustandGeaendert();
}

void TVirtuellerTrainer::setBreak(bool gesetzt)
{
    if (!m_offen || m_brk == gesetzt)
        return;
    m_brk = gesetzt;
    emit zustandGeaendert();
}

bool TVirtuellerTrainer::modemStatusLesen(TModemStatus &s)
{
    if (!m_offen)
        return false;
    const double jetzt = m_zeit.elapsedMs();
    // All four inputs are sampled at the same moment, jetzt.
    const auto leitung = [&](int nr) { return pegelAbbilden(m_pegel, eingangBei(nr, jetzt) ? 1 : 0) != 0; };
    s.dcd = leitung(0);
    s.dsr = leitung(1);
    s.cts = leitung(2);
    s.ri = leitung(3);
    // This read has seen the press; once let go, the button gives E1 nothing more.
    if (m_druckOffen) {
        // Cleared only after E1 was sampled above. While the button is still held, taster() stays
        // true, so no signal is due.
        m_druckOffen = false;
        if (!m_taster)
            emit zustandGeaendert();
    }
    return true;
}

void TVirtuellerTrainer::leseZeitlimitSetzen(quint32 ms)
{
    if (m_offen)
        m_leseZeitlimit = ms;
}

bool TVirtuellerTrainer::empfangsPufferLeer()
{
    // The trainer sends no characters.
    return true;
}

// ---- the trainer's side ---------------------------------------------------------------

TPegel TVirtuellerTrainer::pegel() const
{
    return m_pegel;
}

void TVirtuellerTrainer::setPegel(TPegel p)
{
    if (p == m_pegel)
        return;
    // The lines stay; what they mean to the trainer turns round, the receiver's A0 too.
    m_pegel = p;
    a0Melden();
    emit zustandGeaendert();
}

bool TVirtuellerTrainer::lampe(int nr) const
{
    switch (nr) {
    case 0: return logisch(m_rts);
    case 1: return logisch(m_brk);
    case 2: return logisch(m_dtr);
    default: return false;
    }
}

bool TVirtuellerTrainer::schalter(int nr) const
{
    return nr >= 0 && nr < 4 && m_schalter[nr];
}

void TVirtuellerTrainer::setSchalter(int nr, bool an)
{
    if (nr < 0 || nr >= 4 || m_schalter[nr] == an)
        return;
    m_schalter[nr] = an;
    emit zustandGeaendert();
}

bool TVirtuellerTrainer::taster() const
{
    return m_taster || m_druckOffen;
}

void TVirtuellerTrainer::setTaster(bool gedrueckt)
{
    if (gedrueckt == m_taster)
        return;
    m_taster = gedrueckt;
    // Letting go leaves this set until the next read; two clicks between two reads therefore count
    // as one.
    if (gedrueckt)
        m_druckOffen = true;
    emit zustandGeaendert();
}

int TVirtuellerTrainer::pulsgeber() const
{
    return m_pulsgeber;
}

void TVirtuellerTrainer::setPulsgeber(int proSekunde)
{
    // Out of range values are clamped: 25 becomes 20, -3 becomes 0. Setting the same rate again
    // still restarts the period.
    m_pulsgeber = qBound(0, proSekunde, 20);
    m_pulsStart = m_zeit.elapsedMs();
    emit zustandGeaendert();
}

bool TVirtuellerTrainer::eingangBei(int nr, double zeitMs) const
{
    if (nr < 0 || nr >= 4)
        return false;
    if (m_schalter[nr])
        return true;
    if (nr != 1)
        return false;
    if (m_taster || m_druckOffen)
        return true;
    // Without this exit the period would be infinite and E1 would stay at 1.
    if (m_pulsgeber == 0)
        return false;
    // Logical 1 for the first half of every period, counted from the setting.
    const double periode = 1000.0 / m_pulsgeber;
    // At 4 pulses per second the period is 250 ms: 300 ms after the setting the remainder is 50,
    // below 125, so 1; after 200 ms it is 0.
    return std::fmod(zeitMs - m_pulsStart, periode) < periode / 2;
}

bool TVirtuellerTrainer::eingang(int nr) const
{
    return eingangBei(nr, m_zeit.elapsedMs());
}

TUploadEmpfaenger &TVirtuellerTrainer::empfaenger()
{
    return m_empfaenger;
}

void TVirtuellerTrainer::cal()
{
    // Starting on the receiver's clock keeps the first phase measured against the same times as
    // later changes.
    m_empfaenger.bereit(empfangsZeit(empfangsJetzt()), lampe(0));
}
