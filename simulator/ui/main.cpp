// quarzo: the TK3 trainer simulated at the level of its machine instructions.
// Builds the machine on its port and the real dialogs, then shows the main window.
#include "desktop.h"
#include "mainform.h"
#include "maschine.h"
#include "qtdialoge.h"
#include "virtuellepins.h"
#include "zeitbasis.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt's own texts (the buttons Ja, Nein, Abbrechen, the file dialog) in German, and a
// translation of quarzo's texts for the user's language if one lies beside the program.
void uebersetzungenLaden(QApplication &app)
{
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt);
    auto *eigene = new QTranslator(&app);
    if (eigene->load(QLocale(), QStringLiteral("quarzo"), QStringLiteral("_"),
                     QApplication::applicationDirPath() + QStringLiteral("/sprachen")))
        QApplication::installTranslator(eigene);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarzo"));
    QApplication::setApplicationVersion(QStringLiteral(QUARZO_VERSION));
    uebersetzungenLaden(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Simulator des Mikroprozessorsystems TK3"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

    // The program's folder with its trailing separator: "Hilfe" lies beside the program.
    const QString programmPfad = QDir(QApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');

    // Until the serial-port component is built in, the port lives in memory.
    TEchtzeit zeit;
    TVirtuellePins pins(zeit);

    TQtDialoge dialoge;
    TMaschine maschine(pins, dialoge);
    maschine.versionLesen = [] { return QStringLiteral(QUARZO_VERSION); };

    TMainForm form(maschine, dialoge, programmPfad, desktopOeffnen);
    dialoge.setEltern(&form);
    form.show();
    return app.exec();
}
