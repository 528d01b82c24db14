// The serial-lines seam: one serial device seen only through its modem-control lines
// and its line settings. TCom sits on top of it; QSerialPort is the real backend,
// TSimulierteLeitungen the lines in memory behind tk3's virtual port.
#pragma once

#include <QString>
#include <QtGlobal>

// The line settings in the codes TCom's properties store, so that their stored-value
// rules (parity modulo 5, stop bits AND 2) keep their meaning: parity 0 none, 1 odd, 2 even, 3 mark, 4 space; stop bits 0 one, 1 one and
// a half, 2 two.
struct TLeitungsEinstellungen
{
    quint32 baudRate = 0;
    quint8 byteSize = 0;
    quint8 parity = 0;
    quint8 stopBits = 0;

    friend bool operator==(const TLeitungsEinstellungen &, const TLeitungsEinstellungen &) = default;
};

// The four input lines as the device reports them.
struct TModemStatus
{
    bool dcd = false; // E0
    bool dsr = false; // E1
    bool cts = false; // E2
    bool ri = false;  // E3
};

class ISerielleLeitungen
{
public:
    virtual ~ISerielleLeitungen() = default;

    // Opens the device for exclusive use; false when it does not exist, is taken or is
    // no serial device. An open device is closed first.
    virtual bool oeffnen(const QString &geraet) = 0;
    // Why the last oeffnen failed, as one sentence for the user saying what to do (no
    // right to the device, the device busy); empty when there is no more to say than
    // that the device is missing.
    virtual QString oeffnenFehlgrund() const { return {}; }
    // Releases the device; does nothing when none is open.
    virtual void schliessen() = 0;

    // The settings the device runs with; false (and s unchanged) when that cannot be read.
    virtual bool einstellungenLesen(TLeitungsEinstellungen &s) = 0;
    // false when the device refuses them or none is open.
    virtual bool einstellungenSchreiben(const TLeitungsEinstellungen &s) = 0;

    // The three output lines. Failures are not reported: the pins ignore them.
    virtual void setRts(bool gesetzt) = 0;
    virtual void setDtr(bool gesetzt) = 0;
    virtual void setBreak(bool gesetzt) = 0;
    // RTS changed by a write that was meant for the moment sollMs (on the time base's
    // clock). A device on a wire changes now and knows nothing of it; the virtual
    // trainer stamps the change with it, so it hears the pulses as they were meant.
    virtual void setRtsFuer(bool gesetzt, double sollMs)
    {
        Q_UNUSED(sollMs);
        setRts(gesetzt);
    }

    // false when the status cannot be read (no device, or the device has gone).
    virtual bool modemStatusLesen(TModemStatus &s) = 0;
    // Until when (on the time base's clock; jetztMs is its present reading) the input
    // lines are known to keep their states. A real device tells nothing: jetztMs.
    virtual double eingaengeStabilBis(double jetztMs) const { return jetztMs; }

    // Read time-out constant in milliseconds (the kit never reads characters).
    virtual void leseZeitlimitSetzen(quint32 ms) = 0;
    // true when no character waits in the receive buffer, or when that cannot be asked;
    // also clears the device's error state.
    virtual bool empfangsPufferLeer() = 0;
};
