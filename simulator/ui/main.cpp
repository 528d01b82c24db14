// quarzo: the TK3 trainer simulated at the level of its machine instructions.
// Builds the program on the real serial lines and the virtual trainer (the device name
// "virtuell" chooses it) and on the real dialogs, and shows the main window.
#include "desktop.h"
#include "mainform.h"
#include "portnamen.h"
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

int main(int argc, char *argv[])
{
    QCommandLineParser parser;
    const auto app = programmStarten(argc, argv,
                                     {QStringLiteral("Quarzo"), QStringLiteral("quarzo"),
                                      QT_TRANSLATE_NOOP("main", "Simulator des Mikroprozessorsystems TK3"),
                                      [](QCommandLineParser &p) { p.addOption(TPortNamen::befehlszeilenOption()); },
                                      // A malformed --com is a usage error like any other,
                                      // found before the window system starts.
                                      [](const QCommandLineParser &p) -> std::optional<QString> {
                                          QString fehler;
                                          if (TPortNamen().einrichten(p, &fehler))
                                              return std::nullopt;
                                          return fehler;
                                      },
                                      TMainForm::groessteGroesse},
                                     parser);

    TEchtzeit zeit;
    TQSerielleLeitungen serielleLeitungen;
    TVirtuellerTrainer trainer(zeit);
    TPortWeiche leitungen(serielleLeitungen, trainer);
    TQtDialoge dialoge;
    dialoge.setStartOrdner(beispielOrdner(QApplication::applicationDirPath()));
    TQuarzo quarzo({leitungen, zeit, dialoge, QApplication::applicationFilePath(), desktopOeffnen, &trainer});

    // Checked before the window system started.
    quarzo.Com1.portNamen.einrichten(parser);

    dialoge.setEltern(&quarzo.form());
    quarzo.form().startDateiSetzen(startDatei(parser));
    quarzo.form().show();
    quarzo.form().hinweisZeigen(zoomHinweis());
    return app->exec();
}
