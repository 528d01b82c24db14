// lumbra's user actions by name, for tk3 micro and the tests: STEP, STEP:N, RESET, the
// gates ET AT PT IT ERGT READ WRITE, the registers AKKU ERG PC IR ANZ, PCPLUS (a right
// click on PC), ALU:K (item K, 0 none), SELECT:A (row of cell A), EDIT:A=TEXT (typed
// into cell A in place) and ENTER (the Enter key in the RAM table).
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

class TLumbra;

struct TLumbraAktion
{
    QString name;   // "STEP", "ALU", "SELECT", "EDIT", "ET", ...: without its argument
    int zahl = 1;   // STEP:N's N, ALU's K, SELECT's and EDIT's A
    QString text;   // EDIT's TEXT
};

// Reads one action argument; nullopt for an unknown name or a bad argument (STEP:0,
// ALU:8, SELECT:128, EDIT without "=").
std::optional<TLumbraAktion> lumbraAktionLesen(QStringView argument);

// Runs the action on lumbra. Failures (TAbbruch) propagate to the caller's action
// boundary; STEP:N stops at the first failure.
void lumbraAktionAusfuehren(TLumbra &lumbra, const TLumbraAktion &aktion);
