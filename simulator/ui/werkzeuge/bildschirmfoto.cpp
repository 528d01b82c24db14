// Tool for the README's screenshot: quarzo with the RAM table shown, the first program of
// the tutorial run, port COM 1 open on fake lines and an interrupt chosen; the window is
// saved as a PNG. Run it under a virtual display: xvfb-run -a quarzo_bildschirmfoto BILD.png
// With further names of menus (Datei1, Bearbeiten1, Schnittstelle1, Interrupttyp1, Hilfe1)
// or of the Info dialog (infobox) each is opened and saved beside the picture as
// BILD-NAME.png, to check captions; the name "symbol" saves the window's icon.
#include "mainform.h"
#include "quarzo.h"
#include "simulierteleitungen.h"
#include "skriptdialoge.h"
#include "zeitbasis.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPixmap>
#include <QWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarzo"));
    if (app.arguments().size() < 2) {
        std::fprintf(stderr, "Aufruf: quarzo_bildschirmfoto BILD.png [MENÜ...]\n");
        return 2;
    }
    TEchtzeit zeit;
    TSimulierteLeitungen leitungen(&zeit);
    TSkriptDialoge dialoge;
    TQuarzo quarzo({leitungen, zeit, dialoge, QApplication::applicationFilePath(), [](const QString &) {}});
    TMainForm &form = quarzo.form();
    form.show();
    while (!form.windowHandle() || !form.windowHandle()->isExposed())
        QCoreApplication::processEvents();

    TMaschine &m = quarzo.maschine;
    const QStringList programm = {"04.005", "07.010", "02.000", "01.000"};
    for (int a = 0; a < programm.size(); ++a)
        m.speichern(quint16(a), programm[a]);
    m.speichern(10, QStringLiteral("00.003"));
    m.RAManzeigen1Click();
    m.COM11Click(1);
    m.InterruptHLClick();
    m.RunBtnClick();
    m.ACCBtnClick();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    if (!form.grab().save(app.arguments().at(1))) {
        std::fprintf(stderr, "quarzo_bildschirmfoto: %s nicht geschrieben\n", qPrintable(app.arguments().at(1)));
        return 1;
    }
    const QFileInfo bild(app.arguments().at(1));
    for (const QString &name : app.arguments().mid(2)) {
        const QString datei =
            bild.absolutePath() + QLatin1Char('/') + bild.completeBaseName() + QLatin1Char('-') + name + QStringLiteral(".png");
        if (name == QLatin1String("symbol")) {
            form.windowIcon().pixmap(64).save(datei);
        } else if (auto *menue = form.findChild<QMenu *>(name)) {
            menue->popup(form.mapToGlobal(QPoint(0, 0)));
            for (int i = 0; i < 20; ++i)
                QCoreApplication::processEvents();
            menue->grab().save(datei);
            menue->hide();
        } else if (auto *dialog = form.findChild<QDialog *>(name)) {
            dialog->show();
            for (int i = 0; i < 20; ++i)
                QCoreApplication::processEvents();
            dialog->grab().save(datei);
            dialog->hide();
        }
    }
    return 0;
}
