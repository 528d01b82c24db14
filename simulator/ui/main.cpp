// quarzo: the TK3 trainer simulated at the level of its machine instructions.
// Builds the program on the real serial lines and the virtual trainer (the device name
// "virtuell" chooses it) and on the real dialogs, and shows the main window.
#include "desktop.h"
#include "mainform.h"
#include "portweiche.h"
#include "programmstart.h"
#include "qserielleleitungen.h"
#include "datenordner.h"
#include "qtdialoge.h"
#include "quarzo.h"
#include "virtuellertrainer.h"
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
    TQSerielleLeitungen serielleLeitungen;
    TVirtuellerTrainer trainer(zeit);
    TPortWeiche leitungen(serielleLeitungen, trainer);
    TQtDialoge dialoge;
    dialoge.setStartOrdner(beispielOrdner(QApplication::applicationDirPath()));
    TQuarzo quarzo({leitungen, zeit, dialoge, QApplication::applicationFilePath(), desktopOeffnen, &trainer});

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
