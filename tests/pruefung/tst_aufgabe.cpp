// The task file's reader: one bad file per rule with its exact message, a complete file
// read back field by field, and the bounds (size, cases, broken text, deep nesting).
#include "aufgabe.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// TK3_TESTDATEN has to be a string literal supplied by the build, because it is joined to
// "/aufgaben" at compile time.
const QString ordner = QStringLiteral(TK3_TESTDATEN "/aufgaben");
// Passed along with texts built in memory: the messages take the file name "summe.aufgabe" from
// it, while the content comes from the byte array. It is built from ordner, so it has to stay
// below it.
const QString pfad = ordner + QStringLiteral("/summe.aufgabe");

// A valid head; the rows add what they test.
const QByteArray kopf = "titel = \"Summe\"\ntext = \"Addiere.\"\n";
const QByteArray fall = "[[fall]]\nname = \"3 + 4\"\nerwartet = { akku = 7 }\n";

// Turns the reader's exception into a value that can be compared. Only TAufgabenFehler is caught;
// another exception type would leave the helper and end the test function.
QString fehlerVon(const QByteArray &inhalt)
{
    try {
        aufgabeAusText(inhalt, pfad);
    } catch (const TAufgabenFehler &f) {
        return f.meldung();
    }
    // No expected message equals this text, so a bad file that is wrongly accepted shows up as an
    // ordinary mismatch in the comparison.
    return QStringLiteral("(kein Fehler)");
}

} // namespace

class TstAufgabe : public QObject
{
    Q_OBJECT

private slots:
    void fehler_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("meldung");
        const auto zeile = [](QByteArray fallZeilen) {
            return kopf + "\n[[fall]]\nname = \"3 + 4\"\n" + fallZeilen; // the case at line 4
        };
        // A key missing at the top level has no place in the file, so the message carries no line
        // number.
        QTest::newRow("titel fehlt") << QByteArray("text = \"x\"\n" + fall) << "summe.aufgabe: „titel“ fehlt.";
        QTest::newRow("text fehlt") << QByteArray("titel = \"x\"\n" + fall) << "summe.aufgabe: „text“ fehlt.";
        QTest::newRow("fall fehlt") << kopf << "summe.aufgabe: „fall“ fehlt.";
        // Unlike the row before, the key is there but empty, so the message can point at its line.
        QTest::newRow("fall leer") << QByteArray(kopf + "fall = []\n")
                                   << "summe.aufgabe, Zeile 3: „fall“ braucht mindestens einen Fall ([[fall]]).";
        QTest::newRow("fall kein Array") << QByteArray(kopf + "fall = 3\n")
                                         << "summe.aufgabe, Zeile 3: „fall“ muss eine Liste von Fällen ([[fall]]) sein.";
        QTest::newRow("titel keine Zeichenkette")
            << QByteArray("titel = 3\ntext = \"x\"\n" + fall) << "summe.aufgabe, Zeile 1: „titel“ muss ein Text sein.";
        QTest::newRow("unbekannt oben") << QByteArray(kopf + "titl = \"x\"\n" + fall)
                                        << "summe.aufgabe, Zeile 3: unbekannter Schlüssel „titl“.";
        QTest::newRow("art") << QByteArray(kopf + "art = \"basic\"\n" + fall)
                             << "summe.aufgabe, Zeile 3: „art“ muss „programm“ oder „mikrocode“ sein.";
        QTest::newRow("vorlage fehlt") << QByteArray(kopf + "vorlage = \"gibtsnicht.asm\"\n" + fall)
                                       << "summe.aufgabe, Zeile 3: die Datei „gibtsnicht.asm“ aus „vorlage“ gibt es nicht.";
        // A number out of range and a value of the wrong type get different texts: 0 is told the
        // lower bound, the string "5" in the next row only that a whole number is needed.
        QTest::newRow("befehle 0") << QByteArray(kopf + "befehle_hoechstens = 0\n" + fall)
                                   << "summe.aufgabe, Zeile 3: „befehle_hoechstens“ muss eine ganze Zahl ab 1 sein.";
        QTest::newRow("befehle Text") << QByteArray(kopf + "befehle_hoechstens = \"5\"\n" + fall)
                                      << "summe.aufgabe, Zeile 3: „befehle_hoechstens“ muss eine ganze Zahl sein.";
        // The upper bound in the message, 2147483647, is the largest value of a 32-bit int.
        QTest::newRow("zeit negativ")
            << QByteArray(kopf + "zeit_hoechstens_ms = -1\n" + fall)
            << "summe.aufgabe, Zeile 3: „zeit_hoechstens_ms“ muss eine ganze Zahl von 0 bis 2147483647 sein.";
        // One above the 128 cells of the memory, the first value that has to be refused.
        QTest::newRow("laenge 129") << QByteArray(kopf + "laenge_hoechstens = 129\n" + fall)
                                    << "summe.aufgabe, Zeile 3: „laenge_hoechstens“ muss eine ganze Zahl von 1 bis 128 sein.";
        QTest::newRow("laenge bei mikrocode")
            << QByteArray(kopf + "art = \"mikrocode\"\nlaenge_hoechstens = 5\n" + fall)
            << "summe.aufgabe, Zeile 4: „laenge_hoechstens“ gibt es nur bei art = „programm“.";
        // No art is given here, yet the key is refused as one for microcode only: a task without
        // art counts as „programm“.
        QTest::newRow("mikroschritte bei programm")
            << QByteArray(kopf + "mikroschritte_hoechstens = 5\n" + fall)
            << "summe.aufgabe, Zeile 3: „mikroschritte_hoechstens“ gibt es nur bei art = „mikrocode“.";
        // Without a name the case can only be identified by its position, counted from 1. Messages
        // for named cases quote the name instead.
        QTest::newRow("name fehlt") << QByteArray(kopf + "[[fall]]\nerwartet = { akku = 1 }\n")
                                    << "summe.aufgabe, Zeile 3: „name“ fehlt im 1. Fall.";
        QTest::newRow("erwartet fehlt") << zeile("pc = 3\n") << "summe.aufgabe, Zeile 4: „erwartet“ fehlt im Fall „3 + 4“.";
        QTest::newRow("erwartet leer") << zeile("erwartet = {}\n")
                                       << "summe.aufgabe, Zeile 6: „erwartet“ braucht mindestens eine Erwartung im Fall „3 + 4“.";
        QTest::newRow("unbekannt im Fall") << zeile("erwartet = { akku = 1 }\npunkt = 2\n")
                                           << "summe.aufgabe, Zeile 7: unbekannter Schlüssel „punkt“ im Fall „3 + 4“.";
        // Keys inside a nested table are reported with their dotted path, so the same name at
        // another level cannot be confused with it.
        QTest::newRow("unbekannt in erwartet")
            << zeile("erwartet = { akku = 1, lampe = \"000\" }\n")
            << "summe.aufgabe, Zeile 6: unbekannter Schlüssel „erwartet.lampe“ im Fall „3 + 4“.";
        QTest::newRow("pc 128") << zeile("pc = 128\nerwartet = { akku = 1 }\n")
                                << "summe.aufgabe, Zeile 6: „pc“ muss eine ganze Zahl von 0 bis 127 sein im Fall „3 + 4“.";
        QTest::newRow("eingaben") << zeile("eingaben = \"012\"\nerwartet = { akku = 1 }\n")
                                  << "summe.aufgabe, Zeile 6: „eingaben“ muss vier Zeichen 0 oder 1 sein im Fall „3 + 4“.";
        // Here the key itself is wrong, since the keys of this table are times. The next row has a
        // valid time but five bits, and its message names the path „eingaben_ab.10“ instead.
        QTest::newRow("eingaben_ab Zeit")
            << zeile("eingaben_ab = { x = \"0000\" }\nerwartet = { akku = 1 }\n")
            << "summe.aufgabe, Zeile 6: „eingaben_ab“: „x“ ist keine Zeit in Millisekunden (Ziffern, wahlweise mit "
               "Dezimalpunkt) im Fall „3 + 4“.";
        QTest::newRow("eingaben_ab Bits")
            << zeile("eingaben_ab = { 10 = \"00000\" }\nerwartet = { akku = 1 }\n")
            << "summe.aufgabe, Zeile 6: „eingaben_ab.10“ muss vier Zeichen 0 oder 1 sein im Fall „3 + 4“.";
        // The spelling is case-sensitive: "lh" is not taken for "LH".
        QTest::newRow("interrupt") << zeile("interrupt = \"lh\"\nerwartet = { akku = 1 }\n")
                                   << "summe.aufgabe, Zeile 6: „interrupt“ muss „aus“, „LH“ oder „HL“ sein im Fall „3 + 4“.";
        // A number is not converted to a truth value, so 1 does not pass for true.
        QTest::newRow("versteckt") << zeile("versteckt = 1\nerwartet = { akku = 1 }\n")
                                   << "summe.aufgabe, Zeile 6: „versteckt“ muss true oder false sein im Fall „3 + 4“.";
        QTest::newRow("punkte negativ") << zeile("punkte = -1\nerwartet = { akku = 1 }\n")
                                        << "summe.aufgabe, Zeile 6: „punkte“ muss eine ganze Zahl ab 0 sein im Fall „3 + 4“.";
        // The file named here exists, as vollstaendig() loads a task that uses it as its template.
        // The only thing wrong is the key in a program task.
        QTest::newRow("programm bei programm")
            << zeile("programm = \"vorlage.asm\"\nerwartet = { akku = 1 }\n")
            << "summe.aufgabe, Zeile 6: „programm“ gibt es nur bei art = „mikrocode“ im Fall „3 + 4“.";
        QTest::newRow("zellen Adresse") << zeile("zellen = { 128 = 1 }\nerwartet = { akku = 1 }\n")
                                        << "summe.aufgabe, Zeile 6: „zellen“: „128“ ist keine Adresse von 0 bis 127 im Fall „3 + 4“.";
        // Start values as numbers must fit 0 to 255, so 256 is the first one too large. The next
        // row breaks the word form instead, which needs two digits, a dot and three digits.
        QTest::newRow("zellen Zahl 256")
            << zeile("zellen = { 5 = 256 }\nerwartet = { akku = 1 }\n")
            << "summe.aufgabe, Zeile 6: „zellen.5“ muss ein Wort wie „05.017“ oder eine ganze Zahl von 0 bis 255 sein im Fall „3 + 4“.";
        QTest::newRow("zellen Wortform")
            << zeile("zellen = { 5 = \"5.17\" }\nerwartet = { akku = 1 }\n")
            << "summe.aufgabe, Zeile 6: „zellen.5“ muss ein Wort wie „05.017“ oder eine ganze Zahl von 0 bis 255 sein im Fall „3 + 4“.";
        // The message for an expected cell names no range, unlike the one for a start value, which
        // is limited to 0 to 255.
        QTest::newRow("erwartet zellen")
            << zeile("erwartet = { zellen = { 7 = true } }\n")
            << "summe.aufgabe, Zeile 6: „erwartet.zellen.7“ muss ein Wort wie „05.017“ oder eine ganze Zahl sein im Fall „3 + 4“.";
        QTest::newRow("angehalten") << zeile("erwartet = { angehalten = \"ja\" }\n")
                                    << "summe.aufgabe, Zeile 6: „erwartet.angehalten“ muss true oder false sein im Fall „3 + 4“.";
        QTest::newRow("anzeigen") << zeile("erwartet = { anzeigen = [\"A\", 3] }\n")
                                  << "summe.aufgabe, Zeile 6: „erwartet.anzeigen“ muss eine Liste von Texten sein im Fall „3 + 4“.";
        // A "?" leaves a lamp open in lampen, but the "x" is refused. The next row shows that
        // lampenfolge does not accept the "?" either.
        QTest::newRow("lampen") << zeile("erwartet = { lampen = \"1x0\" }\n")
                                << "summe.aufgabe, Zeile 6: „erwartet.lampen“ muss drei Zeichen 0, 1 oder ? sein im Fall „3 + 4“.";
        QTest::newRow("lampenfolge ?") << zeile("erwartet = { lampenfolge = [\"1?0\"] }\n")
                                       << "summe.aufgabe, Zeile 6: „erwartet.lampenfolge“ muss drei Zeichen 0 oder 1 sein im Fall „3 + 4“.";
        QTest::newRow("akku Text") << zeile("erwartet = { akku = \"7\" }\n")
                                   << "summe.aufgabe, Zeile 6: „erwartet.akku“ muss eine ganze Zahl sein im Fall „3 + 4“.";
        QTest::newRow("zweiter Fall") << QByteArray(kopf + fall + "[[fall]]\nname = \"b\"\n")
                                      << "summe.aufgabe, Zeile 6: „erwartet“ fehlt im Fall „b“.";
        // kopf already sets titel, and TOML forbids defining a key twice. The expected text ends
        // in ": ", which makes fehler() compare only the beginning.
        QTest::newRow("kein TOML") << QByteArray(kopf + "titel = \"doppelt\"\n" + fall)
                                   << "summe.aufgabe, Zeile 3: die Datei ist kein gültiges TOML: ";
        // The broken bytes are in a comment, where no value would ever use them; the file is
        // refused all the same.
        QTest::newRow("kaputtes UTF-8") << QByteArray(kopf + "# \xff\xfe\n" + fall)
                                        << "summe.aufgabe, Zeile 3: die Datei ist kein gültiges TOML: ";
        // Each bracket opens another nested array. The parser has to give up with an error here
        // rather than recurse until the stack is exhausted.
        QTest::newRow("tiefe Schachtelung") << QByteArray(kopf + "x = " + QByteArray(5000, '[') + "\n")
                                            << "summe.aufgabe, Zeile 3: die Datei ist kein gültiges TOML: ";
    }
    void fehler()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        const QString erhalten = fehlerVon(inhalt);
        // toml++'s own description of a syntax error follows the colon; only ours is fixed.
        if (meldung.endsWith(QLatin1String(": ")))
            QVERIFY2(erhalten.startsWith(meldung) && erhalten.size() > meldung.size(), qPrintable(erhalten));
        else
            QCOMPARE(erhalten, meldung);
    }

    void grenzen()
    {
        // A text of "#" alone is a valid TOML comment with no titel. Getting the size message
        // instead of „titel“ fehlt shows that the size is checked before the keys.
        QCOMPARE(fehlerVon(QByteArray(aufgabeHoechstBytes + 1, '#')),
                 QStringLiteral("summe.aufgabe: die Datei ist größer als 1 MB; eine Aufgabe ist viel kleiner."));
        QByteArray viele = kopf;
        // The "<=" makes one case more than the limit, 1001 in all. At 48 bytes each they stay far
        // below 1 MB, so the size check cannot answer first.
        for (int i = 0; i <= aufgabeHoechstFaelle; ++i)
            viele += fall;
        QCOMPARE(fehlerVon(viele), QStringLiteral("summe.aufgabe: mehr als 1000 Fälle; so viele prüft das Programm nicht."));
        QByteArray genug = kopf;
        for (int i = 0; i < aufgabeHoechstFaelle; ++i)
            genug += fall;
        // Exactly the limit is accepted. All these cases share one name, so names need not be
        // unique.
        QCOMPARE(aufgabeAusText(genug, pfad).faelle.size(), aufgabeHoechstFaelle);
    }

    void nichtLesbar()
    {
        QTemporaryDir tmp;
        try {
            // The temporary folder is empty, so opening the file must fail. The reader has to
            // report that as a TAufgabenFehler, like an error in the content.
            aufgabeLesen(tmp.filePath(QStringLiteral("fehlt.aufgabe")));
            QFAIL("kein Fehler");
        } catch (const TAufgabenFehler &f) {
            // Only the part up to the parenthesis is fixed; the reason that follows it is left
            // open.
            QVERIFY2(f.meldung().startsWith(QStringLiteral("fehlt.aufgabe: die Datei lässt sich nicht lesen (")),
                     qPrintable(f.meldung()));
        }
    }

    // The expected values mirror voll.aufgabe, so file and test have to be changed together. The
    // first case departs from the defaults almost everywhere, the second shows them.
    void vollstaendig()
    {
        const TAufgabe a = aufgabeLesen(ordner + QStringLiteral("/voll.aufgabe"));
        QCOMPARE(a.datei, QDir(ordner).absoluteFilePath(QStringLiteral("voll.aufgabe")));
        QCOMPARE(a.titel, QStringLiteral("Summe"));
        QCOMPARE(a.text, QStringLiteral("Addiere die Zellen 100 und 101.\n\nSchreibe die Summe nach 102."));
        QCOMPARE(a.art, TAufgabenArt::Programm);
        // The template is given relative to the task file and comes back as an absolute path in
        // the task's folder.
        QCOMPARE(a.vorlage, QDir(ordner).absoluteFilePath(QStringLiteral("vorlage.asm")));
        QCOMPARE(a.befehleHoechstens, 500);
        // This must be the default, since a program task is not allowed to set the key.
        QCOMPARE(a.mikroschritteHoechstens, 2000000);
        QCOMPARE(a.zeitHoechstensMs, 2000);
        QCOMPARE(a.laengeHoechstens, std::optional<int>(12));
        // QCOMPARE leaves the function when it fails, so the accesses to faelle[0] and faelle[1]
        // below are only reached with two cases present.
        QCOMPARE(a.faelle.size(), 2);

        const TFall &f = a.faelle[0];
        QCOMPARE(f.name, QStringLiteral("3 + 4"));
        QCOMPARE(f.zeile, 13);
        // A cell value keeps the form it was written in: false with the number 3, or true with the
        // word "00.004" and the number left at 0. The checker compares the two forms differently.
        QCOMPARE(f.zellen, (QList<TZellWert>{{100, {false, {}, 3}}, {101, {true, QStringLiteral("00.004"), 0}}}));
        QCOMPARE(f.pc, 5);
        QCOMPARE(f.eingaben, QStringLiteral("1010"));
        // The steps are expected in order of time. Sorted as text keys, "20" would come before
        // "7.5"; the same goes for the cells "102" and "5" further down.
        QCOMPARE(f.eingabenAb, (QList<TEingabeStufe>{{7.5, QStringLiteral("1100")}, {20, QStringLiteral("0001")}}));
        QCOMPARE(f.interrupt, TFallInterrupt::LH);
        QCOMPARE(f.versteckt, true);
        QCOMPARE(f.punkte, 2);
        QCOMPARE(f.programm, QString());
        const TErwartung &e = f.erwartet;
        QCOMPARE(e.angehalten, false);
        // The trailing blank must survive reading, because it belongs to the display text to be
        // compared.
        QCOMPARE(e.anzeige, std::optional<QString>(QStringLiteral("A00.007 ")));
        QCOMPARE(e.anzeigen, std::optional<QStringList>({QStringLiteral("A00.003"), QStringLiteral("A00.007")}));
        QCOMPARE(e.akku, std::optional<qint64>(-7));
        QCOMPARE(e.zellen, (QList<TZellWert>{{5, {false, {}, 7}}, {102, {true, QStringLiteral("00.007"), 0}}}));
        QCOMPARE(e.lampen, std::optional<QString>(QStringLiteral("1?0")));
        QCOMPARE(e.lampenfolge, std::optional<QStringList>({QStringLiteral("100"), QStringLiteral("110")}));

        // The defaults.
        const TFall &g = a.faelle[1];
        QCOMPARE(g.name, QStringLiteral("zweiter"));
        QCOMPARE(g.pc, 0);
        QCOMPARE(g.eingaben, QStringLiteral("0000"));
        QVERIFY(g.eingabenAb.isEmpty());
        QCOMPARE(g.interrupt, TFallInterrupt::Aus);
        QCOMPARE(g.versteckt, false);
        QCOMPARE(g.punkte, 1);
        QCOMPARE(g.erwartet.angehalten, true);
        // Expectations that are not given stay unset. The accumulator below is set to 0, which is
        // a real expectation and not the same as none.
        QVERIFY(!g.erwartet.anzeige && !g.erwartet.lampen && g.erwartet.zellen.isEmpty());
        QCOMPARE(g.erwartet.akku, std::optional<qint64>(0));
    }
};

// Runs without a GUI application object. The class with Q_OBJECT is defined in this .cpp, so the
// generated .moc has to be included after it.
QTEST_GUILESS_MAIN(TstAufgabe)
#include "tst_aufgabe.moc"
