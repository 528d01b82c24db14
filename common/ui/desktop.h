// Hands a help document to the desktop's default viewer (help documents of both
// programs), or an HTML document the desktop cannot show to the program's help window.
#pragma once

#include <QString>
#include <QUrl>

// false when nobody could show the document: no viewer could be started (none configured
// for a PDF). A viewer that starts and then fails is not seen here.
bool desktopOeffnen(const QString &pfad);
bool desktopAdresseOeffnen(const QUrl &adresse); // with a section: Lumbra.htm#editor

// Whether the desktop has a web browser for HTML files: on Linux and the other free
// desktops, the default application of text/html (xdg-mime) is a graphical program, not
// missing and not one that runs in a terminal. Elsewhere the desktop always has one.
bool webbrowserEingerichtet();
