// lumbra's rules for numbers and memory words: the three-digit text, the memory-word
// text of a 16-bit value, which cell texts count as memory words, and their value.
#pragma once

#include <QString>
#include <QStringView>

struct TZellfelder;

// Decimal text with leading zeros to at least three characters: 7 gives "007",
// 1000 gives "1000".
QString Dreistellig(quint16 wert);

// The memory-word text of a value, always with the point: the high byte with at least
// two digits, ".", the low byte with three. 0 gives "00.000", 1297 "05.017".
QString WortText(quint16 wert);

// True exactly when the text has six characters, the third is ".", characters 1-2
// convert (the kit's number rule, zahlAusText) to at most 29 and characters 4-6 to at
// most 255. The comparison is signed, so "-1.017" and "05.-12" pass.
bool WortGueltig(QStringView text);
// The same test for a RAM cell, from the fields the memory has converted already.
bool WortGueltig(const TZellfelder &felder);

// Opcode field times 256 plus operand field, as a 16-bit value (wrapping, so a
// negative field gives a large value). Throws TKonvertierungsFehler when a field does
// not convert; apply it to accepted words only.
quint16 WortWert(QStringView text);
quint16 WortWert(const TZellfelder &felder);
