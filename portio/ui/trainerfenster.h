// The window of the virtual trainer ("Virtueller TK3"): its three lamps on A0-A2, four
// switches on E0-E3, the push button and the pulse generator on E1, its level
// convention and the upload receiver with CAL. A thin view: every state lives in
// TVirtuellerTrainer; the window repaints on its signals and forwards every click.
#pragma once

#include "upload.h"

#include <QWidget>

#include <functional>

class IZeitbasis;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTableWidget;
class QTimer;
class TVirtuellerTrainer;

// A round lamp with its name below: lit while on, dark grey while off.
class TLampe : public QWidget
{
    Q_OBJECT
public:
    TLampe(const QString &name, const QColor &farbe, int durchmesser, QWidget *parent = nullptr);

    bool an() const { return m_an; }
    void setAn(bool an);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *ereignis) override;

private:
    QString m_name;
    QColor m_farbe;
    int m_durchmesser;
    bool m_an = false;
};

class TTrainerFenster : public QWidget
{
    Q_OBJECT
public:
    // zeit is the trainer's time base (the receiver's clock); both must outlive the window.
    // With a parent the window belongs to that main window (it stays beside it and
    // hides when it closes).
    TTrainerFenster(TVirtuellerTrainer &trainer, IZeitbasis &zeit, QWidget *parent = nullptr);
    ~TTrainerFenster() override;

    // What the receiver's words are compared with when a frame is complete: the memory as
    // it stands (uploadSpeicher). Without it no comparison is shown.
    std::function<TUploadSpeicher()> speicherStand;

    // Shows the window beside the given one (right of it, or left where the screen ends)
    // without taking the keyboard focus from it, no higher than the screen: what does not
    // fit scrolls. When the main window grows over it later (the RAM table shown), it
    // moves beside it again.
    void nebenZeigen(const QWidget &hauptfenster);
    // Makes the window no higher than the area frei with its frame (the window system's,
    // or an estimate before there is one); the rest of its content scrolls.
    void anFlaecheAnpassen(const QRect &frei);
    // The frame the window system puts around the window, estimated while it has none.
    QMargins rahmen() const;

    // The texts of the receiver's panel, as shown.
    QString zustandsText() const;
    QString fortschrittsText() const;
    QString vergleichsText() const;
    QString meldungsText() const;

protected:
    // A window of the main window: it goes when the main window is closed.
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;
    // While the trainer is open the window stays, as the trainer stays on the desk;
    // "COM aus" takes it away.
    void closeEvent(QCloseEvent *ereignis) override;
    // A narrower window needs more lines for the receiver's texts.
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    void bauen();
    // Puts the window beside the main window's frame, on that screen.
    void nebenStellen(const QWidget &hauptfenster);
    void zustandZeigen();
    void eingaengeZeigen();
    // "1 Puls/s", otherwise "N Pulse/s".
    void pulsgeberEinheitSetzen();
    void empfangZeigen();
    void woerterNachtragen();
    // The comparison's summary and the reasons of the first cells that differ, a line each.
    QString vergleichsZeilen(const TUploadEmpfaenger::TVergleich &v) const;
    // Shows a text of the receiver's panel; an empty one takes no room. True if it changed.
    static bool textSetzen(QLabel &label, const QString &text);
    // Keeps the window at least as high as its texts need at its width: Qt takes a
    // wrapping label for one line in a window's minimum size, and the layout then pressed
    // the word table and the texts below it into each other.
    void hoeheAnpassen();
    // The column at the viewport's width and its needed height.
    void inhaltAnpassen();

    TVirtuellerTrainer &m_trainer;
    IZeitbasis &m_zeit;

    // Everything the window shows, in a scroll area: on a small screen (a projector at
    // 150 %) the window stays on it and its lower part scrolls.
    QScrollArea *m_rollen = nullptr;
    QWidget *m_inhalt = nullptr;
    // The most the window may be high (the screen's room); 0: no limit yet.
    int m_hoechstHoehe = 0;
    // The height the column needs at its width (its texts at all their lines).
    int m_noetig = 0;

    TLampe *m_lampen[3] = {};
    TLampe *m_eingaenge[4] = {};
    QPushButton *m_schalter[4] = {};
    QPushButton *m_taster = nullptr;
    QSpinBox *m_pulsgeber = nullptr;
    QRadioButton *m_ttl = nullptr;
    QRadioButton *m_rs232 = nullptr;
    QPushButton *m_cal = nullptr;
    QLabel *m_zustand = nullptr;
    QLabel *m_fortschrittText = nullptr;
    QProgressBar *m_fortschritt = nullptr;
    QTableWidget *m_woerter = nullptr;
    QLabel *m_vergleich = nullptr;
    QLabel *m_meldung = nullptr;

    // While receiving: tells the receiver that time passes, so that the end of a frame
    // cut short by CLR is seen although the line no longer changes.
    QTimer *m_empfangsUhr = nullptr;
    // While the pulse generator runs: repaints the input lamps, whose E1 follows time.
    QTimer *m_eingangsUhr = nullptr;
    // Which cells the table shows already.
    bool m_gezeigt[128] = {};
    // The comparison is made once per finished frame.
    bool m_verglichen = false;
};
