// The random programs that run on both of the kit's machines, and the test whether a
// program (an example) can run on both. Used by the co-simulation and by the check of
// the shipped microcode's gates.
#pragma once

#include "speicher.h"
#include "wortregeln.h"
#include "zahlen.h"

#include <QList>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <vector>

// A random program is built from the seed alone (QRandomGenerator, so every platform builds the
// same programs). Every cell is a word lumbra accepts (opcode up to 29, operand up to
// 255) and no instruction uses a port or the resume address (cpe, cpa, rpc): the common
// instruction subset of the two machines.
//   Data: the top D cells (D = 10..25) hold "00.vvv" with values drawn towards the edges
//   (0, 1, 2, 127, 128, 254, 255) and at random; among them the constants 0 and 1,
//   cells of 0 or 1 for neg and und, pointer cells with data addresses, and jump-table
//   cells with code addresses for siu and ret.
//   Code from cell 0 on, block after block, ended by hlt:
//   - a counted loop: ako k, abs i, a body of up to three instructions, lda i, sub eins,
//     abs i, vgl null, spb out, spu back;
//   - compare and branch: lda x, vgl/vgr/vkl y, spb forward over up to three instructions;
//   - a pointer walk over a data table: lia p, ais q or add, pointer + 1, compare, loop;
//   - neg or und, mostly after loading a 0/1 value;
//   - a single instruction of the subset with operands from the data, constants biased
//     to the edges (so add and sub overflow at 255 and 0), add and sub mostly by one,
//     jumps mostly forward, siu and ret through the jump table;
//   - in one program of ten: an opcode without instruction (00, 18, 24-28) or an
//     address operand of 128..255 (both stop quarzo with an error).
//   Three programs in four are short (up to 40 cells of code).
// Programs may loop for ever or fail: both machines must agree on that too.
class TProgrammGenerator
{
public:
    explicit TProgrammGenerator(quint32 seed) : m_r(seed) {}

    QStringList programm()
    {
        QStringList z(TSpeicher::anzahl, QStringLiteral("00.000"));
        const int d = zahl(10, 25);
        m_daten.clear();
        for (int a = TSpeicher::anzahl - d; a < TSpeicher::anzahl; ++a)
            m_daten << a;
        m_codeEnde = TSpeicher::anzahl - d;
        for (const int a : std::as_const(m_daten))
            m_wert[a] = randwert();
        m_null = nimm();
        m_eins = nimm();
        m_wert[m_null] = 0;
        m_wert[m_eins] = 1;
        m_bits = {nimm(), nimm()};
        for (const int b : std::as_const(m_bits))
            m_wert[b] = zahl(0, 1);
        m_zeiger = {nimm(), nimm()};
        for (const int p : std::as_const(m_zeiger))
            m_wert[p] = datum();
        m_sprungTabelle = nimm();

        m_code.clear();
        const int laenge = mal(75) ? zahl(6, 40) : zahl(6, m_codeEnde - 2);
        // One program in ten gets one instruction that stops quarzo with an error.
        m_fehlerStelle = mal(10) ? zahl(0, laenge - 1) : -1;
        while (int(m_code.size()) < laenge) {
            if (m_fehlerStelle >= 0 && int(m_code.size()) >= m_fehlerStelle) {
                fehlerbefehl();
                m_fehlerStelle = -1;
            }
            block(laenge);
        }
        befehl(1, 0);
        // The jump table points somewhere into the code (or just past it).
        m_wert[m_sprungTabelle] = zahl(0, int(m_code.size()));

        for (int a = 0; a < int(m_code.size()) && a < m_codeEnde; ++a) {
            const TZeile &c = m_code[a];
            const int operand = c.ziel >= 0 ? m_marken.value(c.ziel, 0) : c.operand;
            z[a] = speicherwort(quint16(c.befehl), quint16(operand));
        }
        for (const int a : std::as_const(m_daten))
            z[a] = speicherwort(0, quint16(m_wert[a]));
        return z;
    }

private:
    struct TZeile
    {
        int befehl;
        int operand;
        int ziel; // a label resolved at the end, -1 for none
    };

    int zahl(int von, int bis) { return von + int(m_r.bounded(quint32(bis - von + 1))); }
    bool mal(int prozent) { return zahl(1, 100) <= prozent; }
    int randwert()
    {
        static constexpr int raender[] = {0, 1, 1, 2, 127, 128, 254, 255, 255};
        if (mal(45))
            return raender[zahl(0, int(std::size(raender)) - 1)];
        return mal(50) ? zahl(0, 20) : zahl(0, 255);
    }
    // A data cell not yet given a role (any data cell once all have one).
    int nimm()
    {
        int a = datum();
        for (int i = 0; i < 64 && m_rollen.contains(a); ++i)
            a = datum();
        m_rollen.insert(a);
        return a;
    }
    int datum() { return m_daten[zahl(0, int(m_daten.size()) - 1)]; }
    // A data cell that no loop counts with (the body may write it).
    int frei()
    {
        for (int i = 0; i < 8; ++i) {
            const int a = datum();
            if (!m_rollen.contains(a))
                return a;
        }
        return datum();
    }
    int marke() { return m_naechsteMarke++; }
    // No instruction, or an address out of range.
    void fehlerbefehl()
    {
        static constexpr int ohne[] = {0, 18, 24, 25, 26, 27, 28};
        if (mal(50))
            befehl(ohne[zahl(0, int(std::size(ohne)) - 1)], zahl(0, 255));
        else
            befehl(mal(50) ? 5 : 6, zahl(128, 255));
    }
    void setzen(int m) { m_marken[m] = int(m_code.size()); }
    void befehl(int b, int operand) { m_code.push_back({b, operand, -1}); }
    void sprung(int b, int ziel) { m_code.push_back({b, 0, ziel}); }

    void einzeln(int laenge)
    {
        static constexpr int befehle[] = {2, 3, 4, 4, 5, 5, 5, 6, 6, 7, 7, 7, 8, 8, 9, 10, 10, 11, 11,
                                          12, 12, 13, 13, 14, 15, 19, 20, 21, 23};
        const int b = befehle[zahl(0, int(std::size(befehle)) - 1)];
        switch (b) {
        case 2: befehl(2, mal(80) ? 0 : zahl(0, 255)); break;
        case 3: befehl(3, zahl(0, 9)); break;
        case 4: befehl(4, randwert()); break;
        case 6: befehl(6, frei()); break;
        case 9:
        case 11: {
            // Mostly forward; backward jumps make loops that may not end.
            const int m = marke();
            const int hier = int(m_code.size());
            m_marken[m] = mal(80) ? zahl(std::min(hier + 1, laenge), laenge) : zahl(0, hier);
            sprung(b, m);
            break;
        }
        case 7:
        case 8:
            // Mostly steps of one, so that loops run long before they overflow.
            befehl(b, mal(60) ? m_eins : datum());
            break;
        case 14:
        case 15:
            if (mal(80)) {
                if (mal(50))
                    befehl(5, m_bits[zahl(0, 1)]);
                else
                    befehl(4, zahl(0, 1));
            }
            befehl(b, b == 15 ? (mal(70) ? m_bits[zahl(0, 1)] : datum()) : 0);
            break;
        case 19:
        case 20: befehl(b, mal(70) ? m_zeiger[zahl(0, 1)] : datum()); break;
        case 21:
        case 23: befehl(b, m_sprungTabelle); break;
        default: befehl(b, datum()); break;
        }
    }

    void block(int laenge)
    {
        const int rest = laenge - int(m_code.size());
        const int art = zahl(1, 100);
        if (art <= 14 && rest >= 12) {
            // Counted loop.
            const int i = nimm();
            const int raus = marke();
            const int oben = marke();
            befehl(4, zahl(1, 6));
            befehl(6, i);
            setzen(oben);
            for (int n = zahl(0, 3); n > 0; --n)
                einzeln(laenge);
            befehl(5, i);
            befehl(8, m_eins);
            befehl(6, i);
            befehl(10, m_null);
            sprung(11, raus);
            sprung(9, oben);
            setzen(raus);
        } else if (art <= 30 && rest >= 6) {
            // Compare and branch forward.
            const int weiter = marke();
            static constexpr int vergleiche[] = {10, 12, 13};
            befehl(5, datum());
            befehl(vergleiche[zahl(0, 2)], datum());
            sprung(11, weiter);
            for (int n = zahl(1, 3); n > 0; --n)
                einzeln(laenge);
            setzen(weiter);
        } else if (art <= 38 && rest >= 12) {
            // Pointer walk over a table of data cells.
            const int p = m_zeiger[0];
            const int q = m_zeiger[1];
            const int grenze = nimm();
            const int oben = marke();
            const int raus = marke();
            const int anfang = m_daten[zahl(0, int(m_daten.size()) - 4)];
            m_wert[grenze] = anfang + zahl(1, 3);
            befehl(4, anfang);
            befehl(6, p);
            setzen(oben);
            befehl(19, p);
            if (mal(50))
                befehl(20, q);
            else
                befehl(7, datum());
            befehl(5, p);
            befehl(7, m_eins);
            befehl(6, p);
            befehl(10, grenze);
            sprung(11, raus);
            sprung(9, oben);
            setzen(raus);
        } else {
            einzeln(laenge);
        }
    }

    QRandomGenerator m_r;
    QList<int> m_daten;
    QMap<int, int> m_wert;
    QSet<int> m_rollen;
    QList<int> m_bits;
    QList<int> m_zeiger;
    int m_null = 0;
    int m_eins = 0;
    int m_sprungTabelle = 0;
    int m_codeEnde = 0;
    int m_fehlerStelle = -1;
    std::vector<TZeile> m_code;
    QMap<int, int> m_marken;
    int m_naechsteMarke = 0;
};

// A program without a port or the resume address and made of accepted words only.
inline QString nichtVergleichbar(const QStringList &zellen)
{
    for (int a = 0; a < zellen.size(); ++a) {
        if (!WortGueltig(zellen[a]))
            return QStringLiteral("keine lumbra-Wörter");
    }
    for (const QString &z : zellen) {
        const QStringView b = befehlsfeld(z);
        if (b == QLatin1String("16") || b == QLatin1String("17") || b == QLatin1String("22"))
            return QStringLiteral("Schnittstelle oder rpc");
    }
    return {};
}
