// The number rule of memory fields and typed numbers, and the word-building routines.
#include "abbruch.h"
#include "speicher.h"
#include "zahlen.h"

#include <QSignalSpy>
#include <QTest>

// Checks how text becomes a 32-bit number, how numbers become zero-padded words, and how a cell's
// text is cut into an opcode and an operand. The data functions supply accepted texts to one test
// and refused ones to another, which also checks the message of the exception. The cell tests
// store a text in a TSpeicher of their own and read its fields back, where a malformed field
// raises the same exception type as a malformed typed number.
class TstZahlen : public QObject
{
    Q_OBJECT
private slots:
    void konvertierung_data();
    void konvertierung();
    void fehlschlag_data();
    void fehlschlag();
    void fixUndPunkt();
    void felderEinerZelle_data();
    void felderEinerZelle();
    void zelleAusserhalb();
};

void TstZahlen::konvertierung_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("wert");
    QTest::newRow("dezimal") << "123" << 123;
    QTest::newRow("fuehrende Nullen") << "007" << 7;
    QTest::newRow("fuehrende Blanks") << "  5" << 5;
    QTest::newRow("plus") << "+12" << 12;
    QTest::newRow("minus") << "-1" << -1;
    QTest::newRow("Blank vor Vorzeichen") << " -3" << -3;
    QTest::newRow("Dollar") << "$1F" << 31;
    QTest::newRow("x") << "x10" << 16;
    QTest::newRow("X") << "Xff" << 255;
    QTest::newRow("0x") << "0x7f" << 127;
    QTest::newRow("0X") << "0XA" << 10;
    QTest::newRow("negativ hex") << "-$10" << -16;
    QTest::newRow("groesste") << "2147483647" << 2147483647;
    // Written as a subtraction because 2147483648 alone does not fit a 32-bit int.
    QTest::newRow("kleinste") << "-2147483648" << qint32(-2147483647 - 1);
    // Hex digits may fill all 32 bits and are taken as two's complement, so this gives -1, whereas
    // a decimal value above 2147483647 is refused.
    QTest::newRow("hex volle 32 Bit") << "$FFFFFFFF" << -1;
    QTest::newRow("Ziffer 0 allein") << "0" << 0;
}

void TstZahlen::konvertierung()
{
    QFETCH(QString, text);
    QFETCH(qint32, wert);
    QCOMPARE(zahlAusText(text), wert);
}

void TstZahlen::fehlschlag_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("leer") << "";
    QTest::newRow("nur Blanks") << "   ";
    QTest::newRow("Ziffer und Punkt") << "5.";
    QTest::newRow("Blank danach") << "5 ";
    QTest::newRow("nur Vorzeichen") << "-";
    QTest::newRow("doppeltes Vorzeichen") << "+-1";
    QTest::newRow("Prefix ohne Ziffern") << "$";
    QTest::newRow("0x ohne Ziffern") << "0x";
    // Without a prefix the text is read as decimal, where F is no digit; "$1F" gives 31.
    QTest::newRow("hex ohne Prefix") << "1F";
    QTest::newRow("Tab statt Blank") << "\t5";
    QTest::newRow("zu gross") << "2147483648";
    QTest::newRow("zu klein") << "-2147483649";
    QTest::newRow("hex zu gross") << "$100000000";
    // Unicode classes U+0665 as a decimal digit, so a check built on QChar::isDigit would let it
    // through.
    QTest::newRow("arabische Ziffer") << QString::fromUtf8("\u0665");
    QTest::newRow("sehr lang") << QString(100000, QLatin1Char('9'));
}

void TstZahlen::fehlschlag()
{
    QFETCH(QString, text);
    try {
        zahlAusText(text);
        QFAIL("no failure");
    } catch (const TKonvertierungsFehler &f) {
        // The message quotes the text untrimmed, so "5 " appears with its trailing blank.
        QCOMPARE(f.meldung(), QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text));
    }
}

void TstZahlen::fixUndPunkt()
{
    // Three digits are a minimum width, not a limit: 7 is padded to "007", but 1000 keeps all four
    // digits.
    const QList<QPair<quint16, QString>> drei = {{0, "000"}, {7, "007"}, {45, "045"}, {127, "127"},
                                                 {999, "999"}, {1000, "1000"}, {65535, "65535"}};
    for (const auto &[zahl, text] : drei)
        QCOMPARE(fix3(zahl), text);
    const QList<QPair<quint16, QString>> zwei = {{0, "00"}, {5, "05"}, {23, "23"}, {100, "100"}};
    for (const auto &[zahl, text] : zwei)
        QCOMPARE(fix2(zahl), text);
    QCOMPARE(Punkt("12345"), QStringLiteral("12.345"));
    QCOMPARE(speicherwort(17, 2), QStringLiteral("17.002"));
}

void TstZahlen::felderEinerZelle_data()
{
    QTest::addColumn<QString>("zelle");
    QTest::addColumn<qint32>("befehl"); // -1000: the opcode field fails
    QTest::addColumn<qint32>("wert");   // -1000: the operand field fails
    QTest::addColumn<QString>("fehlerfeld");
    QTest::newRow("wohlgeformt") << "05.123" << 5 << 123 << "";
    QTest::newRow("zwei Stellen Operand") << "05.12" << 5 << 12 << "";
    QTest::newRow("Minus statt Punkt") << "05-123" << 5 << 123 << "";
    // The operand is at most three characters, starting at the fourth, so the seventh is ignored.
    QTest::newRow("siebtes Zeichen") << "05.1234" << 5 << 123 << "";
    QTest::newRow("Blank vor Opcode") << " 5.123" << 5 << 123 << "";
    // "-1" converts to -1, which is 65535 as an unsigned 16-bit opcode.
    QTest::newRow("negativer Opcode") << "-1.000" << 65535 << 0 << "";
    // Fields are cut by position, not at the dot: the first two characters are "7.", which fails,
    // and the text from the fourth on is "23".
    QTest::newRow("ohne fuehrende Null") << "7.123" << -1000 << 23 << "7.";
    QTest::newRow("leer") << "" << -1000 << -1000 << "";
    QTest::newRow("nur Opcode") << "01" << 1 << -1000 << "";
}

void TstZahlen::felderEinerZelle()
{
    QFETCH(QString, zelle);
    QFETCH(qint32, befehl);
    QFETCH(qint32, wert);
    QFETCH(QString, fehlerfeld);
    TSpeicher s;
    s.speichern(3, zelle);
    // The check macros return only from this lambda, so a failed opcode check does not keep the
    // operand from being checked.
    const auto pruefe = [&](auto lesen, qint32 erwartet) {
        if (erwartet == -1000) {
            try {
                lesen();
                QFAIL("no failure");
            } catch (const TKonvertierungsFehler &f) {
                // Including the closing quote pins down the whole field: "7." must be quoted
                // alone, not as the start of "7.123".
                QVERIFY(f.meldung().startsWith(QLatin1Char('\'') + fehlerfeld + QLatin1Char('\'')));
            }
        } else {
            QCOMPARE(quint16(lesen()), quint16(erwartet));
        }
    };
    pruefe([&] { return s.befehllesen(3); }, befehl);
    pruefe([&] { return s.wertlesen(3); }, wert);
}

void TstZahlen::zelleAusserhalb()
{
    TSpeicher s;
    QSignalSpy spion(&s, &TSpeicher::zelleGeaendert);
    // 128 is the first address past the last cell, 65535 the largest a quint16 can hold; both
    // writes must change nothing and emit no signal.
    s.speichern(128, QStringLiteral("01.000"));
    s.speichern(65535, QStringLiteral("01.000"));
    QCOMPARE(spion.count(), 0);
    for (int a = 0; a < 128; ++a)
        QCOMPARE(s.zelle(quint16(a)), QStringLiteral("00.000"));
    QCOMPARE(s.zelle(128), QString());
    // Reading past the end ends in the conversion exception, just as an empty cell does.
    QVERIFY_THROWS_EXCEPTION(TKonvertierungsFehler, s.befehllesen(128));
}

QTEST_GUILESS_MAIN(TstZahlen)
#include "tst_zahlen.moc"
