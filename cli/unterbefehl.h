// The subcommands of tk3. Each subcommand's file describes its command line in one
// TUnterbefehl and registers it; main() parses, prints help and usage errors, dispatches.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

struct TUnterbefehl
{
    // Runs the subcommand on a parsed command line that held no parser error; the
    // checks of the values themselves are its own (aufrufFehler for a bad one).
    using Ausfuehren = int (*)(const QCommandLineParser &aufruf);

    const char *name;                   // "keys"
    const char *kurz;                   // its line in "tk3 --help"
    QList<QCommandLineOption> optionen; // each with its German description; a default
                                        // value shows in the help as "(Vorgabe ...)"
    const char *argumente;              // the positional part of the usage line: "AKTION..."
    const char *beschreibung;           // German: what it does and prints, after the usage line
    const char *anhang;                 // German: after the options (actions, exit status), or ""
    Ausfuehren ausfuehren;

    // "Aufruf: tk3 keys [--image DATEI] ... AKTION...", generated from the options.
    QString aufrufZeile() const;
    // The whole help text of "tk3 keys --help", generated from the same description.
    QString hilfe() const;
    // Parses argumente (the ones after the subcommand's name) and runs the subcommand:
    // --help prints the help, a parser error or an empty value is a usage error.
    int starten(const QStringList &argumente) const;

    static const QList<const TUnterbefehl *> &alle();
};

// Registers a subcommand: one static object beside the subcommand's TUnterbefehl.
struct TAnmeldung
{
    explicit TAnmeldung(const TUnterbefehl &befehl);
};

// Shared with the top level of tk3 (main.cpp); the parser's German messages are in
// befehlszeile.h:
// the option -h, --help, which every parser of tk3 has;
const QCommandLineOption &hilfeOption();
// the lines of an options list: "  --image DATEI   TEXT (Vorgabe ...)", aligned.
QString optionenListe(const QList<QCommandLineOption> &optionen);

// Exit status of tk3.
enum TExit { ExitOk = 0, ExitFehlgeschlagen = 1, ExitAufruf = 2 };

// A usage error: prints "tk3 NAME: MELDUNG" and the subcommand's usage line to standard
// error; returns ExitAufruf.
int aufrufFehler(const TUnterbefehl &befehl, const QString &meldung);
