// Fuzz target: an assembler source file's content through the whole assembly run, as
// "tk3 asm" and the window's "Assemblieren" do it: the lines read from the bytes, the
// four symbol passes, the translation, the listing and "Übernehmen" into a memory.
#include "fuzzziel.h"

#include "asmdatei.h"
#include "assembler.h"
#include "skriptdialoge.h"
#include "speicher.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    TSkriptDialoge dialoge;
    TAssembler assembler;
    assembler.setQuelltext(quelltextZeilen(eingabeBytes(daten, groesse)));
    if (!assembler.assemblieren(dialoge))
        return 0;
    if (assembler.listing().size() != TAssembler::zellen || assembler.maschinencode.size() != TAssembler::zellen)
        std::abort();
    TSpeicher speicher;
    if (!assembler.uebernehmen(dialoge, speicher))
        std::abort();
    // What a successful run writes must be memory words the machine can execute.
    for (quint16 a = 0; a < TSpeicher::anzahl; ++a) {
        const TZellfelder &felder = speicher.felder(a);
        if (!felder.wortform || !felder.befehl || !felder.wert)
            std::abort();
    }
    return 0;
}
