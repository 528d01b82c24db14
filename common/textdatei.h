// Text files as the kit keeps them: the Windows 8-bit code page (CP1252), lines ended
// by CR LF, a lone LF or a lone CR, a NUL byte ending the text. Files saved as UTF-8 by
// an editor on Linux are read as UTF-8. Written in CP1252 with CR LF through QSaveFile,
// so a crash or a full disk never leaves half a file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Bytes to text in CP1252. The five bytes CP1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the control characters of the same number, so every byte value
// comes back unchanged through textZuCp1252. A NUL byte ends the text.
QString cp1252ZuText(const QByteArray &bytes);

// Text to CP1252; a character the code page lacks becomes "?" (zeilenSchreiben refuses
// such a text before it gets here).
QByteArray textZuCp1252(const QString &text);

// The bytes of a text file as the kit reads them: UTF-8 when they start with the UTF-8
// byte-order mark (which is dropped) or when they are valid UTF-8 and hold a byte above
// 127; CP1252 otherwise, as cp1252ZuText. A NUL byte ends the text either way.
QString textDekodieren(const QByteArray &bytes);

// The index of the first character of text that CP1252 cannot hold; -1 when there is none.
qsizetype ersteFremdeStelle(const QString &text);

// Splits into lines: CR LF, a lone LF and a lone CR each end a line; a line end at
// the very end starts no further line ("" has no line, "\r\n" one empty line).
// With hoechstens >= 0 it stops after that many lines.
QStringList zeilenTrennen(const QString &text, qsizetype hoechstens = -1);

// Reads a whole file. Refuses a file larger than hoechstBytes, and anything that is not
// a regular file (a FIFO, a device, a folder) before opening it, so that nothing blocks.
// Throws TDateiFehler: "Datei NAME kann nicht geöffnet werden. GRUND".
QByteArray dateiLesen(const QString &pfad, qint64 hoechstBytes);

// How a refusal names the place of a character CP1252 lacks: the line of a text file,
// counted from 1, or the cell of a RAM image, three digits from 000 as the table shows it.
enum class TZeilenArt { Zeile, Zelle };

// Writes the lines, each ended by CR LF, in CP1252, replacing the file atomically. Every
// file the kit writes goes through here. Every step is checked, the flush before the
// commit included: on a full disk the old file stays as it was and no new one appears.
// Refused before the file is touched: a character CP1252 cannot hold (it is never
// replaced by another), and a name that holds no regular file (a FIFO, device, socket,
// folder, or a link to one), which stays as it is. Through a link to a regular file that
// file is written and the link kept. The new file keeps the old one's owner, group and
// mode as far as the system lets the user give them (Unix). Throws TDateiFehler "Datei
// NAME kann nicht erstellt werden. GRUND" when it fails, GRUND a German sentence
// (fehlerGrund; a folder the new file cannot be made in is named as write-protected). Tests can make it fail at any step (schreibstoerung.h).
void zeilenSchreiben(const QString &pfad, const QStringList &zeilen, TZeilenArt art = TZeilenArt::Zeile);
