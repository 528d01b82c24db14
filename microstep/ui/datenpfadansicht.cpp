#include "datenpfadansicht.h"

#include "benutzeraktion.h"
#include "dialoge.h"
#include "fensterschale.h"
#include "lumbrafenstertexte.h"
#include "mikrocodeformat.h"
#include "registerpanel.h"
#include "schriften.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

const QColor silber(192, 192, 192);    // the window
const QColor lila(128, 0, 128);        // labels of gates, ALU, control unit, registers
const QColor rot(255, 0, 0);           // flag line and labels, display text
// The system's scroll-bar colour behind the micro-step code (the desktop has no such
// role; this is its usual value).
const QColor rollbalkenFarbe(200, 200, 200);
// "Aktive Wege hervorheben": the inside of a bus that carried a value, and "Buswerte
// anzeigen": the labels of the values.
const QColor wegFarbe(255, 160, 0);
const QColor wertFarbe(0, 0, 128);

constexpr int busBreite = 9;
constexpr int kreisDurchmesser = 17;

// A bar of the bus width. Positions name the bar's left or top edge, as the layout
// does; von/bis are its ends (bis exclusive).
QRect waagerecht(int y, int von, int bis)
{
    return QRect(von, y, bis - von, busBreite);
}

QRect senkrecht(int x, int von, int bis)
{
    return QRect(x, von, busBreite, bis - von);
}

// What a piece of the drawing belongs to, for "Aktive Wege hervorheben": one of the three
// buses, or the path behind one gate.
enum class TWeg { Intern, Extern, Adresse, AT, ErgT, PT, IT, Read, Write };

struct TBusStueck
{
    QRect ort;
    TWeg weg;
};

// The buses. A bar that ends at a panel, a register or the RAM table reaches 2 pixels
// under it, so that its end shows no outline. Where a bar changes its path under a
// button or a register, it is cut in two there, out of sight.
const TBusStueck busse[] = {
    // The top bar: internal data bus left of gate ET, external data bus right of it.
    {waagerecht(72, 24, 236), TWeg::Intern},
    {waagerecht(72, 236, 737), TWeg::Extern},
    // Internal bus down into the ALU panel: operand B, and through the Akku operand A.
    {senkrecht(88, 72, 202), TWeg::Intern},
    {senkrecht(152, 72, 202), TWeg::Intern},
    // Erg path: from the ALU panel's lower edge down through Erg and gate ErgT, left,
    // and up to the top bar.
    {senkrecht(120, 319, 473), TWeg::ErgT},
    {waagerecht(464, 24, 129), TWeg::ErgT},
    {senkrecht(24, 72, 473), TWeg::ErgT},
    // Akku output through gate AT to the external-bus riser.
    {waagerecht(176, 152, 289), TWeg::AT},
    // The riser: from the top bar down into the control unit, to the counter panel
    // (the external bus carries the opcode that MPCLoad reads).
    {senkrecht(280, 72, 346), TWeg::Extern},
    // Through PC and gate PT, and through IR and gate IT, to the address line, which
    // turns into the RAM table's left edge.
    {waagerecht(176, 280, 356), TWeg::Extern},
    {waagerecht(176, 356, 497), TWeg::PT},
    {waagerecht(248, 280, 356), TWeg::Extern},
    {waagerecht(248, 356, 497), TWeg::IT},
    {senkrecht(488, 176, 257), TWeg::Adresse},
    {waagerecht(212, 488, 537), TWeg::Adresse},
    // Through Read and through Write into the RAM table's top.
    {senkrecht(592, 72, 130), TWeg::Read},
    {senkrecht(632, 72, 130), TWeg::Write},
    // Down to Anz and on to the display (Anz covers the middle).
    {senkrecht(728, 72, 202), TWeg::Extern},
};

// Branching points: where the vertical bar at x meets the horizontal bar at y.
struct TVerzweigung
{
    QPoint ort;
    TWeg weg;
};
const TVerzweigung verzweigungen[] = {
    {{88, 72}, TWeg::Intern}, {{152, 72}, TWeg::Intern}, {{280, 72}, TWeg::Extern},
    {{592, 72}, TWeg::Extern}, {{632, 72}, TWeg::Extern}, {{152, 176}, TWeg::AT},
    {{280, 176}, TWeg::Extern}, {{280, 248}, TWeg::Extern}, {{488, 212}, TWeg::Adresse},
};

bool wegAktiv(const TDatenpfad &dp, TWeg weg)
{
    switch (weg) {
    case TWeg::Intern: return dp.busAktiv(TBus::Intern);
    case TWeg::Extern: return dp.busAktiv(TBus::Extern);
    case TWeg::Adresse: return dp.busAktiv(TBus::Adresse);
    case TWeg::AT: return dp.torAktiv(TTor::AT);
    case TWeg::ErgT: return dp.torAktiv(TTor::ErgT);
    case TWeg::PT: return dp.torAktiv(TTor::PT);
    case TWeg::IT: return dp.torAktiv(TTor::IT);
    case TWeg::Read: return dp.torAktiv(TTor::Read);
    case TWeg::Write: break;
    }
    return dp.torAktiv(TTor::Write);
}

// The value labels: which bus, its name and where it stands: its lower left corner,
// just above the bar it names (the top bar at y 72, the address line's turn at y 212).
struct TWertOrt
{
    TBus bus;
    const char *name;
    QPoint untenLinks;
};
const TWertOrt wertOrte[] = {
    {TBus::Intern, "InternerBusWert", {30, 70}},
    {TBus::Extern, "ExternerBusWert", {300, 70}},
    {TBus::Adresse, "AdressWert", {499, 210}},
};
// A value label is a small plate framed in blue, in the RAM table's font size at least
// (the window's 13 pixels), so that it reads on a projector.
constexpr int wertSchriftPixel = 14;

void wertSchildSetzen(QLabel &label, const QString &text, const QPoint &untenLinks)
{
    label.setText(text);
    label.adjustSize();
    label.move(untenLinks.x(), untenLinks.y() - label.height() + 1);
}

// The flag, without outline: from the ALU panel's right edge down into the counter panel.
const QRect flagLinie[] = {
    waagerecht(288, 193, 225),
    senkrecht(216, 288, 361),
    waagerecht(352, 216, 250),
};

const QRect steuerwerkRahmen(240, 312, 273, 185);

struct TTorEintrag
{
    TTor tor;
    const char *name;
    const char *text;       // caption of Read and Write; the others show a picture
    QRect ort;
    const char *beschriftung; // the purple label beside the button
    QPoint beschriftungOrt;
    bool senkrecht;         // the bus runs through the button from top to bottom
    THinweisElement hinweis;
    const char *aktion;     // its name in lumbra's action table
};

const TTorEintrag torEintraege[] = {
    {TTor::ET, "ETBtn", nullptr, {216, 56, 41, 41}, "ET", {216, 98}, false, THinweisElement::ETBtn, "ET"},
    {TTor::AT, "ATBtn", nullptr, {216, 160, 41, 41}, "AT", {216, 202}, false, THinweisElement::ATBtn, "AT"},
    {TTor::PT, "PTBtn", nullptr, {424, 160, 41, 41}, "PT", {424, 202}, false, THinweisElement::PTBtn, "PT"},
    {TTor::IT, "ITBtn", nullptr, {424, 232, 41, 41}, "IT", {424, 274}, false, THinweisElement::ITBtn, "IT"},
    {TTor::ErgT, "ErgTBtn", nullptr, {104, 408, 41, 41}, "ErgT", {148, 432}, true, THinweisElement::ErgTBtn, "ERGT"},
    {TTor::Read, "ReadBtn", "Read", {576, 96, 38, 30}, nullptr, {}, true, THinweisElement::ReadBtn, "READ"},
    {TTor::Write, "WriteBtn", "Write", {616, 96, 41, 30}, nullptr, {}, true, THinweisElement::WriteBtn, "WRITE"},
};

struct TRegisterOrt
{
    TRegister reg;
    const char *name;
    QRect ort;
    THinweisElement hinweis;
    const char *aktion;     // a left click; PC's right button is PCPLUS
};

const TRegisterOrt registerOrte[] = {
    {TRegister::Akku, "Akku", {112, 104, 89, 49}, THinweisElement::Akku, "AKKU"},
    {TRegister::Erg, "Erg", {80, 344, 89, 49}, THinweisElement::Erg, "ERG"},
    {TRegister::PC, "PC", {312, 156, 89, 49}, THinweisElement::PC, "PC"},
    {TRegister::IR, "IR", {312, 228, 89, 49}, THinweisElement::IR, "IR"},
    {TRegister::Anz, "Anz", {688, 128, 89, 49}, THinweisElement::Anz, "ANZ"},
};

// Courier New's stand-in.
QFont schriftCourierNew(int pixel, bool fett)
{
    return schrift({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"), QStringLiteral("Courier")}, pixel,
                   fett);
}

void farbeSetzen(QWidget *w, QPalette::ColorRole rolle, const QColor &farbe)
{
    QPalette p = w->palette();
    p.setColor(rolle, farbe);
    w->setPalette(p);
}

// A label at a client position in one of the layout's type faces and colours.
QLabel *beschriftung(QWidget *eltern, const QString &name, const QString &text, const QPoint &pos, const QFont &schrift,
                     const QColor &farbe)
{
    auto *label = new QLabel(text, eltern);
    label->setObjectName(name);
    label->setFont(schrift);
    farbeSetzen(label, QPalette::WindowText, farbe);
    label->move(pos);
    label->adjustSize();
    return label;
}

// A gate's button: it latches, down while the gate is open. Up it stands raised on the
// button face; down it is sunken on a face dotted with white, and its content moves by a
// pixel. Read and Write show their caption; the other gates (named by a label beside
// them) a piece of their bus, which passes through when the gate is open and is broken
// in the middle when it is closed.
class TTorKnopf : public QAbstractButton
{
public:
    TTorKnopf(const QString &text, bool senkrecht, QWidget *parent)
        : QAbstractButton(parent), m_senkrecht(senkrecht)
    {
        setText(text);
        setCheckable(true);
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override { return {41, 41}; }

    // Drawn in the colour of an active path (the gate carried a value).
    void setAktiv(bool aktiv)
    {
        if (aktiv == m_aktiv)
            return;
        m_aktiv = aktiv;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QPalette &pal = palette();
        const bool unten = isChecked() || isDown();
        QRect r = rect();
        const QColor hell = pal.color(QPalette::Light);
        const QColor dunkel = pal.color(QPalette::Dark);
        const QColor schatten = pal.color(QPalette::Shadow);
        auto linien = [&p](QRect &r, const QColor &oben, const QColor &untenFarbe) {
            const QRect l = r.adjusted(0, 0, -1, -1);
            p.setPen(oben);
            p.drawLine(l.topLeft(), l.topRight());
            p.drawLine(l.topLeft(), l.bottomLeft());
            p.setPen(untenFarbe);
            p.drawLine(l.topRight(), l.bottomRight());
            p.drawLine(l.bottomLeft(), l.bottomRight());
            r.adjust(1, 1, -1, -1);
        };
        if (unten) {
            linien(r, schatten, hell);
            linien(r, dunkel, pal.color(QPalette::Button));
            p.fillRect(r, pal.color(QPalette::Button));
            p.fillRect(r, QBrush(Qt::white, Qt::Dense4Pattern));
        } else {
            linien(r, hell, schatten);
            linien(r, pal.color(QPalette::Button), dunkel);
            p.fillRect(r, pal.color(QPalette::Button));
        }
        if (unten)
            r.translate(1, 1);

        if (m_aktiv && !text().isEmpty()) {
            p.setPen(QPen(wegFarbe, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(1, 1, -2, -2));
        }
        if (!text().isEmpty()) {
            p.setPen(pal.color(isEnabled() ? QPalette::ButtonText : QPalette::Dark));
            p.setFont(font());
            p.drawText(r, Qt::AlignCenter, text());
            return;
        }
        // The bus piece across the button, gap of 11 pixels when closed.
        const int laenge = (m_senkrecht ? r.height() : r.width()) - 6;
        const int anfang = 3;
        const int quer = ((m_senkrecht ? r.width() : r.height()) - busBreite) / 2;
        QList<QRect> stuecke;
        if (isChecked()) {
            stuecke << QRect(anfang, quer, laenge, busBreite);
        } else {
            const int stueck = (laenge - 11) / 2;
            stuecke << QRect(anfang, quer, stueck, busBreite) << QRect(anfang + laenge - stueck, quer, stueck, busBreite);
        }
        for (QRect s : stuecke) {
            if (m_senkrecht)
                s = QRect(s.y(), s.x(), s.height(), s.width());
            s.translate(r.topLeft());
            p.fillRect(s, Qt::black);
            p.fillRect(s.adjusted(1, 1, -1, -1), m_aktiv ? wegFarbe : QColor(Qt::white));
        }
    }

private:
    bool m_senkrecht;
    bool m_aktiv = false;
};

} // namespace

TDatenpfadAnsicht::~TDatenpfadAnsicht()
{
    kinderStilllegen(*this);
}

TDatenpfadAnsicht::TDatenpfadAnsicht(TLumbra &lumbra, IDialoge &dialoge, QWidget *parent)
    : QWidget(parent), l(lumbra), m_dialoge(dialoge), m_takt(new QTimer(this))
{
    setObjectName(QStringLiteral("Datenpfad"));
    setMinimumWidth(breite);
    setAutoFillBackground(true);
    farbeSetzen(this, QPalette::Window, silber);
    setFont(schriftArial(13, true));
    setMouseTracking(true);

    bauen();

    m_takt->setObjectName(QStringLiteral("Takt"));
    // A tick inside a pause is dropped, not held back: the clock ticks again.
    connect(m_takt, &QTimer::timeout, this, [this] {
        if (!l.pausiert())
            aktion(lumbraAktion("TAKT"));
    });
    connect(&l, &TLumbra::anzeigeGeaendert, this, &TDatenpfadAnsicht::anzeigeVormerken);
    connect(&l, &TLumbra::fensterGeaendert, this, &TDatenpfadAnsicht::fensterZeigen);
    zeigen();
    fensterZeigen();
}

void TDatenpfadAnsicht::bauen()
{
    datenpfadBauen();
    aluBauen();
    steuerwerkBauen();
    // Every move of the mouse over the view reaches the view's filter, first at the
    // widget under the mouse: a widget without mouse tracking would swallow it.
    for (QWidget *w : findChildren<QWidget *>()) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void TDatenpfadAnsicht::datenpfadBauen()
{
    const QFont beschriftungsSchrift = schriftArial(13, false);
    for (const TTorEintrag &k : torEintraege) {
        auto *knopf = new TTorKnopf(k.text ? QLatin1String(k.text) : QString(), k.senkrecht, this);
        knopf->setObjectName(QLatin1String(k.name));
        knopf->setGeometry(k.ort);
        if (k.beschriftung) {
            // "ETBtn" is labelled by "ETLbl".
            beschriftung(this, QLatin1String(k.name).chopped(3) + QStringLiteral("Lbl"),
                         QLatin1String(k.beschriftung), k.beschriftungOrt,
                         beschriftungsSchrift, lila);
        }
        // The button has moved already; the core decides and zeigen() moves it back
        // when the click was not taken.
        connect(knopf, &QAbstractButton::clicked, this, [this, a = lumbraAktion(k.aktion)] { aktion(a); });
        hinweisSetzen(knopf, k.hinweis);
        m_tore[int(k.tor)] = knopf;
    }

    for (const TRegisterOrt &r : registerOrte) {
        auto *panel = new TRegisterPanel(l.datenpfad().reg(r.reg), this);
        panel->setObjectName(QLatin1String(r.name));
        panel->setGeometry(r.ort);
        connect(panel, &TRegisterPanel::geklickt, this, [this, a = lumbraAktion(r.aktion)] { aktion(a); });
        if (r.reg == TRegister::PC) {
            // A press with the right button held counts PC up; any other press is the
            // beginning of a click, which its release completes.
            connect(panel, &TRegisterPanel::maustasteGedrueckt, this, [this](Qt::MouseButtons gehalten) {
                if (gehalten.testFlag(Qt::RightButton))
                    aktion(lumbraAktion("PCPLUS"));
            });
        }
        hinweisSetzen(panel, r.hinweis);
    }

    // Typing into the display has no effect; the next update pass writes it again.
    DisplayEdit = new QLineEdit(this);
    DisplayEdit->setObjectName(QStringLiteral("DisplayEdit"));
    DisplayEdit->setGeometry(688, 200, 89, 40);
    // Arial's stand-in is a little wider: condensed, "00.000" fits the field.
    QFont anzeigeSchrift = schriftArial(27, true);
    anzeigeSchrift.setStretch(90);
    DisplayEdit->setFont(anzeigeSchrift);
    DisplayEdit->setTextMargins(0, 0, 0, 0);
    // Taken by a click only: at start the focus (and its cursor) stays out of it.
    DisplayEdit->setFocusPolicy(Qt::ClickFocus);
    QPalette dp = DisplayEdit->palette();
    dp.setColor(QPalette::Base, Qt::black);
    dp.setColor(QPalette::Text, rot);
    DisplayEdit->setPalette(dp);
}

void TDatenpfadAnsicht::aluBauen()
{
    m_alu = new QFrame(this);
    m_alu->setObjectName(QStringLiteral("ALUPanel"));
    m_alu->setGeometry(56, 200, 137, 121);
    m_alu->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_alu->setLineWidth(1);
    m_alu->setAutoFillBackground(true);
    farbeSetzen(m_alu, QPalette::Window, palette().color(QPalette::Button));
    hinweisSetzen(m_alu, THinweisElement::ALU);

    ALUBox = new QListWidget(m_alu);
    ALUBox->setObjectName(QStringLiteral("ALUBox"));
    ALUBox->setGeometry(8, 8, 41, 105);
    ALUBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ALUBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ALUBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ALUBox->setUniformItemSizes(true);
    // Seven items fill the list's 105 pixels.
    for (const char *op : Mikrocode::aluNamen) {
        auto *eintrag = new QListWidgetItem(QLatin1String(op), ALUBox);
        eintrag->setSizeHint(QSize(35, 14));
    }
    connect(ALUBox, &QListWidget::currentRowChanged, this, &TDatenpfadAnsicht::aluGewaehlt);
    connect(ALUBox, &QListWidget::clicked, this, [this](const QModelIndex &index) {
        if (m_aluKlickOhneWechsel)
            aluGewaehlt(index.row());
        m_aluKlickOhneWechsel = false;
    });
    ALUBox->viewport()->installEventFilter(this);

    beschriftung(m_alu, QStringLiteral("ALUTitel"), QStringLiteral("ALU"), {80, 8}, schriftArial(13, true), lila);
    ALULbl = beschriftung(m_alu, QStringLiteral("ALULbl"), QStringLiteral("000"), {80, 48}, schriftArial(16, true), Qt::black);
    FlagLbl = beschriftung(m_alu, QStringLiteral("FlagLbl"), QStringLiteral("F=0"), {96, 80}, schriftArial(16, true), rot);
}

void TDatenpfadAnsicht::steuerwerkBauen()
{
    // The frame itself is drawn with the buses (paintEvent).
    for (const TWertOrt &w : wertOrte) {
        QLabel *label = beschriftung(this, QLatin1String(w.name), QString(), w.untenLinks,
                                     schriftArial(wertSchriftPixel, true), wertFarbe);
        // A plain frame is drawn in the text's colour: blue on white.
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setMargin(2);
        label->setAutoFillBackground(true);
        farbeSetzen(label, QPalette::Window, Qt::white);
        wertSchildSetzen(*label, QStringLiteral("000"), w.untenLinks);
        label->hide();
        m_werte[int(w.bus)] = label;
    }
    beschriftung(this, QStringLiteral("SteuerwerkTitel"), QStringLiteral("Steuerwerk"), QPoint(344, 320),
                 schriftArial(13, true), lila);
    beschriftung(this, QStringLiteral("MPCTitel"), QStringLiteral("MPC"), QPoint(248, 326), schriftArial(13, false), lila);

    m_zaehler = new QFrame(this);
    m_zaehler->setObjectName(QStringLiteral("MPCPanel"));
    m_zaehler->setGeometry(248, 344, 65, 26);
    m_zaehler->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_zaehler->setLineWidth(1);
    m_zaehler->setAutoFillBackground(true);
    farbeSetzen(m_zaehler, QPalette::Window, palette().color(QPalette::Button));
    hinweisSetzen(m_zaehler, THinweisElement::Zaehler);
    MPCFlag = beschriftung(m_zaehler, QStringLiteral("MPCFlag"), QStringLiteral("0"), {10, 1}, schriftArial(19, true), rot);
    MPC = beschriftung(m_zaehler, QStringLiteral("MPC"), QStringLiteral("000"), {23, 1}, schriftArial(19, true), Qt::black);

    MikroCodeEdit = new QLineEdit(this);
    MikroCodeEdit->setObjectName(QStringLiteral("MikroCodeEdit"));
    MikroCodeEdit->setGeometry(320, 344, 185, 26);
    MikroCodeEdit->setReadOnly(true);
    MikroCodeEdit->setFont(schriftCourierNew(16, true));
    MikroCodeEdit->setTextMargins(0, 0, 0, 0);
    farbeSetzen(MikroCodeEdit, QPalette::Base, rollbalkenFarbe);
    hinweisSetzen(MikroCodeEdit, THinweisElement::MikroCodeEdit);

    struct TKnopf
    {
        QPushButton *&knopf;
        const char *name;
        const char *text;
        QRect ort;
        THinweisElement hinweis;
        const char *aktion;
    };
    const TKnopf knoepfe[] = {
        {EinzelschrittBtn, "EinzelschrittBtn", "Mikroschritt", {248, 384, 121, 33}, THinweisElement::Mikroschritt, "STEP"},
        {ResetBtn, "ResetBtn", "Reset", {384, 384, 121, 33}, THinweisElement::Reset, "RESET"},
        {StartBtn, "StartBtn", "Start", {248, 424, 121, 33}, THinweisElement::Start, "START"},
        {StopBtn, "StopBtn", "Stopp", {384, 424, 121, 33}, THinweisElement::Stopp, "STOPP"},
    };
    for (const TKnopf &k : knoepfe) {
        k.knopf = new QPushButton(QLatin1String(k.text), this);
        k.knopf->setObjectName(QLatin1String(k.name));
        k.knopf->setGeometry(k.ort);
        connect(k.knopf, &QPushButton::clicked, this, [this, a = lumbraAktion(k.aktion)] { aktion(a); });
        hinweisSetzen(k.knopf, k.hinweis);
    }

    Taktrate = new QScrollBar(Qt::Horizontal, this);
    Taktrate->setObjectName(QStringLiteral("Taktrate"));
    // The scroll bar leaves room beside it for its value.
    Taktrate->setGeometry(248, 464, 185, 25);
    Taktrate->setRange(1, 20);
    Taktrate->setSingleStep(1);
    Taktrate->setPageStep(1);
    connect(Taktrate, &QScrollBar::valueChanged, this, [this](int rate) { aktion(lumbraAktion("TAKTRATE", rate)); });
    TaktrateLbl = new QLabel(this);
    TaktrateLbl->setObjectName(QStringLiteral("TaktrateLbl"));
    TaktrateLbl->setGeometry(437, 464, 68, 25);
    TaktrateLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TaktrateLbl->setFont(schriftArial(13, false));
}

QSize TDatenpfadAnsicht::sizeHint() const
{
    return {breite, hoehe};
}

void TDatenpfadAnsicht::setRamTabelle(QWidget *tabelle)
{
    if (m_ramTabelle && m_ramTabelle != tabelle)
        delete m_ramTabelle;
    m_ramTabelle = tabelle;
    if (!tabelle)
        return;
    tabelle->setParent(this);
    tabelle->setGeometry(535, 128, 138, 369);
    tabelle->show();
}

void TDatenpfadAnsicht::aktion(const TLumbraAktion &aktion)
{
    auto ausfuehren = [this, aktion] {
        benutzeraktion(m_dialoge, [this, &aktion] { lumbraAktionAusfuehren(l, aktion); });
        if (nachAktion)
            nachAktion();
        zeigen();
    };
    if (einreihen)
        einreihen(std::move(ausfuehren));
    else
        ausfuehren();
    // An action the core did not take (or not yet) announces nothing; the controls that
    // moved on their own (a gate button, the list) are set back here.
    zeigen();
}

void TDatenpfadAnsicht::anzeigeVormerken()
{
    // Many notifications arrive within one action; the view is refreshed once, when
    // the events are next processed (or at the end of the action).
    if (m_vorgemerkt)
        return;
    m_vorgemerkt = true;
    QMetaObject::invokeMethod(
        this, [this] {
            if (m_vorgemerkt)
                zeigen();
        },
        Qt::QueuedConnection);
}

void TDatenpfadAnsicht::zeigen()
{
    m_vorgemerkt = false;
    const TDatenpfad &dp = l.datenpfad();
    const TSteuerwerk &sw = l.steuerwerk();

    for (int t = 0; t < anzahlTore; ++t) {
        QSignalBlocker sperre(m_tore[t]);
        m_tore[t]->setChecked(dp.tor(TTor(t)));
    }
    // The register panels follow their registers' own notifications.

    {
        QSignalBlocker sperre(ALUBox);
        const int zeile = int(dp.aluOperation) - 1;
        if (ALUBox->currentRow() != zeile)
            ALUBox->setCurrentRow(zeile);
        if (zeile < 0)
            ALUBox->clearSelection();
    }
    ALULbl->setText(dp.aluText());
    ALULbl->adjustSize();
    FlagLbl->setText(dp.flagText());
    FlagLbl->adjustSize();
    MPCFlag->setText(dp.mpcFlagText());
    MPCFlag->adjustSize();
    MPC->setText(sw.mpcText());
    MPC->adjustSize();
    if (MikroCodeEdit->text() != sw.mikroCodeText())
        MikroCodeEdit->setText(sw.mikroCodeText());
    if (DisplayEdit->text() != dp.displayText())
        DisplayEdit->setText(dp.displayText());

    if (m_buswerte) {
        for (const TWertOrt &w : wertOrte) {
            QLabel *label = m_werte[int(w.bus)];
            const QString text = TSpeicherTK3::WertText(dp.busWert(w.bus));
            if (label->text() != text)
                wertSchildSetzen(*label, text, w.untenLinks);
        }
    }
    for (int t = 0; t < anzahlTore; ++t)
        static_cast<TTorKnopf *>(m_tore[t])->setAktiv(m_wege && dp.torAktiv(TTor(t)));
    if (m_wege)
        update();
}

void TDatenpfadAnsicht::setBuswerteZeigen(bool zeigen)
{
    m_buswerte = zeigen;
    for (QLabel *label : m_werte)
        label->setVisible(zeigen);
    this->zeigen();
}

void TDatenpfadAnsicht::setWegeHervorheben(bool hervorheben)
{
    m_wege = hervorheben;
    update();
    zeigen();
}

void TDatenpfadAnsicht::fensterZeigen()
{
    const TLumbraFenster &f = l.fenster();
    EinzelschrittBtn->setEnabled(f.mikroschrittAktiv);
    ResetBtn->setEnabled(f.resetAktiv);
    StartBtn->setEnabled(f.startAktiv);
    {
        QSignalBlocker sperre(Taktrate);
        Taktrate->setValue(f.taktrate);
    }
    TaktrateLbl->setText(f.taktrate == 1 ? QCoreApplication::translate("TForm1", LumbraFensterTexte::einTakt)
                                         : QCoreApplication::translate("TForm1", LumbraFensterTexte::takte).arg(f.taktrate));
    // The timer restarts when its interval changes, as the clock does.
    if (m_takt->interval() != f.taktIntervall)
        m_takt->setInterval(f.taktIntervall);
    if (f.taktLaeuft && !m_takt->isActive())
        m_takt->start();
    else if (!f.taktLaeuft && m_takt->isActive())
        m_takt->stop();
}

void TDatenpfadAnsicht::aluGewaehlt(int zeile)
{
    aktion(lumbraAktion("ALU", zeile < 0 ? int(AluKeine) : zeile + 1));
}

void TDatenpfadAnsicht::hinweis(THinweisElement element)
{
    // A hint changes only the status text: no refresh of the view after it.
    benutzeraktion(m_dialoge, [this, element] { l.Hinweis(element); });
}

void TDatenpfadAnsicht::hinweisSetzen(QWidget *w, THinweisElement element)
{
    m_hinweise.insert(w, element);
}

bool TDatenpfadAnsicht::ersteZustellung(const QMouseEvent *maus)
{
    // A move that the widget under the mouse does not take travels on to its parents as
    // copies with the same time and place; only its first delivery counts.
    const QPair<quint64, QPointF> bewegung(maus->timestamp(), maus->globalPosition());
    if (bewegung == m_letzteBewegung)
        return false;
    m_letzteBewegung = bewegung;
    return true;
}

THinweisElement TDatenpfadAnsicht::elementBei(QWidget *w) const
{
    for (; w && w != this; w = w->parentWidget()) {
        const auto e = m_hinweise.constFind(w);
        if (e != m_hinweise.constEnd())
            return *e;
    }
    return THinweisElement::Fenster;
}

bool TDatenpfadAnsicht::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::MouseMove) {
        if (ersteZustellung(static_cast<QMouseEvent *>(ereignis)))
            hinweis(elementBei(static_cast<QWidget *>(objekt)));
    } else if (ereignis->type() == QEvent::MouseButtonPress && objekt == ALUBox->viewport()) {
        const auto *maus = static_cast<QMouseEvent *>(ereignis);
        const QListWidgetItem *eintrag = ALUBox->itemAt(maus->position().toPoint());
        m_aluKlickOhneWechsel = eintrag && ALUBox->row(eintrag) == ALUBox->currentRow();
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void TDatenpfadAnsicht::mouseMoveEvent(QMouseEvent *ereignis)
{
    // The view's own ground; a move over a child was counted at the child.
    if (ersteZustellung(ereignis))
        hinweis(THinweisElement::Fenster);
    QWidget::mouseMoveEvent(ereignis);
}

void TDatenpfadAnsicht::paintEvent(QPaintEvent *)
{
    QPainter p(this);

    // The control unit's frame, a lowered line; the bus and the flag run into it.
    const QRect r = steuerwerkRahmen.adjusted(0, 0, -1, -1);
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());

    // Every outline first, then every white inside: where bars meet at a bend or a
    // branch, the insides join without a line between them.
    const TDatenpfad &dp = l.datenpfad();
    const auto innen = [&](TWeg weg) { return m_wege && wegAktiv(dp, weg) ? wegFarbe : QColor(Qt::white); };
    for (const TBusStueck &bus : busse)
        p.fillRect(bus.ort, Qt::black);
    for (const TBusStueck &bus : busse)
        p.fillRect(bus.ort.adjusted(1, 1, -1, -1), innen(bus.weg));

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    const double radius = (kreisDurchmesser - 1) / 2.0;
    for (const TVerzweigung &v : verzweigungen) {
        const QPointF mitte(v.ort.x() + busBreite / 2.0, v.ort.y() + busBreite / 2.0);
        p.setBrush(innen(v.weg));
        p.drawEllipse(mitte, radius, radius);
    }
    p.setRenderHint(QPainter::Antialiasing, false);

    for (const QRect &linie : flagLinie)
        p.fillRect(linie, rot);
}
