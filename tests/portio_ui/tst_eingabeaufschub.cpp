// The pump that runs inside a machine instruction: input to the free window (the virtual
// trainer's) is delivered at once; input to every other window is held back and replayed
// in its order once the pump has returned and posted events are delivered again
// (between two instructions), never inside the pump.
#include "eingabeaufschub.h"

#include <QAction>
#include <QMetaEnum>
#include <QtTest>

#include <memory>

namespace {

// A widget that writes every input event it receives into the protocol as
// "name:EventType".
class TProtokollWidget : public QWidget
{
public:
    TProtokollWidget(const QString &name, QStringList &protokoll, QWidget *parent = nullptr)
        : QWidget(parent), m_protokoll(protokoll)
    {
        setObjectName(name);
    }

protected:
    bool event(QEvent *e) override
    {
        if (!TEingabeAufschub::istEingabe(e->type()))
            return QWidget::event(e);
        m_protokoll.append(objectName() + QLatin1Char(':') +
                           QLatin1String(QMetaEnum::fromType<QEvent::Type>().valueToKey(e->type())));
        if (e->type() == QEvent::MouseButtonPress && beimDruecken)
            beimDruecken();
        if (e->type() == QEvent::Close)
            return QWidget::event(e);
        // Taken here, so that it does not travel on to the parent.
        e->accept();
        return true;
    }

public:
    std::function<void()> beimDruecken;

private:
    QStringList &m_protokoll;
};

// Two windows, each with a child and a menu item with a shortcut of its own; the pump
// lets the one called "frei" through.
struct TZweiFenster
{
    QStringList protokoll;
    TProtokollWidget frei{QStringLiteral("frei"), protokoll};
    TProtokollWidget anderes{QStringLiteral("anderes"), protokoll};
    TProtokollWidget *freiKind = new TProtokollWidget(QStringLiteral("frei.kind"), protokoll, &frei);
    TProtokollWidget *anderesKind = new TProtokollWidget(QStringLiteral("anderes.kind"), protokoll, &anderes);
    TEingabeAufschub aufschub;

    TZweiFenster()
    {
        for (QWidget *fenster : {static_cast<QWidget *>(&frei), static_cast<QWidget *>(&anderes)}) {
            fenster->resize(120, 80);
            auto *aktion = new QAction(fenster);
            aktion->setShortcut(fenster == &frei ? QKeySequence(QStringLiteral("Ctrl+F")) : QKeySequence(QStringLiteral("Ctrl+N")));
            aktion->setShortcutContext(Qt::ApplicationShortcut);
            fenster->addAction(aktion);
            QObject::connect(aktion, &QAction::triggered, fenster,
                             [this, fenster] { protokoll.append(fenster->objectName() + QStringLiteral(":Aktion")); });
        }
        freiKind->setGeometry(10, 10, 50, 40);
        anderesKind->setGeometry(10, 10, 50, 40);
        frei.move(0, 0);
        anderes.move(200, 0);
        frei.show();
        anderes.show();
        if (!QTest::qWaitForWindowExposed(&frei) || !QTest::qWaitForWindowExposed(&anderes))
            qFatal("windows not exposed");
        aufschub.setFreiesFenster(&frei);
    }

    // One kind of user input aimed at the child of fenster (or at fenster itself).
    void senden(TProtokollWidget *fenster, const QString &art)
    {
        QWidget *kind = fenster == &frei ? freiKind : anderesKind;
        const QPoint mitte = kind->rect().center();
        if (art == u"Mausklick") {
            QTest::mouseClick(kind, Qt::LeftButton);
        } else if (art == u"Mausklick vom Fenstersystem") {
            QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, kind->mapTo(fenster, mitte));
        } else if (art == u"Taste") {
            QTest::keyClick(kind, Qt::Key_A);
        } else if (art == u"Kurzbefehl") {
            QTest::keyClick(kind, fenster == &frei ? Qt::Key_F : Qt::Key_N, Qt::ControlModifier);
        } else if (art == u"Mausrad") {
            QWheelEvent rad(mitte, kind->mapToGlobal(mitte), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(kind, &rad);
        } else if (art == u"Kontextmenü") {
            QContextMenuEvent menue(QContextMenuEvent::Mouse, mitte, kind->mapToGlobal(mitte));
            QCoreApplication::sendEvent(kind, &menue);
        } else if (art == u"Schließen") {
            // As the window system asks: to the window, which closes its widget.
            QCloseEvent schliessen;
            QCoreApplication::sendEvent(fenster->windowHandle(), &schliessen);
        } else {
            qFatal("unknown input %s", qPrintable(art));
        }
    }

    // What the RUN loop does between two instructions.
    static void zwischenBefehlen() { QCoreApplication::sendPostedEvents(); }
};

QStringList fuer(const QString &fenster, const QStringList &muster)
{
    QStringList s;
    for (const QString &m : muster)
        s.append(m.arg(fenster));
    return s;
}

} // namespace

class TstEingabeAufschub : public QObject
{
    Q_OBJECT
private slots:
    void nurDasFreieFensterSofort_data();
    void nurDasFreieFensterSofort();
    void wiedergabeInDerReihenfolge();
    void einLaufAusDerWiedergabeSetztSieZwischenDenBefehlenFort();
    void geloeschtesZielWirdUebergangen();
    void pumpeInDerPumpeTutNichts();
};

void TstEingabeAufschub::nurDasFreieFensterSofort_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QStringList>("ereignisse");
    const QStringList klick{QStringLiteral("%1.kind:MouseButtonPress"), QStringLiteral("%1.kind:MouseButtonRelease")};
    QTest::newRow("Mausklick") << "Mausklick" << klick;
    QTest::newRow("Mausklick vom Fenstersystem") << "Mausklick vom Fenstersystem" << klick;
    QTest::newRow("Taste") << "Taste"
                           << QStringList{QStringLiteral("%1.kind:KeyPress"), QStringLiteral("%1.kind:KeyRelease")};
    // Ctrl is pressed first; the shortcut takes the key press of N, whose release still
    // goes to the widget, then Ctrl's.
    QTest::newRow("Kurzbefehl eines Menüpunkts")
        << "Kurzbefehl"
        << QStringList{QStringLiteral("%1.kind:KeyPress"), QStringLiteral("%1:Aktion"), QStringLiteral("%1.kind:KeyRelease"),
                       QStringLiteral("%1.kind:KeyRelease")};
    QTest::newRow("Mausrad") << "Mausrad" << QStringList{QStringLiteral("%1.kind:Wheel")};
    QTest::newRow("Kontextmenü") << "Kontextmenü" << QStringList{QStringLiteral("%1.kind:ContextMenu")};
    QTest::newRow("Schließen") << "Schließen" << QStringList{QStringLiteral("%1:Close")};
}

void TstEingabeAufschub::nurDasFreieFensterSofort()
{
    QFETCH(QString, art);
    QFETCH(QStringList, ereignisse);
    TZweiFenster f;
    bool andersSichtbarInDerPumpe = false;
    f.aufschub.innerePumpe = [&] {
        f.senden(&f.anderes, art);
        f.senden(&f.frei, art);
        // Posted events delivered inside the pump do not replay what was held back.
        QCoreApplication::sendPostedEvents();
        andersSichtbarInDerPumpe = f.anderes.isVisible();
        f.protokoll.append(QStringLiteral("Ende der Pumpe"));
    };
    f.aufschub.pumpen();
    QCOMPARE(f.protokoll, fuer(QStringLiteral("frei"), ereignisse) << QStringLiteral("Ende der Pumpe"));
    QVERIFY(andersSichtbarInDerPumpe);
    QVERIFY(f.aufschub.zurueckgehalten() > 0);

    TZweiFenster::zwischenBefehlen();
    QCOMPARE(f.protokoll, fuer(QStringLiteral("frei"), ereignisse) << QStringLiteral("Ende der Pumpe")
                                                                    << fuer(QStringLiteral("anderes"), ereignisse));
    QCOMPARE(f.aufschub.zurueckgehalten(), 0);
    if (art == u"Schließen")
        QVERIFY(!f.anderes.isVisible());
}

void TstEingabeAufschub::wiedergabeInDerReihenfolge()
{
    TZweiFenster f;
    f.aufschub.innerePumpe = [&] {
        QTest::mousePress(f.anderesKind, Qt::LeftButton);
        QTest::keyClick(f.anderesKind, Qt::Key_A);
        QTest::mouseClick(f.freiKind, Qt::LeftButton);
        QTest::mouseRelease(f.anderesKind, Qt::LeftButton);
        f.senden(&f.anderes, QStringLiteral("Kurzbefehl"));
    };
    f.aufschub.pumpen();
    QCOMPARE(f.protokoll, (QStringList{"frei.kind:MouseButtonPress", "frei.kind:MouseButtonRelease"}));
    f.protokoll.clear();
    TZweiFenster::zwischenBefehlen();
    QCOMPARE(f.protokoll, (QStringList{"anderes.kind:MouseButtonPress", "anderes.kind:KeyPress", "anderes.kind:KeyRelease",
                                       "anderes.kind:MouseButtonRelease", "anderes.kind:KeyPress", "anderes:Aktion",
                                       "anderes.kind:KeyRelease", "anderes.kind:KeyRelease"}));

    // Outside the pump nothing is held back.
    f.protokoll.clear();
    QTest::keyClick(f.anderesKind, Qt::Key_B);
    QCOMPARE(f.protokoll, (QStringList{"anderes.kind:KeyPress", "anderes.kind:KeyRelease"}));
    QCOMPARE(f.aufschub.zurueckgehalten(), 0);
}

void TstEingabeAufschub::einLaufAusDerWiedergabeSetztSieZwischenDenBefehlenFort()
{
    // The first replayed input starts a "RUN": an instruction with the pump inside, then
    // the processing between two instructions. The rest of the held-back input must not
    // come inside that instruction, but between the instructions, in order.
    TZweiFenster f;
    f.aufschub.innerePumpe = [&] {
        QTest::mouseClick(f.anderesKind, Qt::LeftButton);
        QTest::keyClick(f.anderesKind, Qt::Key_A);
    };
    f.aufschub.pumpen();
    QCOMPARE(f.aufschub.zurueckgehalten(), 4);

    f.aufschub.innerePumpe = [&] {
        QCoreApplication::sendPostedEvents();
        f.protokoll.append(QStringLiteral("im Befehl"));
    };
    bool gelaufen = false;
    f.anderesKind->beimDruecken = [&] {
        if (gelaufen)
            return;
        gelaufen = true;
        f.aufschub.pumpen();
        TZweiFenster::zwischenBefehlen();
        f.protokoll.append(QStringLiteral("Lauf zu Ende"));
    };
    TZweiFenster::zwischenBefehlen();
    QCOMPARE(f.protokoll, (QStringList{"anderes.kind:MouseButtonPress", "im Befehl", "anderes.kind:MouseButtonRelease",
                                       "anderes.kind:KeyPress", "anderes.kind:KeyRelease", "Lauf zu Ende"}));
    QCOMPARE(f.aufschub.zurueckgehalten(), 0);
}

void TstEingabeAufschub::geloeschtesZielWirdUebergangen()
{
    TZweiFenster f;
    f.aufschub.innerePumpe = [&] {
        QTest::mouseClick(f.anderesKind, Qt::LeftButton);
        QTest::keyClick(&f.anderes, Qt::Key_A);
    };
    f.aufschub.pumpen();
    delete f.anderesKind;
    TZweiFenster::zwischenBefehlen();
    QCOMPARE(f.protokoll, (QStringList{"anderes:KeyPress", "anderes:KeyRelease"}));
    QCOMPARE(f.aufschub.zurueckgehalten(), 0);
}

void TstEingabeAufschub::pumpeInDerPumpeTutNichts()
{
    TZweiFenster f;
    int aufrufe = 0;
    f.aufschub.innerePumpe = [&] {
        ++aufrufe;
        QVERIFY(f.aufschub.imPumpen());
        f.aufschub.pumpen();
    };
    f.aufschub.pumpen();
    QCOMPARE(aufrufe, 1);
    QVERIFY(!f.aufschub.imPumpen());
}

QTEST_MAIN(TstEingabeAufschub)
#include "tst_eingabeaufschub.moc"
