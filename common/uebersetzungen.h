// The translations every program of the kit loads at start: Qt's own texts in German
// (buttons, file dialog, and the reasons Qt gives for a failed file operation), and for
// the windows the program's translation from "sprachen" in the data folder. One place, so
// that tk3 prints a file error exactly as the windows' box shows it.
#pragma once

#include <QString>

class QCoreApplication;

// Qt's own German texts (qtbase_de from Qt's translations folder), when installed.
// The translator belongs to app.
void qtTexteLaden(QCoreApplication &app);

// The program's translation for the user's language, <dateiname>_<Sprache>.qm in
// "sprachen" of the data folder, when there is one (German is the source language and
// needs none). The translator belongs to app.
void programmTexteLaden(QCoreApplication &app, const QString &dateiname);
