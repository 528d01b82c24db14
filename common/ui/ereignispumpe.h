// What a window does between two steps of a long machine operation, such as quarzo's
// RUN between two instructions. At every turn it delivers everything already queued
// inside the application: queued calls, posted events and repaints of what the last
// step changed. At the first turn after 100 µs since the last time it also asks the
// operating system for new input (mouse, keys, menus, timers). That question costs a
// system call of several microseconds, more than ten instructions; asking at every turn
// would cap the loop at a few hundred thousand instructions per second. A key or click
// is taken within a tenth of a millisecond, and STOP ends the run before the next
// instruction after it is taken.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

class TEreignisPumpe
{
public:
    static constexpr qint64 abstandNs = 100'000;

    TEreignisPumpe() { m_uhr.start(); }

    void operator()()
    {
        if (m_uhr.nsecsElapsed() >= abstandNs) {
            QCoreApplication::processEvents();
            m_uhr.restart();
        } else {
            QCoreApplication::sendPostedEvents();
        }
    }

private:
    QElapsedTimer m_uhr;
};
