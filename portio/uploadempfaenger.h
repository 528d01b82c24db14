// The receiver of the upload as a trainer hears it: it decodes the pulse train on A0
// from the line's changes and their times alone (never from the memory that was sent),
// so it also proves the timing of the real upload. A bit cell starts when the line falls
// to logical 0; the length of the 0 phase gives the bit (33.3 ms a 1, 66.7 ms a 0), the
// 1 phase that follows must have the rest of the 100 ms. Phases may come late by the
// jitter of a loaded machine; a phase outside the tolerance ends the reception with a
// message naming it, it is never guessed. The message asks whether the level conventions
// of sender and trainer match only when the line, read inverted, makes valid bit cells.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <optional>

// A memory cell as the comparison sees it: its word as it stands, its opcode and operand
// as bytes when it arrives as it is, and otherwise why not.
struct TUploadZelle
{
    QString wort;
    // Both fields convert and lie in 0..255: what the trainer must receive.
    std::optional<std::array<quint8, 2>> bytes;
    // Empty when it arrives as it is; else one sentence for the user naming the cell
    // ("Zelle 000: 05.999 passt nicht in ein Byte des TK3").
    QString hindernis;
};
using TUploadSpeicher = std::array<TUploadZelle, 128>;

// How far a phase may stray from its nominal length (milliseconds).
struct TEmpfangsToleranz
{
    double frueh = 1.5;   // shorter than nominal (rounding of the time stamps)
    double spaet = 15.0;  // longer than nominal (a late wait on a loaded machine)
    // The 1 phase after a cell's two bytes, where the sender processes window events,
    // may last up to this long.
    double zellenPause = 2000.0;
    // A 0 phase longer than this without a change: the sender has stopped (a shortened
    // frame after CLR); the reception ends with what was received.
    double ende = 1000.0;
};

class TUploadEmpfaenger
{
public:
    enum class TZustand {
        Aus,       // not listening (CAL not pressed)
        Bereit,    // listening, no bit cell yet
        Empfaengt, // inside the frame
        Fertig,    // 256 bytes, or a frame that the sender ended early
        Fehler     // a phase out of tolerance: meldung() says which
    };

    explicit TUploadEmpfaenger(TEmpfangsToleranz toleranz = {});
    ~TUploadEmpfaenger();

    // The CAL key: forget everything received and listen. logisch1 is the line's
    // logical level at that moment.
    void bereit(double zeitMs, bool logisch1);
    // Stop listening; what was received stays readable.
    void aus();
    // The line's logical level changed at zeitMs (times never go backwards).
    void pegel(double zeitMs, bool logisch1);
    // Time passes without a change: detects the end of a shortened frame (a 0 phase
    // longer than toleranz.ende). The window calls it from a timer, tk3 once at the end.
    void zeit(double zeitMs);

    TZustand zustand() const;
    // The frame in the order the bytes arrive (at most 256).
    const QList<quint8> &bytes() const;
    // The bytes as a memory image: index 2c is cell c's opcode, 2c+1 its operand.
    const std::array<std::optional<quint8>, 256> &abbild() const;
    // Cells whose opcode and operand have both arrived (0..128).
    int zellen() const;
    // A received cell as a memory word ("17.002"); empty while not complete.
    QString wort(int zelle) const;
    // Why the reception failed (Fehler) or ended early (Fertig with fewer than 256
    // bytes); empty otherwise.
    QString meldung() const;

    // The comparison with the memory as it stands: a received cell is equal only when its
    // word arrived as it is (a field that does not fit a byte never does).
    struct TVergleich
    {
        int empfangen = 0;         // complete cells
        QList<int> verschieden;    // received cells that differ from the memory, ascending
        QList<int> fehlend;        // cells not (completely) received, ascending
        QString text;              // "128 Zellen empfangen, alle gleich" or the list
        QStringList gruende;       // per cell of verschieden, why: one sentence each
    };
    TVergleich vergleichen(const TUploadSpeicher &speicher) const;

    // Told after every change of state, byte or message (the window repaints from it).
    std::function<void()> geaendert;

private:
    TEmpfangsToleranz m_toleranz;
    TZustand m_zustand = TZustand::Aus;
    QList<quint8> m_bytes;
    std::array<std::optional<quint8>, 256> m_abbild{};
    QString m_meldung;

    // Measuring the phases: the line's logical level as last told and since when.
    bool m_pegel = false;
    double m_seit = 0.0;
    // The byte being assembled: its bits so far (least significant first) and how many.
    quint8 m_wert = 0;
    int m_bit = 0;
    // The value of the last bit decoded: it fixes the length of the 1 phase after it.
    bool m_letztesBit = false;
    // CAL found the line at logical 0. A sender rests at 1 while its instruction box asks
    // for CAL, so this hints at the other level convention (or CAL before "Upload").
    bool m_bereitBeiNull = false;

    // The cross-check behind the level hint: the same line read inverted, as a trainer of
    // the other convention hears it, by a receiver of its own that checks nothing more.
    // A failure names swapped levels only when that reading took the phase in question
    // as part of a valid bit cell; a phase out of tolerance either way is just that.
    struct TGegenprobe {};
    TUploadEmpfaenger(TEmpfangsToleranz toleranz, TGegenprobe);
    std::unique_ptr<TUploadEmpfaenger> m_gegenprobe; // none in the cross-check itself
    // Whether the inverted reading took the phase that ended last as part of a bit cell.
    bool m_gegenprobePasst = false;
    // Feeds the cross-check the change and notes whether it fits.
    void gegenpruefen(double zeitMs, bool logisch1);
    // Whether the inverted reading is still inside a valid frame (for a phase not yet ended).
    bool gegenprobeLaeuft() const;

    void bitEmpfangen(bool eins);
    // The longest 1 phase allowed after the last bit (longer at the end of a cell).
    double einsPhaseHoechstens() const;
    // Ends the reception; byteNr (1..256) is the byte the bad phase belongs to.
    void fehler(const QString &text, int byteNr);
    void rahmenVerkuerzt();
    void melden();
};
