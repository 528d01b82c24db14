#include "mainform.h"

#include "aktionen.h"
#include "benutzeraktion.h"
#include "dialoge.h"
#include "fensterschale.h"
#include "fenstertexte.h"
#include "hilfe.h"
#include "infodialog.h"
#include "maschine.h"
#include "pins.h"
#include "programmsymbol.h"
#include "ramtabelle.h"
#include "rueckuebersetzung.h"
#include "schriften.h"
#include "tastatur.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Colours of the designed layout.
const QColor gruen(0x00, 0x80, 0x00);         // the window (quarzoSymbol's board is the same)
const QColor dunkelgrau(0x80, 0x80, 0x80);    // the three bars beside the display
const QColor schattengrau(0x69, 0x69, 0x69);  // the key field

// The client area's height as designed; the menu bar comes on top of it.
constexpr int flaechenHoehe = 399;
constexpr int flaechenBreite = 731;

// The control keys inside the key field (positions relative to it).
struct TSteuertaste
{
    const char *name;
    const char *beschriftung;
    const char *hinweis;
    QRect ort;
    const char *aktion; // its name in the machine's action table
};

const TSteuertaste steuertasten[] = {
    {"StepBtn", "STEP", FensterTexte::hinweisStep, {48, 64, 73, 41}, "STEP"},
    {"StopBtn", "STOP", FensterTexte::hinweisStop, {136, 64, 73, 41}, "STOP"},
    {"RunBtn", "RUN", FensterTexte::hinweisRun, {224, 64, 73, 41}, "RUN"},
    {"CASBtn", "RAMS", FensterTexte::hinweisRams, {312, 64, 73, 41}, "RAMS"},
    {"CLRBtn", "CLR", FensterTexte::hinweisClr, {88, 120, 73, 41}, "CLR"},
    {"ACCBtn", "ACC", FensterTexte::hinweisAcc, {176, 120, 73, 41}, "ACC"},
    {"CALBtn", "RAML", FensterTexte::hinweisRaml, {264, 120, 73, 41}, "RAML"},
    {"PCBtn", "PC", FensterTexte::hinweisPc, {88, 176, 73, 41}, "PC"},
    {"OUTBtn", "OUT", FensterTexte::hinweisOut, {176, 176, 73, 41}, "OUT"},
    {"INPBtn", "INP", FensterTexte::hinweisInp, {264, 176, 73, 41}, "INP"},
};

QAction *menuePunkt(QMenu *menue, const char *name, const char *text)
{
    return ::menuePunkt(menue, "TMainForm", name, text);
}

// The instructions' column as wide as its widest text (every mnemonic with three
// operand digits, and the header) needs in the table's font, with a cell's margins.
int befehlsBreite(const QFont &schrift, const QString &kopf)
{
    const QFontMetrics masse(schrift);
    int breite = masse.horizontalAdvance(kopf);
    for (int opcode = 0; opcode < 100; ++opcode) {
        const QString text = befehlsText(QStringLiteral("%1.888").arg(opcode, 2, 10, QLatin1Char('0')));
        breite = qMax(breite, masse.horizontalAdvance(text));
    }
    return breite + 16;
}

} // namespace

TMainForm::TMainForm(TMaschine &maschine, IDialoge &dialoge, const QString &programmPfad,
                     TDokumentOeffner dokumentOeffnen, QWidget *parent)
    : QMainWindow(parent), m(maschine), m_dialoge(dialoge), m_programmPfad(programmPfad),
      m_dokumentOeffnen(std::move(dokumentOeffnen)),
      m_schliessen(
          dialoge, [this] { return m.schliessenErlaubt(); },
          [this] { return (!quelltextSichernFragen || quelltextSichernFragen()) && m.FormClose(); })
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowIcon(programmSymbol(quarzoSymbol));
    modalZeigen = [](QDialog &dialog) { return dialog.exec(); };

    fensterBauen();
    tastenBauen();
    menuesBauen();
    new TTastatur(*this);

    connect(&m, &TMaschine::anzeigeGeaendert, this, &TMainForm::anzeigen);
    connect(&m, &TMaschine::fensterGeaendert, this, &TMainForm::zustandZeigen);
    connect(&m, &TMaschine::fokusAufPC, PCBtn, [this] { PCBtn->setFocus(); });
    connect(&m, &TMaschine::haltepunkteGeaendert, this, [this] { RAMGrid->modell()->adressenNeu(); });
    connect(&m, &TMaschine::verlaufBeendet, this, &TMainForm::zurueckZeigen);
    connect(&m, &TMaschine::verlaufGeaendert, this, &TMainForm::zurueckZeigen);
    // In the window every edit of cells can be taken back.
    m.bearbeitungenImVerlauf = true;

    // The window drives RUN and the delays of vzg in slices, from a timer: between two
    // slices the event loop runs, the window repaints, and input acts as it would between
    // two instructions. Input that comes while an instruction has not yet ended waits in
    // the queue until it has.
    m.selbstAntreiben = false;
    m_lauf = new QTimer(this);
    m_lauf->setObjectName(QStringLiteral("Lauf"));
    m_lauf->setSingleShot(true);
    m_lauf->setTimerType(Qt::PreciseTimer);
    connect(m_lauf, &QTimer::timeout, this, &TMainForm::antreiben);
    m_schlange.frei = [this] { return !m.imBefehl(); };

    // The three windows are created at start: this one, then the Info dialog (the
    // program adds the assembler window).
    namespace T = FensterTexte;
    m_infobox = new TInfoDialog({"Tinfobox", T::infoTitel, T::produkt, T::version, T::versionUnbekannt, T::lernsystem,
                                 T::kommentar},
                                quarzoSymbol, QStringLiteral("infobox"), this);

    anzeigen(m.anzeige());
    zustandZeigen();
}

void TMainForm::portHinweiseSetzen()
{
    for (int n = 1; n <= 4; ++n) {
        const QString geraet = portGeraet ? portGeraet(n) : QString();
        m_comItems[n - 1]->setToolTip(geraet.isEmpty() ? QString() : tr(FensterTexte::portGeraet).arg(geraet));
    }
}

void TMainForm::anzeigen(const QString &text)
{
    Edit1->setText(text);
    // A line edit scrolls to its cursor, which setText puts at the end; a text wider than
    // the field (a large Akku value) would lose its first letter, the one that says what
    // the display shows.
    Edit1->setCursorPosition(0);
}

TMainForm::~TMainForm()
{
    RAMGrid->abkoppeln();
    kinderStilllegen(*this);
}

int TMainForm::breiteOhneTabelle() const
{
    return 2 * Panel1->x() + Panel1->width();
}

int TMainForm::breiteMitTabelle() const
{
    return 3 * Panel1->x() + Panel1->width() + RAMGrid->width();
}

void TMainForm::fensterBauen()
{
    m_flaeche = new QWidget(this);
    m_flaeche->setObjectName(QStringLiteral("flaeche"));
    m_flaeche->setFixedSize(flaechenBreite, flaechenHoehe);
    m_flaeche->setAutoFillBackground(true);
    QPalette p = m_flaeche->palette();
    p.setColor(QPalette::Window, gruen);
    m_flaeche->setPalette(p);
    m_flaeche->setFont(schriftArial(16, true));
    setCentralWidget(m_flaeche);

    // The trainer's display: red characters on black, read-only.
    Edit1 = new QLineEdit(m_flaeche);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(32, 24, 241, 88);
    Edit1->setReadOnly(true);
    Edit1->setFocusPolicy(Qt::NoFocus);
    Edit1->setContextMenuPolicy(Qt::NoContextMenu);
    Edit1->setFrame(true);
    QFont anzeigeSchrift = schriftMsSansSerif(68, true);
    // The designed bitmap font is narrower than its stand-in; the stand-in is condensed
    // so that the longest texts ("C00.000", "P   .000") fit.
    anzeigeSchrift.setStretch(84);
    Edit1->setFont(anzeigeSchrift);
    QPalette ap = Edit1->palette();
    ap.setColor(QPalette::Base, Qt::black);
    ap.setColor(QPalette::Text, Qt::red);
    ap.setColor(QPalette::Highlight, Qt::black);
    ap.setColor(QPalette::HighlightedText, Qt::red);
    Edit1->setPalette(ap);

    // The key field: sunken, single border, dark shadow grey.
    auto *feld = new QFrame(m_flaeche);
    feld->setObjectName(QStringLiteral("Panel1"));
    feld->setGeometry(32, 136, 425, 233);
    feld->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    feld->setLineWidth(1);
    feld->setAutoFillBackground(true);
    QPalette fp = feld->palette();
    fp.setColor(QPalette::Window, schattengrau);
    feld->setPalette(fp);
    Panel1 = feld;

    // The logo: three bars with " Quarzo " across the middle one.
    for (int i = 0; i < 3; ++i) {
        auto *balken = new QFrame(m_flaeche);
        balken->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        balken->setGeometry(296, 24 + 16 * i, 137, 10);
        balken->setAutoFillBackground(true);
        QPalette bp = balken->palette();
        bp.setColor(QPalette::Window, dunkelgrau);
        balken->setPalette(bp);
    }
    Label1 = new QLabel(tr(FensterTexte::logo), m_flaeche);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(334, 36);
    Label1->setAutoFillBackground(true);
    Label1->adjustSize();

    Label2 = new QLabel(m_flaeche);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(296, 112, 177, 20);

    // The strip below the key field, empty until RUN stops at a breakpoint.
    Label3 = new QLabel(m_flaeche);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(32, 373, 425, 22);

    // The port panel and the level selection, shown while a port is chosen.
    // Until the port's own panel is put in (setComPanel), an empty frame keeps its place.
    Com1 = new QFrame(m_flaeche);
    Com1->setObjectName(QStringLiteral("Com1"));
    Com1->setGeometry(296, 80, 57, 25);

    ComTypGroup = new QGroupBox(m_flaeche);
    ComTypGroup->setObjectName(QStringLiteral("ComTypGroup"));
    ComTypGroup->setGeometry(352, 66, 121, 40);
    ComTypGroup->setFont(schriftArialNarrow(13, true));
    auto *reihe = new QHBoxLayout(ComTypGroup);
    reihe->setContentsMargins(6, 2, 2, 2);
    m_rs232 = new QRadioButton(QStringLiteral("RS232"), ComTypGroup);
    m_rs232->setObjectName(QStringLiteral("RS232"));
    m_ttl = new QRadioButton(QStringLiteral("TTL"), ComTypGroup);
    m_ttl->setObjectName(QStringLiteral("TTL"));
    reihe->addWidget(m_rs232);
    reihe->addWidget(m_ttl);
    // No handler of its own: the machine's mapping reads the choice at every pin access.
    connect(m_rs232, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            aktion([this] { aktionAusfuehren(m, u"RS232"); });
    });
    connect(m_ttl, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            aktion([this] { aktionAusfuehren(m, u"TTL"); });
    });

    // The RAM table beside the key field; the window's width cuts it off when hidden.
    // Both columns fit beside the vertical scroll bar: the address column a little
    // narrower than the designed 100 pixels, the content column takes the rest, so the
    // table never scrolls sideways. It shows the cells up to the last address.
    TRamTabellenForm tabellenForm;
    tabellenForm.kopfAdresse = tr(FensterTexte::adresse);
    tabellenForm.kopfInhalt = tr(FensterTexte::inhalt);
    tabellenForm.adressBreite = 88;
    tabellenForm.inhaltBreite = 0;
    tabellenForm.zeilenzahl = [this] { return m.zustand().letzteAdresse + 1; };
    tabellenForm.befehlsText = befehlsText;
    tabellenForm.kopfBefehl = tr(FensterTexte::befehl);
    tabellenForm.befehlBreite = befehlsBreite(schriftArial(16, true), tabellenForm.kopfBefehl);
    RAMGrid = new TRamTabelle(m.speicher(), tabellenForm, m_flaeche);
    RAMGrid->setObjectName(QStringLiteral("RAMGrid"));
    RAMGrid->setGeometry(488, 24, 209, 345);
    RAMGrid->setFont(schriftArial(16, true));
    RAMGrid->zeichenGetippt = [this] { m.RAMGridKeyPress(); };
    // The keypad's keys are the keypad's unless a cell's editor is open (a double click,
    // Enter or F2 opens it): a key never goes into a cell the user did not open.
    RAMGrid->tasteDesFensters = &TTastatur::istTastenfeldTaste;
    // Typed text is an edit of the history: all that is typed into one cell before its
    // editor closes is one entry.
    RAMGrid->modell()->textEintragen = [this](int zeile, const QString &text) {
        m.zellenBearbeiten([&] { m.speichern(quint16(zeile), text); });
    };
    connect(RAMGrid, &TRamTabelle::editorGeschlossen, this, [this] { m.bearbeitungAbschliessen(); });
    // Breakpoints: the machine holds them, the table draws them and asks for changes.
    RAMGrid->modell()->haltepunkt = [this](int zeile) { return m.haltepunkt(quint16(zeile)); };
    connect(RAMGrid, &TRamTabelle::haltepunktUmschalten, this,
            [this](int zeile) { aktion([this, zeile] { m.haltepunktUmschalten(quint16(zeile)); }); });
    RAMGrid->klickErlaubt = [this] {
        // Inside an instruction the click cannot be answered yet: it is refused, and its
        // check (the warning and STOP while a program runs) follows the instruction.
        if (m.imBefehl()) {
            aktion([this] { m.RAMGridClick(); });
            return false;
        }
        bool erlaubt = true;
        ausfuehren([this, &erlaubt] { erlaubt = m.RAMGridClick(); });
        return erlaubt;
    };
    RAMGrid->hide();
}

void TMainForm::tastenBauen()
{
    auto neueTaste = [this](const QString &name, const QString &beschriftung, const QRect &ort) {
        auto *t = new QPushButton(beschriftung, Panel1);
        t->setObjectName(name);
        t->setGeometry(ort);
        return t;
    };
    for (int ziffer = 0; ziffer <= 9; ++ziffer) {
        const QRect ort = ziffer == 0 ? QRect(16, 16, 33, 25) : QRect(56 + 40 * (ziffer - 1), 16, 33, 25);
        QPushButton *t = neueTaste(QStringLiteral("Btn%1").arg(ziffer), QString::number(ziffer), ort);
        verbinden(t, QString::number(ziffer));
    }
    for (const TSteuertaste &s : steuertasten) {
        QPushButton *t = neueTaste(QLatin1String(s.name), QLatin1String(s.beschriftung), s.ort);
        t->setToolTip(tr(s.hinweis));
        verbinden(t, QLatin1String(s.aktion));
        if (qstrcmp(s.name, "PCBtn") == 0)
            PCBtn = t;
    }
}

void TMainForm::menuesBauen()
{
    QMenuBar *leiste = menuBar();
    leiste->setObjectName(QStringLiteral("MainMenu1"));

    QMenu *datei = leiste->addMenu(tr(FensterTexte::datei));
    datei->setObjectName(QStringLiteral("Datei1"));
    verbinden(menuePunkt(datei, "Neu1", FensterTexte::neu), QStringLiteral("NEU"));
    QAction *oeffnen = menuePunkt(datei, "ffnen1", FensterTexte::oeffnen);
    oeffnen->setShortcut(QKeySequence::Open);
    verbinden(oeffnen, QStringLiteral("OEFFNEN"));
    QAction *speichern = menuePunkt(datei, "Speichern1", FensterTexte::speichern);
    speichern->setShortcut(QKeySequence::Save);
    verbinden(speichern, QStringLiteral("SPEICHERN"));
    verbinden(menuePunkt(datei, "Speichernunter1", FensterTexte::speichernUnter), QStringLiteral("SPEICHERNUNTER"));
    datei->addSeparator();
    connect(menuePunkt(datei, "Beenden1", FensterTexte::beenden), &QAction::triggered, this, &QWidget::close);

    QMenu *bearbeiten = leiste->addMenu(tr(FensterTexte::bearbeiten));
    bearbeiten->setObjectName(QStringLiteral("Bearbeiten1"));
    // Edits of cells and executed instructions go back in one order: "Rückgängig" and
    // "Schritt zurück" both take back the newest of them.
    Rueckgaengig1 = menuePunkt(bearbeiten, "Rueckgaengig1", FensterTexte::rueckgaengig);
    Rueckgaengig1->setShortcut(QKeySequence::Undo);
    Rueckgaengig1->setEnabled(false);
    verbinden(Rueckgaengig1, QStringLiteral("RUECKGAENGIG"));
    Wiederholen1 = menuePunkt(bearbeiten, "Wiederholen1", FensterTexte::wiederholen);
    // Strg+Y on every desktop (the desktop's own redo key besides, which on Linux is
    // Strg+Umschalt+Z): the help names Strg+Y.
    Wiederholen1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Wiederholen1->setEnabled(false);
    verbinden(Wiederholen1, QStringLiteral("WIEDERHOLEN"));
    Schrittzurueck1 = menuePunkt(bearbeiten, "Schrittzurueck1", FensterTexte::schrittZurueck);
    Schrittzurueck1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    Schrittzurueck1->setEnabled(false);
    verbinden(Schrittzurueck1, QStringLiteral("BACK"));
    bearbeiten->addSeparator();
    RAManzeigen1 = menuePunkt(bearbeiten, "RAManzeigen1", FensterTexte::ramAnzeigen);
    RAManzeigen1->setCheckable(true);
    verbinden(RAManzeigen1, QStringLiteral("RAMANZEIGEN"));
    verbinden(menuePunkt(bearbeiten, "RAMLschen1", FensterTexte::ramLoeschen), QStringLiteral("RAMLOESCHEN"));
    connect(menuePunkt(bearbeiten, "Assembler1", FensterTexte::assembler), &QAction::triggered, this,
            &TMainForm::Assembler1Click);
    bearbeiten->addSeparator();

    QMenu *schnittstelle = bearbeiten->addMenu(tr(FensterTexte::schnittstelle));
    schnittstelle->setObjectName(QStringLiteral("Schnittstelle1"));
    // One radio group; "COM aus" belongs to it without a radio mark. Which item carries
    // the tick is the machine's state, so the group allows none.
    auto *portGruppe = new QActionGroup(this);
    portGruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int n = 1; n <= 4; ++n) {
        QAction *a = schnittstelle->addAction(tr(FensterTexte::comN).arg(n));
        a->setObjectName(QStringLiteral("COM%1").arg(n) + QLatin1Char('1'));
        a->setCheckable(true);
        a->setData(n); // the item's tag: the port number
        portGruppe->addAction(a);
        m_comItems[n - 1] = a;
        verbinden(a, QStringLiteral("COM%1").arg(n));
    }
    // Each item's hint names the device behind it, looked up when the menu opens: the
    // assignment may come from the command line after the window was built.
    schnittstelle->setToolTipsVisible(true);
    connect(schnittstelle, &QMenu::aboutToShow, this, &TMainForm::portHinweiseSetzen);
    verbinden(menuePunkt(schnittstelle, "COMaus1", FensterTexte::comAus), QStringLiteral("COMAUS"));
    bearbeiten->addSeparator();

    Interrupttyp1 = bearbeiten->addMenu(tr(FensterTexte::interrupttyp));
    Interrupttyp1->setObjectName(QStringLiteral("Interrupttyp1"));
    auto *irGruppe = new QActionGroup(this);
    irGruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    keinInterrupt1 = menuePunkt(Interrupttyp1, "keinInterrupt1", FensterTexte::keinInterrupt);
    InterruptHL = menuePunkt(Interrupttyp1, "InterruptHL", FensterTexte::interruptHL);
    InterruptLH = menuePunkt(Interrupttyp1, "InterruptLH", FensterTexte::interruptLH);
    for (QAction *a : {keinInterrupt1, InterruptHL, InterruptLH}) {
        a->setCheckable(true);
        irGruppe->addAction(a);
    }
    verbinden(keinInterrupt1, QStringLiteral("IRAUS"));
    verbinden(InterruptHL, QStringLiteral("IRHL"));
    verbinden(InterruptLH, QStringLiteral("IRLH"));
    bearbeiten->addSeparator();

    Upload1 = menuePunkt(bearbeiten, "Upload1", FensterTexte::upload);
    connect(Upload1, &QAction::triggered, this, &TMainForm::Upload1Click);

    // "Ansicht" (before "Hilfe"): the instruction column and the tempo of RUN.
    QMenu *ansicht = leiste->addMenu(tr(FensterTexte::ansicht));
    ansicht->setObjectName(QStringLiteral("Ansicht1"));
    BefehleAnzeigen1 = menuePunkt(ansicht, "BefehleAnzeigen1", FensterTexte::befehleAnzeigen);
    BefehleAnzeigen1->setCheckable(true);
    verbinden(BefehleAnzeigen1, QStringLiteral("BEFEHLEANZEIGEN"));
    QMenu *tempo = ansicht->addMenu(tr(FensterTexte::tempo));
    tempo->setObjectName(QStringLiteral("Tempo1"));
    auto *tempoGruppe = new QActionGroup(this);
    for (int befehle : TMaschine::tempi) {
        const QString text = befehle == 0   ? tr(FensterTexte::volleGeschwindigkeit)
                             : befehle == 1 ? tr(FensterTexte::einBefehlProSekunde)
                                            : tr(FensterTexte::befehleProSekunde).arg(befehle);
        QAction *a = tempo->addAction(text);
        a->setObjectName(QStringLiteral("Tempo%1").arg(befehle));
        a->setCheckable(true);
        tempoGruppe->addAction(a);
        m_tempoItems.append(a);
        verbinden(a, QStringLiteral("TEMPO%1").arg(befehle));
    }

    QMenu *hilfe = leiste->addMenu(tr(FensterTexte::hilfeMenu));
    hilfe->setObjectName(QStringLiteral("Hilfe1"));
    connect(menuePunkt(hilfe, "Hilfe2", FensterTexte::hilfe), &QAction::triggered, this, &TMainForm::Hilfe2Click);
    connect(menuePunkt(hilfe, "utorium1", FensterTexte::tutorium), &QAction::triggered, this,
            &TMainForm::utorium1Click);
    hilfe->addSeparator();
    connect(menuePunkt(hilfe, "Info1", FensterTexte::info), &QAction::triggered, this, &TMainForm::Info1Click);
}

void TMainForm::setComPanel(QWidget *panel)
{
    panel->setParent(m_flaeche);
    panel->setObjectName(QStringLiteral("Com1"));
    panel->setGeometry(Com1->geometry());
    delete Com1;
    Com1 = panel;
    zustandZeigen();
}

void TMainForm::aktion(std::function<void()> handler)
{
    m_schlange.einreihen([this, handler = std::move(handler)] { ausfuehren(handler); });
}

void TMainForm::hinweisZeigen(const QString &text)
{
    m_hinweis = text;
    zustandZeigen();
}

void TMainForm::ausfuehren(const std::function<void()> &handler)
{
    // The note of the start is read once the user acts.
    if (!m_hinweis.isEmpty()) {
        m_hinweis.clear();
        zustandZeigen();
    }
    ++m_aktionsTiefe;
    benutzeraktion(m_dialoge, handler);
    --m_aktionsTiefe;
    // Cells written during the action are shown now, not at the table's next frame, so
    // the table is current after a step, STOP, a file or "RAM löschen".
    RAMGrid->modell()->ausstehendeZeigen();
    pcMarkeZeigen();
    laufPlanen(0.0);
    zurueckZeigen();
}

void TMainForm::zurueckZeigen()
{
    Schrittzurueck1->setEnabled(m.zurueckMoeglich());
    Rueckgaengig1->setEnabled(m.zurueckMoeglich());
    Wiederholen1->setEnabled(m.wiederholenMoeglich());
}

void TMainForm::tempoFolgen()
{
    // At a tempo the cells an instruction wrote are shown with it, not at the next frame.
    if (m.tempo() == 0)
        return;
    RAMGrid->modell()->ausstehendeZeigen();
}

void TMainForm::pcMarkeZeigen()
{
    RAMGrid->modell()->setMarke(m.zustand().pc);
}

void TMainForm::laufPlanen(double bisMs)
{
    if (!m.arbeitet()) {
        m_lauf->stop();
        return;
    }
    // A long delay sleeps on the timer until shortly before its end and spins the last
    // bit, so that it ends on time; on a simulated clock it jumps to its end. Everything
    // else goes on as soon as the event loop has run once.
    const double rest = bisMs - m.pins().elapsedMs();
    if (rest > 0 && (rest <= 1.5 || m.pins().zeitSimuliert())) {
        m.pins().warteBis(bisMs);
        m_lauf->start(0);
        return;
    }
    m_lauf->start(rest > 1.5 ? int(rest) - 1 : 0);
}

void TMainForm::antreiben()
{
    // While a user action is still at work (its box or dialog open, the upload between
    // two cells), the program waits behind it, as it would behind a handler; the end of
    // that action lets it go on.
    if (m_aktionsTiefe > 0 || !m.arbeitet())
        return;
    TMaschine::TScheibe s;
    ++m_aktionsTiefe;
    benutzeraktion(m_dialoge, [&] { s = m.scheibe(scheibeMs); });
    --m_aktionsTiefe;
    // The mark follows the program counter from slice to slice, and is where it stopped.
    pcMarkeZeigen();
    if (s.befehle > 0)
        tempoFolgen();
    // Input that waited for the end of an instruction runs now, in its order.
    m_schlange.abarbeiten();
    if (m_aktionsTiefe == 0)
        laufPlanen(s.ende == TMaschine::TScheibenEnde::Warten ? s.bisMs : 0.0);
    zurueckZeigen();
}

void TMainForm::verbinden(QAbstractButton *taste, const QString &name)
{
    Q_ASSERT(aktionFinden(name));
    connect(taste, &QAbstractButton::clicked, this, [this, name] { aktion([this, name] { aktionAusfuehren(m, name); }); });
}

void TMainForm::verbinden(QAction *punkt, const QString &name)
{
    Q_ASSERT(aktionFinden(name));
    connect(punkt, &QAction::triggered, this, [this, punkt, name] {
        aktion([this, name] { aktionAusfuehren(m, name); });
        // Qt ticks a checkable item on its own before the machine has decided; when the
        // machine's state did not change (a port that failed to open), no change is
        // announced, so the tick is set back here.
        if (punkt->isCheckable())
            zustandZeigen();
    });
}

void TMainForm::zustandZeigen()
{
    const TFensterZustand &z = m.fenster();
    setWindowTitle(z.titel);
    // The instructions' column widens the table, the area and the window by its width,
    // and cleared they return to the widths they had.
    RAMGrid->setBefehleZeigen(z.befehleSichtbar);
    m_flaeche->setFixedSize(flaechenBreite + (z.befehleSichtbar ? RAMGrid->befehlBreite() : 0), flaechenHoehe);
    BefehleAnzeigen1->setChecked(z.befehleSichtbar);
    const int breite = z.ramSichtbar ? breiteMitTabelle() : breiteOhneTabelle();
    const int hoehe = flaechenHoehe + menuBar()->sizeHint().height();
    if (width() != breite || height() != hoehe)
        setFixedSize(breite, hoehe);
    RAMGrid->setVisible(z.ramSichtbar);
    RAManzeigen1->setChecked(z.ramSichtbar);

    for (int n = 1; n <= 4; ++n)
        m_comItems[n - 1]->setChecked(z.portHaken == n);
    Interrupttyp1->menuAction()->setEnabled(z.interruptMenuAktiv);
    keinInterrupt1->setChecked(z.interruptWahl == TInterruptWahl::Kein);
    InterruptHL->setChecked(z.interruptWahl == TInterruptWahl::HL);
    InterruptLH->setChecked(z.interruptWahl == TInterruptWahl::LH);
    Upload1->setEnabled(z.uploadAktiv);
    Label2->setText(z.label2);
    Label3->setText(z.haltText.isEmpty() ? m_hinweis : z.haltText);
    for (int i = 0; i < m_tempoItems.size(); ++i)
        m_tempoItems[i]->setChecked(TMaschine::tempi[std::size_t(i)] == z.tempo);

    Com1->setVisible(z.portSichtbar);
    ComTypGroup->setVisible(z.portSichtbar);
    m_rs232->setChecked(z.pegel == TPegel::RS232);
    m_ttl->setChecked(z.pegel == TPegel::TTL);
}

void TMainForm::showEvent(QShowEvent *ereignis)
{
    QMainWindow::showEvent(ereignis);
    if (m_aktiviert)
        return;
    m_aktiviert = true;
    // The reset runs once, when the window first comes up; returning from dialogs does
    // not run it again ("Neu" does).
    ausfuehren([this] { m.FormActivate(); });
    mittigStellen(*this);
    // The file from the command line follows once the window is up, so that a box about
    // it stands on the window.
    if (!m_startDatei.isEmpty())
        QTimer::singleShot(0, this, [this] { aktion([this] { m.ram().laden(m_startDatei); }); });
}

void TMainForm::closeEvent(QCloseEvent *ereignis)
{
    // Inside an instruction the window cannot answer yet: the close is tried again once
    // the instruction has ended (and then refused while a program runs).
    if (!m_schliessen.geschlossen() && m.imBefehl()) {
        aktion([this] { close(); });
        ereignis->ignore();
        return;
    }
    if (m_schliessen.entscheiden(*ereignis))
        m_infobox->close();
}

// The help items and the Info dialog are user actions like the keys: they wait for an
// instruction's end, and a program waits behind their boxes.
void TMainForm::Hilfe2Click()
{
    aktion([this] {
        hilfeDokumentOeffnen(m_dialoge, m_programmPfad, QStringLiteral("Quarzo.htm"), tr(FensterTexte::hilfeFehlt),
                             m_dokumentOeffnen);
    });
}

// The menu item's name is "utorium1" here and "Tutorium1" in lumbra, as each program's
// window names it; both open the one tutorial of the kit.
void TMainForm::utorium1Click()
{
    aktion([this] { tutoriumOeffnen(m_dialoge, m_programmPfad, tr(FensterTexte::tutoriumFehlt), m_dokumentOeffnen); });
}

void TMainForm::Info1Click()
{
    aktion([this] {
        m_infobox->versionZeigen(m.zustand().versionText);
        modalZeigen(*m_infobox);
    });
}

void TMainForm::Assembler1Click()
{
    aktion([this] {
        if (m.assemblerErlaubt() && assemblerZeigen)
            assemblerZeigen();
    });
}

void TMainForm::Upload1Click()
{
    if (uploadStarten)
        aktion(uploadStarten);
}
