// tk3: the kit's command-line face. The same core code as the windows, driven from a shell.
#include "unterbefehl.h"

#include "befehlszeile.h"
#include "datensatz.h"
#include "programmversion.h"
#include "uebersetzungen.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("die Version ausgeben"));

void allgemeineHilfe(QTextStream &s)
{
    s << "Aufruf: tk3 UNTERBEFEHL [OPTIONEN] ...\n"
         "        tk3 UNTERBEFEHL --help\n"
         "        tk3 --version\n\n"
         "Unterbefehle:\n";
    for (const TUnterbefehl *b : TUnterbefehl::alle())
        s << "  " << QString::fromUtf8(b->name).leftJustified(8) << QString::fromUtf8(b->kurz) << "\n";
    s << "\nAusgabe: UTF-8, ein Satz je Zeile, Felder durch einen Tabulator getrennt; ein Text steht\n"
         "zuletzt und darf Tabulatoren enthalten. Ein Zeilenumbruch darin erscheint als \\r, jedes\n"
         "andere Steuerzeichen (Codes unter 32 außer dem Tabulator, 127 bis 159) als \\x und zwei\n"
         "Hexziffern (ESC als \\x1b); ein Backslash bleibt, wie er ist. Kann die Ausgabe nicht\n"
         "geschrieben werden (voller Datenträger, geschlossene Standardausgabe), meldet tk3 das auf\n"
         "dem Standardfehler und endet mit dem Rückgabewert 1.\n";
    s << "\nOptionen:\n" << optionenListe({hilfeOption(), versionOption});
}

} // namespace

int main(int argc, char *argv[])
{
    // Before Qt opens anything that could take the number of a closed channel.
    standardKanaeleSichern();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tk3"));
    // Qt's German texts as the windows load them, so that a file's reason reads as in
    // their box; the parser's own texts after them, as the last installed translator wins.
    qtTexteLaden(app);
    parserTexteEinsetzen();
    if (const auto fehler = ungueltigesArgument(argc, argv)) {
        err() << "tk3: " << *fehler << "\n";
        return ausgabeAbschliessen(ExitAufruf, QStringLiteral("tk3"));
    }

    // Options of tk3 itself stand before the subcommand; everything from the
    // subcommand's name on belongs to the subcommand.
    QCommandLineParser aufruf;
    aufruf.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    aufruf.addOptions({hilfeOption(), versionOption});
    const bool gelesen = aufruf.parse(app.arguments());
    const QStringList argumente = aufruf.positionalArguments();

    int status = ExitAufruf;
    // Who speaks in a message on standard error: "tk3" or "tk3 keys".
    QString wer = QStringLiteral("tk3");
    if (aufruf.isSet(hilfeOption())) {
        allgemeineHilfe(aus());
        status = ExitOk;
    } else if (aufruf.isSet(versionOption)) {
        aus() << "tk3 " << programmVersion() << "\n";
        status = ExitOk;
    } else if (!gelesen) {
        err() << "tk3: " << parserFehler(aufruf) << "\n";
        allgemeineHilfe(err());
    } else if (argumente.isEmpty()) {
        allgemeineHilfe(err());
    } else {
        const QString name = argumente.first();
        const auto &alle = TUnterbefehl::alle();
        const auto befehl = std::find_if(alle.begin(), alle.end(),
                                         [&](const TUnterbefehl *b) { return name == QLatin1String(b->name); });
        if (befehl == alle.end()) {
            err() << "tk3: unbekannter Unterbefehl '" << name << "'\n";
            allgemeineHilfe(err());
        } else {
            wer += QLatin1Char(' ') + name;
            status = (*befehl)->starten(argumente.mid(1));
        }
    }
    // Exit status 0 only when everything printed reached its reader.
    return ausgabeAbschliessen(status, wer);
}
