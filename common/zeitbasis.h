// The time base: milliseconds since start and the spinning busy wait on it.
// The real one reads the steady high-resolution clock; the simulated one advances by
// exactly what is waited, so half a second of vzg or a 204.8 s upload takes no time
// in a test while every wait is recorded.
#pragma once

#include <QList>
#include <chrono>
#include <functional>

class IZeitbasis
{
public:
    virtual ~IZeitbasis() = default;
    // Milliseconds since the time base was started.
    virtual double elapsedMs() const = 0;
    // Returns once elapsedMs() has advanced by at least ms; spins, never sleeps,
    // never lets the window process events. Zero or negative returns after one reading.
    virtual void waitMs(double ms);
    // Returns once elapsedMs() has reached t; spins like waitMs. The simulated time base
    // lands on t exactly, so that a wait computed by adding steps ends where the same
    // steps waited one by one would have ended.
    virtual void warteBis(double t);
    // true when time passes only through the waits (tests, tk3): a driver that would
    // sleep until a moment jumps there with warteBis instead.
    virtual bool simuliert() const { return false; }
};

class TEchtzeit : public IZeitbasis
{
public:
    TEchtzeit();
    double elapsedMs() const override;

private:
    std::chrono::steady_clock::time_point m_start;
};

class TSimulierteZeit : public IZeitbasis
{
public:
    double elapsedMs() const override { return m_jetzt; }
    void waitMs(double ms) override;
    // Jumps to t (a wait of t minus now, recorded and told as one).
    void warteBis(double t) override;
    bool simuliert() const override { return true; }
    // Moves time on without a wait (what the machine does between waits).
    void vorruecken(double ms) { m_jetzt += ms; }
    // Every wait asked for, in order (while aufzeichnen is on).
    const QList<double> &wartezeiten() const { return m_wartezeiten; }

    // Off for long runs: a delay with interrupts on waits a thousand slices a second of
    // machine time, and the list would fill the memory.
    bool aufzeichnen = true;
    // Told of every wait as it happens (tk3 upload prints the pulse lengths).
    std::function<void(double ms)> beimWarten;

private:
    double m_jetzt = 0.0;
    QList<double> m_wartezeiten;
};
