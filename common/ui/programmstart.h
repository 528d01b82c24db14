// The start of a program with windows: its name and version (read from the program
// file's own version block, as the caption shows it), Qt's own texts in German, the
// program's translation from "sprachen" in the data folder, its command line, and a zoom
// that the screen can hold. "--help" and
// "--version" and the usage errors are answered before the window system is touched, so
// they also work on a terminal without a display.
#pragma once

#include <QApplication>
#include <QCommandLineParser>
#include <functional>
#include <memory>
#include <optional>

struct TProgrammAngaben
{
    QString name;          // "Quarzo": the application's name
    QString dateiname;     // "quarzo": the stem of its translation files and its launcher's name
    const char *beschreibung; // the usage text's description, translated in context "main"
    // Adds the program's own options, after --help and --version.
    std::function<void(QCommandLineParser &)> optionen = {};
    // Checks the values of the program's own options; a message is a usage error.
    std::function<std::optional<QString>(const QCommandLineParser &)> pruefen = {};
    // The largest main window at 100 %, without its frame: a --zoom that would make it
    // larger than the screen is reduced to what fits (empty: no check).
    QSize fenster = {};
};

// Sets up the parser (help, version, the program's own options, the optional RAM image
// DATEI), processes
// the command line and returns the application for the windows. For "--help" and
// "--version" it prints the answer and ends the program without a window system.
// A usage error (an unknown option, a missing or bad value, a second DATEI, what
// pruefen refuses) is printed with the usage to standard error, shown in a box where a
// window system is there, and ends the program with status 2.
std::unique_ptr<QApplication> programmStarten(int &argc, char *argv[], const TProgrammAngaben &angaben,
                                              QCommandLineParser &parser);

// After a --zoom that was too large for the screen: the line that says to what it was
// reduced (also on standard error), for the window's status; empty otherwise.
QString zoomHinweis();

// The RAM image named on the command line (a launcher's file), as an absolute path;
// empty when none was given.
QString startDatei(const QCommandLineParser &parser);
