// lumbra's data path as the main window shows it: the buses drawn as bars, the gate
// buttons, the five register panels, the ALU with its list, the display and the control
// unit with its counter, micro-step code, buttons and clock rate. It holds no rule of
// the machine: it shows TLumbra's state on its change notifications and hands every user
// action to TLumbra by its name in lumbra's action table, through one boundary; the
// clock's timer follows TLumbra's clock, and each of its ticks is the action TAKT.
#pragma once

#include "lumbra.h"
#include "lumbraaktionen.h"

#include <QHash>
#include <QPair>
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <functional>

class IDialoge;
class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMouseEvent;
class QPushButton;
class QScrollBar;

class TDatenpfadAnsicht : public QWidget
{
    Q_OBJECT
public:
    // The view covers the main window's whole client area below the menu bar, and its
    // coordinates are the layout's client coordinates: the tool bar lies over its top
    // werkzeugleistenHoehe pixels, which the drawing leaves free. It is breite wide and
    // wants hoehe pixels, down to 8 pixels below the control unit and the RAM table.
    static constexpr int werkzeugleistenHoehe = 30;
    static constexpr int breite = 811;
    static constexpr int hoehe = 505;

    // dialoge shows the box of an action that failed.
    TDatenpfadAnsicht(TLumbra &lumbra, IDialoge &dialoge, QWidget *parent = nullptr);
    ~TDatenpfadAnsicht() override;

    QSize sizeHint() const override;

    // Puts the RAM table (which the window builds) into its place beside the address
    // path, at 535, 128, 138 by 369 pixels; the view owns it from then on (a second
    // table replaces the first).
    void setRamTabelle(QWidget *tabelle);
    QWidget *ramTabelle() const { return m_ramTabelle; }

    // The clock: running and interval follow TLumbra's clock state; each timeout is a
    // tick of TLumbra.
    const QTimer &takt() const { return *m_takt; }

    // One user action, named as in lumbra's action table: run at the boundary that shows
    // a failure in a box, then nachAktion, then show the state at once; through einreihen
    // when it is set (the window's queue, which holds an action back while lumbra is
    // inside a step).
    void aktion(const TLumbraAktion &aktion);
    std::function<void(std::function<void()>)> einreihen;
    // Run after every user action of the view (the window shows the RAM table's
    // pending cells there).
    std::function<void()> nachAktion;

    // Shows the data path's and the control unit's values and the controls' states now.
    // Runs by itself once after every batch of change notifications.
    void zeigen();

    // "Buswerte anzeigen": the internal and external bus and the address path each carry
    // a small label with their value, written as a register's caption ("05.017").
    void setBuswerteZeigen(bool zeigen);
    // "Aktive Wege hervorheben": the buses, paths and gates that carried a value in the
    // last micro-step or clicked action are drawn in a colour, the rest as before.
    void setWegeHervorheben(bool hervorheben);

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void bauen();
    void datenpfadBauen();
    void aluBauen();
    void steuerwerkBauen();
    void fensterZeigen();
    void anzeigeVormerken();
    // Widgets whose hint the first status panel shows while the mouse moves over them;
    // their children count as them, any other widget as the window's ground.
    void hinweisSetzen(QWidget *w, THinweisElement element);
    THinweisElement elementBei(QWidget *w) const;
    bool ersteZustellung(const QMouseEvent *maus);
    void hinweis(THinweisElement element);
    void aluGewaehlt(int zeile);

    TLumbra &l;
    IDialoge &m_dialoge;
    QTimer *m_takt;
    bool m_vorgemerkt = false;
    QHash<QWidget *, THinweisElement> m_hinweise;
    QPair<quint64, QPointF> m_letzteBewegung;

    QAbstractButton *m_tore[anzahlTore] = {};
    QFrame *m_alu = nullptr;
    QListWidget *ALUBox = nullptr;
    QLabel *ALULbl = nullptr;
    QLabel *FlagLbl = nullptr;
    QLineEdit *DisplayEdit = nullptr;
    QFrame *m_zaehler = nullptr;
    QLabel *MPCFlag = nullptr;
    QLabel *MPC = nullptr;
    QLineEdit *MikroCodeEdit = nullptr;
    QPushButton *EinzelschrittBtn = nullptr;
    QPushButton *ResetBtn = nullptr;
    QPushButton *StartBtn = nullptr;
    QPushButton *StopBtn = nullptr;
    QScrollBar *Taktrate = nullptr;
    QLabel *TaktrateLbl = nullptr;   // the clock rate beside the scroll bar, "5 Takte/s"
    QWidget *m_ramTabelle = nullptr;
    // The list item the mouse pressed on was already the selected one: its click
    // reports the choice again (a change of row reports itself).
    bool m_aluKlickOhneWechsel = false;
    QLabel *m_werte[3] = {};
    bool m_buswerte = false;
    bool m_wege = false;
};
