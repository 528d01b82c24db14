// The pin contract that the machine sees of the port: three output pins A0-A2, four
// input pins E0-E3, the number of the open port and the busy wait. Values are 32-bit
// signed. Writing 0 clears a line, anything else sets it; reads give 1, 0, or -1 when
// no port is open. With no port open writes do nothing.
#pragma once

#include <QString>
#include <QtGlobal>

class IPins
{
public:
    virtual ~IPins() = default;

    // 0 while no port is open.
    virtual qint32 comNr() const = 0;
    // nr 0, 1, 2 for A0, A1, A2.
    virtual void schreibeA(int nr, qint32 wert) = 0;
    // The same write, meant for the moment sollMs on elapsedMs()'s clock: the upload's
    // pulse train knows when each write was due, also when a loaded machine makes it late.
    // A line changes now all the same; only a receiver inside the kit hears the moment.
    virtual void schreibeAFuer(int nr, qint32 wert, double sollMs)
    {
        Q_UNUSED(sollMs);
        schreibeA(nr, wert);
    }
    // nr 0..3 for E0..E3: 1 set, 0 cleared, -1 no port open.
    virtual qint32 leseE(int nr) = 0;
    // The busy wait in milliseconds (fractions allowed).
    virtual void waitMs(double ms) = 0;
    // The clock of the busy wait, in milliseconds.
    virtual double elapsedMs() const = 0;
    // Spins until elapsedMs() has reached t. On a simulated clock the time lands on t
    // exactly.
    virtual void warteBis(double t) = 0;
    // Whether that clock is simulated (see IZeitbasis::simuliert).
    virtual bool zeitSimuliert() const { return false; }
    // Until when (on elapsedMs()'s clock) the input lines are known to keep the states
    // they have now: a wait may pass over that stretch without reading them. Nothing is
    // known of a real device, so the default is the present reading.
    virtual double eingaengeStabilBis() const { return elapsedMs(); }

    // The port component's own operations, used by the port menu: openPort returns n
    // on success and 0 on failure; closePort closes the open port, if any.
    virtual qint32 openPort(qint32 n) = 0;
    virtual void closePort() = 0;
    // After openPort returned 0: one sentence on why and what to do, or empty.
    virtual QString oeffnenFehlgrund() const { return {}; }
};
