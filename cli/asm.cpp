// tk3 asm: assembles a source file as the assembler window's "Assemblieren" does after
// "Öffnen" of that file; the listing on standard output, the status panel's texts on
// standard error, optionally the machine code as a RAM image file.
#include "unterbefehl.h"

#include "abbruch.h"
#include "asmdatei.h"
#include "assembler.h"
#include "datensatz.h"
#include "datensatzdialoge.h"
#include "dieselbedatei.h"
#include "ramdatei.h"

namespace {

// The options and texts of "tk3 asm --help" and its usage line.
const QCommandLineOption ausgabeOption(QStringLiteral("o"),
                                       QStringLiteral("bei Erfolg den Maschinencode als RAM-Datei (*.obj) schreiben"),
                                       QStringLiteral("RAMDATEI"));

const char beschreibung[] =
    "Assembliert QUELLTEXT wie \"Assemblieren\" im Assembler-Fenster nach \"Öffnen\" der Datei.\n"
    "Standardausgabe: bei Erfolg die 128 Zeilen des Listings (000:  05.127 ...).\n"
    "Standardfehler: jeder Text der Statuszeile als \"meldung TEXT\", zuletzt \"status TEXT\";\n"
    "scheitert das Schreiben mit -o, folgt dessen Meldung, und sie ist auch der letzte Status.\n";

const char anhang[] =
    "Rückgabewert: 0 bei Erfolg, 1 wenn die Assemblierung oder eine Datei scheitert, 2 bei Aufruffehlern.\n";

int asmBefehl(const QCommandLineParser &aufruf);

const TUnterbefehl befehl{"asm", "Assembler-Quelltext übersetzen", {ausgabeOption}, "QUELLTEXT",
                          beschreibung, anhang, asmBefehl};
const TAnmeldung anmeldung(befehl);

int asmBefehl(const QCommandLineParser &aufruf)
{
    const QStringList argumente = aufruf.positionalArguments();
    if (argumente.isEmpty())
        return aufrufFehler(befehl, QStringLiteral("kein Quelltext angegeben"));
    if (argumente.size() > 1)
        return aufrufFehler(befehl, QStringLiteral("nur ein Quelltext erlaubt"));
    const QString quelle = argumente.first();
    if (quelle.isEmpty())
        return aufrufFehler(befehl, QStringLiteral("leerer Wert für QUELLTEXT"));
    const QString image = aufruf.value(ausgabeOption);
    // Writing the image would destroy the source it was made from.
    if (!image.isEmpty() && dieselbeDatei(quelle, image))
        return aufrufFehler(befehl, QStringLiteral("-o würde den Quelltext überschreiben"));

    // Error boxes are meldung records on standard error, with the status panel's texts.
    TDatensatzDialoge dialoge(err());
    TAssembler assembler;
    bool erfolg = false;
    try {
        assembler.setQuelltext(quelltextLesen(quelle));
        erfolg = assembler.assemblieren(dialoge);
    } catch (const TAbbruch &a) {
        dialoge.fehler(a.meldung());
    }
    // The image is written before the records, so that a write failure stands before
    // the closing status record.
    QString schreibFehler;
    if (erfolg && !image.isEmpty()) {
        try {
            ramDateiSchreiben(image, assembler.maschinencode);
        } catch (const TAbbruch &a) {
            schreibFehler = a.meldung();
        }
    }
    for (const QString &m : assembler.meldungen())
        datensatz(err(), {QStringLiteral("meldung"), m});
    if (!schreibFehler.isEmpty())
        datensatz(err(), {QStringLiteral("meldung"), schreibFehler});
    // The closing status is what a script reads last: after a failed write it is the
    // file's message, never the panel's "Assemblierung erfolgreich!" of a run that did
    // not do its job.
    datensatz(err(), {QStringLiteral("status"), schreibFehler.isEmpty() ? assembler.status() : schreibFehler});
    if (erfolg) {
        for (const QString &zeile : assembler.listing())
            aus() << zeile << '\n';
    }
    if (!schreibFehler.isEmpty())
        erfolg = false;
    return erfolg ? ExitOk : ExitFehlgeschlagen;
}

} // namespace
