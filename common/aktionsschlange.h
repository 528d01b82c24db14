// User actions that arrive while the machine is inside one of its steps (a vzg that
// waits, lumbra's reset pause) wait here and run afterwards, in the order they came.
// Actions are queued, not raw input: a click is never lost because the mouse moved, and
// nothing runs in the middle of a step. The window routes every user action through
// einreihen and calls abarbeiten whenever the machine may have left its step.
#pragma once

#include <deque>
#include <functional>

class TAktionsSchlange
{
public:
    using TAktion = std::function<void()>;

    // Whether an action may run now (the machine is between two steps).
    std::function<bool()> frei = [] { return true; };
    // Runs one action at the boundary of a user action (the window shows a failure in
    // its box). Without it the action is called as it is.
    std::function<void(const TAktion &)> ausfuehren;

    // Runs the action now when frei() and nothing waits before it, else queues it.
    void einreihen(TAktion aktion);
    // Runs the waiting actions in order while frei() holds. An action that begins a new
    // step makes the rest wait for that step's end. A call from inside an action does
    // nothing: the outer call goes on with the queue.
    void abarbeiten();

    bool leer() const { return m_warten.empty(); }
    std::size_t wartend() const { return m_warten.size(); }

private:
    void starten(const TAktion &aktion);

    std::deque<TAktion> m_warten;
    bool m_amAbarbeiten = false;
};
