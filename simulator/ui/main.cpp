// quarzo: the TK3 trainer simulated at the level of its machine instructions.
// Builds the program on the real serial lines and dialogs and shows the main window.
#include "desktop.h"
#include "dffileinfo.h"
#include "mainform.h"
#include "qserielleleitungen.h"
#include "qtdialoge.h"
#include "quarzo.h"
#include "zeitbasis.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace {

// Qt's own texts (the buttons Ja, Nein, Abbrechen, the file dialog) in German, and a
// translation of quarzo's texts for the user's language if one lies beside the program
// in "sprachen" (German is the source language and needs none).
void uebersetzungenLaden(QCoreApplication &app)
{
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto *eigene = new QTranslator(&app);
    if (eigene->load(QLocale(), QStringLiteral("quarzo"), QStringLiteral("_"),
                     QCoreApplication::applicationDirPath() + QStringLiteral("/sprachen")))
        QCoreApplication::installTranslator(eigene);
}

// The application's name and its version from the program file's own version block
// (the same the title shows).
void programmAngaben()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quarzo"));
    TDFFileInfo info;
    info.SetFileName(QCoreApplication::applicationFilePath());
    QCoreApplication::setApplicationVersion(info.FileVersion());
}

void befehlszeileEinrichten(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate("main", "Simulator des Mikroprozessorsystems TK3"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(TPortNamen::befehlszeilenOption());
}

bool ohneAnzeige(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "-h" || a == "-?" || a == "--help" || a == "--help-all" || a == "-v" || a == "--version")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // The usage text and the version need no display: they are answered before the
    // window system is touched, so "quarzo --help" also works on a terminal without one.
    if (ohneAnzeige(argc, argv)) {
        QCoreApplication app(argc, argv);
        programmAngaben();
        uebersetzungenLaden(app);
        QCommandLineParser parser;
        befehlszeileEinrichten(parser);
        parser.process(app); // prints the usage or the version and ends the program
        return 0;
    }

    QApplication app(argc, argv);
    programmAngaben();
    uebersetzungenLaden(app);

    QCommandLineParser parser;
    befehlszeileEinrichten(parser);
    parser.process(app);

    TEchtzeit zeit;
    TQSerielleLeitungen leitungen;
    TQtDialoge dialoge;
    TQuarzo quarzo({leitungen, zeit, dialoge, QApplication::applicationFilePath(), desktopOeffnen});

    QString fehler;
    if (!quarzo.Com1.portNamen.einrichten(parser, &fehler)) {
        std::fprintf(stderr, "quarzo: %s\n", qPrintable(fehler));
        return 2;
    }

    dialoge.setEltern(&quarzo.form());
    quarzo.form().show();
    return app.exec();
}
