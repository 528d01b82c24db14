// Tool for the README's screenshot: quarzo with the RAM table shown, the first program of
// the tutorial run, port COM 1 open on fake lines and an interrupt chosen; the window is
// saved as a PNG. Run it under a virtual display: xvfb-run -a quarzo_bildschirmfoto BILD.png
// With further names of menus (Datei1, Bearbeiten1, Schnittstelle1, Interrupttyp1, Hilfe1)
// or of the Info dialog (infobox) each is opened and saved beside the picture as
// BILD-NAME.png, to check captions; the name "symbol" saves the window's icon.
// The keys and menu items are pressed as the user presses them, and the window drives
// the run; every step runs from the event loop. The tool prints what the display shows.
#include "skriptdialoge.h"
#include "simulierteleitungen.h"
#include "mainform.h"
#include "quarzo.h"
#include "werkzeugschritte.h"
#include "zeitbasis.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarzo"));
    const QStringList argumente = app.arguments();
    if (argumente.size() < 2) {
        std::fprintf(stderr, "Aufruf: quarzo_bildschirmfoto BILD.png [MENÜ...]\n");
        return 2;
    }
    TEchtzeit zeit;
    TSimulierteLeitungen leitungen(&zeit);
    TSkriptDialoge dialoge;
    TQuarzo quarzo({leitungen, zeit, dialoge, QApplication::applicationFilePath(), [](const QString &) {}});
    TMainForm &form = quarzo.form();
    TMaschine &m = quarzo.maschine;
    auto taste = [&form](const char *name) { form.findChild<QPushButton *>(QLatin1String(name))->click(); };
    auto menuePunkt = [&form](const char *name) { form.findChild<QAction *>(QLatin1String(name))->trigger(); };

    TWerkzeugSchritte schritte(QStringLiteral("quarzo_bildschirmfoto"));
    form.show();
    schritte.wennGezeigt(form, [&] {
        const QStringList programm = {"04.005", "07.010", "02.000", "01.000"};
        for (int a = 0; a < programm.size(); ++a)
            m.speichern(quint16(a), programm[a]);
        m.speichern(10, QStringLiteral("00.003"));
        menuePunkt("RAManzeigen1");
        menuePunkt("COM11");
        menuePunkt("InterruptHL");
        taste("RunBtn");
    });
    schritte.dann([&] { taste("ACCBtn"); }, [&m] { return !m.arbeitet(); });
    schritte.dann([&] {
        schritte.bildSpeichern(form, argumente.at(1));
        std::printf("Anzeige %s\n", qPrintable(m.anzeige()));
    });

    const QFileInfo bild(argumente.at(1));
    for (const QString &name : argumente.mid(2)) {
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
