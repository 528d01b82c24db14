// lumbra's main window: menus, tool bar, the status bar with its two panels, the drawn
// data path (TDatenpfadAnsicht) and the RAM table. It holds no rule of its own: it shows
// TLumbra's state and forwards every user action to it, each wrapped as one user action
// whose failure shows its box.
#pragma once

#include "aktionsschlange.h"
#include "fensterschale.h"
#include "hilfe.h"
#include "lumbraaktionen.h"

#include <QMainWindow>
#include <QUrl>
#include <functional>

class IDialoge;
class QAction;
class QDialog;
class QLabel;
class QTimer;
class QToolBar;
class TDatenpfadAnsicht;
class TInfoDialog;
class TLumbra;
class TRamTabelle;
class TmcDlg;

class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    // The window's outer size; the client area is what the window frame leaves of it.
    static constexpr int aussenBreite = 811;
    static constexpr int aussenHoehe = 600;
    // A note in the status bar (the zoom reduced to what the screen holds) until the first
    // hint or stop takes its place.
    void hinweisZeigen(const QString &text);

    // programmPfad: the program's folder (help documents lie in its sub-folder "Hilfe");
    // dokumentOeffnen hands a help document to the desktop's viewer.
    TForm1(TLumbra &lumbra, IDialoge &dialoge, const QString &programmPfad,
           TAdressOeffner dokumentOeffnen, QWidget *parent = nullptr);
    ~TForm1() override;

    // The dialogs the program creates after this window.
    void setMikrocodeDialog(TmcDlg *dialog) { m_mcDlg = dialog; }
    void setInfoDialog(TInfoDialog *dialog) { m_infobox = dialog; }
    TmcDlg *mikrocodeDialog() const { return m_mcDlg; }
    TInfoDialog *infobox() const { return m_infobox; }

    TDatenpfadAnsicht *ansicht() const { return m_ansicht; }
    TRamTabelle *ramTabelle() const { return RAMGrid; }
    const QString &programmPfad() const { return m_programmPfad; }

    // Shows a dialog modally; tests replace it so that no modal window waits.
    std::function<int(QDialog &)> modalZeigen;

    // A RAM image to open as "Öffnen" does (cell check, Reset) once the start-up has run
    // (the file named on the command line). Called before the window is shown.
    void startDateiSetzen(const QString &pfad) { m_startDatei = pfad; }

    // True once the start-up (FormActivate) has run: it follows the first showing, when
    // the window is on the screen and painted.
    bool gestartet() const { return m_gestartet; }

protected:
    void showEvent(QShowEvent *ereignis) override;
    void closeEvent(QCloseEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void fensterBauen();
    void menuesBauen();
    void werkzeugleisteBauen();
    void groesseSetzen();
    void starten();
    // One user action, named as in lumbra's action table: runs now, or, while lumbra is
    // inside a pause, once the pause has ended (actions that come meanwhile run then in
    // their order).
    void aktion(const TLumbraAktion &aktion);
    // Any handler through the same queue (the view's actions, the file from the command
    // line).
    void spaeter(std::function<void()> handler);
    // A menu item or tool button runs the action of that name.
    void verbinden(QAction *punkt, const char *name);
    // Runs a user action now at the boundary that shows a failure in a box; afterwards
    // the table and the second status panel show the core's state.
    void ausfuehren(const std::function<void()> &handler);
    // While a pause of the start-up or the reset lasts: its end, on the timer.
    void pausePlanen();
    void pauseBeenden();
    void zustandZeigen();
    void anzeigeZeigen();
    void anzeigeVormerken();

    void Mikrocodebearbeiten1Click();
    void HilfezumModellrechner1Click();
    void Tutorium1Click();
    void Info1Click();

    TLumbra &m_lumbra;
    IDialoge &m_dialoge;
    QString m_programmPfad;
    TAdressOeffner m_dokumentOeffnen;
    bool m_gezeigt = false;
    bool m_gestartet = false;
    QString m_startDatei;
    TSchliessen m_schliessen;
    bool m_anzeigeVorgemerkt = false;
    // Set while the table follows the data path's row, so that the move is not taken
    // for the user's selection.
    bool m_tabelleFolgt = false;
    TAktionsSchlange m_schlange;
    QTimer *m_pause = nullptr;

    QWidget *m_flaeche = nullptr;
    QToolBar *ToolBar2 = nullptr;
    TDatenpfadAnsicht *m_ansicht = nullptr;
    TRamTabelle *RAMGrid = nullptr;
    QLabel *m_panel1 = nullptr;
    QLabel *m_panel2 = nullptr;
    TmcDlg *m_mcDlg = nullptr;
    TInfoDialog *m_infobox = nullptr;

    QAction *Programmstarten1 = nullptr;
    QAction *Reset1 = nullptr;
    QAction *m_resetKnopf = nullptr;
    QAction *Befehlausfuehren1 = nullptr;
    QAction *m_befehlKnopf = nullptr;
    QAction *Mikroschrittzurueck1 = nullptr;
    QString m_startHinweis;
    QAction *Rueckgaengig1 = nullptr;
    QAction *Wiederholen1 = nullptr;
    QAction *Wiederherstellen1 = nullptr;
};
