// The number rule of memory fields and typed numbers, and the small text routines
// that build memory words and addresses (fix2, fix3, Punkt).
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Converts a field: leading blanks, optional sign, decimal digits or "$", "x", "X",
// "0x", "0X" and hex digits, nothing after the digits, within 32-bit signed range.
// Throws TKonvertierungsFehler with the text "'FELD' ist kein gültiger Integerwert."
qint32 zahlAusText(QStringView feld);
// The same rule without the exception, for callers that test many fields and keep the
// failure as a value (the memory's cells, lumbra's cell check): nullopt where
// zahlAusText throws, and the text it throws.
std::optional<qint32> zahlVersuchen(QStringView feld);
QString keinIntegerText(QStringView feld);

// Decimal text of a 16-bit value with leading zeros to at least three (two) digits.
QString fix3(quint16 zahl);
QString fix2(quint16 zahl);

// Inserts "." before the third character: "12345" gives "12.345".
QString Punkt(const QString &text);

// A memory word from its two numbers: fix2(opcode) + "." + fix3(operand).
QString speicherwort(quint16 befehl, quint16 wert);

// The two fields of a memory word: characters 1-2 and characters 4-6 (fewer when shorter).
// They are views into the word: cheap enough for every instruction of a fast RUN.
QStringView befehlsfeld(QStringView wort);
QStringView wertfeld(QStringView wort);
