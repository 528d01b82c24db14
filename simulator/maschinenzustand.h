// The quarzo machine's state as one value: registers and flags, the interrupt's state,
// the keypad's state and the remembered port. The machine alone changes it, through its
// handlers; everyone else reads it through TMaschine::zustand().
#pragma once

#include <QString>
#include <QtGlobal>

// The order is the one the RUN loop was measured with: pc and ruecksprung lead, the
// fields of every instruction sit together in the first bytes.
struct TMaschinenZustand
{
    // ---- registers and flags (reset values: FormActivate) ----------------------------
    quint16 pc = 0;          // the next instruction, and the keypad's current cell
    quint16 ruecksprung = 0; // the resume address that rpc stores
    quint16 akkuBefehl = 0;  // the accumulator's opcode part
    quint16 akkuWert = 0;    // the accumulator's value part
    qint16 flag = 0;         // the comparison flag, 0 or 1
    bool gestoppt = true;    // no program runs

    // ---- the interrupt ------------------------------------------------------------------
    bool irGesperrt = true;   // interrupts are off
    bool irAnstehend = false; // an edge was seen; the next instruction is the one at 0
    quint16 irTyp = 0;        // the chosen edge: 1 H->L, 2 L->H, 0 before any choice
    quint16 e1Alt = 0;        // the raw readings of E1 for the edge test
    quint16 e1Neu = 0;

    quint16 letzteAdresse = 127;

    // ---- the front panel ----------------------------------------------------------------
    bool eingabeLaeuft = false; // a digit entry is in progress
    bool weiterZeigen = true;   // OUT without a typed address shows the next cell
    bool uploadEnde = true;     // the upload's stop flag; CLR and closing set it
    QString versionText;        // the program's version, read by the reset

    // ---- the port menu --------------------------------------------------------------
    quint16 gewaehlterPort = 0; // the port of the ticked item "COM n", 0 for none

    bool operator==(const TMaschinenZustand &) const = default;
};
