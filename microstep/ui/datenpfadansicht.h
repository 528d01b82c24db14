// lumbra's data path as the main window shows it: the buses drawn as bars, the gate
// buttons, the five register panels, the ALU with its list, the display and the control
// unit with its counter, micro-step code, buttons and clock rate. It holds no rule of
// the machine: it shows TLumbra's state on its change notifications and hands every user
// action to TLumbra through one boundary; the clock's timer follows TLumbra's clock.
#pragma once

#include "lumbra.h"

#include <QHash>
#include <QTimer>
#include <QWidget>
#include <functional>

class IDialoge;
class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class TRegisterPanel;

class TDatenpfadAnsicht : public QWidget
{
    Q_OBJECT
public:
    // The view begins below the tool bar: the layout's client coordinates count the
    // tool bar's 30 pixels from the top of the client area, so a point at client y lies
    // at y - werkzeugleistenHoehe in the view. The view is breite by hoehe pixels, down
    // to 8 pixels below the control unit and the RAM table.
    static constexpr int werkzeugleistenHoehe = 30;
    static constexpr int breite = 811;
    static constexpr int hoehe = 475;

    // dialoge shows the box of an action that failed.
    TDatenpfadAnsicht(TLumbra &lumbra, IDialoge &dialoge, QWidget *parent = nullptr);

    // Puts the RAM table (which the window builds) into its place beside the address
    // path, at client 535, 128, 138 by 369 pixels; the view owns it from then on.
    void setRamTabelle(QWidget *tabelle);
    QWidget *ramTabelle() const { return m_ramTabelle; }

    // The clock: running and interval follow TLumbra's clock state; each timeout is a
    // tick of TLumbra.
    const QTimer &takt() const { return m_takt; }

    // One user action: run handler at the boundary that shows a failure in a box, then
    // nachAktion, then show the state at once. The window may use it for its own actions.
    void aktion(const std::function<void()> &handler);
    // Run after every user action of the view (the window shows the RAM table's
    // pending cells there).
    std::function<void()> nachAktion;

    // Shows the data path's and the control unit's values and the controls' states now.
    // Runs by itself once after every batch of change notifications.
    void zeigen();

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
    // Widgets whose hint the first status panel shows while the mouse moves over them.
    void hinweisSetzen(QWidget *w, THinweisElement element);
    THinweisElement elementBei(QWidget *w) const;
    void hinweis(THinweisElement element);
    void aluGewaehlt(int zeile);

    TLumbra &l;
    IDialoge &m_dialoge;
    QTimer m_takt;
    bool m_vorgemerkt = false;
    QHash<QWidget *, THinweisElement> m_hinweise;

    QAbstractButton *m_tore[anzahlTore] = {};
    TRegisterPanel *m_register[5] = {};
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
    QWidget *m_ramTabelle = nullptr;
    // The list item the mouse pressed on was already the selected one: its click
    // reports the choice again (a change of row reports itself).
    bool m_aluKlickOhneWechsel = false;
};
