// Tool that draws lumbra's data path on its own, with the RAM table in its place, into
// PNG files, to compare positions, bus path and colours with the layout by eye:
//   lumbra_ansichtsbild BILD.png [MIKROCODE]
// BILD-start.png shows the view right after start-up; BILD.png after the word 05.017 in
// cell 0 was fetched and dispatched, Erg switched on and off again, ADD chosen, gate ET
// opened, the Akku loading it and PC counted up twice by the right button. Run it under
// a virtual display or offscreen; every step runs from the event loop.
#include "datenpfadansicht.h"
#include "skriptdialoge.h"
#include "lumbra.h"
#include "ramtabelle.h"
#include "werkzeugschritte.h"
#include "zeitbasis.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QMouseEvent>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "Aufruf: lumbra_ansichtsbild BILD.png [MIKROCODE]\n");
        return 2;
    }
    TSimulierteZeit zeit;
    TSkriptDialoge dialoge;
    TLumbra lumbra(dialoge, zeit);
    lumbra.mikrocodeDatei = args.size() > 2 ? args.at(2) : QStringLiteral(TK3_TESTDATEN "/microstep/klein.dat");
    lumbra.versionLesen = [] { return QStringLiteral("1.0.2.0"); };

    TDatenpfadAnsicht ansicht(lumbra, dialoge);
    TRamTabellenForm form;
    form.kopfAdresse = QStringLiteral("Adr.");
    form.kopfInhalt = QStringLiteral("Inhalt");
    form.adressBreite = 40;
    form.inhaltBreite = 80;
    auto *tabelle = new TRamTabelle(lumbra.speicher(), form);
    tabelle->setObjectName(QStringLiteral("RAMGrid"));
    ansicht.setRamTabelle(tabelle);
    QObject::connect(&lumbra.datenpfad(), &TDatenpfad::geaendert, tabelle,
                     [&] { tabelle->zeileWaehlen(lumbra.datenpfad().zeile()); });
    const QFileInfo bild(args.at(1));
    const QString start = bild.absolutePath() + QLatin1Char('/') + bild.completeBaseName() + QStringLiteral("-start.png");

    // Buttons are clicked; register panels get the left button pressed and released.
    auto klick = [&](const char *name, Qt::MouseButton taste = Qt::LeftButton) {
        QWidget *w = ansicht.findChild<QWidget *>(QLatin1String(name));
        if (auto *k = qobject_cast<QAbstractButton *>(w)) {
            k->click();
            return;
        }
        const QPointF mitte = QRectF(w->rect()).center();
        for (QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(art, mitte, w->mapToGlobal(mitte), taste,
                          art == QEvent::MouseButtonPress ? taste : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        }
    };

    TWerkzeugSchritte schritte(QStringLiteral("lumbra_ansichtsbild"));
    ansicht.show();
    schritte.wennGezeigt(ansicht, [&] { lumbra.FormActivate(); });
    schritte.dann([&] { schritte.bildSpeichern(ansicht, start); });
    schritte.dann([&] {
        lumbra.speicher().speichern(0, QStringLiteral("05.017"));
        klick("EinzelschrittBtn");
        klick("EinzelschrittBtn");
        klick("Erg");
        klick("Erg");
        ansicht.findChild<QListWidget *>(QStringLiteral("ALUBox"))->setCurrentRow(0);
        klick("ETBtn");
        klick("Akku");
        klick("PC", Qt::RightButton);
        klick("PC", Qt::RightButton);
        for (const TMeldung &m : dialoge.gezeigt)
            std::fprintf(stderr, "Meldung: %s\n", qPrintable(m.text));
    });
    schritte.dann([&] { schritte.bildSpeichern(ansicht, args.at(1)); });
    return schritte.ausfuehren();
}
