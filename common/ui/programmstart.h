// The start of a program with windows: its name and version (read from the program
// file's own version block, as the caption shows it), Qt's own texts in German, the
// program's translation from "sprachen" beside it, and its command line. "--help" and
// "--version" are answered before the window system is touched, so they also work on a
// terminal without a display.
#pragma once

#include <QApplication>
#include <QCommandLineParser>
#include <functional>
#include <memory>

struct TProgrammAngaben
{
    QString name;          // "Quarzo": the application's name
    QString dateiname;     // "quarzo": the stem of its translation files
    const char *beschreibung; // the usage text's description, translated in context "main"
    // Adds the program's own options, after --help and --version.
    std::function<void(QCommandLineParser &)> optionen = {};
};

// Sets up the parser (help, version, the program's own options), processes
// the command line and returns the application for the windows. For "--help" and
// "--version" it prints the answer and ends the program without a window system.
std::unique_ptr<QApplication> programmStarten(int &argc, char *argv[], const TProgrammAngaben &angaben,
                                              QCommandLineParser &parser);
