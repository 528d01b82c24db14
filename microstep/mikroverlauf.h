// lumbra's way back: a bounded ring of the machine's state before each trigger or
// clicked action (data path, registers with their looks, sequencer), and the cells the
// Write gate overwrote in between, so that "Mikroschritt zurück" puts all of it back.
#pragma once

#include "datenpfad.h"
#include "steuerwerk.h"

#include <deque>
#include <vector>

class TMikroVerlauf
{
public:
    // The most states kept; the oldest goes when a new one comes.
    static constexpr int tiefe = 10'000;

    // Watches the data path's Write gate (its vorZellSchreiben) while it lives.
    TMikroVerlauf(TDatenpfad &datenpfad, TSteuerwerk &steuerwerk);
    ~TMikroVerlauf();
    TMikroVerlauf(const TMikroVerlauf &) = delete;
    TMikroVerlauf &operator=(const TMikroVerlauf &) = delete;

    // Records the state as it is now, before an action changes it.
    void aufnehmen();
    // Records the state as it is now before the user's edit of a cell, with the cell's
    // text before it; going back puts the text back.
    void bearbeitungAufnehmen(quint16 zelle, const QString &alt);
    // The cell of the user's edit that is the newest entry; -1 when the newest entry is
    // no edit or there is none.
    int neuesteBearbeitung() const;
    // Drops the state recorded last when the machine still is in it (the action changed
    // nothing; which gates count as active does not matter here).
    void verwerfenWennUnveraendert();
    // Puts the state recorded last back (cells included) and drops it; false when there
    // is none.
    bool zurueck();
    // Forgets every state: what came before cannot be reached any more.
    void leeren();

    int anzahl() const { return m_anzahl; }
    bool leer() const { return m_anzahl == 0; }

private:
    struct TEintrag
    {
        TDatenpfad::TZustand dp;
        TSteuerwerk::TZustand sw;
        qint64 zellStand = 0; // how many cell writes had been logged when it was taken
        int bearbeitung = -1; // the cell a user's edit changed, -1 for any other action
    };
    struct TZellAlt
    {
        quint16 zelle;
        QString text;
    };

    TEintrag &eintrag(int i) { return m_ring[(m_anfang + i) % tiefe]; }
    const TEintrag &eintrag(int i) const { return m_ring[(m_anfang + i) % tiefe]; }
    qint64 zellEnde() const { return m_zellBasis + qint64(m_zellen.size()); }

    TDatenpfad &m_dp;
    TSteuerwerk &m_sw;
    std::vector<TEintrag> m_ring; // grows up to tiefe, then is reused in a circle
    int m_anfang = 0;
    int m_anzahl = 0;
    std::deque<TZellAlt> m_zellen; // the old texts of overwritten cells, in order
    qint64 m_zellBasis = 0;        // the number of the first of them
};
