// Fuzz target: a microcode file's content, read as lumbra reads mikrocode.dat, shown code
// by code in the editor, then taken over by the sequencer (the editor's OK) to run a
// short program: a reset and a bounded number of micro-steps. A file that is refused
// and a micro-step that is abandoned with a message are the program's answers.
#include "fuzzziel.h"

#include "benutzeraktion.h"
#include "lumbra.h"
#include "skriptdialoge.h"
#include "zeitbasis.h"

namespace {

// Enough micro-steps for the fetch, the dispatch and the first instructions, few enough
// to keep every input quick.
constexpr int mikroschritte = 8;

// The counting loop of the examples (zaehlen.obj): lda, add, abs, anz, vgl, spb, spu,
// hlt, and its three variables at the top of the memory.
const char *const programm[] = {"05.127", "07.126", "06.127", "02.000", "10.125", "11.007", "09.000", "01.000"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    TSimulierteZeit zeit;
    zeit.aufzeichnen = false;
    TSkriptDialoge dialoge;
    TLumbra lumbra(dialoge, zeit);
    if (!benutzeraktion(dialoge, [&] {
            lumbra.mikrocode().AllesLesen(eingabeBytes(daten, groesse), QStringLiteral("mikrocode.dat"));
        }))
        return 0;
    for (int code = 0; code < lumbra.mikrocode().anzahlCodes; ++code)
        lumbra.editor().setCode(code);
    lumbra.Mikrocodebearbeiten(true);

    TSpeicher &speicher = lumbra.speicher();
    for (quint16 a = 0; a < std::size(programm); ++a)
        speicher.speichern(a, QLatin1String(programm[a]));
    speicher.speichern(125, QStringLiteral("00.010"));
    speicher.speichern(126, QStringLiteral("00.001"));
    benutzeraktion(dialoge, [&] { lumbra.ResetBtnClick(); });
    for (int i = 0; i < mikroschritte; ++i)
        benutzeraktion(dialoge, [&] { lumbra.EinzelschrittBtnClick(); });
    return 0;
}
