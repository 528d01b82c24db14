// The virtual trainer's window on simulated time, with the machine on "COM 1" behind the
// port switch: lamps follow the output lines in both level conventions, switches, push
// button, pulse generator and level choice reach the trainer and the machine's reads,
// the window follows changes made elsewhere, and the receiver's panel after a full
// upload, a different memory, a frame cut short by CLR and a pulse out of tolerance, with
// its texts laid out beside the word table, none pressed into another.
#include "../aktionsmeldungen.h"

#include "maschine.h"
#include "portweiche.h"
#include "skriptdialoge.h"
#include "skriptleitungen.h"
#include "tcom.h"
#include "trainerfenster.h"
#include "upload.h"
#include "uploadempfaenger.h"
#include "virtuellertrainer.h"
#include "zeitbasis.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

namespace {

// The machine with "COM 1" opened on the virtual trainer (rest level written), the
// upload on it, and the trainer's window shown.
struct TTrainerMitFenster
{
    TSimulierteZeit zeit;
    TSkriptLeitungen echt{&zeit};
    TVirtuellerTrainer trainer{zeit};
    TPortWeiche weiche{echt, trainer};
    TCom com{weiche, zeit};
    TSkriptDialoge dialoge;
    TMaschine m{com, dialoge};
    TUpload upload{m.uploadAnschluss()};
    TTrainerFenster fenster{trainer, zeit};

    explicit TTrainerMitFenster(TPegel pegel = TPegel::TTL)
    {
        zeit.aufzeichnen = false;
        m.versionLesen = [] { return QStringLiteral("1.3.4.0"); };
        m.FormActivate();
        m.pegelWaehlen(pegel);
        trainer.setPegel(pegel);
        com.portNamen.zuordnungLesen(QStringLiteral("1=virtuell"));
        m.COM11Click(1);
        if (!trainer.offen())
            qFatal("the trainer did not open");
        fenster.speicherStand = [this] { return uploadSpeicher(m.speicher()); };
        fenster.show();
    }

    template<typename T = QWidget>
    T *kind(const char *name) const
    {
        T *w = fenster.findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }
    bool lampe(int nr) const { return kind<TLampe>(qPrintable(QStringLiteral("LampeA%1").arg(nr)))->an(); }
    bool eingangsLampe(int nr) const { return kind<TLampe>(qPrintable(QStringLiteral("EingangE%1").arg(nr)))->an(); }
    // What cpe reads on input nr: the line through the machine's level mapping.
    qint32 cpe(int nr) { return m.port(com.leseE(nr)); }
    QTableWidget *woerter() const { return kind<QTableWidget>("Woerter"); }

    // A memory with a word in every cell, each different.
    void speicherFuellen()
    {
        for (int a = 0; a < 128; ++a)
            m.speichern(quint16(a), QStringLiteral("%1.%2").arg((a * 7) % 24, 2, 10, QLatin1Char('0')).arg((a * 37) % 256, 3, 10, QLatin1Char('0')));
    }
};

} // namespace

class TstTrainerFenster : public QObject
{
    Q_OBJECT
private slots:
    void lampenFolgenDenAusgaengen_data();
    void lampenFolgenDenAusgaengen();
    void schalterTasterPulsgeberUndPegel();
    void fensterFolgtDemTrainer();
    void nebenDemHauptfenster_data();
    void nebenDemHauptfenster();
    void nebenDemBreiterenHauptfenster();
    void passtBei150ProzentAuf1024x768();
    void empfangNachVollemUpload_data();
    void empfangNachVollemUpload();
    void vergleichMitAnderemSpeicher();
    void clrVerkuerztDenRahmen();
    void impulsAusserhalbDerToleranz();
    void texteNebenDerTabelle_data();
    void texteNebenDerTabelle();
};

void TstTrainerFenster::lampenFolgenDenAusgaengen_data()
{
    QTest::addColumn<TPegel>("quarzo");
    QTest::addColumn<TPegel>("trainer");
    QTest::addColumn<bool>("gleich");
    QTest::newRow("beide TTL") << TPegel::TTL << TPegel::TTL << true;
    QTest::newRow("beide RS232") << TPegel::RS232 << TPegel::RS232 << true;
    // A trainer on the other convention sees every level inverted.
    QTest::newRow("Quarzo RS232, Trainer TTL") << TPegel::RS232 << TPegel::TTL << false;
}

void TstTrainerFenster::lampenFolgenDenAusgaengen()
{
    QFETCH(TPegel, quarzo);
    QFETCH(TPegel, trainer);
    QFETCH(bool, gleich);
    TTrainerMitFenster f(quarzo);
    f.trainer.setPegel(trainer);
    // The rest level after opening: logical 0 on every output.
    for (int nr = 0; nr < 3; ++nr)
        QCOMPARE(f.lampe(nr), !gleich);
    const bool werte[3] = {true, false, true};
    for (int nr = 0; nr < 3; ++nr)
        f.com.schreibeA(nr, f.m.port(werte[nr] ? 1 : 0));
    for (int nr = 0; nr < 3; ++nr) {
        QCOMPARE(f.trainer.lampe(nr), werte[nr] == gleich);
        QCOMPARE(f.lampe(nr), werte[nr] == gleich);
    }
}

void TstTrainerFenster::schalterTasterPulsgeberUndPegel()
{
    TTrainerMitFenster f;
    auto *e2 = f.kind<QPushButton>("SchalterE2");
    QCOMPARE(e2->text(), QStringLiteral("0"));
    QCOMPARE(f.cpe(2), 0);
    QTest::mouseClick(e2, Qt::LeftButton);
    QVERIFY(f.trainer.schalter(2));
    QCOMPARE(e2->text(), QStringLiteral("1"));
    QVERIFY(f.eingangsLampe(2));
    QCOMPARE(f.cpe(2), 1);
    QCOMPARE(f.cpe(0), 0);
    // A switch holds until it is switched back.
    QCOMPARE(f.cpe(2), 1);
    QTest::mouseClick(e2, Qt::LeftButton);
    QVERIFY(!f.trainer.schalter(2));
    QCOMPARE(f.cpe(2), 0);

    // The push button: 1 while held; a press already let go still reaches one read.
    auto *taster = f.kind<QPushButton>("TasterE1");
    QTest::mousePress(taster, Qt::LeftButton);
    QVERIFY(f.trainer.taster());
    QCOMPARE(f.cpe(1), 1);
    QCOMPARE(f.cpe(1), 1);
    QTest::mouseRelease(taster, Qt::LeftButton);
    QCOMPARE(f.cpe(1), 0);
    QTest::mouseClick(taster, Qt::LeftButton);
    QCOMPARE(f.cpe(1), 1);
    QCOMPARE(f.cpe(1), 0);
    QVERIFY(!f.eingangsLampe(1));

    // The pulse generator: "aus", then one step up is 1 pulse per second, logical 1 for
    // the first half of the period.
    auto *puls = f.kind<QSpinBox>("Pulsgeber");
    QCOMPARE(puls->text(), QStringLiteral("aus"));
    puls->setFocus();
    QTest::keyClick(puls, Qt::Key_Up);
    QCOMPARE(f.trainer.pulsgeber(), 1);
    QCOMPARE(puls->text(), QStringLiteral("1 Puls/s"));
    QCOMPARE(f.cpe(1), 1);
    f.zeit.vorruecken(600);
    QCOMPARE(f.cpe(1), 0);
    QTest::keyClick(puls, Qt::Key_Up);
    QCOMPARE(puls->text(), QStringLiteral("2 Pulse/s"));
    QTest::keyClick(puls, Qt::Key_Down);
    QCOMPARE(puls->text(), QStringLiteral("1 Puls/s"));
    QTest::keyClick(puls, Qt::Key_Down);
    QCOMPARE(f.trainer.pulsgeber(), 0);

    // The level convention: RS232 on the trainer while quarzo keeps TTL inverts what the
    // machine reads.
    QVERIFY(f.kind<QRadioButton>("PegelTTL")->isChecked());
    QTest::mouseClick(f.kind<QRadioButton>("PegelRS232"), Qt::LeftButton);
    QCOMPARE(f.trainer.pegel(), TPegel::RS232);
    QCOMPARE(f.cpe(3), 1);
}

void TstTrainerFenster::fensterFolgtDemTrainer()
{
    // A thin view: changes made on the trainer itself show at once.
    TTrainerMitFenster f;
    f.trainer.setSchalter(3, true);
    f.trainer.setPulsgeber(20);
    f.trainer.setPegel(TPegel::RS232);
    QVERIFY(f.kind<QPushButton>("SchalterE3")->isChecked());
    QCOMPARE(f.kind<QPushButton>("SchalterE3")->text(), QStringLiteral("1"));
    QVERIFY(f.eingangsLampe(3));
    QCOMPARE(f.kind<QSpinBox>("Pulsgeber")->value(), 20);
    QCOMPARE(f.kind<QSpinBox>("Pulsgeber")->text(), QStringLiteral("20 Pulse/s"));
    f.trainer.setPulsgeber(1);
    QCOMPARE(f.kind<QSpinBox>("Pulsgeber")->text(), QStringLiteral("1 Puls/s"));
    QVERIFY(f.kind<QRadioButton>("PegelRS232")->isChecked());
    QVERIFY(!f.kind<QRadioButton>("PegelTTL")->isChecked());
    f.trainer.setTaster(true);
    QVERIFY(f.eingangsLampe(1));
}

void TstTrainerFenster::nebenDemHauptfenster_data()
{
    QTest::addColumn<bool>("amRechtenRand");
    QTest::newRow("Platz rechts") << false;
    QTest::newRow("am rechten Rand: links daneben") << true;
}

void TstTrainerFenster::nebenDemHauptfenster()
{
    QFETCH(bool, amRechtenRand);
    TTrainerMitFenster f;
    f.fenster.hide();
    QWidget haupt;
    haupt.resize(60, 40);
    const QRect frei = haupt.screen()->availableGeometry();
    haupt.move(amRechtenRand ? frei.right() + 1 - 60 : frei.left(), frei.top() + 20);
    haupt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    f.fenster.nebenZeigen(haupt);
    QVERIFY(f.fenster.isVisible());
    const QRect h = haupt.frameGeometry();
    const QRect t = f.fenster.frameGeometry();
    QCOMPARE(t.top(), h.top());
    if (amRechtenRand)
        QCOMPARE(t.right(), h.left() - 1 - 8);
    else
        QCOMPARE(t.left(), h.right() + 1 + 8);
}

// The main window grows over the trainer beside it (the RAM table shown): the trainer
// moves beside its frame again, on the screen. One the user moved away stays.
void TstTrainerFenster::nebenDemBreiterenHauptfenster()
{
    TTrainerMitFenster f;
    f.fenster.hide();
    QWidget haupt;
    haupt.resize(60, 40);
    const QRect frei = haupt.screen()->availableGeometry();
    haupt.move(frei.left(), frei.top() + 20);
    haupt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    // The main window's own trainer window, as quarzo makes it.
    auto *fenster = new TTrainerFenster(f.trainer, f.zeit, &haupt);
    fenster->nebenZeigen(haupt);
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    QCOMPARE(fenster->frameGeometry().left(), haupt.frameGeometry().right() + 1 + 8);
    haupt.resize(300, 40);
    QTRY_COMPARE(fenster->frameGeometry().left(), haupt.frameGeometry().right() + 1 + 8);
    QVERIFY(frei.contains(fenster->frameGeometry()));
    const QPoint weg = fenster->pos() + QPoint(20, 0);
    fenster->move(weg);
    haupt.resize(310, 40);
    QCoreApplication::processEvents();
    QCOMPARE(fenster->pos(), weg);
}

// For the projector (--zoom 150, everything 1.5 times as large) on a screen of 1024×768:
// the window with its frame stays on the screen; the part of its column that does not
// fit scrolls, down to the receiver's table.
void TstTrainerFenster::passtBei150ProzentAuf1024x768()
{
    TTrainerMitFenster f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.fenster));
    constexpr double zoom = 1.5;
    const QRect beamer(0, 0, int(1024 / zoom), int(768 / zoom));
    auto *inhalt = f.kind<QWidget>("Inhalt");
    // The column is higher than the projector's screen: this is the case to handle.
    QVERIFY2(inhalt->height() + f.fenster.rahmen().top() + f.fenster.rahmen().bottom() > beamer.height(),
             qPrintable(QString::number(inhalt->height())));
    f.fenster.anFlaecheAnpassen(beamer);
    QCoreApplication::processEvents();
    const QMargins r = f.fenster.rahmen();
    const QSize aussen(qCeil((f.fenster.width() + r.left() + r.right()) * zoom),
                       qCeil((f.fenster.height() + r.top() + r.bottom()) * zoom));
    QVERIFY2(aussen.width() <= 1024 && aussen.height() <= 768,
             qPrintable(QStringLiteral("%1x%2").arg(aussen.width()).arg(aussen.height())));
    // Scrolled down, the word table shows whole, beside the scroll bar.
    auto *rollen = f.kind<QScrollArea>("Rollbereich");
    QVERIFY(rollen->verticalScrollBar()->maximum() > 0);
    rollen->ensureWidgetVisible(f.woerter(), 0, 0);
    QCoreApplication::processEvents();
    const QRect tabelle(f.woerter()->mapTo(rollen->viewport(), QPoint(0, 0)), f.woerter()->size());
    QVERIFY(rollen->viewport()->rect().contains(tabelle));
}

void TstTrainerFenster::empfangNachVollemUpload_data()
{
    QTest::addColumn<TPegel>("pegel");
    QTest::newRow("TTL") << TPegel::TTL;
    QTest::newRow("RS232") << TPegel::RS232;
}

void TstTrainerFenster::empfangNachVollemUpload()
{
    QFETCH(TPegel, pegel);
    TTrainerMitFenster f(pegel);
    f.speicherFuellen();
    QCOMPARE(f.fenster.zustandsText(), QStringLiteral("Aus – CAL startet den Empfang"));
    QTest::mouseClick(f.kind<QPushButton>("CAL"), Qt::LeftButton);
    QCOMPARE(f.fenster.zustandsText(), QStringLiteral("Bereit – wartet auf den Upload"));
    QCOMPARE(f.fenster.fortschrittsText(), QStringLiteral("Zelle 0 von 128"));

    // Half way through, the panel shows the cells so far.
    int zellen = 0;
    QString halbZustand, halbFortschritt;
    f.upload.zwischenZellen = [&] {
        if (++zellen == 64) {
            halbZustand = f.fenster.zustandsText();
            halbFortschritt = f.fenster.fortschrittsText();
        }
    };
    QCOMPARE(meldungenBei(f.dialoge, [&] { f.upload.Upload1Click(); }), QStringList{TUpload::anleitungsText()});
    QCOMPARE(halbZustand, QStringLiteral("Empfängt …"));
    QCOMPARE(halbFortschritt, QStringLiteral("Zelle 64 von 128"));

    QCOMPARE(f.fenster.zustandsText(), QStringLiteral("Fertig"));
    QCOMPARE(f.fenster.fortschrittsText(), QStringLiteral("Zelle 128 von 128"));
    QCOMPARE(f.kind<QProgressBar>("Fortschrittsbalken")->value(), 128);
    QCOMPARE(f.fenster.vergleichsText(), QStringLiteral("128 Zellen empfangen, alle gleich"));
    QCOMPARE(f.fenster.meldungsText(), QString());
    // The words in the order they arrived: 127 down to 1, cell 0 last.
    QTableWidget *t = f.woerter();
    QCOMPARE(t->rowCount(), 128);
    for (int zeile = 0; zeile < 128; ++zeile) {
        const int zelle = zeile < 127 ? 127 - zeile : 0;
        QCOMPARE(t->item(zeile, 0)->text(), QStringLiteral("%1").arg(zelle, 3, 10, QLatin1Char('0')));
        QCOMPARE(t->item(zeile, 1)->text(), f.m.speicher().zelle(quint16(zelle)));
    }

    // CAL again forgets it all.
    QTest::mouseClick(f.kind<QPushButton>("CAL"), Qt::LeftButton);
    QCOMPARE(t->rowCount(), 0);
    QCOMPARE(f.fenster.fortschrittsText(), QStringLiteral("Zelle 0 von 128"));
    QCOMPARE(f.fenster.vergleichsText(), QString());
}

void TstTrainerFenster::vergleichMitAnderemSpeicher()
{
    // The comparison takes the memory the wiring gives; here two cells differ from it,
    // and the window says how under the summary.
    TTrainerMitFenster f;
    f.speicherFuellen();
    TUploadSpeicher erwartet = uploadSpeicher(f.m.speicher());
    (*erwartet[5].bytes)[1] ^= 1;
    erwartet[5].wort = QStringLiteral("14.184");
    (*erwartet[100].bytes)[0] ^= 2;
    erwartet[100].wort = QStringLiteral("03.116");
    f.fenster.speicherStand = [&] { return erwartet; };
    f.trainer.cal();
    meldungenBei(f.dialoge, [&] { f.upload.Upload1Click(); });
    const TUploadEmpfaenger::TVergleich v = f.trainer.empfaenger().vergleichen(erwartet);
    QCOMPARE(v.verschieden, (QList<int>{5, 100}));
    QCOMPARE(f.fenster.vergleichsText(), (QStringList{v.text, QStringLiteral("Zelle 005: empfangen 11.185, im Speicher 14.184"),
                                                      QStringLiteral("Zelle 100: empfangen 04.116, im Speicher 03.116")})
                                             .join(QLatin1Char('\n')));
    QVERIFY(f.fenster.vergleichsText() != QStringLiteral("128 Zellen empfangen, alle gleich"));
}

void TstTrainerFenster::clrVerkuerztDenRahmen()
{
    // CLR after cell 100: the line rests at logical 0 and the receiver hears nothing more.
    // The window's clock tells it that time passes, so it ends the reception by itself.
    TTrainerMitFenster f;
    f.speicherFuellen();
    f.trainer.cal();
    f.upload.zwischenZellen = [&] {
        if (f.m.anzeige() == QLatin1String("P   .100"))
            f.m.CLRBtnClick();
    };
    meldungenBei(f.dialoge, [&] { f.upload.Upload1Click(); });
    QCOMPARE(f.fenster.zustandsText(), QStringLiteral("Empfängt …"));
    f.zeit.vorruecken(5000);
    QTRY_COMPARE(f.fenster.zustandsText(), QStringLiteral("Fertig"));
    const TUploadEmpfaenger &e = f.trainer.empfaenger();
    QVERIFY(!e.meldung().isEmpty());
    QCOMPARE(f.fenster.meldungsText(), e.meldung());
    QCOMPARE(f.fenster.vergleichsText(), e.vergleichen(uploadSpeicher(f.m.speicher())).text);
    QCOMPARE(f.fenster.fortschrittsText(), QStringLiteral("Zelle %1 von 128").arg(e.zellen()));
    QCOMPARE(f.woerter()->rowCount(), e.zellen());
}

void TstTrainerFenster::impulsAusserhalbDerToleranz()
{
    // A 0 phase of 50 ms is neither a 1 (33.3 ms) nor a 0 (66.7 ms).
    TTrainerMitFenster f;
    f.com.schreibeA(0, f.m.port(1));
    f.trainer.cal();
    f.zeit.vorruecken(10);
    f.com.schreibeA(0, f.m.port(0));
    f.zeit.vorruecken(50);
    f.com.schreibeA(0, f.m.port(1));
    QCOMPARE(f.fenster.zustandsText(), QStringLiteral("Fehler"));
    QVERIFY(!f.trainer.empfaenger().meldung().isEmpty());
    QCOMPARE(f.fenster.meldungsText(), f.trainer.empfaenger().meldung());
    QCOMPARE(f.kind<QWidget>("Empfangsmeldung")->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(f.kind<QWidget>("Empfangsmeldung")->isVisible());
    QCOMPARE(f.fenster.vergleichsText(), QString());
}

enum class TEmpfangsFall { ClrImUpload, PulsAusserhalb, VieleVerschieden };
Q_DECLARE_METATYPE(TEmpfangsFall)

void TstTrainerFenster::texteNebenDerTabelle_data()
{
    QTest::addColumn<TEmpfangsFall>("fall");
    QTest::addColumn<bool>("schmal"); // the window then made as narrow as it goes
    QTest::addColumn<int>("texte");   // how many of comparison and message show
    QTest::newRow("CLR im Upload") << TEmpfangsFall::ClrImUpload << false << 2;
    QTest::newRow("Puls außerhalb der Toleranz") << TEmpfangsFall::PulsAusserhalb << false << 1;
    QTest::newRow("viele Zellen verschieden") << TEmpfangsFall::VieleVerschieden << false << 1;
    QTest::newRow("CLR im Upload, schmal") << TEmpfangsFall::ClrImUpload << true << 2;
    QTest::newRow("Puls außerhalb der Toleranz, schmal") << TEmpfangsFall::PulsAusserhalb << true << 1;
    QTest::newRow("viele Zellen verschieden, schmal") << TEmpfangsFall::VieleVerschieden << true << 1;
}

void TstTrainerFenster::texteNebenDerTabelle()
{
    // The receiver's texts wrap to several lines under the word table. The window grows
    // for them: each shows all its lines, and neither reaches into the table (whose six
    // rows stay) nor into the other text nor out of the window.
    QFETCH(TEmpfangsFall, fall);
    QFETCH(bool, schmal);
    QFETCH(int, texte);
    TTrainerMitFenster f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.fenster));
    f.speicherFuellen();
    switch (fall) {
    case TEmpfangsFall::ClrImUpload:
        f.upload.zwischenZellen = [&] {
            if (f.m.anzeige() == QLatin1String("P   .100"))
                f.m.CLRBtnClick();
        };
        f.upload.calDruecken = [&] {
            f.trainer.cal();
            return true;
        };
        meldungenBei(f.dialoge, [&] { f.upload.Upload1Click(); });
        f.zeit.vorruecken(5000);
        QTRY_COMPARE(f.fenster.zustandsText(), QStringLiteral("Fertig"));
        break;
    case TEmpfangsFall::PulsAusserhalb:
        f.com.schreibeA(0, f.m.port(1));
        f.trainer.cal();
        f.zeit.vorruecken(10);
        f.com.schreibeA(0, f.m.port(0));
        f.zeit.vorruecken(50);
        f.com.schreibeA(0, f.m.port(1));
        QCOMPARE(f.fenster.zustandsText(), QStringLiteral("Fehler"));
        break;
    case TEmpfangsFall::VieleVerschieden: {
        // Every other cell sent otherwise: a list of 64 cells.
        TUploadSpeicher anders = uploadSpeicher(f.m.speicher());
        for (int c = 0; c < 128; c += 2)
            (*anders[size_t(c)].bytes)[1] ^= 1;
        f.fenster.speicherStand = [anders] { return anders; };
        f.trainer.cal();
        meldungenBei(f.dialoge, [&] { f.upload.Upload1Click(); });
        QCOMPARE(f.fenster.zustandsText(), QStringLiteral("Fertig"));
        break;
    }
    }
    if (schmal)
        f.fenster.resize(f.fenster.minimumSizeHint().width(), f.fenster.height());
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();

    QWidget &fenster = f.fenster;
    const auto imFenster = [&](const QWidget *w) { return QRect(w->mapTo(&fenster, QPoint(0, 0)), w->size()); };
    QTableWidget *tabelle = f.woerter();
    const QRect t = imFenster(tabelle);
    QVERIFY2(tabelle->height() >= tabelle->minimumHeight(), qPrintable(QStringLiteral("Tabelle %1 hoch").arg(tabelle->height())));
    QList<QRect> gezeigt;
    for (const char *name : {"Vergleich", "Empfangsmeldung"}) {
        const auto *label = f.kind<QLabel>(name);
        if (label->text().isEmpty())
            continue;
        QVERIFY(label->isVisible());
        const QRect r = imFenster(label);
        const QString wo = QStringLiteral("%1 bei %2,%3 %4x%5, Tabelle bei %6,%7 %8x%9")
                               .arg(QLatin1String(name))
                               .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                               .arg(t.x()).arg(t.y()).arg(t.width()).arg(t.height());
        QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(wo));
        // More than one line: the case shows the wrapping.
        QVERIFY2(label->heightForWidth(label->width()) > label->fontMetrics().lineSpacing(), qPrintable(wo));
        QVERIFY2(!r.intersects(t), qPrintable(wo));
        QVERIFY2(fenster.rect().contains(r), qPrintable(wo));
        for (const QRect &anderer : gezeigt)
            QVERIFY2(!r.intersects(anderer), qPrintable(wo));
        gezeigt << r;
    }
    QCOMPARE(gezeigt.size(), texte);
}

QTEST_MAIN(TstTrainerFenster)
#include "tst_trainerfenster.moc"
