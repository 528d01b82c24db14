// lumbra's main window offscreen: its shape, that every menu item and tool button reaches
// the core, that every control of the window and its data path runs its named action,
// that the tool bar and menu items follow the clock and the microcode, the start-up
// order, the RAM table's wiring in both directions, closing, help and Info. The core's
// own rules are tested without a window in tests/microstep.
#include "../microstep/lumbrafixture.h"
#include "datenpfadansicht.h"
#include "infodialog.h"
#include "lumbrafensterfixture.h"
#include "../tabelletippen.h"
#include "mcdlg.h"
#include "ramtabelle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

using namespace LumbraTest;

namespace {

QStringList menueInhalt(const QMenu *menue)
{
    QStringList punkte;
    for (const QAction *a : menue->actions())
        punkte.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return punkte;
}

QString text(const QLabel *label)
{
    return label->text();
}

// The window's box of the cell check for cell n (tk3 micro prints the first line only).
QString zelleFalsch(int n)
{
    return QStringLiteral("Inhalt der Zelle %1 ist nicht korrekt.\rLumbra nimmt nur Speicherwörter wie 05.017 mit "
                          "einem Befehlscode bis 29 und einem Operanden bis 255 an: Sein Datenpfad trägt 8 Bit.")
        .arg(n, 3, 10, QLatin1Char('0'));
}

// What a menu item or tool button did, as "key=value" texts, for comparison with a row.
QStringList spur(const TFenster &f, const QString &antwort)
{
    QStringList geoeffnet;
    for (const QUrl &u : f.geoeffnet)
        geoeffnet.append(QFileInfo(u.toLocalFile()).fileName());
    return {
        QStringLiteral("titel=") + f.form().windowTitle(),
        QStringLiteral("dateidialoge=%1").arg(f.dialoge.dateiDialoge.size()),
        QStringLiteral("geschrieben=%1").arg(!antwort.isEmpty() && QFile::exists(f.datei(antwort))),
        QStringLiteral("modal=") + f.modalGezeigt.join(QLatin1Char(',')),
        QStringLiteral("geoeffnet=") + geoeffnet.join(QLatin1Char(',')),
        QStringLiteral("takt=%1").arg(f.l().fenster().taktLaeuft),
        QStringLiteral("sichtbar=%1").arg(f.form().isVisible()),
        QStringLiteral("resetpausen=%1").arg(f.zeit.wartezeiten().count(300.0)),
        QStringLiteral("meldungen=") + f.meldungsTexte().join(QLatin1Char('|')),
    };
}

void hilfeAnlegen(const TFenster &f)
{
    QDir(f.ordner.path()).mkdir(QStringLiteral("Hilfe"));
    for (const char *name : {"Hilfe/Lumbra.htm", "Hilfe/Quarzo.pdf"}) {
        QFile d(f.datei(QLatin1String(name)));
        if (!d.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", name);
    }
}

void ramDateiSchreiben(const QString &pfad, const QStringList &woerter)
{
    QFile d(pfad);
    if (!d.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(pfad));
    for (int n = 0; n < 128; ++n)
        d.write((n < woerter.size() ? woerter[n] : QStringLiteral("00.000")).toLatin1() + "\r\n");
}

// What a user action may change in lumbra, with the boxes and file dialogs it showed:
// two lumbras that show the same did the same. (The hint is left out: the mouse that
// clicks in the window moves over other elements.)
QStringList kernZustand(const TLumbra &l, const TSkriptDialoge &dialoge)
{
    const TDatenpfad &dp = l.datenpfad();
    const TSteuerwerk &sw = l.steuerwerk();
    const TLumbraFenster &fe = l.fenster();
    QString tore, laden;
    for (int t = 0; t < anzahlTore; ++t)
        tore += dp.tor(TTor(t)) ? QLatin1Char('1') : QLatin1Char('0');
    QStringList register_;
    for (int r = 0; r < 5; ++r) {
        laden += dp.reg(TRegister(r)).laden() ? QLatin1Char('1') : QLatin1Char('0');
        register_ << QString::number(dp.reg(TRegister(r)).registerInhalt());
    }
    QStringList meldungen;
    for (const TMeldung &m : dialoge.gezeigt)
        meldungen << m.text;
    auto ja = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    return {
        QStringLiteral("mpc=%1 %2 %3").arg(sw.mpcZaehler()).arg(sw.mpcText(), sw.mikroCodeText()),
        QStringLiteral("register=") + register_.join(QLatin1Char(' ')),
        QStringLiteral("busse=%1 %2 %3 %4").arg(dp.externerBus).arg(dp.internerBus).arg(dp.ramAdresse).arg(dp.zeile()),
        QStringLiteral("alu=%1 %2 %3").arg(dp.aluOperation).arg(dp.aluErgebnis).arg(dp.flag),
        QStringLiteral("tore=") + tore,
        QStringLiteral("laden=") + laden,
        QStringLiteral("anzeige=") + dp.displayText(),
        QStringLiteral("status=") + dp.statusText(),
        QStringLiteral("titel=") + fe.titel,
        QStringLiteral("takt=%1 %2 %3").arg(ja(fe.taktLaeuft)).arg(fe.taktrate).arg(fe.taktIntervall),
        QStringLiteral("aktiv=") + ja(fe.werkzeugleisteAktiv) + ja(fe.mikroschrittAktiv) + ja(fe.startAktiv)
            + ja(fe.resetAktiv) + ja(fe.resetMenueAktiv) + ja(fe.programmStartenAktiv) + ja(fe.mikrocodeDa)
            + ja(fe.befehlAktiv) + ja(fe.zurueckAktiv),
        QStringLiteral("verlauf=%1").arg(l.verlauf().anzahl()),
        QStringLiteral("haltepunkte=%1%2").arg(ja(l.haltepunkt(0)), ja(l.haltepunkt(1))),
        QStringLiteral("pause=") + ja(l.pausiert()),
        QStringLiteral("geaendert=") + ja(l.ram().geaendert()),
        QStringLiteral("zellen=") + l.speicher().zellen().join(QLatin1Char(',')),
        QStringLiteral("dateidialoge=%1").arg(dialoge.dateiDialoge.size()),
        QStringLiteral("meldungen=") + meldungen.join(QLatin1Char('|')),
    };
}

// The handlers of the controls, as the system's description names them.
void handlerAufrufen(TLumbra &l, const QString &handler)
{
    static const QHash<QString, std::function<void(TLumbra &)>> handlerTabelle{
        {QStringLiteral("ETBtnClick"), [](TLumbra &l) { l.ETBtnClick(); }},
        {QStringLiteral("ATBtnClick"), [](TLumbra &l) { l.ATBtnClick(); }},
        {QStringLiteral("PTBtnClick"), [](TLumbra &l) { l.PTBtnClick(); }},
        {QStringLiteral("ITBtnClick"), [](TLumbra &l) { l.ITBtnClick(); }},
        {QStringLiteral("ErgTBtnClick"), [](TLumbra &l) { l.ErgTBtnClick(); }},
        {QStringLiteral("ReadBtnClick"), [](TLumbra &l) { l.ReadBtnClick(); }},
        {QStringLiteral("WriteBtnClick"), [](TLumbra &l) { l.WriteBtnClick(); }},
        {QStringLiteral("AkkuClick"), [](TLumbra &l) { l.AkkuClick(); }},
        {QStringLiteral("ErgClick"), [](TLumbra &l) { l.ErgClick(); }},
        {QStringLiteral("PCClick"), [](TLumbra &l) { l.PCClick(); }},
        {QStringLiteral("IRClick"), [](TLumbra &l) { l.IRClick(); }},
        {QStringLiteral("AnzClick"), [](TLumbra &l) { l.AnzClick(); }},
        {QStringLiteral("PCMouseDown(rechts)"), [](TLumbra &l) { l.PCMouseDown(true); }},
        {QStringLiteral("ALUBoxClick(3)"), [](TLumbra &l) { l.ALUBoxClick(3); }},
        {QStringLiteral("EinzelschrittBtnClick"), [](TLumbra &l) { l.EinzelschrittBtnClick(); }},
        {QStringLiteral("ResetBtnClick"), [](TLumbra &l) { l.ResetBtnClick(); }},
        {QStringLiteral("StartBtnClick"), [](TLumbra &l) { l.StartBtnClick(); }},
        {QStringLiteral("StopBtnClick"), [](TLumbra &l) { l.StopBtnClick(); }},
        {QStringLiteral("TaktrateChange(7)"), [](TLumbra &l) { l.TaktrateChange(7); }},
        {QStringLiteral("Takt"), [](TLumbra &l) { l.tick(); }},
        {QStringLiteral("ffnen1Click"), [](TLumbra &l) { l.ffnen1Click(); }},
        {QStringLiteral("Speichern1Click"), [](TLumbra &l) { l.Speichern1Click(); }},
        {QStringLiteral("Speichernunter1Click"), [](TLumbra &l) { l.Speichernunter1Click(); }},
        {QStringLiteral("Programmstarten1Click"), [](TLumbra &l) { l.Programmstarten1Click(); }},
        {QStringLiteral("Programmbeenden1Click"), [](TLumbra &l) { l.Programmbeenden1Click(); }},
        {QStringLiteral("Befehlausfuehren1Click"), [](TLumbra &l) { l.Befehlausfuehren1Click(); }},
        {QStringLiteral("Mikroschrittzurueck1Click"), [](TLumbra &l) { l.Mikroschrittzurueck1Click(); }},
        {QStringLiteral("haltepunktUmschalten(0)"), [](TLumbra &l) { l.haltepunktUmschalten(0); }},
    };
    const auto h = handlerTabelle.constFind(handler);
    if (h == handlerTabelle.constEnd())
        qFatal("no handler %s", qPrintable(handler));
    (*h)(l);
}

// lumbra without a window, started as the window's lumbra is, in a folder of its own for
// its files.
struct TKern
{
    QTemporaryDir ordner;
    TLumbraFixture f{testMikrocode(), false};

    TKern()
    {
        f.l.versionLesen = [] { return QStringLiteral("1.0.2.0"); };
        // As the window keeps it: edits of cells are entries of the history.
        f.l.bearbeitungenImVerlauf = true;
        f.l.FormActivate();
    }
    QStringList zustand() const { return kernZustand(f.l, f.dialoge); }
};

} // namespace

class TstForm1 : public QObject
{
    Q_OBJECT
private slots:
    void startZustand();
    void startErstGezeigtDannPauseDannSchritt0();
    void dateiNachDemStart_data();
    void dateiNachDemStart();
    void menues_data();
    void menues();
    void werkzeugleiste();
    void buswerteAnzeigen();
    void aktiveWegeHervorheben();
    void zurueckUndBefehlSchaltenSich();
    void befehlOhneNaechstenBefehl_data();
    void befehlOhneNaechstenBefehl();
    void haltepunktInDerTabelle();
    void menuePunkteUndKnoepfe_data();
    void menuePunkteUndKnoepfe();
    void steuerelementeNachNamen_data();
    void steuerelementeNachNamen();
    void taktSchaltetWerkzeugleiste_data();
    void taktSchaltetWerkzeugleiste();
    void ohneMikrocode();
    void schliessenWaehrendDerTaktLaeuft_data();
    void schliessenWaehrendDerTaktLaeuft();
    void sicherungsfrage_data();
    void sicherungsfrage();
    void oeffnenFragtVorher_data();
    void oeffnenFragtVorher();
    void tabelleWaehltFuerDenKern();
    void adresspfadWaehltInDerTabelle();
    void bearbeitenUndEnter();
    void getipptOhneEnterPruefenUndLesen();
    void zellpruefungNenntDieGrenzen_data();
    void zellpruefungNenntDieGrenzen();
    void enterInDerLetztenZeile();
    void fokusVerlassenPrueftDieZellen();
    void tabelleWaehrendEinesMikroschritts();
    void bearbeitungRueckgaengigUndHaltText();
    void hilfeDokumenteFehlen_data();
    void hilfeDokumenteFehlen();
    void tutoriumOhnePdfBetrachter();
    void infoDialog();
};

void TstForm1::startZustand()
{
    TFenster f;
    TForm1 &form = f.form();
    QCOMPARE(form.windowTitle(), QStringLiteral("Lumbra 1.0.2.0"));
    QCOMPARE(form.frameGeometry().size(), QSize(811, 600));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form.windowFlags() & Qt::WindowSystemMenuHint);
    QCOMPARE(form.minimumSize(), form.maximumSize());
    // In the middle of the screen; on a screen smaller than the window its top left
    // corner stays on it.
    const QRect frei = form.screen()->availableGeometry();
    const QRect rahmen = form.frameGeometry();
    const QPoint mitte = frei.center() - QPoint(rahmen.width() / 2, rahmen.height() / 2);
    const QPoint abstand = rahmen.topLeft() - QPoint(qMax(mitte.x(), frei.left()), qMax(mitte.y(), frei.top()));
    QVERIFY(qAbs(abstand.x()) <= 2 && qAbs(abstand.y()) <= 2);
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(form.font().pixelSize(), 13);
    QVERIFY(form.font().bold());
    QVERIFY(!form.windowIcon().isNull());

    // The tool bar fills the top 30 pixels of the client area, below the menu bar.
    QWidget *flaeche = form.centralWidget();
    auto *leiste = f.kind<QToolBar>("ToolBar2");
    QCOMPARE(leiste->mapTo(&form, QPoint(0, 0)), QPoint(0, form.menuBar()->height()));
    QCOMPARE(leiste->height(), 30);
    // The drawn data path covers the client area below the menu bar (the tool bar lies
    // over its top); it asks for the layout's full 811 pixels.
    QCOMPARE(f.kind("Datenpfad")->pos(), QPoint(0, 0));
    QCOMPARE(f.kind("Datenpfad")->height(), flaeche->height());
    QVERIFY(f.kind("Datenpfad")->width() >= flaeche->width());

    // The RAM table at its place in the layout's client coordinates.
    auto *tabelle = f.kind<TRamTabelle>("RAMGrid");
    QCOMPARE(QRect(tabelle->mapTo(flaeche, QPoint(0, 0)), tabelle->size()), QRect(535, 128, 138, 369));
    QCOMPARE(tabelle->model()->rowCount(), 128);
    QCOMPARE(tabelle->model()->headerData(0, Qt::Horizontal), QVariant(QStringLiteral("Adr.")));
    QCOMPARE(tabelle->model()->headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Inhalt")));
    QCOMPARE(tabelle->columnWidth(0), 60);
    QCOMPARE(tabelle->columnWidth(1), 60);
    QCOMPARE(tabelle->rowHeight(0), 24);
    QCOMPARE(tabelle->horizontalHeader()->height(), 24);
    QCOMPARE(tabelle->model()->index(127, 0).data().toString(), QStringLiteral("127"));
    QCOMPARE(tabelle->model()->index(127, 1).data().toString(), QStringLiteral("00.000"));

    // Two panels: the hints in 550 pixels, the core's status text in the rest.
    auto *panel1 = f.kind<QLabel>("Panel1");
    auto *panel2 = f.kind<QLabel>("Panel2");
    QCOMPARE(panel1->width(), 550);
    QVERIFY(panel2->x() > panel1->x() + 550 - 1);
    QVERIFY(panel2->geometry().right() >= form.statusBar()->width() - 20);
    QCOMPARE(text(panel1), QString());
    QCOMPARE(text(panel2), f.l().datenpfad().statusText());

    QVERIFY(f.l().fenster().mikrocodeDa);
    QVERIFY(f.dialoge.gezeigt.isEmpty());
}

void TstForm1::startErstGezeigtDannPauseDannSchritt0()
{
    TFenster f(testdatei(QStringLiteral("klein.dat")), false);
    // What the window showed when the start-up's pause began.
    struct TBeiDerPause
    {
        bool gesehen = false;
        bool sichtbar = false;
        bool gemalt = false;
        QString titel;
        QString zaehler;
    } beiDerPause;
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
    f.form().ansicht()->installEventFilter(&malZaehler);
    f.zeit.beimWarten = [&](double ms) {
        if (ms != 2000.0 || beiDerPause.gesehen)
            return;
        beiDerPause.gesehen = true;
        beiDerPause.sichtbar = f.form().windowHandle() && f.form().windowHandle()->isExposed();
        beiDerPause.gemalt = malZaehler.anzahl > 0;
        beiDerPause.titel = f.form().windowTitle();
        beiDerPause.zaehler = f.l().steuerwerk().mpcText();
    };
    f.starten();
    QVERIFY(beiDerPause.gesehen);
    QVERIFY(beiDerPause.sichtbar);
    QVERIFY(beiDerPause.gemalt);
    QCOMPARE(beiDerPause.titel, QStringLiteral("Lumbra 1.0.2.0"));
    QCOMPARE(beiDerPause.zaehler, QStringLiteral("000"));
    // After the pause, micro-step 0: the counter stands at the next one.
    QCOMPARE(f.l().steuerwerk().mpcZaehler(), quint16(1));
    QCOMPARE(f.l().steuerwerk().mikroCodeText(), QStringLiteral("000000000010000000"));
    QCOMPARE(f.zeit.wartezeiten(), QList<double>{2000.0});
}

void TstForm1::dateiNachDemStart_data()
{
    QTest::addColumn<QStringList>("woerter"); // the file's cells; empty: no file at all
    QTest::newRow("RAM-Datei") << QStringList{"05.010", "07.011", "00.000"};
    // Each bad cell has its box, then the Reset runs.
    QTest::newRow("falsche Zellen") << QStringList{"05.017", "x", "00.000", "31.000"};
    QTest::newRow("fehlt") << QStringList{};
}

void TstForm1::dateiNachDemStart()
{
    // The file named on the command line is opened after the start-up (its pause and
    // micro-step 0), exactly as "Öffnen" with that file: caption, boxes, cell check,
    // Reset, the cells and the edited flag.
    QFETCH(QStringList, woerter);
    QTemporaryDir dateien;
    const QString pfad = dateien.filePath(QStringLiteral("prog.obj"));
    if (!woerter.isEmpty())
        ramDateiSchreiben(pfad, woerter);
    const auto zustand = [](const TFenster &f) {
        QStringList z{f.form().windowTitle(), f.meldungsTexte().join(QLatin1Char('|')),
                      f.l().ram().geaendert() ? QStringLiteral("geändert") : QStringLiteral("gesichert"),
                      f.l().steuerwerk().mpcText()};
        for (double ms : f.zeit.wartezeiten())
            z.append(QString::number(ms));
        return z + f.l().speicher().zellen();
    };

    TFenster menue;
    menue.dialoge.dateiAntworten = {pfad};
    menue.ausloesen(QStringLiteral("ffnen1"));

    TFenster start(testdatei(QStringLiteral("klein.dat")), false);
    start.form().startDateiSetzen(pfad);
    start.starten();
    QCOMPARE(zustand(start), zustand(menue));
    QVERIFY(start.dialoge.dateiDialoge.isEmpty());
    if (!woerter.isEmpty())
        QCOMPARE(start.form().windowTitle(), QStringLiteral("Lumbra 1.0.2.0 [prog.obj]"));
}

void TstForm1::menues_data()
{
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("punkte");
    QTest::newRow("Datei") << "Datei1" << "Datei"
                           << QStringList{"Öffnen", "Speichern", "Speichern unter...", "-", "Beenden"};
    QTest::newRow("Bearbeiten") << "Bearbeiten1" << "Bearbeiten"
                                << QStringList{"Rückgängig", "Wiederholen", "-", "Programm starten",
                                               "Programm beenden", "Reset", "-",
                                               "Mikrocode bearbeiten", "-", "Befehl ausführen",
                                               "Mikroschritt zurück"};
    QTest::newRow("Mikrocode") << "Mikrocode1" << "Mikrocode"
                               << QStringList{"Ausgelieferten Mikrocode wiederherstellen"};
    QTest::newRow("Ansicht") << "Ansicht1" << "Ansicht"
                             << QStringList{"Buswerte anzeigen", "Aktive Wege hervorheben"};
    QTest::newRow("Hilfe") << "Hilfe1" << "Hilfe"
                           << QStringList{"Hilfe zum Modellrechner", "Tutorium", "-", "Info..."};
}

void TstForm1::menues()
{
    QFETCH(QString, menue);
    QFETCH(QString, titel);
    QFETCH(QStringList, punkte);
    TFenster f;
    auto *m = f.kind<QMenu>(qPrintable(menue));
    QCOMPARE(m->title(), titel);
    QCOMPARE(menueInhalt(m), punkte);
    // The menus stand in this order in the bar.
    QStringList leiste;
    for (const QAction *a : f.form().menuBar()->actions())
        leiste.append(a->text());
    QCOMPARE(leiste, (QStringList{"Datei", "Bearbeiten", "Mikrocode", "Ansicht", "Hilfe"}));
}

void TstForm1::werkzeugleiste()
{
    TFenster f;
    auto *leiste = f.kind<QToolBar>("ToolBar2");
    QStringList hinweise;
    for (QAction *a : leiste->actions()) {
        if (a->isSeparator()) {
            hinweise.append(QStringLiteral("-"));
            continue;
        }
        auto *knopf = qobject_cast<QToolButton *>(leiste->widgetForAction(a));
        QVERIFY(knopf);
        QVERIFY2(!knopf->icon().isNull(), qPrintable(a->objectName()));
        QCOMPARE(knopf->toolTip(), a->toolTip());
        QVERIFY(knopf->autoRaise()); // flat
        hinweise.append(a->objectName() + QLatin1Char(':') + a->toolTip());
    }
    QCOMPARE(hinweise, (QStringList{
                           "ToolButton1:RAM-Datei öffnen",
                           "ToolButton2:RAM-Datei speichern",
                           "ToolButton3:RAM-Datei speichern unter...",
                           "ToolButton4:Programm beenden",
                           "-",
                           "ToolButton5:Mikroprozessoer zurücksetzen",
                           "ToolButton6:Mikrocode bearbeiten",
                           "-",
                           "ToolButton7:Hilfe",
                           "ToolButton8:Tutorium",
                           "-",
                           "ToolButton9:Mikroschritte bis zum nächsten Holen",
                       }));
}

// "Ansicht" → "Buswerte anzeigen": three labels with the buses' values as register
// captions write them, following every action; off, they are gone again.
void TstForm1::buswerteAnzeigen()
{
    TFenster f;
    const QStringList namen{"InternerBusWert", "ExternerBusWert", "AdressWert"};
    for (const QString &n : namen)
        QVERIFY(!f.kind<QLabel>(qPrintable(n))->isVisible());
    QVERIFY(!f.aktion(QStringLiteral("Buswerteanzeigen1"))->isChecked());
    f.l().speicher().speichern(0, QStringLiteral("05.017"));
    f.ausloesen(QStringLiteral("Buswerteanzeigen1"));
    QVERIFY(f.aktion(QStringLiteral("Buswerteanzeigen1"))->isChecked());
    auto texte = [&] {
        QStringList t;
        for (const QString &n : namen) {
            auto *label = f.kind<QLabel>(qPrintable(n));
            t << (label->isVisible() ? label->text() : QStringLiteral("-"));
        }
        return t;
    };
    QCOMPARE(texte(), (QStringList{"000", "000", "000"}));
    // Each a small plate framed in blue, readable on a projector: at least the RAM
    // table's font, just above the bar it names (the top bar at y 72, the address line
    // turning at y 212 right of x 497), not on it.
    const int tabellenSchrift = f.kind<TRamTabelle>("RAMGrid")->font().pixelSize();
    QVERIFY(tabellenSchrift > 0);
    const QList<QPoint> ueber{{0, 72}, {0, 72}, {498, 212}};
    for (qsizetype i = 0; i < namen.size(); ++i) {
        auto *label = f.kind<QLabel>(qPrintable(namen[i]));
        QCOMPARE(label->frameShape(), QFrame::Box);
        QVERIFY(label->lineWidth() >= 1);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY2(label->font().pixelSize() >= tabellenSchrift, qPrintable(namen[i]));
        QVERIFY2(label->geometry().bottom() < ueber[i].y(), qPrintable(namen[i]));
        QVERIFY2(label->x() >= ueber[i].x(), qPrintable(namen[i]));
    }
    // Read closed and opened again takes the new word onto the external bus.
    f.form().ansicht()->aktion(lumbraAktion("READ"));
    f.form().ansicht()->aktion(lumbraAktion("READ"));
    QCOMPARE(texte(), (QStringList{"000", "05.017", "000"}));
    f.form().ansicht()->aktion(lumbraAktion("STEP"));
    f.form().ansicht()->aktion(lumbraAktion("PCPLUS"));
    const TDatenpfad &dp = f.l().datenpfad();
    QCOMPARE(texte(), (QStringList{TSpeicherTK3::WertText(dp.internerBus), TSpeicherTK3::WertText(dp.externerBus),
                                   TSpeicherTK3::WertText(dp.ramAdresse)}));
    f.ausloesen(QStringLiteral("Buswerteanzeigen1"));
    QCOMPARE(texte(), (QStringList{"-", "-", "-"}));
}

// "Aktive Wege hervorheben": the inside of a bar that carried a value is coloured; with
// the tick cleared the drawing is exactly as before.
void TstForm1::aktiveWegeHervorheben()
{
    TFenster f;
    TDatenpfadAnsicht *ansicht = f.form().ansicht();
    QCoreApplication::processEvents();
    const QImage vorher = ansicht->grab().toImage();
    const auto farbe = [&](QPoint p) { return ansicht->grab().toImage().pixelColor(p); };
    // Insides of the internal bus (top bar, left), the external bus (top bar, right),
    // the Akku's output to AT and the address line.
    const QPoint intern(60, 76), extern_(400, 76), akkuAusgang(268, 180), adresse(510, 216);
    f.ausloesen(QStringLiteral("AktiveWegehervorheben1"));
    QVERIFY(ansicht->grab().toImage() != vorher);
    f.ausloesen(QStringLiteral("AktiveWegehervorheben1"));
    QCOMPARE(ansicht->grab().toImage(), vorher);
    f.ausloesen(QStringLiteral("AktiveWegehervorheben1"));
    // After start-up micro-step 0 (its MPCClear) opened PT and Read; ET and AT stayed
    // closed.
    const QColor weg(255, 160, 0);
    const QColor weiss(Qt::white);
    QCOMPARE(farbe(intern), weiss);
    QCOMPARE(farbe(extern_), weg);
    QCOMPARE(farbe(adresse), weg);
    QCOMPARE(farbe(akkuAusgang), weiss);
    f.form().ansicht()->aktion(lumbraAktion("ET"));
    QCOMPARE(farbe(intern), weg);
    // Closing ET, PT and Read one by one: the last action only used Read.
    for (const char *a : {"ET", "PT", "READ"})
        f.form().ansicht()->aktion(lumbraAktion(a));
    QCOMPARE(farbe(intern), weiss);
    QCOMPARE(farbe(extern_), weg);
    QCOMPARE(farbe(adresse), weiss);
    f.form().ansicht()->aktion(lumbraAktion("AT"));
    QCOMPARE(farbe(akkuAusgang), weg);
    QCOMPARE(farbe(extern_), weg);
    f.ausloesen(QStringLiteral("AktiveWegehervorheben1"));
    for (QPoint p : {intern, extern_, akkuAusgang, adresse})
        QCOMPARE(farbe(p), weiss);
}

// "Mikroschritt zurück" is there only with something to undo and the clock off;
// "Befehl ausführen" goes with "Mikroschritt".
void TstForm1::zurueckUndBefehlSchaltenSich()
{
    TFenster f;
    QVERIFY(!f.aktion(QStringLiteral("Mikroschrittzurueck1"))->isEnabled());
    QVERIFY(f.aktion(QStringLiteral("Befehlausfuehren1"))->isEnabled());
    QCOMPARE(f.aktion(QStringLiteral("Mikroschrittzurueck1"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    f.ausloesen(QStringLiteral("Befehlausfuehren1"));
    QVERIFY(f.aktion(QStringLiteral("Mikroschrittzurueck1"))->isEnabled());
    f.form().ansicht()->aktion(lumbraAktion("START"));
    QVERIFY(!f.aktion(QStringLiteral("Mikroschrittzurueck1"))->isEnabled());
    QVERIFY(!f.aktion(QStringLiteral("Befehlausfuehren1"))->isEnabled());
    QVERIFY(!f.werkzeugAktiv(QStringLiteral("ToolButton9")));
    f.form().ansicht()->aktion(lumbraAktion("STOPP"));
    QVERIFY(f.werkzeugAktiv(QStringLiteral("ToolButton9")));
    f.ausloesen(QStringLiteral("Reset1"));
    f.pauseAbwarten();
    QVERIFY(!f.aktion(QStringLiteral("Mikroschrittzurueck1"))->isEnabled());
}

// "Befehl ausführen" (its tool button) where no next instruction begins says so in a box
// instead of ending silently after its 300 micro-steps; an instruction that ends shows
// none. (tk3 micro's records stay without it: tests/microstep.)
void TstForm1::befehlOhneNaechstenBefehl_data()
{
    QTest::addColumn<QString>("wort"); // cell 0, where PC stands
    QTest::addColumn<QStringList>("meldungen");
    QTest::newRow("hlt") << "01.000" << QStringList{"Das Programm ist angehalten (hlt in Zelle 000)."};
    QTest::newRow("cpe ohne Ports") << "16.001"
                                    << QStringList{"Der Befehl in Zelle 000 endet mit diesem Mikrocode nicht: Die "
                                                   "Mikroschritte wiederholen sich, ohne dass sich etwas ändert."};
    QTest::newRow("lda") << "05.010" << QStringList{};
}

void TstForm1::befehlOhneNaechstenBefehl()
{
    QFETCH(QString, wort);
    QFETCH(QStringList, meldungen);
    TFenster f{QStringLiteral(TK3_MIKROCODE)};
    f.l().speicher().speichern(0, wort);
    auto *leiste = f.kind<QToolBar>("ToolBar2");
    QWidget *knopf = leiste->widgetForAction(f.aktion(QStringLiteral("ToolButton9")));
    QVERIFY(knopf);
    QTest::mouseClick(knopf, Qt::LeftButton);
    QCOMPARE(f.meldungsTexte(), meldungen);
    for (const TMeldung &m : f.dialoge.gezeigt)
        QCOMPARE(m.art, TMeldungsArt::Information);
    // Ended at the next fetch exactly when there is no box.
    QCOMPARE(f.l().steuerwerk().mpcZaehler() == 1, meldungen.isEmpty());
    // A loop is seen within its first rounds, not after 300 micro-steps.
    QVERIFY(f.l().verlauf().anzahl() < 10);
}

// A click on an address marks the cell with a dot and again clears it; "Öffnen" clears
// every mark.
void TstForm1::haltepunktInDerTabelle()
{
    TFenster f;
    auto *tabelle = f.kind<QTableView>("RAMGrid");
    const auto klick = [&](int zeile) {
        const QRect ort = tabelle->visualRect(tabelle->model()->index(zeile, 0));
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, ort.center());
        f.pauseAbwarten();
    };
    const auto punkt = [&](int zeile) {
        return !tabelle->model()->index(zeile, 0).data(Qt::DecorationRole).isNull();
    };
    klick(3);
    QVERIFY(f.l().haltepunkt(3));
    QVERIFY(punkt(3));
    QCOMPARE(f.l().datenpfad().zeile(), 0); // the row is not selected by it
    klick(5);
    klick(3);
    QVERIFY(!punkt(3) && punkt(5));
    ramDateiSchreiben(f.datei(QStringLiteral("a.obj")), {"05.010"});
    f.dialoge.dateiAntworten << f.datei(QStringLiteral("a.obj"));
    f.ausloesen(QStringLiteral("ffnen1"));
    f.pauseAbwarten();
    QVERIFY(!punkt(5));
}

void TstForm1::menuePunkteUndKnoepfe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taktVorher");
    QTest::addColumn<QString>("antwort"); // the file dialog's answer, a name in the folder
    QTest::addColumn<QStringList>("erwartet");
    const QStringList oeffnen{"titel=Lumbra 1.0.2.0 [a.obj]", "dateidialoge=1", "resetpausen=1", "meldungen="};
    QTest::newRow("Öffnen") << "ffnen1" << false << "a.obj" << oeffnen;
    QTest::newRow("Knopf 1") << "ToolButton1" << false << "a.obj" << oeffnen;
    // Without a file, "Speichern" asks for one.
    const QStringList speichern{"titel=Lumbra 1.0.2.0 [neu.obj]", "dateidialoge=1", "geschrieben=1"};
    QTest::newRow("Speichern") << "Speichern1" << false << "neu.obj" << speichern;
    QTest::newRow("Knopf 2") << "ToolButton2" << false << "neu.obj" << speichern;
    QTest::newRow("Strg+O") << "Ctrl+O" << false << "a.obj" << oeffnen;
    QTest::newRow("Strg+S") << "Ctrl+S" << false << "neu.obj" << speichern;
    QTest::newRow("Speichern unter") << "Speichernunter1" << false << "neu.obj" << speichern;
    QTest::newRow("Knopf 3") << "ToolButton3" << false << "neu.obj" << speichern;
    QTest::newRow("Beenden") << "Beenden1" << false << "" << QStringList{"sichtbar=0", "meldungen="};
    QTest::newRow("Knopf 4") << "ToolButton4" << false << "" << QStringList{"sichtbar=0", "meldungen="};
    QTest::newRow("Programm starten") << "Programmstarten1" << false << "" << QStringList{"takt=1", "sichtbar=1"};
    QTest::newRow("Programm beenden") << "Programmbeenden1" << true << "" << QStringList{"takt=0"};
    QTest::newRow("Reset") << "Reset1" << false << "" << QStringList{"resetpausen=1", "meldungen="};
    QTest::newRow("Knopf 5") << "ToolButton5" << false << "" << QStringList{"resetpausen=1", "meldungen="};
    QTest::newRow("Mikrocode bearbeiten") << "Mikrocodebearbeiten1" << false << "" << QStringList{"modal=mcDlg"};
    QTest::newRow("Knopf 6") << "ToolButton6" << false << "" << QStringList{"modal=mcDlg"};
    // While the clock runs, the editor is still there from the menu.
    QTest::newRow("Mikrocode bearbeiten, Takt läuft")
        << "Mikrocodebearbeiten1" << true << "" << QStringList{"modal=mcDlg", "takt=1"};
    QTest::newRow("Hilfe zum Modellrechner")
        << "HilfezumModellrechner1" << false << "" << QStringList{"geoeffnet=Lumbra.htm", "meldungen="};
    QTest::newRow("Knopf 7") << "ToolButton7" << false << "" << QStringList{"geoeffnet=Lumbra.htm", "meldungen="};
    QTest::newRow("Tutorium") << "Tutorium1" << false << "" << QStringList{"geoeffnet=Quarzo.pdf", "meldungen="};
    QTest::newRow("Knopf 8") << "ToolButton8" << false << "" << QStringList{"geoeffnet=Quarzo.pdf", "meldungen="};
    QTest::newRow("Info") << "Info1" << false << "" << QStringList{"modal=AboutBox"};
}

void TstForm1::menuePunkteUndKnoepfe()
{
    QFETCH(QString, name);
    QFETCH(bool, taktVorher);
    QFETCH(QString, antwort);
    QFETCH(QStringList, erwartet);
    TFenster f;
    hilfeAnlegen(f);
    ramDateiSchreiben(f.datei(QStringLiteral("a.obj")), {"05.010", "07.011"});
    if (taktVorher)
        f.ausloesen(QStringLiteral("Programmstarten1"));
    if (!antwort.isEmpty())
        f.dialoge.dateiAntworten.append(f.datei(antwort));
    // Nothing to ask at closing.
    if (name.startsWith(QLatin1String("Ctrl+"))) {
        f.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.form()));
        QTest::keySequence(&f.form(), QKeySequence(name));
    } else {
        f.ausloesen(name);
    }
    f.pauseAbwarten();
    const QStringList ist = spur(f, antwort);
    for (const QString &e : erwartet) {
        const QString schluessel = e.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
        const auto treffer = std::find_if(ist.begin(), ist.end(), [&](const QString &s) { return s.startsWith(schluessel); });
        QVERIFY(treffer != ist.end());
        QCOMPARE(*treffer, e);
    }
}

void TstForm1::steuerelementeNachNamen_data()
{
    QTest::addColumn<QString>("element");   // object name in the window
    QTest::addColumn<QString>("art");       // how the user works it
    QTest::addColumn<QString>("vorher");    // actions run before, by name
    QTest::addColumn<QStringList>("dateien"); // the file dialogs' answers, in order
    QTest::addColumn<QString>("aktion");    // its action by name
    QTest::addColumn<QString>("handler");   // what the description says it runs
    const struct
    {
        const char *element, *aktion, *handler;
    } tore[] = {{"ETBtn", "ET", "ETBtnClick"},       {"ATBtn", "AT", "ATBtnClick"},
                {"PTBtn", "PT", "PTBtnClick"},       {"ITBtn", "IT", "ITBtnClick"},
                {"ErgTBtn", "ERGT", "ErgTBtnClick"}, {"ReadBtn", "READ", "ReadBtnClick"},
                {"WriteBtn", "WRITE", "WriteBtnClick"}},
      register_[] = {{"Akku", "AKKU", "AkkuClick"}, {"Erg", "ERG", "ErgClick"}, {"PC", "PC", "PCClick"},
                     {"IR", "IR", "IRClick"},       {"Anz", "ANZ", "AnzClick"}};
    for (const auto &t : tore)
        QTest::newRow(t.element) << t.element << "knopf" << "" << QStringList() << t.aktion << t.handler;
    for (const auto &r : register_)
        QTest::newRow(r.element) << r.element << "register" << "" << QStringList() << r.aktion << r.handler;
    QTest::newRow("PC rechts") << "PC" << "rechts" << "" << QStringList() << "PCPLUS" << "PCMouseDown(rechts)";
    QTest::newRow("ALU SUB") << "ALUBox" << "alu" << "" << QStringList() << "ALU:3" << "ALUBoxClick(3)";
    QTest::newRow("Mikroschritt") << "EinzelschrittBtn" << "knopf" << "" << QStringList() << "STEP"
                                  << "EinzelschrittBtnClick";
    QTest::newRow("Reset") << "ResetBtn" << "knopf" << "STEP" << QStringList() << "RESET" << "ResetBtnClick";
    QTest::newRow("Start") << "StartBtn" << "knopf" << "" << QStringList() << "START" << "StartBtnClick";
    QTest::newRow("Stopp") << "StopBtn" << "knopf" << "START" << QStringList() << "STOPP" << "StopBtnClick";
    QTest::newRow("Taktrate") << "Taktrate" << "rate" << "" << QStringList() << "TAKTRATE:7" << "TaktrateChange(7)";
    QTest::newRow("Takt") << "Takt" << "takt" << "START" << QStringList() << "TAKT" << "Takt";
    // The menu items and tool buttons. After "Öffnen" and an edit, "Speichern" writes
    // back without a dialog and "Speichern unter..." asks.
    const QStringList eine{"a.obj"};
    const QStringList zwei{"a.obj", "b.obj"};
    for (const char *e : {"ffnen1", "ToolButton1"})
        QTest::newRow(e) << e << "menue" << "" << eine << "OEFFNEN" << "ffnen1Click";
    for (const char *e : {"Speichern1", "ToolButton2"})
        QTest::newRow(e) << e << "menue" << "OEFFNEN EDIT:5=01.000" << zwei << "SPEICHERN" << "Speichern1Click";
    for (const char *e : {"Speichernunter1", "ToolButton3"})
        QTest::newRow(e) << e << "menue" << "OEFFNEN EDIT:5=01.000" << zwei << "SPEICHERNUNTER"
                         << "Speichernunter1Click";
    QTest::newRow("Programmstarten1") << "Programmstarten1" << "menue" << "" << QStringList() << "PROGRAMMSTARTEN"
                                      << "Programmstarten1Click";
    QTest::newRow("Programmbeenden1") << "Programmbeenden1" << "menue" << "PROGRAMMSTARTEN" << QStringList()
                                      << "PROGRAMMBEENDEN" << "Programmbeenden1Click";
    for (const char *e : {"Reset1", "ToolButton5"})
        QTest::newRow(e) << e << "menue" << "STEP" << QStringList() << "RESET" << "ResetBtnClick";
    for (const char *e : {"Befehlausfuehren1", "ToolButton9"})
        QTest::newRow(e) << e << "menue" << "" << QStringList() << "BEFEHL" << "Befehlausfuehren1Click";
    QTest::newRow("Mikroschrittzurueck1") << "Mikroschrittzurueck1" << "menue" << "STEP ET" << QStringList() << "BACK"
                                          << "Mikroschrittzurueck1Click";
    QTest::newRow("Adresse 000") << "RAMGrid" << "adresse" << "" << QStringList() << "HALTEPUNKT:0"
                                 << "haltepunktUmschalten(0)";
    QTest::newRow("Strg+Rücktaste") << "Ctrl+Backspace" << "taste" << "STEP STEP" << QStringList() << "BACK"
                                    << "Mikroschrittzurueck1Click";
}

// Every button, register, list, scroll bar, menu item and tool button of the window that
// works on the machine runs its action by name, and that action does what the control's
// handler does: the window's lumbra ends like a lumbra without window that ran the action
// by name, and like one whose handler was called.
void TstForm1::steuerelementeNachNamen()
{
    QFETCH(QString, element);
    QFETCH(QString, art);
    QFETCH(QString, vorher);
    QFETCH(QStringList, dateien);
    QFETCH(QString, aktion);
    QFETCH(QString, handler);
    TFenster f;
    TKern nachName, nachHandler;
    const QStringList woerter{"05.017", "07.010", "02.000", "01.000"};
    ramDateiSchreiben(f.datei(QStringLiteral("a.obj")), woerter);
    for (TKern *k : {&nachName, &nachHandler}) {
        ramDateiSchreiben(k->ordner.filePath(QStringLiteral("a.obj")), woerter);
        for (const QString &d : dateien)
            k->f.dialoge.dateiAntworten << k->ordner.filePath(d);
    }
    for (const QString &d : dateien)
        f.dialoge.dateiAntworten << f.datei(d);
    // An instruction in cell 0 whose micro-steps change what is seen (code 1: PC + 1).
    for (TLumbra *l : {&f.l(), &nachName.f.l, &nachHandler.f.l})
        l->speicher().speichern(0, QStringLiteral("01.000"));

    // The same state on all three, the window's reached through its own queue.
    for (const QString &name : vorher.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto a = lumbraAktionLesen(name, true);
        QVERIFY(a);
        f.form().ansicht()->aktion(*a);
        f.pauseAbwarten();
        for (TKern *k : {&nachName, &nachHandler})
            k->f.aktion([&] { lumbraAktionAusfuehren(k->f.l, *a); });
    }
    const QStringList anfang = nachName.zustand();
    QCOMPARE(kernZustand(f.l(), f.dialoge), anfang);

    if (art == QLatin1String("knopf")) {
        QTest::mouseClick(f.kind<QAbstractButton>(qPrintable(element)), Qt::LeftButton);
    } else if (art == QLatin1String("register") || art == QLatin1String("rechts")) {
        QWidget *panel = f.kind(qPrintable(element));
        QTest::mouseClick(panel, art == QLatin1String("rechts") ? Qt::RightButton : Qt::LeftButton, {},
                          panel->rect().center());
    } else if (art == QLatin1String("alu")) {
        auto *liste = f.kind<QListWidget>("ALUBox");
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(2)).center());
    } else if (art == QLatin1String("rate")) {
        f.kind<QScrollBar>(qPrintable(element))->setValue(7);
    } else if (art == QLatin1String("adresse")) {
        auto *tabelle = f.kind<QTableView>(qPrintable(element));
        const QRect ort = tabelle->visualRect(tabelle->model()->index(0, 0));
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, ort.center());
    } else if (art == QLatin1String("taste")) {
        f.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.form()));
        QTest::keySequence(&f.form(), QKeySequence(element));
    } else if (art == QLatin1String("takt")) {
        // The clock's timer ticks once (a second at rate 1).
        QVERIFY(QTest::qWaitFor([&] { return kernZustand(f.l(), f.dialoge) != anfang; }, 3000));
    } else {
        f.ausloesen(element);
    }
    f.pauseAbwarten();

    const auto a = lumbraAktionLesen(aktion, true);
    QVERIFY(a);
    nachName.f.aktion([&] { lumbraAktionAusfuehren(nachName.f.l, *a); });
    nachHandler.f.aktion([&] { handlerAufrufen(nachHandler.f.l, handler); });
    const QStringList ist = kernZustand(f.l(), f.dialoge);
    QVERIFY2(ist != anfang, "the control changed nothing that can be seen");
    QCOMPARE(ist, nachName.zustand());
    QCOMPARE(ist, nachHandler.zustand());
}

void TstForm1::taktSchaltetWerkzeugleiste_data()
{
    QTest::addColumn<bool>("mitStart"); // "Start", or the menu item "Programm starten"
    QTest::addColumn<bool>("leisteWaehrendDessen");
    QTest::newRow("Start") << true << false;
    QTest::newRow("Programm starten") << false << true;
}

void TstForm1::taktSchaltetWerkzeugleiste()
{
    QFETCH(bool, mitStart);
    QFETCH(bool, leisteWaehrendDessen);
    TFenster f;
    auto *leiste = f.kind<QToolBar>("ToolBar2");
    QVERIFY(leiste->isEnabled());
    if (mitStart)
        f.l().StartBtnClick();
    else
        f.ausloesen(QStringLiteral("Programmstarten1"));
    QVERIFY(f.l().fenster().taktLaeuft);
    QCOMPARE(leiste->isEnabled(), leisteWaehrendDessen);
    // The menus stay usable while the clock runs.
    for (const char *punkt : {"ffnen1", "Reset1", "Mikrocodebearbeiten1", "HilfezumModellrechner1", "Info1"})
        QVERIFY2(f.aktion(QLatin1String(punkt))->isEnabled(), punkt);
    if (mitStart)
        f.l().StopBtnClick();
    else
        f.ausloesen(QStringLiteral("Programmbeenden1"));
    QVERIFY(!f.l().fenster().taktLaeuft);
    QVERIFY(leiste->isEnabled());
    for (int n = 1; n <= 8; ++n)
        QVERIFY(f.werkzeugAktiv(QStringLiteral("ToolButton%1").arg(n)));
}

void TstForm1::ohneMikrocode()
{
    TFenster f{QString()};
    // One box naming the file; micro-step 0 is not executed.
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
    QVERIFY(f.meldungsTexte().first().contains(f.mikrocodeDatei()));
    QCOMPARE(f.l().steuerwerk().mpcText(), QStringLiteral("000"));
    QVERIFY(!f.aktion(QStringLiteral("Programmstarten1"))->isEnabled());
    QVERIFY(!f.aktion(QStringLiteral("Reset1"))->isEnabled());
    QVERIFY(!f.werkzeugAktiv(QStringLiteral("ToolButton5")));
    // The editor stays usable; its OK writes a file, and then the controls come.
    QVERIFY(f.aktion(QStringLiteral("Mikrocodebearbeiten1"))->isEnabled());
    QVERIFY(f.werkzeugAktiv(QStringLiteral("ToolButton6")));
    f.imDialog = [](QDialog &d) {
        auto &dlg = static_cast<TmcDlg &>(d);
        dlg.MnemonicEdit->clear();
        QTest::keyClicks(dlg.MnemonicEdit, QStringLiteral("nix"));
        dlg.MCSpeichernBtn->click();
        dlg.OKBtn->click();
    };
    f.ausloesen(QStringLiteral("ToolButton6"));
    QVERIFY(QFile::exists(f.mikrocodeDatei()));
    QCOMPARE(dateiZeilen(f.mikrocodeDatei()).value(1), QStringLiteral("nix"));
    QVERIFY(f.l().fenster().mikrocodeDa);
    QVERIFY(f.aktion(QStringLiteral("Programmstarten1"))->isEnabled());
    QVERIFY(f.aktion(QStringLiteral("Reset1"))->isEnabled());
    QVERIFY(f.werkzeugAktiv(QStringLiteral("ToolButton5")));
}

void TstForm1::schliessenWaehrendDerTaktLaeuft_data()
{
    QTest::addColumn<QString>("wie");
    QTest::newRow("Start") << "Start";
    QTest::newRow("Programm starten") << "Programmstarten1";
}

void TstForm1::schliessenWaehrendDerTaktLaeuft()
{
    QFETCH(QString, wie);
    TFenster f;
    if (wie == QLatin1String("Start"))
        f.l().StartBtnClick();
    else
        f.ausloesen(wie);
    f.ausloesen(QStringLiteral("Beenden1"));
    QVERIFY(f.form().isVisible());
    QCOMPARE(f.meldungsTexte(), QStringList{"Vor dem Beenden von Lumbra muss das laufende Programm\r"
                                            "mit der Stopp-Schaltfläche angehalten werden!"});
    QCOMPARE(f.dialoge.gezeigt.first().art, TMeldungsArt::Warnung);
    QVERIFY(!f.form().close());
    f.l().StopBtnClick();
    QVERIFY(f.form().close());
    QVERIFY(!f.form().isVisible());
}

void TstForm1::sicherungsfrage_data()
{
    QTest::addColumn<QString>("wie");       // how the cell changed
    QTest::addColumn<QString>("schliessen"); // the menu item, the tool button, the window
    QTest::addColumn<int>("antwort");       // to the question, if it comes
    QTest::addColumn<QString>("ziel");      // the save dialog's answer ("" cancels)
    QTest::addColumn<bool>("frage");
    QTest::addColumn<bool>("geschlossen");
    QTest::addColumn<bool>("geschrieben");
    // Typed without Enter: the cell holds the text, and it counts as edited.
    QTest::newRow("getippt, Nein") << "Hand" << "Beenden1" << int(KnopfNein) << "z.obj" << true << true << false;
    QTest::newRow("getippt, Ja") << "Hand" << "ToolButton4" << int(KnopfJa) << "z.obj" << true << true << true;
    // Nothing lost: without a written file the window stays, with everything in it.
    QTest::newRow("getippt, Abbrechen") << "Hand" << "Beenden1" << int(KnopfAbbrechen) << "z.obj" << true << false
                                        << false;
    QTest::newRow("getippt, Schließfeld der Box")
        << "Hand" << "Fenster" << int(KnopfKeiner) << "z.obj" << true << false << false;
    QTest::newRow("getippt, Ja, Dialog abgebrochen")
        << "Hand" << "Beenden1" << int(KnopfJa) << "" << true << false << false;
    QTest::newRow("getippt, Ja, Schreiben scheitert")
        << "Hand" << "Beenden1" << int(KnopfJa) << "fehlt/z.obj" << true << false << false;
    QTest::newRow("nichts geändert") << "" << "Beenden1" << int(KnopfAbbrechen) << "z.obj" << false << true << false;
    QTest::newRow("vom Write-Tor") << "Write" << "Beenden1" << int(KnopfAbbrechen) << "z.obj" << false << true
                                   << false;
}

void TstForm1::sicherungsfrage()
{
    QFETCH(QString, wie);
    QFETCH(QString, schliessen);
    QFETCH(int, antwort);
    QFETCH(QString, ziel);
    QFETCH(bool, frage);
    QFETCH(bool, geschlossen);
    QFETCH(bool, geschrieben);
    TFenster f;
    auto *tabelle = f.kind<TRamTabelle>("RAMGrid");
    if (wie == QLatin1String("Hand"))
        inZelleTippen(*tabelle, 3, QStringLiteral("01.000"));
    else if (wie == QLatin1String("Write"))
        f.l().WriteBtnClick();
    f.dialoge.antworten.append(TKnopf(antwort));
    f.dialoge.dateiAntworten.append(ziel.isEmpty() ? QString() : f.datei(ziel));
    if (schliessen == QLatin1String("Fenster"))
        QCOMPARE(f.form().close(), geschlossen);
    else
        f.ausloesen(schliessen);
    QCOMPARE(f.form().isVisible(), !geschlossen);
    const QString frageText = QStringLiteral("Der RAM-Inhalt wurde editiert.\rWollen Sie ihn sichern?");
    QCOMPARE(f.meldungsTexte().contains(frageText), frage);
    if (frage)
        QCOMPARE(f.dialoge.gezeigt.first().knoepfe, KnopfJa | KnopfNein | KnopfAbbrechen);
    // "Ja" always with the save dialog.
    QCOMPARE(f.dialoge.dateiDialoge.size(), frage && antwort == KnopfJa ? 1 : 0);
    QCOMPARE(QFile::exists(f.datei(QStringLiteral("z.obj"))), geschrieben);
    if (geschrieben)
        QCOMPARE(dateiZeilen(f.datei(QStringLiteral("z.obj"))).at(3), QStringLiteral("01.000"));
    if (!geschlossen) {
        QCOMPARE(f.l().speicher().zelle(3), QStringLiteral("01.000"));
        QVERIFY(f.l().ram().geaendert());
        // Asked again, "Nein" closes.
        f.dialoge.antworten.append(KnopfNein);
        QVERIFY(f.form().close());
    }
}

// "Öffnen" replaces hand-edited cells only after the same question as closing.
void TstForm1::oeffnenFragtVorher_data()
{
    QTest::addColumn<QString>("wie");    // the menu item, the tool button, the shortcut
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("geoeffnet");
    QTest::newRow("Öffnen, Abbrechen") << "ffnen1" << int(KnopfAbbrechen) << false;
    QTest::newRow("Knopf 1, Nein") << "ToolButton1" << int(KnopfNein) << true;
    QTest::newRow("Knopf 1, Abbrechen") << "ToolButton1" << int(KnopfAbbrechen) << false;
    QTest::newRow("Strg+O, Ja") << "Ctrl+O" << int(KnopfJa) << true;
}

void TstForm1::oeffnenFragtVorher()
{
    QFETCH(QString, wie);
    QFETCH(int, antwort);
    QFETCH(bool, geoeffnet);
    TFenster f;
    f.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    ramDateiSchreiben(f.datei(QStringLiteral("a.obj")), {"05.010", "07.011"});
    auto *tabelle = f.kind<TRamTabelle>("RAMGrid");
    tabelle->setFocus();
    QTest::keyClick(inZelleTippen(*tabelle, 3, QStringLiteral("01.000")), Qt::Key_Return);
    QVERIFY(f.l().ram().geaendert());
    const QString titel = f.form().windowTitle();
    f.dialoge.antworten = {TKnopf(antwort)};
    if (antwort == KnopfJa)
        f.dialoge.dateiAntworten << f.datei(QStringLiteral("z.obj"));
    f.dialoge.dateiAntworten << f.datei(QStringLiteral("a.obj"));

    if (wie.startsWith(QLatin1String("Ctrl+"))) {
        QTest::keySequence(&f.form(), QKeySequence(wie));
    } else if (wie.startsWith(QLatin1String("ToolButton"))) {
        QWidget *knopf = f.kind<QToolBar>("ToolBar2")->widgetForAction(f.aktion(wie));
        QVERIFY(knopf);
        QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->rect().center());
    } else {
        f.ausloesen(wie);
    }
    f.pauseAbwarten();

    QCOMPARE(f.meldungsTexte(), QStringList{QStringLiteral("Der RAM-Inhalt wurde editiert.\rWollen Sie ihn sichern?")});
    QCOMPARE(f.dialoge.gezeigt.first().knoepfe, KnopfJa | KnopfNein | KnopfAbbrechen);
    QCOMPARE(QFile::exists(f.datei(QStringLiteral("z.obj"))), antwort == KnopfJa);
    if (antwort == KnopfJa)
        QCOMPARE(dateiZeilen(f.datei(QStringLiteral("z.obj"))).at(3), QStringLiteral("01.000"));
    if (geoeffnet) {
        QCOMPARE(f.l().speicher().zelle(0), QStringLiteral("05.010"));
        QCOMPARE(f.l().speicher().zelle(3), QStringLiteral("00.000"));
        QCOMPARE(f.form().windowTitle(), QStringLiteral("Lumbra 1.0.2.0 [a.obj]"));
        QVERIFY(!f.l().ram().geaendert());
    } else {
        QVERIFY(f.dialoge.dateiDialoge.isEmpty());
        QCOMPARE(f.l().speicher().zelle(3), QStringLiteral("01.000"));
        QCOMPARE(tabelle->model()->index(3, 1).data().toString(), QStringLiteral("01.000"));
        QVERIFY(f.l().ram().geaendert());
        QCOMPARE(f.form().windowTitle(), titel);
    }
}

// Typed without Enter, a cell is what every reader sees at once: the Read gate's cell
// check and the bus.
void TstForm1::getipptOhneEnterPruefenUndLesen()
{
    TFenster f;
    f.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    auto *tabelle = f.kind<TRamTabelle>("RAMGrid");
    const auto klick = [&f](const char *name) {
        QWidget *w = f.kind(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    };
    for (int t = 0; t < anzahlTore; ++t)
        f.l().datenpfad().setTor(TTor(t), false);
    f.l().datenpfad().PC.setEingang(2);
    f.l().datenpfad().PC.setRegisterInhalt(2);

    // A good word in row 2, then Anz, PT and Read: the bus carries the typed word.
    tabelle->setFocus();
    QLineEdit *editor = inZelleTippen(*tabelle, 2, QStringLiteral("05.017"));
    klick("Anz");
    klick("PTBtn");
    klick("ReadBtn");
    QVERIFY(f.dialoge.gezeigt.isEmpty());
    QCOMPARE(f.l().datenpfad().zeile(), 2);
    QCOMPARE(f.l().datenpfad().externerBus, quint16(5 * 256 + 17));
    QCOMPARE(editor->text(), QStringLiteral("05.017"));
    klick("ReadBtn");

    // A bad text in row 4: the Read gate's cell check reports it and disables the step;
    // the cell shows what was typed.
    tabelle->setFocus();
    editor = inZelleTippen(*tabelle, 4, QStringLiteral("zz"));
    klick("ReadBtn");
    // The check's box, then the gate's own refusal to take the cell onto the bus.
    QCOMPARE(f.meldungsTexte(),
             (QStringList{zelleFalsch(4), "Inhalt der Zelle 004 ist nicht korrekt."}));
    QVERIFY(!f.kind<QAbstractButton>("EinzelschrittBtn")->isEnabled());
    QVERIFY(!f.l().fenster().startAktiv);
    QCOMPARE(tabelle->model()->index(4, 1).data().toString(), QStringLiteral("zz"));
    QCOMPARE(f.l().speicher().zelle(4), QStringLiteral("zz"));
    QCOMPARE(editor->text(), QStringLiteral("zz"));
}

void TstForm1::tabelleWaehltFuerDenKern()
{
    TFenster f;
    auto *tabelle = f.kind<TRamTabelle>("RAMGrid");
    f.l().speicher().speichern(5, QStringLiteral("02.017"));
    // The user's selection: the core's row, and the decoded cell in panel 2.
    tabelle->setCurrentIndex(tabelle->model()->index(5, 1));
    QCOMPARE(f.l().datenpfad().zeile(), 5);
    QCOMPARE(f.kind<QLabel>("Panel2")->text(), QStringLiteral(" vgl 017"));
    QTest::keyClick(tabelle, Qt::Key_Down);
    QCOMPARE(f.l().datenpfad().zeile(), 6);
    QCOMPARE(f.kind<QLabel>("Panel2")->text(), QStringLiteral(" hol 000"));
}

void TstForm1::adresspfadWaehltInDerTabelle()
{
    TFenster f;
    auto *tabelle = f.kind<TRamTabelle>("RAMGrid");
    f.l().speicher().speichern(7, QStringLiteral("02.017"));
    for (int t = 0; t < anzahlTore; ++t)
        f.l().datenpfad().setTor(TTor(t), false);
    f.l().datenpfad().PC.setEingang(7);
    f.l().datenpfad().PC.setRegisterInhalt(7);
    // PT puts the PC on the address path: the core selects row 7 and the pass ends by
    // emptying panel 2 (no warning). The table follows without selecting for itself,
    // which would show the decoded cell again.
    f.l().PTBtnClick();
    QCoreApplication::processEvents();
    QCOMPARE(f.l().datenpfad().zeile(), 7);
    QCOMPARE(tabelle->gewaehlteZeile(), 7);
    QCOMPARE(f.kind<QLabel>("Panel2")->text(), QString());
    // Opening PT and IT together: the warning stays in panel 2 as well.
    f.l().ITBtnClick();
    QCoreApplication::processEvents();
    QCOMPARE(f.kind<QLabel>("Panel2")->text(), QStringLiteral("Warnung: Zu viele Tore geöffnet!"));
    QCOMPARE(tabelle->gewaehlteZeile(), f.l().datenpfad().zeile());
}

void TstForm1::bearbeitenUndEnter()
{
    TFenster f;
    auto *tabelle = f.kind<TRamTabelle>("RAMGrid");
    tabelle->setCurrentIndex(tabelle->model()->index(3, 1));
    QVERIFY(!f.l().ram().geaendert());
    // Typed in place: stored through the core, which counts the RAM as edited.
    QVERIFY(tabelle->model()->setData(tabelle->model()->index(3, 1), QStringLiteral("5.1"), Qt::EditRole));
    QCOMPARE(f.l().speicher().zelle(3), QStringLiteral("5.1"));
    QVERIFY(f.l().ram().geaendert());
    // Enter: the cell check (one box for the bad cell), then one row further in the
    // table and in the core.
    QTest::keyClick(tabelle, Qt::Key_Return);
    QCOMPARE(f.meldungsTexte(), QStringList{zelleFalsch(3)});
    QCOMPARE(tabelle->gewaehlteZeile(), 4);
    QCOMPARE(f.l().datenpfad().zeile(), 4);
    QVERIFY(!f.l().fenster().mikroschrittAktiv);
    QVERIFY(!f.l().fenster().startAktiv);
    // Made good again, the next check enables the step.
    QVERIFY(tabelle->model()->setData(tabelle->model()->index(3, 1), QStringLiteral("05.010"), Qt::EditRole));
    QTest::keyClick(tabelle, Qt::Key_Return);
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
    QVERIFY(f.l().fenster().mikroschrittAktiv);
}

// The examples that "Öffnen" offers: lumbra runs all but countdown.obj, whose vzg 500
// its 8-bit data path cannot carry; the box says why. A new example joins this table.
void TstForm1::zellpruefungNenntDieGrenzen_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QStringList>("meldungen");
    const QMap<QString, QStringList> abgelehnt{{QStringLiteral("countdown.obj"), {zelleFalsch(2)}}};
    const QStringList dateien = QDir(QStringLiteral(TK3_BEISPIELE)).entryList({QStringLiteral("*.obj")}, QDir::Files);
    QVERIFY(dateien.contains(QStringLiteral("countdown.obj")));
    for (const QString &d : dateien)
        QTest::newRow(qPrintable(d)) << d << abgelehnt.value(d);
}

void TstForm1::zellpruefungNenntDieGrenzen()
{
    QFETCH(QString, beispiel);
    QFETCH(QStringList, meldungen);
    TFenster f;
    f.dialoge.dateiAntworten = {QStringLiteral(TK3_BEISPIELE "/") + beispiel};
    f.ausloesen(QStringLiteral("ffnen1"));
    f.pauseAbwarten();
    QCOMPARE(f.meldungsTexte(), meldungen);
    QCOMPARE(f.kind<QAbstractButton>("EinzelschrittBtn")->isEnabled(), meldungen.isEmpty());
}

void TstForm1::enterInDerLetztenZeile()
{
    TFenster f;
    auto *tabelle = f.kind<TRamTabelle>("RAMGrid");
    tabelle->setCurrentIndex(tabelle->model()->index(127, 1));
    QTest::keyClick(tabelle, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(tabelle->gewaehlteZeile(), 127);
    QCOMPARE(f.l().datenpfad().zeile(), 127);
}

void TstForm1::fokusVerlassenPrueftDieZellen()
{
    TFenster f;
    f.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    auto *tabelle = f.kind<TRamTabelle>("RAMGrid");
    f.l().speicher().speichern(9, QStringLiteral("xx"));
    f.l().speicher().speichern(20, QStringLiteral("1.2.3"));
    tabelle->setFocus();
    QCoreApplication::processEvents();
    QVERIFY(tabelle->hasFocus());
    // Another widget of the window takes the focus.
    auto *anderes = new QLineEdit(f.form().centralWidget());
    anderes->show();
    anderes->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(f.meldungsTexte(),
             (QStringList{zelleFalsch(9), zelleFalsch(20)}));
    QVERIFY(!f.l().fenster().startAktiv);
}

// An edit of a cell goes back with "Rückgängig" (Strg+Z) and comes again with
// "Wiederholen"; the breakpoint's text stays in the status bar while the mouse moves,
// until the machine moves on; the address column shows dot, number and arrow.
void TstForm1::bearbeitungRueckgaengigUndHaltText()
{
    TFenster f;
    f.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    auto *tabelle = f.kind<TRamTabelle>("RAMGrid");
    QVERIFY(tabelle->columnWidth(0) >= TRamDelegate::adressBreiteMindestens(tabelle->font()));
    QAction *rueck = f.aktion(QStringLiteral("Rueckgaengig1"));
    QAction *wieder = f.aktion(QStringLiteral("Wiederholen1"));
    QVERIFY(!rueck->isEnabled());
    QLineEdit *editor = inZelleTippen(*tabelle, 3, QStringLiteral("01.000"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(f.l().speicher().zelle(3), QStringLiteral("01.000"));
    QVERIFY(rueck->isEnabled());
    // Back in order: Enter's move to the next row, then the edit.
    QCOMPARE(f.l().datenpfad().zeile(), 4);
    QTest::keyClick(tabelle, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(f.l().datenpfad().zeile(), 3);
    QCOMPARE(f.l().speicher().zelle(3), QStringLiteral("01.000"));
    QTest::keyClick(tabelle, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(f.l().speicher().zelle(3), QStringLiteral("00.000"));
    QVERIFY(wieder->isEnabled());
    QTest::keyClick(tabelle, Qt::Key_Y, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(f.l().speicher().zelle(3), QStringLiteral("01.000"));

    // Stopped at a breakpoint: the text outlives a hint, not the next step.
    auto *panel = f.kind<QLabel>("Panel1");
    f.l().haltepunktUmschalten(0);
    f.form().ansicht()->aktion(*lumbraAktionLesen(QStringLiteral("BEFEHL"), true));
    f.pauseAbwarten();
    QCOMPARE(panel->text(), QStringLiteral("Haltepunkt bei Zelle 000"));
    f.l().Hinweis(THinweisElement::PC);
    QVERIFY(panel->text() != QStringLiteral("Haltepunkt bei Zelle 000"));
    f.l().Hinweis(THinweisElement::Fenster);
    QCOMPARE(panel->text(), QStringLiteral("Haltepunkt bei Zelle 000"));
    f.form().ansicht()->aktion(*lumbraAktionLesen(QStringLiteral("STEP"), true));
    f.pauseAbwarten();
    QCOMPARE(panel->text(), QString());
}

void TstForm1::tabelleWaehrendEinesMikroschritts()
{
    TFenster f;
    auto *tabelle = f.kind<TRamTabelle>("RAMGrid");
    tabelle->setCurrentIndex(tabelle->model()->index(2, 1));
    // Inside the reset's pause the machine is inside a step: keys and clicks into the
    // table do not reach it.
    f.l().selbstAntreiben = false;
    f.l().ResetBtnClick();
    QVERIFY(f.l().pausiert());
    QTest::keyClicks(tabelle, QStringLiteral("7"));
    QTest::keyClick(tabelle, Qt::Key_Return);
    const QRect zelle = tabelle->visualRect(tabelle->model()->index(5, 1));
    QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, zelle.center());
    QCoreApplication::processEvents();
    QCOMPARE(tabelle->gewaehlteZeile(), 2);
    QCOMPARE(f.l().datenpfad().zeile(), 2);
    QCOMPARE(f.l().speicher().zelle(2), QStringLiteral("00.000"));
    QVERIFY(!f.l().ram().geaendert());
    QVERIFY(f.dialoge.gezeigt.isEmpty());
    // An editor already open: what is typed into it then is not taken, and the editor
    // shows the cell's text again, never a text the memory does not have.
    tabelle->edit(tabelle->model()->index(2, 1));
    auto *editor = qobject_cast<QLineEdit *>(tabelle->indexWidget(tabelle->model()->index(2, 1)));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, QStringLiteral("7"));
    QCOMPARE(editor->text(), QStringLiteral("00.000"));
    QCOMPARE(f.l().speicher().zelle(2), QStringLiteral("00.000"));
    QVERIFY(!f.l().ram().geaendert());
    // After the pause a key is taken again.
    f.zeit.vorruecken(300.0);
    QVERIFY(f.l().pauseWeiter());
    QTest::keyClicks(editor, QStringLiteral("7"));
    QCOMPARE(f.l().speicher().zelle(2), QStringLiteral("00.0007"));
    QVERIFY(f.l().ram().geaendert());
}

void TstForm1::hilfeDokumenteFehlen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("meldung");
    const QString lumbra = QStringLiteral("Die Datei Lumbra.htm existiert nicht im Hilfe-Unterverzeichnis!");
    const QString tutorium = QStringLiteral("Die Datei Quarzo.pdf existiert nicht im Hilfe-Unterverzeichnis!");
    QTest::newRow("Hilfe zum Modellrechner") << "HilfezumModellrechner1" << lumbra;
    QTest::newRow("Knopf 7") << "ToolButton7" << lumbra;
    QTest::newRow("Tutorium") << "Tutorium1" << tutorium;
    QTest::newRow("Knopf 8") << "ToolButton8" << tutorium;
}

void TstForm1::hilfeDokumenteFehlen()
{
    QFETCH(QString, name);
    QFETCH(QString, meldung);
    TFenster f;
    f.ausloesen(name);
    QCOMPARE(f.meldungsTexte(), QStringList{meldung});
    QCOMPARE(f.dialoge.gezeigt.first().art, TMeldungsArt::Fehler);
    QVERIFY(f.geoeffnet.isEmpty());
}

// Without a PDF viewer the tool button "Tutorium" shows the tutorial's HTML form in the
// program's help window.
void TstForm1::tutoriumOhnePdfBetrachter()
{
    TFenster f;
    f.desktopNimmt = false;
    hilfeAnlegen(f);
    QFile html(f.datei(QStringLiteral("Hilfe/Quarzo-Tutorium.html")));
    QVERIFY(html.open(QIODevice::WriteOnly));
    html.write("<html><head><title>Tutorium</title></head><body><p>Erstes Kapitel</p></body></html>");
    html.close();

    QWidget *knopf = f.kind<QToolBar>("ToolBar2")->widgetForAction(f.aktion(QStringLiteral("ToolButton8")));
    QVERIFY(knopf);
    QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->rect().center());

    QCOMPARE(f.geoeffnet.size(), 1);
    QCOMPARE(QFileInfo(f.geoeffnet.first().toLocalFile()).fileName(), QStringLiteral("Quarzo.pdf"));
    QCOMPARE(f.meldungsTexte(), QStringList{});
    QTextBrowser *browser = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Hilfefenster") && w->isVisible())
            browser = w->findChild<QTextBrowser *>();
    }
    QVERIFY(browser);
    QCOMPARE(QFileInfo(browser->source().toLocalFile()).canonicalFilePath(), QFileInfo(html).canonicalFilePath());
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Erstes Kapitel")));
    browser->window()->close();
}

void TstForm1::infoDialog()
{
    TFenster f;
    auto *info = f.form().infobox();
    QVERIFY(info);
    QCOMPARE(info->Version->text(), QStringLiteral("Version xxx"));
    f.ausloesen(QStringLiteral("Info1"));
    QCOMPARE(f.modalGezeigt, QStringList{"AboutBox"});
    QCOMPARE(info->windowTitle(), QStringLiteral("Info"));
    QCOMPARE(info->ProductName->text(), QStringLiteral("Lumbra"));
    QCOMPARE(info->Version->text(), QStringLiteral("Version 1.0.2.0"));
    QVERIFY(!info->ProgramIcon->pixmap().isNull());
    // The three windows were created in order: the main window, the editor, Info.
    const QObjectList kinder = f.form().children();
    QVERIFY(kinder.indexOf(f.form().mikrocodeDialog()) < kinder.indexOf(info));
}

QTEST_MAIN(TstForm1)
#include "tst_form1.moc"
