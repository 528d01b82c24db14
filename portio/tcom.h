// TCom: the pin component. It turns the modem-control lines of one serial device into
// the machine's pins (A0 = RTS, A1 = transmit line in break, A2 = DTR; E0 = DCD,
// E1 = DSR, E2 = CTS, E3 = RI), opens and closes the port, and times millisecond busy
// waits. It holds the panel's caption and colour as data; the widget TComPanel shows
// them. It knows nothing of the RS232/TTL choice: callers map values themselves.
#pragma once

#include "pins.h"
#include "portnamen.h"
#include "serielleleitungen.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class IZeitbasis;

// Background of the panel.
enum class TComFarbe { Weiss, Lime, Rot };

// 0xRRGGBB of a panel colour: white 255,255,255; lime 0,255,0; red 255,0,0.
constexpr quint32 farbeRgb(TComFarbe f)
{
    return f == TComFarbe::Weiss ? 0xFFFFFFu : f == TComFarbe::Lime ? 0x00FF00u : 0xFF0000u;
}

// The panel's font size in points for its height in pixels: half, rounded toward zero.
constexpr int schriftGroesse(int hoehePixel)
{
    return hoehePixel / 2;
}

class TCom : public QObject, public IPins
{
    Q_OBJECT
public:
    // leitungen and zeit must outlive the component.
    TCom(ISerielleLeitungen &leitungen, IZeitbasis &zeit, QObject *parent = nullptr);
    ~TCom() override;

    // ---- port -------------------------------------------------------------------------
    // Opens "COM n" at 1200 baud, 8 data bits, no parity, one stop bit; returns n, or 0
    // when the device cannot be opened or refuses the settings. When E3 reads 1 right
    // after opening, A0 gets one pulse (pulseA0).
    qint32 openPort(qint32 n) override;
    // Closes the open port; does nothing while comNr is 0. Writes no pin.
    void closePort() override;

    QString oeffnenFehlgrund() const override { return m_leitungen.oeffnenFehlgrund(); }
    // 0 while no port is open. Writing it directly opens and closes nothing.
    qint32 comNr() const override { return m_comNr; }
    void setComNr(qint32 n) { m_comNr = n; }

    // Which device stands behind "COM n".
    TPortNamen portNamen;

    // ---- pins (values written as they stand; 0 clears, anything else sets) ----------
    void schreibeA(int nr, qint32 wert) override;
    void schreibeAFuer(int nr, qint32 wert, double sollMs) override;
    qint32 leseE(int nr) override;
    void setA0(qint32 v) { schreibeA(0, v); }
    void setA1(qint32 v) { schreibeA(1, v); }
    void setA2(qint32 v) { schreibeA(2, v); }
    qint32 E0() { return leseE(0); }
    qint32 E1() { return leseE(1); }
    qint32 E2() { return leseE(2); }
    qint32 E3() { return leseE(3); }

    // The inverted pair: SCL drives A0, SDA drives A2 and reads E2.
    void setSCL(qint32 v) { setA0(v == 1 ? 0 : 1); }
    void setSDA(qint32 v) { setA2(v == 1 ? 0 : 1); }
    qint32 SDA() { return E2() == 0 ? 1 : 0; }

    // Every write that reaches an open port (comNr not 0): pin 0..2 and the value.
    std::function<void(int nr, qint32 wert)> beimSchreiben;

    // ---- timing ------------------------------------------------------------------------
    // Milliseconds since the component was constructed.
    double elapsedMs() const override;
    // Spins until at least ms milliseconds have passed; no events are processed.
    void waitMs(double ms) override;
    void warteBis(double t) override;
    bool zeitSimuliert() const override;
    // As the lines report; without an open port the reads cannot change.
    double eingaengeStabilBis() const override;
    // RTS set for one millisecond, framed by one millisecond of rest on either side.
    void pulseA0();

    // ---- line settings (each access reads the device's settings anew) -----------------
    qint32 baud();
    void setBaud(qint32 v);
    qint32 parity();              // 0 none, 1 odd, 2 even, 3 mark, 4 space
    void setParity(qint32 v);     // stores v modulo 5
    qint32 bits();
    void setBits(qint32 v);       // stores the low byte
    qint32 stopBits();            // 0 one, 2 two
    void setStopBits(qint32 v);   // stores v AND 2
    void setReadtimeout(quint32 ms);
    bool pufferleer();

    // ---- stored settings that no operation of the kit reads ----------------------------
    double stepZeit = 30.0;
    double winkelKalibrierung = 0.285;
    double clockZeit = 1.0;

    // ---- the application message hook -------------------------------------------------
    // A posted event whose type equals myMsg (when myMsg >= 0) is taken here and calls
    // onChangeE1. Nothing in the kit posts it; E1 is polled instead.
    qint32 myMsg() const { return m_myMsg; }
    void setMyMsg(qint32 nr) { m_myMsg = nr; }
    std::function<void(TCom *sender)> onChangeE1;

    // ---- what the panel shows ------------------------------------------------------
    const QString &caption() const { return m_caption; }
    TComFarbe farbe() const { return m_farbe; }
    static constexpr const char *schriftart = "Aerial";

signals:
    // Caption or colour changed.
    void darstellungGeaendert();

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;

private:
    void darstellen(const QString &caption, TComFarbe farbe);
    // A pin write, with the moment it was meant for or without.
    void schreiben(int nr, qint32 wert, std::optional<double> sollMs);

    ISerielleLeitungen &m_leitungen;
    IZeitbasis &m_zeit;
    double m_start;
    qint32 m_comNr = 0;
    qint32 m_myMsg = 5100;
    // The last settings read from or written to the device.
    TLeitungsEinstellungen m_comState;
    QString m_caption = QStringLiteral("COM ?");
    TComFarbe m_farbe = TComFarbe::Weiss;
};
