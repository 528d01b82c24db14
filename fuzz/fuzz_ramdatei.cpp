// Fuzz target: a RAM image file's content, read as both programs read it, and what they
// do with the cells right after: quarzo's memory converts both fields of every cell,
// lumbra's cell check tests every cell as a memory word.
#include "fuzzziel.h"

#include "ramdatei.h"
#include "speicher.h"
#include "wortregeln.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QStringList zellen = ramZellenAusBytes(eingabeBytes(daten, groesse));
    // The programs put the list into their 128 cells as it comes.
    if (zellen.size() != ramZellen)
        std::abort();
    TSpeicher speicher;
    speicher.alleSetzen(zellen);
    for (quint16 a = 0; a < TSpeicher::anzahl; ++a) {
        const TZellfelder &felder = speicher.felder(a);
        if (WortGueltig(felder))
            WortWert(felder);
    }
    return 0;
}
