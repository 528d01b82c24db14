// Drives the machine's work in progress (a RUN, a STEP's delay) one instruction at a
// time, waiting on the pins' clock, and calls zwischen after every instruction that
// ended: where the window's input runs between two slices. The machine must not drive
// itself (selbstAntreiben false) while the action that started the work ran.
#pragma once

#include "maschine.h"
#include "pins.h"

#include <functional>

inline void befehlsweise(TMaschine &m, const std::function<void()> &zwischen)
{
    while (m.arbeitet()) {
        const TMaschine::TScheibe s = m.scheibe(0);
        if (s.befehle > 0 && zwischen)
            zwischen();
        if (s.ende == TMaschine::TScheibenEnde::Warten)
            m.pins().warteBis(s.bisMs);
    }
}
