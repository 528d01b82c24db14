// What a program takes from its own file: its folder, beside which (or in whose data
// folder) its documents lie, and its version from the file's version block, as the
// caption, the Info dialog and --version show it.
#pragma once

#include <QString>

// The folder of the program file, with its trailing separator (programmPfad).
QString programmPfad(const QString &programmDatei);

// The file version in the program file's version block ("1.3.4.0"), read afresh at every
// call through the version reader (FileInfo1); empty when the file has no version block.
QString programmVersion(const QString &programmDatei);
