// Builds a version block in the layout the reader expects: the build uses it to store
// each program's block in the program file, the tests to make blocks of every shape.
#pragma once

#include "versionsblock.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

struct TVersionsangaben
{
    // The root's value; nullopt leaves the root without one.
    std::optional<TFesterTeil> festerTeil;
    // The entries of "\VarFileInfo\Translation", each the language in the low word and
    // the code page in the high word; none leaves out "VarFileInfo".
    QList<quint32> uebersetzungen;
    // The key of the one string table, e.g. "040704e4"; empty leaves out "StringFileInfo".
    QString tabelle;
    QList<std::pair<QString, QString>> texte;
};

QByteArray versionsblockBauen(const TVersionsangaben &angaben);

// A fixed part with the valid signature, structure version 1.0 and the usual flags mask.
TFesterTeil festerTeilVorlage();

// "1.3.4.0" as the two words of the fixed part (1.3 and 4.0); missing parts count as 0.
// nullopt unless one to four decimal numbers up to 65535 separated by points.
std::optional<std::pair<quint32, quint32>> versionZerlegen(const QString &text);
