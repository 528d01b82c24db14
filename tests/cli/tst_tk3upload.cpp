// tk3 upload: the pulse train or the bytes, the level mapping, the memory from a RAM
// image file, and the failures that end the upload.
#include "tk3aufruf.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstTk3Upload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void laeufe_data();
    void laeufe();

private:
    QTemporaryDir m_dir;
};

void TstTk3Upload::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile f(m_dir.filePath(QStringLiteral("kaputt.obj")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("xx\r\n01.000\r\n");
}

void TstTk3Upload::laeufe_data()
{
    // %d stands for the folder of the test's own files, %b for the examples' folder.
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("anzahl"); // lines on standard output
    QTest::addColumn<QString>("erste");
    QTest::addColumn<QString>("letzte"); // "*" at the end matches any rest

    // The write before the box, 256 bytes of 8 bits with two writes each, the last write.
    QTest::newRow("gelöschter Speicher") << QStringList{} << 0 << 4098 << "A0\t0\t0.0" << "A0\t1\t0.0";
    QTest::newRow("RS232") << QStringList{"--rs232"} << 0 << 4098 << "A0\t1\t0.0" << "A0\t0\t0.0";
    QTest::newRow("Bytes") << QStringList{"--bytes"} << 0 << 256 << "0" << "0";
    // Cell 0's instruction goes first, its operand last.
    QTest::newRow("Abbild") << QStringList{"--bytes", "--image", "%b/zaehlen.obj"} << 0 << 256 << "5" << "127";
    QTest::newRow("Zelle konvertiert nicht") << QStringList{"--image", "%d/kaputt.obj"} << 1 << 2 << "A0\t0\t0.0"
                                             << "meldung\t'xx' ist kein gültiger Integerwert.";
    QTest::newRow("Abbild fehlt") << QStringList{"--image", "%d/fehlt.obj"} << 1 << 1
                                  << "meldung\tDatei %d/fehlt.obj kann nicht geöffnet werden.*" << "";
}

void TstTk3Upload::laeufe()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, status);
    QFETCH(int, anzahl);
    QFETCH(QString, erste);
    QFETCH(QString, letzte);
    const auto einsetzen = [&](QString text) {
        return text.replace(QStringLiteral("%d"), m_dir.path()).replace(QStringLiteral("%b"), QStringLiteral(TK3_BEISPIELE));
    };
    for (QString &a : argumente)
        a = einsetzen(a);
    const auto passt = [](const QString &zeile, const QString &muster) {
        return muster.endsWith(QLatin1Char('*')) ? zeile.startsWith(muster.chopped(1)) : zeile == muster;
    };

    const TTk3Ergebnis e = tk3(QStringList{QStringLiteral("upload")} + argumente);
    QCOMPARE(e.status, status);
    QCOMPARE(e.err, QString());
    QCOMPARE(e.aus.size(), anzahl);
    QVERIFY2(passt(e.aus.first(), einsetzen(erste)), qPrintable(e.aus.first()));
    if (!letzte.isEmpty())
        QVERIFY2(passt(e.aus.last(), letzte), qPrintable(e.aus.last()));
}

QTEST_GUILESS_MAIN(TstTk3Upload)
#include "tst_tk3upload.moc"
