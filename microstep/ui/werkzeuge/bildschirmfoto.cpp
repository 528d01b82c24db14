// Tool for the README's screenshot: lumbra with a small program in the RAM, a few
// micro-steps executed; the window is saved as a PNG. Run it under a virtual display:
//   xvfb-run -a lumbra_bildschirmfoto BILD.png [SCHRITTE] [NAME...]
// mikrocode.dat is read from beside lumbra (the folder bin next to this tool's folder).
// Further names of menus (Datei1, Bearbeiten1, Hilfe1) or dialogs (mcDlg, AboutBox) are
// opened and saved beside the picture as BILD-NAME.png, to check captions; the name
// "symbol" saves the window's icon. The buttons are clicked as the user clicks them, and
// the window ends the pauses; every step runs from the event loop. The tool prints the
// micro-step counter and the Akku.
#include "skriptdialoge.h"
#include "form1.h"
#include "lumbraprogramm.h"
#include "werkzeugschritte.h"
#include "zeitbasis.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumbra"));
    const QStringList argumente = app.arguments();
    if (argumente.size() < 2) {
        std::fprintf(stderr, "Aufruf: lumbra_bildschirmfoto BILD.png [SCHRITTE] [NAME...]\n");
        return 2;
    }
    // The start-up's pause is not waited for.
    TSimulierteZeit zeit;
    TSkriptDialoge dialoge;
    const QString lumbraDatei = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin/lumbra"));
    TLumbraProgramm programm({zeit, dialoge, QFileInfo(lumbraDatei).absoluteFilePath(), [](const QUrl &) {}});
    TForm1 &form = programm.form();
    TLumbra &l = programm.lumbra;
    auto klick = [&form](const char *name) { form.findChild<QAbstractButton *>(QLatin1String(name))->click(); };
    bool zahl = false;
    const int anzahl = argumente.size() > 2 ? argumente.at(2).toInt(&zahl) : 0;

    TWerkzeugSchritte schritte(QStringLiteral("lumbra_bildschirmfoto"));
    form.show();
    // The tutorial's first program: 5 into the accumulator, add cell 10, show it, stop.
    schritte.dann(
        [&] {
            const QStringList ram = {"04.005", "07.010", "02.000", "01.000"};
            for (int a = 0; a < ram.size(); ++a)
                l.speicher().speichern(quint16(a), ram[a]);
            l.speicher().speichern(10, QStringLiteral("00.003"));
            klick("ResetBtn");
        },
        [&] { return form.gestartet() && !l.pausiert(); });
    schritte.dann(
        [&] {
            for (int i = 0; i < anzahl; ++i)
                klick("EinzelschrittBtn");
            l.Hinweis(THinweisElement::Mikroschritt);
        },
        [&l] { return !l.pausiert(); });
    schritte.dann([&] {
        schritte.bildSpeichern(form, argumente.at(1));
        std::printf("MPC %s, Akku %03d\n", qPrintable(l.steuerwerk().mpcText()),
                    int(l.datenpfad().Akku.registerInhalt()));
    });

    const QFileInfo bild(argumente.at(1));
    for (const QString &name : argumente.mid(zahl ? 3 : 2)) {
        const QString datei =
            bild.absolutePath() + QLatin1Char('/') + bild.completeBaseName() + QLatin1Char('-') + name + QStringLiteral(".png");
        if (name == QLatin1String("symbol")) {
            schritte.dann([&form, datei] { form.windowIcon().pixmap(64).save(datei); });
        } else if (auto *menue = form.findChild<QMenu *>(name)) {
            schritte.dann([&form, menue] { menue->popup(form.mapToGlobal(QPoint(0, 0))); });
            schritte.wennGezeigt(*menue, [&schritte, menue, datei] {
                schritte.bildSpeichern(*menue, datei);
                menue->hide();
            });
        } else if (auto *dialog = form.findChild<QDialog *>(name)) {
            schritte.dann([dialog] { dialog->show(); });
            schritte.wennGezeigt(*dialog, [&schritte, dialog, datei] {
                schritte.bildSpeichern(*dialog, datei);
                dialog->hide();
            });
        }
    }
    return schritte.ausfuehren();
}
