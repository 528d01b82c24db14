// tk3's output: standard output and error as UTF-8 text streams, and the record writer
// that every subcommand prints through. A write that fails (a full disk, a closed
// channel) is remembered, so that tk3 never reports success for output nobody got.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// Standard output and error as UTF-8 text streams. Every write that reaches the system
// (a flush, or a full buffer) is checked; the first failure is kept.
QTextStream &aus();
QTextStream &err();

// First thing in main: a standard channel (input, output, error) that tk3 was started
// without gets the null device, opened for reading only. Otherwise the next file tk3 opens
// would take its number and receive the records; this way every write to it fails and
// is reported.
void standardKanaeleSichern();

// Whether a write to standard output or error has failed. After that no record is
// written any more, and a subcommand ends at the next action.
bool ausgabeGescheitert();

// The end of tk3: flushes both streams. After a failed write: on standard error (as far
// as it still works) "WER: Die Standardausgabe kann nicht geschrieben werden. GRUND" when
// standard output failed, and status 1 instead of status (a usage error stays 2).
int ausgabeAbschliessen(int status, const QString &wer);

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
