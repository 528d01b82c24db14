// How the kit's message boxes break their lines: only at blanks. Qt's own word wrap also
// breaks after "/" and "-", inside a device name such as "/dev/pts/1" or an option such
// as "usermod -aG", which the user then has to put together again.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The lines of a text set in schrift, none wider than breite (pixels) where blanks allow:
// a line break of the text stays, a longer line breaks at its last blank that lets the
// part before it fit, and that blank goes. A word wider than breite stands alone on its
// line. Joined by line feeds, the lines have the text's length, blank for blank.
QStringList zeilenUmbrechen(const QString &text, const QFont &schrift, qreal breite);
