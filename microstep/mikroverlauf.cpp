/*
 * Keeps up to tiefe earlier states of data path and sequencer in a ring, and beside it a queue of
 * overwritten cell texts, so that no state needs a copy of the memory. Each state's zellStand
 * marks where its cell writes begin in the queue, and zurueck undoes them back to that mark.
 */
#include "mikroverlauf.h"

#include "speicher.h"

TMikroVerlauf::TMikroVerlauf(TDatenpfad &datenpfad, TSteuerwerk &steuerwerk) : m_dp(datenpfad), m_sw(steuerwerk)
{
    m_dp.vorZellSchreiben = [this](quint16 zelle, const QString &alt) {
        // Without a recorded state nothing can go back to the old text.
        if (m_anzahl > 0)
            m_zellen.push_back({zelle, alt});
    };
}

TMikroVerlauf::~TMikroVerlauf()
{
    // The hook holds this object's address and must not outlive it.
    m_dp.vorZellSchreiben = nullptr;
}

void TMikroVerlauf::aufnehmen()
{
    if (m_anzahl == tiefe) {
        m_anfang = (m_anfang + 1) % tiefe;
        --m_anzahl;
        // The cell writes before the new oldest state are out of reach now.
        const qint64 bis = eintrag(0).zellStand;
        // With base 5 and bis 8, three entries go and the base becomes 8, so the marks of the
        // remaining states stay valid.
        while (m_zellBasis < bis && !m_zellen.empty()) {
            m_zellen.pop_front();
            ++m_zellBasis;
        }
    }
    if (int(m_ring.size()) < tiefe && m_anfang + m_anzahl == int(m_ring.size()))
        m_ring.emplace_back();
    TEintrag &e = eintrag(m_anzahl);
    e.dp = m_dp.zustand();
    e.sw = m_sw.zustand();
    e.zellStand = zellEnde();
    e.bearbeitung = -1;
    ++m_anzahl;
}

void TMikroVerlauf::bearbeitungAufnehmen(quint16 zelle, const QString &alt)
{
    aufnehmen();
    // The state is taken first, so the cell entry lies beyond its mark and is undone with it.
    eintrag(m_anzahl - 1).bearbeitung = zelle;
    m_zellen.push_back({zelle, alt});
}

int TMikroVerlauf::neuesteBearbeitung() const
{
    return m_anzahl > 0 ? eintrag(m_anzahl - 1).bearbeitung : -1;
}

void TMikroVerlauf::verwerfenWennUnveraendert()
{
    if (m_anzahl == 0)
        return;
    const TEintrag &e = eintrag(m_anzahl - 1);
    if (e.zellStand != zellEnde() || !(m_sw.zustand() == e.sw))
        return;
    TDatenpfad::TZustand jetzt = m_dp.zustand();
    // A difference in toreAktiv alone does not count as a change.
    jetzt.toreAktiv = e.dp.toreAktiv;
    if (jetzt == e.dp)
        --m_anzahl;
}

bool TMikroVerlauf::zurueck()
{
    if (m_anzahl == 0)
        return false;
    const TEintrag &e = eintrag(m_anzahl - 1);
    // The cells first, the latest write undone first.
    while (zellEnde() > e.zellStand) {
        const TZellAlt &z = m_zellen.back();
        m_dp.ram().speichern(z.zelle, z.text);
        m_zellen.pop_back();
    }
    m_dp.meldungenSammeln(true);
    m_dp.zustandSetzen(e.dp);
    m_sw.zustandSetzen(e.sw);
    m_dp.meldungenSammeln(false);
    --m_anzahl;
    return true;
}

void TMikroVerlauf::leeren()
{
    m_anzahl = 0;
    m_anfang = 0;
    // The base moves past the dropped entries, so positions keep counting upwards.
    m_zellBasis += qint64(m_zellen.size());
    m_zellen.clear();
}
