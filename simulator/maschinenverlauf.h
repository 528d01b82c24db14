// The history behind "Schritt zurück": for each executed instruction what it found, kept
// lazily. The registers are copied as the instruction begins; the rest only when it
// changes: the one cell it writes, the display, an output line. A ring of the last
// 10,000 instructions; texts in their usual forms ("05.017", "P   .003") are kept as
// numbers, anything else aside as a whole text.
#pragma once

#include "maschinenzustand.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstddef>
#include <deque>
#include <vector>

// What every instruction's entry holds: the registers and flags as the instruction found
// them (flag is 0 or 1) and the Merker. Kept apart from the rest, so that a RUN writes as
// little memory as it can.
struct TVerlaufRegister
{
    enum Merker : quint8 {
        IrGesperrt = 0x01,
        IrAnstehend = 0x02,
        EingabeLaeuft = 0x04,
        WeiterZeigen = 0x08,
        Geaendert = 0x10, // the RAM's edited flag
        HatZelle = 0x20,
        HatAnzeige = 0x40,
        HatPin = 0x80,
    };

    quint16 pc;
    quint16 ruecksprung;
    quint16 akkuBefehl;
    quint16 akkuWert;
    quint16 e1Alt;
    quint16 e1Neu;
    // 0 or 1; an entry of a user's edit (bearbeitungAufnehmen) carries Bearbeitung
    // beside it. The flag's byte holds the mark: an instruction's entry writes the flag
    // anyway, so a RUN pays nothing for it.
    quint8 flag;
    quint8 merker;

    static constexpr quint8 Bearbeitung = 0x80;
    bool bearbeitung() const { return flag & Bearbeitung; }
};

// A cell's text as it was before a user's edit.
struct TZellText
{
    quint8 zelle;
    QString text;
};

// One instruction's entry as it is taken back: the registers, and the cell and the output
// line only where the Merker bits say so (the texts come beside it).
struct TVerlaufEintrag : TVerlaufRegister
{
    quint8 zelle;  // the address of the cell the instruction wrote
    qint32 pinAlt; // the value the output line had been given before
    quint8 pin;    // the output line 0..2
};

class TMaschinenVerlauf
{
public:
    // How many instructions can be taken back.
    static constexpr int groesse = 10000;

    bool leer() const { return m_anzahl == 0; }
    int anzahl() const { return m_anzahl; }

    // The entry of the instruction that begins now; the oldest goes when the ring is
    // full. The caller fills in the registers and the Merker of the state.
    Q_ALWAYS_INLINE TVerlaufRegister &neu()
    {
        if (m_kopf == m_ende)
            wachsenOderKreisen();
        TVerlaufRegister &e = m_ring[std::size_t(m_kopf)];
        // The oldest entry's texts aside go with it. Whether it has any is asked of the
        // small list of their places, not of the entry: reading the entry about to be
        // overwritten would wait for memory at every instruction.
        if (m_anzahl == groesse)
            aeltestenVergessen();
        else
            ++m_anzahl;
        ++m_kopf;
        return e;
    }

    // The entry of the instruction that begins now, filled with the registers and the
    // Merker of the state it finds; geaendert is the memory's edited flag.
    Q_ALWAYS_INLINE void befehlBeginnt(const TMaschinenZustand &z, bool geaendert)
    {
        TVerlaufRegister &e = neu();
        // Each register is read on its own: the instruction before has just written
        // them one by one, and one wide read across several such writes would have to
        // wait until they reach the cache (the barriers keep the compiler from joining
        // the reads; a RUN measured about a third slower with them joined).
        e.pc = z.pc;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        e.ruecksprung = z.ruecksprung;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        e.akkuBefehl = z.akkuBefehl;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        e.akkuWert = z.akkuWert;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        e.e1Alt = z.e1Alt;
        e.e1Neu = z.e1Neu;
        e.flag = quint8(z.flag);
        e.merker = quint8((z.irGesperrt ? TVerlaufEintrag::IrGesperrt : 0) | (z.irAnstehend ? TVerlaufEintrag::IrAnstehend : 0) |
                          (z.eingabeLaeuft ? TVerlaufEintrag::EingabeLaeuft : 0) |
                          (z.weiterZeigen ? TVerlaufEintrag::WeiterZeigen : 0) | (geaendert ? TVerlaufEintrag::Geaendert : 0));
    }

    // What the newest instruction changed, kept once per instruction: the first change
    // is the one that holds what the instruction found. Ignored while the history is empty.
    void zelleMerken(quint16 adresse, const QString &alt)
    {
        if (m_anzahl > 0 && !(m_ring[letzter()].merker & TVerlaufEintrag::HatZelle))
            zelleAufnehmen(adresse, alt);
    }
    void anzeigeMerken(const QString &alt)
    {
        if (m_anzahl > 0 && !(m_ring[letzter()].merker & TVerlaufEintrag::HatAnzeige))
            anzeigeAufnehmen(alt);
    }
    void pinMerken(int nr, qint32 alt);

    // A user's edit of cells (the table, INP, "RAM löschen", the assembler's transfer)
    // as an entry of its own, in order with the instructions: the registers as they
    // are, the edited flag before it, and the old text of every cell it changed. Taking
    // it back restores the cells and the flag, nothing else.
    void bearbeitungAufnehmen(const TMaschinenZustand &z, bool geaendert, const std::vector<TZellText> &alt);
    // Whether the newest entry is a user's edit.
    bool neuesteIstBearbeitung() const { return m_anzahl > 0 && m_ring[letzter()].bearbeitung(); }

    // Takes the newest entry out, with the texts it kept (null where it kept none).
    // An edit's entry gives its cells' old texts in bearbeitet (the cell and the
    // display stay null), an instruction's leaves it empty. false when there is none.
    bool zuruecknehmen(TVerlaufEintrag &eintrag, QString &zelle, QString &anzeige,
                       std::vector<TZellText> *bearbeitet = nullptr);

    // Forgets every entry.
    void leeren();

    // The memory the history holds now: the ring as allocated and the texts aside.
    std::size_t bytes() const;

private:
    // The index of the newest entry.
    std::size_t letzter() const { return std::size_t(m_kopf == 0 ? m_ende : m_kopf) - 1; }
    void zelleAufnehmen(quint16 adresse, const QString &alt);
    void anzeigeAufnehmen(const QString &alt);
    // Drops the texts aside of the entry at m_kopf, the oldest.
    void aeltestenVergessen()
    {
        while (!m_beiseiteOrte.empty() && m_beiseiteOrte.front() == m_kopf) {
            m_beiseite.pop_front();
            m_beiseiteOrte.pop_front();
            m_beiseiteZellen.pop_front();
        }
    }
    void beiseiteLegen(const QString &text, quint8 zelle = 0)
    {
        m_beiseite.push_back(text);
        m_beiseiteOrte.push_back(int(letzter()));
        m_beiseiteZellen.push_back(zelle);
    }
    // At the ring's end: one more entry while it is not full, else back to its start.
    void wachsenOderKreisen();

    // The registers of each entry, and beside them, at the same index, what only some
    // instructions change (valid where the Merker say so).
    struct TAenderungen
    {
        quint32 zellText;
        quint32 anzeigeText;
        qint32 pinAlt;
        quint8 zelle;
        quint8 pin; // bit 7: the display went aside first
    };
    // The newest entry's changes, with art (HatZelle, HatAnzeige or HatPin) added to its
    // Merker. The entry's first change clears pin: a new entry does not, to keep a RUN's
    // writes few.
    TAenderungen &aenderung(TVerlaufRegister::Merker art);
    std::vector<TVerlaufRegister> m_ring;
    std::vector<TAenderungen> m_aenderungen;
    int m_kopf = 0;   // where the next entry goes
    int m_ende = 0;   // the ring's size now, kept at hand for neu()
    int m_anzahl = 0; // entries that can be taken back, ending before m_kopf
    // The texts that have no short form, in the order of their entries.
    std::deque<QString> m_beiseite;
    std::deque<int> m_beiseiteOrte; // the ring index of each text's entry
    std::deque<quint8> m_beiseiteZellen; // for an edit's texts, the cell of each
};

// The short forms of the display's and the cells' texts.
namespace TVerlaufText {
// 0 stands for "aside": the text is not of a short form.
quint32 packen(const QString &text);
QString auspacken(quint32 gepackt);
} // namespace TVerlaufText
