// The command line of every program of the kit: its German usage errors, and arguments
// that cannot be taken as they are. On Unix an argument is bytes,
// and Qt reads them as UTF-8: a file name in another encoding would turn into a different
// name (its odd bytes into replacement characters), and the program would then read or
// write a file the user never named. Such an argument is refused instead.
#pragma once

#include <QSize>
#include <QString>

#include <optional>

class QCommandLineParser;

// The message for the first argument (after the program's name) that is not valid UTF-8;
// nothing when every argument is. Always nothing where the system hands over Unicode
// arguments (Windows).
std::optional<QString> ungueltigesArgument(int argc, const char *const argv[]);

// A number as every option of the kit takes it: decimal digits only, a leading zero
// allowed; a blank, a sign or anything else makes it no number. Nothing also when it
// is too large for qint64.
std::optional<qint64> dezimalZahl(QStringView text);

// The size of a program's windows for a projector: "--zoom PROZENT" or "--zoom=PROZENT",
// 100 to 300. It has to be known before the application starts (Qt's scale factor), so
// it is read from the raw arguments.
struct TZoom
{
    int prozent = 100;    // 100: as designed
    QString fehler;       // set when the value is no whole number from 100 to 300
};
TZoom zoomLesen(int argc, const char *const argv[]);

// The largest zoom from 100 up to prozent at which a window of the size fenster (at 100 %,
// without its frame) fits into frei with the frame the desktop adds (not scaled: about
// zoomRahmen pixels across and down). 100 when not even that fits: the windows are not
// made smaller than designed.
inline constexpr QSize zoomRahmen{16, 48};
int zoomFuerBildschirm(int prozent, QSize fenster, QSize frei);
// The line that says so, on standard error and in the window's status.
QString zoomVerkleinert(int gewuenscht, int passend);

// "--name" for an option's long name, "-n" for a single letter: as the user types it.
QString mitStrichen(const QString &name);
// Installs German texts for the messages of QCommandLineParser itself (a value missing
// after an option or given to a switch), for the process; needs the application object.
void parserTexteEinsetzen();
// The parser's error as a German message ("unbekannte Option '--x'").
QString parserFehler(const QCommandLineParser &parser);
