// lumbra as a whole: the core (TLumbra), the main window, the microcode editor dialog and
// the Info dialog, created in this order and wired together once. main() builds it on
// the real time base and dialogs; the tests on simulated time and scripted dialogs, so
// they drive the same wiring.
#pragma once

#include "hilfe.h"
#include "lumbra.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class IDialoge;
class IZeitbasis;
class TForm1;
class TInfoDialog;
class TmcDlg;

struct TLumbraUmgebung
{
    IZeitbasis &zeit;
    IDialoge &dialoge;
    // The running program's file: its version block gives the version text; its folder's
    // data folder (datenOrdner) holds "mikrocode.dat" and "Hilfe".
    QString programmDatei;
    // Hands a help document (with a section, where one is asked for) to the desktop.
    TAdressOeffner dokumentOeffnen;
    // The user's data folder for the own "mikrocode.dat" (empty: none, as today).
    QString benutzerOrdner = {};
    // The microcode file named on the command line (empty: the own one or the shipped one).
    QString mikrocode = {};
};

class TLumbraProgramm
{
public:
    explicit TLumbraProgramm(const TLumbraUmgebung &umgebung);
    ~TLumbraProgramm();

    TLumbra lumbra;

    TForm1 &form() { return *m_form; }
    TmcDlg &mcDlg() { return *m_mcDlg; }
    TInfoDialog &infobox() { return *m_infobox; }

    // The program file's version (its version block's FileVersion).
    QString versionLesen();

private:
    QString m_programmDatei;
    std::unique_ptr<TForm1> m_form;
    TmcDlg *m_mcDlg = nullptr;          // owned by the main window
    TInfoDialog *m_infobox = nullptr;   // owned by the main window
};
