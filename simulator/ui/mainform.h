// quarzo's main window: the trainer's front panel (display, key field, 20 keys), the RAM
// table and the menus. It holds no machine rule: it shows TMaschine's state and forwards
// every user action to it, each wrapped as one user action whose failure shows its box.
#pragma once

#include "aktionsschlange.h"
#include "fensterschale.h"
#include "hilfe.h"

#include <QMainWindow>
#include <functional>

class IDialoge;
class QAbstractButton;
class QAction;
class QActionGroup;
class QButtonGroup;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TMaschine;
class TInfoDialog;
class TRamTabelle;
class QTimer;

class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    // The largest the window grows at 100 % (RAM table and instruction column shown), for
    // the zoom that the screen can hold.
    static constexpr QSize groessteGroesse{840, 440};
    // A note under the key field (the zoom reduced to what the screen holds) until the
    // user's first action; a breakpoint's text goes before it.
    void hinweisZeigen(const QString &text);

    // programmPfad: the program's folder (help documents lie in its sub-folder "Hilfe");
    // dokumentOeffnen hands a help document to the desktop's viewer.
    TMainForm(TMaschine &maschine, IDialoge &dialoge, const QString &programmPfad,
              TDokumentOeffner dokumentOeffnen, QWidget *parent = nullptr);
    ~TMainForm() override;

    const QString &programmPfad() const { return m_programmPfad; }
    TInfoDialog *infobox() const { return m_infobox; }

    // Pieces of other subsystems, set by the program when they are built in.
    // The assembler window, opened modally once assemblerErlaubt() agrees.
    std::function<void()> assemblerZeigen;
    // Closing asks about the assembler's unsaved source first (its question; false keeps
    // the window open), then about the cells.
    std::function<bool()> quelltextSichernFragen;
    // The upload to the trainer (menu item "Upload").
    std::function<void()> uploadStarten;
    // The device behind "COM n" (the items' hints name it); empty when unknown.
    std::function<QString(qint32 n)> portGeraet;
    // Shows a dialog modally; tests replace it so that no modal window waits.
    std::function<int(QDialog &)> modalZeigen;
    // Puts the port component's panel at Com1's place (the window owns it from then on).
    void setComPanel(QWidget *panel);

    // A RAM image to open once the window is first shown and activated (the file named on
    // the command line): the same load, messages and caption as "Öffnen" after its dialog.
    // Called before the window is shown.
    void startDateiSetzen(const QString &pfad) { m_startDatei = pfad; }

    // Window widths: without the RAM table 2 × 32 + 425, with it 3 × 32 + 425 + 209.
    int breiteOhneTabelle() const;
    int breiteMitTabelle() const;

    // The RAM table marks the cell the program counter points at: after every user
    // action, and after every slice of a run (and so where a run stopped).
    void pcMarkeZeigen();

protected:
    void showEvent(QShowEvent *ereignis) override;
    void closeEvent(QCloseEvent *ereignis) override;

private:
    void fensterBauen();
    void tastenBauen();
    void menuesBauen();
    void zustandZeigen();
    void anzeigen(const QString &text);
    void portHinweiseSetzen();
    // One user action: runs now, or once the instruction in progress has ended (actions
    // that come meanwhile run then in their order).
    void aktion(std::function<void()> handler);
    // Runs a user action now, at the boundary that shows a failure in a box. The window
    // follows the machine's change notifications; it does not poll after the action.
    void ausfuehren(const std::function<void()> &handler);
    // The run engine's driver: one slice of the machine's work, then the queued input.
    void antreiben();
    // Starts the driver's timer while the machine has work (for a delay: until bisMs).
    void laufPlanen(double bisMs);
    // A key or menu item runs the action of that name in the machine's action table.
    void verbinden(QAbstractButton *taste, const QString &name);
    void verbinden(QAction *punkt, const QString &name);

    void Hilfe2Click();
    void utorium1Click();
    void Info1Click();
    void Assembler1Click();
    void Upload1Click();
    // "Schritt zurück" is enabled while there is an instruction to take back.
    void zurueckZeigen();
    // At a tempo the table's PC mark and cells follow every instruction of a RUN.
    void tempoFolgen();

    TMaschine &m;
    IDialoge &m_dialoge;
    QString m_programmPfad;
    TDokumentOeffner m_dokumentOeffnen;
    bool m_aktiviert = false;
    QString m_startDatei;
    TSchliessen m_schliessen;

    // How long one slice of a RUN may take before the event loop runs again.
    static constexpr double scheibeMs = 5.0;
    QTimer *m_lauf = nullptr;
    TAktionsSchlange m_schlange;
    // User actions at work now (one, or more when a box of one runs another's input).
    int m_aktionsTiefe = 0;

    QWidget *m_flaeche = nullptr;
    QLineEdit *Edit1 = nullptr;
    QWidget *Panel1 = nullptr;
    QPushButton *PCBtn = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    // Below the key field: "Haltepunkt bei Zelle 017" after a stop at a breakpoint.
    QLabel *Label3 = nullptr;
    QWidget *Com1 = nullptr;
    QGroupBox *ComTypGroup = nullptr;
    QRadioButton *m_rs232 = nullptr;
    QRadioButton *m_ttl = nullptr;
    TRamTabelle *RAMGrid = nullptr;
    TInfoDialog *m_infobox = nullptr;

    QAction *RAManzeigen1 = nullptr;
    QAction *BefehleAnzeigen1 = nullptr;
    QAction *m_comItems[4] = {};
    QMenu *Interrupttyp1 = nullptr;
    QAction *keinInterrupt1 = nullptr;
    QAction *InterruptHL = nullptr;
    QAction *InterruptLH = nullptr;
    QAction *Upload1 = nullptr;
    QAction *Schrittzurueck1 = nullptr;
    QString m_hinweis;
    QAction *Rueckgaengig1 = nullptr;
    QAction *Wiederholen1 = nullptr;
    // "Ansicht" > "Tempo", one item a tempo of TMaschine::tempi.
    QList<QAction *> m_tempoItems;
};
