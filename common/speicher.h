// The 128 memory cells of the simulated machine, held as text exactly as the user sees
// it, with each cell's two fields converted once after every write and kept until the next.
#pragma once

#include <QObject>
#include <QStringList>

#include <array>
#include <limits>
#include <optional>

// The two fields of one cell as numbers, or for each field that does not convert the
// exact message of its failure. The fields are independent: either may fail alone.
struct TZellfelder
{
    std::optional<qint32> befehl;
    std::optional<qint32> wert;
    QString befehlFehler;   // set when befehl is empty
    QString wertFehler;     // set when wert is empty
    // The text has the shape of a memory word: six characters with the point third
    // ("05.017"), whatever the fields hold.
    bool wortform = false;
};

class TSpeicher : public QObject
{
    Q_OBJECT
public:
    explicit TSpeicher(QObject *parent = nullptr);

    static constexpr int anzahl = 128;

    // The text of a cell; a cell outside 0..127 does not exist and reads as "".
    QString zelle(quint16 adresse) const;
    // Puts the text in unchanged and unexamined. A write outside 0..127 is ignored:
    // such a cell does not exist and nothing else may change.
    void speichern(quint16 adresse, const QString &text);
    // speichern of speicherwort(befehl, wert): the word an instruction writes. Its fields
    // are known already, so the next read does not convert the text again.
    void wortSpeichern(quint16 adresse, quint16 befehl, quint16 wert);

    // The converted opcode and operand fields. A field that does not convert throws
    // TKonvertierungsFehler at every read, as the text itself would. Inline: a RUN
    // reads a cell for every instruction, and the converted field is at hand.
    qint32 befehllesen(quint16 adresse) const
    {
        if (adresse < anzahl && m_befehl[adresse] != nichtBereit)
            return qint32(m_befehl[adresse]);
        return befehlUmwandeln(adresse);
    }
    qint32 wertlesen(quint16 adresse) const
    {
        if (adresse < anzahl && m_wert[adresse] != nichtBereit)
            return qint32(m_wert[adresse]);
        return wertUmwandeln(adresse);
    }
    // Both fields of a cell without throwing, converted if the cell was written since
    // (a cell outside 0..127 has the fields of an empty text). Read it before the next
    // write or the next call for a cell outside.
    const TZellfelder &felder(quint16 adresse) const;

    const QStringList &zellen() const { return m_zellen; }
    // Replaces all cells (a loaded file: exactly 128 texts).
    void alleSetzen(const QStringList &zellen);
    // "00.000" into every cell.
    void loeschen();

signals:
    void zelleGeaendert(int adresse);
    void alleGeaendert();

private:
    // The fields a RUN reads, one compare away: a converted number, or nichtBereit (no
    // 32-bit number) while the cell is unconverted since its last write or the field fails.
    static constexpr qint64 nichtBereit = std::numeric_limits<qint64>::min();

    // The slow paths of the readers: convert a stale cell, throw a failure.
    qint32 befehlUmwandeln(quint16 adresse) const;
    qint32 wertUmwandeln(quint16 adresse) const;
    void alleVeraltet();

    QStringList m_zellen;
    // Derived from m_zellen when a cell is first read after a write, hence mutable.
    mutable std::array<qint64, anzahl> m_befehl;
    mutable std::array<qint64, anzahl> m_wert;
    mutable std::array<TZellfelder, anzahl> m_felder;
    mutable std::array<bool, anzahl> m_umgewandelt {};   // m_felder matches the text
    mutable TZellfelder m_ausserhalb;
};
