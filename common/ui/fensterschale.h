// What quarzo's and lumbra's main windows do alike around their content: menu items named
// for the tests and tools, the first showing centred on the screen, the close decision,
// and the tutorial both programs share. Each window keeps its own texts and handlers.
#pragma once

#include "hilfe.h"

#include <functional>

class IDialoge;
class QAction;
class QCloseEvent;
class QMenu;
class QWidget;

// A menu item with its caption translated in the window's context and its object name.
QAction *menuePunkt(QMenu *menue, const char *kontext, const char *name, const char *text);

// Puts the window in the middle of its screen's free area, its frame included; a window
// larger than that area keeps its top left corner (title and menu bar) on it.
void mittigStellen(QWidget &fenster);

// For a window's destructor: its children live on until QWidget's destructor deletes them,
// after the window's own part is gone; a signal they send on their way (a list's current
// row, an editor's last commit) must not reach the window any more.
void kinderStilllegen(QWidget &fenster);

// The tutorial of both programs, Quarzo.pdf in "Hilfe" (its last chapter follows lumbra),
// through oeffnen, the desktop's PDF viewer; where none takes it, its HTML form in the
// program's help window. fehltMeldung is the window's box when it is missing.
void tutoriumOeffnen(IDialoge &dialoge, const QString &programmPfad, const QString &fehltMeldung,
                     const TDokumentOeffner &oeffnen);

// Whether a main window closes, asked at every close event ("Beenden", the close box, the
// desktop): first the program's refusal (false, after its box, while something runs),
// then its question about unsaved cells (false: the user keeps the window), each at the
// boundary of a user action. Once the window has agreed, a later close event (the
// application quitting) passes without asking again.
class TSchliessen
{
public:
    TSchliessen(IDialoge &dialoge, std::function<bool()> erlaubt, std::function<bool()> sichernFragen);

    // Accepts or ignores the event; true when the window closes now for the first time,
    // so that the caller closes its dialogs with it.
    bool entscheiden(QCloseEvent &ereignis);
    bool geschlossen() const { return m_geschlossen; }

private:
    IDialoge &m_dialoge;
    std::function<bool()> m_erlaubt;
    std::function<bool()> m_sichernFragen;
    bool m_geschlossen = false;
};
