// Command-line arguments that are not UTF-8 are refused with a message that shows them.
#include "befehlszeile.h"

#include <QTest>

#include <vector>

// Feeds made-up command lines and screen sizes to three free functions and compares what they
// return; no program is started and no real screen is asked. Qt Test calls each _data slot first
// and then runs the slot of the same name once per row, so the names in QFETCH must match the
// column names. The class has no fields, so the rows do not depend on each other or on their
// order.
class TstBefehlszeile : public QObject
{
    Q_OBJECT
private slots:
    void zoom_data()
    {
        QTest::addColumn<QList<QByteArray>>("argumente");
        QTest::addColumn<int>("prozent");
        QTest::addColumn<bool>("fehler");
        QTest::newRow("ohne") << QList<QByteArray>{"prog.obj"} << 100 << false;
        QTest::newRow("150") << QList<QByteArray>{"--zoom", "150", "prog.obj"} << 150 << false;
        QTest::newRow("mit =") << QList<QByteArray>{"--zoom=200"} << 200 << false;
        QTest::newRow("Grenzen") << QList<QByteArray>{"--zoom", "300"} << 300 << false;
        // A value outside 100 to 300 falls back to 100 and is not clamped to the nearer limit: 301
        // gives 100, not 300, together with an error text.
        QTest::newRow("zu klein") << QList<QByteArray>{"--zoom", "99"} << 100 << true;
        QTest::newRow("zu groß") << QList<QByteArray>{"--zoom=301"} << 100 << true;
        QTest::newRow("keine Zahl") << QList<QByteArray>{"--zoom", "1.5"} << 100 << true;
        // Plain decimal digits, as every number on the kit's command lines.
        for (const char *wert : {" 150", "+150", "150 ", "-1", "x"})
            QTest::addRow("'%s'", wert) << QList<QByteArray>{"--zoom", wert} << 100 << true;
        // Decimal in spite of the leading zero; read as octal it would be 104.
        QTest::newRow("führende Null") << QList<QByteArray>{"--zoom=0150"} << 150 << false;
        // Only the last --zoom is judged: the unreadable abc before it leaves no error.
        QTest::newRow("der letzte gilt") << QList<QByteArray>{"--zoom", "abc", "--zoom", "120"} << 120 << false;
        QTest::newRow("Wert fehlt") << QList<QByteArray>{"--zoom"} << 100 << false; // the parser's usage error
    }
    void zoom()
    {
        QFETCH(QList<QByteArray>, argumente);
        QFETCH(int, prozent);
        QFETCH(bool, fehler);
        std::vector<const char *> argv{"quarzo"};
        // The pointers borrow the memory of the byte arrays, so argumente has to outlive the call.
        for (const QByteArray &a : argumente)
            argv.push_back(a.constData());
        const TZoom z = zoomLesen(int(argv.size()), argv.data());
        QCOMPARE(z.prozent, prozent);
        QCOMPARE(!z.fehler.isEmpty(), fehler);
    }

    // The zoom that the screen can hold: the window at that size with the desktop's frame
    // fits the free area; never less than 100.
    void zoomFuerDenBildschirm_data()
    {
        QTest::addColumn<int>("gewuenscht");
        QTest::addColumn<QSize>("fenster");
        QTest::addColumn<QSize>("frei");
        QTest::addColumn<int>("passend");
        const QSize lumbra(811, 600);
        const QSize quarzo(840, 440);
        QTest::newRow("passt") << 150 << lumbra << QSize(2560, 1400) << 150;
        // The height decides. The exact-fit row below leaves 16 by 48 pixels for the frame (216 -
        // 200 and 248 - 200), so (1040 - 48) / 600 gives 165 percent, rounded down, while the
        // width would allow (1920 - 16) / 811, which is 234.
        QTest::newRow("300 auf Full HD") << 300 << lumbra << QSize(1920, 1040) << 165;
        QTest::newRow("200 auf Full HD") << 200 << lumbra << QSize(1920, 1040) << 165;
        QTest::newRow("150 auf 1024x768") << 150 << lumbra << QSize(1024, 740) << 115;
        // Both limits lie close together: 226 by width (1904 / 840), 225 by height (992 / 440).
        // The smaller one wins.
        QTest::newRow("quarzo 300 auf Full HD") << 300 << quarzo << QSize(1920, 1040) << 225;
        QTest::newRow("genau") << 200 << QSize(100, 100) << QSize(216, 248) << 200;
        QTest::newRow("ein Pixel zu wenig") << 200 << QSize(100, 100) << QSize(216, 247) << 199;
        // The width would allow only 784 / 840, or 93 percent, so the lower bound of 100 takes
        // over.
        QTest::newRow("nicht einmal 100") << 300 << quarzo << QSize(800, 600) << 100;
        QTest::newRow("ohne Zoom") << 100 << lumbra << QSize(640, 480) << 100;
    }
    void zoomFuerDenBildschirm()
    {
        QFETCH(int, gewuenscht);
        QFETCH(QSize, fenster);
        QFETCH(QSize, frei);
        QFETCH(int, passend);
        QCOMPARE(zoomFuerBildschirm(gewuenscht, fenster, frei), passend);
    }
    void argumente_data()
    {
        QTest::addColumn<QList<QByteArray>>("argumente"); // after the program's name
        QTest::addColumn<QString>("gezeigt");             // the argument as the message shows it; empty: accepted
        QTest::newRow("keine") << QList<QByteArray>{} << "";
        QTest::newRow("ASCII") << QList<QByteArray>{"asm", "-o", "prog.obj", "prog.asm"} << "";
        QTest::newRow("UTF-8") << QList<QByteArray>{"Z\xC3\xA4hler.obj"} << "";
        QTest::newRow("Latin-1") << QList<QByteArray>{"Z\xE4hler.obj"} << "Z\\xE4hler.obj";
        // 0xC3 opens a two-byte sequence whose second byte is missing. The a before it is shown as
        // it is, the bad byte as an escape.
        QTest::newRow("abgeschnitten") << QList<QByteArray>{"a\xC3"} << "a\\xC3";
        // A two-byte form of the slash, which UTF-8 forbids although the bit pattern looks like a
        // sequence.
        QTest::newRow("überlang") << QList<QByteArray>{"\xC0\xAF"} << "\\xC0\\xAF";
        QTest::newRow("das zweite") << QList<QByteArray>{"keys", "--image", "\xFF.obj"} << "\\xFF.obj";
    }
    void argumente()
    {
        QFETCH(QList<QByteArray>, argumente);
        QFETCH(QString, gezeigt);
        std::vector<const char *> argv{"tk3"};
        for (const QByteArray &a : argumente)
            argv.push_back(a.constData());
        const auto fehler = ungueltigesArgument(int(argv.size()), argv.data());
        if (gezeigt.isEmpty()) {
            QVERIFY(!fehler);
        } else {
            // A failed QVERIFY leaves the function, so the dereference below does not meet an
            // empty result.
            QVERIFY(fehler);
            QCOMPARE(*fehler, QStringLiteral("Das Argument „%1“ ist kein gültiger UTF-8-Text. Ein Dateiname in einer "
                                             "anderen Kodierung würde zu einem anderen Namen; bitte die Datei umbenennen.")
                                  .arg(gezeigt));
        }
    }
};

QTEST_GUILESS_MAIN(TstBefehlszeile)
#include "tst_befehlszeile.moc"
