// The assembler's number rule for declared values and operands. It is narrower than the
// rule of memory fields (common/zahlen.h): no leading blanks, lower-case prefixes and
// hex digits only (source lines are in lower case), at most eight hex digits.
#pragma once

#include <QString>

// True when the whole text is an optional "+" or "-" followed by decimal digits (the
// value within signed 32 bits) or by "$", "x" or "0x" and one to eight hex digits 0-9,
// a-f (the 32-bit pattern). Anything else is no number: in operand position a name.
bool asmZahl(const QString &text, qint32 &wert);
// True when the text has the form of a number by that rule (sign, prefix, digits of its
// base) but does not fit it: more than 32 bits, or more than eight hex digits. A declared
// value of this form is reported as too large rather than as no number at all.
bool asmZahlZuGross(const QString &text);
