// The checking engine: loads a submission and runs a task's cases, each on a fresh
// machine on simulated time with the virtual port open, and judges what it finds.
// tk3 pruefen and the windows' "Prüfen" share it.
#pragma once

#include "aufgabe.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class TErgebnisArt { Ok, Falsch, Grenze, Fehler };

// One case's verdict: points awarded, instructions executed, and for a case that is not
// ok the first difference as a sentence ("Zelle 102: erwartet 00.007, erhalten 00.006").
struct TErgebnis
{
    TErgebnisArt art = TErgebnisArt::Fehler;
    qint64 punkte = 0;
    qint64 befehle = 0;
    QString text;
};

// "ok", "falsch", "grenze", "fehler".
QString ergebnisName(TErgebnisArt art);

// A submission as loaded: its 128 cells, or the message that says why it could not be
// read or assembled.
struct TEinreichung
{
    QString datei;
    QStringList zellen;
    QString fehler;  // set when it could not be loaded
    int laenge = 0;  // cells occupied, as laenge_hoechstens counts them; 0 for a microcode
};

// Cells that are neither empty nor "00.000".
int belegteZellen(const QStringList &zellen);

// A .asm through the assembler (as "tk3 asm" does), a .obj as a RAM image; anything
// else is refused with a message. For a microcode task the file is a microcode file,
// read as lumbra reads it at start-up (its box's text when it is damaged).
TEinreichung einreichungLesen(const QString &pfad, TAufgabenArt art = TAufgabenArt::Programm);

// One case on a fresh machine that holds the cells zellen (a loaded submission, or the
// memory as it stands in a window).
TErgebnis fallPruefen(const TAufgabe &aufgabe, const TFall &fall, const QStringList &zellen);

// One case of a microcode task with the microcode file mikrocode: the case's program runs
// on lumbra's machine from a Reset, one micro-step after the other on simulated time.
// Without expectations it is compared with quarzo's machine at the fetch of the hlt
// quarzo stopped at; else the expectations are checked where lumbra fetches a hlt.
// befehle counts micro-steps.
TErgebnis mikrocodeFallPruefen(const TAufgabe &aufgabe, const TFall &fall, const QString &mikrocode);

// Every case of the task, in order. A submission that could not be loaded gives fehler
// for each case with its message.
QList<TErgebnis> einreichungPruefen(const TAufgabe &aufgabe, const TEinreichung &einreichung);
