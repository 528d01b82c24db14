// Hands a help document to the desktop's default viewer (help documents of both
// programs) when the desktop has one for its type, or an HTML document the desktop cannot
// show to the program's help window.
#pragma once

#include <QString>
#include <QUrl>

// false when nobody could show the document: no viewer is set up for it (a PDF without a
// PDF viewer) or none could be started. A viewer that starts and then fails is not seen.
bool desktopOeffnen(const QString &pfad);
bool desktopAdresseOeffnen(const QUrl &adresse); // with a section: Lumbra.htm#editor

// Whether the desktop has a program for files of a MIME type (text/html, application/pdf):
// on Linux and the other free desktops, the type's default application (xdg-mime) is a
// graphical program, not missing and not one that runs in a terminal. Elsewhere the
// desktop always has one.
bool standardProgrammEingerichtet(const QString &mimeTyp);
