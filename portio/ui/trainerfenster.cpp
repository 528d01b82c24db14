#include "trainerfenster.h"

#include "trainertexte.h"
#include "uploadempfaenger.h"
#include "virtuellertrainer.h"
#include "zeitbasis.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QColor lampenRot(0xFF, 0x30, 0x20);
const QColor eingangsGruen(0x20, 0xD0, 0x40);
const QColor dunkel(0x50, 0x50, 0x50);

// How often the receiver is told that time passes while it receives: well below the
// second after which it takes a silent line for the end of a shortened frame.
constexpr int empfangsTaktMs = 50;
// How often the input lamps follow the pulse generator: fast enough for 20 pulses a
// second (25 ms high, 25 ms low).
constexpr int eingangsTaktMs = 10;

// The frame of a window before the window system has put one around it: a title bar and
// thin borders, as most desktops draw them.
constexpr QMargins rahmenSchaetzung(5, 30, 5, 5);
// Between the trainer and the main window.
constexpr int abstand = 8;

// The order in which the upload completes its cells: 127 down to 1, then 0 (cell 0's
// operand is the last byte of the frame).
constexpr int zelleInReihenfolge(int i)
{
    return i < 127 ? 127 - i : 0;
}

} // namespace

// ---- TLampe --------------------------------------------------------------------------------

TLampe::TLampe(const QString &name, const QColor &farbe, int durchmesser, QWidget *parent)
    : QWidget(parent), m_name(name), m_farbe(farbe), m_durchmesser(durchmesser)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TLampe::setAn(bool an)
{
    if (an == m_an)
        return;
    m_an = an;
    update();
}

QSize TLampe::sizeHint() const
{
    const QFontMetrics fm(font());
    return {qMax(m_durchmesser + 8, fm.horizontalAdvance(m_name) + 8), m_durchmesser + 8 + fm.height()};
}

void TLampe::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    const QRectF kreis((width() - m_durchmesser) / 2.0, 3, m_durchmesser, m_durchmesser);
    if (m_an) {
        // A lit lamp: its colour, a bright core and a halo, so on and off differ also in
        // a grey-scale picture.
        QRadialGradient licht(kreis.center(), m_durchmesser / 2.0);
        licht.setColorAt(0.0, m_farbe.lighter(170));
        licht.setColorAt(0.7, m_farbe);
        licht.setColorAt(1.0, m_farbe.darker(130));
        maler.setBrush(licht);
        maler.setPen(QPen(m_farbe.darker(160), 1.5));
    } else {
        maler.setBrush(dunkel);
        maler.setPen(QPen(Qt::black, 1.5));
    }
    maler.drawEllipse(kreis);
    maler.setPen(palette().color(QPalette::WindowText));
    maler.drawText(QRect(0, m_durchmesser + 6, width(), height() - m_durchmesser - 6), Qt::AlignHCenter | Qt::AlignTop,
                   m_name);
}

// ---- TTrainerFenster -----------------------------------------------------------------------

TTrainerFenster::TTrainerFenster(TVirtuellerTrainer &trainer, IZeitbasis &zeit, QWidget *parent)
    : QWidget(parent, Qt::Window), m_trainer(trainer), m_zeit(zeit)
{
    setObjectName(QStringLiteral("TrainerFenster"));
    setWindowTitle(tr(TrainerTexte::titel));
    // It comes up when the port opens, while the user works in quarzo's window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    bauen();

    m_empfangsUhr = new QTimer(this);
    m_empfangsUhr->setInterval(empfangsTaktMs);
    connect(m_empfangsUhr, &QTimer::timeout, this, [this] { m_trainer.empfangPruefen(); });
    m_eingangsUhr = new QTimer(this);
    m_eingangsUhr->setInterval(eingangsTaktMs);
    connect(m_eingangsUhr, &QTimer::timeout, this, &TTrainerFenster::eingaengeZeigen);

    connect(&m_trainer, &TVirtuellerTrainer::zustandGeaendert, this, &TTrainerFenster::zustandZeigen);
    connect(&m_trainer, &TVirtuellerTrainer::empfangGeaendert, this, &TTrainerFenster::empfangZeigen);
    zustandZeigen();
    empfangZeigen();
    // As small as the texts allow: beside quarzo's window it should not reach much lower
    // or take more room than there is.
    hoeheAnpassen();
    resize(minimumSize());
    if (parent)
        parent->installEventFilter(this);
}

QMargins TTrainerFenster::rahmen() const
{
    const QRect aussen = frameGeometry();
    const QRect innen = geometry();
    if (aussen == innen)
        return rahmenSchaetzung;
    return QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                    aussen.bottom() - innen.bottom());
}

void TTrainerFenster::anFlaecheAnpassen(const QRect &frei)
{
    const QMargins r = rahmen();
    m_hoechstHoehe = qMax(1, frei.height() - r.top() - r.bottom());
    hoeheAnpassen();
}

TTrainerFenster::~TTrainerFenster() = default;

bool TTrainerFenster::eventFilter(QObject *ziel, QEvent *ereignis)
{
    // Closing the main window hides it (not a minimising, which the system does): a port
    // left open after "Neu" is not closed at the end, and the window must not outlive it.
    if (ziel == parentWidget() && ereignis->type() == QEvent::Hide && !ereignis->spontaneous())
        hide();
    // The scroll bar came or went: the column follows the room beside it.
    if (m_rollen && ziel == m_rollen->viewport() && ereignis->type() == QEvent::Resize) {
        const auto *groesse = static_cast<QResizeEvent *>(ereignis);
        if (groesse->oldSize().width() != groesse->size().width())
            hoeheAnpassen();
        else
            inhaltAnpassen();
    }
    // The main window grew over the trainer (the RAM table shown): beside it again. A
    // trainer the user put elsewhere stays where it is.
    if (ziel == parentWidget() && ereignis->type() == QEvent::Resize && isVisible()
        && frameGeometry().intersects(parentWidget()->frameGeometry()))
        nebenStellen(*parentWidget());
    return QWidget::eventFilter(ziel, ereignis);
}

void TTrainerFenster::bauen()
{
    // One narrow column: beside quarzo's window, which starts centred on the screen, it must fit
    // into the room left of or right of it (about 390 pixels on a screen 1280 wide). It
    // scrolls where the screen is lower than the column.
    auto *aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    m_rollen = new QScrollArea(this);
    m_rollen->setObjectName(QStringLiteral("Rollbereich"));
    m_rollen->setFrameShape(QFrame::NoFrame);
    // The column's height is set here (hoeheAnpassen), by the height its texts need at
    // its width; the scroll area would take the column's preferred height instead.
    m_rollen->setWidgetResizable(false);
    m_rollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    aussen->addWidget(m_rollen);
    m_inhalt = new QWidget;
    m_inhalt->setObjectName(QStringLiteral("Inhalt"));
    auto *spalte = new QVBoxLayout(m_inhalt);

    // The outputs: three lamps.
    auto *ausgaenge = new QGroupBox(tr(TrainerTexte::ausgaenge), this);
    auto *lampenReihe = new QHBoxLayout(ausgaenge);
    for (int nr = 0; nr < 3; ++nr) {
        m_lampen[nr] = new TLampe(QStringLiteral("A%1").arg(nr), lampenRot, 30, ausgaenge);
        m_lampen[nr]->setObjectName(QStringLiteral("LampeA%1").arg(nr));
        lampenReihe->addWidget(m_lampen[nr]);
    }
    spalte->addWidget(ausgaenge);

    // The inputs: per line its level as a small lamp and its switch; under E1 the push
    // button, below them the pulse generator.
    auto *eingaenge = new QGroupBox(tr(TrainerTexte::eingaenge), this);
    auto *raster = new QGridLayout(eingaenge);
    for (int nr = 0; nr < 4; ++nr) {
        const QString name = QStringLiteral("E%1").arg(nr);
        m_eingaenge[nr] = new TLampe(name, eingangsGruen, 16, eingaenge);
        m_eingaenge[nr]->setObjectName(QStringLiteral("Eingang") + name);
        raster->addWidget(m_eingaenge[nr], 0, nr, Qt::AlignHCenter);
        auto *schalter = new QPushButton(eingaenge);
        schalter->setObjectName(QStringLiteral("Schalter") + name);
        schalter->setCheckable(true);
        schalter->setToolTip(tr(TrainerTexte::schalterHinweis).arg(name));
        schalter->setMinimumWidth(48);
        connect(schalter, &QPushButton::clicked, this, [this, nr](bool an) { m_trainer.setSchalter(nr, an); });
        m_schalter[nr] = schalter;
        raster->addWidget(schalter, 1, nr);
    }
    m_taster = new QPushButton(tr(TrainerTexte::taster), eingaenge);
    m_taster->setObjectName(QStringLiteral("TasterE1"));
    m_taster->setToolTip(tr(TrainerTexte::tasterHinweis));
    connect(m_taster, &QPushButton::pressed, this, [this] { m_trainer.setTaster(true); });
    connect(m_taster, &QPushButton::released, this, [this] { m_trainer.setTaster(false); });
    raster->addWidget(m_taster, 2, 0, 1, 4);
    auto *pulsReihe = new QHBoxLayout;
    pulsReihe->addWidget(new QLabel(tr(TrainerTexte::pulsgeber), eingaenge));
    m_pulsgeber = new QSpinBox(eingaenge);
    m_pulsgeber->setObjectName(QStringLiteral("Pulsgeber"));
    m_pulsgeber->setRange(0, 20);
    m_pulsgeber->setSpecialValueText(tr(TrainerTexte::pulsgeberAus));
    pulsgeberEinheitSetzen();
    // Its context menu would run an event loop of its own inside a machine instruction.
    m_pulsgeber->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_pulsgeber, &QSpinBox::valueChanged, this, [this](int n) {
        pulsgeberEinheitSetzen();
        m_trainer.setPulsgeber(n);
    });
    pulsReihe->addWidget(m_pulsgeber, 1);
    raster->addLayout(pulsReihe, 3, 0, 1, 4);
    spalte->addWidget(eingaenge);

    // The trainer's own level convention.
    auto *pegel = new QGroupBox(tr(TrainerTexte::pegel), this);
    auto *pegelSpalte = new QVBoxLayout(pegel);
    auto *pegelReihe = new QHBoxLayout;
    m_ttl = new QRadioButton(QStringLiteral("TTL"), pegel);
    m_ttl->setObjectName(QStringLiteral("PegelTTL"));
    m_rs232 = new QRadioButton(QStringLiteral("RS232"), pegel);
    m_rs232->setObjectName(QStringLiteral("PegelRS232"));
    connect(m_ttl, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            m_trainer.setPegel(TPegel::TTL);
    });
    connect(m_rs232, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            m_trainer.setPegel(TPegel::RS232);
    });
    pegelReihe->addWidget(m_ttl);
    pegelReihe->addWidget(m_rs232);
    pegelReihe->addStretch(1);
    pegelSpalte->addLayout(pegelReihe);
    auto *hinweis = new QLabel(tr(TrainerTexte::pegelHinweis), pegel);
    hinweis->setWordWrap(true);
    pegelSpalte->addWidget(hinweis);
    spalte->addWidget(pegel);

    // The upload receiver.
    auto *empfang = new QGroupBox(tr(TrainerTexte::empfaenger), this);
    auto *empfangSpalte = new QVBoxLayout(empfang);
    auto *calReihe = new QHBoxLayout;
    m_cal = new QPushButton(tr(TrainerTexte::cal), empfang);
    m_cal->setObjectName(QStringLiteral("CAL"));
    m_cal->setToolTip(tr(TrainerTexte::calHinweis));
    connect(m_cal, &QPushButton::clicked, this, [this] { m_trainer.cal(); });
    calReihe->addWidget(m_cal);
    m_zustand = new QLabel(empfang);
    m_zustand->setObjectName(QStringLiteral("Empfangszustand"));
    calReihe->addWidget(m_zustand, 1);
    empfangSpalte->addLayout(calReihe);
    auto *fortschrittReihe = new QHBoxLayout;
    m_fortschrittText = new QLabel(empfang);
    m_fortschrittText->setObjectName(QStringLiteral("Fortschritt"));
    fortschrittReihe->addWidget(m_fortschrittText);
    m_fortschritt = new QProgressBar(empfang);
    m_fortschritt->setObjectName(QStringLiteral("Fortschrittsbalken"));
    m_fortschritt->setRange(0, 128);
    m_fortschritt->setTextVisible(false);
    fortschrittReihe->addWidget(m_fortschritt, 1);
    empfangSpalte->addLayout(fortschrittReihe);
    m_woerter = new QTableWidget(0, 2, empfang);
    m_woerter->setObjectName(QStringLiteral("Woerter"));
    m_woerter->setHorizontalHeaderLabels({tr(TrainerTexte::adresse), tr(TrainerTexte::wort)});
    m_woerter->verticalHeader()->hide();
    m_woerter->horizontalHeader()->setStretchLastSection(true);
    m_woerter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_woerter->setSelectionMode(QAbstractItemView::NoSelection);
    m_woerter->setFocusPolicy(Qt::NoFocus);
    m_woerter->verticalHeader()->setDefaultSectionSize(m_woerter->fontMetrics().height() + 4);
    m_woerter->setMinimumHeight(6 * (m_woerter->fontMetrics().height() + 4));
    empfangSpalte->addWidget(m_woerter, 1);
    m_vergleich = new QLabel(empfang);
    m_vergleich->setObjectName(QStringLiteral("Vergleich"));
    m_vergleich->setWordWrap(true);
    m_vergleich->hide();
    empfangSpalte->addWidget(m_vergleich);
    m_meldung = new QLabel(empfang);
    m_meldung->setObjectName(QStringLiteral("Empfangsmeldung"));
    m_meldung->setWordWrap(true);
    m_meldung->hide();
    empfangSpalte->addWidget(m_meldung);
    spalte->addWidget(empfang, 1);
    m_rollen->setWidget(m_inhalt);
    m_rollen->viewport()->installEventFilter(this);
}

void TTrainerFenster::closeEvent(QCloseEvent *ereignis)
{
    if (m_trainer.offen())
        ereignis->ignore();
    else
        ereignis->accept();
}

void TTrainerFenster::resizeEvent(QResizeEvent *ereignis)
{
    QWidget::resizeEvent(ereignis);
    if (ereignis->oldSize().width() != ereignis->size().width())
        hoeheAnpassen();
}

bool TTrainerFenster::textSetzen(QLabel &label, const QString &text)
{
    if (label.text() == text && label.isVisibleTo(label.parentWidget()) == !text.isEmpty())
        return false;
    label.setText(text);
    label.setVisible(!text.isEmpty());
    return true;
}

void TTrainerFenster::hoeheAnpassen()
{
    QLayout *spalte = m_inhalt->layout();
    // The texts changed inside the receiver's box; the layout still holds the heights of
    // before.
    spalte->invalidate();
    // Every label at the height of all its lines at the width it gets, the word table at
    // its minimum: the column grows, nothing is pressed together.
    const int spaltenBreite = spalte->totalMinimumSize().width();
    // Before the window is laid out its viewport has no width of its own yet.
    const int breite = isVisible() ? qMax(spaltenBreite, m_rollen->viewport()->width()) : qMax(spaltenBreite, width());
    const int noetig = spalte->totalMinimumHeightForWidth(breite);
    m_noetig = noetig;
    const int leiste = m_rollen->verticalScrollBar()->sizeHint().width();
    // The window shows the whole column where the screen has room, else scrolls.
    const int hoehe = m_hoechstHoehe > 0 ? qMin(noetig, m_hoechstHoehe) : noetig;
    const int mindestBreite = spaltenBreite + (hoehe < noetig ? leiste : 0);
    if (minimumWidth() != mindestBreite)
        setMinimumWidth(mindestBreite);
    if (minimumHeight() != hoehe)
        setMinimumHeight(hoehe);
    if (m_hoechstHoehe > 0 && maximumHeight() != m_hoechstHoehe)
        setMaximumHeight(m_hoechstHoehe);
    if (m_hoechstHoehe > 0 && height() > m_hoechstHoehe)
        resize(width(), m_hoechstHoehe);
    inhaltAnpassen();
}

void TTrainerFenster::inhaltAnpassen()
{
    // As wide as the room beside the scroll bar, at least as high as the texts need; a
    // higher window gives the word table the rest.
    const QWidget *sicht = m_rollen->viewport();
    const QSize groesse(qMax(sicht->width(), m_inhalt->layout()->totalMinimumSize().width()),
                        qMax(m_noetig, sicht->height()));
    if (m_inhalt->size() != groesse)
        m_inhalt->resize(groesse);
}

void TTrainerFenster::zustandZeigen()
{
    for (int nr = 0; nr < 3; ++nr)
        m_lampen[nr]->setAn(m_trainer.lampe(nr));
    for (int nr = 0; nr < 4; ++nr) {
        const bool an = m_trainer.schalter(nr);
        const QSignalBlocker sperre(m_schalter[nr]);
        m_schalter[nr]->setChecked(an);
        m_schalter[nr]->setText(tr(an ? TrainerTexte::schalterEin : TrainerTexte::schalterAus));
    }
    {
        const QSignalBlocker sperre(m_pulsgeber);
        m_pulsgeber->setValue(m_trainer.pulsgeber());
        pulsgeberEinheitSetzen();
    }
    {
        const QSignalBlocker sperre1(m_ttl);
        const QSignalBlocker sperre2(m_rs232);
        m_ttl->setChecked(m_trainer.pegel() == TPegel::TTL);
        m_rs232->setChecked(m_trainer.pegel() == TPegel::RS232);
    }
    eingaengeZeigen();
    if (m_trainer.pulsgeber() > 0)
        m_eingangsUhr->start();
    else
        m_eingangsUhr->stop();
}

void TTrainerFenster::pulsgeberEinheitSetzen()
{
    m_pulsgeber->setSuffix(tr(m_pulsgeber->value() == 1 ? TrainerTexte::pulsgeberEinheitEins
                                                        : TrainerTexte::pulsgeberEinheit));
}

void TTrainerFenster::eingaengeZeigen()
{
    for (int nr = 0; nr < 4; ++nr)
        m_eingaenge[nr]->setAn(m_trainer.eingang(nr));
}

void TTrainerFenster::empfangZeigen()
{
    const TUploadEmpfaenger &e = m_trainer.empfaenger();
    const auto zustand = e.zustand();
    const char *text = TrainerTexte::zustandAus;
    switch (zustand) {
    case TUploadEmpfaenger::TZustand::Aus: text = TrainerTexte::zustandAus; break;
    case TUploadEmpfaenger::TZustand::Bereit: text = TrainerTexte::zustandBereit; break;
    case TUploadEmpfaenger::TZustand::Empfaengt: text = TrainerTexte::zustandEmpfaengt; break;
    case TUploadEmpfaenger::TZustand::Fertig: text = TrainerTexte::zustandFertig; break;
    case TUploadEmpfaenger::TZustand::Fehler: text = TrainerTexte::zustandFehler; break;
    }
    m_zustand->setText(tr(text));

    const int zellen = e.zellen();
    m_fortschrittText->setText(tr(TrainerTexte::fortschritt).arg(zellen));
    m_fortschritt->setValue(zellen);

    // CAL forgets what was received: the table starts afresh.
    if (e.bytes().isEmpty() && m_woerter->rowCount() > 0) {
        m_woerter->setRowCount(0);
        std::fill(std::begin(m_gezeigt), std::end(m_gezeigt), false);
    }
    woerterNachtragen();

    bool texteGeaendert = false;
    if (zustand != TUploadEmpfaenger::TZustand::Fertig) {
        m_verglichen = false;
        texteGeaendert |= textSetzen(*m_vergleich, QString());
    } else if (!m_verglichen && speicherStand) {
        m_verglichen = true;
        texteGeaendert |= textSetzen(*m_vergleich, vergleichsZeilen(e.vergleichen(speicherStand())));
    }

    texteGeaendert |= textSetzen(*m_meldung, e.meldung());
    QPalette p = palette();
    if (zustand == TUploadEmpfaenger::TZustand::Fehler)
        p.setColor(QPalette::WindowText, Qt::red);
    m_meldung->setPalette(p);
    // Only then: this runs at every byte of an upload, between two pulses.
    if (texteGeaendert)
        hoeheAnpassen();

    if (zustand == TUploadEmpfaenger::TZustand::Empfaengt) {
        if (!m_empfangsUhr->isActive())
            m_empfangsUhr->start();
    } else {
        m_empfangsUhr->stop();
    }
}

QString TTrainerFenster::vergleichsZeilen(const TUploadEmpfaenger::TVergleich &v) const
{
    // The summary, then why the first cells differ; the table shows what arrived.
    constexpr int hoechstens = 4;
    QStringList zeilen{v.text};
    zeilen += v.gruende.mid(0, hoechstens);
    if (v.gruende.size() > hoechstens)
        zeilen << tr(TrainerTexte::weitereGruende).arg(v.gruende.size() - hoechstens);
    return zeilen.join(QLatin1Char('\n'));
}

void TTrainerFenster::woerterNachtragen()
{
    const TUploadEmpfaenger &e = m_trainer.empfaenger();
    bool neu = false;
    for (int i = 0; i < 128; ++i) {
        const int zelle = zelleInReihenfolge(i);
        if (m_gezeigt[zelle])
            continue;
        const QString wort = e.wort(zelle);
        if (wort.isEmpty())
            continue;
        m_gezeigt[zelle] = true;
        const int zeile = m_woerter->rowCount();
        m_woerter->insertRow(zeile);
        m_woerter->setItem(zeile, 0, new QTableWidgetItem(QStringLiteral("%1").arg(zelle, 3, 10, QLatin1Char('0'))));
        m_woerter->setItem(zeile, 1, new QTableWidgetItem(wort));
        neu = true;
    }
    if (neu)
        m_woerter->scrollToBottom();
}

void TTrainerFenster::nebenZeigen(const QWidget &hauptfenster)
{
    nebenStellen(hauptfenster);
    show();
}

void TTrainerFenster::nebenStellen(const QWidget &hauptfenster)
{
    const QRect haupt = hauptfenster.frameGeometry();
    const QScreen *bildschirm = hauptfenster.screen();
    const QRect frei = bildschirm ? bildschirm->availableGeometry() : QRect();
    ensurePolished();
    if (layout())
        layout()->activate();
    if (frei.isValid())
        anFlaecheAnpassen(frei);
    // Before the first show the frame is not known: the estimate adds to the size.
    const QMargins r = rahmen();
    const QSize aussen(width() + r.left() + r.right(), height() + r.top() + r.bottom());
    QPoint ort(haupt.right() + 1 + abstand, haupt.top());
    if (frei.isValid() && ort.x() + aussen.width() > frei.right() + 1 && haupt.left() - abstand - aussen.width() >= frei.left())
        ort.setX(haupt.left() - abstand - aussen.width());
    if (frei.isValid()) {
        ort.setX(qBound(frei.left(), ort.x(), qMax(frei.left(), frei.right() + 1 - aussen.width())));
        ort.setY(qBound(frei.top(), ort.y(), qMax(frei.top(), frei.bottom() + 1 - aussen.height())));
    }
    // move() places the frame's corner.
    move(ort);
}

QString TTrainerFenster::zustandsText() const
{
    return m_zustand->text();
}

QString TTrainerFenster::fortschrittsText() const
{
    return m_fortschrittText->text();
}

QString TTrainerFenster::vergleichsText() const
{
    return m_vergleich->text();
}

QString TTrainerFenster::meldungsText() const
{
    return m_meldung->text();
}
