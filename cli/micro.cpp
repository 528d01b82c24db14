// tk3 micro: lumbra's data path and sequencer without a window, from the state after its
// start-up; one state record after every action.
#include "unterbefehl.h"

#include "abbruch.h"
#include "benutzeraktion.h"
#include "datenordner.h"
#include "datensatz.h"
#include "datensatzdialoge.h"
#include "lumbra.h"
#include "lumbraaktionen.h"
#include "programmversion.h"
#include "speicheroptionen.h"
#include "zeitbasis.h"

#include <QCoreApplication>
#include <QDir>

#include <optional>

namespace {

// The options and texts of "tk3 micro --help" and its usage line. The microcode's
// default depends on where tk3 lies (the data folder rule), so the help names it in words.
const QCommandLineOption microcodeOption(QStringLiteral("microcode"),
                                         QStringLiteral("die Mikrocode-Datei (Vorgabe: %1 neben tk3, sonst in ../share/tk3)")
                                             .arg(QLatin1String(Mikrocode::dateiName)),
                                         QStringLiteral("DATEI"));
const TSpeicherOptionen speicherOptionen(QStringLiteral(" (Zellprüfung, Reset)"), QStringLiteral("die RAM-Tabelle"));

const char beschreibung[] =
    "Bedient Datenpfad und Steuerwerk des Mikroschritt-Programms ohne Fenster, vom Zustand\n"
    "nach dem Start (Mikrocode gelesen, Zellen \"00.000\", Mikroschritt 0 ausgeführt).\n"
    "Nach jeder Aktion ein Zustandssatz:\n"
    "  AKTION mpc flag Akku Erg PC IR Anz externerBus internerBus ramAdresse Zeile\n"
    "  aluErgebnis TORE LADEN alu MikroCodeEdit DisplayEdit STATUS\n"
    "TORE sieben Zeichen 0/1 für ET AT PT IT ErgT Read Write (1 = offen), LADEN fünf für\n"
    "Akku Erg PC IR Anz; davor Meldungen (meldung TEXT). Ein Tabulator in AKTION und\n"
    "MikroCodeEdit erscheint als \\t.\n";

const char anhang[] =
    "Aktionen:\n"
    "  STEP, STEP:N                          ein Mikroschritt, N Mikroschritte (1 bis 10000000)\n"
    "  RESET                                 \"Reset\"\n"
    "  ET, AT, PT, IT, ERGT, READ, WRITE     Klick auf das Tor\n"
    "  AKKU, ERG, PC, IR, ANZ                Klick auf das Register\n"
    "  PCPLUS                                Rechtsklick auf PC\n"
    "  ALU:K                                 Operation K wählen (1 ADD ... 7 NEG, 0 keine)\n"
    "  SELECT:A                              Zeile der Zelle A wählen (0 bis 127)\n"
    "  EDIT:A=TEXT                           TEXT in Zelle A eintippen\n"
    "  ENTER                                 Eingabetaste in der RAM-Tabelle\n"
    "  BEFEHL                                \"Befehl ausführen\": Mikroschritte bis zum nächsten\n"
    "                                        Holen (höchstens 300)\n"
    "  BACK                                  \"Mikroschritt zurück\": der Zustand vor der letzten\n"
    "                                        Aktion oder dem letzten Mikroschritt\n"
    "\n"
    "Rückgabewert: 0, wenn alle Aktionen liefen (auch mit Meldungen); 1, wenn der Mikrocode,\n"
    "--image oder --save scheitert; 2 bei Aufruffehlern.\n";

int micro(const QCommandLineParser &aufruf);

const TUnterbefehl befehl{"micro", "Datenpfad und Steuerwerk des Mikroschritt-Programms bedienen",
                          {microcodeOption, speicherOptionen.image, speicherOptionen.save, speicherOptionen.dump},
                          "AKTION...", beschreibung, anhang, micro};
const TAnmeldung anmeldung(befehl);

// ACTION and MikroCodeEdit stand before other fields: a TAB in them is written "\t",
// so the record keeps its fields (datensatz masks the rest).
QString feldMaskiert(QString text)
{
    return text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
}

QString zahl(int wert)
{
    return QString::number(wert);
}

void zustandDrucken(const QString &aktion, const TLumbra &l)
{
    const TDatenpfad &d = l.datenpfad();
    const TSteuerwerk &s = l.steuerwerk();
    QString tore;
    for (int t = 0; t < anzahlTore; ++t)
        tore += d.tor(TTor(t)) ? QLatin1Char('1') : QLatin1Char('0');
    QString laden;
    for (const TSpeicherTK3 *r : {&d.Akku, &d.Erg, &d.PC, &d.IR, &d.Anz})
        laden += r->laden() ? QLatin1Char('1') : QLatin1Char('0');
    datensatz({feldMaskiert(aktion), zahl(s.mpcZaehler()), zahl(d.flag), zahl(d.Akku.registerInhalt()),
               zahl(d.Erg.registerInhalt()), zahl(d.PC.registerInhalt()), zahl(d.IR.registerInhalt()),
               zahl(d.Anz.registerInhalt()), zahl(d.externerBus), zahl(d.internerBus), zahl(d.ramAdresse),
               zahl(d.zeile()), zahl(d.aluErgebnis), tore, laden, zahl(d.aluOperation),
               feldMaskiert(s.mikroCodeText()), d.displayText(), d.statusText()});
}

int micro(const QCommandLineParser &aufruf)
{
    // Every argument is checked before anything runs.
    const QStringList argumente = aufruf.positionalArguments();
    QList<TLumbraAktion> aktionen;
    for (const QString &a : argumente) {
        const std::optional<TLumbraAktion> aktion = lumbraAktionLesen(a);
        if (!aktion)
            return aufrufFehler(befehl, QStringLiteral("unbekannte Aktion oder falsches Argument '%1'").arg(a));
        aktionen.append(*aktion);
    }
    const QString image = aufruf.value(speicherOptionen.image);

    // Simulated time: the start-up and Reset pauses take no time; no window processes
    // events inside a micro-step.
    TSimulierteZeit zeit;
    zeit.aufzeichnen = false;
    TDatensatzDialoge dialoge(aus());
    TLumbra lumbra(dialoge, zeit);
    // No one is there to answer the save question: OEFFNEN opens at once.
    lumbra.ram().mitSichernFrage = false;
    lumbra.versionLesen = programmVersion;
    lumbra.mikrocodeDatei = aufruf.isSet(microcodeOption)
        ? aufruf.value(microcodeOption)
        : QDir(datenOrdner(QCoreApplication::applicationDirPath())).filePath(QLatin1String(Mikrocode::dateiName));
    benutzeraktion(dialoge, [&] { lumbra.FormActivate(); });
    // Start-up has shown the box naming the file; without microcode there is nothing
    // to operate.
    if (!lumbra.steuerwerk().mikrocodeDa())
        return ExitFehlgeschlagen;

    if (!image.isEmpty()) {
        // "Öffnen" with the file chosen in its dialog. Only a file that cannot be read
        // fails the command; a failure in the cell check's Reset after a successful
        // read abandons that Reset as it would in the window, and the actions run.
        dialoge.oeffnenAntwort = image;
        try {
            lumbra.ffnen1Click();
        } catch (const TDateiFehler &f) {
            dialoge.unbehandelt(f.meldung());
            return ExitFehlgeschlagen;
        } catch (const TAbbruch &a) {
            dialoge.unbehandelt(a.meldung());
        }
    }

    for (qsizetype i = 0; i < aktionen.size(); ++i) {
        benutzeraktion(dialoge, [&] { lumbraAktionAusfuehren(lumbra, aktionen[i]); });
        zustandDrucken(argumente[i], lumbra);
        // Output that nobody gets: no further action, and no --save (as tk3 keys).
        if (ausgabeGescheitert())
            return ExitFehlgeschlagen;
    }

    return speicherOptionen.abschliessen(aufruf, dialoge, lumbra.ram());
}

} // namespace
