// The one table from the name of a key or menu item to its handler on the machine. The
// main window connects its keys and menu items through it, tk3 keys takes its action
// names from it, and the tests press keys by the same names.
#pragma once

#include <QStringView>
#include <span>

class TMaschine;

struct TAktion
{
    const char *name;          // "STEP", "RAMLOESCHEN", "COM2", "7"
    void (*ausfuehren)(TMaschine &);
    bool befehlszeile;         // offered by tk3 keys (file dialogs and the other ports are not)
};

// Every action, keys first, in a fixed order.
std::span<const TAktion> aktionen();
// The action of that name, or nullptr.
const TAktion *aktionFinden(QStringView name);
// Runs the named action; a name that is not in the table is a programming error.
void aktionAusfuehren(TMaschine &m, QStringView name);
