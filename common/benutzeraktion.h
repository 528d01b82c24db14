// The boundary of a user action: a failure (TAbbruch) that escapes the action is shown
// in an error box, as the application's unhandled-failure box does; the program goes on.
// The windows and tk3 both call this, so the rule lives once.
#pragma once

#include "abbruch.h"
#include "dialoge.h"

// Runs the action; returns false when it was abandoned by a failure.
template<typename Aktion>
bool benutzeraktion(IDialoge &dialoge, Aktion &&aktion)
{
    try {
        aktion();
        return true;
    } catch (const TAbbruch &a) {
        dialoge.unbehandelt(a.meldung());
        return false;
    }
}
