// Tool for the pictures of quarzo in the tutorial: the first program of the tutorial
// (5 + 3) in the RAM, the RAM table shown, then the named keys and menu items pressed in
// their order, each after the run of the one before has ended; the window is saved as a
// PNG. Run it under a virtual display:
//   xvfb-run -a quarzo_tutoriumsbild BILD.png [NAME...]
// A NAME is the object name of a key (StepBtn, RunBtn, Btn0 ...) or of a menu item
// (BefehleAnzeigen1, Schrittzurueck1 ...), or "Haltepunkt:N": a click on the address of
// cell N in the RAM table (it sets or clears that cell's breakpoint). The keys, menu items
// and clicks reach the window as the user's do, and the window drives the runs, on
// simulated time; every step runs from the event loop. The tool prints the display, the
// program counter and the Akku, then the table's PC mark, the cells with a breakpoint and
// the text below the key field.
#include "skriptdialoge.h"
#include "simulierteleitungen.h"
#include "mainform.h"
#include "quarzo.h"
#include "werkzeugschritte.h"
#include "zeitbasis.h"

#include "ramtabelle.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarzo"));
    const QStringList argumente = app.arguments();
    if (argumente.size() < 2) {
        std::fprintf(stderr, "Aufruf: quarzo_tutoriumsbild BILD.png [NAME...]\n");
        return 2;
    }
    TSimulierteZeit zeit;
    zeit.aufzeichnen = false;
    TSimulierteLeitungen leitungen(&zeit);
    TSkriptDialoge dialoge;
    TQuarzo quarzo({leitungen, zeit, dialoge, QApplication::applicationFilePath(), [](const QString &) {}});
    TMainForm &form = quarzo.form();
    TMaschine &m = quarzo.maschine;
    auto fertig = [&m] { return !m.arbeitet(); };
    auto *tabelle = form.findChild<TRamTabelle *>(QStringLiteral("RAMGrid"));

    // A click of the left button on the address of a cell, pressed and released where the
    // table shows it (scrolled into view first, as the user would).
    auto adresseKlicken = [tabelle](int zeile) {
        const QModelIndex index = tabelle->modell()->index(zeile, 0);
        if (!index.isValid())
            return false;
        tabelle->scrollTo(index);
        const QPointF punkt = tabelle->visualRect(index).center();
        const QPointF global = tabelle->viewport()->mapToGlobal(punkt);
        QMouseEvent druecken(QEvent::MouseButtonPress, punkt, global, Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(tabelle->viewport(), &druecken);
        QMouseEvent loslassen(QEvent::MouseButtonRelease, punkt, global, Qt::LeftButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(tabelle->viewport(), &loslassen);
        return true;
    };

    TWerkzeugSchritte schritte(QStringLiteral("quarzo_tutoriumsbild"));
    form.show();
    schritte.wennGezeigt(form, [&] {
        const QStringList programm = {"04.005", "07.010", "02.000", "01.000"};
        for (int a = 0; a < programm.size(); ++a)
            m.speichern(quint16(a), programm[a]);
        m.speichern(10, QStringLiteral("00.003"));
        form.findChild<QAction *>(QStringLiteral("RAManzeigen1"))->trigger();
    });
    for (const QString &name : argumente.mid(2)) {
        schritte.dann(
            [&form, name, adresseKlicken] {
                static const QString haltepunkt = QStringLiteral("Haltepunkt:");
                bool zahl = false;
                const int zeile = name.startsWith(haltepunkt) ? name.mid(haltepunkt.size()).toInt(&zahl) : -1;
                if (zahl) {
                    if (!adresseKlicken(zeile)) {
                        std::fprintf(stderr, "quarzo_tutoriumsbild: keine Zelle %d in der Tabelle\n", zeile);
                        QCoreApplication::exit(2);
                    }
                } else if (auto *taste = form.findChild<QAbstractButton *>(name)) {
                    taste->click();
                } else if (auto *punkt = form.findChild<QAction *>(name)) {
                    punkt->trigger();
                } else {
                    std::fprintf(stderr, "quarzo_tutoriumsbild: keine Taste und kein Menüpunkt %s\n", qPrintable(name));
                    QCoreApplication::exit(2);
                }
            },
            fertig);
    }
    schritte.dann(
        [&] {
            schritte.bildSpeichern(form, argumente.at(1));
            std::printf("Anzeige %s, PC %03d, Akku %03d\n", qPrintable(m.anzeige()), int(m.zustand().pc),
                        int(m.zustand().akkuWert));
            QStringList punkte;
            for (int a = 0; a < tabelle->modell()->rowCount(); ++a)
                if (m.haltepunkt(quint16(a)))
                    punkte << QStringLiteral("%1").arg(a, 3, 10, QLatin1Char('0'));
            const int marke = tabelle->modell()->marke();
            std::printf("Marke %s, Haltepunkte %s, Meldung \"%s\"\n",
                        marke < 0 ? "keine" : qPrintable(QStringLiteral("%1").arg(marke, 3, 10, QLatin1Char('0'))),
                        punkte.isEmpty() ? "keine" : qPrintable(punkte.join(QLatin1Char(' '))),
                        qPrintable(form.findChild<QLabel *>(QStringLiteral("Label3"))->text()));
        },
        fertig);
    return schritte.ausfuehren();
}
