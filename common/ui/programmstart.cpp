#include "programmstart.h"

#include "befehlszeile.h"
#include "programmdatei.h"
#include "qtdialoge.h"
#include "uebersetzungen.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

void einrichten(QCoreApplication &app, const TProgrammAngaben &angaben, QCommandLineParser &parser)
{
    QCoreApplication::setApplicationName(angaben.name);
    QCoreApplication::setApplicationVersion(programmVersion(QCoreApplication::applicationFilePath()));
    qtTexteLaden(app);
    programmTexteLaden(app, angaben.dateiname);
    parser.setApplicationDescription(QCoreApplication::translate("main", angaben.beschreibung));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(QStringLiteral("zoom"),
                                        QCoreApplication::translate("main",
                                                                    "alle Fenster auf PROZENT vergrößern (100 bis "
                                                                    "300), etwa 150 für den Beamer"),
                                        QStringLiteral("PROZENT")));
    if (angaben.optionen)
        angaben.optionen(parser);
    parser.addPositionalArgument(QStringLiteral("DATEI"),
                                 QCoreApplication::translate("main", "eine RAM-Datei (*.obj), die beim Start geöffnet wird"),
                                 QStringLiteral("[DATEI]"));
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

std::unique_ptr<QApplication> programmStarten(int &argc, char *argv[], const TProgrammAngaben &angaben,
                                              QCommandLineParser &parser)
{
    if (ohneAnzeige(argc, argv)) {
        QCoreApplication app(argc, argv);
        einrichten(app, angaben, parser);
        parser.process(app); // prints the usage or the version and ends the program
        std::exit(0);
    }
    // The scale factor must be set before the application exists.
    const TZoom zoom = zoomLesen(argc, argv);
    if (zoom.prozent != 100)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom.prozent / 100.0));
    auto app = std::make_unique<QApplication>(argc, argv);
    // The desktop matches the window to its launcher and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TK3_DESKTOP_PRAEFIX ".") + angaben.dateiname);
    einrichten(*app, angaben, parser);
    // Started from a file manager the terminal is not seen: the refusal is a box as well.
    std::optional<QString> fehler = ungueltigesArgument(argc, argv);
    if (!fehler && !zoom.fehler.isEmpty())
        fehler = zoom.fehler;
    if (fehler) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(angaben.dateiname), fehler->toLocal8Bit().constData());
        TQtDialoge().unbehandelt(*fehler);
        std::exit(2);
    }
    parser.process(*app);
    if (parser.positionalArguments().size() > 1) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(angaben.dateiname),
                     qPrintable(QCoreApplication::translate("main", "Nur eine DATEI kann beim Start geöffnet werden.")));
        std::exit(2);
    }
    return app;
}

QString startDatei(const QCommandLineParser &parser)
{
    const QStringList dateien = parser.positionalArguments();
    // Absolute, as the open dialog gives it: the caption and a later "Speichern" then do
    // not depend on the folder the program was started from.
    return dateien.isEmpty() ? QString() : QFileInfo(dateien.first()).absoluteFilePath();
}
