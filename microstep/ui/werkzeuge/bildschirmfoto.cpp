// Tool for the README's screenshot: lumbra with a small program in the RAM, a few
// micro-steps executed; the window is saved as a PNG. Run it under a virtual display:
//   xvfb-run -a lumbra_bildschirmfoto BILD.png [SCHRITTE] [NAME...]
// mikrocode.dat is read from beside lumbra (the folder bin next to this tool's folder).
// Further names of menus (Datei1, Bearbeiten1, Hilfe1) or dialogs (mcDlg, AboutBox) are
// opened and saved beside the picture as BILD-NAME.png, to check captions; the name
// "symbol" saves the window's icon.
#include "benutzeraktion.h"
#include "form1.h"
#include "lumbraprogramm.h"
#include "skriptdialoge.h"
#include "zeitbasis.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPixmap>
#include <QWindow>

#include <cstdio>

namespace {
void warten()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}
} // namespace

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
    form.show();
    while (!form.gestartet())
        QCoreApplication::processEvents();

    TLumbra &l = programm.lumbra;
    // The tutorial's first program: 5 into the accumulator, add cell 10, show it, stop.
    const QStringList ram = {"04.005", "07.010", "02.000", "01.000"};
    for (int a = 0; a < ram.size(); ++a)
        l.speicher().speichern(quint16(a), ram[a]);
    l.speicher().speichern(10, QStringLiteral("00.003"));
    l.ResetBtnClick();
    bool zahl = false;
    const int schritte = argumente.size() > 2 ? argumente.at(2).toInt(&zahl) : 0;
    for (int i = 0; i < schritte; ++i)
        benutzeraktion(dialoge, [&] { l.EinzelschrittBtnClick(); });
    l.Hinweis(THinweisElement::Mikroschritt);
    warten();
    if (!form.grab().save(argumente.at(1))) {
        std::fprintf(stderr, "lumbra_bildschirmfoto: %s nicht geschrieben\n", qPrintable(argumente.at(1)));
        return 1;
    }
    const QFileInfo bild(argumente.at(1));
    for (const QString &name : argumente.mid(zahl ? 3 : 2)) {
        const QString datei =
            bild.absolutePath() + QLatin1Char('/') + bild.completeBaseName() + QLatin1Char('-') + name + QStringLiteral(".png");
        if (name == QLatin1String("symbol")) {
            form.windowIcon().pixmap(64).save(datei);
        } else if (auto *menue = form.findChild<QMenu *>(name)) {
            menue->popup(form.mapToGlobal(QPoint(0, 0)));
            warten();
            menue->grab().save(datei);
            menue->hide();
        } else if (auto *dialog = form.findChild<QDialog *>(name)) {
            dialog->show();
            warten();
            dialog->grab().save(datei);
            dialog->hide();
        }
    }
    return 0;
}
