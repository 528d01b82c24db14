// The RAM image file: line rules, code page round trip, malformed and oversized files.
#include "abbruch.h"
#include "ramdatei.h"
#include "textdatei.h"

#include <QTemporaryDir>
#include <QTest>

// Writes files into a temporary folder, loads them with ramDateiLesen, saves cells with
// ramDateiSchreiben and compares the cells or the raw bytes. The round trips rely on a fixed
// shape: 128 cells in memory and 128 lines in a saved file, however many lines the source had.
// Failures are expected as a thrown TDateiFehler whose text names the path. The tests share the
// folder and a counter that keeps the file names apart.
class TstRamdatei : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and data row, so a folder that could not be
    // created fails here and not later as a file error.
    void init() { QVERIFY(m_dir.isValid()); }
    void zeilen_data();
    void zeilen();
    void alleBytewerteUeberlebenLadenUndSpeichern();
    void speichernSchreibtCrLf();
    void fehlendeDateiNenntIhrenNamen();
    void riesigeDateiWirdAbgelehnt();
    void speichernInNichtVorhandenenOrdner();

private:
    // Each call takes a new number, so a test can hold a source and a target at once. The file is
    // closed on return, so the caller reads the complete content.
    QString datei(const QByteArray &inhalt)
    {
        const QString pfad = m_dir.filePath(QStringLiteral("f%1.obj").arg(m_zaehler++));
        QFile f(pfad);
        if (f.open(QIODevice::WriteOnly))
            f.write(inhalt);
        return pfad;
    }
    QTemporaryDir m_dir;
    int m_zaehler = 0;
};

void TstRamdatei::zeilen_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QStringList>("erwarteteZellen"); // the first cells; the rest are empty

    QTest::newRow("leer") << QByteArray() << QStringList{};
    QTest::newRow("ohne Zeilenende") << QByteArray("01.005") << QStringList{"01.005"};
    // Gives the same 128 empty cells as the empty file above, since a null and an empty QString
    // compare equal.
    QTest::newRow("eine Leerzeile") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("CR LF") << QByteArray("01.005\r\n02.000\r\n") << QStringList{"01.005", "02.000"};
    QTest::newRow("LF") << QByteArray("01.005\n02.000\n") << QStringList{"01.005", "02.000"};
    QTest::newRow("CR") << QByteArray("01.005\r02.000\r") << QStringList{"01.005", "02.000"};
    // CR LF counts as one end, so the LF after it closes an empty line: a, empty, b, and c without
    // an end of its own.
    QTest::newRow("gemischt") << QByteArray("a\r\n\nb\rc") << QStringList{"a", "", "b", "c"};
    QTest::newRow("LF CR sind zwei Enden") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    // The length is passed because the constructor would otherwise stop at the NUL and the bytes
    // behind it would never reach the file.
    QTest::newRow("NUL beendet den Text") << QByteArray("01.005\r\n02\0.000\r\n03.000", 22)
                                          << QStringList{"01.005", "02"};
    QTest::newRow("unveraendert, nicht geprueft") << QByteArray(" 5.1234 xyz\r\n\t\r\n") << QStringList{" 5.1234 xyz", "\t"};
    // Code page 1252 maps 0xFF to U+00FF and 0x80 to the euro sign; the control bytes 0x01 and
    // 0x7F stay as they are.
    QTest::newRow("binaer") << QByteArray("\x01\xff\x80\x7f") << QStringList{QString::fromUtf8("\x01\u00ff\u20ac\x7f")};

    QByteArray zehn;
    QStringList zehnZellen;
    for (int i = 0; i < 10; ++i) {
        zehn += "04.00" + QByteArray::number(i) + "\r\n";
        zehnZellen << QStringLiteral("04.00%1").arg(i);
    }
    QTest::newRow("10 Zeilen") << zehn << zehnZellen;

    QByteArray hundertdreissig;
    QStringList ersteZellen;
    for (int i = 0; i < 130; ++i) {
        hundertdreissig += QByteArray::number(i) + "\r\n";
        if (i < 128)
            ersteZellen << QString::number(i);
    }
    QTest::newRow("130 Zeilen") << hundertdreissig << ersteZellen;
}

void TstRamdatei::zeilen()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QStringList, erwarteteZellen);
    const QStringList zellen = ramDateiLesen(datei(inhalt));
    QCOMPARE(zellen.size(), 128);
    for (int i = 0; i < 128; ++i)
        QCOMPARE(zellen[i], i < erwarteteZellen.size() ? erwarteteZellen[i] : QString());

    // Saving always writes 128 CR LF lines.
    const QString ziel = datei({});
    // The target already exists as an empty file, so this also covers overwriting.
    ramDateiSchreiben(ziel, zellen);
    QFile f(ziel);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray geschrieben = f.readAll();
    QCOMPARE(geschrieben.count("\r\n"), 128);
    QVERIFY(geschrieben.endsWith("\r\n"));
    // Cells that were empty only because the source was short must load as empty again from the
    // blank lines.
    QCOMPARE(ramDateiLesen(ziel), zellen);
}

void TstRamdatei::alleBytewerteUeberlebenLadenUndSpeichern()
{
    // Every byte value but the three that structure the text (NUL, LF, CR) must come
    // back byte for byte: the low half in line 0, the high half in line 1.
    QByteArray alle;
    for (int b = 1; b < 256; ++b) {
        if (b != '\n' && b != '\r')
            alle.append(char(b));
        if (b == 127)
            alle += "\r\n";
    }
    alle += "\r\n";
    // Fills up to exactly 128 lines. With fewer, saving would append blank lines and the byte
    // comparison would fail.
    for (int zeile = 2; zeile < 128; ++zeile)
        alle += "00.000\r\n";

    const QString quelle = datei(alle);
    const QString ziel = datei({});
    ramDateiSchreiben(ziel, ramDateiLesen(quelle));
    QFile f(ziel);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), alle);
}

void TstRamdatei::speichernSchreibtCrLf()
{
    QStringList zellen(128, QStringLiteral("00.000"));
    zellen[5] = QString::fromUtf8("ä€"); // CP1252 bytes above 0x7F
    const QString ziel = datei({});
    ramDateiSchreiben(ziel, zellen);
    QFile f(ziel);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // 127 lines of six characters plus CR LF, then one line of two bytes plus CR LF: 1020 in all.
    // In UTF-8 the two characters would take five bytes.
    QCOMPARE(b.size(), 127 * 8 + 2 + 2);
    QVERIFY(b.contains("\r\n\xe4\x80\r\n"));
}

void TstRamdatei::fehlendeDateiNenntIhrenNamen()
{
    const QString pfad = m_dir.filePath(QStringLiteral("gibtsnicht.obj"));
    try {
        ramDateiLesen(pfad);
        // Reached only when nothing was thrown; without it a load that quietly succeeds would pass
        // the test.
        QFAIL("no failure");
    } catch (const TDateiFehler &f) {
        // Only the beginning is compared, so the text after the first sentence is left open.
        QVERIFY2(f.meldung().startsWith(QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(QDir::toNativeSeparators(pfad))),
                 qPrintable(f.meldung()));
    }
}

void TstRamdatei::riesigeDateiWirdAbgelehnt()
{
    // A 2 GB file chosen by mistake: refused at once (a sparse file, so the test is cheap).
    const QString pfad = m_dir.filePath(QStringLiteral("riesig.obj"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // qint64 keeps the product out of 32-bit int, which 2147483648 exceeds by one.
    QVERIFY(f.resize(qint64(2) * 1024 * 1024 * 1024));
    f.close();
    try {
        ramDateiLesen(pfad);
        QFAIL("no failure");
    } catch (const TDateiFehler &fehler) {
        QVERIFY(fehler.meldung().contains(QDir::toNativeSeparators(pfad)));
        QVERIFY(fehler.meldung().contains(QStringLiteral("zu groß")));
    }
}

void TstRamdatei::speichernInNichtVorhandenenOrdner()
{
    // The folder fehlt is never created, and saving must report that instead of creating it.
    const QString pfad = m_dir.filePath(QStringLiteral("fehlt/x.obj"));
    try {
        ramDateiSchreiben(pfad, QStringList(128, QStringLiteral("00.000")));
        QFAIL("no failure");
    } catch (const TDateiFehler &f) {
        QVERIFY(f.meldung().startsWith(QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(QDir::toNativeSeparators(pfad))));
    }
    QVERIFY(!QFile::exists(pfad));
}

QTEST_GUILESS_MAIN(TstRamdatei)
#include "tst_ramdatei.moc"
