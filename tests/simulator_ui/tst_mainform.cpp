// quarzo's main window offscreen: that every key, menu item and the RAM table reach the
// machine's handlers and that the window shows the machine's state (title, display,
// ticks, enabled items, the table's cells). The machine's own rules are tested without
// a window in tests/simulator. Every box and file dialog is answered by the scripted
// dialogs; actions "during a run" are posted events that the RUN loop's own event
// processing delivers between two instructions.
#include "../kindfinden.h"
#include "../tabelletippen.h"
#include "asmform.h"
#include "fensterschale.h"
#include "infodialog.h"
#include "mainform.h"
#include "quarzo.h"
#include "quelltexteditor.h"
#include "ramtabelle.h"
#include "ramdatei.h"
#include "ramtabelle.h"
#include "schreibstoerung.h"
#include "skriptdialoge.h"
#include "skriptleitungen.h"
#include "versionsblockschreiber.h"
#include "zeitbasis.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <memory>
#include <unistd.h>

namespace {

// The program file of a quarzo build: only its version block matters here.
void programmDateiSchreiben(const QString &pfad)
{
    TVersionsangaben a;
    TFesterTeil fest = festerTeilVorlage();
    const auto version = versionZerlegen(QStringLiteral("1.3.4.0"));
    fest.dateiVersionMS = version->first;
    fest.dateiVersionLS = version->second;
    a.festerTeil = fest;
    a.uebersetzungen = {0x04E40407};
    a.tabelle = QStringLiteral("040704e4");
    a.texte = {{QStringLiteral("FileVersion"), QStringLiteral("1.3.4.0")}};
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(pfad));
    datei.write(QByteArray("Programmcode ") + versionsblockBauen(a) + QByteArray(" Programmcode"));
}

// quarzo as the program wires it, on fake serial lines, simulated time and scripted
// dialogs, in a program folder of its own.
struct TFenster
{
    TSimulierteZeit zeit;
    TSkriptLeitungen leitungen{&zeit};
    TSkriptDialoge dialoge;
    QTemporaryDir ordner;
    QStringList geoeffnet; // documents handed to the desktop's viewer
    bool desktopNimmt = true; // whether a viewer takes them
    QList<QDialog *> modalGezeigt;
    std::unique_ptr<TQuarzo> q;

    // zeigen: false leaves the window hidden, for what is set before the first showing.
    explicit TFenster(bool zeigen = true)
    {
        programmDateiSchreiben(ordner.filePath(QStringLiteral("quarzo")));
        q = std::make_unique<TQuarzo>(TQuarzoUmgebung{leitungen, zeit, dialoge, ordner.filePath(QStringLiteral("quarzo")),
                                                      [this](const QString &pfad) {
                                                          geoeffnet.append(pfad);
                                                          return desktopNimmt;
                                                      }});
        // "COM 3" is missing on this machine.
        q->Com1.portNamen.zuordnungLesen(QStringLiteral("1=fake1,2=fake2,3=fake3,4=fake4"));
        leitungen.vorhanden = [](const QString &geraet) { return geraet != QLatin1String("fake3"); };
        // A failing test must not hang in an endless program.
        m().laufGrenze = 2'000'000;
        form().modalZeigen = [this](QDialog &dialog) {
            modalGezeigt.append(&dialog);
            return int(QDialog::Accepted);
        };
        if (zeigen)
            form().show();
    }

    TMaschine &m() const { return q->maschine; }
    TMainForm &form() const { return q->form(); }
    template<typename T = QWidget>
    T *kind(const char *name) const
    {
        return kindFinden<T>(form(), name);
    }
    QAction *menue(const char *name) const { return kind<QAction>(name); }
    QString anzeige() const { return kind<QLineEdit>("Edit1")->text(); }
    void taste(const char *name) const { QTest::mouseClick(kind<QPushButton>(name), Qt::LeftButton); }
    void ziffern(const QString &folge) const
    {
        for (QChar z : folge)
            taste(qPrintable(QStringLiteral("Btn") + z));
    }
    // Runs from the event loop while the window drives a run: between two slices.
    void waehrendDesLaufs(std::function<void()> tun) const
    {
        QMetaObject::invokeMethod(&form(), std::move(tun), Qt::QueuedConnection);
    }
    // Lets the event loop run while the machine has work (the window drives it in
    // slices; on simulated time a wait jumps to its end). zwischen acts as the user
    // between two turns of the loop.
    void laufen(const std::function<void()> &zwischen = {}) const
    {
        for (int runde = 0; m().arbeitet(); ++runde) {
            if (runde > 2'000'000)
                qFatal("the program did not end");
            if (zwischen)
                zwischen();
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }
    QString datei(const QString &name) const { return ordner.filePath(name); }
    // The table's cells as the window last painted them onto the screen, after the
    // repaints already asked for (posted events only: no timer runs, so nothing that
    // waits for the table's next frame gets painted here).
    QImage tabelleAufDemSchirm() const
    {
        QCoreApplication::sendPostedEvents();
        const QWidget *feld = kind<QTableView>("RAMGrid")->viewport();
        const QPoint ort = feld->mapTo(&form(), QPoint(0, 0));
        return form()
            .screen()
            ->grabWindow(form().winId(), ort.x(), ort.y(), feld->width(), feld->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The same cells painted afresh from the model.
    QImage tabelleFrisch() const
    {
        return kind<QTableView>("RAMGrid")->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QList<QString> meldungsTexte() const
    {
        QList<QString> texte;
        for (const TMeldung &mld : dialoge.gezeigt)
            texte.append(mld.text);
        return texte;
    }
    // What a file leaves behind: caption, boxes, the edited flag and every cell.
    QStringList dateiZustand() const
    {
        return QStringList{form().windowTitle(), meldungsTexte().join(QLatin1Char('|')),
                           m().ram().geaendert() ? QStringLiteral("geändert") : QStringLiteral("gesichert")}
             + m().speicher().zellen();
    }
};

QStringList menueInhalt(const QMenu *menue)
{
    QStringList punkte;
    for (const QAction *a : menue->actions())
        punkte.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return punkte;
}

QStringList woerter(int anzahl, const QString &wort)
{
    QStringList z;
    for (int i = 0; i < anzahl; ++i)
        z.append(wort);
    return z;
}

} // namespace

class TstMainForm : public QObject
{
    Q_OBJECT
private slots:
    void startZustand();
    void tastenfeld_data();
    void tastenfeld();
    void menues_data();
    void menues();
    void ramAnzeigenZweimal();
    void befehleAnzeigen();
    void pcMarke_data();
    void pcMarke();
    void pcMarkeFolgtDemLauf();
    void tastatur_data();
    void tastatur();
    void tastaturBedient();
    void tastaturNichtBeimTippen();
    void ramTabelleZeigtDenSpeicher();
    void tabelleNachJederAktionAktuell_data();
    void tabelleNachJederAktionAktuell();
    void enterInDerTabelle();
    void dateiMenueUndTasten_data();
    void dateiMenueUndTasten();
    void anzeigeZeigtDenAnfang();
    void fehlgeschlagenesOeffnenZeigtSeineMeldung();
    void dateiBeimStart_data();
    void dateiBeimStart();
    void sicherungsfrageNachTippenInDieTabelle();
    void quelltextFrageBeimSchliessen_data();
    void quelltextFrageBeimSchliessen();
    void getipptOhneEnter_data();
    void getipptOhneEnter();
    void neuUndSchliessenFragen_data();
    void neuUndSchliessenFragen();
    void oeffnenUndLoeschenFragen_data();
    void oeffnenUndLoeschenFragen();
    void speichernUnterBeginntWoEsGeht();
    void umwandlungsfehlerZeigtSeineMeldung();
    void laufMitStopVorDemNaechstenBefehl();
    void verweigerungenWaehrendDesLaufs_data();
    void verweigerungenWaehrendDesLaufs();
    void neuBeendetDenLauf();
    void laufUeber127HinausLaesstSchliessenZu();
    void fensterMaltImLauf();
    void laufWartetHinterEinemDialog();
    void portMenue();
    void portHinweise();
    void interruptMenue();
    void pegelWahl();
    void hilfeDokumente_data();
    void hilfeDokumente();
    void tutoriumOhnePdfBetrachter();
    void infoDialog();
    void upload();
    // Breakpoints, step back, tempo
    void schrittZurueck();
    void haltepunkte();
    void tempo();
    // Keys and edits in the table: nothing typed into a cell the user did not open, and
    // every edit can be taken back.
    void adressKlickLaesstFokusUndEditor();
    void tastenfeldTastenNurInOffeneZelle();
    void editorWirdSichtbar();
    void bearbeitungenRueckgaengig();
    void escapeNimmtDieEingabeZurueck();
    void pcZeileUndHaltepunktSichtbar();
    // Every window fits the screen.
    void groessteGroesseStimmt();
    void grosseFensterBleibenAufDemBildschirm();
    void hinweisBisZurErstenAktion();
};

namespace {

// A click where the user clicks: into a cell's content or on its address.
void zellKlick(QTableView &tabelle, int zeile, int spalte)
{
    const QRect ort = tabelle.visualRect(tabelle.model()->index(zeile, spalte));
    QTest::mouseClick(tabelle.viewport(), Qt::LeftButton, {}, ort.center());
    QCoreApplication::processEvents();
}

// A key as the user types it: to whatever has the focus.
void tippen(QWidget &fenster, Qt::Key taste, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QWidget *ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &fenster;
    QTest::keyClick(ziel, taste, mod);
    QCoreApplication::processEvents();
}

// A program with all 128 cells, so that every cell it reads converts.
const QStringList zaehlen = QStringList{"04.001", "05.010", "02.000", "07.010", "08.000", "01.000"}
                            + QStringList(122, QStringLiteral("00.000"));

// The window active, as the user's, with the RAM table shown and that program in the cells.
QTableView *mitTabelle(TFenster &f)
{
    f.form().activateWindow();
    if (!QTest::qWaitForWindowActive(&f.form()))
        qFatal("the window did not become active");
    f.menue("RAManzeigen1")->trigger();
    f.m().speicher().alleSetzen(zaehlen);
    return f.kind<QTableView>("RAMGrid");
}

} // namespace

void TstMainForm::startZustand()
{
    TFenster f;
    QCOMPARE(f.form().windowTitle(), QStringLiteral("Quarzo 1.3.4.0 [neu]"));
    QCOMPARE(f.form().width(), 489);
    QCOMPARE(f.anzeige(), QStringLiteral("P   .000"));
    QVERIFY(!f.kind("RAMGrid")->isVisible());
    QVERIFY(!f.kind("Com1")->isVisible());
    QVERIFY(!f.kind("ComTypGroup")->isVisible());
    QVERIFY(f.kind<QRadioButton>("TTL")->isChecked());
    QCOMPARE(f.kind<QLabel>("Label1")->text(), QStringLiteral(" Quarzo "));
    QCOMPARE(f.kind<QLabel>("Label2")->text(), QString());
    QCOMPARE(f.form().focusWidget(), f.kind("PCBtn"));
    QVERIFY(!f.menue("RAManzeigen1")->isChecked());
    QVERIFY(!f.kind<QMenu>("Interrupttyp1")->menuAction()->isEnabled());
    QVERIFY(f.menue("keinInterrupt1")->isChecked());
    QVERIFY(!f.menue("Upload1")->isEnabled());
    for (const char *com : {"COM11", "COM21", "COM31", "COM41"})
        QVERIFY(!f.menue(com)->isChecked());
    QCOMPARE(f.kind("Edit1")->geometry(), QRect(32, 24, 241, 88));
    QCOMPARE(f.kind("Panel1")->geometry(), QRect(32, 136, 425, 233));
    QCOMPARE(f.kind("RAMGrid")->geometry(), QRect(488, 24, 209, 345));
    QCOMPARE(f.kind("Label2")->pos(), QPoint(296, 112));
    QCOMPARE(f.kind("Com1")->geometry(), QRect(296, 80, 57, 25));
    QCOMPARE(f.kind("ComTypGroup")->geometry(), QRect(352, 66, 121, 40));
}

void TstMainForm::tastenfeld_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beschriftung");
    QTest::addColumn<QString>("hinweis");
    QTest::addColumn<QRect>("ort");
    // Each hint names the computer keyboard's key too.
    QTest::newRow("0") << "Btn0" << "0" << "Tastatur: 0" << QRect(16, 16, 33, 25);
    for (int k = 1; k <= 9; ++k)
        QTest::addRow("%d", k) << QStringLiteral("Btn%1").arg(k) << QString::number(k)
                               << QStringLiteral("Tastatur: %1").arg(k) << QRect(56 + 40 * (k - 1), 16, 33, 25);
    QTest::newRow("STEP") << "StepBtn" << "STEP" << "Einzelschritt (Tastatur: Leertaste)" << QRect(48, 64, 73, 41);
    QTest::newRow("STOP") << "StopBtn" << "STOP" << "Programmunterbrechung (Tastatur: Esc)" << QRect(136, 64, 73, 41);
    QTest::newRow("RUN") << "RunBtn" << "RUN" << "Programmstart (Tastatur: F5)" << QRect(224, 64, 73, 41);
    QTest::newRow("RAMS") << "CASBtn" << "RAMS" << "RAM speichern" << QRect(312, 64, 73, 41);
    QTest::newRow("CLR") << "CLRBtn" << "CLR" << "Alles löschen (Tastatur: Entf)" << QRect(88, 120, 73, 41);
    QTest::newRow("ACC") << "ACCBtn" << "ACC" << "Zeige Akkuinhalt (Tastatur: A)" << QRect(176, 120, 73, 41);
    QTest::newRow("RAML") << "CALBtn" << "RAML" << "RAM laden" << QRect(264, 120, 73, 41);
    QTest::newRow("PC") << "PCBtn" << "PC" << "Programmzähler festlegen (Tastatur: P)" << QRect(88, 176, 73, 41);
    QTest::newRow("OUT") << "OUTBtn" << "OUT" << "Inhalt der aktuellen Speicherzelle anzeigen (Tastatur: O)"
                         << QRect(176, 176, 73, 41);
    QTest::newRow("INP") << "INPBtn" << "INP" << "Anzeige in aktueller Speicherzelle ablegen (Tastatur: I)"
                         << QRect(264, 176, 73, 41);
}

void TstMainForm::tastenfeld()
{
    QFETCH(QString, name);
    QFETCH(QString, beschriftung);
    QFETCH(QString, hinweis);
    QFETCH(QRect, ort);
    TFenster f;
    auto *t = f.kind<QPushButton>(qPrintable(name));
    QCOMPARE(t->parentWidget(), f.kind("Panel1"));
    QCOMPARE(t->text(), beschriftung);
    QCOMPARE(t->toolTip(), hinweis);
    QCOMPARE(t->geometry(), ort);
}

void TstMainForm::menues_data()
{
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QStringList>("punkte");
    QTest::newRow("Leiste") << "MainMenu1" << QStringList{"Datei", "Bearbeiten", "Ansicht", "Hilfe"};
    QTest::newRow("Datei") << "Datei1"
                           << QStringList{"Neu", "Öffnen", "Speichern", "Speichern unter...", "-", "Beenden"};
    QTest::newRow("Bearbeiten") << "Bearbeiten1"
                                << QStringList{"Rückgängig", "Wiederholen", "Schritt zurück", "-", "RAM anzeigen", "RAM löschen", "Assembler", "-", "Schnittstelle",
                                               "-", "Interrupttyp", "-", "Upload"};
    QTest::newRow("Schnittstelle") << "Schnittstelle1"
                                   << QStringList{"COM 1", "COM 2", "COM 3", "COM 4", "COM aus"};
    QTest::newRow("Interrupttyp") << "Interrupttyp1"
                                  << QStringList{"kein Interrupt", "Interrupt H->L", "Interrupt L->H"};
    QTest::newRow("Ansicht") << "Ansicht1" << QStringList{"Befehle anzeigen", "Tempo"};
    QTest::newRow("Hilfe") << "Hilfe1" << QStringList{"Hilfe", "Tutorium", "-", "Info"};
    QTest::newRow("Tempo") << "Tempo1"
                           << QStringList{"Volle Geschwindigkeit", "1 Befehl pro Sekunde", "2 Befehle pro Sekunde",
                                          "5 Befehle pro Sekunde", "10 Befehle pro Sekunde", "50 Befehle pro Sekunde"};
}

void TstMainForm::menues()
{
    QFETCH(QString, menue);
    QFETCH(QStringList, punkte);
    TFenster f;
    if (menue == QLatin1String("MainMenu1")) {
        QStringList titel;
        for (const QAction *a : f.kind<QMenuBar>("MainMenu1")->actions())
            titel.append(a->text());
        QCOMPARE(titel, punkte);
    } else {
        QCOMPARE(menueInhalt(f.kind<QMenu>(qPrintable(menue))), punkte);
    }
}

void TstMainForm::ramAnzeigenZweimal()
{
    TFenster f;
    f.menue("RAManzeigen1")->trigger();
    QCOMPARE(f.form().width(), 730);
    QVERIFY(f.kind("RAMGrid")->isVisible());
    QVERIFY(f.menue("RAManzeigen1")->isChecked());
    f.menue("RAManzeigen1")->trigger();
    QCOMPARE(f.form().width(), 489);
    QVERIFY(!f.kind("RAMGrid")->isVisible());
    QVERIFY(!f.menue("RAManzeigen1")->isChecked());
}

// "Befehle anzeigen" adds the column of instructions to the RAM table; the window grows
// by just its width and, cleared, returns to the very width it had, table shown or not.
void TstMainForm::befehleAnzeigen()
{
    TFenster f;
    f.m().speicher().alleSetzen({"05.017", "03.500", "00.003", "01.000", "17.002"});
    auto *tabelle = f.kind<QTableView>("RAMGrid");
    QAbstractItemModelTester pruefer(tabelle->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAction *befehle = f.menue("BefehleAnzeigen1");
    QVERIFY(befehle->isCheckable());
    QVERIFY(!befehle->isChecked());
    QCOMPARE(tabelle->model()->columnCount(), 2);

    f.menue("RAManzeigen1")->trigger();
    const QRect tabelleVorher = tabelle->geometry();
    const int inhaltVorher = tabelle->columnWidth(1);
    befehle->trigger();
    QVERIFY(befehle->isChecked());
    const int spalte = tabelle->columnWidth(2);
    QCOMPARE(f.form().width(), 730 + spalte);
    QCOMPARE(tabelle->geometry(), tabelleVorher.adjusted(0, 0, spalte, 0));
    QCOMPARE(tabelle->columnWidth(1), inhaltVorher);
    QCOMPARE(f.form().width(), f.form().breiteMitTabelle());
    // The whole table is inside the window, every column inside the table.
    QVERIFY(f.kind("flaeche")->width() >= tabelle->geometry().right());
    QVERIFY(tabelle->columnViewportPosition(2) + spalte <= tabelle->viewport()->width());

    QAbstractItemModel *modell = tabelle->model();
    QCOMPARE(modell->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Befehl"));
    const QStringList erwartet{"lda 017", "vzg 500", "", "hlt", "cpa 002"};
    for (int z = 0; z < erwartet.size(); ++z)
        QCOMPARE(modell->index(z, 2).data().toString(), erwartet[z]);
    QVERIFY(!(modell->flags(modell->index(0, 2)) & Qt::ItemIsEditable));
    // Wide enough for the widest instruction in the table's font.
    const QFontMetrics masse(tabelle->font());
    for (const char *text : {"vzg 500", "cpa 002", "rpc 888", "Befehl"})
        QVERIFY2(masse.horizontalAdvance(QLatin1String(text)) + 8 <= spalte, text);
    // The column follows the cells.
    f.ziffern(QStringLiteral("002"));
    f.taste("PCBtn");
    f.ziffern(QStringLiteral("09001"));
    f.taste("INPBtn");
    QCOMPARE(modell->index(2, 2).data().toString(), QStringLiteral("spu 001"));

    // Hidden with the table, the column leaves the window as narrow as without it.
    f.menue("RAManzeigen1")->trigger();
    QCOMPARE(f.form().width(), 489);
    f.menue("RAManzeigen1")->trigger();
    QCOMPARE(f.form().width(), 730 + spalte);

    befehle->trigger();
    QVERIFY(!befehle->isChecked());
    QCOMPARE(modell->columnCount(), 2);
    QCOMPARE(f.form().width(), 730);
    QCOMPARE(tabelle->geometry(), tabelleVorher);
    QCOMPARE(tabelle->columnWidth(1), inhaltVorher);
    QCOMPARE(f.kind("flaeche")->width(), 731);
    // Ticked while the table is hidden: nothing to see until the table comes.
    f.menue("RAManzeigen1")->trigger();
    befehle->trigger();
    QCOMPARE(f.form().width(), 489);
    f.menue("RAManzeigen1")->trigger();
    QCOMPARE(f.form().width(), 730 + spalte);
}

void TstMainForm::ramTabelleZeigtDenSpeicher()
{
    TFenster f;
    auto *tabelle = f.kind<QTableView>("RAMGrid");
    QAbstractItemModel *modell = tabelle->model();
    QAbstractItemModelTester pruefer(modell, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(modell->rowCount(), 128); // up to the last address, 127
    QCOMPARE(modell->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Adresse"));
    QCOMPARE(modell->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Inhalt"));

    // The keypad writes the machine's memory; the table shows it without a copy.
    f.ziffern(QStringLiteral("010"));
    f.taste("PCBtn");
    f.ziffern(QStringLiteral("01005"));
    f.taste("INPBtn");
    QCOMPARE(modell->index(10, 1).data().toString(), QStringLiteral("01.005"));
    // The table edits the machine's memory.
    QVERIFY(modell->setData(modell->index(4, 1), QStringLiteral("7.123"), Qt::EditRole));
    QCOMPARE(f.m().speicher().zelle(4), QStringLiteral("7.123"));
    f.dialoge.antworten = {KnopfNein}; // the save question: the edits are let go
    f.menue("RAMLschen1")->trigger();
    QCOMPARE(modell->index(4, 1).data().toString(), QStringLiteral("00.000"));
}

void TstMainForm::tabelleNachJederAktionAktuell_data()
{
    QTest::addColumn<QString>("aktion"); // the key or menu item
    QTest::addColumn<int>("zelle");
    QTest::addColumn<QString>("wort");
    QTest::newRow("STEP") << "StepBtn" << 10 << "00.042";
    QTest::newRow("STOP im Lauf") << "StopBtn" << 10 << "00.084";
    QTest::newRow("Öffnen") << "ffnen1" << 3 << "21.021";
    QTest::newRow("RAM löschen") << "RAMLschen1" << 1 << "00.000";
}

// The table gathers the cells a program writes and paints them once per frame; after
// every user action it must show the memory as it is, without waiting for that frame.
void TstMainForm::tabelleNachJederAktionAktuell()
{
    QFETCH(QString, aktion);
    QFETCH(int, zelle);
    QFETCH(QString, wort);
    TFenster f;
    auto *tabelle = f.kind<QTableView>("RAMGrid");
    QAbstractItemModelTester pruefer(tabelle->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // 0: ako 42; 1: abs 10; 2: ako 84; 3: abs 10; 4: vzg 100; 5: spu 0.
    f.m().speicher().alleSetzen({"04.042", "06.010", "04.084", "06.010", "03.100", "09.000"});
    f.menue("RAManzeigen1")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    const QImage vorher = f.tabelleAufDemSchirm();
    QCOMPARE(vorher, f.tabelleFrisch());

    if (aktion == QLatin1String("StepBtn")) {
        f.taste("StepBtn");
        f.taste("StepBtn");
    } else if (aktion == QLatin1String("StopBtn")) {
        // STOP inside the vzg, after the run wrote cell 10 twice (42, then 84).
        f.taste("RunBtn");
        bool gedrueckt = false;
        f.laufen([&] {
            if (!gedrueckt && f.m().imBefehl()) {
                f.taste("StopBtn");
                gedrueckt = true;
            }
        });
        QVERIFY(f.m().zustand().gestoppt);
    } else if (aktion == QLatin1String("ffnen1")) {
        const QString pfad = f.datei(QStringLiteral("b.obj"));
        ramDateiSchreiben(pfad, woerter(128, QStringLiteral("21.021")));
        f.dialoge.dateiAntworten = {pfad};
        f.menue("ffnen1")->trigger();
    } else {
        f.menue("RAMLschen1")->trigger();
    }
    QCOMPARE(f.m().speicher().zelle(quint16(zelle)), wort);
    QCOMPARE(tabelle->model()->index(zelle, 1).data().toString(), wort);
    const QImage nachher = f.tabelleAufDemSchirm();
    QVERIFY(nachher != vorher);
    QCOMPARE(nachher, f.tabelleFrisch());
}

void TstMainForm::enterInDerTabelle()
{
    TFenster f;
    f.menue("RAManzeigen1")->trigger();
    auto *tabelle = f.kind<QTableView>("RAMGrid");
    QAbstractItemModel *modell = tabelle->model();

    // A character typed into the opened editor marks the memory as changed; Enter in the
    // editor stores the text in the machine's memory and moves one row down.
    auto *editor = inZelleTippen(*tabelle, 5, QStringLiteral("4"));
    QVERIFY(f.m().ram().geaendert());
    QTest::keyClicks(editor, QStringLiteral(".255"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(f.m().speicher().zelle(5), QStringLiteral("4.255"));
    QCOMPARE(tabelle->currentIndex().row(), 6);

    // On the row of address 127 Enter stays, yet still counts as a typed key.
    f.dialoge.antworten = {KnopfNein}; // "Neu" asks first
    f.menue("Neu1")->trigger();
    QVERIFY(!f.m().ram().geaendert());
    f.menue("RAManzeigen1")->trigger();
    tabelle->setCurrentIndex(modell->index(127, 1));
    QTest::keyClick(tabelle, Qt::Key_Return);
    QCOMPARE(tabelle->currentIndex().row(), 127);
    QVERIFY(f.m().ram().geaendert());
}

void TstMainForm::pcMarke_data()
{
    QTest::addColumn<QStringList>("programm");
    QTest::addColumn<QStringList>("schritte"); // keys, menu items, "laufen", "Grenze", "STOP im Lauf"
    QTest::addColumn<int>("marke");
    const QStringList drei{"04.001", "04.002", "01.000"}; // ako 1, ako 2, hlt
    QTest::newRow("STEP") << drei << QStringList{"StepBtn"} << 1;
    QTest::newRow("zweimal STEP") << drei << QStringList{"StepBtn", "StepBtn"} << 2;
    QTest::newRow("STEP über vzg") << QStringList{"03.050", "01.000"} << QStringList{"StepBtn", "laufen"} << 1;
    QTest::newRow("RUN bis hlt") << drei << QStringList{"RunBtn", "laufen"} << 2; // on the hlt
    QTest::newRow("RUN bis zum Fehler") << QStringList{"04.001", "09.200"} << QStringList{"RunBtn", "laufen"} << 1;
    QTest::newRow("RUN bis zur Grenze") << QStringList{"04.001", "04.002", "09.000"}
                                        << QStringList{"Grenze", "RunBtn", "laufen"} << 2;
    QTest::newRow("STOP im Lauf") << QStringList{"04.001", "03.050", "09.000"} << QStringList{"RunBtn", "STOP im Lauf"} << 2;
    QTest::newRow("PC-Taste") << drei << QStringList{"Btn0", "Btn1", "Btn7", "PCBtn"} << 17;
    QTest::newRow("CLR") << drei << QStringList{"StepBtn", "CLRBtn"} << 0;
    QTest::newRow("Neu") << drei << QStringList{"StepBtn", "StepBtn", "Neu1"} << 0;
    QTest::newRow("Öffnen") << drei << QStringList{"StepBtn", "ffnen1"} << 1;
}

// The row of the cell the program counter points at carries the mark after every key or
// menu item and wherever a run stopped; the user's selection stays where it was.
void TstMainForm::pcMarke()
{
    QFETCH(QStringList, programm);
    QFETCH(QStringList, schritte);
    QFETCH(int, marke);
    TFenster f;
    f.m().speicher().alleSetzen(programm);
    f.menue("RAManzeigen1")->trigger();
    auto *tabelle = f.kind<TRamTabelle>("RAMGrid");
    QCOMPARE(tabelle->modell()->marke(), 0);
    QCOMPARE(tabelle->model()->index(0, 0).data().toString(), QStringLiteral("\u25B6 000"));
    tabelle->zeileWaehlen(7);
    const QModelIndexList auswahl = tabelle->selectionModel()->selectedIndexes();
    const QString pfad = f.datei(QStringLiteral("m.obj"));
    ramDateiSchreiben(pfad, woerter(128, QStringLiteral("01.000")));
    f.dialoge.dateiAntworten = {pfad};
    f.dialoge.antworten = {KnopfNein};

    for (const QString &schritt : schritte) {
        if (schritt == QLatin1String("laufen")) {
            f.laufen();
        } else if (schritt == QLatin1String("Grenze")) {
            f.m().laufGrenze = 1001;
        } else if (schritt == QLatin1String("STOP im Lauf")) {
            // STOP inside the second run through the vzg.
            int verzoegerungen = 0;
            f.laufen([&] {
                if (f.m().imBefehl() && ++verzoegerungen == 2)
                    f.taste("StopBtn");
            });
        } else if (f.form().findChild<QPushButton *>(schritt)) {
            f.taste(qPrintable(schritt));
        } else {
            f.menue(qPrintable(schritt))->trigger();
        }
    }
    QVERIFY(f.m().zustand().gestoppt);
    QCOMPARE(int(f.m().zustand().pc), marke);
    QCOMPARE(tabelle->modell()->marke(), marke);
    QVERIFY(tabelle->model()->index(marke, 0).data().toString().startsWith(QStringLiteral("\u25B6 ")));
    QVERIFY(tabelle->model()->index(marke, 0).data(Qt::FontRole).value<QFont>().bold());
    for (int z = 0; z < 128; ++z) {
        if (z != marke)
            QVERIFY(!tabelle->model()->index(z, 0).data().toString().startsWith(QStringLiteral("\u25B6")));
    }
    QCOMPARE(tabelle->gewaehlteZeile(), 7);
    QCOMPARE(tabelle->selectionModel()->selectedIndexes(), auswahl);
}

// While a run goes on, the mark follows the program counter from slice to slice.
void TstMainForm::pcMarkeFolgtDemLauf()
{
    TFenster f;
    // ako 1, then a vzg at 1 and at 3: each ends a slice of the window's driver.
    f.m().speicher().alleSetzen({"04.001", "03.020", "04.002", "03.020", "09.000"});
    auto *tabelle = f.kind<TRamTabelle>("RAMGrid");
    f.m().laufGrenze = 40;
    QSet<int> gesehen;
    f.taste("RunBtn");
    f.laufen([&] {
        // Between two slices, the mark is where the program counter is.
        QCOMPARE(tabelle->modell()->marke(), int(f.m().zustand().pc));
        gesehen.insert(tabelle->modell()->marke());
    });
    QVERIFY(gesehen.contains(1) && gesehen.contains(3));
}

void TstMainForm::tastatur_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("modifikator");
    QTest::addColumn<QString>("knopf");
    for (int z = 0; z <= 9; ++z) {
        QTest::addRow("%d", z) << int(Qt::Key_0 + z) << int(Qt::NoModifier) << QStringLiteral("Btn%1").arg(z);
        QTest::addRow("%d im Ziffernblock", z) << int(Qt::Key_0 + z) << int(Qt::KeypadModifier)
                                               << QStringLiteral("Btn%1").arg(z);
    }
    QTest::newRow("P") << int(Qt::Key_P) << int(Qt::NoModifier) << "PCBtn";
    QTest::newRow("O") << int(Qt::Key_O) << int(Qt::NoModifier) << "OUTBtn";
    QTest::newRow("I") << int(Qt::Key_I) << int(Qt::NoModifier) << "INPBtn";
    QTest::newRow("A") << int(Qt::Key_A) << int(Qt::NoModifier) << "ACCBtn";
    QTest::newRow("Entf") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "CLRBtn";
    QTest::newRow("Leertaste") << int(Qt::Key_Space) << int(Qt::NoModifier) << "StepBtn";
    QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier) << "RunBtn";
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "StopBtn";
}

// Each key of the computer keyboard presses its key of the keypad, once, wherever the
// focus is in the window (the PC key has it at start, and Space would click that key),
// and the key shows pressed for a moment.
void TstMainForm::tastatur()
{
    QFETCH(int, taste);
    QFETCH(int, modifikator);
    QFETCH(QString, knopf);
    TFenster f;
    f.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    QCOMPARE(f.form().focusWidget(), f.kind("PCBtn"));
    QList<QPushButton *> knoepfe = f.kind("Panel1")->findChildren<QPushButton *>();
    QList<std::shared_ptr<QSignalSpy>> geklickt;
    for (QPushButton *k : knoepfe)
        geklickt.append(std::make_shared<QSignalSpy>(k, &QAbstractButton::clicked));
    auto *gedrueckt = f.kind<QPushButton>(qPrintable(knopf));

    QTest::keyClick(f.form().focusWidget(), Qt::Key(taste), Qt::KeyboardModifiers(modifikator));
    for (int i = 0; i < knoepfe.size(); ++i)
        QCOMPARE(geklickt[i]->size(), knoepfe[i] == gedrueckt ? 1 : 0);
    QVERIFY(gedrueckt->isDown());
    QTRY_VERIFY(!gedrueckt->isDown());
}

// Typed on the keyboard, the first program of the tutorial goes in and runs as with the
// mouse.
void TstMainForm::tastaturBedient()
{
    TFenster f;
    f.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    auto tippen = [&f](const QString &folge) {
        for (QChar z : folge) {
            QWidget *fokus = f.form().focusWidget() ? f.form().focusWidget() : &f.form();
            if (z == QLatin1Char(' '))
                QTest::keyClick(fokus, Qt::Key_Space);
            else
                QTest::keyClick(fokus, z.toLatin1());
        }
    };
    tippen(QStringLiteral("000p04005i07010i02000i01000i010p00003i"));
    QCOMPARE(f.m().speicher().zellen().mid(0, 4), (QStringList{"04.005", "07.010", "02.000", "01.000"}));
    QCOMPARE(f.m().speicher().zelle(10), QStringLiteral("00.003"));
    tippen(QStringLiteral("000p  a"));
    QCOMPARE(f.anzeige(), QStringLiteral("A00.008"));
    QTest::keyClick(f.form().focusWidget(), Qt::Key_Delete);
    QCOMPARE(f.anzeige(), QStringLiteral("      ."));
    QCOMPARE(f.m().zustand().pc, quint16(0));
    QTest::keyClick(f.form().focusWidget(), Qt::Key_F5);
    f.laufen();
    QCOMPARE(f.anzeige(), QStringLiteral("P   .004"));
    tippen(QStringLiteral("001o"));
    QCOMPARE(f.anzeige(), QStringLiteral("C07.010"));
}

// Keys typed into an open cell editor stay there: no key at all acts on the keypad while
// a cell is edited. Without an open editor the keypad's keys act from the table.
void TstMainForm::tastaturNichtBeimTippen()
{
    TFenster f;
    f.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    f.menue("RAManzeigen1")->trigger();
    auto *tabelle = f.kind<QTableView>("RAMGrid");
    QList<QPushButton *> knoepfe = f.kind("Panel1")->findChildren<QPushButton *>();
    int klicks = 0;
    for (QPushButton *k : knoepfe)
        QObject::connect(k, &QAbstractButton::clicked, &f.form(), [&klicks] { ++klicks; });

    tabelle->setFocus();
    QLineEdit *editor = inZelleTippen(*tabelle, 4, QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), editor);
    for (int taste : {int(Qt::Key_0), int(Qt::Key_P), int(Qt::Key_A), int(Qt::Key_Space), int(Qt::Key_Delete),
                      int(Qt::Key_F5)})
        QTest::keyClick(editor, Qt::Key(taste));
    QCOMPARE(klicks, 0);
    QCOMPARE(editor->text(), QStringLiteral("10pa "));
    QCOMPARE(f.m().speicher().zelle(4), QStringLiteral("10pa "));
    QVERIFY(f.m().zustand().gestoppt);
    QCOMPARE(f.anzeige(), QStringLiteral("P   .000"));
    // Esc closes the editor, and is no STOP.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(klicks, 0);
    QTRY_VERIFY(!tabelle->indexWidget(tabelle->model()->index(4, 1)));
    QVERIFY(tabelle->hasFocus());

    // In the table without an editor a digit is the keypad's: no cell opens by itself.
    f.m().speicher().alleSetzen({"04.005", "01.000"});
    tabelle->setCurrentIndex(tabelle->model()->index(9, 1));
    QTest::keyClick(tabelle, Qt::Key_7);
    QCOMPARE(klicks, 1);
    QCOMPARE(f.m().speicher().zelle(9), QString()); // as the cells were set: empty
    QVERIFY(!tabelle->indexWidget(tabelle->model()->index(9, 1)));
    QVERIFY(tabelle->hasFocus());
    // F5 types nothing: from the table it starts the program.
    QTest::keyClick(tabelle, Qt::Key_F5);
    QCOMPARE(klicks, 2);
    f.laufen();
    QCOMPARE(f.anzeige(), QStringLiteral("P   .002"));
    // Tab leaves the table; the keys are the keypad's still.
    QTest::keyClick(tabelle, Qt::Key_Tab);
    QVERIFY(!tabelle->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    QCOMPARE(klicks, 3);
}

void TstMainForm::dateiMenueUndTasten_data()
{
    QTest::addColumn<QString>("was");   // an item of the menu "Datei" or a key
    QTest::addColumn<bool>("speichert");
    QTest::newRow("Öffnen") << "ffnen1" << false;
    QTest::newRow("RAML") << "CALBtn" << false;
    QTest::newRow("Speichern unter...") << "Speichernunter1" << true;
    QTest::newRow("RAMS") << "CASBtn" << true;
    QTest::newRow("Speichern nach dem Start") << "Speichern1" << true;
    QTest::newRow("Strg+O") << "Ctrl+O" << false;
    QTest::newRow("Strg+S") << "Ctrl+S" << true;
}

void TstMainForm::dateiMenueUndTasten()
{
    QFETCH(QString, was);
    QFETCH(bool, speichert);
    TFenster f;
    const QString pfad = f.datei(QStringLiteral("prog.obj"));
    if (!speichert)
        ramDateiSchreiben(pfad, woerter(128, QStringLiteral("04.001")));
    f.dialoge.dateiAntworten = {pfad};
    if (was.endsWith(QLatin1String("Btn"))) {
        f.taste(qPrintable(was));
    } else if (was.startsWith(QLatin1String("Ctrl+"))) {
        f.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.form()));
        QTest::keySequence(&f.form(), QKeySequence(was));
    } else {
        f.menue(qPrintable(was))->trigger();
    }
    QCOMPARE(f.dialoge.dateiDialoge.size(), 1);
    QCOMPARE(f.form().windowTitle(), QStringLiteral("Quarzo 1.3.4.0 [prog.obj]"));
    if (speichert)
        QVERIFY(QFile::exists(pfad));
    else
        QCOMPARE(f.m().speicher().zelle(100), QStringLiteral("04.001"));
}

// A display text wider than the field shows its start: the letter that says what it is.
void TstMainForm::anzeigeZeigtDenAnfang()
{
    TFenster f;
    f.m().setAnzeige(QStringLiteral("A00.000 00.000"));
    auto *anzeige = f.kind<QLineEdit>("Edit1");
    QVERIFY(anzeige->fontMetrics().horizontalAdvance(anzeige->text()) > anzeige->contentsRect().width());
    QCOMPARE(anzeige->cursorPosition(), 0);
}

void TstMainForm::fehlgeschlagenesOeffnenZeigtSeineMeldung()
{
    TFenster f;
    f.dialoge.dateiAntworten = {f.datei(QStringLiteral("fehlt.obj"))};
    f.menue("ffnen1")->trigger();
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
    QVERIFY(f.dialoge.gezeigt.first().text.contains(QStringLiteral("fehlt.obj")));
    QCOMPARE(f.form().windowTitle(), QStringLiteral("Quarzo 1.3.4.0 [neu]"));
}

void TstMainForm::dateiBeimStart_data()
{
    QTest::addColumn<QByteArray>("inhalt"); // the file's bytes; "-" for no file at all
    QByteArray ram;
    for (int n = 0; n < 128; ++n)
        ram += (n % 2 ? "04.001\r\n" : "05.017\r\n");
    QTest::newRow("RAM-Datei") << ram;
    QTest::newRow("kurz, mit LF") << QByteArray("21.021\n22.000\n");
    QTest::newRow("fehlt") << QByteArray("-");
    QTest::newRow("zu groß") << QByteArray(1024 * 1024 + 1, '0');
}

void TstMainForm::dateiBeimStart()
{
    // The file named on the command line leaves the window exactly as "Öffnen" with that
    // file does: caption, boxes, edited flag, cells. It is opened after the start-up's
    // reset (which would empty the cells again).
    QFETCH(QByteArray, inhalt);
    QTemporaryDir dateien;
    const QString pfad = dateien.filePath(QStringLiteral("prog.obj"));
    if (inhalt != "-") {
        QFile d(pfad);
        QVERIFY(d.open(QIODevice::WriteOnly));
        d.write(inhalt);
    }

    TFenster menue;
    menue.dialoge.dateiAntworten = {pfad};
    menue.menue("ffnen1")->trigger();

    TFenster start(false);
    start.form().startDateiSetzen(pfad);
    start.form().show();
    QTRY_COMPARE(start.dateiZustand(), menue.dateiZustand());
    QVERIFY(start.dialoge.dateiDialoge.isEmpty());
    QCOMPARE(start.anzeige(), QStringLiteral("P   .000"));
}

void TstMainForm::sicherungsfrageNachTippenInDieTabelle()
{
    TFenster f;
    f.menue("RAManzeigen1")->trigger();
    auto *tabelle = f.kind<QTableView>("RAMGrid");
    inZelleTippen(*tabelle, 0, QStringLiteral("1"));
    f.dialoge.antworten = {KnopfNein};
    f.menue("Beenden1")->trigger();
    QVERIFY(!f.form().isVisible());
    QCOMPARE(f.meldungsTexte(),
             QList<QString>{QStringLiteral("Das RAM wurde vermutlich geändert!\rWollen Sie den RAM-Inhalt sichern?")});
    QCOMPARE(f.dialoge.dateiDialoge.size(), 0); // "Nein": nothing saved
}

// Closing quarzo asks about the assembler's unsaved source as well, before the cells:
// "Abbrechen" in either question (or "Ja" without a written file) keeps quarzo open.
// The source was typed into the assembler window, which was then closed with "Nein".
void TstMainForm::quelltextFrageBeimSchliessen_data()
{
    QTest::addColumn<bool>("ramGetippt");
    QTest::addColumn<QList<int>>("antworten"); // to the source's question, then the cells'
    QTest::addColumn<QString>("ziel");          // the save dialog's answer ("" cancels)
    QTest::addColumn<int>("fragen");            // questions asked at closing
    QTest::addColumn<bool>("geschlossen");
    QTest::addColumn<bool>("geschrieben");
    QTest::newRow("Nein") << false << QList<int>{KnopfNein} << "" << 1 << true << false;
    QTest::newRow("Ja") << false << QList<int>{KnopfJa} << "q.asm" << 1 << true << true;
    QTest::newRow("Abbrechen") << false << QList<int>{KnopfAbbrechen} << "" << 1 << false << false;
    QTest::newRow("Ja, Dialog abgebrochen") << false << QList<int>{KnopfJa} << "" << 1 << false << false;
    QTest::newRow("RAM: Abbrechen beim Quelltext fragt nicht nach dem RAM")
        << true << QList<int>{KnopfAbbrechen} << "" << 1 << false << false;
    QTest::newRow("RAM: Nein, Nein") << true << QList<int>{KnopfNein, KnopfNein} << "" << 2 << true << false;
    QTest::newRow("RAM: Ja, Abbrechen") << true << QList<int>{KnopfJa, KnopfAbbrechen} << "q.asm" << 2 << false << true;
}

void TstMainForm::quelltextFrageBeimSchliessen()
{
    QFETCH(bool, ramGetippt);
    QFETCH(QList<int>, antworten);
    QFETCH(QString, ziel);
    QFETCH(int, fragen);
    QFETCH(bool, geschlossen);
    QFETCH(bool, geschrieben);
    const QString quelltextFrage = QStringLiteral("Der Quelltext wurde geändert!\rWollen Sie ihn sichern?");
    const QString ramFrage = QStringLiteral("Das RAM wurde vermutlich geändert!\rWollen Sie den RAM-Inhalt sichern?");
    TFenster f;
    Tasmform &asmform = f.q->asmform();
    asmform.show();
    QVERIFY(QTest::qWaitForWindowExposed(&asmform));
    asmform.SourceEdit->setFocus();
    QTest::keyClicks(asmform.SourceEdit, QStringLiteral("progr:"));
    f.dialoge.antworten = {KnopfNein};
    QTest::keyClick(asmform.SourceEdit, Qt::Key_Escape);
    QVERIFY(!asmform.isVisible());
    QCOMPARE(f.meldungsTexte(), QList<QString>{quelltextFrage});
    f.dialoge.gezeigt.clear();
    if (ramGetippt) {
        f.menue("RAManzeigen1")->trigger();
        inZelleTippen(*f.kind<QTableView>("RAMGrid"), 0, QStringLiteral("1"));
    }

    for (int a : antworten)
        f.dialoge.antworten.append(TKnopf(a));
    f.dialoge.dateiAntworten = {ziel.isEmpty() ? QString() : f.datei(ziel)};
    f.menue("Beenden1")->trigger();

    QList<QString> erwartet{quelltextFrage};
    if (fragen > 1)
        erwartet.append(ramFrage);
    QCOMPARE(f.meldungsTexte(), erwartet);
    QCOMPARE(f.form().isVisible(), !geschlossen);
    QCOMPARE(QFile::exists(f.datei(QStringLiteral("q.asm"))), geschrieben);
    QCOMPARE(asmform.quelltextGeaendert(), !geschrieben);
    if (geschlossen)
        return;
    // Still open: asked again at the next try, and a "Nein" to each lets it close.
    f.dialoge.gezeigt.clear();
    f.dialoge.antworten = {KnopfNein, KnopfNein};
    f.menue("Beenden1")->trigger();
    QVERIFY(!f.form().isVisible());
    QCOMPARE(f.meldungsTexte().size(), (geschrieben ? 0 : 1) + (ramGetippt ? 1 : 0));
}

// Text typed into a cell without Enter is in the memory: what reads the cells next (an
// instruction, a save) sees what the cell shows.
void TstMainForm::getipptOhneEnter_data()
{
    QTest::addColumn<QString>("was"); // a menu item, a key or a shortcut
    QTest::newRow("Speichern unter...") << "Speichernunter1";
    QTest::newRow("Strg+S") << "Ctrl+S";
    QTest::newRow("RAMS") << "CASBtn";
    QTest::newRow("STEP") << "StepBtn";
}

void TstMainForm::getipptOhneEnter()
{
    QFETCH(QString, was);
    TFenster f;
    f.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    f.menue("RAManzeigen1")->trigger();
    auto *tabelle = f.kind<QTableView>("RAMGrid");
    tabelle->setFocus();
    QLineEdit *editor = inZelleTippen(*tabelle, 0, QStringLiteral("04.005")); // ako 5
    QCOMPARE(editor->text(), QStringLiteral("04.005"));
    const QString pfad = f.datei(QStringLiteral("getippt.obj"));
    f.dialoge.dateiAntworten = {pfad};
    if (was.endsWith(QLatin1String("Btn")))
        f.taste(qPrintable(was));
    else if (was.startsWith(QLatin1String("Ctrl+")))
        QTest::keySequence(&f.form(), QKeySequence(was));
    else
        f.menue(qPrintable(was))->trigger();
    if (was == QLatin1String("StepBtn")) {
        QCOMPARE(f.m().zustand().akkuWert, quint16(5));
        QCOMPARE(f.m().zustand().pc, quint16(1));
    } else {
        QCOMPARE(ramDateiLesen(pfad).first(), QStringLiteral("04.005"));
        QVERIFY(!f.m().ram().geaendert());
    }
    QCOMPARE(tabelle->model()->index(0, 1).data().toString(), QStringLiteral("04.005"));
}

// "Neu" and closing ask before edited cells are discarded (Ja, Nein, Abbrechen). They go
// on only when the user lets the edits go or they were written to a file; otherwise
// everything stays as it was. Without edits nothing is asked.
void TstMainForm::neuUndSchliessenFragen_data()
{
    QTest::addColumn<QString>("menue");     // "Neu1" or "Beenden1"
    QTest::addColumn<bool>("getippt");      // a cell typed by hand (or written by a program)
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("ziel");      // the save dialog's answer ("" cancels)
    QTest::addColumn<bool>("weiter");       // reset / closed
    QTest::addColumn<bool>("geschrieben");
    for (const char *menue : {"Neu1", "Beenden1"}) {
        const auto zeile = [menue](const char *fall) -> QTestData & {
            return QTest::addRow("%s: %s", menue, fall) << QString::fromLatin1(menue);
        };
        zeile("nichts getippt") << false << int(KnopfAbbrechen) << "z.obj" << true << false;
        zeile("Ja") << true << int(KnopfJa) << "z.obj" << true << true;
        zeile("Nein") << true << int(KnopfNein) << "z.obj" << true << false;
        zeile("Abbrechen") << true << int(KnopfAbbrechen) << "z.obj" << false << false;
        zeile("Schließfeld der Box") << true << int(KnopfKeiner) << "z.obj" << false << false;
        zeile("Ja, Dialog abgebrochen") << true << int(KnopfJa) << "" << false << false;
        zeile("Ja, Schreiben scheitert") << true << int(KnopfJa) << "fehlt/z.obj" << false << false;
    }
}

void TstMainForm::neuUndSchliessenFragen()
{
    QFETCH(QString, menue);
    QFETCH(bool, getippt);
    QFETCH(int, antwort);
    QFETCH(QString, ziel);
    QFETCH(bool, weiter);
    QFETCH(bool, geschrieben);
    const QString frage = QStringLiteral("Das RAM wurde vermutlich geändert!\rWollen Sie den RAM-Inhalt sichern?");
    TFenster f;
    f.menue("RAManzeigen1")->trigger();
    auto *tabelle = f.kind<QTableView>("RAMGrid");
    if (getippt)
        inZelleTippen(*tabelle, 5, QStringLiteral("04.005"));
    else
        f.m().speichern(5, QStringLiteral("04.005"));
    f.ziffern(QStringLiteral("007"));
    f.taste("PCBtn");
    const QString titel = f.form().windowTitle();
    f.dialoge.antworten = {TKnopf(antwort)};
    f.dialoge.dateiAntworten = {ziel.isEmpty() ? QString() : f.datei(ziel)};

    f.menue(qPrintable(menue))->trigger();

    if (getippt) {
        QCOMPARE(f.meldungsTexte().first(), frage);
        QCOMPARE(f.dialoge.gezeigt.first().art, TMeldungsArt::Warnung);
        QCOMPARE(f.dialoge.gezeigt.first().knoepfe, KnopfJa | KnopfNein | KnopfAbbrechen);
        QCOMPARE(f.dialoge.dateiDialoge.size(), antwort == KnopfJa ? 1 : 0);
    } else {
        QVERIFY(f.dialoge.gezeigt.isEmpty());
    }
    // A failed write is reported after the question.
    QCOMPARE(f.dialoge.gezeigt.size(), (getippt ? 1 : 0) + (ziel.startsWith(QLatin1String("fehlt")) ? 1 : 0));
    QCOMPARE(QFile::exists(f.datei(QStringLiteral("z.obj"))), geschrieben);
    if (geschrieben)
        QCOMPARE(ramDateiLesen(f.datei(QStringLiteral("z.obj"))).at(5), QStringLiteral("04.005"));

    const bool neu = menue == QLatin1String("Neu1");
    if (!weiter) {
        // Everything as it was: window, table, cells, edited flag, program counter, and
        // the caption (a failed "Ja" names no file that was not written).
        QVERIFY(f.form().isVisible());
        QVERIFY(tabelle->isVisible());
        QCOMPARE(f.m().speicher().zelle(5), QStringLiteral("04.005"));
        QVERIFY(f.m().ram().geaendert());
        QCOMPARE(f.m().zustand().pc, quint16(7));
        QCOMPARE(f.form().windowTitle(), titel);
        return;
    }
    if (!neu) {
        QVERIFY(!f.form().isVisible());
        return;
    }
    // The reset; closing afterwards asks nothing.
    QVERIFY(f.form().isVisible());
    QVERIFY(!tabelle->isVisible());
    QCOMPARE(f.m().speicher().zelle(5), QStringLiteral("00.000"));
    QCOMPARE(f.m().zustand().pc, quint16(0));
    QCOMPARE(f.form().windowTitle(), QStringLiteral("Quarzo 1.3.4.0 [neu]"));
    const qsizetype boxen = f.dialoge.gezeigt.size();
    f.menue("Beenden1")->trigger();
    QVERIFY(!f.form().isVisible());
    QCOMPARE(f.dialoge.gezeigt.size(), boxen);
}

// "Öffnen" (menu, Strg+O, the key RAML) and "RAM löschen" discard the cells too: they ask
// the same question as "Neu" and go on only after "Ja" with a written file or "Nein".
void TstMainForm::oeffnenUndLoeschenFragen_data()
{
    QTest::addColumn<QString>("was"); // a shortcut, a key or a menu item
    QTest::addColumn<bool>("getippt");
    QTest::addColumn<int>("antwort");
    for (const char *was : {"Ctrl+O", "CALBtn", "ffnen1", "RAMLschen1"}) {
        const auto zeile = [was](const char *fall) -> QTestData & {
            return QTest::addRow("%s: %s", was, fall) << QString::fromLatin1(was);
        };
        zeile("Ja") << true << int(KnopfJa);
        zeile("Nein") << true << int(KnopfNein);
        zeile("Abbrechen") << true << int(KnopfAbbrechen);
    }
    QTest::newRow("RAMLschen1: nichts getippt") << "RAMLschen1" << false << int(KnopfAbbrechen);
}

void TstMainForm::oeffnenUndLoeschenFragen()
{
    QFETCH(QString, was);
    QFETCH(bool, getippt);
    QFETCH(int, antwort);
    const QString frage = QStringLiteral("Das RAM wurde vermutlich geändert!\rWollen Sie den RAM-Inhalt sichern?");
    const bool oeffnen = was != QLatin1String("RAMLschen1");
    TFenster f;
    f.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    const QString andere = f.datei(QStringLiteral("andere.obj"));
    ramDateiSchreiben(andere, woerter(128, QStringLiteral("04.001")));
    f.menue("RAManzeigen1")->trigger();
    auto *tabelle = f.kind<QTableView>("RAMGrid");
    if (getippt) {
        QLineEdit *editor = inZelleTippen(*tabelle, 5, QStringLiteral("04.005"));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QCOMPARE(f.m().ram().geaendert(), getippt);
    const QString titel = f.form().windowTitle();
    f.dialoge.antworten = {TKnopf(antwort)};
    if (antwort == KnopfJa)
        f.dialoge.dateiAntworten << f.datei(QStringLiteral("z.obj"));
    f.dialoge.dateiAntworten << andere;

    if (was.endsWith(QLatin1String("Btn")))
        f.taste(qPrintable(was));
    else if (was.startsWith(QLatin1String("Ctrl+")))
        QTest::keySequence(&f.form(), QKeySequence(was));
    else
        f.menue(qPrintable(was))->trigger();

    QCOMPARE(f.meldungsTexte(), getippt ? QList<QString>{frage} : QList<QString>{});
    if (getippt) {
        QCOMPARE(f.dialoge.gezeigt.first().art, TMeldungsArt::Warnung);
        QCOMPARE(f.dialoge.gezeigt.first().knoepfe, KnopfJa | KnopfNein | KnopfAbbrechen);
    }
    QCOMPARE(QFile::exists(f.datei(QStringLiteral("z.obj"))), antwort == KnopfJa);
    if (antwort == KnopfJa)
        QCOMPARE(ramDateiLesen(f.datei(QStringLiteral("z.obj"))).at(5), QStringLiteral("04.005"));
    if (getippt && antwort == KnopfAbbrechen) {
        // Nothing happened: no dialog, the typed cell, the flag, the caption.
        QVERIFY(f.dialoge.dateiDialoge.isEmpty());
        QCOMPARE(f.m().speicher().zelle(5), QStringLiteral("04.005"));
        QVERIFY(f.m().ram().geaendert());
        QCOMPARE(f.form().windowTitle(), titel);
        QCOMPARE(tabelle->model()->index(5, 1).data().toString(), QStringLiteral("04.005"));
        return;
    }
    const QString danach = oeffnen ? QStringLiteral("04.001") : QStringLiteral("00.000");
    QCOMPARE(f.m().speicher().zelle(5), danach);
    QCOMPARE(tabelle->model()->index(5, 1).data().toString(), danach);
    if (oeffnen)
        QCOMPARE(f.form().windowTitle(), QStringLiteral("Quarzo 1.3.4.0 [andere.obj]"));
}

// RAMS ("Speichern unter") starts in the open file's folder where it can be written; a
// refused write leaves the caption naming the file that holds the last save. The shipped
// examples' folder, which only the administrator may write, is passed over.
void TstMainForm::speichernUnterBeginntWoEsGeht()
{
    TFenster f;
    f.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    QVERIFY(QDir(f.ordner.path()).mkpath(QStringLiteral("arbeit")));
    const QString datei = f.datei(QStringLiteral("arbeit/prog.obj"));
    ramDateiSchreiben(datei, woerter(128, QStringLiteral("04.001")));
    f.dialoge.dateiAntworten = {datei};
    QTest::keySequence(&f.form(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(f.form().windowTitle(), QStringLiteral("Quarzo 1.3.4.0 [prog.obj]"));

    const QString kopie = f.datei(QStringLiteral("arbeit/kopie.obj"));
    f.dialoge.dateiAntworten = {kopie};
    {
        const TSchreibStoerungAktiv stoerung({TSchreibSchritt::Oeffnen, EACCES});
        f.taste("CASBtn");
    }
    QCOMPARE(f.dialoge.dateiDialoge.last().startOrdner, f.datei(QStringLiteral("arbeit")));
    QCOMPARE(f.meldungsTexte().size(), 1);
    QVERIFY(f.meldungsTexte().first().contains(QStringLiteral("Der Ordner %1 ist schreibgeschützt.").arg(QDir::toNativeSeparators(f.datei(QStringLiteral("arbeit"))))));
    QCOMPARE(f.form().windowTitle(), QStringLiteral("Quarzo 1.3.4.0 [prog.obj]"));
    QVERIFY(!QFile::exists(kopie));
    // "Speichern" still writes to the opened file, without a dialog.
    f.menue("Speichern1")->trigger();
    QCOMPARE(f.dialoge.dateiDialoge.size(), 2);

    if (::geteuid() == 0)
        QSKIP("root may write into every folder");
    const QString beispiele = f.datei(QStringLiteral("Beispiele"));
    QVERIFY(QDir().mkpath(beispiele));
    ramDateiSchreiben(beispiele + QStringLiteral("/zaehlen.obj"), woerter(128, QStringLiteral("04.001")));
    QVERIFY(QFile::setPermissions(beispiele, QFile::ReadOwner | QFile::ExeOwner));
    const auto zurueck = qScopeGuard(
        [&] { QFile::setPermissions(beispiele, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    f.dialoge.dateiAntworten = {beispiele + QStringLiteral("/zaehlen.obj")};
    QTest::keySequence(&f.form(), QKeySequence(QStringLiteral("Ctrl+O")));
    f.taste("CASBtn"); // cancelled
    QVERIFY(f.dialoge.dateiDialoge.last().startOrdner != beispiele);
    QVERIFY(QFileInfo(f.dialoge.dateiDialoge.last().startOrdner).isWritable());
}

void TstMainForm::umwandlungsfehlerZeigtSeineMeldung()
{
    TFenster f;
    // OUT at 127, then OUT again: cell 128 does not exist and reads as an empty field.
    f.ziffern(QStringLiteral("127"));
    f.taste("OUTBtn");
    f.taste("OUTBtn");
    QCOMPARE(f.meldungsTexte(), QList<QString>{QStringLiteral("'' ist kein gültiger Integerwert.")});
    QCOMPARE(f.dialoge.gezeigt.first().art, TMeldungsArt::Fehler);
}

void TstMainForm::laufMitStopVorDemNaechstenBefehl()
{
    TFenster f;
    f.m().laufGrenze = -1;
    f.m().speichern(0, QStringLiteral("04.005")); // ako 5
    f.m().speichern(1, QStringLiteral("04.007")); // ako 7
    f.m().speichern(2, QStringLiteral("09.000")); // spu 0
    // The program runs until STOP, the window taking its input between slices; after
    // STOP no further instruction runs.
    f.taste("RunBtn");
    int runden = 0;
    quint16 pc = 0;
    quint16 akku = 0;
    f.laufen([&] {
        if (++runden == 3) {
            QVERIFY(!f.m().zustand().gestoppt);
            f.taste("StopBtn");
            pc = f.m().zustand().pc;
            akku = f.m().zustand().akkuWert;
        }
    });
    QCOMPARE(runden, 3);
    QVERIFY(f.m().zustand().gestoppt);
    QCOMPARE(f.m().zustand().pc, pc);
    QCOMPARE(f.m().zustand().akkuWert, akku);
    QCOMPARE(f.anzeige(), QStringLiteral("C04.005"));
}

void TstMainForm::verweigerungenWaehrendDesLaufs_data()
{
    QTest::addColumn<QString>("was");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Klick in die Tabelle") << "Tabelle" << "Programm läuft! Keine Änderung möglich! Abbruch!";
    QTest::newRow("Assembler") << "Assembler" << "Programm läuft noch!\rBetätigen Sie die STOP-Taste!";
    QTest::newRow("Schließen") << "Schließen"
                               << "Quarzo-Programm läuft noch.\rVor dem Schließen Programm mit "
                                  "STOP-Schaltfläche anhalten!";
}

void TstMainForm::verweigerungenWaehrendDesLaufs()
{
    QFETCH(QString, was);
    QFETCH(QString, meldung);
    TFenster f;
    f.menue("RAManzeigen1")->trigger();
    f.m().speichern(0, QStringLiteral("09.000")); // spu 0: runs until stopped
    f.m().speichern(5, QStringLiteral("02.000"));
    bool sichtbarImLauf = false;
    f.waehrendDesLaufs([&] {
        if (was == QLatin1String("Tabelle")) {
            auto *tabelle = f.kind<QTableView>("RAMGrid");
            QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {},
                              tabelle->visualRect(tabelle->model()->index(5, 1)).center());
        } else if (was == QLatin1String("Assembler")) {
            f.menue("Assembler1")->trigger();
        } else {
            f.form().close();
        }
        sichtbarImLauf = f.form().isVisible();
        if (!f.m().zustand().gestoppt)
            f.taste("StopBtn");
    });
    f.taste("RunBtn");
    f.laufen();
    QCOMPARE(f.meldungsTexte(), QList<QString>{meldung});
    QVERIFY(sichtbarImLauf);
    QVERIFY(f.m().zustand().gestoppt);
    QVERIFY(f.modalGezeigt.isEmpty());

    // Stopped, the assembler window opens (modally).
    f.menue("Assembler1")->trigger();
    QCOMPARE(f.modalGezeigt.size(), 1);
    QVERIFY(qobject_cast<Tasmform *>(f.modalGezeigt.first()));
}

void TstMainForm::neuBeendetDenLauf()
{
    TFenster f;
    f.m().speichern(0, QStringLiteral("04.009"));
    f.m().speichern(1, QStringLiteral("09.000"));
    f.waehrendDesLaufs([&f] { f.menue("Neu1")->trigger(); });
    f.taste("RunBtn");
    f.laufen();
    QVERIFY(f.m().zustand().gestoppt);
    QCOMPARE(f.anzeige(), QStringLiteral("P   .000"));
}

void TstMainForm::laufUeber127HinausLaesstSchliessenZu()
{
    TFenster f;
    f.m().speicher().alleSetzen(woerter(128, QStringLiteral("04.001")));
    f.taste("RunBtn");
    f.laufen();
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
    QVERIFY(f.m().zustand().gestoppt);
    // The failed run is over: closing is not refused.
    f.form().close();
    QVERIFY(!f.form().isVisible());
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
}

void TstMainForm::portMenue()
{
    TFenster f;
    f.menue("COM21")->trigger();
    QVERIFY(f.menue("COM21")->isChecked());
    QVERIFY(f.kind("Com1")->isVisible());
    QVERIFY(f.kind("ComTypGroup")->isVisible());
    QVERIFY(f.kind<QMenu>("Interrupttyp1")->menuAction()->isEnabled());
    QVERIFY(f.menue("Upload1")->isEnabled());
    QCOMPARE(f.q->Com1.caption(), QStringLiteral("COM 2"));

    f.menue("COM31")->trigger();
    QCOMPARE(f.meldungsTexte(), QList<QString>{QStringLiteral("COM-Schnittstelle COM 3 nicht vorhanden!")});
    for (const char *com : {"COM11", "COM21", "COM31", "COM41"})
        QVERIFY(!f.menue(com)->isChecked());
    QVERIFY(f.kind("Com1")->isVisible());
    QCOMPARE(f.q->Com1.caption(), QStringLiteral("COM ?"));
    QVERIFY(f.menue("Upload1")->isEnabled());

    f.menue("COMaus1")->trigger();
    QVERIFY(!f.kind("Com1")->isVisible());
    QVERIFY(!f.kind("ComTypGroup")->isVisible());
    QVERIFY(!f.kind<QMenu>("Interrupttyp1")->menuAction()->isEnabled());
    QVERIFY(!f.menue("Upload1")->isEnabled());
}

// The port items' hints name the device behind them, also one assigned after the window
// was built.
void TstMainForm::portHinweise()
{
    TFenster f;
    f.q->Com1.portNamen.zuordnungLesen(QStringLiteral("2=virtuell"));
    auto *menue = f.kind<QMenu>("Schnittstelle1");
    QVERIFY(menue->toolTipsVisible());
    QMetaObject::invokeMethod(menue, "aboutToShow");
    QCOMPARE(f.menue("COM11")->toolTip(), QStringLiteral("Gerät: fake1"));
    QCOMPARE(f.menue("COM21")->toolTip(), QStringLiteral("Gerät: virtuell"));
}

void TstMainForm::interruptMenue()
{
    TFenster f;
    f.menue("InterruptHL")->trigger(); // no port chosen: nothing happens
    QVERIFY(f.menue("keinInterrupt1")->isChecked());
    QVERIFY(!f.menue("InterruptHL")->isChecked());
    QCOMPARE(f.kind<QLabel>("Label2")->text(), QString());

    f.menue("COM11")->trigger();
    f.menue("InterruptHL")->trigger();
    QVERIFY(f.menue("InterruptHL")->isChecked());
    QVERIFY(!f.menue("keinInterrupt1")->isChecked());
    QCOMPARE(f.kind<QLabel>("Label2")->text(), QStringLiteral("IR-HL aktiviert"));
    f.menue("keinInterrupt1")->trigger();
    QVERIFY(f.menue("keinInterrupt1")->isChecked());
    QCOMPARE(f.kind<QLabel>("Label2")->text(), QStringLiteral("IR deaktiviert"));
    f.menue("InterruptLH")->trigger();
    f.menue("COMaus1")->trigger();
    QVERIFY(f.menue("keinInterrupt1")->isChecked());
    QVERIFY(!f.menue("InterruptLH")->isChecked());
    QCOMPARE(f.kind<QLabel>("Label2")->text(), QString());
}

void TstMainForm::pegelWahl()
{
    TFenster f;
    f.menue("COM11")->trigger();
    QTest::mouseClick(f.kind<QRadioButton>("RS232"), Qt::LeftButton);
    QCOMPARE(f.m().fenster().pegel, TPegel::RS232);
    QTest::mouseClick(f.kind<QRadioButton>("TTL"), Qt::LeftButton);
    QCOMPARE(f.m().fenster().pegel, TPegel::TTL);
}

void TstMainForm::hilfeDokumente_data()
{
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Hilfe") << "Hilfe2" << "Quarzo.htm"
                           << "Die Datei Quarzo.htm existiert nicht im Hilfe-Unterverzeichnis!";
    QTest::newRow("Tutorium") << "utorium1" << "Quarzo.pdf"
                              << "Die Datei Quarzo.pdf existiert nicht im Hilfe-Unterverzeichnis!";
}

void TstMainForm::hilfeDokumente()
{
    QFETCH(QString, menue);
    QFETCH(QString, datei);
    QFETCH(QString, meldung);
    TFenster f;
    // Without the folder "Hilfe": the message, nothing opened.
    f.menue(qPrintable(menue))->trigger();
    QCOMPARE(f.meldungsTexte(), QList<QString>{meldung});
    QCOMPARE(f.dialoge.gezeigt.first().art, TMeldungsArt::Fehler);
    QVERIFY(f.geoeffnet.isEmpty());

    QVERIFY(QDir(f.ordner.path()).mkpath(QStringLiteral("Hilfe")));
    QFile dokument(f.datei(QStringLiteral("Hilfe/") + datei));
    QVERIFY(dokument.open(QIODevice::WriteOnly));
    dokument.close();
    f.menue(qPrintable(menue))->trigger();
    QCOMPARE(f.geoeffnet.size(), 1);
    QCOMPARE(QFileInfo(f.geoeffnet.first()).canonicalFilePath(), QFileInfo(dokument).canonicalFilePath());
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
}

// Where the desktop has no PDF viewer, "Tutorium" shows the tutorial's HTML form in the
// program's help window, with its pictures: something is always seen.
void TstMainForm::tutoriumOhnePdfBetrachter()
{
    TFenster f;
    f.desktopNimmt = false;
    QVERIFY(QDir(f.ordner.path()).mkpath(QStringLiteral("Hilfe/bilder")));
    QFile pdf(f.datei(QStringLiteral("Hilfe/Quarzo.pdf")));
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    QFile html(f.datei(QStringLiteral("Hilfe/Quarzo-Tutorium.html")));
    QVERIFY(html.open(QIODevice::WriteOnly));
    html.write("<html><head><title>Tutorium</title></head><body><p>Erstes Kapitel</p>"
               "<img src=\"bilder/bild.png\" width=\"20\" height=\"10\"></body></html>");
    html.close();
    QImage bild(20, 10, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    QVERIFY(bild.save(f.datei(QStringLiteral("Hilfe/bilder/bild.png"))));

    f.menue("utorium1")->trigger();

    // The desktop was asked for the PDF first; no box, the help window shows the page.
    QCOMPARE(f.geoeffnet.size(), 1);
    QCOMPARE(QFileInfo(f.geoeffnet.first()).fileName(), QStringLiteral("Quarzo.pdf"));
    QCOMPARE(f.meldungsTexte(), QList<QString>{});
    QWidget *hilfe = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Hilfefenster") && w->isVisible())
            hilfe = w;
    }
    QVERIFY(hilfe);
    auto *browser = hilfe->findChild<QTextBrowser *>();
    QVERIFY(browser);
    QCOMPARE(QFileInfo(browser->source().toLocalFile()).canonicalFilePath(),
             QFileInfo(html).canonicalFilePath());
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Erstes Kapitel")));
    const QVariant geladen = browser->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("bilder/bild.png")));
    const QImage gezeigt = geladen.value<QImage>().isNull() ? geladen.value<QPixmap>().toImage() : geladen.value<QImage>();
    QCOMPARE(gezeigt.size(), QSize(20, 10));
    hilfe->close();
}

void TstMainForm::infoDialog()
{
    TFenster f;
    f.menue("Info1")->trigger();
    TInfoDialog *info = f.form().infobox();
    QCOMPARE(f.modalGezeigt, QList<QDialog *>{info});
    QCOMPARE(info->Version->text(), QStringLiteral("Version 1.3.4.0"));
    QCOMPARE(info->windowTitle(), QStringLiteral("Info"));
    QCOMPARE(info->ProductName->text(), QStringLiteral("Quarzo"));
    QVERIFY(info->Comments->text().contains(QStringLiteral("TK3")));
    QCOMPARE(info->size(), QSize(227, 213));
}


void TstMainForm::upload()
{
    TFenster f;
    f.menue("COM11")->trigger();
    f.menue("Upload1")->trigger(); // the box is answered with OK
    QCOMPARE(f.meldungsTexte(), QList<QString>{TUpload::anleitungsText()});
    // The whole memory went out; then the display is cleared.
    QCOMPARE(f.anzeige(), QStringLiteral("      ."));
    QVERIFY(f.m().zustand().uploadEnde);
}

// A long RUN leaves the event loop running: the display is painted anew while the
// program goes on, and STOP ends it.
void TstMainForm::fensterMaltImLauf()
{
    TFenster f;
    f.m().laufGrenze = -1;
    // 0: ako 1; 1: anz; 2: ako 2; 3: anz; 4: spu 0
    f.m().speicher().alleSetzen({"04.001", "02.000", "04.002", "02.000", "09.000"});
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    struct TMalZaehler : QObject
    {
        int anzahl = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++anzahl;
            return false;
        }
    } malZaehler;
    f.kind<QLineEdit>("Edit1")->installEventFilter(&malZaehler);
    f.taste("RunBtn");
    int runden = 0;
    f.laufen([&] {
        if (++runden == 20)
            f.taste("StopBtn");
    });
    QVERIFY2(malZaehler.anzahl >= 5, qPrintable(QString::number(malZaehler.anzahl)));
    QVERIFY(f.m().zustand().gestoppt);
}

// While a user action's dialog is open during RUN (here the Info dialog), the program
// waits behind it as behind any handler, and goes on once it is closed.
void TstMainForm::laufWartetHinterEinemDialog()
{
    TFenster f;
    f.m().laufGrenze = -1;
    // vzg 1 in a loop: every slice of the run moves the simulated clock on.
    f.m().speicher().alleSetzen({"03.001", "09.000"});
    qint64 schritteImDialog = -1;
    f.form().modalZeigen = [&](QDialog &) {
        const double vorher = f.zeit.elapsedMs();
        for (int i = 0; i < 50; ++i)
            QCoreApplication::processEvents();
        schritteImDialog = f.zeit.elapsedMs() != vorher ? 1 : 0;
        return int(QDialog::Accepted);
    };
    f.taste("RunBtn");
    int runden = 0;
    f.laufen([&] {
        ++runden;
        if (runden == 3)
            f.menue("Info1")->trigger();
        else if (runden == 6)
            f.taste("StopBtn");
    });
    QCOMPARE(schritteImDialog, qint64(0));
    QVERIFY(f.m().zustand().gestoppt);
    QVERIFY(f.zeit.elapsedMs() >= 2.0); // it did run before and after
}

// "Schritt zurück": enabled only with an instruction to take back and no program
// running; Strg+Rücktaste takes the step back; "RAM löschen" ends the history.
void TstMainForm::schrittZurueck()
{
    TFenster f;
    QAction *zurueck = f.menue("Schrittzurueck1");
    QCOMPARE(zurueck->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    QVERIFY(!zurueck->isEnabled());
    f.m().speicher().alleSetzen({"04.007", "06.020", "09.000"});
    f.taste("StepBtn");
    f.taste("StepBtn");
    QCOMPARE(f.anzeige(), QStringLiteral("P   .002"));
    QVERIFY(zurueck->isEnabled());
    f.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    QTest::keyClick(f.kind("PCBtn"), Qt::Key_Backspace, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(f.anzeige(), QStringLiteral("P   .001"));
    QCOMPARE(f.m().speicher().zelle(20), QString()); // as the cells were set: empty
    zurueck->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(f.anzeige(), QStringLiteral("P   .000"));
    QCOMPARE(int(f.m().zustand().akkuWert), 0);
    QVERIFY(!zurueck->isEnabled());

    // Disabled while RUN runs, enabled after STOP.
    f.m().laufGrenze = -1;
    f.taste("RunBtn");
    bool imLaufAus = true;
    int runden = 0;
    f.laufen([&] {
        imLaufAus = imLaufAus && !zurueck->isEnabled();
        if (++runden == 5)
            f.taste("StopBtn");
    });
    QVERIFY(imLaufAus);
    QVERIFY(zurueck->isEnabled());
    // "Neu" ends the history.
    f.menue("Neu1")->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!zurueck->isEnabled());
}

// A click on an address marks the cell; RUN stops before it with the text below the key
// field, STEP clears the text; "Neu" takes the marks away.
void TstMainForm::haltepunkte()
{
    TFenster f;
    f.menue("RAManzeigen1")->trigger();
    f.m().speicher().alleSetzen({"04.001", "02.000", "04.002", "09.001"});
    auto *tabelle = f.kind<QTableView>("RAMGrid");
    const auto adressKlick = [&](int zeile) {
        const QRect ort = tabelle->visualRect(tabelle->model()->index(zeile, 0));
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, ort.center());
        QCoreApplication::processEvents();
    };
    adressKlick(2);
    QVERIFY(f.m().haltepunkt(2));
    QVERIFY(!tabelle->model()->index(2, 0).data(Qt::DecorationRole).isNull());
    QVERIFY(tabelle->model()->index(1, 0).data(Qt::DecorationRole).isNull());
    QCOMPARE(tabelle->currentIndex().row() == 2, false); // the click selects nothing

    auto *status = f.kind<QLabel>("Label3");
    QCOMPARE(status->geometry().top(), 373);
    QCOMPARE(status->text(), QString());
    f.taste("RunBtn");
    f.laufen();
    QCOMPARE(int(f.m().zustand().pc), 2);
    QCOMPARE(f.anzeige(), QStringLiteral("C04.001"));
    QCOMPARE(status->text(), QStringLiteral("Haltepunkt bei Zelle 002"));
    f.taste("StepBtn");
    QCOMPARE(status->text(), QString());

    adressKlick(2);
    QVERIFY(!f.m().haltepunkt(2));
    adressKlick(1);
    QVERIFY(f.m().haltepunkt(1));
    f.menue("Neu1")->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!f.m().haltepunkt(1));
    QVERIFY(tabelle->model()->index(1, 0).data(Qt::DecorationRole).isNull());
}

// The trap of a class: a cell selected, then a click on another cell's address for a
// breakpoint, then Leertaste for STEP: it must step, and the selected cell must stay as
// it was. With an editor open, the click on an address leaves the editor open.
void TstMainForm::adressKlickLaesstFokusUndEditor()
{
    TFenster f;
    QTableView *tabelle = mitTabelle(f);
    zellKlick(*tabelle, 3, 1);
    QVERIFY(tabelle->hasFocus());
    zellKlick(*tabelle, 5, 0);
    QVERIFY(f.m().haltepunkt(5));
    QCOMPARE(tabelle->currentIndex().row(), 3);
    QVERIFY(tabelle->hasFocus());
    tippen(f.form(), Qt::Key_Space);
    tippen(f.form(), Qt::Key_Space);
    QCOMPARE(int(f.m().zustand().pc), 2);
    QCOMPARE(f.anzeige(), QStringLiteral("P   .002"));
    QCOMPARE(f.m().speicher().zelle(3), QStringLiteral("07.010"));
    QVERIFY(!tabelle->indexWidget(tabelle->model()->index(3, 1)));

    // From the keypad the click on an address takes no focus either.
    f.kind("PCBtn")->setFocus();
    zellKlick(*tabelle, 4, 0);
    QVERIFY(f.m().haltepunkt(4));
    QCOMPARE(QApplication::focusWidget(), f.kind("PCBtn"));

    // An open editor stays open, with the focus, and what it holds.
    QLineEdit *editor = inZelleTippen(*tabelle, 1, QStringLiteral("05.0"));
    zellKlick(*tabelle, 5, 0);
    QVERIFY(!f.m().haltepunkt(5));
    QCOMPARE(QApplication::focusWidget(), editor);
    QCOMPARE(tabelle->indexWidget(tabelle->model()->index(1, 1)), editor);
    QTest::keyClicks(editor, QStringLiteral("11"));
    QCOMPARE(f.m().speicher().zelle(1), QStringLiteral("05.011"));
}

// Without an open editor the keypad's keys are the keypad's, also in the table; F2, Enter
// or a double click open the editor, and then every key goes into the cell.
void TstMainForm::tastenfeldTastenNurInOffeneZelle()
{
    TFenster f;
    QTableView *tabelle = mitTabelle(f);
    zellKlick(*tabelle, 2, 1);
    for (Qt::Key k : {Qt::Key_0, Qt::Key_0, Qt::Key_4, Qt::Key_P})
        tippen(f.form(), k);
    QCOMPARE(int(f.m().zustand().pc), 4);
    QCOMPARE(f.m().speicher().zelle(2), QStringLiteral("02.000"));
    QVERIFY(!tabelle->indexWidget(tabelle->model()->index(2, 1)));
    QVERIFY(!f.m().ram().geaendert());

    // A double click opens the editor; keys go into the cell, none to the keypad.
    const QRect ort = tabelle->visualRect(tabelle->model()->index(2, 1));
    QTest::mouseDClick(tabelle->viewport(), Qt::LeftButton, {}, ort.center());
    auto *editor = qobject_cast<QLineEdit *>(tabelle->indexWidget(tabelle->model()->index(2, 1)));
    QVERIFY(editor);
    QCOMPARE(QApplication::focusWidget(), editor);
    editor->selectAll();
    for (Qt::Key k : {Qt::Key_0, Qt::Key_3, Qt::Key_Period, Qt::Key_1, Qt::Key_2, Qt::Key_3})
        tippen(f.form(), k);
    QCOMPARE(f.m().speicher().zelle(2), QStringLiteral("03.123"));
    QCOMPARE(f.anzeige(), QStringLiteral("P   .004"));
    tippen(f.form(), Qt::Key_Return);
    QVERIFY(tabelle->hasFocus());
    // Closed again: Leertaste steps.
    tippen(f.form(), Qt::Key_Space);
    QCOMPARE(int(f.m().zustand().pc), 5);
}

// An editor opened from the keyboard on a cell scrolled out of sight brings it into view.
void TstMainForm::editorWirdSichtbar()
{
    TFenster f;
    QTableView *tabelle = mitTabelle(f);
    zellKlick(*tabelle, 1, 1);
    tabelle->scrollToBottom();
    QCoreApplication::processEvents();
    QVERIFY(!tabelle->viewport()->rect().intersects(tabelle->visualRect(tabelle->model()->index(1, 1))));
    tippen(f.form(), Qt::Key_F2);
    QWidget *editor = tabelle->indexWidget(tabelle->model()->index(1, 1));
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QVERIFY(tabelle->viewport()->rect().contains(editor->geometry()));
}

// "Rückgängig" and "Wiederholen" for edits; edits and steps go back in the order they
// happened; "RAM löschen", INP and the assembler's transfer are edits as well.
void TstMainForm::bearbeitungenRueckgaengig()
{
    TFenster f;
    QTableView *tabelle = mitTabelle(f);
    QAction *rueck = f.menue("Rueckgaengig1");
    QAction *wieder = f.menue("Wiederholen1");
    QCOMPARE(rueck->shortcut(), QKeySequence(QKeySequence::Undo));
    QCOMPARE(wieder->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QVERIFY(!rueck->isEnabled());

    // One edit of a cell, typed key by key, is one entry.
    inZelleTippen(*tabelle, 1, QStringLiteral("05.011"));
    tippen(f.form(), Qt::Key_Return);
    QVERIFY(rueck->isEnabled());
    f.taste("StepBtn");
    f.taste("StepBtn");
    QCOMPARE(int(f.m().zustand().pc), 2);
    // Back in order: the two steps, then the edit.
    tippen(f.form(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(int(f.m().zustand().pc), 1);
    tippen(f.form(), Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(int(f.m().zustand().pc), 0);
    QCOMPARE(f.m().speicher().zelle(1), QStringLiteral("05.011"));
    QVERIFY(!wieder->isEnabled());
    tippen(f.form(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.m().speicher().zelle(1), QStringLiteral("05.010"));
    QVERIFY(!rueck->isEnabled());
    QVERIFY(wieder->isEnabled());
    tippen(f.form(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f.m().speicher().zelle(1), QStringLiteral("05.011"));
    QVERIFY(!wieder->isEnabled());
    QVERIFY(rueck->isEnabled());

    // "RAM löschen" is one edit of every cell (the edited cells are not saved first).
    f.dialoge.antworten << KnopfNein;
    f.menue("RAMLschen1")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(f.m().speicher().zelle(0), QStringLiteral("00.000"));
    rueck->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(f.m().speicher().zellen().mid(0, 3), (QStringList{"04.001", "05.011", "02.000"}));
    QCOMPARE(tabelle->model()->index(0, 1).data().toString(), QStringLiteral("04.001"));

    // INP writes a cell: an edit too.
    f.ziffern(QStringLiteral("003"));
    f.taste("PCBtn");
    f.ziffern(QStringLiteral("01000"));
    f.taste("INPBtn");
    QCOMPARE(f.m().speicher().zelle(3), QStringLiteral("01.000"));
    rueck->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(f.m().speicher().zelle(3), QStringLiteral("07.010"));

    // "Öffnen" ends it all, as "Neu" does.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("a.obj"));
    ramDateiSchreiben(datei, QStringList(128, QStringLiteral("00.000")));
    f.dialoge.antworten << KnopfNein; // the cells are not saved first
    f.dialoge.dateiAntworten << datei;
    f.menue("ffnen1")->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!rueck->isEnabled());
    QVERIFY(!wieder->isEnabled());
}

// Escape in a cell's editor puts back what the cell held when it opened; nothing is left
// to take back.
void TstMainForm::escapeNimmtDieEingabeZurueck()
{
    TFenster f;
    QTableView *tabelle = mitTabelle(f);
    QLineEdit *editor = inZelleTippen(*tabelle, 2, QStringLiteral("4"));
    QCOMPARE(f.m().speicher().zelle(2), QStringLiteral("4"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(!tabelle->indexWidget(tabelle->model()->index(2, 1)));
    QCOMPARE(f.m().speicher().zelle(2), QStringLiteral("02.000"));
    QVERIFY(!f.menue("Rueckgaengig1")->isEnabled());
    QVERIFY(f.m().zustand().gestoppt); // and no STOP was pressed
}

// The program counter's row has a background of its own; a breakpoint's dot, the address
// and the arrow fit side by side in the address column.
void TstMainForm::pcZeileUndHaltepunktSichtbar()
{
    TFenster f;
    f.menue("RAManzeigen1")->trigger();
    f.m().speicher().alleSetzen(zaehlen);
    auto *tabelle = f.kind<TRamTabelle>("RAMGrid");
    f.taste("StepBtn");
    const QColor pc = tabelle->model()->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color();
    const QColor sonst = tabelle->model()->index(2, 0).data(Qt::BackgroundRole).value<QBrush>().color();
    QVERIFY(pc != sonst);
    QVERIFY(tabelle->model()->index(1, 1).data(Qt::BackgroundRole).isValid());
    QVERIFY(!tabelle->model()->index(2, 1).data(Qt::BackgroundRole).isValid());
    QVERIFY(tabelle->columnWidth(0) >= TRamDelegate::adressBreiteMindestens(tabelle->font()));
}

// The size the zoom is fitted to is the window's largest: with the RAM table and the
// instructions' column.
void TstMainForm::groessteGroesseStimmt()
{
    TFenster f;
    f.menue("RAManzeigen1")->trigger();
    f.menue("BefehleAnzeigen1")->trigger();
    QCoreApplication::processEvents();
    QVERIFY2(f.form().width() <= TMainForm::groessteGroesse.width(), qPrintable(QString::number(f.form().width())));
    QVERIFY2(f.form().height() <= TMainForm::groessteGroesse.height(), qPrintable(QString::number(f.form().height())));
}

// A window larger than the screen keeps its title and menu bar on it.
void TstMainForm::grosseFensterBleibenAufDemBildschirm()
{
    QWidget fenster;
    const QRect frei = fenster.screen()->availableGeometry();
    fenster.resize(frei.width() + 600, frei.height() + 400);
    fenster.show();
    mittigStellen(fenster);
    QVERIFY(fenster.frameGeometry().left() >= frei.left());
    QVERIFY(fenster.frameGeometry().top() >= frei.top());
    // One that fits stays in the middle.
    fenster.resize(200, 100);
    mittigStellen(fenster);
    QVERIFY(qAbs(fenster.frameGeometry().center().x() - frei.center().x()) <= 1);
}

// The note of the start (a zoom reduced) stands under the key field until the user acts.
void TstMainForm::hinweisBisZurErstenAktion()
{
    TFenster f;
    auto *label = f.kind<QLabel>("Label3");
    f.form().hinweisZeigen(QStringLiteral("--zoom 300 ist für diesen Bildschirm zu groß"));
    QCOMPARE(label->text(), QStringLiteral("--zoom 300 ist für diesen Bildschirm zu groß"));
    f.taste("Btn1");
    QCOMPARE(label->text(), QString());
}

// "Ansicht" > "Tempo": radio items, "Volle Geschwindigkeit" ticked at start; at a tempo
// the table's PC mark follows each instruction of a RUN.
void TstMainForm::tempo()
{
    TFenster f;
    const char *punkte[] = {"Tempo0", "Tempo1", "Tempo2", "Tempo5", "Tempo10", "Tempo50"};
    const auto angehakt = [&] {
        QStringList haken;
        for (const char *p : punkte) {
            if (f.menue(p)->isChecked())
                haken << QLatin1String(p);
        }
        return haken;
    };
    QCOMPARE(angehakt(), QStringList{"Tempo0"});
    QCOMPARE(f.m().tempo(), 0);
    f.menue("Tempo10")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(angehakt(), QStringList{"Tempo10"});
    QCOMPARE(f.m().tempo(), 10);

    f.menue("RAManzeigen1")->trigger();
    f.m().laufGrenze = -1;
    f.m().speicher().alleSetzen({"04.001", "02.000", "04.002", "02.000", "09.000"});
    const TRamModell *modell = f.kind<TRamTabelle>("RAMGrid")->modell();
    QList<int> marken;
    f.taste("RunBtn");
    int runden = 0;
    f.laufen([&] {
        if (marken.isEmpty() || marken.last() != modell->marke())
            marken << modell->marke();
        if (f.zeit.elapsedMs() >= 650.0 && runden++ == 0)
            f.taste("StopBtn");
    });
    // One instruction every 100 ms: 0 1 2 3 4 0 1 and the mark on the next one each time.
    QVERIFY2(marken.mid(marken.indexOf(1), 6) == (QList<int>{1, 2, 3, 4, 0, 1}),
             qPrintable(QStringLiteral("%1").arg(marken.size())));
    QVERIFY(f.zeit.elapsedMs() < 800.0);

    f.menue("Tempo0")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(angehakt(), QStringList{"Tempo0"});
}

QTEST_MAIN(TstMainForm)
#include "tst_mainform.moc"
