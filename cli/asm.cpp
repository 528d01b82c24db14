// tk3 asm: assembles a source file as the assembler window's "Assemblieren" does after
// "Öffnen" of that file; the listing on standard output, the status panel's texts on
// standard error, optionally the machine code as a RAM image file.
#include "unterbefehl.h"

#include "abbruch.h"
#include "asmdatei.h"
#include "assembler.h"
#include "dialoge.h"
#include "ramdatei.h"

namespace {

const char hilfeText[] =
    "Aufruf: tk3 asm [-o RAMDATEI] QUELLTEXT\n"
    "\n"
    "Assembliert QUELLTEXT wie \"Assemblieren\" im Assembler-Fenster nach \"Öffnen\" der Datei.\n"
    "Standardausgabe: bei Erfolg die 128 Zeilen des Listings (000:  05.127 ...).\n"
    "Standardfehler: jeder Text der Statuszeile als \"meldung TEXT\", zuletzt \"status TEXT\".\n"
    "\n"
    "Optionen:\n"
    "  -o RAMDATEI   bei Erfolg den Maschinencode als RAM-Datei (*.obj) schreiben\n"
    "\n"
    "Rückgabewert: 0 bei Erfolg, 1 wenn die Assemblierung oder eine Datei scheitert, 2 bei Aufruffehlern.\n";

// A record on standard error; the text field stands last, its line breaks written \r.
void fehlerSatz(const QString &art, const QString &text)
{
    err() << art << '\t' << zeilenumbruchMaskiert(text) << '\n';
}

// Error boxes become meldung records on standard error.
class TAsmDialoge : public IDialoge
{
public:
    TKnopf meldung(const TMeldung &m) override
    {
        fehlerSatz(QStringLiteral("meldung"), m.text);
        return KnopfOk;
    }
    QString dateiOeffnen(const TDateiDialog &) override { return QString(); }
    QString dateiSpeichern(const TDateiDialog &) override { return QString(); }
};

int asmBefehl(const QStringList &argumente);

const TUnterbefehl befehl("asm", "Assembler-Quelltext übersetzen", hilfeText, asmBefehl);

int asmBefehl(const QStringList &argumente)
{
    QString quelle, image;
    for (int i = 0; i < argumente.size(); ++i) {
        const QString &a = argumente[i];
        if (a == QLatin1String("-o")) {
            if (i + 1 >= argumente.size())
                return aufrufFehler(befehl, QStringLiteral("-o braucht einen Dateinamen"));
            image = argumente[++i];
        } else if (a.startsWith(QLatin1Char('-')) && a != QLatin1String("-")) {
            return aufrufFehler(befehl, QStringLiteral("unbekannte Option '%1'").arg(a));
        } else if (!quelle.isEmpty()) {
            return aufrufFehler(befehl, QStringLiteral("nur ein Quelltext erlaubt"));
        } else {
            quelle = a;
        }
    }
    if (quelle.isEmpty())
        return aufrufFehler(befehl, QStringLiteral("kein Quelltext angegeben"));

    TAsmDialoge dialoge;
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
        fehlerSatz(QStringLiteral("meldung"), m);
    if (!schreibFehler.isEmpty())
        fehlerSatz(QStringLiteral("meldung"), schreibFehler);
    fehlerSatz(QStringLiteral("status"), assembler.status());
    if (erfolg) {
        for (const QString &zeile : assembler.listing())
            aus() << zeile << '\n';
    }
    if (!schreibFehler.isEmpty())
        erfolg = false;
    return erfolg ? ExitOk : ExitFehlgeschlagen;
}

} // namespace
