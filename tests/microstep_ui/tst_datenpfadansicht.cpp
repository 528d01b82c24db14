#include <QTest>
class TstDatenpfadAnsicht : public QObject { Q_OBJECT };
QTEST_MAIN(TstDatenpfadAnsicht)
#include "tst_datenpfadansicht.moc"
