// tk3 upload: the pulse train or the bytes, the level mapping, the memory from a RAM
// image file, the failures that end the upload, and the upload received by the virtual
// trainer.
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
    void empfangGleichAbbild_data();
    void empfangGleichAbbild();

private:
    QTemporaryDir m_dir;
};

void TstTk3Upload::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile f(m_dir.filePath(QStringLiteral("kaputt.obj")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("xx\r\n01.000\r\n");
    // Cell 0 with an operand above 255: it goes out as 44.
    QFile gross(m_dir.filePath(QStringLiteral("gross.obj")));
    QVERIFY(gross.open(QIODevice::WriteOnly));
    gross.write("01.300\r\n");
    for (int c = 1; c < 128; ++c)
        gross.write("00.000\r\n");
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

    // The virtual trainer receives: 128 cells, then the comparison.
    QTest::newRow("Empfang") << QStringList{"--receive"} << 0 << 129 << "empfangen\t0\t00.000" << "vergleich\tgleich";
    QTest::newRow("Empfang RS232") << QStringList{"--receive", "--rs232", "--image", "%b/zaehlen.obj"} << 0 << 129
                                   << "empfangen\t0\t05.127" << "vergleich\tgleich";
    // The trainer gets 01.044; compared with the memory, cell 0 differs and says why.
    QTest::newRow("Empfang Operand über 255") << QStringList{"--receive", "--image", "%d/gross.obj"} << 1 << 130
                                              << "empfangen\t0\t01.044" << "vergleich\t1";
    QTest::newRow("Empfang Zelle konvertiert nicht")
        << QStringList{"--receive", "--image", "%d/kaputt.obj"} << 1 << 1 << "meldung\t'xx' ist kein gültiger Integerwert."
        << "meldung\t'xx' ist kein gültiger Integerwert.";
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

void TstTk3Upload::empfangGleichAbbild_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<bool>("rs232");
    for (const char *name : {"zaehlen", "countdown", "vergleich", "tabelle", "interrupt"}) {
        QTest::addRow("%s TTL", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s RS232", name) << QString::fromLatin1(name) << true;
    }
}

void TstTk3Upload::empfangGleichAbbild()
{
    QFETCH(QString, beispiel);
    QFETCH(bool, rs232);
    const QString pfad = QStringLiteral(TK3_BEISPIELE "/%1.obj").arg(beispiel);
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList zellen = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    QVERIFY(zellen.size() >= 128);

    QStringList argumente{"upload", "--receive", "--image", pfad};
    if (rs232)
        argumente << QStringLiteral("--rs232");
    const TTk3Ergebnis e = tk3(argumente);
    QCOMPARE(e.err, QString());
    QStringList erwartet;
    QStringList abweichungen;
    for (int c = 0; c < 128; ++c) {
        // Each field leaves as its low 8 bits (vzg 500 arrives as 244).
        const int befehl = zellen[c].left(2).toInt() & 0xFF;
        const int wert = zellen[c].mid(3).toInt() & 0xFF;
        erwartet << QStringLiteral("empfangen\t%1\t%2.%3").arg(c).arg(befehl, 2, 10, QLatin1Char('0')).arg(wert, 3, 10, QLatin1Char('0'));
        // Compared with the memory, such a word is not what the trainer has.
        if (zellen[c].mid(3).toInt() > 255)
            abweichungen << QStringLiteral("abweichung\tZelle %1: %2 passt nicht in ein Byte des TK3")
                                .arg(c, 3, 10, QLatin1Char('0'))
                                .arg(zellen[c]);
    }
    erwartet += abweichungen;
    erwartet << (abweichungen.isEmpty() ? QStringLiteral("vergleich\tgleich")
                                        : QStringLiteral("vergleich\t%1").arg(abweichungen.size()));
    QCOMPARE(e.aus, erwartet);
    QCOMPARE(e.status, abweichungen.isEmpty() ? 0 : 1);
}

QTEST_GUILESS_MAIN(TstTk3Upload)
#include "tst_tk3upload.moc"
