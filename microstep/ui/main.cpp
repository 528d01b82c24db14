// lumbra: the TK3's data path, driven micro-step by micro-step from the microcode file.
// Builds the program on the real time base and dialogs and shows the main window.
#include "desktop.h"
#include "form1.h"
#include "lumbraprogramm.h"
#include "programmstart.h"
#include "datenordner.h"
#include "qtdialoge.h"
#include "zeitbasis.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QCommandLineParser parser;
    const auto app = programmStarten(
        argc, argv,
        {QStringLiteral("Lumbra"), QStringLiteral("lumbra"),
         QT_TRANSLATE_NOOP("main", "Der Datenpfad des Mikroprozessorsystems TK3, Mikroschritt für Mikroschritt")},
        parser);

    TEchtzeit zeit;
    TQtDialoge dialoge;
    dialoge.setStartOrdner(beispielOrdner(QApplication::applicationDirPath()));
    TLumbraProgramm lumbra({zeit, dialoge, QApplication::applicationFilePath(),
                            desktopAdresseOeffnen});
    dialoge.setEltern(&lumbra.form());
    lumbra.form().startDateiSetzen(startDatei(parser));
    lumbra.form().show();
    return app->exec();
}
