// The readable microcode source (mikrocode.txt) and its translation into the table that
// mikrocode.dat stores: one block per code with its mnemonic and named signals per
// micro-step. Every error names the line it was found in.
#pragma once

#include "abbruch.h"

#include <QString>
#include <QStringList>

// A source that cannot be translated. zeile is the line (from 1) the error was found
// in, 0 when it concerns the whole source (a missing code).
class TQuellFehler : public TAbbruch
{
public:
    TQuellFehler(int zeile, const QString &meldung) : TAbbruch(meldung), m_zeile(zeile) {}
    int zeile() const { return m_zeile; }

private:
    int m_zeile;
};

// The translated table: anzahlCodes codes, their mnemonics, and for every micro-step
// address 10c + s the control word for flag 0 and for flag 1 (18 characters of 0/1).
struct TMikrocodeTabelle
{
    int anzahlCodes = 0;
    QStringList mnemonics;
    QStringList flag0Schritte;
    QStringList flag1Schritte;
};

// Translates the source text. Throws TQuellFehler at the first error.
TMikrocodeTabelle mikrocodeUebersetzen(const QString &quelltext);

// The lines of the microcode file for the table: the count, then every code's mnemonic
// and its ten flag-0 words, then every code's mnemonic again and its ten flag-1 words.
QStringList mikrocodeDateiZeilen(const TMikrocodeTabelle &tabelle);
