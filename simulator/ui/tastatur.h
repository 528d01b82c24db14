// The computer keyboard on quarzo's keypad: 0-9, P, O, I, A, Entf, Leertaste, F5 and Esc
// press the keys PC, OUT, INP, ACC, CLR, STEP, RUN and STOP while the main window is
// active. The key's button is clicked, so the action takes the key's own way (its queue,
// its failure box), and shows pressed for a moment. The keys reach the keypad also while
// the RAM table has the focus; only an open cell editor keeps them (TRamTabelle).
#pragma once

#include <QObject>

class QAbstractButton;
class QKeyEvent;
class QWidget;

class TTastatur : public QObject
{
    Q_OBJECT
public:
    // How long a button pressed by its key shows pressed.
    static constexpr int gedruecktMs = 120;

    // Gives every key of the window that has a keyboard key its shortcut, and its hint
    // the key's name.
    explicit TTastatur(QWidget &fenster);

    // Whether a key is one of the keypad's (without Ctrl or Alt).
    static bool istTastenfeldTaste(const QKeyEvent *taste);

private:
    void druecken(QAbstractButton *knopf);
};
