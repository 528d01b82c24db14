// Why a file could not be read or written, as the German sentence that follows
// "Datei NAME kann nicht ... werden." in the message box and in tk3's records.
#pragma once

#include <QString>

// The reason for a failed file operation. fehlerNummer is errno right after the failing
// call (0 when the failure came from no system call); qtGrund is what Qt said
// (errorString() of the device). The reasons a save meets on a full, read-only or broken
// disk get a sentence of the kit's own, in German whether or not Qt's translations are
// installed and also where Qt says only "Unknown error"; other reasons are Qt's text
// (German once Qt's translations are loaded). Never empty.
QString fehlerGrund(int fehlerNummer, const QString &qtGrund = QString());
// Why a save failed in a folder that refuses the new file (the save makes it beside the
// old one and then puts it in its place): the folder is write-protected, and where an
// old file was there, it stays as it is.
QString ordnerSchreibgeschuetztGrund(const QString &ordner, bool alteDateiDa);
