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
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QCommandLineParser parser;
    const QCommandLineOption microcode(
        QStringLiteral("microcode"),
        QCoreApplication::translate("main", "die Mikrocode-Datei DATEI statt der eigenen oder der ausgelieferten"),
        QStringLiteral("DATEI"));
    const auto app = programmStarten(
        argc, argv,
        {QStringLiteral("Lumbra"), QStringLiteral("lumbra"),
         QT_TRANSLATE_NOOP("main", "Der Datenpfad des Mikroprozessorsystems TK3, Mikroschritt für Mikroschritt"),
         [&microcode](QCommandLineParser &p) { p.addOption(microcode); }, {},
         QSize(TForm1::aussenBreite, TForm1::aussenHoehe)},
        parser);
    // Absolute, so that the editor's caption and OK do not depend on the start folder.
    const QString mikrocode = parser.isSet(microcode) ? QFileInfo(parser.value(microcode)).absoluteFilePath() : QString();

    TEchtzeit zeit;
    TQtDialoge dialoge;
    dialoge.setStartOrdner(beispielOrdner(QApplication::applicationDirPath()));
    TLumbraProgramm lumbra({zeit, dialoge, QApplication::applicationFilePath(),
                            desktopAdresseOeffnen, benutzerDatenOrdner(), mikrocode});
    dialoge.setEltern(&lumbra.form());
    lumbra.form().startDateiSetzen(startDatei(parser));
    lumbra.form().show();
    lumbra.form().hinweisZeigen(zoomHinweis());
    return app->exec();
}
