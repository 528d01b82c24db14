// lumbra's user actions by name: the one table from the name of a control, a menu item or
// the clock to its handler on TLumbra. The main window and its drawn data path connect
// every button, menu item, tool button, the scroll bar and the clock's timer through it,
// tk3 micro takes its action names from it, and the tests press controls by the same
// names.
//
// tk3 micro offers: STEP, STEP:N, RESET, the gates ET AT PT IT ERGT READ WRITE, the
// registers AKKU ERG PC IR ANZ, PCPLUS (a right click on PC), ALU:K (item K, 0 none),
// SELECT:A (row of cell A), EDIT:A=TEXT (typed into cell A in place), ENTER (the Enter
// key in the RAM table), BEFEHL ("Befehl ausführen") and BACK ("Mikroschritt zurück").
// Only the window has: START and STOPP (the buttons), TAKTRATE:N
// (the scroll bar), TAKT (a tick of the clock), PROGRAMMSTARTEN and PROGRAMMBEENDEN (the
// menu's clock), OEFFNEN, SPEICHERN and SPEICHERNUNTER (they ask for a file), VERLASSEN
// (the RAM table loses the focus), MIKROCODE (the editor closed with OK) and
// HALTEPUNKT:A (a click on cell A's address).
#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <span>

class TLumbra;

struct TLumbraAktion
{
    QString name;   // "STEP", "ALU", "SELECT", "EDIT", "ET", ...: without its argument
    int zahl = 1;   // STEP:N's N, ALU's K, SELECT's and EDIT's A, TAKTRATE's rate
    QString text;   // EDIT's TEXT
};

// What follows an action's name after ":".
enum class TLumbraArgument {
    Keins,      // nothing: "RESET"
    Anzahl,     // optional, von..bis, 1 without it: "STEP", "STEP:25"
    Zahl,       // required, von..bis: "ALU:3"
    ZelleText,  // required, a cell 0..127, "=" and a text: "EDIT:5=05.017"
};

struct TLumbraAktionsEintrag
{
    const char *name;
    TLumbraArgument argument;
    int von;
    int bis;
    void (*ausfuehren)(TLumbra &, const TLumbraAktion &);
    bool befehlszeile; // offered by tk3 micro (the window's own actions are not)
};

// Every action, tk3 micro's first, in a fixed order.
std::span<const TLumbraAktionsEintrag> lumbraAktionen();
// The action of that name (without argument), or nullptr.
const TLumbraAktionsEintrag *lumbraAktionFinden(QStringView name);

// The action of that name, with its argument, as a window runs it; a name that is not in
// the table is a programming error.
TLumbraAktion lumbraAktion(const char *name, int zahl = 1, const QString &text = {});

// Reads one action argument; nullopt for an unknown name or a bad argument (STEP:0,
// ALU:8, SELECT:128, EDIT without "="). Only tk3 micro's names unless alle is set.
std::optional<TLumbraAktion> lumbraAktionLesen(QStringView argument, bool alle = false);

// Runs the action on lumbra. Failures (TAbbruch) propagate to the caller's action
// boundary; STEP:N stops at the first failure. A name that is not in the table is a
// programming error.
void lumbraAktionAusfuehren(TLumbra &lumbra, const TLumbraAktion &aktion);
