// lumbra: the TK3's data path, driven micro-step by micro-step from the microcode file.
// Builds the program on the real time base and dialogs and shows the main window.
#include "dffileinfo.h"
#include "form1.h"
#include "lumbraprogramm.h"
#include "qtdialoge.h"
#include "zeitbasis.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt's own texts (the buttons Ja, Nein, Abbrechen, the file dialog) in German, and a
// translation of lumbra's texts for the user's language if one lies beside the program
// in "sprachen" (German is the source language and needs none).
void uebersetzungenLaden(QCoreApplication &app)
{
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto *eigene = new QTranslator(&app);
    if (eigene->load(QLocale(), QStringLiteral("lumbra"), QStringLiteral("_"),
                     QCoreApplication::applicationDirPath() + QStringLiteral("/sprachen")))
        QCoreApplication::installTranslator(eigene);
}

// The application's name and its version from the program file's own version block
// (the same the caption shows).
void programmAngaben()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumbra"));
    TDFFileInfo info;
    info.SetFileName(QCoreApplication::applicationFilePath());
    QCoreApplication::setApplicationVersion(info.FileVersion());
}

void befehlszeileEinrichten(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Der Datenpfad des Mikroprozessorsystems TK3, Mikroschritt für Mikroschritt"));
    parser.addHelpOption();
    parser.addVersionOption();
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
    // window system is touched, so they also work on a terminal without one.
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
    TQtDialoge dialoge;
    TLumbraProgramm lumbra({zeit, dialoge, QApplication::applicationFilePath(),
                            [](const QUrl &adresse) { QDesktopServices::openUrl(adresse); }});
    dialoge.setEltern(&lumbra.form());
    lumbra.form().show();
    return app.exec();
}
