// The upload to a real TK3 trainer: the whole memory as a pulse-length coded bit stream
// on A0 (RTS). A bit cell is 100 ms, logical 0 first, then logical 1; a 1 is 33.3 ms
// low then 66.7 ms high, a 0 the other way round; bytes go least significant bit first
// in the order cell 0's opcode, then operand and opcode of cells 127 down to 1, then
// cell 0's operand. All timing goes through the pins' waitMs, so a test on simulated
// time sees the exact pulse train at once. Each write carries the moment it was due on
// the pulse train's own clock (the nominal lengths from the first bit on, plus the
// pauses between cells), which a receiver inside the kit times the pulses by.
#pragma once

#include "uploadempfaenger.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

class IDialoge;
class IPins;
class TSpeicher;
class TVirtuellerTrainer;

// What the upload needs of the machine that owns the memory and the port, and nothing
// more: the upload knows no machine, so the port folder stays below the simulator.
struct TUploadAnschluss
{
    const TSpeicher &speicher;                    // the cells, read as the upload reaches them
    IPins &pins;                                  // A0 and the busy wait
    IDialoge &dialoge;                            // the instruction box
    std::function<qint32(qint32)> pegel;          // the chosen level mapping of a logical value
    std::function<void(const QString &)> anzeige; // the display, counting the cells down
    bool &ende;                                   // the stop flag; CLR and closing set it
};

class TUpload
{
public:
    explicit TUpload(TUploadAnschluss anschluss);

    // The menu item "Upload": the instruction box, then the whole transfer. A cell that
    // does not convert ends it there (the failure propagates to the user action's
    // boundary); the line keeps its level and uploadEnde stays false.
    void Upload1Click();
    // One byte, least significant bit first; only the low 8 bits of v go out.
    void bytesenden(qint16 v);
    // One bit cell: 1 or 0.
    void bitsenden(int b);

    // Called once after every looped cell: the window processes its events here (and a
    // click on CLR sets uploadEnde). tk3 and the tests use it as they need.
    std::function<void()> zwischenZellen;
    // Told every byte as it starts to go out (tk3 upload --bytes).
    std::function<void(quint8 byte)> byteGesendet;
    // Called as the instruction box comes up, with A0 at logical 1: a trainer inside the
    // kit has its CAL pressed here (the modal box would keep the user from it), and the
    // answer true says so; the box then does not ask the user for CAL.
    std::function<bool()> calDruecken;
    // Asked after every bit cell: why a receiver inside the kit has given up, or empty.
    // A reason stops the upload at once: the line goes to rest, uploadEnde is set and an
    // error box says why; nothing more is sent.
    std::function<QString()> empfangAufgegeben;

    // The four lines of the instruction box, joined by carriage returns: for a trainer on
    // the port, or for the virtual trainer whose CAL the kit has pressed.
    static QString anleitungsText(bool calGedrueckt = false);
    // The error box when the receiver inside the kit has given up, with its reason.
    static QString empfangsAbbruchText(const QString &grund);

    // Before an upload from the window: when cells cannot arrive as they stand, a
    // warning lists them and asks whether to send anyway (Ja/Nein). true: send.
    bool hindernisseBestaetigen();
    // The text of that box for the sentences of uploadSpeicher's hindernis.
    static QString hindernisText(const QStringList &hindernisse);

private:
    // A0 at a logical level, meant for the moment the pulse train has reached.
    void schreiben(qint32 logisch);
    // The busy wait of one phase; the pulse train's clock moves on by its nominal length.
    void warten(double ms);
    // Whether the receiver has given up (asked once more while it has not).
    bool aufgegeben();
    // Ends an upload whose receiver gave up: rest, uploadEnde, display, the box.
    void abbrechen();

    TUploadAnschluss m;
    // The moment the next write is due on the pins' clock; none until the first bit.
    std::optional<double> m_takt;
    QString m_aufgegeben;
};

// Couples the upload to the virtual trainer: CAL is pressed as the instruction box comes
// up while the trainer is on the port, and its receiver giving up stops the upload.
void anTrainerKoppeln(TUpload &upload, TVirtuellerTrainer &trainer);

// Per cell the two bytes the upload sends for it, opcode then operand (the low 8 bits of
// the converted fields), or nothing for a cell with a field that does not convert (the
// upload stops there): the frame as it goes out.
using TUploadZellen = std::array<std::optional<std::array<quint8, 2>>, 128>;
TUploadZellen uploadZellen(const TSpeicher &speicher);

// The memory as it stands, per cell its word, its bytes when it arrives as it is (both
// fields convert and lie in 0..255), and otherwise why not. The one rule for the box
// before sending, the trainer window's comparison and tk3's.
TUploadSpeicher uploadSpeicher(const TSpeicher &speicher);
