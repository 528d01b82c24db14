// tk3 keys BACK and --break: step back over random programs against the state k steps
// earlier, and the records of breakpoints and of restored output lines.
#include "tk3aufruf.h"

#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

// A random RAM image: instructions with operands mostly inside the memory, now and then
// a word that is no instruction or a cell that does not convert; with port instructions
// when the run opens the port.
QByteArray zufallsAbbild(quint32 saat, bool mitPort)
{
    std::mt19937 zufall(saat);
    QList<int> befehle{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 21, 22, 23, 1, 18};
    if (mitPort)
        befehle << 16 << 17 << 17 << 17;
    QByteArray abbild;
    for (int a = 0; a < 128; ++a) {
        const int art = int(zufall() % 20);
        if (art == 0) {
            abbild += "x" + QByteArray::number(a) + "\r\n";
            continue;
        }
        const int befehl = befehle[qsizetype(zufall() % quint32(befehle.size()))];
        int wert = art < 4 ? int(zufall() % 200) : int(zufall() % 24);
        if (befehl == 3)
            wert = int(zufall() % 4);
        else if (befehl == 16 || befehl == 17 || befehl == 14 || befehl == 15)
            wert = int(zufall() % 4);
        abbild += QStringLiteral("%1.%2\r\n").arg(befehl, 2, 10, QLatin1Char('0')).arg(wert, 3, 10, QLatin1Char('0')).toLatin1();
    }
    return abbild;
}

// The records that make a state: the last state record without its action name, and
// the dump of the cells.
QStringList zustand(const QStringList &aus)
{
    QStringList s;
    QString letzter;
    for (const QString &zeile : aus) {
        if (zeile.startsWith(QLatin1String("mem\t")))
            s << zeile;
        else if (!zeile.startsWith(QLatin1String("pin\t")) && !zeile.startsWith(QLatin1String("meldung\t")))
            letzter = zeile.section(QLatin1Char('\t'), 1);
    }
    return QStringList{letzter} + s;
}

} // namespace

class TstTk3Zurueck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void zurueckWieVorher_data();
    void zurueckWieVorher();
    void saetze_data();
    void saetze();
    void breakAufrufFehler_data();
    void breakAufrufFehler();

private:
    QTemporaryDir m_dir;
};

void TstTk3Zurueck::zurueckWieVorher_data()
{
    QTest::addColumn<quint32>("saat");
    QTest::addColumn<bool>("mitPort");
    QTest::addColumn<int>("schritte");
    QTest::addColumn<int>("zurueck");
    QTest::newRow("Saat 1, 20 vor, 7 zurueck") << 1u << false << 20 << 7;
    QTest::newRow("Saat 2, 40 vor, 40 zurueck") << 2u << false << 40 << 40;
    QTest::newRow("Saat 3, 30 vor, 1 zurueck") << 3u << false << 30 << 1;
    QTest::newRow("Saat 7 am Port, 50 vor, 25 zurueck") << 7u << true << 50 << 25;
    QTest::newRow("Saat 11 am Port, 60 vor, 59 zurueck") << 11u << true << 60 << 59;
    QTest::newRow("Saat 42 am Port, 35 vor, 12 zurueck") << 42u << true << 35 << 12;
}

// BACK after k of n steps gives the state of n - k steps: display, registers, keypad
// and every cell.
void TstTk3Zurueck::zurueckWieVorher()
{
    QFETCH(quint32, saat);
    QFETCH(bool, mitPort);
    QFETCH(int, schritte);
    QFETCH(int, zurueck);

    const QString abbild = dateiSchreiben(m_dir.filePath(QStringLiteral("z%1.obj").arg(saat)), zufallsAbbild(saat, mitPort));
    QStringList vorn{"keys", "--image", abbild, "--inputs", "0101", "--dump"};
    if (mitPort)
        vorn << "COM";
    // Each ends on TTL (the level already chosen): a state record also after no step.
    const TTk3Ergebnis mitZurueck = tk3(vorn + QStringList(schritte, QStringLiteral("STEP")) +
                                        QStringList(zurueck, QStringLiteral("BACK")) + QStringList{"TTL"});
    const TTk3Ergebnis ohne = tk3(vorn + QStringList(schritte - zurueck, QStringLiteral("STEP")) + QStringList{"TTL"});
    QCOMPARE(mitZurueck.status, 0);
    QCOMPARE(ohne.status, 0);
    QCOMPARE(zustand(mitZurueck.aus), zustand(ohne.aus));
}

void TstTk3Zurueck::saetze_data()
{
    QTest::addColumn<QByteArray>("abbild");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("erwartet");

    // 0: ako 1, 1: anz, 2: ako 2, 3: spu 1
    const QByteArray schleife = "04.001\r\n02.000\r\n04.002\r\n09.001\r\n";
    QTest::newRow("RUN haelt vor der Marke") << schleife << QStringList{"--break", "2", "RUN", "RUN", "STEP"}
                                             << QStringList{"haltepunkt\t002", "RUN\tC04.001\t2\t2\t0\t1\t0\t1\t0\t1",
                                                            "haltepunkt\t002", "RUN\tC04.001\t2\t2\t0\t2\t0\t1\t0\t1",
                                                            "STEP\tP   .003\t3\t3\t0\t2\t0\t1\t0\t1"};
    QTest::newRow("zwei Marken") << schleife << QStringList{"--break", "3", "--break", "1", "RUN", "RUN"}
                                 << QStringList{"haltepunkt\t001", "RUN\tC04.001\t1\t1\t0\t1\t0\t1\t0\t1",
                                                "haltepunkt\t003", "RUN\tC04.001\t3\t3\t0\t2\t0\t1\t0\t1"};
    // The loop never comes back to 0: the limit ends the run.
    QTest::newRow("Marke nur am Anfang") << schleife << QStringList{"--break", "0", "--limit", "5", "RUN"}
                                         << QStringList{"limit", "RUN\tC04.001\t2\t2\t0\t2\t0\t1\t0\t1"};
    QTest::newRow("NEU nimmt die Marken") << schleife << QStringList{"--break", "2", "NEU", "RUN"}
                                          << QStringList{"NEU\tP   .000\t0\t0\t0\t0\t0\t1\t0\t1",
                                                         "RUN\tF   .002\t0\t0\t0\t0\t0\t1\t0\t1"};
    QTest::newRow("BACK ohne Verlauf") << schleife << QStringList{"BACK"}
                                       << QStringList{"BACK\tP   .000\t0\t0\t0\t0\t0\t1\t0\t1"};
    QTest::newRow("BACK nach RUN")
        << schleife << QStringList{"--break", "2", "RUN", "BACK", "BACK"}
        << QStringList{"haltepunkt\t002", "RUN\tC04.001\t2\t2\t0\t1\t0\t1\t0\t1", "BACK\tP   .000\t1\t1\t0\t1\t0\t1\t0\t1",
                       "BACK\tP   .000\t0\t0\t0\t0\t0\t1\t0\t1"};
    // 0: ako 1, 1: cpa 2, 2: neg, 3: cpa 2: the line goes 1, then 0, and back.
    QTest::newRow("BACK schreibt die Leitung wieder")
        << QByteArray("04.001\r\n17.002\r\n14.000\r\n17.002\r\n")
        << QStringList{"COM", "STEP", "STEP", "STEP", "STEP", "BACK", "BACK", "BACK"}
        << QStringList{"pin\tA0\t1", "pin\tA1\t1", "pin\tA2\t1", "COM\tP   .000\t0\t0\t0\t0\t0\t1\t0\t1", "STEP\tP   .001\t1\t1\t0\t1\t0\t1\t0\t1",
                       "pin\tA2\t0", "STEP\tP   .002\t2\t2\t0\t1\t0\t1\t0\t1", "STEP\tP   .003\t3\t3\t0\t0\t0\t1\t0\t1",
                       "pin\tA2\t1", "STEP\tP   .004\t4\t4\t0\t0\t0\t1\t0\t1",
                       "pin\tA2\t0", "BACK\tP   .003\t3\t3\t0\t0\t0\t1\t0\t1", "BACK\tP   .002\t2\t2\t0\t1\t0\t1\t0\t1",
                       "pin\tA2\t1", "BACK\tP   .001\t1\t1\t0\t1\t0\t1\t0\t1"};
}

void TstTk3Zurueck::saetze()
{
    QFETCH(QByteArray, abbild);
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, erwartet);
    const QString datei = dateiSchreiben(m_dir.filePath(QStringLiteral("saetze.obj")), abbild);
    const TTk3Ergebnis e = tk3(QStringList{"keys", "--image", datei} + argumente);
    QCOMPARE(e.err, QString());
    QCOMPARE(e.aus, erwartet);
    QCOMPARE(e.status, 0);
}

void TstTk3Zurueck::breakAufrufFehler_data()
{
    QTest::addColumn<QString>("wert");
    QTest::newRow("128") << "128";
    QTest::newRow("negativ") << "-1";
    QTest::newRow("keine Zahl") << "x";
    QTest::newRow("leer") << "";
    QTest::newRow("hexadezimal") << "0x10";
}

void TstTk3Zurueck::breakAufrufFehler()
{
    QFETCH(QString, wert);
    const TTk3Ergebnis e = tk3({"keys", "--break", wert, "RUN"});
    QCOMPARE(e.status, 2);
    QCOMPARE(e.aus, QStringList{});
    QVERIFY(e.err.contains(QLatin1String("--break")));
}

QTEST_GUILESS_MAIN(TstTk3Zurueck)
#include "tst_tk3zurueck.moc"
