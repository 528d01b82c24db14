// tk3 pruefen: checks a class's submissions against a task file; records per case and
// per submission, optionally a gradebook (CSV) and the whole result as JSON.
#include "unterbefehl.h"

#include "aufgabe.h"
#include "datensatz.h"
#include "dieselbedatei.h"
#include "pruefer.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>

namespace {

// Exit status of an invalid task file: nothing was checked.
constexpr int ExitAufgabeUngueltig = 3;

// This option and the next are file-level objects that are copied into befehl further down. They
// must stay above it, because the constants of one source file are initialised from top to bottom.
const QCommandLineOption csvOption(QStringLiteral("csv"),
                                   QStringLiteral("Notenliste als CSV schreiben (UTF-8 mit BOM, Trennzeichen ;)"),
                                   QStringLiteral("DATEI"));
const QCommandLineOption jsonOption(QStringLiteral("json"),
                                    QStringLiteral("das ganze Ergebnis als JSON schreiben (- für die Standardausgabe, "
                                                   "dann ohne Sätze)"),
                                    QStringLiteral("DATEI"));

// hilfe() prints this between the usage line and the option list, so it holds neither. The section
// on the records describes the datensatz calls in pruefen() field by field, and a change to either
// needs the other changed too.
const char beschreibung[] =
    "Prüft EINREICHUNGen gegen die Fälle der AUFGABE (NAME.aufgabe). Eine EINREICHUNG ist ein\n"
    "Quelltext (.asm, assembliert wie \"tk3 asm\"), eine RAM-Datei (.obj), bei einer\n"
    "Mikrocode-Aufgabe eine Mikrocode-Datei, oder ein Ordner (jede .asm- und .obj-Datei darin,\n"
    "bei einer Mikrocode-Aufgabe jede .dat-Datei, nach Namen geordnet). Jeder Fall läuft auf einer frischen\n"
    "Maschine mit offenem virtuellem Port (Pegel \"TTL\") und simulierter Zeit, mit RUN ab pc.\n"
    "\n"
    "Die Aufgabe ist TOML: oben titel, text, wahlweise art (\"programm\"), vorlage,\n"
    "befehle_hoechstens (100000), zeit_hoechstens_ms (60000), laenge_hoechstens; dann je Fall\n"
    "ein [[fall]] mit name, wahlweise zellen = { 100 = 3, 101 = \"00.004\" }, pc, eingaben\n"
    "(\"0000\", E0 bis E3 wie cpe sie liest), eingaben_ab = { \"20\" = \"1000\" } (ab MS ms nach\n"
    "dem Start des Laufs), interrupt (\"aus\", \"LH\", \"HL\"), versteckt, punkte (1) und der\n"
    "Tabelle erwartet: angehalten (true), anzeige, anzeigen, akku, zellen, lampen (\"1?0\"),\n"
    "lampenfolge. Ein unbekannter Schlüssel ist ein Fehler. Alles Weitere in der Hilfe, Seite\n"
    "\"Aufgaben.htm\".\n"
    "\n"
    "Sätze (getrennt durch TAB):\n"
    "  einreichung DATEI\n"
    "  fall N ERGEBNIS PUNKTE BEFEHLE TEXT   ERGEBNIS ok, falsch, grenze oder fehler; TEXT der\n"
    "                                         Name des Falls, wenn nicht ok mit \": \" und dem\n"
    "                                         ersten Unterschied\n"
    "  summe PUNKTE MOEGLICH BESTANDEN FAELLE LAENGE\n"
    "Versteckte Fälle stehen wie die anderen da. Ist die Aufgabe ungültig: meldung TEXT.\n";

// The four exit numbers named here are ExitOk, ExitFehlgeschlagen, ExitAufruf and, only for this
// subcommand, ExitAufgabeUngueltig.
const char anhang[] =
    "Rückgabewert: 0 wenn jeder Fall jeder Einreichung ok ist, 1 wenn ein Fall nicht ok ist\n"
    "oder eine Einreichung sich nicht lesen lässt, 2 bei Aufruffehlern, 3 wenn die Aufgabe\n"
    "ungültig ist (dann wird nichts geprüft).\n"
    "\n"
    "Beispiel: tk3 pruefen --csv noten.csv summe.aufgabe abgaben/\n";

// Declared ahead because each needs the other: befehl stores the address of this function, and the
// function hands befehl to aufrufFehler for the usage line.
int pruefen(const QCommandLineParser &aufruf);

const TUnterbefehl befehl{"pruefen", "Einreichungen gegen eine Aufgabe prüfen", {csvOption, jsonOption},
                          "AUFGABE EINREICHUNG...", beschreibung, anhang, pruefen};
// The registration keeps the address of befehl and reads its name to find the sorted place in the
// list. So befehl must be initialised before this line and live as long as the program.
const TAnmeldung anmeldung(befehl);

// What one submission yielded, kept after its records are printed because the gradebook and the
// JSON are built from it once all submissions are through. ergebnisse[i] belongs to
// aufgabe.faelle[i]; the two lists are matched by index alone.
struct TPruefung
{
    TEinreichung einreichung;
    QList<TErgebnis> ergebnisse;
    qint64 punkte = 0;
    int bestanden = 0;
};

// The files a folder holds that can be submissions of either kind of task (what a report
// must not overwrite), in name order.
QStringList ordnerInhalt(const QString &ordner)
{
    // Looks only at the folder itself, not at folders inside it, and leaves out unreadable files
    // without a message.
    const QFileInfoList dateien = QDir(ordner).entryInfoList(
        {QStringLiteral("*.asm"), QStringLiteral("*.obj"), QStringLiteral("*.dat"), QStringLiteral("*.ASM"),
         QStringLiteral("*.OBJ"), QStringLiteral("*.DAT")},
        QDir::Files | QDir::Readable);
    QStringList namen;
    for (const QFileInfo &d : dateien)
        namen.append(d.filePath());
    namen.removeDuplicates();
    // Plain comparison of character codes, independent of the locale: "B.asm" comes before
    // "a.asm".
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Writes bytes in place of the file; the message of a failure, empty on success.
QString schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QSaveFile datei(pfad);
    // QSaveFile writes to a temporary file, and only commit() puts it in the place of the old one.
    // The chain stops at the first step that fails, so commit() is not reached after a short write
    // and an existing report keeps its old content.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.flush() ||
        !datei.commit())
        return QStringLiteral("Datei %1 kann nicht erstellt werden. %2").arg(pfad, datei.errorString());
    return {};
}

// A field of the gradebook, quoted when it holds the separator, a quote or a line break.
QString csvFeld(const QString &text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString t = text;
    // Inner quotes are doubled before the outer ones are added, or the outer ones would be doubled
    // as well: a;b"c becomes "a;b""c".
    t.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Works in a fixed order: check the arguments, collect the submissions, refuse dangerous report
// names, read the task, run the cases, then write the reports. All usage errors are thus found
// before the task file is read and before the first record is printed.
int pruefen(const QCommandLineParser &aufruf)
{
    const QStringList argumente = aufruf.positionalArguments();
    if (argumente.isEmpty())
        return aufrufFehler(befehl, QStringLiteral("keine Aufgabe angegeben"));
    if (argumente.size() < 2)
        return aufrufFehler(befehl, QStringLiteral("keine Einreichung angegeben"));
    // TUnterbefehl::starten refuses empty values of options only; positional arguments have to be
    // checked here.
    if (std::any_of(argumente.begin(), argumente.end(), [](const QString &a) { return a.isEmpty(); }))
        return aufrufFehler(befehl, QStringLiteral("leerer Wert für AUFGABE oder EINREICHUNG"));
    // value() is empty when the option was not given. Since starten has already refused an empty
    // value, an empty csv or json below means "no such report".
    const QString csv = aufruf.value(csvOption);
    const QString json = aufruf.value(jsonOption);
    // With "-" standard output holds nothing but the JSON document, so every record below is held
    // back when this is set.
    const bool jsonAus = json == QLatin1String("-");
    if (csv == QLatin1String("-"))
        return aufrufFehler(befehl, QStringLiteral("--csv braucht einen Dateinamen"));

    QStringList einreichungen;
    QStringList ausOrdnern; // what a folder contributed: filtered by the task's kind below
    for (const QString &a : argumente.mid(1)) {
        if (QFileInfo(a).isDir()) {
            const QStringList inhalt = ordnerInhalt(a);
            einreichungen += inhalt;
            ausOrdnern += inhalt;
        } else {
            einreichungen.append(a);
        }
    }

    // A report written over the task or a submission would destroy what it reports on.
    const QStringList gelesen = QStringList{argumente.first()} + einreichungen;
    // This runs before the filter by kind of task, so a folder's files of both kinds are
    // protected: --csv abgaben/x.dat is refused even when the task turns out to be a program task.
    // The pointer to the option tells the two apart, as "-" is a valid name for --json only.
    for (const auto &[option, name] : {std::pair{&csvOption, csv}, std::pair{&jsonOption, json}}) {
        if (name.isEmpty() || (option == &jsonOption && jsonAus))
            continue;
        if (std::any_of(gelesen.begin(), gelesen.end(), [&](const QString &d) { return dieselbeDatei(d, name); }))
            return aufrufFehler(befehl, QStringLiteral("--%1 würde eine gelesene Datei überschreiben: '%2'")
                                            .arg(option->names().constFirst(), name));
    }

    TAufgabe aufgabe;
    try {
        aufgabe = aufgabeLesen(argumente.first());
    } catch (const TAufgabenFehler &f) {
        // The message gives way to standard error when standard output is reserved for the JSON.
        // No report is written in this case.
        datensatz(jsonAus ? err() : aus(), {QStringLiteral("meldung"), f.meldung()});
        return ExitAufgabeUngueltig;
    }
    // A folder gives a microcode task its .dat files, a program task its .asm and .obj.
    einreichungen.removeIf([&](const QString &datei) {
        // A file named on the command line itself stays, whatever its suffix; only what a folder
        // contributed is sorted out.
        if (!ausOrdnern.contains(datei))
            return false;
        // True means remove. For a microcode task x.dat gives true != true and stays, while x.asm
        // gives false != true and goes; for a program task it is the other way round.
        const bool dat = QFileInfo(datei).suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0;
        return dat != (aufgabe.art == TAufgabenArt::Mikrocode);
    });
    // The same for every submission, as it depends on the task alone: cases worth 1, 2 and 2
    // points give 5.
    qint64 moeglich = 0;
    for (const TFall &f : aufgabe.faelle)
        moeglich += f.punkte;

    bool alleOk = true;
    QList<TPruefung> pruefungen;
    for (const QString &datei : einreichungen) {
        TPruefung p;
        p.einreichung = einreichungLesen(datei, aufgabe.art);
        p.ergebnisse = einreichungPruefen(aufgabe, p.einreichung);
        if (!jsonAus)
            datensatz({QStringLiteral("einreichung"), datei});
        for (qsizetype i = 0; i < p.ergebnisse.size(); ++i) {
            const TErgebnis &e = p.ergebnisse[i];
            // Added before the kind of result is looked at: the points are whatever
            // einreichungPruefen awarded, while bestanden counts only the cases that are ok.
            p.punkte += e.punkte;
            if (e.art == TErgebnisArt::Ok)
                ++p.bestanden;
            else
                alleOk = false;
            // The case's name alone when ok, otherwise name and difference in one field, so the
            // record has the same number of fields either way.
            QString text = aufgabe.faelle[i].name;
            if (e.art != TErgebnisArt::Ok)
                text += QStringLiteral(": ") + e.text;
            if (!jsonAus)
                datensatz({QStringLiteral("fall"), QString::number(i + 1), ergebnisName(e.art), QString::number(e.punkte),
                           QString::number(e.befehle), text});
        }
        // Checked apart from the cases, so that a submission with a reading error fails the run
        // whatever its list of results holds.
        if (!p.einreichung.fehler.isEmpty())
            alleOk = false;
        if (!jsonAus)
            datensatz({QStringLiteral("summe"), QString::number(p.punkte), QString::number(moeglich),
                       QString::number(p.bestanden), QString::number(p.ergebnisse.size()),
                       QString::number(p.einreichung.laenge)});
        pruefungen.append(p);
        // Ends the run after the current submission and before either report is written, so
        // neither a gradebook nor a JSON file appears from a run cut short here.
        if (ausgabeGescheitert())
            return ExitFehlgeschlagen;
    }

    // From here on the status can only get worse. alleOk stays as it is, so the JSON field alle_ok
    // speaks of the submissions and not of a gradebook that could not be written.
    int status = alleOk ? ExitOk : ExitFehlgeschlagen;
    if (!csv.isEmpty()) {
        // The first character is the byte order mark, which toUtf8() turns into the bytes EF BB
        // BF. The five headings must keep the order of the fields joined below; only the file name
        // needs csvFeld, the rest are numbers.
        QString inhalt = QStringLiteral("\uFEFFDatei;Punkte;Möglich;Bestanden;Fälle\r\n");
        for (const TPruefung &p : pruefungen)
            inhalt += QStringList{csvFeld(p.einreichung.datei), QString::number(p.punkte), QString::number(moeglich),
                                  QString::number(p.bestanden), QString::number(p.ergebnisse.size())}
                          .join(QLatin1Char(';')) +
                      QStringLiteral("\r\n");
        const QString fehler = schreiben(csv, inhalt.toUtf8());
        if (!fehler.isEmpty()) {
            // A failed gradebook does not keep the JSON from being written.
            datensatz(err(), {QStringLiteral("meldung"), fehler});
            status = ExitFehlgeschlagen;
        }
    }
    if (!json.isEmpty()) {
        QJsonArray liste;
        for (const TPruefung &p : pruefungen) {
            QJsonArray faelle;
            for (qsizetype i = 0; i < p.ergebnisse.size(); ++i) {
                const TErgebnis &e = p.ergebnisse[i];
                const TFall &f = aufgabe.faelle[i];
                // Hidden cases are written in full, name and difference included; versteckt only
                // marks them for whoever reads the JSON.
                faelle.append(QJsonObject{{QStringLiteral("nr"), qint64(i + 1)},
                                          {QStringLiteral("name"), f.name},
                                          {QStringLiteral("ergebnis"), ergebnisName(e.art)},
                                          {QStringLiteral("punkte"), e.punkte},
                                          {QStringLiteral("moeglich"), f.punkte},
                                          {QStringLiteral("befehle"), e.befehle},
                                          {QStringLiteral("versteckt"), f.versteckt},
                                          {QStringLiteral("text"), e.text}});
            }
            QJsonObject eintrag{{QStringLiteral("datei"), p.einreichung.datei},
                                {QStringLiteral("punkte"), p.punkte},
                                {QStringLiteral("moeglich"), moeglich},
                                {QStringLiteral("bestanden"), p.bestanden},
                                {QStringLiteral("faelle"), qint64(p.ergebnisse.size())},
                                {QStringLiteral("laenge"), p.einreichung.laenge},
                                {QStringLiteral("ergebnisse"), faelle}};
            // The key is missing when there was no error, so a reader has to test for it rather
            // than for an empty text.
            if (!p.einreichung.fehler.isEmpty())
                eintrag.insert(QStringLiteral("fehler"), p.einreichung.fehler);
            liste.append(eintrag);
        }
        // QJsonObject keeps its keys sorted, so the order written here is not the order in the
        // output.
        const QJsonObject dokument{{QStringLiteral("aufgabe"), aufgabe.datei},
                                   {QStringLiteral("titel"), aufgabe.titel},
                                   {QStringLiteral("moeglich"), moeglich},
                                   {QStringLiteral("alle_ok"), alleOk},
                                   {QStringLiteral("einreichungen"), liste}};
        const QByteArray text = QJsonDocument(dokument).toJson(QJsonDocument::Indented);
        if (jsonAus) {
            // aus() takes text, so the UTF-8 bytes are turned back into a QString first.
            aus() << QString::fromUtf8(text);
        } else if (const QString fehler = schreiben(json, text); !fehler.isEmpty()) {
            datensatz(err(), {QStringLiteral("meldung"), fehler});
            status = ExitFehlgeschlagen;
        }
    }
    return status;
}

} // namespace
