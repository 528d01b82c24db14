// lumbra's drawn data path, offscreen, on the small microcode of tests/data/microstep:
// every control hands its action to the core and shows the core's state afterwards (also
// when the core did not take the action), the values follow the core's notifications,
// the register panels draw the look of their load enable, the clock's timer follows the
// core's clock, and hints reach the core.
#include "../microstep/lumbrafixture.h"
#include "datenpfadansicht.h"
#include "lumbratexte.h"
#include "registerpanel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {
const QString hol0 = QStringLiteral("000000000010000000");
const QString warnText = QStringLiteral("Warnung: Zu viele Tore geöffnet!");
const char *const torNamen[anzahlTore] = {"ETBtn", "ATBtn", "PTBtn", "ITBtn", "ErgTBtn", "ReadBtn", "WriteBtn"};
} // namespace

// lumbra started on klein.dat (or not started), with the view shown on top of it.
struct TAnsichtFixture : TLumbraFixture
{
    TDatenpfadAnsicht ansicht{l, dialoge};

    explicit TAnsichtFixture(const QString &mikrocode = testMikrocode(), bool starten = true)
        : TLumbraFixture(mikrocode, starten)
    {
        ansicht.show();
        if (!QTest::qWaitForWindowExposed(&ansicht))
            qFatal("view not exposed");
    }

    template<typename T = QWidget>
    T *w(const QString &name)
    {
        T *x = ansicht.findChild<T *>(name);
        if (!x)
            qFatal("no %s", qPrintable(name));
        return x;
    }
    QString text(const QString &label) { return w<QLabel>(label)->text(); }
    QString beschriftung(const QString &reg) { return w<TRegisterPanel>(reg)->beschriftung()->text(); }
    void klick(const QString &name, Qt::MouseButton taste = Qt::LeftButton)
    {
        QWidget *x = w(name);
        QTest::mouseClick(x, taste, {}, x->rect().center());
    }
    // The gate buttons as seven characters 0/1, as tore() gives the core's gates.
    QString knoepfe()
    {
        QString s;
        for (const char *name : torNamen)
            s += w<QAbstractButton>(QLatin1String(name))->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    void aluKlick(int zeile)
    {
        auto *liste = w<QListWidget>(QStringLiteral("ALUBox"));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(zeile)).center());
    }
};

// The look a register panel drew, read from its pixels: the face inside the bevels, and
// the outer and inner bevel at the bottom-right corner.
TRegisterAussehen gezeichnetesAussehen(TRegisterPanel *panel)
{
    const QImage bild = panel->grab().toImage();
    const int b = bild.width(), h = bild.height();
    const QPalette &pal = panel->palette();
    auto punkt = [&bild](int x, int y) { return bild.pixel(x, y) & 0xffffff; };
    auto farbe = [&pal](QPalette::ColorRole rolle) { return pal.color(rolle).rgb() & 0xffffff; };
    const QRgb schwarz = 0, weiss = 0xffffff;
    if (punkt(0, 0) != schwarz || punkt(b - 1, h - 1) != schwarz)
        qWarning("no single-line border");
    const QRgb flaeche = punkt(6, h - 6);
    const QRgb aussenOben = punkt(1, 1);
    const QRgb aussen = punkt(b - 2, h - 2);
    const QRgb innen = punkt(b - 3, h - 3);
    if (flaeche == weiss && aussenOben == farbe(QPalette::Dark) && aussen == farbe(QPalette::Light))
        return TRegisterAussehen::Eingedrueckt;
    if (flaeche == farbe(QPalette::Button) && aussenOben == farbe(QPalette::Light) && aussen == farbe(QPalette::Dark)) {
        if (innen == farbe(QPalette::Dark))
            return TRegisterAussehen::Erhaben;
        if (innen == flaeche)
            return TRegisterAussehen::Anfang;
    }
    qWarning("look not recognised: face %06x, outer %06x/%06x, inner %06x", flaeche, aussenOben, aussen, innen);
    return TRegisterAussehen(-1);
}

struct THinweisFall
{
    QString element;      // object name of the widget the mouse moves over
    THinweisElement hinweis;
};
Q_DECLARE_METATYPE(THinweisFall)

class TstDatenpfadAnsicht : public QObject
{
    Q_OBJECT
private slots:
    void anzeigeFolgtDenMeldungen();
    void torKlick_data();
    void torKlick();
    void warnung();
    void abgebrochenerKlick();
    void registerKlick_data();
    void registerKlick();
    void pcMaustasten_data();
    void pcMaustasten();
    void registerPanelGroesse();
    void werteNachAktionen();
    void zurueckZeigtDenAltenStand();
    void aluListe_data();
    void aluListe();
    void aluGleicherEintrag();
    void aluTastatur();
    void aluVomSteuerwerk();
    void anzeigeTippen();
    void takt_data();
    void takt();
    void taktTicktDenAusloeser();
    void ohneMikrocode();
    void hinweise_data();
    void hinweise();
    void ramTabelle();
};

// Built before start-up, the view shows what start-up did as soon as the events are
// processed: no action of the view ran.
void TstDatenpfadAnsicht::anzeigeFolgtDenMeldungen()
{
    TAnsichtFixture f(testMikrocode(), false);
    QCOMPARE(f.w<QLineEdit>(QStringLiteral("MikroCodeEdit"))->text(), QString());
    QCOMPARE(f.knoepfe(), QStringLiteral("0000000"));
    f.l.FormActivate();
    f.zellen({QStringLiteral("0:05.017")});
    QCoreApplication::processEvents();
    QCOMPARE(f.text(QStringLiteral("MPC")), QStringLiteral("000"));
    QCOMPARE(f.w<QLineEdit>(QStringLiteral("MikroCodeEdit"))->text(), hol0);
    // Micro-step 0 put PT and Read down.
    QCOMPARE(f.knoepfe(), QStringLiteral("0010010"));
    QCOMPARE(f.text(QStringLiteral("ALULbl")), QStringLiteral("000"));
    QCOMPARE(f.text(QStringLiteral("FlagLbl")), QStringLiteral("F=0"));
    QCOMPARE(f.text(QStringLiteral("MPCFlag")), QStringLiteral("0"));
    QCOMPARE(f.w<QLineEdit>(QStringLiteral("DisplayEdit"))->text(), QStringLiteral("00.000"));
    for (const char *r : {"Akku", "Erg", "PC", "IR", "Anz"}) {
        auto *panel = f.w<TRegisterPanel>(QLatin1String(r));
        QCOMPARE(panel->nameLabel()->text(), QLatin1String(r));
        QCOMPARE(panel->beschriftung()->text(), QStringLiteral("000"));
        QCOMPARE(gezeichnetesAussehen(panel), TRegisterAussehen::Anfang);
    }

    // A change made by the core alone (here the Anz register loading the cell that the
    // open Read gate brings) reaches the view through its notification.
    f.dp.Anz.setLaden(true);
    f.dp.Aktualisiere();
    QCoreApplication::processEvents();
    QCOMPARE(f.w<QLineEdit>(QStringLiteral("DisplayEdit"))->text(), QStringLiteral("05.017"));
    QCOMPARE(f.beschriftung(QStringLiteral("Anz")), QStringLiteral("05.017"));
    QCOMPARE(gezeichnetesAussehen(f.w<TRegisterPanel>(QStringLiteral("Anz"))), TRegisterAussehen::Eingedrueckt);
}

void TstDatenpfadAnsicht::torKlick_data()
{
    QTest::addColumn<int>("tor");
    for (int t = 0; t < anzahlTore; ++t)
        QTest::newRow(torNamen[t]) << t;
}

// A click opens the gate in the core and the button stays down; a second click closes it.
void TstDatenpfadAnsicht::torKlick()
{
    QFETCH(int, tor);
    TAnsichtFixture f;
    f.tore(QStringLiteral("0000000"));
    f.ansicht.zeigen();
    const QString name = QLatin1String(torNamen[tor]);
    QString offen(anzahlTore, QLatin1Char('0'));
    offen[tor] = QLatin1Char('1');

    f.klick(name);
    QCOMPARE(f.tore(), offen);
    QCOMPARE(f.knoepfe(), offen);
    f.klick(name);
    QCOMPARE(f.tore(), QStringLiteral("0000000"));
    QCOMPARE(f.knoepfe(), QStringLiteral("0000000"));
    QCOMPARE(f.dialoge.gezeigt.size(), 0);
}

// Conflicting gates opened by clicks put the warning into the core's second status panel.
void TstDatenpfadAnsicht::warnung()
{
    TAnsichtFixture f;
    f.tore(QStringLiteral("0000000"));
    f.ansicht.zeigen();
    f.klick(QStringLiteral("ETBtn"));
    QCOMPARE(f.dp.statusText(), QString());
    f.klick(QStringLiteral("ATBtn"));
    QCOMPARE(f.dp.statusText(), warnText);
    f.klick(QStringLiteral("ETBtn"));
    QCOMPARE(f.dp.statusText(), QString());
}

// An action the core abandons shows its box; the buttons show the core's gates after it.
void TstDatenpfadAnsicht::abgebrochenerKlick()
{
    TAnsichtFixture f;
    f.tore(QStringLiteral("0000000"));
    f.setzen(TRegister::PC, 200);
    f.ansicht.zeigen();
    f.klick(QStringLiteral("PTBtn"));
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
    QCOMPARE(f.dialoge.gezeigt[0].text, QStringLiteral("Adresse 200 liegt außerhalb des RAMs (000 bis 127)."));
    QCOMPARE(f.knoepfe(), f.tore());
}

void TstDatenpfadAnsicht::registerKlick_data()
{
    QTest::addColumn<int>("reg");
    QTest::newRow("Akku") << int(TRegister::Akku);
    QTest::newRow("Erg") << int(TRegister::Erg);
    QTest::newRow("PC") << int(TRegister::PC);
    QTest::newRow("IR") << int(TRegister::IR);
    QTest::newRow("Anz") << int(TRegister::Anz);
}

// A click switches the load enable in the core; the panel draws pressed in and white
// while loading, raised on the button face after it was switched off.
void TstDatenpfadAnsicht::registerKlick()
{
    QFETCH(int, reg);
    TAnsichtFixture f;
    const TRegister r = TRegister(reg);
    auto *panel = f.w<TRegisterPanel>(f.dp.reg(r).registerName());
    QCOMPARE(panel->objectName(), f.dp.reg(r).registerName());

    f.klick(panel->objectName());
    QVERIFY(f.dp.reg(r).laden());
    QCOMPARE(gezeichnetesAussehen(panel), TRegisterAussehen::Eingedrueckt);
    f.klick(panel->objectName());
    QVERIFY(!f.dp.reg(r).laden());
    QCOMPARE(gezeichnetesAussehen(panel), TRegisterAussehen::Erhaben);
    // The right button is no click.
    f.klick(panel->objectName(), Qt::RightButton);
    QVERIFY(!f.dp.reg(r).laden());
}

void TstDatenpfadAnsicht::pcMaustasten_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("vorher");
    QTest::addColumn<QString>("nachher");
    QTest::addColumn<bool>("laedt");
    QTest::newRow("rechts: + 1") << int(Qt::RightButton) << 0 << QStringLiteral("001") << false;
    QTest::newRow("rechts bei 255") << int(Qt::RightButton) << 255 << QStringLiteral("01.000") << false;
    QTest::newRow("links: Laden") << int(Qt::LeftButton) << 7 << QStringLiteral("007") << true;
}

void TstDatenpfadAnsicht::pcMaustasten()
{
    QFETCH(int, taste);
    QFETCH(int, vorher);
    QFETCH(QString, nachher);
    QFETCH(bool, laedt);
    TAnsichtFixture f;
    // The external bus holds the same value, so that a loading PC keeps it.
    f.tore(QStringLiteral("0000000"));
    f.dp.externerBus = quint16(vorher);
    f.setzen(TRegister::PC, quint16(vorher));
    f.klick(QStringLiteral("PC"), Qt::MouseButton(taste));
    QCOMPARE(f.beschriftung(QStringLiteral("PC")), nachher);
    QCOMPARE(f.dp.PC.laden(), laedt);
}

// The name keeps its corner and the caption its centre whatever size the panel gets.
void TstDatenpfadAnsicht::registerPanelGroesse()
{
    TSpeicherTK3 reg;
    reg.setRegisterName(QStringLiteral("IR"));
    TRegisterPanel panel(reg);
    panel.resize(89, 49);
    panel.show();
    QCOMPARE(panel.nameLabel()->pos(), QPoint(2, 2));
    QCOMPARE(panel.nameLabel()->palette().color(QPalette::WindowText), QColor(128, 0, 128));
    panel.resize(150, 80);
    QCOMPARE(panel.nameLabel()->pos(), QPoint(2, 2));
    QCOMPARE(panel.beschriftung()->geometry().center(), panel.rect().center());
    QCOMPARE(panel.beschriftung()->alignment(), Qt::AlignCenter);
    reg.setRegisterName(QStringLiteral("Reg2"));
    QCOMPARE(panel.nameLabel()->text(), QStringLiteral("Reg2"));
    reg.setRegisterInhalt(1297);
    QCOMPARE(panel.beschriftung()->text(), QStringLiteral("05.017"));
}

// The labels and fields show the core's values right after each action.
void TstDatenpfadAnsicht::werteNachAktionen()
{
    TAnsichtFixture f;
    f.zellen({QStringLiteral("0:05.017")});
    // PT and Read are down since start-up: loading Anz brings the cell to the display.
    f.klick(QStringLiteral("Anz"));
    QCOMPARE(f.w<QLineEdit>(QStringLiteral("DisplayEdit"))->text(), QStringLiteral("05.017"));
    QCOMPARE(f.beschriftung(QStringLiteral("Anz")), QStringLiteral("05.017"));
    // ET carries it to the internal bus, the loading Akku takes it, ADD adds 17 + 17.
    f.klick(QStringLiteral("ETBtn"));
    f.klick(QStringLiteral("Akku"));
    QCOMPARE(f.beschriftung(QStringLiteral("Akku")), QStringLiteral("05.017"));
    f.aluKlick(0);
    QCOMPARE(f.text(QStringLiteral("ALULbl")), QStringLiteral("034"));
    // "Mikroschritt": fetch and dispatch of 05.017 run micro-step 50 at once.
    f.klick(QStringLiteral("Anz"));
    f.klick(QStringLiteral("EinzelschrittBtn"));
    QCOMPARE(f.text(QStringLiteral("MPC")), QStringLiteral("050"));
    QCOMPARE(f.w<QLineEdit>(QStringLiteral("MikroCodeEdit"))->text(), QStringLiteral("100000010000000000"));
    f.klick(QStringLiteral("EinzelschrittBtn"));
    QCOMPARE(f.text(QStringLiteral("MPC")), QStringLiteral("051"));
    QCOMPARE(f.w<QLineEdit>(QStringLiteral("MikroCodeEdit"))->text(), QStringLiteral("000000000000000001"));
    QCOMPARE(f.knoepfe(), f.tore());
    // "Reset": counter back to micro-step 0 executed, registers cleared.
    f.klick(QStringLiteral("ResetBtn"));
    QCOMPARE(f.text(QStringLiteral("MPC")), QStringLiteral("000"));
    QCOMPARE(f.w<QLineEdit>(QStringLiteral("MikroCodeEdit"))->text(), hol0);
    QCOMPARE(f.beschriftung(QStringLiteral("Akku")), QStringLiteral("000"));
    QCOMPARE(f.knoepfe(), QStringLiteral("0010010"));
    QCOMPARE(f.w<QListWidget>(QStringLiteral("ALUBox"))->currentRow(), -1);
    QCOMPARE(f.dialoge.gezeigt.size(), 0);
}

// Everything the view shows of the machine: counter, control word, labels, display, gate
// buttons, the registers' captions and drawn looks, the bus value labels.
QString gezeigt(TAnsichtFixture &f)
{
    QStringList felder{f.text(QStringLiteral("MPC")), f.w<QLineEdit>(QStringLiteral("MikroCodeEdit"))->text(),
                       f.text(QStringLiteral("ALULbl")), f.text(QStringLiteral("FlagLbl")),
                       f.w<QLineEdit>(QStringLiteral("DisplayEdit"))->text(), f.knoepfe()};
    for (const char *r : {"Akku", "Erg", "PC", "IR", "Anz"}) {
        auto *panel = f.w<TRegisterPanel>(QLatin1String(r));
        felder << panel->beschriftung()->text() + QLatin1Char('/') + QString::number(int(gezeichnetesAussehen(panel)));
    }
    for (const char *bus : {"InternerBusWert", "ExternerBusWert", "AdressWert"})
        felder << f.text(QLatin1String(bus));
    return felder.join(QLatin1Char(' '));
}

// "Mikroschritt zurück" shows each earlier state again, registers' looks and bus values
// included; going on from the first state then shows what it showed the first time.
void TstDatenpfadAnsicht::zurueckZeigtDenAltenStand()
{
    TAnsichtFixture f;
    f.ansicht.setBuswerteZeigen(true);
    f.zellen({QStringLiteral("0:05.017")});
    QCoreApplication::processEvents();
    const QStringList klicks{"Anz", "ETBtn", "Akku", "EinzelschrittBtn", "EinzelschrittBtn", "ETBtn", "Akku"};
    const int vorher = f.l.verlauf().anzahl();
    QStringList staende{gezeigt(f)};
    for (const QString &k : klicks) {
        f.klick(k);
        staende << gezeigt(f);
    }
    QCOMPARE(f.l.verlauf().anzahl() - vorher, klicks.size());
    for (qsizetype k = klicks.size() - 1; k >= 0; --k) {
        f.tasten(QStringLiteral("BACK"));
        QCoreApplication::processEvents();
        QCOMPARE(gezeigt(f), staende[k]);
    }
    for (qsizetype k = 0; k < klicks.size(); ++k) {
        f.klick(klicks[k]);
        QCOMPARE(gezeigt(f), staende[k + 1]);
    }
}

void TstDatenpfadAnsicht::aluListe_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("akku");
    QTest::addColumn<int>("bus");
    QTest::addColumn<QString>("ergebnis");
    QTest::addColumn<QString>("flag");
    QTest::newRow("ADD") << 0 << 3 << 5 << QStringLiteral("008") << QStringLiteral("0");
    QTest::newRow("SUB") << 1 << 3 << 5 << QStringLiteral("254") << QStringLiteral("0");
    QTest::newRow("VGL") << 2 << 5 << 5 << QStringLiteral("000") << QStringLiteral("1");
    QTest::newRow("VGR") << 3 << 6 << 5 << QStringLiteral("000") << QStringLiteral("1");
    QTest::newRow("VKL") << 4 << 6 << 5 << QStringLiteral("000") << QStringLiteral("0");
    QTest::newRow("UND") << 5 << 6 << 5 << QStringLiteral("004") << QStringLiteral("0");
    QTest::newRow("NEG") << 6 << 6 << 5 << QStringLiteral("001") << QStringLiteral("0");
}

// Choosing an item chooses the operation in the core; result and flag are shown.
void TstDatenpfadAnsicht::aluListe()
{
    QFETCH(int, zeile);
    QFETCH(int, akku);
    QFETCH(int, bus);
    QFETCH(QString, ergebnis);
    QFETCH(QString, flag);
    TAnsichtFixture f;
    f.tore(QStringLiteral("0000000"));
    f.setzen(TRegister::Akku, quint16(akku));
    f.dp.internerBus = quint16(bus);
    f.aluKlick(zeile);
    QCOMPARE(int(f.dp.aluOperation), zeile + 1);
    QCOMPARE(f.w<QListWidget>(QStringLiteral("ALUBox"))->currentRow(), zeile);
    QCOMPARE(f.text(QStringLiteral("ALULbl")), ergebnis);
    QCOMPARE(f.text(QStringLiteral("FlagLbl")), QStringLiteral("F=") + flag);
    QCOMPARE(f.text(QStringLiteral("MPCFlag")), flag);
}

// A click on the item already chosen runs the update pass again.
void TstDatenpfadAnsicht::aluGleicherEintrag()
{
    TAnsichtFixture f;
    f.tore(QStringLiteral("0000000"));
    f.setzen(TRegister::Akku, 3);
    f.dp.internerBus = 5;
    f.aluKlick(1);
    QCOMPARE(f.text(QStringLiteral("ALULbl")), QStringLiteral("254"));
    f.dp.internerBus = 7;
    f.aluKlick(1);
    QCOMPARE(f.text(QStringLiteral("ALULbl")), QStringLiteral("252"));
}

// The arrow keys move the choice as clicks do.
void TstDatenpfadAnsicht::aluTastatur()
{
    TAnsichtFixture f;
    auto *liste = f.w<QListWidget>(QStringLiteral("ALUBox"));
    f.aluKlick(2);
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_Down);
    QCOMPARE(int(f.dp.aluOperation), int(AluVGR));
    QTest::keyClick(liste, Qt::Key_Up);
    QTest::keyClick(liste, Qt::Key_Up);
    QCOMPARE(int(f.dp.aluOperation), int(AluSUB));
}

// The sequencer's choice shows in the list; no choice shows no item.
void TstDatenpfadAnsicht::aluVomSteuerwerk()
{
    TAnsichtFixture f;
    auto *liste = f.w<QListWidget>(QStringLiteral("ALUBox"));
    f.sw.SetzeMPC(41);
    f.klick(QStringLiteral("EinzelschrittBtn"));
    QCOMPARE(int(f.dp.aluOperation), int(AluVKL));
    QCOMPARE(liste->currentRow(), 4);
    QCOMPARE(liste->selectedItems().size(), 1);
    f.klick(QStringLiteral("EinzelschrittBtn"));
    QCOMPARE(int(f.dp.aluOperation), int(AluKeine));
    QCOMPARE(liste->currentRow(), -1);
    QVERIFY(liste->selectedItems().isEmpty());
}

// Typing into the display changes nothing; the next update pass shows the display again.
void TstDatenpfadAnsicht::anzeigeTippen()
{
    TAnsichtFixture f;
    auto *anzeige = f.w<QLineEdit>(QStringLiteral("DisplayEdit"));
    QVERIFY(!anzeige->isReadOnly());
    anzeige->setFocus();
    anzeige->setCursorPosition(6);
    QTest::keyClicks(anzeige, QStringLiteral("9"));
    QCOMPARE(anzeige->text(), QStringLiteral("00.0009"));
    QCOMPARE(f.dp.displayText(), QStringLiteral("00.000"));
    f.klick(QStringLiteral("Erg"));
    QCOMPARE(anzeige->text(), QStringLiteral("00.000"));
}

void TstDatenpfadAnsicht::takt_data()
{
    QTest::addColumn<bool>("knopf");
    QTest::newRow("Start") << true;
    QTest::newRow("Programm starten") << false;
}

// The timer runs while the core's clock runs, with the interval of the scroll bar's rate;
// only "Start" disables the controls.
void TstDatenpfadAnsicht::takt()
{
    QFETCH(bool, knopf);
    TAnsichtFixture f;
    auto *takt = f.ansicht.findChild<QTimer *>(QStringLiteral("Takt"));
    QVERIFY(takt);
    QCOMPARE(takt, &f.ansicht.takt());
    QVERIFY(!takt->isActive());
    QCOMPARE(takt->interval(), 1000);
    auto *rate = f.w<QScrollBar>(QStringLiteral("Taktrate"));
    QCOMPARE(rate->minimum(), 1);
    QCOMPARE(rate->maximum(), 20);
    QCOMPARE(rate->value(), 1);
    // Its value stands beside it, inside the control unit's frame, and follows it.
    auto *wert = f.w<QLabel>(QStringLiteral("TaktrateLbl"));
    QCOMPARE(wert->text(), QStringLiteral("1 Takt/s"));
    QVERIFY(wert->x() > rate->geometry().right());
    QVERIFY(wert->geometry().right() <= 240 + 273);
    QVERIFY(wert->fontMetrics().horizontalAdvance(QStringLiteral("20 Takte/s")) <= wert->width());

    if (knopf)
        f.klick(QStringLiteral("StartBtn"));
    else
        f.l.Programmstarten1Click();
    QVERIFY(takt->isActive());
    QCOMPARE(takt->interval(), 1000);
    for (const char *name : {"EinzelschrittBtn", "ResetBtn", "StartBtn"})
        QCOMPARE(f.w(QLatin1String(name))->isEnabled(), !knopf);
    QVERIFY(f.w(QStringLiteral("StopBtn"))->isEnabled());

    rate->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    rate->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(f.l.fenster().taktrate, 3);
    QCOMPARE(takt->interval(), 333);
    QCOMPARE(wert->text(), QStringLiteral("3 Takte/s"));
    QVERIFY(takt->isActive());

    if (knopf)
        f.klick(QStringLiteral("StopBtn"));
    else
        f.l.Programmbeenden1Click();
    QVERIFY(!takt->isActive());
    QCOMPARE(takt->interval(), 333);
    for (const char *name : {"EinzelschrittBtn", "ResetBtn", "StartBtn"})
        QVERIFY(f.w(QLatin1String(name))->isEnabled());
}

// Each timeout of the running clock is a trigger: the instruction in cell 0 (code 1:
// PC + 1) is fetched and executed without a click.
void TstDatenpfadAnsicht::taktTicktDenAusloeser()
{
    TAnsichtFixture f;
    f.zellen({QStringLiteral("0:01.000")});
    f.w<QScrollBar>(QStringLiteral("Taktrate"))->setValue(20);
    QCOMPARE(f.ansicht.takt().interval(), 50);
    f.klick(QStringLiteral("StartBtn"));
    QTRY_COMPARE(int(f.dp.PC.registerInhalt()), 1);
    QTRY_COMPARE(f.beschriftung(QStringLiteral("PC")), QStringLiteral("001"));
    f.klick(QStringLiteral("StopBtn"));
    QVERIFY(!f.ansicht.takt().isActive());
}

// Without microcode the controls that need it are disabled; "Stopp" stays usable.
void TstDatenpfadAnsicht::ohneMikrocode()
{
    TAnsichtFixture f(testMikrocode(QStringLiteral("fehlt.dat")));
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
    for (const char *name : {"EinzelschrittBtn", "ResetBtn", "StartBtn"})
        QVERIFY(!f.w(QLatin1String(name))->isEnabled());
    QVERIFY(f.w(QStringLiteral("StopBtn"))->isEnabled());
    QCOMPARE(f.text(QStringLiteral("MPC")), QStringLiteral("000"));
    QCOMPARE(f.w<QLineEdit>(QStringLiteral("MikroCodeEdit"))->text(), QString());
}

void TstDatenpfadAnsicht::hinweise_data()
{
    QTest::addColumn<THinweisFall>("fall");
    const THinweisFall faelle[] = {
        {"ETBtn", THinweisElement::ETBtn},
        {"ATBtn", THinweisElement::ATBtn},
        {"PTBtn", THinweisElement::PTBtn},
        {"ITBtn", THinweisElement::ITBtn},
        {"ErgTBtn", THinweisElement::ErgTBtn},
        {"ReadBtn", THinweisElement::ReadBtn},
        {"WriteBtn", THinweisElement::WriteBtn},
        {"Akku", THinweisElement::Akku},
        {"Erg", THinweisElement::Erg},
        {"PC", THinweisElement::PC},
        {"IR", THinweisElement::IR},
        {"Anz", THinweisElement::Anz},
        {"ALUPanel", THinweisElement::ALU},
        // A label inside the ALU panel belongs to it.
        {"ALULbl", THinweisElement::ALU},
        {"MPCPanel", THinweisElement::Zaehler},
        {"MPC", THinweisElement::Zaehler},
        {"MikroCodeEdit", THinweisElement::MikroCodeEdit},
        {"EinzelschrittBtn", THinweisElement::Mikroschritt},
        {"ResetBtn", THinweisElement::Reset},
        {"StartBtn", THinweisElement::Start},
        {"StopBtn", THinweisElement::Stopp},
        // Gate labels, the display and the scroll bar have no hint: the window's (empty).
        {"ETLbl", THinweisElement::Fenster},
        {"DisplayEdit", THinweisElement::Fenster},
    };
    for (const THinweisFall &fall : faelle)
        QTest::newRow(qPrintable(fall.element)) << fall;
}

// Moving the mouse over an element shows its hint in the core's first status panel;
// moving on over the window's ground empties it.
void TstDatenpfadAnsicht::hinweise()
{
    QFETCH(THinweisFall, fall);
    TAnsichtFixture f;
    f.l.Hinweis(THinweisElement::Stopp);
    QWidget *w = f.w(fall.element);
    QTest::mouseMove(w, w->rect().center());
    QCOMPARE(f.l.fenster().hinweis, TLumbra::hinweisText(fall.hinweis));
    if (fall.hinweis != THinweisElement::Fenster)
        QVERIFY(!f.l.fenster().hinweis.isEmpty());
    QTest::mouseMove(&f.ansicht, QPoint(4, 4));
    QCOMPARE(f.l.fenster().hinweis, QString());
}

// The RAM table goes to its place beside the address path and belongs to the view.
void TstDatenpfadAnsicht::ramTabelle()
{
    TAnsichtFixture f;
    QPointer<QWidget> tabelle = new QWidget;
    f.ansicht.setRamTabelle(tabelle);
    QCOMPARE(tabelle->parentWidget(), &f.ansicht);
    QCOMPARE(tabelle->geometry(), QRect(535, 128, 138, 369));
    QVERIFY(tabelle->isVisible());
    QCOMPARE(f.ansicht.ramTabelle(), tabelle.data());
    // A second table replaces the first.
    f.ansicht.setRamTabelle(new QWidget);
    QVERIFY(tabelle.isNull());
}

QTEST_MAIN(TstDatenpfadAnsicht)
#include "tst_datenpfadansicht.moc"
