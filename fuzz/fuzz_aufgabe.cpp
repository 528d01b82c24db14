// Fuzz target: a task file's bytes, read and checked as tk3 pruefen reads them; a task that
// passes runs every case on a program that halts at once (its limits may be anything the
// reader accepts, and file names point nowhere: the folder does not exist).
#include "fuzzziel.h"

#include "abbruch.h"
#include "aufgabe.h"
#include "pruefer.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    TAufgabe aufgabe;
    try {
        aufgabe = aufgabeAusText(eingabeBytes(daten, groesse), QStringLiteral("/gibt-es-nicht/fuzz.aufgabe"));
    } catch (const TAbbruch &) {
        return 0; // refused with its message: what a bad file must give
    }
    TEinreichung einreichung;
    einreichung.datei = QStringLiteral("halt.obj");
    einreichung.zellen = QStringList(128, QStringLiteral("01.000"));
    einreichung.laenge = belegteZellen(einreichung.zellen);
    einreichungPruefen(aufgabe, einreichung);
    return 0;
}
