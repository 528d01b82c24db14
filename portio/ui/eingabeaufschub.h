// The event pump that runs inside a machine instruction, when the virtual trainer's
// lines are read: it lets the trainer's window work and holds back input to every other
// window until the machine is between two instructions again.
//
// Why: the machine reads E1 about every millisecond inside a delay with interrupts on,
// and a press of the trainer's push button delivered there gives the edge that an
// interrupt needs. But quarzo's own keys and menus must never run in the middle of an
// instruction (a key that changes pc or the memory there would tear the instruction
// apart), so while the pump runs an application event filter takes user input aimed at
// any window but the trainer's (mouse buttons, moves and wheel, keys, shortcuts of menu
// items, context menus, closing), keeps a copy and replays the copies in their order
// as soon as the machine is back between instructions or idle.
#pragma once

#include "ereignispumpe.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

class QWidget;

class TEingabeAufschub : public QObject
{
    Q_OBJECT
public:
    explicit TEingabeAufschub(QObject *parent = nullptr);
    ~TEingabeAufschub() override;

    // The window (with its children and its own pop-ups) whose input goes through at once.
    void setFreiesFenster(QWidget *fenster) { m_frei = fenster; }
    QWidget *freiesFenster() const { return m_frei; }

    // The pump itself: processes pending events through innerePumpe while the filter
    // holds back input to other windows. A call from inside the pump does nothing.
    void pumpen();
    void operator()() { pumpen(); }

    // What the pump does while the filter is active: by default the rate-limited event
    // processing between two machine steps (system input at most every 100 µs). Tests
    // put in what they need to deliver at that moment.
    std::function<void()> innerePumpe = TEreignisPumpe();

    // Inside pumpen() now.
    bool imPumpen() const { return m_tiefe > 0; }
    // Input held back and not yet replayed.
    qsizetype zurueckgehalten() const { return qsizetype(m_warteschlange.size()); }

    // Whether the filter holds back an event of this type (user input).
    static bool istEingabe(QEvent::Type typ);

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;

private:
    // Whether ziel belongs to the free window: a widget inside it or one of its pop-ups,
    // its window-system window, or an object (a menu item, a shortcut) owned by one.
    bool gehoertZumFreienFenster(QObject *ziel) const;
    // Replays the held-back input, oldest first; while the pump still runs (the posted
    // call was delivered by the pump itself) it posts itself again instead.
    void wiedergeben();
    void wiedergabeAnstossen();

    struct TZurueckgehalten
    {
        QPointer<QObject> ziel;
        std::unique_ptr<QEvent> ereignis;
    };

    QPointer<QWidget> m_frei;
    int m_tiefe = 0;
    bool m_wiedergabeAngestossen = false;
    std::deque<TZurueckgehalten> m_warteschlange;
};
