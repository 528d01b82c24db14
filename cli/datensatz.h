// tk3's output: standard output and error as UTF-8 text streams, and the record writer
// that every subcommand prints through.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// Standard output and error as UTF-8 text streams.
QTextStream &aus();
QTextStream &err();

// A record: fields joined by TAB, one line, each field through steuerzeichenMaskiert.
// A text field stands last, so it may hold a TAB. Without a stream it goes to standard
// output, in order with the other records.
void datensatz(const QStringList &felder);
void datensatz(QTextStream &strom, const QStringList &felder);
// A text as a record shows it: a line break (CR or LF; a message's line break is a single
// carriage return) becomes the two characters \r, every other control character but TAB
// (below 32, DEL and 128 to 159, as a file may hold them) becomes \x and two lower-case
// hex digits (ESC is \x1b), so a record stays one line and never drives the terminal.
// Everything else, the backslash included, stays as it is.
QString steuerzeichenMaskiert(const QString &text);
