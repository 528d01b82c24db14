// The microcode file (reading, writing, line ends, code page, refusals) and the
// editor's grid rules over the table.
#include "lumbrafixture.h"
#include "mikrocodetabelle.h"
#include "mikrocodeeditor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <QTest>

#include <memory>

namespace {

// Returns an empty array both for an empty file and for one that cannot be opened. The callers
// compare the result with non-empty bytes, so a file that was never written still fails the test.
QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY leaves the function it stands in, so this helper must return void; after a failed open
// the test is marked failed, but its caller runs on. The file is opened without the Text flag, so
// the line ends reach the disk exactly as given, and an existing file is replaced.
void schreiben(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A word of 18 characters that differs per address; some words empty (no signal).
QString wort(int adresse, int flag)
{
    // Addresses 3, 10, 17 and so on get the empty word. That keeps the loader's second valid word
    // length, 0 beside 18, present in every file of at least one code.
    if (adresse % 7 == 3)
        return QString();
    QString w;
    // Example: for address 4 and flag 0 the sum is 20 + 3r, divisible by 4 at r = 0, 4, 8, 12 and
    // 16, which gives "100010001000100010". Adding the flag moves the ones to other places, so the
    // two flag words of one address differ.
    for (int r = 0; r < 18; ++r)
        w += ((adresse * 5 + r * 3 + flag) % 4 == 0) ? QLatin1Char('1') : QLatin1Char('0');
    return w;
}

// The lines of a file of n codes; flag-1 words differ in codes divisible by 3.
QStringList dateiZeilen(int n)
{
    // The layout is the count, then one block per flag value, each with 11 lines per code
    // (mnemonic and 10 words). That makes 1 + 22n lines: 45 for 2 codes, 67 for 3, 639 for 29. The
    // line numbers and indexes in the tests below are worked out from this.
    QStringList z{QString::number(n)};
    for (int flag = 0; flag < 2; ++flag) {
        for (int c = 0; c < n; ++c) {
            z << QStringLiteral("m%1").arg(c);
            // The word for step s of code c has address 10c + s, the same index the tests use in
            // flag0Schritte and flag1Schritte.
            for (int s = 0; s < 10; ++s)
                z << wort(10 * c + s, c % 3 == 0 ? flag : 0);
        }
    }
    return z;
}

// Every line, the last included, gets CR LF. The round trips compare bytes, so this has to match
// exactly what AllesSpeichern writes.
QByteArray crlf(const QStringList &zeilen)
{
    return (zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

} // namespace

// A refused file: its bytes and the start of the message (after "Datei PATH ").
struct TAbweisung
{
    // The default values let a table row name only the members it needs; a row that sets neither
    // ordner nor fehlt has inhalt written to the file.
    QByteArray inhalt = {};
    QString meldung = {}; // the rest of the message after the file's name
    bool ordner = false;  // a folder instead of a file
    bool fehlt = false;   // no file at all
};
// Lets the struct be a column type for addColumn and QFETCH. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(TAbweisung)

class TstMikrocode : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row. Replacing the
    // pointer deletes the previous folder, so names such as "ein.dat" can be used again without
    // leftovers.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void rundreise();
    void zweiterBlockUndUeberzaehligeZeilen();
    void kurzeDatei();
    void zeilenEnden_data();
    void zeilenEnden();
    void codepage();
    void dreissigCodes();
    void abweisung_data();
    void abweisung();
    void beschaedigt_data();
    void beschaedigt();
    void editorDateiBestehtDiePruefung_data();
    void editorDateiBestehtDiePruefung();
    void flagabhaengig();

    void rasterOhneFlag();
    void checkBox();
    void verwerfen();
    void loeschenUndUebernehmen();
    void kurzesWortImRaster();
    void uebernehmenUndOkSchreibtDieZeilen();
    void abbrechenLiestWiederDieDatei();

private:
    QString pfad(const QString &name) { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir; // a fresh folder for every test
};

// Loading and saving must give back the same bytes, empty words included: address 3 is stored as
// an empty string and is not filled up to 18 zeros on saving.
void TstMikrocode::rundreise()
{
    const QByteArray bytes = crlf(dateiZeilen(29));
    schreiben(pfad("ein.dat"), bytes);
    TMikrocode m;
    m.AllesLaden(pfad("ein.dat"));
    QCOMPARE(int(m.anzahlCodes), 29);
    QCOMPARE(m.zeilen().size(), 639);
    QCOMPARE(m.mnemonics[5], QStringLiteral("m5"));
    QCOMPARE(m.flag0Schritte[4], wort(4, 0));
    QCOMPARE(m.flag0Schritte[3], QString()); // an empty word is a step without signals
    m.AllesSpeichern(pfad("aus.dat"));
    QCOMPARE(lesen(pfad("aus.dat")), bytes);
}

// The table holds one mnemonic per code, although the file carries it in both blocks. The first
// block decides: "anders" in the second is accepted but dropped, and saving writes "m0" twice.
// Lines after the 45 that 2 codes need are ignored and are not written back.
void TstMikrocode::zweiterBlockUndUeberzaehligeZeilen()
{
    QStringList z = dateiZeilen(2);
    // Index 0 is the count and the first block takes 2 * 11 = 22 lines, so the second block begins
    // at index 23.
    z[1 + 22] = QStringLiteral("anders"); // the second block's mnemonic of code 0
    const QStringList erwartet = dateiZeilen(2);
    z << QStringLiteral("zuviel") << QStringLiteral("1111");
    schreiben(pfad("ein.dat"), crlf(z));
    TMikrocode m;
    m.AllesLaden(pfad("ein.dat"));
    m.AllesSpeichern(pfad("aus.dat"));
    QCOMPARE(lesen(pfad("aus.dat")), crlf(erwartet));
}

void TstMikrocode::kurzeDatei()
{
    TMikrocode m;
    // Filling the whole table first makes visible which entries the loader touches.
    for (int a = 0; a < Mikrocode::adressen; ++a)
        m.flag0Schritte[a] = m.flag1Schritte[a] = QStringLiteral("alt");
    m.mnemonics.fill(QStringLiteral("alt"));
    schreiben(pfad("kurz.dat"), crlf(dateiZeilen(3)));
    m.AllesLaden(pfad("kurz.dat"));
    QCOMPARE(int(m.anzahlCodes), 3);
    QCOMPARE(m.mnemonics[2], QStringLiteral("m2"));
    // Address 29 is the last step of code 2, the last code in the file. 2 is not divisible by 3,
    // so its flag-1 word equals the flag-0 word.
    QCOMPARE(m.flag1Schritte[29], wort(29, 0));
    // The codes from the count on keep what they held.
    QCOMPARE(m.mnemonics[3], QStringLiteral("alt"));
    // Address 30 is step 0 of code 3, the first entry that a file of 3 codes does not cover.
    QCOMPARE(m.flag0Schritte[30], QStringLiteral("alt"));
    QCOMPARE(m.flag1Schritte[299], QStringLiteral("alt"));
    // zeilen() goes by the loaded count and not by the size of the table: 1 + 22 * 3 = 67.
    QCOMPARE(m.zeilen().size(), 67);
}

void TstMikrocode::zeilenEnden_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray z = crlf(dateiZeilen(2));
    QTest::newRow("CR LF") << z;
    // replace() changes the array it is called on, so each row works on its own copy of z.
    QTest::newRow("LF") << QByteArray(z).replace("\r\n", "\n");
    QTest::newRow("CR") << QByteArray(z).replace("\r\n", "\r");
    // Cuts the two bytes of the final CR LF; the last word must still count as a line.
    QTest::newRow("ohne letztes Zeilenende") << z.left(z.size() - 2);
    // The length 8 is given because the text starts with a NUL, at which a plain C string would
    // end. The literal is split because "\01" would be read as one octal escape. The NUL comes
    // after all the needed lines, so the file is valid; a NUL before that point is refused, see
    // beschaedigt_data.
    QTest::newRow("NUL beendet den Text") << z + QByteArray("\0" "1\r\nxx\r\n", 8);
}

void TstMikrocode::zeilenEnden()
{
    QFETCH(QByteArray, bytes);
    schreiben(pfad("ein.dat"), bytes);
    TMikrocode m;
    m.AllesLaden(pfad("ein.dat"));
    QCOMPARE(m.zeilen(), dateiZeilen(2));
}

// The bytes are read as Windows-1252: 0x80 is the euro sign and 0xE4 is ä. 0x81 has no character
// there and must become U+0081, so that saving can turn it back into the same byte. The
// replacement hits the mnemonic in both blocks, otherwise the saved bytes would differ.
void TstMikrocode::codepage()
{
    QByteArray bytes = crlf(dateiZeilen(1));
    bytes.replace("m0", "\x80\xe4\x81");
    schreiben(pfad("ein.dat"), bytes);
    TMikrocode m;
    m.AllesLaden(pfad("ein.dat"));
    QCOMPARE(m.mnemonics[0], QString::fromUtf8("€ä") + QChar(0x81));
    m.AllesSpeichern(pfad("aus.dat"));
    QCOMPARE(lesen(pfad("aus.dat")), bytes);
}

// 30 is the highest count accepted. Address 299 is step 9 of code 29, the last entry such a file
// fills.
void TstMikrocode::dreissigCodes()
{
    schreiben(pfad("ein.dat"), crlf(dateiZeilen(30)));
    TMikrocode m;
    m.AllesLaden(pfad("ein.dat"));
    QCOMPARE(int(m.anzahlCodes), 30);
    QCOMPARE(m.mnemonics[29], QStringLiteral("m29"));
    QCOMPARE(m.flag1Schritte[299], wort(299, 0));
}

// These files are refused before any line after the first matters: they cannot be read at all, or
// the first line is no usable count.
void TstMikrocode::abweisung_data()
{
    QTest::addColumn<TAbweisung>("fall");
    const QString keineZahl = QStringLiteral("ist keine Mikrocode-Datei: Die erste Zeile '%1' ist keine Anzahl von Codes.");
    const QString anzahl = QStringLiteral("ist keine Mikrocode-Datei: Die Anzahl der Codes %1 liegt nicht zwischen 1 und 30.");
    QTest::newRow("fehlt") << TAbweisung{.meldung = "kann nicht geöffnet werden.", .fehlt = true};
    QTest::newRow("Ordner")
        << TAbweisung{.meldung = "kann nicht geöffnet werden. Die Datei ist keine gewöhnliche Datei.", .ordner = true};
    // The four bytes of "29\r\n" plus 1048576 make 1048580, just over the limit. The size is
    // refused before the content is looked at, so the message does not speak of the bad lines.
    QTest::newRow("groesser als 1 MiB")
        << TAbweisung{.inhalt = "29\r\n" + QByteArray(1024 * 1024, 'x'),
                      .meldung = "kann nicht geöffnet werden. Die Datei ist mit 1048580 Bytes zu groß (höchstens 1048576 Bytes)."};
    QTest::newRow("leer") << TAbweisung{.inhalt = "", .meldung = keineZahl.arg("")};
    QTest::newRow("Text") << TAbweisung{.inhalt = "abc\r\nm0\r\n", .meldung = keineZahl.arg("abc")};
    // The leading NUL ends the text at once, so the first line is empty and the message quotes
    // nothing.
    QTest::newRow("binaer") << TAbweisung{.inhalt = QByteArray("\0\1\2\3", 4), .meldung = keineZahl.arg("")};
    QTest::newRow("0 Codes") << TAbweisung{.inhalt = "0\r\n", .meldung = anzahl.arg(0)};
    // The file is complete for its 31 codes, so the count alone is the reason for the refusal.
    QTest::newRow("31 Codes") << TAbweisung{.inhalt = crlf(dateiZeilen(31)), .meldung = anzahl.arg(31)};
    QTest::newRow("negativ") << TAbweisung{.inhalt = "-5\r\n", .meldung = anzahl.arg(-5)};
}

void TstMikrocode::abweisung()
{
    QFETCH(TAbweisung, fall);
    const QString datei = pfad("ab.dat");
    if (fall.ordner)
        QVERIFY(QDir(m_dir->path()).mkdir("ab.dat"));
    else if (!fall.fehlt)
        schreiben(datei, fall.inhalt);
    TMikrocode m;
    // Values that differ from a new table's would show a loader that clears the table before it
    // refuses the file.
    m.mnemonics[3] = QStringLiteral("vorher");
    m.flag0Schritte[7] = QStringLiteral("0101");
    const QStringList vorher = m.zeilen();
    try {
        m.AllesLaden(datei);
        QFAIL("not refused");
    } catch (const TDateiFehler &e) {
        const QString anfang = QStringLiteral("Datei %1 ").arg(QDir::toNativeSeparators(datei));
        // Only the start is compared, because the message may go on after the expected part.
        QVERIFY2(e.meldung().startsWith(anfang + fall.meldung), qPrintable(e.meldung()));
    }
    QCOMPARE(m.zeilen(), vorher);
    // A new table counts 29 codes, and a refused file must not change that, not even one with a
    // readable count such as 31.
    QCOMPARE(int(m.anzahlCodes), 29);
}

// A damaged file (cut, cut by a NUL, a line twice, a word of the wrong length or with
// other characters, a huge line, random bytes) is refused before any entry changes; the
// message names the file and the line and quotes at most 60 characters of it.
void TstMikrocode::beschaedigt_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("teil"); // part of the message after "ist keine Mikrocode-Datei: "
    const QStringList gut = dateiZeilen(29);
    QCOMPARE(gut.size(), 639);
    // Takes line numbers from 1, as the messages give them, and changes a copy, so gut stays
    // intact for the next row.
    const auto mit = [&](int nr, const QString &zeile) {
        QStringList z = gut;
        z[nr - 1] = zeile;
        return crlf(z);
    };
    const QString w3 = gut[2];
    QTest::newRow("nach 100 von 639 Zeilen abgeschnitten")
        << crlf(gut.mid(0, 100)) << "Sie endet nach Zeile 100; für 29 Codes braucht sie 639 Zeilen.";
    QByteArray nul = crlf(gut);
    nul.insert(crlf(gut.mid(0, 49)).size() + 4, '\0');
    QTest::newRow("NUL in Zeile 50")
        << nul << "Ein Null-Byte in Zeile 50 beendet sie; für 29 Codes braucht sie 639 Zeilen.";
    QTest::newRow("nur die Anzahl") << QByteArray("29\r\n") << "Sie endet nach Zeile 1; für 29 Codes braucht sie 639 Zeilen.";
    QStringList doppelt = gut;
    doppelt.insert(49, gut[49]); // a word of code 4 twice: code 5's mnemonic slips into a word
    QTest::newRow("doppelte Zeile")
        << crlf(doppelt) << "Zeile 58 'm5' ist kein Steuerwort: Sie hat 2 statt 18 Zeichen.";
    QTest::newRow("17 Zeichen") << mit(3, w3.left(17)) << QStringLiteral("Zeile 3 '%1' ist kein Steuerwort: Sie hat 17 statt 18 Zeichen.").arg(w3.left(17));
    QTest::newRow("19 Zeichen") << mit(3, w3 + "0") << QStringLiteral("Zeile 3 '%1' ist kein Steuerwort: Sie hat 19 statt 18 Zeichen.").arg(w3 + "0");
    QString zwei = w3;
    // Index 4 is character 5 in the message, which counts from 1.
    zwei[4] = QLatin1Char('2');
    QTest::newRow("Zeichen 2") << mit(3, zwei) << QStringLiteral("Zeile 3 '%1' ist kein Steuerwort: Ihr Zeichen 5 ist weder 0 noch 1.").arg(zwei);
    QString tab = w3;
    tab[1] = QLatin1Char('\t');
    QTest::newRow("Tabulator") << mit(3, tab) << QStringLiteral("Zeile 3 '%1' ist kein Steuerwort: Ihr Zeichen 2 ist weder 0 noch 1.").arg(tab);
    // A million characters keep the file below the size limit of 1048576 bytes, so the check of
    // the line itself has to refuse it. The message gives the full length but quotes just 60
    // characters and an ellipsis.
    QTest::newRow("1-MB-Wort") << mit(4, QString(1000000, QLatin1Char('1')))
                               << QStringLiteral("Zeile 4 '%1…' ist kein Steuerwort: Sie hat 1000000 statt 18 Zeichen.").arg(QString(60, QLatin1Char('1')));
    QTest::newRow("1-MB-Mnemonic") << mit(13, QString(1000000, QLatin1Char('m')))
                                   << "Das Mnemonic in Zeile 13 ist mit 1000000 Zeichen länger als 60 Zeichen.";
    QTest::newRow("1-MB-Anzahl") << QByteArray(1000000, '7') + "\r\n"
                                 << QStringLiteral("Die erste Zeile '%1…' ist keine Anzahl von Codes.").arg(QString(60, QLatin1Char('7')));
    QByteArray zufall(4096, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated. The row asks
    // only for the word "Zeile", as the test does not work out which line is reported.
    QRandomGenerator zufallszahlen(4711);
    for (char &b : zufall)
        b = char(zufallszahlen.bounded(256));
    QTest::newRow("4 KB Zufall") << zufall << "Zeile";
}

void TstMikrocode::beschaedigt()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, teil);
    const QString datei = pfad("kaputt.dat");
    schreiben(datei, inhalt);
    TMikrocode m;
    m.mnemonics[3] = QStringLiteral("vorher");
    const QStringList vorher = m.zeilen();
    try {
        m.AllesLaden(datei);
        QFAIL("not refused");
    } catch (const TDateiFehler &e) {
        const QString anfang = QStringLiteral("Datei %1 ist keine Mikrocode-Datei: ").arg(QDir::toNativeSeparators(datei));
        QVERIFY2(e.meldung().startsWith(anfang), qPrintable(e.meldung()));
        QVERIFY2(e.meldung().contains(teil), qPrintable(e.meldung()));
        // Allows 200 characters after the fixed beginning, so a huge line cannot end up whole in
        // the message.
        QVERIFY2(e.meldung().size() <= anfang.size() + 200, qPrintable(e.meldung()));
    }
    // The loader has to check the whole file before it stores anything. The damage in most rows
    // comes after a valid count, and lines read before it must leave no trace in the table.
    QCOMPARE(m.zeilen(), vorher);
}

// Whatever the editor writes reads back: the shipped microcode, and one edited with every
// button (a mnemonic typed with a line break or far too long included).
void TstMikrocode::editorDateiBestehtDiePruefung_data()
{
    QTest::addColumn<QString>("vorlage");
    QTest::addColumn<bool>("bearbeiten");
    QTest::newRow("ausgeliefert") << QStringLiteral(TK3_MIKROCODE) << false;
    QTest::newRow("ausgeliefert, bearbeitet") << QStringLiteral(TK3_MIKROCODE) << true;
    QTest::newRow("klein, bearbeitet") << testMikrocode() << true;
}

void TstMikrocode::editorDateiBestehtDiePruefung()
{
    QFETCH(QString, vorlage);
    QFETCH(bool, bearbeiten);
    QVERIFY(QFile::copy(vorlage, pfad("mikrocode.dat")));
    // QFile::copy takes over the permissions too, so the copy of a read-only original would be
    // read-only as well.
    QFile::setPermissions(pfad("mikrocode.dat"), QFile::ReadOwner | QFile::WriteOwner);
    TLumbraFixture f(pfad("mikrocode.dat"));
    f.l.mikrocodeEditorOeffnen();
    TMikrocodeEditor &e = f.l.editor();
    if (bearbeiten) {
        e.setCode(3);
        // The order matters: setCode loads the grids, the clicks and the mnemonic change only the
        // editor, and MCSpeichernBtnClick puts them into the table. Without that last step the
        // next setCode would drop them.
        e.MCClearBtnClick();
        e.flag0GridClick(2, 17);
        // Each line break character becomes a space on taking over. Left in the mnemonic, it would
        // split one line of the file into two and shift all those after it.
        e.mnemonic = QStringLiteral("zwei\nZeilen\r");
        e.MCSpeichernBtnClick();
        e.setCode(5);
        e.FlagCheckBoxClick(true);
        e.flag1gridClick(9, 0);
        // Cut to 60 characters on taking over, the longest mnemonic the loader accepts.
        e.mnemonic = QString(500, QLatin1Char('x'));
        e.MCSpeichernBtnClick();
    }
    f.l.mikrocode().AllesSpeichern(pfad("aus.dat"));
    TMikrocode zurueck;
    zurueck.AllesLaden(pfad("aus.dat"));
    QCOMPARE(zurueck.zeilen(), f.l.mikrocode().zeilen());
    if (bearbeiten) {
        QCOMPARE(zurueck.mnemonics[3], QStringLiteral("zwei Zeilen "));
        QCOMPARE(zurueck.mnemonics[5], QString(60, QLatin1Char('x')));
        QVERIFY(zurueck.flagabhaengig(5));
    }
}

// A code depends on the flag when its words for the two flag values differ. Code 29 is asked as
// well, though the editor's codes end at 28.
void TstMikrocode::flagabhaengig()
{
    TLumbraFixture f(testMikrocode(), false);
    f.l.MikrocodeLaden();
    QVERIFY(!f.l.mikrocode().flagabhaengig(0));
    QVERIFY(f.l.mikrocode().flagabhaengig(2));
    QVERIFY(!f.l.mikrocode().flagabhaengig(29));
}

void TstMikrocode::rasterOhneFlag()
{
    TMikrocode m;
    TMikrocodeEditor e(m);
    e.MikrocodeAnzeigen();
    QVERIFY(!e.flagabhaengig());
    // A click toggles a cell: row is the step, column the signal. While the check box is clear,
    // grid 1 mirrors grid 0, both when a mark is set and when it is removed.
    e.flag0GridClick(3, 7);
    QVERIFY(e.flag0Raster()[3][7]);
    QVERIFY(e.flag1Raster()[3][7]);
    e.flag1gridClick(3, 7); // does nothing while the check box is clear
    e.flag1gridClick(4, 0);
    QVERIFY(e.flag1Raster()[3][7]);
    QVERIFY(!e.flag1Raster()[4][0]);
    e.flag0GridClick(3, 7);
    QVERIFY(!e.flag0Raster()[3][7]);
    QVERIFY(!e.flag1Raster()[3][7]);
}

void TstMikrocode::checkBox()
{
    TMikrocode m;
    TMikrocodeEditor e(m);
    e.MikrocodeAnzeigen();
    e.flag0GridClick(0, 0);
    e.FlagCheckBoxClick(true);
    // Setting the box empties grid 1, the mirrored mark at 0, 0 included; it does not start as a
    // copy of grid 0.
    QCOMPARE(e.flag1Raster(), TMikrocodeEditor::TRaster{});
    e.flag1gridClick(9, 17);
    e.flag0GridClick(1, 1); // grid 1 no longer follows
    QVERIFY(e.flag1Raster()[9][17]);
    QVERIFY(!e.flag1Raster()[1][1]);
    e.FlagCheckBoxClick(false);
    QCOMPARE(e.flag1Raster(), e.flag0Raster()); // marks of grid 1 are lost
}

void TstMikrocode::verwerfen()
{
    TLumbraFixture f(testMikrocode(), false);
    f.l.MikrocodeLaden();
    TMikrocodeEditor &e = f.l.editor();
    e.setCode(2);
    QVERIFY(e.flagabhaengig()); // a code that depends on the flag opens with the box set
    QVERIFY(e.flag0Raster()[0][0]);
    QVERIFY(e.flag1Raster()[0][5]);
    // Both MikrocodeAnzeigen and setCode fill the grids from the table again, so a click that was
    // not taken over is lost without a question. The mark at 0, 0 is removed twice here, once for
    // each way.
    e.flag0GridClick(0, 0);
    e.MikrocodeAnzeigen(); // "Änderung rückgängig"
    QVERIFY(e.flag0Raster()[0][0]);
    e.flag0GridClick(0, 0);
    e.setCode(0);
    QVERIFY(!e.flagabhaengig());
    e.setCode(2);
    QVERIFY(e.flag0Raster()[0][0]);
    e.setCode(40); // the spin field ends at 28
    QCOMPARE(e.code(), 28);
}

void TstMikrocode::loeschenUndUebernehmen()
{
    TLumbraFixture f(testMikrocode(), false);
    f.l.MikrocodeLaden();
    TMikrocodeEditor &e = f.l.editor();
    e.setCode(5);
    e.MCClearBtnClick();
    // Address 50 is step 0 of code 5. Clearing empties the grids and leaves the table as it was.
    QCOMPARE(f.l.mikrocode().flag0Schritte[50], QStringLiteral("100000010000000000")); // not yet taken over
    e.mnemonic = QString();
    e.MCSpeichernBtnClick();
    // A step without signals is written as 18 zeros, in both tables, and not as the empty word
    // that files may also hold.
    for (int s = 0; s < 10; ++s) {
        QCOMPARE(f.l.mikrocode().flag0Schritte[50 + s], QString(18, QLatin1Char('0')));
        QCOMPARE(f.l.mikrocode().flag1Schritte[50 + s], QString(18, QLatin1Char('0')));
    }
    QCOMPARE(f.l.mikrocode().mnemonics[5], QString());
    // The sequencer's tables have not seen it.
    QCOMPARE(f.sw.steuerTabelle0[50], QStringLiteral("100000010000000000"));
}

void TstMikrocode::kurzesWortImRaster()
{
    TLumbraFixture f(testMikrocode(), false);
    f.l.MikrocodeLaden();
    // Words no file may hold, but a table can.
    f.wortEinsetzen(52, QStringLiteral("1"));
    f.wortEinsetzen(53, QStringLiteral("x1x"));
    f.wortEinsetzen(54, QStringLiteral("10000000000000000011"));
    TMikrocodeEditor &e = f.l.editor();
    e.setCode(5);
    // 52 "1", 53 "x1x", 54 twenty characters: the grid shows characters 1 to 18.
    QVERIFY(e.flag0Raster()[2][0]);
    QVERIFY(!e.flag0Raster()[2][1]);
    QVERIFY(!e.flag0Raster()[3][0]);
    QVERIFY(e.flag0Raster()[3][1]);
    QVERIFY(!e.flag0Raster()[4][17]);
    // Taking the code over writes 18 characters for every step, the long one cut.
    e.MCSpeichernBtnClick();
    QCOMPARE(f.l.mikrocode().flag0Schritte[52], QStringLiteral("100000000000000000"));
    QCOMPARE(f.l.mikrocode().flag0Schritte[53], QStringLiteral("010000000000000000"));
    QCOMPARE(f.l.mikrocode().flag0Schritte[54], QStringLiteral("100000000000000000"));
}

void TstMikrocode::uebernehmenUndOkSchreibtDieZeilen()
{
    const QStringList alt = dateiZeilen(29);
    schreiben(pfad("mikrocode.dat"), crlf(alt));
    TLumbraFixture f(pfad("mikrocode.dat"));
    f.l.mikrocodeEditorOeffnen();
    TMikrocodeEditor &e = f.l.editor();
    e.setCode(5);
    e.MCClearBtnClick();
    // 5 is not divisible by 3, so code 5 has equal words for both flags and opens with the check
    // box clear. The click in grid 0 therefore marks grid 1 too, and both blocks of the file
    // change alike.
    e.flag0GridClick(0, 0);
    e.mnemonic = QStringLiteral("lda");
    e.MCSpeichernBtnClick();
    // The file is written first; Mikrocodebearbeiten(true) then closes the edit and passes the
    // table on.
    QVERIFY(f.l.mikrocodeEditorSpeichern());
    f.l.Mikrocodebearbeiten(true);
    const QStringList neu = QString::fromLatin1(lesen(pfad("mikrocode.dat"))).split(QStringLiteral("\r\n"));
    QCOMPARE(neu.size(), 640); // 639 lines and the empty text after the last line end
    for (int nr = 1; nr <= 639; ++nr) {
        const bool geaendert = (nr >= 57 && nr <= 67) || (nr >= 376 && nr <= 386);
        if (!geaendert) {
            QCOMPARE(neu[nr - 1], alt[nr - 1]);
            continue;
        }
        const bool mnemonicZeile = nr == 57 || nr == 376;
        const bool ersterSchritt = nr == 58 || nr == 377;
        const QString erwartet = mnemonicZeile ? QStringLiteral("lda")
                                 : ersterSchritt ? QStringLiteral("1") + QString(17, QLatin1Char('0'))
                                                 : QString(18, QLatin1Char('0'));
        QCOMPARE(neu[nr - 1], erwartet);
    }
    // OK hands the table to the sequencer.
    QCOMPARE(f.sw.steuerTabelle1[50], QStringLiteral("100000000000000000"));
}

// The cleared code has been taken over into the table but not saved to the file. Cancelling keeps
// it from the sequencer, and the next opening reads the file again, which undoes it in the table
// and the grids. The editor still stands at code 5, so the raster checked is that code's.
void TstMikrocode::abbrechenLiestWiederDieDatei()
{
    QVERIFY(QFile::copy(testMikrocode(), pfad("mikrocode.dat")));
    TLumbraFixture f(pfad("mikrocode.dat"));
    f.l.mikrocodeEditorOeffnen();
    f.l.editor().setCode(5);
    f.l.editor().MCClearBtnClick();
    f.l.editor().MCSpeichernBtnClick();
    f.l.Mikrocodebearbeiten(false); // "Abbrechen"
    QCOMPARE(f.sw.steuerTabelle0[50], QStringLiteral("100000010000000000"));
    f.l.mikrocodeEditorOeffnen();
    QCOMPARE(f.l.mikrocode().flag0Schritte[50], QStringLiteral("100000010000000000"));
    QVERIFY(f.l.editor().flag0Raster()[0][0]);
    QCOMPARE(f.l.editor().code(), 5);
}

// Runs the tests with a QCoreApplication, so no display is needed; the editor is tested through
// its methods alone.
QTEST_GUILESS_MAIN(TstMikrocode)
#include "tst_mikrocode.moc"
