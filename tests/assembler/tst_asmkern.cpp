// The assembler core: number rule, line cleaning, the editor's line count, every
// message of the passes and the translation, label lookup, layout of the memory words,
// lines before the section headers, the limits of the tables and the line counter, and
// sources of arbitrary bytes.
#include "abbruch.h"
#include "asmdatei.h"
#include "assembler.h"
#include "asmzahl.h"
#include "befehlstabelle.h"
#include "rueckuebersetzung.h"
#include "skriptdialoge.h"
#include "speicher.h"
#include "textdatei.h"
#include "zeilen.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// Snapshot of one assembler run. The assembler and its dialogs die with the helper that fills
// this, so tests compare these copies instead of live objects.
struct TErgebnis
{
    bool ok;
    QStringList meldungen;
    // Texts of the message boxes shown during the run, kept apart from the panel texts in
    // meldungen. Tests that demand an empty list here prove that source faults go to the panel and
    // not into a box.
    QStringList code;
    QStringList boxen;
    // Zero-based index of the first fault, with -1 for none, so callers add 1 to get the editor's
    // line number and 0 for a clean run.
    qint32 fehlerZeile;
};

// Works with a fresh TAssembler and fresh dialogs on each call, so no words, messages or listing
// of an earlier run can leak in. Tests of what survives between two runs must hold their own
// TAssembler, as listing() and keinQuelltext() do.
TErgebnis assemblieren(const QStringList &zeilen)
{
    TAssembler a;
    TSkriptDialoge d;
    a.setQuelltext(zeilen);
    TErgebnis e;
    e.ok = a.assemblieren(d);
    e.meldungen = a.meldungen();
    // Copied after failed runs too, because some rows check the words that such a run leaves
    // behind.
    e.code = a.maschinencode;
    e.fehlerZeile = a.fehlerZeile();
    // The consistency check further down also reports through boxen. A listing that disagrees with
    // the result therefore fails any test that compares boxen, without a check of its own there.
    for (const TMeldung &m : d.gezeigt)
        e.boxen.append(m.text);
    // The listing exists exactly after a successful run.
    if (e.ok != (a.listing().size() == 128))
        e.boxen.append(QStringLiteral("Listing passt nicht zum Ergebnis"));
    return e;
}

// Takes the source as one text and splits it by the editor's rule, so a final line break adds no
// extra line and the line numbers in the expected messages match the editor's.
TErgebnis assemblieren(const QString &quelle)
{
    return assemblieren(editorZeilen(quelle));
}

// Builds anzahl lines, each closed by a line break. A %1 in zeile becomes the index counted from
// 0, so n(101, "v%1") yields v0 to v100 and the 101st name is v100. Lines without %1 bypass arg(),
// which would print a warning for each missing placeholder.
QString n(int anzahl, const QString &zeile)
{
    QString s;
    for (int i = 0; i < anzahl; ++i)
        s += (zeile.contains(QLatin1String("%1")) ? zeile.arg(i) : zeile) + QLatin1Char('\n');
    return s;
}

// Opens the panel of failed runs as well; faults are appended behind it. Success therefore shows
// as this text standing alone, and its mere presence proves nothing.
const QString ok = QStringLiteral("Assemblierung erfolgreich!");
// Follows the message about a missing program too, since a source without a program section also
// has no program line.
const QString leer = QStringLiteral("Programm muss aus mindestens einer Zeile bestehen! Fehlt \"progr:\"?");

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name plus
// _data, which fills its table; the test then runs once per row. Renaming one of a pair without
// the other separates them.
class TstAsmKern : public QObject
{
    Q_OBJECT
private slots:
    void zahlregel_data();
    void zahlregel();
    void reinigen_data();
    void reinigen();
    void zeilenteile();
    void editorZeilenzahl_data();
    void editorZeilenzahl();
    void befehle();
    void rueckuebersetzung_data();
    void rueckuebersetzung();
    void rueckuebersetzungWirdWiederDasWort();
    void meldungen_data();
    void meldungen();
    void fehlerZeile_data();
    void fehlerZeile();
    void fehlerListe_data();
    void fehlerListe();
    void uebersetzung_data();
    void uebersetzung();
    void kopfzeilen_data();
    void kopfzeilen();
    void listing();
    void keinQuelltext();
    void uebernehmen();
    void grenzen_data();
    void grenzen();
    void beliebigeBytes();
    void riesigeZeile();

private:
    // The check of uebersetzung and kopfzeilen: the run's panel texts and cells.
    void laufPruefen();
};

void TstAsmKern::zahlregel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("zahl");
    // Compared only for accepted texts; the 0 in the rejected rows is a filler.
    QTest::addColumn<int>("wert");
    QTest::newRow("dezimal") << "12" << true << 12;
    QTest::newRow("plus") << "+5" << true << 5;
    QTest::newRow("minus") << "-3" << true << -3;
    // Leading zeros do no harm in decimal, where the value decides. Hexadecimal is different: see
    // the row with nine digits.
    QTest::newRow("führende Nullen") << "0000000000012" << true << 12;
    QTest::newRow("dollar") << "$1f" << true << 31;
    QTest::newRow("x") << "x10" << true << 16;
    QTest::newRow("0x") << "0x7f" << true << 127;
    QTest::newRow("minus hex") << "-$10" << true << -16;
    QTest::newRow("größte") << "2147483647" << true << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so the literal with a minus
    // sign would have a wider type before the conversion.
    QTest::newRow("kleinste") << "-2147483648" << true << int(-2147483647 - 1);
    // Eight hex digits fill all 32 bits and are read as two's complement, so $ffffffff is -1 and
    // not an overflow.
    QTest::newRow("acht Hexziffern") << "$ffffffff" << true << -1;
    QTest::newRow("zu groß") << "2147483648" << false << 0;
    // The value would be only 15, yet the text is refused: for hexadecimal the number of digits
    // counts, leading zeros included.
    QTest::newRow("neun Hexziffern") << "x00000000f" << false << 0;
    QTest::newRow("leer") << "" << false << 0;
    QTest::newRow("nur x") << "x" << false << 0;
    QTest::newRow("nur $") << "$" << false << 0;
    QTest::newRow("nur 0x") << "0x" << false << 0;
    QTest::newRow("xg") << "xg" << false << 0;
    QTest::newRow("a1") << "a1" << false << 0;
    QTest::newRow("12a") << "12a" << false << 0;
    QTest::newRow("Ausdruck") << "x+1" << false << 0;
    // Capitals are refused for the prefix and for the digits. Source lines pass through
    // zeileReinigen first, which lowers A to Z, so X10 in a source still arrives as x10.
    QTest::newRow("großes X") << "X10" << false << 0;
    QTest::newRow("große Hexziffer") << "$FF" << false << 0;
    QTest::newRow("zwei Vorzeichen") << "+-5" << false << 0;
    QTest::newRow("Blank davor") << " 5" << false << 0;
    // U+0663 is a decimal digit to Unicode, and QChar::isDigit() accepts it. The number rule takes
    // ASCII digits only.
    QTest::newRow("arabische Ziffer") << QString(QChar(0x0663)) << false << 0;
}

void TstAsmKern::zahlregel()
{
    QFETCH(QString, text);
    QFETCH(bool, zahl);
    QFETCH(int, wert);
    // Starts with a value that no row expects, so an asmZahl that returned true without storing a
    // result would be caught by the comparison below.
    qint32 w = 4711;
    QCOMPARE(asmZahl(text, w), zahl);
    if (zahl)
        QCOMPARE(w, wert);
}

// The column istLeer describes the cleaned line and not the raw one: a line may keep some text
// after cleaning and still count as empty.
void TstAsmKern::reinigen_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("sauber");
    QTest::addColumn<bool>("istLeer");
    QTest::newRow("Kopf mit Kommentar") << "  VAR:  // Variablen" << "var:" << false;
    QTest::newRow("Kopf mit Blank") << "var :" << "var:" << false;
    QTest::newRow("Befehl mit Kommentar") << "lda 12 // laden" << "lda12" << false;
    QTest::newRow("groß ohne Blank") << "LDA12" << "lda12" << false;
    QTest::newRow("Blanks überall") << "l d a 1 2" << "lda12" << false;
    QTest::newRow("Tabs") << "\tlda\t12\t" << "lda12" << false;
    // Comments are cut before blanks are removed. The separated slashes meet only after the cut,
    // so the text stays in the cleaned line, but leerzeile still treats a line that starts with
    // two slashes as empty.
    QTest::newRow("getrennte Schrägstriche am Anfang") << "/ / Kommentar" << "//kommentar" << true;
    // The same order of steps in mid-line: the slashes become part of the operand, here x//y, and
    // the line is not empty.
    QTest::newRow("getrennte Schrägstriche später") << "lda x / / y" << "ldax//y" << false;
    // Only A to Z are lowered. The capital umlaut stays, which makes names that differ in its case
    // two different names.
    QTest::newRow("Umlaute bleiben") << "ZÄHLER" << "zÄhler" << false;
    // Only blanks and tabs are removed. A general whitespace test would also drop U+00A0 and
    // change the name.
    QTest::newRow("geschütztes Leerzeichen bleibt") << QStringLiteral("a\u00A0b") << QStringLiteral("a\u00A0b") << false;
    QTest::newRow("nur Kommentar") << "// alles weg" << "" << true;
    QTest::newRow("nur Blanks und Tabs") << " \t \t" << "" << true;
}

void TstAsmKern::reinigen()
{
    QFETCH(QString, zeile);
    QFETCH(QString, sauber);
    QFETCH(bool, istLeer);
    QCOMPARE(zeileReinigen(zeile), sauber);
    QCOMPARE(leerzeile(zeileReinigen(zeile)), istLeer);
}

// The four splitting functions get lines that are already cleaned, so the samples are in lower
// case and without blanks.
void TstAsmKern::zeilenteile()
{
    // The first equals sign ends the name; whatever follows belongs to the value, further equals
    // signs included.
    QCOMPARE(sucheName(QStringLiteral("a=5=6")), QStringLiteral("a"));
    QCOMPARE(sucheName(QStringLiteral("=5")), QString());
    // A declaration without an equals sign has the value 0, while an equals sign with nothing
    // behind it throws, as the check of "wert=" shows. The two cases must stay distinct.
    QCOMPARE(sucheWert(QStringLiteral("b")), 0);
    QCOMPARE(sucheWert(QStringLiteral("c=$10")), 16);
    QVERIFY_THROWS_EXCEPTION(TKonvertierungsFehler, sucheWert(QStringLiteral("wert=")));
    QVERIFY_THROWS_EXCEPTION(TKonvertierungsFehler, sucheWert(QStringLiteral("wert=5=6")));
    QCOMPARE(holeMarke(QStringLiteral("m:spbm")), QStringLiteral("m"));
    QCOMPARE(holeMarke(QStringLiteral("hlt")), QString());
    // Only the first colon separates the label. The rest keeps its colon and then fails as an
    // instruction.
    QCOMPARE(holeBefehl(QStringLiteral("m:spbm:x")), QStringLiteral("spbm:x"));
    QCOMPARE(holeBefehl(QStringLiteral("hlt")), QStringLiteral("hlt"));
}

// A line break closes a line and does not open another, so "hlt" with and without a final break is
// one line, and a lone break is one empty line.
void TstAsmKern::editorZeilenzahl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("leer") << "" << QStringList();
    QTest::newRow("eine Zeile mit Umbruch") << "hlt\n" << QStringList{"hlt"};
    QTest::newRow("eine Zeile ohne Umbruch") << "hlt" << QStringList{"hlt"};
    QTest::newRow("nur Umbruch") << "\n" << QStringList{""};
    QTest::newRow("zwei Umbrüche") << "a\n\n" << QStringList{"a", ""};
    // U+2029 separates paragraphs in Qt's text documents and must split lines just as a line feed
    // does.
    QTest::newRow("Absatztrenner") << QStringLiteral("a\u2029b\u2029") << QStringList{"a", "b"};
}

void TstAsmKern::editorZeilenzahl()
{
    QFETCH(QString, text);
    QFETCH(QStringList, zeilen);
    QCOMPARE(editorZeilen(text), zeilen);
    // The text the window puts into the editor holds exactly the same lines.
    QCOMPARE(editorZeilen(editorText(zeilen)), zeilen);
}

void TstAsmKern::befehle()
{
    // The order is that of codes below: both lists are matched by index, so an entry added to one
    // needs its partner at the same place in the other.
    const QStringList namen{"hlt", "anz", "vzg", "ako", "lda", "abs", "add", "sub", "spu", "vgl", "spb",
                            "vgr", "vkl", "neg", "und", "cpe", "cpa", "lia", "ais", "siu", "rpc", "ret"};
    // The codes have a gap, as 18 belongs to no instruction; they cannot be computed from the
    // position in the list.
    const QList<int> codes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23};
    for (int i = 0; i < namen.size(); ++i)
        QCOMPARE(int(befehlErsetzen(namen[i])), codes[i]);
    // Unknown text gives 99, and so does the empty text that a line with only a label leaves. The
    // match is exact and case-sensitive, because cleaning has already lowered the letters.
    for (const char *falsch : {"", "hl", "HLT", "hltx", "ab"})
        QCOMPARE(int(befehlErsetzen(QString::fromLatin1(falsch))), 99);
}

// A cell is read back only if it has exactly two digits, a dot and three digits. Anything else,
// and any opcode without an instruction, gives an empty text instead of an error.
void TstAsmKern::rueckuebersetzung_data()
{
    QTest::addColumn<QString>("zelle");
    QTest::addColumn<QString>("befehl");
    QTest::newRow("lda") << "05.017" << "lda 017";
    QTest::newRow("vzg") << "03.500" << "vzg 500";
    QTest::newRow("ret") << "23.127" << "ret 127";
    QTest::newRow("hlt ohne Operand") << "01.000" << "hlt";
    // The operand digits of an instruction that takes none are dropped, so 02.077 and 02.000 would
    // read the same.
    QTest::newRow("anz mit Operand") << "02.077" << "anz";
    QTest::newRow("neg") << "14.000" << "neg";
    QTest::newRow("Opcode 0") << "00.000" << "";
    QTest::newRow("Opcode 18") << "18.001" << "";
    QTest::newRow("Opcode 24") << "24.001" << "";
    QTest::newRow("Opcode 99") << "99.001" << "";
    QTest::newRow("kein Punkt") << "05,017" << "";
    QTest::newRow("zu kurz") << "5.017" << "";
    QTest::newRow("zu lang") << "05.0170" << "";
    // This cell has the right length and its dot in the right place, and a plain integer
    // conversion would take -17. Each place must therefore be checked to be a digit.
    QTest::newRow("Vorzeichen") << "05.-17" << "";
    QTest::newRow("Blank") << " 5.017" << "";
    QTest::newRow("leer") << "" << "";
}

void TstAsmKern::rueckuebersetzung()
{
    QFETCH(QString, zelle);
    QFETCH(QString, befehl);
    QCOMPARE(befehlsText(zelle), befehl);
}

// Every instruction read back from a word assembles into that word again.
void TstAsmKern::rueckuebersetzungWirdWiederDasWort()
{
    // The header must come first; the instructions that follow it then fill the cells from 0 in
    // table order, which lets the words be compared by position.
    QStringList quelle{QStringLiteral("progr:")};
    QStringList worte;
    for (const TMnemonic &m : befehlstabelle) {
        // The operand is 42 plus the opcode, so each word gets its own: opcode 5 gives 05.047,
        // read back as "lda 047". Opcodes 1, 2 and 14 need operand 0, because befehlsText leaves
        // their operand out and any other value would be lost on the way back.
        const QString wort = QStringLiteral("%1.%2").arg(m.opcode, 2, 10, QLatin1Char('0')).arg(m.opcode == 1 || m.opcode == 2 || m.opcode == 14 ? 0 : 42 + m.opcode, 3, 10, QLatin1Char('0'));
        worte << wort;
        quelle << befehlsText(wort);
    }
    quelle << QStringLiteral("ende");
    const TErgebnis e = assemblieren(quelle);
    // On failure this prints the whole panel, which names the instruction that did not assemble.
    QVERIFY2(e.ok, qPrintable(e.meldungen.join(QLatin1Char('|'))));
    // Only the cells with instructions are compared; the code list covers the remaining memory
    // cells as well.
    QCOMPARE(e.code.mid(0, worte.size()), worte);
}

void TstAsmKern::meldungen_data()
{
    QTest::addColumn<QString>("quelle");
    QTest::addColumn<QStringList>("erwartet"); // every text of the status panel, in order

    // A repeated name is compared with each earlier one. The second x gives one message and the
    // third gives two, three in all, and the section is still read to its end.
    QTest::newRow("Variable dreimal")
        << "var:\nx=1\nx=2\nx=3\nende\nprogr:\nhlt\nende\n"
        << QStringList{ok, "Variable x doppelt definiert", "Variable x doppelt definiert", "Variable x doppelt definiert"};
    // The first bad value stops the reading of the section, so the second bad line yields no
    // message of its own.
    QTest::newRow("Variable ohne Wert beendet den Abschnitt")
        << "var:\nwert=\nwert=abc\nende\nprogr:\nhlt\nende\n" << QStringList{ok, "Fehler bei Variable wert"};
    QTest::newRow("Variable mit Text als Wert") << "var:\nwert=abc\nende\nprogr:\nhlt\nende\n"
                                                << QStringList{ok, "Fehler bei Variable wert"};
    // A number past 32 bits is a number all the same: its message says so, and like any
    // value that cannot be taken it ends the section.
    QTest::newRow("Variable zu groß") << "var:\ny = 4294967296\nz=1\nende\nprogr:\nhlt\nende\n"
                                      << QStringList{ok, "Wert zu groß bei Variable y"};
    QTest::newRow("Variable negativ zu groß") << "var:\ny=-2147483649\nende\nprogr:\nhlt\nende\n"
                                              << QStringList{ok, "Wert zu groß bei Variable y"};
    QTest::newRow("Variable neun Hexziffern") << "var:\ny=$100000000\nende\nprogr:\nhlt\nende\n"
                                              << QStringList{ok, "Wert zu groß bei Variable y"};
    // This still fits 32 bits, so it is a readable number outside 0 to 999 and gets the range
    // message, not the one for numbers that are too large.
    QTest::newRow("Variable größte Zahl") << "var:\ny=2147483647\nende\nprogr:\nhlt\nende\n"
                                          << QStringList{ok, "Wert der Variable y nicht im Bereich 0 bis 999"};
    // One letter among the digits makes the text no number at all, however long it is, so the
    // general message applies.
    QTest::newRow("Variable zu groß mit Buchstaben") << "var:\ny=4294967296a\nende\nprogr:\nhlt\nende\n"
                                                     << QStringList{ok, "Fehler bei Variable y"};
    QTest::newRow("Konstante zu groß") << "konst:\nk=99999999999999999999\nende\nprogr:\nhlt\nende\n"
                                       << QStringList{ok, "Wert zu groß bei Konstante k"};
    // A section without its end stops the run: no complaint about a missing program follows.
    QTest::newRow("Variablenende fehlt") << "var:\na=1\n\n" << QStringList{ok, "Ende der Variablendeklaration nicht gefunden!"};
    QTest::newRow("Konstante doppelt") << "konst:\nk=1\nk=1\nende\nprogr:\nhlt\nende\n"
                                       << QStringList{ok, "Konstante k doppelt definiert"};
    QTest::newRow("Konstante wie Variable, gleicher Wert")
        << "var:\nk=1\nende\nkonst:\nk=1\nende\nprogr:\nhlt\nende\n"
        << QStringList{ok, "Konstantenbezeichner k schon als Variable definiert"};
    QTest::newRow("Konstante ohne Wert") << "konst:\nwert=\nende\nprogr:\nhlt\nende\n"
                                         << QStringList{ok, "Fehler bei Konstante wert"};
    QTest::newRow("Konstantenende fehlt") << "konst:\nk=1\n" << QStringList{ok, "Ende der Konstantendeklaration nicht gefunden!"};
    // The sections have a fixed order. Once the constants are read only the program header is
    // accepted, so "var:" there counts as a missing program.
    QTest::newRow("Abschnitte vertauscht") << "konst:\nk=1\nende\nvar:\nx\nende\nprogr:\nhlt\nende\n"
                                           << QStringList{ok, "Kein Programm gefunden!", leer};
    QTest::newRow("kein progr") << "hlt\n" << QStringList{ok, "Kein Programm gefunden!", leer};
    QTest::newRow("nur Zeilenumbrüche") << "\n\n\n" << QStringList{ok, "Kein Programm gefunden!", leer};
    QTest::newRow("progr sofort ende") << "progr:\nende\n" << QStringList{ok, leer};
    QTest::newRow("Programmende fehlt") << "progr:\nhlt\n" << QStringList{ok, "Ende des Programms nicht gefunden!"};
    QTest::newRow("128 Zeilen ohne Variablen") << "progr:\n" + n(128, "hlt") + "ende\n" << QStringList{ok};
    QTest::newRow("129 Zeilen ohne Variablen")
        << "progr:\n" + n(129, "hlt") + "ende\n" << QStringList{ok, "Programm zu groß!"};
    QTest::newRow("125 Zeilen mit drei Variablen")
        << "var:\na\nb\nc\nende\nprogr:\n" + n(125, "hlt") + "ende\n" << QStringList{ok};
    QTest::newRow("127 Zeilen mit drei Variablen, ohne Ende")
        << "var:\na\nb\nc\nende\nprogr:\n" + n(127, "hlt")
        << QStringList{ok, "Programm zu groß!", "Programm zu groß!", "Ende des Programms nicht gefunden!"};
    QTest::newRow("falscher Befehl") << "progr:\nhlt\nab\nende\n" << QStringList{ok, "Falscher Befehl <ab> in Zeile 3"};
    QTest::newRow("Marke allein") << "progr:\n// Kommentar\nweiter:\nende\n"
                                  << QStringList{ok, "Falscher Befehl <> in Zeile 3"};
    QTest::newRow("falscher Operand") << "progr:\n\nlda y\nende\n" << QStringList{ok, "Falscher Operand <y> in Zeile 3"};
    QTest::newRow("beide Fehler in einer Zeile, dann noch einer")
        << "progr:\nxyz q\nlda\nhlt\nabc\nende\n"
        << QStringList{ok, "Falscher Befehl <xyz> in Zeile 2", "Falscher Operand <q> in Zeile 2",
                       "Falscher Befehl <abc> in Zeile 5"};
    // Cleaning turns these into zähler and zÄhler. The first matches the declared variable, the
    // second matches nothing.
    QTest::newRow("Zähler und ZÄHLER sind zwei Namen")
        << "var:\nZähler\nende\nprogr:\nlda zähler\nlda ZÄHLER\nende\n"
        << QStringList{ok, "Falscher Operand <zÄhler> in Zeile 6"};
    // Building the message with chained arg() calls would replace the placeholders inside the
    // inserted name. The name must come out as typed.
    QTest::newRow("Name mit Prozentzeichen bleibt wörtlich")
        << "progr:\nlda %2%1\nende\n" << QStringList{ok, "Falscher Operand <%2%1> in Zeile 2"};
    // Values that do not fit the three operand digits of a memory word.
    QTest::newRow("Operand negativ") << "progr:\nlda -3\nende\n"
                                     << QStringList{ok, "Operand <-3> nicht im Bereich 0 bis 999 in Zeile 2"};
    QTest::newRow("Operand 1000") << "progr:\nako 1000\nende\n"
                                  << QStringList{ok, "Operand <1000> nicht im Bereich 0 bis 999 in Zeile 2"};
    // 65536 would become 0 if it were cut to 16 bits, so the range has to be checked on the full
    // value.
    QTest::newRow("Operand 65536") << "progr:\nako 65536\nende\n"
                                   << QStringList{ok, "Operand <65536> nicht im Bereich 0 bis 999 in Zeile 2"};
    // The value is refused at its declaration, and the program that uses the constant adds no
    // second message.
    QTest::newRow("Konstante 1000") << "konst:\nc=1000\nende\nprogr:\nako c\nende\n"
                                    << QStringList{ok, "Wert der Konstante c nicht im Bereich 0 bis 999"};
    QTest::newRow("Variable -1") << "var:\na=-1\nende\nprogr:\nhlt\nende\n"
                                 << QStringList{ok, "Wert der Variable a nicht im Bereich 0 bis 999"};
}

void TstAsmKern::meldungen()
{
    QFETCH(QString, quelle);
    QFETCH(QStringList, erwartet);
    const TErgebnis e = assemblieren(quelle);
    QCOMPARE(e.meldungen, erwartet);
    // A run is successful exactly when the success text is the only one on the panel.
    QCOMPARE(e.ok, erwartet.size() == 1);
    QVERIFY(e.boxen.isEmpty());
}

// Rows with several faults expect the line of the first one found, which need not be the only one
// reported.
void TstAsmKern::fehlerZeile_data()
{
    QTest::addColumn<QString>("quelle");
    QTest::addColumn<int>("zeile"); // 1-based, as the editor's gutter counts; 0: none

    QTest::newRow("erfolgreich") << "progr:\nhlt\nende\n" << 0;
    QTest::newRow("zweite Variable doppelt, dritte auch")
        << "// Kopf\nvar:\nx=1\nx=2\nx=3\nende\nprogr:\nhlt\nende\n" << 4;
    QTest::newRow("Variable ohne Wert") << "var:\na=1\n\nwert=\nende\nprogr:\nhlt\nende\n" << 4;
    QTest::newRow("Konstante wie Variable") << "var:\nk=1\nende\nkonst:\n\nk=1\nende\nprogr:\nhlt\nende\n" << 6;
    // A missing end has no line of its own, so the header of the open section is blamed.
    QTest::newRow("Variablenende fehlt: ihr Kopf") << "\nvar:\na=1\nb=2\n" << 2;
    QTest::newRow("Programmende fehlt: sein Kopf") << "var:\na\nende\nprogr:\nhlt\nhlt\n" << 4;
    QTest::newRow("kein progr: die Zeile an seiner Stelle") << "var:\na\nende\n\nhlt\nende\n" << 5;
    QTest::newRow("kein progr bis zum Ende: die letzte Zeile") << "var:\na\nende\n" << 3;
    QTest::newRow("progr sofort ende") << "\nprogr:\nende\n" << 2;
    QTest::newRow("erste zu große Programmzeile")
        << "var:\na\nb\nc\nende\nprogr:\n" + n(127, "hlt") + "ende\n" << 7 + 125;
    QTest::newRow("erster von mehreren Übersetzungsfehlern")
        << "progr:\nhlt\nxyz q\nlda\nhlt\nabc\nende\n" << 3;
    QTest::newRow("Operand erst nach Befehlen") << "progr:\nhlt\n\n// x\nlda y\nende\n" << 5;
}

// The window selects the line of a failed run's first fault.
void TstAsmKern::fehlerZeile()
{
    QFETCH(QString, quelle);
    QFETCH(int, zeile);
    const TErgebnis e = assemblieren(quelle);
    QCOMPARE(e.ok, zeile == 0);
    // Adding 1 turns the zero-based index into the editor's line and the -1 of a successful run
    // into the 0 of the table.
    QCOMPARE(e.fehlerZeile + 1, zeile);
}

// Every fault of a run with its line, in the order found: each message the status panel
// showed after "Assemblierung erfolgreich!", so that the window's list names them all.
void TstAsmKern::fehlerListe_data()
{
    QTest::addColumn<QString>("quelle");
    QTest::addColumn<QList<int>>("zeilen"); // 1-based; 0: a fault of the whole source

    QTest::newRow("erfolgreich") << "progr:\nhlt\nende\n" << QList<int>{};
    QTest::newRow("drei Übersetzungsfehler") << "progr:\nhlt\nxyz q\nlda\nhlt\nabc\nlda y\nende\n"
                                             << QList<int>{3, 3, 6, 7};
    // x=3 is reported once for each earlier x.
    QTest::newRow("Variablen doppelt") << "// Kopf\nvar:\nx=1\nx=2\nx=3\nende\nprogr:\nhlt\nende\n"
                                       << QList<int>{4, 5, 5};
    QTest::newRow("Programmende fehlt: sein Kopf") << "var:\na\nende\nprogr:\nhlt\nhlt\n" << QList<int>{4};
}

void TstAsmKern::fehlerListe()
{
    QFETCH(QString, quelle);
    QFETCH(QList<int>, zeilen);
    // Uses the assembler directly, because TErgebnis does not carry the fault list.
    TAssembler a;
    TSkriptDialoge d;
    a.setQuelltext(editorZeilen(quelle));
    a.assemblieren(d);
    QStringList texte;
    QList<int> gefunden;
    for (const TAsmFehler &f : a.fehlerListe()) {
        texte.append(f.text);
        gefunden.append(f.zeile + 1);
    }
    QCOMPARE(gefunden, zeilen);
    // The panel's first text is the success line, which has no entry in the fault list; behind it
    // both must agree one to one.
    QCOMPARE(texte, a.meldungen().mid(1));
    // The line that the window selects must be that of the first list entry. For an empty list
    // value() falls back to 0, which matches -1 + 1.
    QCOMPARE(a.fehlerZeile() + 1, zeilen.value(0, 0));
}

// Each row states the whole outcome of its run: every text of the status panel and the
// words of some cells ("adresse=wort;..."). After a failed run the words are those the
// passes left behind, which no listing shows.
void TstAsmKern::uebersetzung_data()
{
    QTest::addColumn<QString>("quelle");
    QTest::addColumn<QStringList>("erwartet");
    QTest::addColumn<QString>("zellen");

    // Code grows from cell 0 upwards, variables from 127 downwards: a is 127 with 5, b is 126 with
    // 0, c is 125 with 16 from $10. So "lda a" becomes 05.127, and 124 shows that the cell below
    // the last variable stays untouched.
    QTest::newRow("Variablen und Anfangswerte")
        << "var:\na=5\nb\nc=$10\nende\nprogr:\nlda a\nhlt\nspb 0\nende\n" << QStringList{ok}
        << "0=05.127;1=01.000;2=11.000;125=00.016;126=00.000;127=00.005;124=00.000";
    // Empty lines and comments take no cell: the three hlt fill 0 to 2, so the label stands for 3.
    // Counting source lines instead would give a wrong address.
    QTest::newRow("Marke rückwärts")
        << "progr:\nhlt\nhlt\n\n// Kommentar belegt keine Zelle\nhlt\nmarke: spb marke\nende\n" << QStringList{ok}
        << "3=11.003";
    // The label is used before its line comes, so the labels must be collected before operands are
    // translated.
    QTest::newRow("Marke vorwärts") << "progr:\nspu weiter\nhlt\nweiter: hlt\nende\n" << QStringList{ok} << "0=09.002";
    // x is both the label of cell 1 and the variable in cell 127. The operand 001 shows that the
    // label is looked up first.
    QTest::newRow("Marke schlägt Variable")
        << "var:\nx\nende\nprogr:\nhlt\nx: lda x\nende\n" << QStringList{ok} << "1=05.001;127=00.000";
    QTest::newRow("Marke schlägt Konstante")
        << "konst:\nk=7\nende\nprogr:\nk: ako k\nende\n" << QStringList{ok} << "0=04.000";
    // The lookup would let a variable win over a constant, but no source that declares
    // both names gets that far: constants come after the variables and may not repeat a
    // variable's name, and a variable section after the constants is not read at all.
    // Were either rule gone, 'ako k' would assemble to 04.127.
    QTest::newRow("Variable schlägt nichts als Konstante: Konstante nach Variable")
        << "var:\nk\nende\nkonst:\nk=7\nende\nprogr:\nako k\nende\n"
        << QStringList{ok, "Konstantenbezeichner k schon als Variable definiert"} << "0=00.000;127=00.000";
    QTest::newRow("Variable schlägt nichts als Konstante: Variable nach Konstante")
        << "konst:\nk=7\nende\nvar:\nk\nende\nprogr:\nako k\nende\n"
        << QStringList{ok, "Kein Programm gefunden!", leer} << "0=00.000;127=00.000";
    // A repeated label is no fault, unlike a repeated variable. The address of the last one, cell
    // 1, holds even for uses before it.
    QTest::newRow("spätere gleiche Marke gewinnt")
        << "progr:\nm: spu m\nm: hlt\nende\n" << QStringList{ok} << "0=09.001;1=01.000";
    // The operand is tried as a number before any name, so the label 5 at cell 0 can be declared
    // but not reached.
    QTest::newRow("Marke 5 ist die Zahl 5") << "progr:\n5: spu 5\nende\n" << QStringList{ok} << "0=09.005";
    // Whatever the number rule accepts is a number, and the rest are names: x10 is 16, while x, xg
    // and x+1 are constants. The last name is cleaned to x//y in its declaration and in its use
    // alike, so both still match.
    QTest::newRow("Hexformen und Namen")
        << "konst:\nx=3\nxg=4\na1=5\n12a=6\nx+1=7\nx / / y = 8\nende\nprogr:\n"
           "ako x10\nako $1f\nako 0x7f\nako x\nako xg\nako a1\nako 12a\nako x+1\nako x / / y\nende\n"
        << QStringList{ok} << "0=04.016;1=04.031;2=04.127;3=04.003;4=04.004;5=04.005;6=04.006;7=04.007;8=04.008";
    QTest::newRow("Zähler gleich zähler")
        << "var:\nZähler=3\nende\nprogr:\nlda zähler\nende\n" << QStringList{ok} << "0=05.127;127=00.003";
    QTest::newRow("Schreibweisen eines Befehls")
        << "progr:\nlda 12 // laden\nLDA12\n\tl d a\t1 2\nneg\nvzg 500\nende\n" << QStringList{ok}
        << "0=05.012;1=05.012;2=05.012;3=14.000;4=03.500";
    // 'konst:' inside the variable section is the first variable (cell 127), so v lands
    // in 126; the real header after "ende" still opens the constants.
    QTest::newRow("konst: im Variablenabschnitt ist ein Name")
        << "var:\nkonst:\nv=5\nende\nkonst:\nk=3\nende\nprogr:\nako k\nlda v\nende\n" << QStringList{ok}
        << "0=04.003;1=05.126;126=00.005;127=00.000";
    // A ":" in the operand makes the text before it a label ("akokonst") and leaves the
    // instruction empty.
    QTest::newRow("Doppelpunkt im Operanden macht eine Marke")
        << "var:\nkonst:\nende\nprogr:\nako konst:\nende\n" << QStringList{ok, "Falscher Befehl <> in Zeile 5"}
        << "0=99.000";
    // An empty name is accepted and takes a cell like any other variable.
    QTest::newRow("leerer Name") << "var:\n=5\nende\nprogr:\nhlt\nende\n" << QStringList{ok} << "127=00.005";
    // Only a line that is exactly "ende" after cleaning closes a section; with a value behind it,
    // it declares a constant.
    QTest::newRow("ende mit Wert ist ein Name")
        << "konst:\nende=3\nende\nprogr:\nako ende\nende\n" << QStringList{ok} << "0=04.003";
    QTest::newRow("nach dem Programmende wird nichts gelesen")
        << "progr:\nhlt\nende\nSchrott %$§\n" << QStringList{ok} << "0=01.000";
}

void TstAsmKern::uebersetzung()
{
    laufPruefen();
}

// Lines before a section header: every line that is empty by leerzeile is skipped, the
// one whose slashes only meet once the blanks and tabs are gone included; any other line
// is compared with the header and so ends the run as before.
void TstAsmKern::kopfzeilen_data()
{
    QTest::addColumn<QString>("quelle");
    QTest::addColumn<QStringList>("erwartet");
    QTest::addColumn<QString>("zellen");

    // These parts are joined with the lines under test, so a row that skips them correctly always
    // ends in the same words: a in 127 with 5, "lda a" as 05.127 and "ako k" as 04.007.
    const QString dekl = QStringLiteral("var:\na=5\nende\nkonst:\nk=7\nende\n");
    const QString progr = QStringLiteral("progr:\nlda a\nako k\nende\n");
    const QString alleZellen = QStringLiteral("0=05.127;1=04.007;127=00.005");

    QTest::newRow("am Dateianfang") << "/ / Kopfzeile\n" + dekl + progr << QStringList{ok} << alleZellen;
    QTest::newRow("vor var: nach Leerzeilen und Kommentar")
        << "\n// Kommentar\n\n/\t/\tVariablen\nvar:\na=5\nende\nkonst:\nk=7\nende\n" + progr << QStringList{ok} << alleZellen;
    QTest::newRow("vor konst:")
        << "var:\na=5\nende\n / / Konstanten\nkonst:\nk=7\nende\n" + progr << QStringList{ok} << alleZellen;
    QTest::newRow("vor progr:") << dekl + "/  \t  / Programm\n" + progr << QStringList{ok} << alleZellen;
    QTest::newRow("vor progr: ohne Deklarationen")
        << "/ / Programm\nprogr:\nhlt\nende\n" << QStringList{ok} << "0=01.000";
    QTest::newRow("vor jedem Kopf")
        << "\t/ / 1\nvar:\na=5\nende\n/ / 2\n\nkonst:\nk=7\nende\n/ /\n" + progr << QStringList{ok} << alleZellen;
    QTest::newRow("nur solche Zeilen")
        << "/ / a\n\t/\t/\n" << QStringList{ok, "Kein Programm gefunden!", leer} << "0=00.000";

    // A line that is not empty stays where it is and is offered to the next header.
    QTest::newRow("Text vor var:")
        << "x\n" + dekl + progr << QStringList{ok, "Kein Programm gefunden!", leer} << "0=00.000;127=00.000";
    // The variable section was already read when the run stopped, so 127 holds 5 while the program
    // cells are still empty.
    QTest::newRow("Text vor konst:")
        << "var:\na=5\nende\nx\nkonst:\nk=7\nende\n" + progr << QStringList{ok, "Kein Programm gefunden!", leer}
        << "0=00.000;127=00.005";
    // Cleaned, this is /x/: the slashes do not meet, so it is text and not a comment.
    QTest::newRow("Schrägstriche um Text vor progr:")
        << dekl + "/ x /\n" + progr << QStringList{ok, "Kein Programm gefunden!", leer} << "0=00.000;127=00.005";
    QTest::newRow("ein Schrägstrich vor progr:")
        << "/ Programm\nprogr:\nhlt\nende\n" << QStringList{ok, "Kein Programm gefunden!", leer} << "0=00.000";
    // After cleaning the two slashes do meet, but the line starts with a, and only slashes at the
    // start make a line empty.
    QTest::newRow("Schrägstriche hinter Text vor progr:")
        << "a / / b\nprogr:\nhlt\nende\n" << QStringList{ok, "Kein Programm gefunden!", leer} << "0=00.000";
}

void TstAsmKern::kopfzeilen()
{
    laufPruefen();
}

// Needs a current row with the columns quelle, erwartet and zellen. A failing QCOMPARE returns
// only from this helper and not from the slot that called it, so a caller that did more after it
// would carry on regardless.
void TstAsmKern::laufPruefen()
{
    QFETCH(QString, quelle);
    QFETCH(QStringList, erwartet);
    QFETCH(QString, zellen);
    const TErgebnis e = assemblieren(quelle);
    QCOMPARE(e.meldungen, erwartet);
    QCOMPARE(e.ok, erwartet == QStringList{ok});
    QVERIFY(e.boxen.isEmpty());
    // Each pair such as "127=00.005" gives the address before the equals sign and the word behind
    // it. Cells that a row does not name are not checked.
    for (const QString &paar : zellen.split(QLatin1Char(';'))) {
        const int adresse = paar.section(QLatin1Char('='), 0, 0).toInt();
        QCOMPARE(e.code[adresse], paar.section(QLatin1Char('='), 1));
    }
}

void TstAsmKern::listing()
{
    // The same assembler and dialogs serve both runs, since the second half tests what the second
    // run does to the state of the first.
    TAssembler a;
    TSkriptDialoge d;
    a.setQuelltext({"var:", "x=7", "ende", "progr:", "lda x", "ende"});
    QVERIFY(a.assemblieren(d));
    QCOMPARE(a.listing().size(), 128);
    // A listing line is the address in three digits, a colon, two blanks and the word.
    QCOMPARE(a.listing().first(), QStringLiteral("000:  05.127"));
    QCOMPARE(a.listing()[5], QStringLiteral("005:  00.000"));
    QCOMPARE(a.listing().last(), QStringLiteral("127:  00.007"));
    QCOMPARE(a.status(), ok);

    // A failed run after a successful one leaves no listing and resets the words.
    a.setQuelltext({"progr:", "ab", "ende"});
    QVERIFY(!a.assemblieren(d));
    QVERIFY(a.listing().isEmpty());
    // This cell held 00.007 after the first run, so the words are reset before the passes begin.
    QCOMPARE(a.maschinencode[127], QStringLiteral("00.000"));
    QCOMPARE(a.maschinencode[0], QStringLiteral("99.000")); // faulty words are never listed
}

void TstAsmKern::keinQuelltext()
{
    TAssembler a;
    TSkriptDialoge d;
    a.setQuelltext({"progr:", "hlt", "ende"});
    QVERIFY(a.assemblieren(d));
    // An empty source is refused with a box before anything is reset. The call returns false, yet
    // the state asserted below is still that of the first run.
    a.setQuelltext({});
    QVERIFY(!a.assemblieren(d));
    QCOMPARE(d.gezeigt.size(), 1);
    QCOMPARE(d.gezeigt[0].text, QStringLiteral("Kein Quelltext vorhanden!"));
    QCOMPARE(d.gezeigt[0].art, TMeldungsArt::Fehler);
    // Panel, listing and tables unchanged.
    QCOMPARE(a.status(), ok);
    QCOMPARE(a.listing().size(), 128);
    QCOMPARE(a.meldungen(), QStringList{ok});
}

void TstAsmKern::uebernehmen()
{
    TAssembler a;
    TSkriptDialoge d;
    TSpeicher speicher;
    // A marker that no assembled word can equal, so a cell that was left alone can be told from
    // one that was overwritten with 00.000.
    speicher.speichern(5, QStringLiteral("alt"));
    QVERIFY(!a.uebernehmen(d, speicher));
    QCOMPARE(d.gezeigt.last().text, QStringLiteral("Kein Maschinencode vorhanden!"));
    QCOMPARE(speicher.zelle(5), QStringLiteral("alt"));

    a.setQuelltext({"var:", "x=9", "ende", "progr:", "lda x", "ende"});
    QVERIFY(a.assemblieren(d));
    QVERIFY(a.uebernehmen(d, speicher));
    QCOMPARE(speicher.zelle(0), QStringLiteral("05.127"));
    // The program uses only cells 0 and 127. The marker is gone nevertheless, since unused cells
    // are transferred as 00.000 too.
    QCOMPARE(speicher.zelle(5), QStringLiteral("00.000"));
    QCOMPARE(speicher.zelle(127), QStringLiteral("00.009"));

    // The listing is the gate: after clearing it (a file was opened) nothing goes over.
    a.listingLoeschen();
    speicher.speichern(5, QStringLiteral("alt"));
    QVERIFY(!a.uebernehmen(d, speicher));
    QCOMPARE(speicher.zelle(5), QStringLiteral("alt"));
}

void TstAsmKern::grenzen_data()
{
    QTest::addColumn<QString>("quelle");
    // Only the last text is compared, as some of these sources produce the same message many
    // thousand times.
    QTest::addColumn<QString>("letzte"); // last text of the status panel

    QTest::newRow("100 Variablen") << "var:\n" + n(100, "v%1") + "ende\nprogr:\nhlt\nende\n" << ok;
    // Names count from v0, so v100 is the 101st and the first beyond the table.
    QTest::newRow("101 Variablen") << "var:\n" + n(101, "v%1") + "ende\nprogr:\nhlt\nende\n"
                                   << "Zu viele Variablen! Höchstens 100 erlaubt (bei v100)";
    QTest::newRow("100 Konstanten") << "konst:\n" + n(100, "k%1=1") + "ende\nprogr:\nhlt\nende\n" << ok;
    // 100 constants are too many, but the message names the first of them and stays the last text,
    // so the run stops there.
    QTest::newRow("200 Konstanten") << "konst:\n" + n(200, "k%1=1") + "ende\nprogr:\nhlt\nende\n"
                                    << "Zu viele Konstanten! Höchstens 100 erlaubt (bei k100)";
    QTest::newRow("100 Marken") << "progr:\n" + n(100, "m%1: hlt") + "ende\n" << ok;
    QTest::newRow("101 Marken") << "progr:\n" + n(101, "m%1: hlt") + "ende\n"
                                << "Zu viele Marken! Höchstens 100 erlaubt (bei m100 in Zeile 102)";
    // The 65533 program lines with header and end make exactly 65535, the longest source that is
    // still read.
    QTest::newRow("65535 Zeilen, Programm viel zu groß") << "progr:\n" + n(65533, "hlt") + "ende" << "Programm zu groß!";
    QTest::newRow("65535 Zeilen, Variablenende fehlt") << "var:\n" + n(65534, "") << "Ende der Variablendeklaration nicht gefunden!";
    // One line more than allowed. The length is refused before the passes, otherwise these empty
    // lines would end in the message about a missing program.
    QTest::newRow("65536 Zeilen") << n(65536, "") << "Quelltext zu lang! Höchstens 65535 Zeilen erlaubt";
    QTest::newRow("100000 Zeilen") << "progr:\n" + n(99998, "hlt") + "ende\n" << "Quelltext zu lang! Höchstens 65535 Zeilen erlaubt";
}

void TstAsmKern::grenzen()
{
    QFETCH(QString, quelle);
    QFETCH(QString, letzte);
    const TErgebnis e = assemblieren(quelle);
    QCOMPARE(e.meldungen.last(), letzte);
    QCOMPARE(e.ok, letzte == ok);
}

void TstAsmKern::beliebigeBytes()
{
    // Random bytes read as a source file would be: every run ends in a message or a
    // listing. Lines sprinkled with section words reach the passes beyond the first line.
    QRandomGenerator zufall(20240611);
    // Without these words random bytes would hardly ever form a header, and the runs would end at
    // the first comparison. The lone line breaks also mix the kinds of line endings.
    const QList<QByteArray> woerter{"var:\r\n", "konst:\r\n", "progr:\r\n", "ende\r\n", "=", ":", "//", "\r", "\n"};
    for (int runde = 0; runde < 300; ++runde) {
        QByteArray bytes;
        // Lengths run from 0 to 1999. The 0 matters, as it gives a source without lines and so
        // reaches the branch with the message box.
        const int laenge = int(zufall.bounded(2000));
        for (int i = 0; i < laenge; ++i) {
            // About one step in eight adds a whole word, the others a single byte of any value,
            // zero included.
            if (zufall.bounded(8) == 0)
                bytes += woerter[zufall.bounded(woerter.size())];
            else
                bytes += char(zufall.bounded(256));
        }
        // Splits by the rule for files and not by the editor's, and so also covers the conversion
        // from Windows-1252.
        const QStringList zeilen = zeilenTrennen(cp1252ZuText(bytes));
        const TErgebnis e = assemblieren(zeilen);
        if (zeilen.isEmpty())
            QCOMPARE(e.boxen, QStringList{"Kein Quelltext vorhanden!"});
        else
            QVERIFY(e.boxen.isEmpty() && !e.meldungen.isEmpty() && e.meldungen.first() == ok);
    }
}

void TstAsmKern::riesigeZeile()
{
    // A name of 1048576 characters. It must come back uncut in the message, so neither cleaning
    // nor lookup may rely on a fixed line length.
    const QString name(1 << 20, QLatin1Char('q'));
    const TErgebnis e = assemblieren(QStringList{"progr:", "lda " + name, "ende"});
    QCOMPARE(e.meldungen.last(), "Falscher Operand <" + name + "> in Zeile 2");
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TstAsmKern)
#include "tst_asmkern.moc"
