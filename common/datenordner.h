// The kit's data folder: where the programs find "Hilfe", "Beispiele", "mikrocode.dat"
// and "sprachen". Beside the program in the build folder or a copied folder; in
// <prefix>/share/tk3 once installed with the programs in <prefix>/bin.
#pragma once

#include <QString>

#include <functional>

// The installed data folder, relative to the programs' folder. The install rules put the
// programs into "bin" and the documents into "share/tk3" (top CMakeLists.txt).
inline constexpr char datenOrdnerInstalliert[] = "../share/tk3";

// The program's own folder when it holds the documents (the folder "Hilfe" or "Beispiele"
// or the file "mikrocode.dat"); else <programmOrdner>/../share/tk3 when that folder
// exists; else the program's own folder again, so that a message about a missing document
// names the place beside the program. The program's folder comes back as given.
QString datenOrdner(const QString &programmOrdner);

// The examples' folder in the data folder: where the file dialogs start the first time.
QString beispielOrdner(const QString &programmOrdner);

// The user's own data folder of the kit, where a student's own files go when the data
// folder may not be changed (the own "mikrocode.dat"): the desktop's folder for
// application data followed by "tk3" (~/.local/share/tk3 on Linux). Tests switch
// QStandardPaths to its test mode first.
QString benutzerDatenOrdner();

// Whether the user may create files in a folder: it exists and is writable for them.
bool ordnerBeschreibbar(const QString &ordner);

// Where a save dialog starts: the folder of the open file (empty: there is none) when the
// user may write into it; otherwise the user's documents folder, or the home folder when
// there is no documents folder. The shipped examples lie where only the administrator may
// write (share/tk3/Beispiele): a student's copy of one goes to their own folder.
// beschreibbar is the test of a folder (ordnerBeschreibbar; tests that run as root, for
// whom no folder is read-only, feed their own).
QString speicherOrdner(const QString &dateiOrdner,
                       const std::function<bool(const QString &)> &beschreibbar = ordnerBeschreibbar);
