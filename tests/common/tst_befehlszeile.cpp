// Command-line arguments that are not UTF-8 are refused with a message that shows them.
#include "befehlszeile.h"

#include <QTest>

#include <vector>

class TstBefehlszeile : public QObject
{
    Q_OBJECT
private slots:
    void argumente_data()
    {
        QTest::addColumn<QList<QByteArray>>("argumente"); // after the program's name
        QTest::addColumn<QString>("gezeigt");             // the argument as the message shows it; empty: accepted
        QTest::newRow("keine") << QList<QByteArray>{} << "";
        QTest::newRow("ASCII") << QList<QByteArray>{"asm", "-o", "prog.obj", "prog.asm"} << "";
        QTest::newRow("UTF-8") << QList<QByteArray>{"Z\xC3\xA4hler.obj"} << "";
        QTest::newRow("Latin-1") << QList<QByteArray>{"Z\xE4hler.obj"} << "Z\\xE4hler.obj";
        QTest::newRow("abgeschnitten") << QList<QByteArray>{"a\xC3"} << "a\\xC3";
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
            QVERIFY(fehler);
            QCOMPARE(*fehler, QStringLiteral("Das Argument „%1“ ist kein gültiger UTF-8-Text. Ein Dateiname in einer "
                                             "anderen Kodierung würde zu einem anderen Namen; bitte die Datei umbenennen.")
                                  .arg(gezeigt));
        }
    }
};

QTEST_GUILESS_MAIN(TstBefehlszeile)
#include "tst_befehlszeile.moc"
