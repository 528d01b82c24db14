// The level mapping between logical values and line states, both directions.
#include "pegel.h"

#include <QtTest>

// One table drives a single check of pegelAbbilden. TTL swaps the level: 0 gives 1, and the other
// values listed give 0. RS232 hands each value through unchanged, so -1 for "no port" survives
// there but turns into 0 under TTL.
class TstPegel : public QObject
{
    Q_OBJECT

private slots:
    void abbilden_data();
    void abbilden();
};

void TstPegel::abbilden_data()
{
    QTest::addColumn<int>("pegel");
    QTest::addColumn<qint32>("v");
    QTest::addColumn<qint32>("ergebnis");
    // The table carries the level as int; abbilden() casts it back to TPegel.
    const int rs232 = int(TPegel::RS232), ttl = int(TPegel::TTL);
    QTest::newRow("TTL 0 -> 1 (Leitung gesetzt)") << ttl << 0 << 1;
    QTest::newRow("TTL 1 -> 0") << ttl << 1 << 0;
    QTest::newRow("TTL 5 -> 0") << ttl << 5 << 0;
    QTest::newRow("TTL -1 (kein Port) -> 0") << ttl << -1 << 0;
    QTest::newRow("RS232 0 -> 0") << rs232 << 0 << 0;
    QTest::newRow("RS232 1 -> 1") << rs232 << 1 << 1;
    QTest::newRow("RS232 -1 bleibt -1") << rs232 << -1 << -1;
    QTest::newRow("RS232 5 bleibt 5") << rs232 << 5 << 5;
}

void TstPegel::abbilden()
{
    QFETCH(int, pegel);
    QFETCH(qint32, v);
    QFETCH(qint32, ergebnis);
    QCOMPARE(pegelAbbilden(TPegel(pegel), v), ergebnis);
}

QTEST_GUILESS_MAIN(TstPegel)
#include "tst_pegel.moc"
