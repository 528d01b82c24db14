// Fuzz target: the version block reader on a program file's content: the search for the
// block among the bytes, its nodes, the fixed part and the string table, as the window
// and "tk3 --version" read their own program file.
#include "fuzzziel.h"

#include "dffileinfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    TDFFileInfo info;
    info.dateiInhaltLesen(eingabeBytes(daten, groesse));
    return 0;
}
