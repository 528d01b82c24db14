// The readable microcode source: what it translates to, line by line of the microcode
// file, and the error (with its line) for every kind of bad source.
#include "mikrocodequelle.h"

#include <QTest>

namespace {

// Codes 0..28, each with the mnemonic "m<c>" and no steps: the frame every case fills.
QString rahmen(const QString &vorne = {}, int ohne = -1)
{
    // The case's own text comes first, so a line number expected in an error counts from the start
    // of that text, whatever the frame adds after it.
    QString text = vorne;
    for (int c = 0; c < 29; ++c) {
        // A code that the case writes itself is left out of the frame, otherwise it would be there
        // twice. The search wants two digits and a space after them, so a case must write "Code 05
        // " for the frame to drop its own "Code 05 m5".
        if (c != ohne && !vorne.contains(QStringLiteral("Code %1 ").arg(c, 2, 10, QLatin1Char('0'))))
            text += QStringLiteral("Code %1 m%2\n").arg(c, 2, 10, QLatin1Char('0')).arg(c);
    }
    return text;
}

} // namespace

// QtTest runs each private slot as a test, except fehler_data, which supplies the rows that fehler
// is called with one by one.
class TstMikrocodeQuelle : public QObject
{
    Q_OBJECT
private slots:
    void uebersetzung();
    void dateiZeilen();
    void code29();
    void fehler_data();
    void fehler();
};

void TstMikrocodeQuelle::uebersetzung()
{
    // Code 07 stands before Code 00, and the frame's codes follow both, so the results below also
    // show that the order in the source does not decide a code's place in the table.
    const QString quelle = rahmen(QStringLiteral(
        "// comment line\n"
        "Code 07 add   // the mnemonic ends before the comment\n"
        "  0: PT IT RamRead\n"
        "3 F=0: ErgT vgr     // names in any case\n"
        "3 F=1: ergt\n"
        "\n"
        "9: ET AT PC PCI PT IR IT Akku Erg ErgT MPCClear MPCLoad RamRead RamWrite ALU0 ALU1 ALU2 Anz\n"
        "Code 00 ---\n"
        "1: NEG\n"
        "2: ALU1\n"));
    const TMikrocodeTabelle t = mikrocodeUebersetzen(quelle);

    QCOMPARE(t.anzahlCodes, 29);
    QCOMPARE(t.mnemonics.size(), 29);
    // Ten steps for each of the 29 codes: step s of code c has index 10c + s, so 70 is step 0 of
    // code 7.
    QCOMPARE(t.flag0Schritte.size(), 290);
    QCOMPARE(t.mnemonics[7], QStringLiteral("add"));
    QCOMPARE(t.mnemonics[0], QStringLiteral("---"));
    QCOMPARE(t.mnemonics[28], QStringLiteral("m28"));
    // One character for each signal, in the order of the full list given for step 9 above: PT is
    // the 5th, IT the 7th and RamRead the 13th.
    QCOMPARE(t.flag0Schritte[70], QStringLiteral("000010100000100000"));
    // A step written without "F=" goes into the tables of both flags.
    QCOMPARE(t.flag1Schritte[70], t.flag0Schritte[70]);
    // VGR is operation 4: ALU2 alone; the flag-1 word differs.
    QCOMPARE(t.flag0Schritte[73], QStringLiteral("000000000100000010"));
    QCOMPARE(t.flag1Schritte[73], QStringLiteral("000000000100000000"));
    QCOMPARE(t.flag0Schritte[79], QString(18, QLatin1Char('1')));
    // NEG is operation 7: all three ALU bits.
    QCOMPARE(t.flag0Schritte[1], QStringLiteral("000000000000001110"));
    // A single ALU bit can be named directly, without an operation: ALU1 is the 16th character.
    QCOMPARE(t.flag0Schritte[2], QStringLiteral("000000000000000100"));
    // Steps not given close everything.
    QCOMPARE(t.flag1Schritte[75], QString(18, QLatin1Char('0')));
    QCOMPARE(t.flag0Schritte[289], QString(18, QLatin1Char('0')));
}

void TstMikrocodeQuelle::dateiZeilen()
{
    TMikrocodeTabelle t = mikrocodeUebersetzen(rahmen(QStringLiteral("Code 01 hlt\n1 F=1: MPCLoad\n")));
    const QStringList z = mikrocodeDateiZeilen(t);
    // The number of codes takes one line; then each flag has a block with 11 lines for each code,
    // its mnemonic and its ten steps: 1 + 2 * 11 * 29 = 639.
    QCOMPARE(z.size(), 1 + 22 * 29);
    QCOMPARE(z[0], QStringLiteral("29"));
    // Code c's mnemonic in line 2 + 11c of the first block and 2 + 11N + 11c of the second.
    QCOMPARE(z[1 + 11], QStringLiteral("hlt"));
    QCOMPARE(z[1 + 11 * 29 + 11], QStringLiteral("hlt"));
    // From code 1's mnemonic, one line on is step 0 and two lines on is step 1. The source gives
    // this step for flag 1 only, so it stays all zeros in the flag 0 block.
    QCOMPARE(z[1 + 11 + 1 + 1], QString(18, QLatin1Char('0')));
    QCOMPARE(z[1 + 11 * 29 + 11 + 1 + 1], QStringLiteral("000000000001000000"));
    QCOMPARE(z.last(), QStringLiteral("000000000000000000"));
}

void TstMikrocodeQuelle::code29()
{
    // The frame ends at code 28 and the other cases translate without a code 29, so this code is
    // optional; giving it makes the table one code longer.
    const TMikrocodeTabelle t = mikrocodeUebersetzen(rahmen(QStringLiteral("Code 29 neu\n9: Anz\n")));
    QCOMPARE(t.anzahlCodes, 30);
    QCOMPARE(t.mnemonics[29], QStringLiteral("neu"));
    // Step 9 of code 29 is the last entry, 10 * 29 + 9 = 299, and Anz is the last of the 18
    // characters.
    QCOMPARE(t.flag1Schritte[299], QStringLiteral("000000000000000001"));
    QCOMPARE(mikrocodeDateiZeilen(t).size(), 1 + 22 * 30);
}

void TstMikrocodeQuelle::fehler_data()
{
    QTest::addColumn<QString>("quelle");
    // Lines count from 1, with blank and comment lines included.
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("meldung");

    QTest::newRow("unbekanntes Signal") << rahmen(QStringLiteral("Code 05 lda\n0: PT Akk\n")) << 2
                                         << QStringLiteral("Unbekanntes Signal „Akk“.");
    QTest::newRow("Schritt 10") << rahmen(QStringLiteral("Code 05 lda\n10: PT\n")) << 2
                                << QStringLiteral("Mikroschritt 10 liegt außerhalb von 0 bis 9.");
    // The value 7 would be in range, but the number is refused as written, and the message repeats
    // it with its zeros.
    QTest::newRow("Schritt 007") << rahmen(QStringLiteral("Code 05 lda\n007: PT\n")) << 2
                                 << QStringLiteral("Mikroschritt 007 liegt außerhalb von 0 bis 9.");
    QTest::newRow("Schritt keine Zahl") << rahmen(QStringLiteral("Code 05 lda\n-1: PT\n")) << 2
                                        << QStringLiteral("„-1“ ist keine Mikroschrittnummer.");
    QTest::newRow("Code 30") << rahmen(QStringLiteral("Code 30 zu\n")) << 1
                             << QStringLiteral("Code 30 liegt außerhalb von 0 bis 29.");
    QTest::newRow("Code keine Zahl") << rahmen(QStringLiteral("Code x1 zu\n")) << 1
                                     << QStringLiteral("„x1“ ist keine Codenummer.");
    // "05" and "5" are the same code, since the number is compared and not its spelling.
    QTest::newRow("Code doppelt") << rahmen(QStringLiteral("Code 05 lda\n\nCode 5 lda\n")) << 3
                                  << QStringLiteral("Code 5 steht schon in Zeile 1.");
    QTest::newRow("ohne Mnemonic") << rahmen(QStringLiteral("Code 05   // lda\n")) << 1
                                   << QStringLiteral("Code 5 hat kein Mnemonic.");
    // "1: PT" already fills step 1 for both flags, so the line for flag 1 alone collides with it.
    QTest::newRow("Schritt doppelt") << rahmen(QStringLiteral("Code 05 lda\n1: PT\n1 F=1: IT\n")) << 3
                                     << QStringLiteral("Mikroschritt 1 von Code 5 für Flag 1 steht schon in Zeile 2.");
    QTest::newRow("Flag 2") << rahmen(QStringLiteral("Code 05 lda\n1 F=2: PT\n")) << 2
                            << QStringLiteral("Das Flag „2“ ist weder 0 noch 1.");
    // Case does not matter in names, so "pt" repeats PT; the message uses the spelling of the
    // signal list.
    QTest::newRow("Signal doppelt") << rahmen(QStringLiteral("Code 05 lda\n1: PT pt\n")) << 2
                                    << QStringLiteral("Das Signal PT steht zweimal im Mikroschritt.");
    QTest::newRow("zwei Operationen") << rahmen(QStringLiteral("Code 05 lda\n1: ADD SUB\n")) << 2
                                      << QStringLiteral("Zwei ALU-Operationen in einem Mikroschritt: ADD und SUB.");
    QTest::newRow("Operation und ALU-Bit") << rahmen(QStringLiteral("Code 05 lda\n1: ALU2 ADD\n")) << 2
                                           << QStringLiteral("ADD und ALU2 in einem Mikroschritt.");
    // The message names the operation first, whichever of the two the source has first.
    QTest::newRow("ALU-Bit nach Operation") << rahmen(QStringLiteral("Code 05 lda\n1: ADD ALU0\n")) << 2
                                            << QStringLiteral("ADD und ALU0 in einem Mikroschritt.");
    QTest::newRow("vor dem ersten Code") << rahmen(QStringLiteral("\n// x\n0: PT\n")) << 3
                                         << QStringLiteral("Mikroschritt vor dem ersten Code.");
    QTest::newRow("unverständlich") << rahmen(QStringLiteral("Code 05 lda\nPT IT\n")) << 2
                                    << QStringLiteral("Die Zeile ist weder ein Code noch ein Mikroschritt.");
    QTest::newRow("Code fehlt") << rahmen({}, 18) << 0 << QStringLiteral("Code 18 fehlt.");
}

void TstMikrocodeQuelle::fehler()
{
    QFETCH(QString, quelle);
    QFETCH(int, zeile);
    QFETCH(QString, meldung);
    try {
        mikrocodeUebersetzen(quelle);
        // QFAIL leaves the function, so a case passes only through the catch below.
        QFAIL("no error");
    } catch (const TQuellFehler &f) {
        QCOMPARE(f.meldung(), meldung);
        QCOMPARE(f.zeile(), zeile);
    }
}

QTEST_GUILESS_MAIN(TstMikrocodeQuelle)
#include "tst_mikrocodequelle.moc"
