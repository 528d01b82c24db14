// The subcommands of tk3. Each subcommand's file registers itself with one static
// TUnterbefehl object; main() only dispatches.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

struct TUnterbefehl
{
    using Ausfuehren = int (*)(const QStringList &argumente);

    // name: "keys"; kurz: one line for "tk3 --help"; hilfe: the full usage text.
    TUnterbefehl(const char *name, const char *kurz, const char *hilfe, Ausfuehren ausfuehren);

    const char *name;
    const char *kurz;
    const char *hilfe;
    Ausfuehren ausfuehren;

    static const QList<const TUnterbefehl *> &alle();
};

// Exit status of tk3.
enum TExit { ExitOk = 0, ExitFehlgeschlagen = 1, ExitAufruf = 2 };

// Standard output and error as UTF-8 text streams.
QTextStream &aus();
QTextStream &err();

// A usage error: prints the message and the subcommand's usage line to standard
// error; returns ExitAufruf.
int aufrufFehler(const TUnterbefehl &befehl, const QString &meldung);

// A record: fields joined by TAB, one line. A text field stands last; its line breaks
// (a single carriage return in a message) are written as the two characters \r.
void datensatz(const QStringList &felder);
QString zeilenumbruchMaskiert(QString text);
