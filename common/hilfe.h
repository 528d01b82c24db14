// The help documents in the folder "Hilfe" of the data folder (beside the program, or
// share/tk3 of an installed prefix): a document that exists is handed to the desktop's
// viewer; a missing one gives the caller's message box.
#pragma once

#include <QString>
#include <functional>

class IDialoge;

// The full path of a help document: the data folder of the program's folder
// (datenOrdner), "Hilfe", the file name.
QString hilfePfad(const QString &programmPfad, const QString &dateiName);

// Opens the document with oeffnen (the desktop's default viewer in the windows) if it
// exists; otherwise shows fehltMeldung as an error box. Only existence is tested: a
// viewer that fails to open it is not reported.
void hilfeDokumentOeffnen(IDialoge &dialoge, const QString &programmPfad, const QString &dateiName,
                          const QString &fehltMeldung, const std::function<void(const QString &pfad)> &oeffnen);
