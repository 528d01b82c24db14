// quarzo: the TK3 trainer simulated at the level of its machine instructions.
// Builds the program on the real serial lines and dialogs and shows the main window.
#include "desktop.h"
#include "mainform.h"
#include "programmstart.h"
#include "qserielleleitungen.h"
#include "datenordner.h"
#include "qtdialoge.h"
#include "quarzo.h"
#include "zeitbasis.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCommandLineParser parser;
    const auto app = programmStarten(argc, argv,
                                     {QStringLiteral("Quarzo"), QStringLiteral("quarzo"),
                                      QT_TRANSLATE_NOOP("main", "Simulator des Mikroprozessorsystems TK3"),
                                      [](QCommandLineParser &p) { p.addOption(TPortNamen::befehlszeilenOption()); }},
                                     parser);

    TEchtzeit zeit;
    TQSerielleLeitungen leitungen;
    TQtDialoge dialoge;
    dialoge.setStartOrdner(beispielOrdner(QApplication::applicationDirPath()));
    TQuarzo quarzo({leitungen, zeit, dialoge, QApplication::applicationFilePath(), desktopOeffnen});

    QString fehler;
    if (!quarzo.Com1.portNamen.einrichten(parser, &fehler)) {
        std::fprintf(stderr, "quarzo: %s\n", qPrintable(fehler));
        return 2;
    }

    dialoge.setEltern(&quarzo.form());
    quarzo.form().startDateiSetzen(startDatei(parser));
    quarzo.form().show();
    return app->exec();
}
