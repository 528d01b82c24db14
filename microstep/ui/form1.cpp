#include "form1.h"

#include "benutzeraktion.h"
#include "dialoge.h"
#include "fensterschale.h"
#include "lumbrafenstertexte.h"
#include "hilfe.h"
#include "infodialog.h"
#include "lumbra.h"
#include "lumbraaktionen.h"
#include "mcdlg.h"
#include "ramtabelle.h"
#include "schriften.h"
#include "werkzeugbilder.h"
#include "zeitbasis.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

#include "datenpfadansicht.h"

using namespace LumbraFensterTexte;

namespace {

const QColor silber(0xC0, 0xC0, 0xC0);

QString t(const char *quelle)
{
    return QCoreApplication::translate("TForm1", quelle);
}

QAction *menuePunkt(QMenu *menue, const char *name, const char *text)
{
    return ::menuePunkt(menue, "TForm1", name, text);
}

} // namespace

TForm1::TForm1(TLumbra &lumbra, IDialoge &dialoge, const QString &programmPfad,
               TAdressOeffner dokumentOeffnen, QWidget *parent)
    : QMainWindow(parent), m_lumbra(lumbra), m_dialoge(dialoge), m_programmPfad(programmPfad),
      m_dokumentOeffnen(std::move(dokumentOeffnen)),
      m_schliessen(dialoge, [this] { return m_lumbra.FormCloseQuery(); }, [this] { return m_lumbra.FormClose(); })
{
    setObjectName(QStringLiteral("Form1"));
    // A system menu and a minimise box, but no maximise box: the layout has one size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(schriftArial(13, true));
    QPalette p = palette();
    p.setColor(QPalette::Window, silber);
    setPalette(p);
    modalZeigen = [](QDialog &dialog) { return dialog.exec(); };

    fensterBauen();
    menuesBauen();
    werkzeugleisteBauen();
    groesseSetzen();

    connect(&m_lumbra, &TLumbra::fensterGeaendert, this, &TForm1::zustandZeigen);
    connect(&m_lumbra, &TLumbra::anzeigeGeaendert, this, &TForm1::anzeigeVormerken);

    // The pauses of start-up and reset are states of lumbra that the window ends on a
    // timer; the event loop runs meanwhile (the window repaints), and the user's actions
    // wait in the queue until the pause is over.
    m_lumbra.selbstAntreiben = false;
    m_lumbra.ausfuehrlicheMeldungen = true;
    m_pause = new QTimer(this);
    m_pause->setObjectName(QStringLiteral("Pause"));
    m_pause->setSingleShot(true);
    m_pause->setTimerType(Qt::PreciseTimer);
    connect(m_pause, &QTimer::timeout, this, &TForm1::pauseBeenden);
    m_schlange.frei = [this] { return !m_lumbra.pausiert(); };
    m_ansicht->einreihen = [this](std::function<void()> a) { spaeter(std::move(a)); };

    zustandZeigen();
    anzeigeZeigen();
}

TForm1::~TForm1()
{
    RAMGrid->abkoppeln();
    kinderStilllegen(*this);
}

void TForm1::fensterBauen()
{
    m_flaeche = new QWidget(this);
    m_flaeche->setObjectName(QStringLiteral("flaeche"));
    m_flaeche->setAutoFillBackground(true);
    setCentralWidget(m_flaeche);

    // The drawn data path covers the whole client area below the menu bar, in the
    // layout's client coordinates; the tool bar lies over its top 30 pixels, which the
    // drawing leaves free.
    m_ansicht = new TDatenpfadAnsicht(m_lumbra, m_dialoge, m_flaeche);
    auto *fuellen = new QVBoxLayout(m_flaeche);
    fuellen->setContentsMargins(0, 0, 0, 0);
    fuellen->setSpacing(0);
    fuellen->addWidget(m_ansicht);
    ToolBar2 = new QToolBar(m_flaeche);
    // After each of the view's actions, the table and the second panel follow at once.
    m_ansicht->nachAktion = [this] { anzeigeZeigen(); };

    TRamTabellenForm tabellenForm;
    tabellenForm.kopfAdresse = t(adresse);
    tabellenForm.kopfInhalt = t(inhalt);
    // The address column holds a breakpoint's dot and the program counter's arrow
    // beside the number (TRamDelegate::adressBreiteMindestens).
    tabellenForm.adressBreite = 60;
    tabellenForm.inhaltBreite = 60;
    tabellenForm.zeilenHoehe = 24;
    RAMGrid = new TRamTabelle(m_lumbra.speicher(), tabellenForm);
    RAMGrid->setObjectName(QStringLiteral("RAMGrid"));
    m_ansicht->setRamTabelle(RAMGrid);

    connect(RAMGrid, &TRamTabelle::zeileGewaehlt, this, [this](int zeile) {
        if (!m_tabelleFolgt)
            aktion(lumbraAktion("SELECT", zeile));
    });
    // Every change typed in place is stored through the core as it is typed, which counts
    // the RAM as edited (and drops it while a micro-step is in progress). The window
    // follows once afterwards, as after every change of the core.
    RAMGrid->modell()->textEintragen = [this](int zeile, const QString &text) {
        benutzeraktion(m_dialoge, [&] { lumbraAktionAusfuehren(m_lumbra, lumbraAktion("EDIT", zeile, text)); });
    };
    connect(RAMGrid, &TRamTabelle::verlassen, this, [this] { aktion(lumbraAktion("VERLASSEN")); });
    // Enter: the core checks the cells and moves its row on; the table moves its own
    // row right after this, so it is not made to follow here (it would move twice).
    RAMGrid->enterGetippt = [this] {
        benutzeraktion(m_dialoge, [this] { lumbraAktionAusfuehren(m_lumbra, lumbraAktion("ENTER")); });
    };
    // While a pause is in progress, clicks and keys into the table are dropped.
    RAMGrid->klickErlaubt = [this] { return !m_lumbra.pausiert(); };
    // Breakpoints: a click on a cell's address marks or unmarks it; the dots follow lumbra.
    RAMGrid->modell()->haltepunkt = [this](int zeile) { return m_lumbra.haltepunkt(zeile); };
    connect(RAMGrid, &TRamTabelle::haltepunktUmschalten, this,
            [this](int zeile) { aktion(lumbraAktion("HALTEPUNKT", zeile)); });
    connect(&m_lumbra, &TLumbra::haltepunkteGeaendert, RAMGrid->modell(), &TRamModell::adressenNeu);
    RAMGrid->installEventFilter(this);
    // In the window every edit of a cell can be taken back; what is typed into one
    // cell until its editor closes is one edit.
    m_lumbra.bearbeitungenImVerlauf = true;
    connect(RAMGrid, &TRamTabelle::editorGeschlossen, this, [this] { m_lumbra.bearbeitungAbschliessen(); });

    auto *leiste = statusBar();
    leiste->setObjectName(QStringLiteral("StatusBar1"));
    leiste->setSizeGripEnabled(false);
    m_panel1 = new QLabel(leiste);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setFixedWidth(550);
    m_panel2 = new QLabel(leiste);
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    for (QLabel *panel : {m_panel1, m_panel2}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFont(schriftArial(13, false));
    }
    leiste->addPermanentWidget(m_panel1);
    leiste->addPermanentWidget(m_panel2, 1);
}

void TForm1::menuesBauen()
{
    QMenuBar *leiste = menuBar();
    leiste->setObjectName(QStringLiteral("MainMenu1"));
    // Menus keep the desktop's menu font; the window's bold Arial is the drawing's.
    leiste->setFont(QApplication::font("QMenuBar"));

    QMenu *datei = leiste->addMenu(t(LumbraFensterTexte::datei));
    datei->setObjectName(QStringLiteral("Datei1"));
    QAction *oeffnenPunkt = menuePunkt(datei, "ffnen1", oeffnen);
    oeffnenPunkt->setShortcut(QKeySequence::Open);
    verbinden(oeffnenPunkt, "OEFFNEN");
    QAction *speichernPunkt = menuePunkt(datei, "Speichern1", speichern);
    speichernPunkt->setShortcut(QKeySequence::Save);
    verbinden(speichernPunkt, "SPEICHERN");
    verbinden(menuePunkt(datei, "Speichernunter1", speichernUnter), "SPEICHERNUNTER");
    datei->addSeparator();
    connect(menuePunkt(datei, "Beenden1", beenden), &QAction::triggered, this, &QWidget::close);

    QMenu *bearbeitenMenue = leiste->addMenu(t(bearbeiten));
    bearbeitenMenue->setObjectName(QStringLiteral("Bearbeiten1"));
    // Edits of cells, steps and clicks go back in one order: "Rückgängig" and
    // "Mikroschritt zurück" both take back the newest of them.
    Rueckgaengig1 = menuePunkt(bearbeitenMenue, "Rueckgaengig1", eingabeRueckgaengig);
    Rueckgaengig1->setShortcut(QKeySequence::Undo);
    verbinden(Rueckgaengig1, "RUECKGAENGIG");
    Wiederholen1 = menuePunkt(bearbeitenMenue, "Wiederholen1", eingabeWiederholen);
    // Strg+Y on every desktop (the desktop's own redo key besides, which on Linux is
    // Strg+Umschalt+Z): the help names Strg+Y.
    Wiederholen1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    verbinden(Wiederholen1, "WIEDERHOLEN");
    bearbeitenMenue->addSeparator();
    Programmstarten1 = menuePunkt(bearbeitenMenue, "Programmstarten1", programmStarten);
    verbinden(Programmstarten1, "PROGRAMMSTARTEN");
    verbinden(menuePunkt(bearbeitenMenue, "Programmbeenden1", programmBeenden), "PROGRAMMBEENDEN");
    Reset1 = menuePunkt(bearbeitenMenue, "Reset1", reset);
    verbinden(Reset1, "RESET");
    bearbeitenMenue->addSeparator();
    connect(menuePunkt(bearbeitenMenue, "Mikrocodebearbeiten1", mikrocodeBearbeiten), &QAction::triggered, this,
            &TForm1::Mikrocodebearbeiten1Click);
    bearbeitenMenue->addSeparator();
    Befehlausfuehren1 = menuePunkt(bearbeitenMenue, "Befehlausfuehren1", befehlAusfuehren);
    verbinden(Befehlausfuehren1, "BEFEHL");
    Mikroschrittzurueck1 = menuePunkt(bearbeitenMenue, "Mikroschrittzurueck1", mikroschrittZurueck);
    Mikroschrittzurueck1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    verbinden(Mikroschrittzurueck1, "BACK");

    // The student's own microcode (written by the editor's OK) gives way to the shipped one.
    QMenu *mikrocode = leiste->addMenu(t(mikrocodeMenu));
    mikrocode->setObjectName(QStringLiteral("Mikrocode1"));
    Wiederherstellen1 = menuePunkt(mikrocode, "AusgeliefertenMikrocodewiederherstellen1", ausgeliefertWiederherstellen);
    connect(Wiederherstellen1, &QAction::triggered, this,
            [this] { spaeter([this] { m_lumbra.mikrocodeDateien().wiederherstellen(); }); });
    // Only an own copy can give way; the file may also have gone meanwhile.
    connect(mikrocode, &QMenu::aboutToShow, this,
            [this] { Wiederherstellen1->setEnabled(m_lumbra.mikrocodeDateien().eigeneDa()); });

    // The view's settings, off at start: the drawing stays as it is until one is ticked.
    QMenu *ansichtMenue = leiste->addMenu(t(LumbraFensterTexte::ansicht));
    ansichtMenue->setObjectName(QStringLiteral("Ansicht1"));
    QAction *buswerte = menuePunkt(ansichtMenue, "Buswerteanzeigen1", buswerteAnzeigen);
    buswerte->setCheckable(true);
    connect(buswerte, &QAction::toggled, m_ansicht, &TDatenpfadAnsicht::setBuswerteZeigen);
    QAction *wege = menuePunkt(ansichtMenue, "AktiveWegehervorheben1", wegeHervorheben);
    wege->setCheckable(true);
    connect(wege, &QAction::toggled, m_ansicht, &TDatenpfadAnsicht::setWegeHervorheben);

    QMenu *hilfe = leiste->addMenu(t(hilfeMenu));
    hilfe->setObjectName(QStringLiteral("Hilfe1"));
    connect(menuePunkt(hilfe, "HilfezumModellrechner1", hilfeZumModellrechner), &QAction::triggered, this,
            &TForm1::HilfezumModellrechner1Click);
    connect(menuePunkt(hilfe, "Tutorium1", tutorium), &QAction::triggered, this, &TForm1::Tutorium1Click);
    hilfe->addSeparator();
    connect(menuePunkt(hilfe, "Info1", info), &QAction::triggered, this, &TForm1::Info1Click);
}

void TForm1::werkzeugleisteBauen()
{
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setMovable(false);
    ToolBar2->setFloatable(false);
    ToolBar2->setIconSize(QSize(16, 16));
    ToolBar2->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar2->setGeometry(0, 0, aussenBreite, TDatenpfadAnsicht::werkzeugleistenHoehe);
    ToolBar2->raise();

    int nummer = 0;
    auto knopf = [this, &nummer](TWerkzeugBild bild, const char *hinweis) {
        QAction *a = ToolBar2->addAction(werkzeugBild(bild), t(hinweis));
        a->setObjectName(QStringLiteral("ToolButton%1").arg(++nummer));
        a->setToolTip(t(hinweis));
        return a;
    };
    // The buttons do what the menu items do: the same actions and handlers.
    verbinden(knopf(TWerkzeugBild::Oeffnen, hinweisOeffnen), "OEFFNEN");
    verbinden(knopf(TWerkzeugBild::Speichern, hinweisSpeichern), "SPEICHERN");
    verbinden(knopf(TWerkzeugBild::SpeichernUnter, hinweisSpeichernUnter), "SPEICHERNUNTER");
    // Closes the window, unlike the menu item "Programm beenden", which stops the clock.
    connect(knopf(TWerkzeugBild::Beenden, hinweisBeenden), &QAction::triggered, this, &QWidget::close);
    ToolBar2->addSeparator();
    m_resetKnopf = knopf(TWerkzeugBild::Reset, hinweisReset);
    verbinden(m_resetKnopf, "RESET");
    connect(knopf(TWerkzeugBild::Mikrocode, hinweisMikrocode), &QAction::triggered, this,
            &TForm1::Mikrocodebearbeiten1Click);
    ToolBar2->addSeparator();
    connect(knopf(TWerkzeugBild::Hilfe, hinweisHilfe), &QAction::triggered, this,
            &TForm1::HilfezumModellrechner1Click);
    connect(knopf(TWerkzeugBild::Tutorium, hinweisTutorium), &QAction::triggered, this, &TForm1::Tutorium1Click);
    ToolBar2->addSeparator();
    m_befehlKnopf = knopf(TWerkzeugBild::Befehl, hinweisBefehl);
    verbinden(m_befehlKnopf, "BEFEHL");
}

void TForm1::groesseSetzen()
{
    // 811 × 600 outside: the window frame, once the window system has put one around
    // the window, comes off the window's own size.
    const QMargins rahmen = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize innen(aussenBreite - rahmen.left() - rahmen.right(), aussenHoehe - rahmen.top() - rahmen.bottom());
    if (size() != innen || minimumSize() != innen || maximumSize() != innen)
        setFixedSize(innen);
}

void TForm1::showEvent(QShowEvent *ereignis)
{
    QMainWindow::showEvent(ereignis);
    groesseSetzen();
    if (m_gezeigt)
        return;
    m_gezeigt = true;
    mittigStellen(*this);
    // The start-up runs once the window is on the screen and painted (or after a second
    // at most), so that the window shows during its pause.
    m_ansicht->installEventFilter(this);
    QTimer::singleShot(1000, this, &TForm1::starten);
}

void TForm1::starten()
{
    if (m_gestartet)
        return;
    m_gestartet = true;
    groesseSetzen();
    // The window is painted during the start-up's pause, which the event loop spends.
    ausfuehren([this] { m_lumbra.FormActivate(); });
    // After the start-up, not during its pause: it waits in the queue.
    if (!m_startDatei.isEmpty())
        spaeter([this] { m_lumbra.dateiOeffnen(m_startDatei); });
}

void TForm1::hinweisZeigen(const QString &text)
{
    m_startHinweis = text;
    zustandZeigen();
}

void TForm1::aktion(const TLumbraAktion &aktion)
{
    spaeter([this, aktion] { lumbraAktionAusfuehren(m_lumbra, aktion); });
}

void TForm1::spaeter(std::function<void()> handler)
{
    m_schlange.einreihen([this, handler = std::move(handler)] { ausfuehren(handler); });
}

void TForm1::verbinden(QAction *punkt, const char *name)
{
    connect(punkt, &QAction::triggered, this, [this, a = lumbraAktion(name)] { aktion(a); });
}

void TForm1::ausfuehren(const std::function<void()> &handler)
{
    benutzeraktion(m_dialoge, handler);
    anzeigeZeigen();
    pausePlanen();
}

void TForm1::pausePlanen()
{
    if (!m_lumbra.pausiert()) {
        m_pause->stop();
        return;
    }
    // On a simulated clock the pause ends as soon as the event loop has run once (the
    // window painted); then it jumps to its end.
    IZeitbasis &zeit = m_lumbra.zeit();
    const double rest = m_lumbra.pauseBis() - zeit.elapsedMs();
    m_pause->start(rest > 0 && !zeit.simuliert() ? int(std::ceil(rest)) : 0);
}

void TForm1::pauseBeenden()
{
    if (m_lumbra.zeit().simuliert() && m_lumbra.pausiert())
        m_lumbra.zeit().warteBis(m_lumbra.pauseBis());
    benutzeraktion(m_dialoge, [this] { m_lumbra.pauseWeiter(); });
    anzeigeZeigen();
    if (m_lumbra.pausiert()) {
        pausePlanen();
        return;
    }
    // What the user did during the pause runs now, in its order.
    m_schlange.abarbeiten();
}

void TForm1::zustandZeigen()
{
    const TLumbraFenster &z = m_lumbra.fenster();
    setWindowTitle(z.titel);
    ToolBar2->setEnabled(z.werkzeugleisteAktiv);
    m_resetKnopf->setEnabled(z.resetMenueAktiv);
    Reset1->setEnabled(z.resetMenueAktiv);
    Programmstarten1->setEnabled(z.programmStartenAktiv);
    Befehlausfuehren1->setEnabled(z.befehlAktiv);
    m_befehlKnopf->setEnabled(z.befehlAktiv);
    Mikroschrittzurueck1->setEnabled(z.zurueckAktiv);
    Rueckgaengig1->setEnabled(z.zurueckAktiv);
    Wiederholen1->setEnabled(z.wiederholenAktiv);
    // The hint of what the mouse is over; else the breakpoint the machine stands at; else
    // the note of the start, until the first hint or stop takes its place.
    if (!z.hinweis.isEmpty() || !z.haltText.isEmpty())
        m_startHinweis.clear();
    m_panel1->setText(!z.hinweis.isEmpty() ? z.hinweis : !z.haltText.isEmpty() ? z.haltText : m_startHinweis);
    Wiederherstellen1->setEnabled(z.eigenerMikrocode);
}

void TForm1::anzeigeVormerken()
{
    // Many changes arrive within one action; the window follows once afterwards (or in
    // the event processing inside a micro-step).
    if (m_anzeigeVorgemerkt)
        return;
    m_anzeigeVorgemerkt = true;
    QMetaObject::invokeMethod(this, &TForm1::anzeigeZeigen, Qt::QueuedConnection);
}

void TForm1::anzeigeZeigen()
{
    m_anzeigeVorgemerkt = false;
    m_panel2->setText(m_lumbra.datenpfad().statusText());
    // The cell the PC register points at is marked as in quarzo.
    RAMGrid->modell()->setMarke(int(m_lumbra.datenpfad().PC.registerInhalt()));
    const int zeile = m_lumbra.datenpfad().zeile();
    if (RAMGrid->gewaehlteZeile() != zeile) {
        m_tabelleFolgt = true;
        RAMGrid->zeileWaehlen(zeile);
        m_tabelleFolgt = false;
    }
    // Cells written by the Write gate or a file show now, not at the table's next frame.
    RAMGrid->modell()->ausstehendeZeigen();
}

bool TForm1::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // Keys typed into the table inside a pause (lumbra is inside a step) are dropped.
    if (objekt == RAMGrid && ereignis->type() == QEvent::KeyPress && m_lumbra.pausiert())
        return true;
    // The first painting of the data path: the window is on the screen.
    if (objekt == m_ansicht && ereignis->type() == QEvent::Paint && !m_gestartet)
        QTimer::singleShot(0, this, &TForm1::starten);
    return QMainWindow::eventFilter(objekt, ereignis);
}

void TForm1::closeEvent(QCloseEvent *ereignis)
{
    // Refused while the clock runs or a pause lasts; then the question about edited cells.
    if (!m_schliessen.entscheiden(*ereignis))
        return;
    if (m_mcDlg)
        m_mcDlg->close();
    if (m_infobox)
        m_infobox->close();
}

void TForm1::Mikrocodebearbeiten1Click()
{
    if (!m_mcDlg)
        return;
    // Cancelled, the editor changes nothing; its OK hands the table to the sequencer.
    if (modalZeigen(*m_mcDlg) == QDialog::Accepted)
        aktion(lumbraAktion("MIKROCODE"));
}

void TForm1::HilfezumModellrechner1Click()
{
    hilfeDokumentOeffnen(m_dialoge, m_programmPfad, QStringLiteral("Lumbra.htm"), t(hilfeFehlt),
                         [this](const QString &pfad) { return m_dokumentOeffnen(QUrl::fromLocalFile(pfad)); });
}

// The menu item's name is "Tutorium1" here and "utorium1" in quarzo, as each program's
// window names it; both open the one tutorial of the kit.
void TForm1::Tutorium1Click()
{
    tutoriumOeffnen(m_dialoge, m_programmPfad, t(tutoriumFehlt),
                    [this](const QString &pfad) { return m_dokumentOeffnen(QUrl::fromLocalFile(pfad)); });
}

void TForm1::Info1Click()
{
    if (!m_infobox)
        return;
    m_infobox->versionZeigen(m_lumbra.version());
    modalZeigen(*m_infobox);
}
