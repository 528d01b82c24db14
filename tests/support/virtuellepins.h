// A port that exists only in memory (a test double): its input lines are set by the caller, its output
// writes are recorded (and can be watched), its waits go to a time base. The machine's
// tests use it where the port's own rules do not matter: it opens without the test of E3
// and its pulse on A0. Where they matter (tk3's virtual port, the port tests), TCom on
// serial lines in memory (TSimulierteLeitungen, TSkriptLeitungen) is the port.
#pragma once

#include "pins.h"

#include <QList>
#include <array>
#include <functional>

class IZeitbasis;

struct TPinSchreiben
{
    int nr;       // 0..2
    qint32 wert;  // the value handed to the pin
    double zeitMs; // time base reading at the write
};

class TVirtuellePins : public IPins
{
public:
    explicit TVirtuellePins(IZeitbasis &zeit);

    qint32 comNr() const override { return m_comNr; }
    void schreibeA(int nr, qint32 wert) override;
    qint32 leseE(int nr) override;
    void waitMs(double ms) override;
    double elapsedMs() const override;
    void warteBis(double t) override;
    bool zeitSimuliert() const override;
    double eingaengeStabilBis() const override;
    qint32 openPort(qint32 n) override;
    void closePort() override;

    // Which port numbers exist (all by default).
    std::function<bool(qint32)> vorhanden = [](qint32) { return true; };
    // Line states of E0..E3 (true = set); a function of time may replace them.
    std::array<bool, 4> eingaenge{};
    std::function<bool(int nr, double zeitMs)> eingangsVerlauf;
    // Called at every write to an open port (tk3 prints it).
    std::function<void(const TPinSchreiben &)> beimSchreiben;

    QList<TPinSchreiben> geschrieben;
    std::array<bool, 3> ausgaenge{};

private:
    IZeitbasis &m_zeit;
    qint32 m_comNr = 0;
};
