// The queue of user actions that arrive while the machine is inside a step.
#include "aktionsschlange.h"

#include <QStringList>
#include <QTest>

class TstAktionsSchlange : public QObject
{
    Q_OBJECT
private slots:
    void reihenfolge();
    void neuerSchrittHaeltDenRestAuf();
    void grenzeDesAusfuehrens();
};

// Free: at once. Inside a step: queued, then in the order they came; one that comes while
// others wait queues behind them even when the step has just ended.
void TstAktionsSchlange::reihenfolge()
{
    TAktionsSchlange q;
    bool imSchritt = false;
    q.frei = [&] { return !imSchritt; };
    QStringList lauf;
    const auto taste = [&](const char *name) { return [&lauf, name] { lauf << QLatin1String(name); }; };

    q.einreihen(taste("1"));
    QCOMPARE(lauf, QStringList{"1"});
    imSchritt = true;
    q.einreihen(taste("4"));
    q.einreihen(taste("5"));
    QCOMPARE(lauf, QStringList{"1"});
    QCOMPARE(q.wartend(), std::size_t(2));
    q.abarbeiten(); // still inside the step
    QCOMPARE(lauf, QStringList{"1"});
    imSchritt = false;
    q.einreihen(taste("6")); // the step ended, but 4 and 5 have not run yet
    QCOMPARE(lauf, QStringList{"1"});
    q.abarbeiten();
    QCOMPARE(lauf, (QStringList{"1", "4", "5", "6"}));
    QVERIFY(q.leer());
}

// An action that begins a new step (STEP onto a vzg) makes the ones behind it wait for
// that step's end.
void TstAktionsSchlange::neuerSchrittHaeltDenRestAuf()
{
    TAktionsSchlange q;
    bool imSchritt = true;
    q.frei = [&] { return !imSchritt; };
    QStringList lauf;
    q.einreihen([&] {
        lauf << QStringLiteral("STEP");
        imSchritt = true;
    });
    q.einreihen([&] { lauf << QStringLiteral("STOP"); });
    imSchritt = false;
    q.abarbeiten();
    QCOMPARE(lauf, QStringList{"STEP"});
    imSchritt = false;
    q.abarbeiten();
    QCOMPARE(lauf, (QStringList{"STEP", "STOP"}));
}

// Every action runs through the window's boundary; an action that queues another while
// the queue is worked off does not run it inside itself.
void TstAktionsSchlange::grenzeDesAusfuehrens()
{
    TAktionsSchlange q;
    bool imSchritt = true;
    q.frei = [&] { return !imSchritt; };
    int tiefe = 0;
    int tiefste = 0;
    QStringList lauf;
    q.ausfuehren = [&](const TAktionsSchlange::TAktion &a) {
        ++tiefe;
        tiefste = qMax(tiefste, tiefe);
        a();
        --tiefe;
    };
    q.einreihen([&] {
        lauf << QStringLiteral("a");
        q.einreihen([&] { lauf << QStringLiteral("c"); });
    });
    q.einreihen([&] { lauf << QStringLiteral("b"); });
    imSchritt = false;
    q.abarbeiten();
    QCOMPARE(lauf, (QStringList{"a", "b", "c"}));
    QCOMPARE(tiefste, 1);
}

QTEST_GUILESS_MAIN(TstAktionsSchlange)
#include "tst_aktionsschlange.moc"
