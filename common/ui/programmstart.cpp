#include "programmstart.h"

#include "befehlszeile.h"
#include "programmdatei.h"
#include "qtdialoge.h"
#include "uebersetzungen.h"

#include <QFileInfo>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace {

QString s_zoomHinweis;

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

// Whether a box can reach the user: a window system is named or reachable. Without one,
// creating the application would end the program with Qt's own error.
bool fensterSystemDa()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if (plattform.isEmpty() || plattform.startsWith("xcb") || plattform.startsWith("wayland"))
        return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
    // offscreen, minimal, vnc, ...: nobody sees a box there.
    return plattform.startsWith("eglfs") || plattform.startsWith("linuxfb");
#else
    return true;
#endif
}

// The first usage error of the command line, read before the window system is touched.
std::optional<QString> aufrufFehler(int argc, char *argv[], const TProgrammAngaben &angaben,
                                    QCommandLineParser &parser, const QStringList &argumente)
{
    if (std::optional<QString> fehler = ungueltigesArgument(argc, argv))
        return fehler;
    const TZoom zoom = zoomLesen(argc, argv);
    if (!zoom.fehler.isEmpty())
        return zoom.fehler;
    if (!parser.parse(argumente))
        return parserFehler(parser);
    if (parser.positionalArguments().size() > 1)
        return QCoreApplication::translate("main", "Nur eine DATEI kann beim Start geöffnet werden.");
    if (angaben.pruefen)
        return angaben.pruefen(parser);
    return std::nullopt;
}

} // namespace

std::unique_ptr<QApplication> programmStarten(int &argc, char *argv[], const TProgrammAngaben &angaben,
                                              QCommandLineParser &parser)
{
    // The command line is read first, without the window system: "--help", "--version"
    // and every usage error answer on a terminal without a display as well.
    std::optional<QString> fehler;
    {
        QCoreApplication app(argc, argv);
        QCommandLineParser pruefer;
        einrichten(app, angaben, pruefer);
        // After Qt's own texts: the last translator installed wins.
        parserTexteEinsetzen();
        if (ohneAnzeige(argc, argv)) {
            pruefer.process(app); // prints the usage or the version and ends the program
            std::exit(0);
        }
        fehler = aufrufFehler(argc, argv, angaben, pruefer, app.arguments());
        if (fehler)
            std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(angaben.dateiname), fehler->toLocal8Bit().constData(),
                         pruefer.helpText().toLocal8Bit().constData());
    }
    if (fehler) {
        // Started from a file manager the terminal is not seen: the refusal is a box as
        // well, where a window system can show one.
        if (fensterSystemDa()) {
            QApplication app(argc, argv);
            qtTexteLaden(app);
            TQtDialoge().unbehandelt(*fehler);
        }
        std::exit(2);
    }
    // The scale factor must be set before the application exists; whether the windows
    // fit the screen at it is asked of an application without it, which goes again.
    TZoom zoom = zoomLesen(argc, argv);
    if (zoom.prozent > 100 && angaben.fenster.isValid() && fensterSystemDa()) {
        QSize frei;
        {
            QApplication messen(argc, argv);
            if (const QScreen *bildschirm = QGuiApplication::primaryScreen())
                frei = bildschirm->availableGeometry().size();
        }
        const int passend = frei.isValid() ? zoomFuerBildschirm(zoom.prozent, angaben.fenster, frei) : zoom.prozent;
        if (passend < zoom.prozent) {
            s_zoomHinweis = zoomVerkleinert(zoom.prozent, passend);
            std::fprintf(stderr, "%s: %s\n", qPrintable(angaben.dateiname), s_zoomHinweis.toLocal8Bit().constData());
            zoom.prozent = passend;
        }
    }
    if (zoom.prozent != 100)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom.prozent / 100.0));
    auto app = std::make_unique<QApplication>(argc, argv);
    // The desktop matches the window to its launcher and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TK3_DESKTOP_PRAEFIX ".") + angaben.dateiname);
    einrichten(*app, angaben, parser);
    parser.process(*app); // passed above
    return app;
}

QString zoomHinweis()
{
    return s_zoomHinweis;
}

QString startDatei(const QCommandLineParser &parser)
{
    const QStringList dateien = parser.positionalArguments();
    // Absolute, as the open dialog gives it: the caption and a later "Speichern" then do
    // not depend on the folder the program was started from.
    return dateien.isEmpty() ? QString() : QFileInfo(dateien.first()).absoluteFilePath();
}
