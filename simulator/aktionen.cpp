/*
 * Maps the names of keys and menu items to calls on the machine through one constant table. A
 * caller either walks the whole table or looks up one entry by name and runs its function pointer;
 * running by name goes through the same lookup. Nothing here keeps state: whatever an action
 * changes lies in the machine passed in.
 */
#include "aktionen.h"

#include "maschine.h"

#include <array>

namespace {

// The table holds plain function pointers, which cannot carry a digit along. As a template
// argument the digit becomes part of the function, so ziffer<7> is a function of its own that
// passes 7.
template<int Ziffer>
void ziffer(TMaschine &m)
{
    m.Btn0Click(Ziffer);
}

// COM11Click closes a port that is already open before it tries port N, so choosing a port again
// reopens it.
template<int N>
void com(TMaschine &m)
{
    m.COM11Click(N);
}

// Also takes effect during a RUN: tempoWaehlen makes the next instruction due at once.
template<int N>
void tempo(TMaschine &m)
{
    m.tempoWaehlen(N);
}

// The array takes its size from the entries, and the lambdas must stay without captures to convert
// to function pointers. Names have to be unique, since the lookup stops at the first match, but
// handlers may repeat: COM and COM1 both open port 1 and differ only in the flag for the command
// line.
constexpr std::array tabelle{
    // The keys.
    TAktion{"0", ziffer<0>, true}, TAktion{"1", ziffer<1>, true}, TAktion{"2", ziffer<2>, true},
    TAktion{"3", ziffer<3>, true}, TAktion{"4", ziffer<4>, true}, TAktion{"5", ziffer<5>, true},
    TAktion{"6", ziffer<6>, true}, TAktion{"7", ziffer<7>, true}, TAktion{"8", ziffer<8>, true},
    TAktion{"9", ziffer<9>, true},
    TAktion{"PC", [](TMaschine &m) { m.PCBtnClick(); }, true},
    TAktion{"OUT", [](TMaschine &m) { m.OUTBtnClick(); }, true},
    TAktion{"INP", [](TMaschine &m) { m.INPBtnClick(); }, true},
    TAktion{"ACC", [](TMaschine &m) { m.ACCBtnClick(); }, true},
    TAktion{"CLR", [](TMaschine &m) { m.CLRBtnClick(); }, true},
    TAktion{"STEP", [](TMaschine &m) { m.StepBtnClick(); }, true},
    TAktion{"RUN", [](TMaschine &m) { m.RunBtnClick(); }, true},
    TAktion{"STOP", [](TMaschine &m) { m.StopBtnClick(); }, true},
    // RAMS and RAML are the keys for "Speichern unter..." and "Öffnen".
    TAktion{"RAMS", [](TMaschine &m) { m.Speichernunter1Click(); }, false},
    TAktion{"RAML", [](TMaschine &m) { m.ffnen1Click(); }, false},
    // The menus.
    TAktion{"NEU", [](TMaschine &m) { m.Neu1Click(); }, true},
    TAktion{"OEFFNEN", [](TMaschine &m) { m.ffnen1Click(); }, false},
    TAktion{"SPEICHERN", [](TMaschine &m) { m.Speichern1Click(); }, false},
    TAktion{"SPEICHERNUNTER", [](TMaschine &m) { m.Speichernunter1Click(); }, false},
    TAktion{"RAMANZEIGEN", [](TMaschine &m) { m.RAManzeigen1Click(); }, false},
    TAktion{"BEFEHLEANZEIGEN", [](TMaschine &m) { m.BefehleAnzeigen1Click(); }, false},
    TAktion{"RAMLOESCHEN", [](TMaschine &m) { m.RAMLschen1Click(); }, true},
    TAktion{"TTL", [](TMaschine &m) { m.pegelWaehlen(TPegel::TTL); }, true},
    TAktion{"RS232", [](TMaschine &m) { m.pegelWaehlen(TPegel::RS232); }, true},
    // tk3 has one port, the virtual one behind "COM 1".
    TAktion{"COM", com<1>, true},
    TAktion{"COM1", com<1>, false}, TAktion{"COM2", com<2>, false},
    TAktion{"COM3", com<3>, false}, TAktion{"COM4", com<4>, false},
    TAktion{"COMAUS", [](TMaschine &m) { m.COMaus1Click(); }, true},
    TAktion{"IRAUS", [](TMaschine &m) { m.keinInterrupt1Click(); }, true},
    TAktion{"IRHL", [](TMaschine &m) { m.InterruptHLClick(); }, true},
    TAktion{"IRLH", [](TMaschine &m) { m.InterruptLHClick(); }, true},
    TAktion{"BACK", [](TMaschine &m) { m.Schrittzurueck1Click(); }, true},
    // The window's undo and redo of edits (tk3 keeps edits out of the history).
    TAktion{"RUECKGAENGIG", [](TMaschine &m) { m.Rueckgaengig1Click(); }, false},
    TAktion{"WIEDERHOLEN", [](TMaschine &m) { m.Wiederholen1Click(); }, false},
    // "Ansicht" > "Tempo": instructions per second, 0 for "Volle Geschwindigkeit".
    TAktion{"TEMPO0", tempo<0>, false}, TAktion{"TEMPO1", tempo<1>, false},
    TAktion{"TEMPO2", tempo<2>, false}, TAktion{"TEMPO5", tempo<5>, false},
    TAktion{"TEMPO10", tempo<10>, false}, TAktion{"TEMPO50", tempo<50>, false},
};

} // namespace

// The view points into the constant table, so it stays valid for the whole program and copies
// nothing.
std::span<const TAktion> aktionen()
{
    return tabelle;
}

// Compares exactly, including case: "step" does not find "STEP". The befehlszeile flag is not
// looked at, so a caller that must respect it has to test it on the result.
const TAktion *aktionFinden(QStringView name)
{
    for (const TAktion &a : tabelle) {
        if (name == QLatin1String(a.name))
            return &a;
    }
    return nullptr;
}

void aktionAusfuehren(TMaschine &m, QStringView name)
{
    const TAktion *a = aktionFinden(name);
    // The assertion stops only builds that have assertions enabled; in the others the test below
    // turns an unknown name into a call without effect.
    Q_ASSERT_X(a, "aktionAusfuehren", "unknown action");
    if (a)
        a->ausfuehren(m);
}
