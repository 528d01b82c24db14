// Fuzz target: the number rule of memory fields and typed numbers (zahlVersuchen, the
// rule of zahlAusText without its exception), the assembler's narrower rule (asmZahl)
// and lumbra's memory-word test, on any text. A failed conversion is the rule's answer;
// a crash, or two paths of one rule that disagree, is a finding.
#include "fuzzziel.h"

#include "asmzahl.h"
#include "speicher.h"
#include "wortregeln.h"
#include "zahlen.h"

#include <cstdlib>
#include <optional>

namespace {

void pruefen(const QString &text)
{
    const std::optional<qint32> zahl = zahlVersuchen(text);

    // Every number the assembler accepts is the same number in a memory field.
    qint32 asmWert = 0;
    if (asmZahl(text, asmWert) && zahl != asmWert)
        std::abort();

    // A cell converts its two fields once and keeps them: the kept fields must agree
    // with the fields converted afresh, and lumbra's test on either with the other.
    TSpeicher speicher;
    speicher.speichern(0, text);
    const TZellfelder &felder = speicher.felder(0);
    if (felder.befehl != zahlVersuchen(befehlsfeld(text)) || felder.wert != zahlVersuchen(wertfeld(text)))
        std::abort();
    const bool gueltig = WortGueltig(text);
    if (gueltig != WortGueltig(felder))
        std::abort();
    if (gueltig && WortWert(text) != WortWert(felder))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray bytes = eingabeBytes(daten, groesse);
    // Typed text can hold any character; text from a file is CP1252.
    pruefen(QString::fromUtf8(bytes));
    pruefen(QString::fromLatin1(bytes));
    return 0;
}
