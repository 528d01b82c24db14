// The options --image, --save and --dump that tk3 keys and tk3 micro share: one
// definition of each, and what --save and --dump do after the last action. What --image
// does differs (lumbra's "Öffnen" checks the cells and resets), so each subcommand opens
// the file itself.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

class IDialoge;
class TRamDokument;

struct TSpeicherOptionen
{
    // For the help: oeffnenZusatz, what the subcommand's "Öffnen" does beyond reading
    // ("" or " (Zellprüfung, Reset)"); speicherName, what --save writes ("den Speicher").
    TSpeicherOptionen(const QString &oeffnenZusatz, const QString &speicherName);

    const QCommandLineOption image;
    const QCommandLineOption save;
    const QCommandLineOption dump;

    // After the last action: --save writes the cells as "Speichern unter..." writes them
    // (a failure is its box), --dump prints them as records `mem ADRESSE TEXT`.
    // ExitFehlgeschlagen when the save failed, else ExitOk.
    int abschliessen(const QCommandLineParser &aufruf, IDialoge &dialoge, TRamDokument &dokument) const;
};
