// Line handling of the assembler: cleaning a source line (comment, blanks, tabs, ASCII
// lower case), the empty-line test and the parts of declaration and program lines.
#pragma once

#include <QString>

// Text before the first "//" (the whole line when there is none).
QString entferneKommentar(const QString &zeile);
// The line without any blank (only the character 32; other spaces are text).
QString EntferneBlanks(const QString &zeile);
// The line without any tab character.
QString EntferneTabs(const QString &zeile);
// A to Z become a to z; every other character (umlauts included) stays.
QString kleinAscii(const QString &zeile);
// The four steps in their order: comment, blanks, tabs, lower case.
QString zeileReinigen(const QString &zeile);

// The cleaned line is empty or begins with "//" (slashes that were apart before the
// blanks vanished).
bool leerzeile(const QString &zeile);

// Declaration lines: the name before the first "=", the value after it.
QString sucheName(const QString &zeile);
// The integer after the first "=", 0 when there is none. Throws TKonvertierungsFehler
// when the text after "=" is not a number by the assembler's rule.
qint32 sucheWert(const QString &zeile);

// Program lines: the label before the first ":" (empty when there is none) and the
// instruction after it (the whole line when there is none).
QString holeMarke(const QString &zeile);
QString holeBefehl(const QString &zeile);
