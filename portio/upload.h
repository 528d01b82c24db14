// The upload to a real TK3 trainer: the whole memory as a pulse-length coded bit stream
// on A0 (RTS). A bit cell is 100 ms, logical 0 first, then logical 1; a 1 is 33.3 ms
// low then 66.7 ms high, a 0 the other way round; bytes go least significant bit first
// in the order cell 0's opcode, then operand and opcode of cells 127 down to 1, then
// cell 0's operand. All timing goes through the pins' waitMs, so a test on simulated
// time sees the exact pulse train at once.
#pragma once

#include <QtGlobal>
#include <functional>

class TMaschine;

class TUpload
{
public:
    explicit TUpload(TMaschine &maschine);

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

    // The four lines of the instruction box, joined by carriage returns.
    static QString anleitungsText();

private:
    TMaschine &m_maschine;
};
