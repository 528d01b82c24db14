// The checking engine: for each kind of expectation a tiny program that meets it and one
// that does not, with the exact verdict and text; the ends of a run (hlt, a limit, an
// error display); loading submissions (.asm, .obj, broken) and their length; microcode
// tasks with the shipped microcode and microcodes derived from it.
#include "aufgabe.h"
#include "pruefer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Lets the enum be used as a test data column and be fetched with QFETCH. It has to stand at
// global scope and before the first use.
Q_DECLARE_METATYPE(TErgebnisArt)

namespace {

// Programs as cells from 0 on; the rest stays "00.000".
QStringList programm(const QStringList &befehle)
{
    // A submission always covers the whole memory of 128 cells; befehle may therefore hold at most
    // 128 entries.
    QStringList zellen(128, QStringLiteral("00.000"));
    for (qsizetype i = 0; i < befehle.size(); ++i)
        zellen[i] = befehle[i];
    return zellen;
}

// 100 + 101 → 102, shown, halt: displays A00.007 then P   .005.
const QStringList summe{"05.100", "07.101", "06.102", "02.000", "01.000"};
// A0 on and off forever.
const QStringList blinker{"04.001", "17.000", "04.000", "17.000", "09.000"};
// From cell 5: 9 into the accumulator, halt.
const QStringList abFuenf{"00.000", "00.000", "00.000", "00.000", "00.000", "04.009", "01.000"};
// Waits 10 ms, then reads E0 and halts.
const QStringList eingang{"03.010", "16.000", "01.000"};
// From cell 10 a loop of delays; the interrupt routine at 0 puts 5 into the accumulator
// and halts.
const QStringList unterbrochen{"04.005", "01.000", "00.000", "00.000", "00.000", "00.000",
                               "00.000", "00.000", "00.000", "00.000", "03.050", "09.010"};
// A cell that is no number: the conversion's message.
const QStringList keinWort{"xx"};
// An address outside the memory: error display F   .003.
const QStringList falscheAdresse{"05.200", "01.000"};

// Builds a task with one case named "f". fall continues that case and may open further ones with
// its own [[fall]]; oben takes keys for the task itself.
TAufgabe aufgabe(const QByteArray &fall, const QByteArray &oben = {})
{
    // oben must come before the [[fall]] header, because in TOML a key after a header belongs to
    // that table. The path only provides a name and folder; the text is not read from it.
    return aufgabeAusText("titel = \"t\"\ntext = \"t\"\n" + oben + "[[fall]]\nname = \"f\"\n" + fall,
                          QStringLiteral(TK3_TESTDATEN "/aufgaben/test.aufgabe"));
}

} // namespace

class TstPruefer : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a program, task keys, the case, and the expected verdict, command count and
    // text. An empty text belongs to a passed case.
    void faelle_data()
    {
        QTest::addColumn<QStringList>("befehle");
        QTest::addColumn<QByteArray>("oben");
        QTest::addColumn<QByteArray>("fall");
        QTest::addColumn<TErgebnisArt>("art");
        QTest::addColumn<qint64>("befehleAusgefuehrt");
        QTest::addColumn<QString>("text");
        // The two start values use both permitted forms, a number and a word. With them summe
        // computes 3 + 4 = 7.
        const QByteArray z = "zellen = { 100 = 3, 101 = \"00.004\" }\n";
        const auto ok = TErgebnisArt::Ok;
        const auto falsch = TErgebnisArt::Falsch;
        // The hlt is counted as a command, so the five cells of summe give 5.
        QTest::newRow("angehalten") << summe << QByteArray() << QByteArray(z + "erwartet = { angehalten = true }\n")
                                    << ok << qint64(5) << QString();
        QTest::newRow("angehalten statt Lauf")
            << summe << QByteArray() << QByteArray(z + "erwartet = { angehalten = false }\n") << falsch << qint64(5)
            << "das Programm hielt bei „hlt“ an, sollte aber weiterlaufen";
        // The accumulator is not what fails here: angehalten is true unless the case says
        // otherwise, so a run that reaches a limit gets Grenze. The 60000 ms in the text is the
        // default, as only the number of commands is set.
        QTest::newRow("Grenze") << blinker << QByteArray("befehle_hoechstens = 10\n")
                                << QByteArray("erwartet = { akku = 0 }\n") << TErgebnisArt::Grenze << qint64(10)
                                << "das Programm hielt nicht an (Grenze von 10 Befehlen oder 60000 ms erreicht)";
        QTest::newRow("Blinker läuft") << blinker << QByteArray("befehle_hoechstens = 10\n")
                                       << QByteArray("erwartet = { angehalten = false, lampen = \"0??\" }\n") << ok
                                       << qint64(10) << QString();
        // The hlt is in cell 4, and the stopped machine shows 005, the address after it. The next
        // row shows that anzeige means this final display and not the A00.007 shown before.
        QTest::newRow("anzeige") << summe << QByteArray() << QByteArray(z + "erwartet = { anzeige = \"P   .005\" }\n")
                                 << ok << qint64(5) << QString();
        QTest::newRow("anzeige anders") << summe << QByteArray() << QByteArray(z + "erwartet = { anzeige = \"A00.007\" }\n")
                                        << falsch << qint64(5) << "Anzeige: erwartet „A00.007“, erhalten „P   .005“";
        // The display's changes while the program runs; what it shows once the machine has
        // stopped ("P   .005" after hlt) is the end's report, not one of them.
        QTest::newRow("anzeigen") << summe << QByteArray()
                                  << QByteArray(z + "erwartet = { anzeigen = [\"A00.007\"] }\n") << ok
                                  << qint64(5) << QString();
        QTest::newRow("anzeigen anders")
            << summe << QByteArray() << QByteArray(z + "erwartet = { anzeigen = [\"A00.008\"] }\n") << falsch
            << qint64(5) << "1. Anzeige während des Laufs: erwartet „A00.008“, erhalten „A00.007“";
        // An empty list is an expectation of its own, no change at all, so the first change
        // already breaks it. Leaving out anzeigen would not check the changes.
        QTest::newRow("anzeigen zu wenig")
            << summe << QByteArray() << QByteArray(z + "erwartet = { anzeigen = [] }\n") << falsch << qint64(5)
            << "1. Anzeige während des Laufs: „A00.007“ war nicht erwartet";
        // The opposite case: the first entry matches, then the run has no second change to offer.
        // Positions in these messages count from 1.
        QTest::newRow("anzeigen zu viel")
            << summe << QByteArray() << QByteArray(z + "erwartet = { anzeigen = [\"A00.007\", \"x\"] }\n")
            << falsch << qint64(5)
            << "2. Anzeige während des Laufs: erwartet „x“, aber die Anzeige änderte sich nicht mehr";
        QTest::newRow("anzeigen ohne die Anzeige des Halts")
            << summe << QByteArray() << QByteArray(z + "erwartet = { anzeigen = [\"A00.007\", \"P   .005\"] }\n")
            << falsch << qint64(5)
            << "2. Anzeige während des Laufs: erwartet „P   .005“, aber die Anzeige änderte sich nicht mehr";
        QTest::newRow("akku") << summe << QByteArray() << QByteArray(z + "erwartet = { akku = 7 }\n") << ok << qint64(5)
                              << QString();
        QTest::newRow("akku anders") << summe << QByteArray() << QByteArray(z + "erwartet = { akku = 8 }\n") << falsch
                                     << qint64(5) << "Akku: erwartet 8, erhalten 7";
        QTest::newRow("zellen Text") << summe << QByteArray()
                                     << QByteArray(z + "erwartet = { zellen = { 102 = \"00.007\" } }\n") << ok << qint64(5)
                                     << QString();
        // Cell 0 matches and is passed over; the message names the cell that differs.
        QTest::newRow("zellen Text anders")
            << summe << QByteArray() << QByteArray(z + "erwartet = { zellen = { 0 = \"05.100\", 102 = \"00.006\" } }\n")
            << falsch << qint64(5) << "Zelle 102: erwartet 00.006, erhalten 00.007";
        // Expected as a word, a cell has to match in full, so "00.100" does not fit "05.100"
        // although the number after the dot is the same.
        QTest::newRow("zellen Befehlsteil zählt")
            << summe << QByteArray() << QByteArray(z + "erwartet = { zellen = { 0 = \"00.100\" } }\n") << falsch
            << qint64(5) << "Zelle 000: erwartet 00.100, erhalten 05.100";
        // Expected as a number, only the part after the dot counts: cell 0 holds "05.100" and
        // meets 100.
        QTest::newRow("zellen Zahl") << summe << QByteArray() << QByteArray(z + "erwartet = { zellen = { 0 = 100 } }\n")
                                     << ok << qint64(5) << QString();
        QTest::newRow("zellen Zahl anders")
            << summe << QByteArray() << QByteArray(z + "erwartet = { zellen = { 102 = 6 } }\n") << falsch << qint64(5)
            << "Zelle 102: erwartet den Wert 6, erhalten 7";
        // Ten commands are two rounds, each switching A0 on and then off, hence four changes. The
        // lamps being off at the start is not listed as a change.
        QTest::newRow("lampenfolge") << blinker << QByteArray("befehle_hoechstens = 10\n")
                                     << QByteArray("erwartet = { angehalten = false, lampenfolge = [\"100\", \"000\", "
                                                   "\"100\", \"000\"] }\n")
                                     << ok << qint64(10) << QString();
        // The comparison goes entry by entry and reports the first difference, here the second
        // change, although the run also made more changes than the list has entries.
        QTest::newRow("lampenfolge anders")
            << blinker << QByteArray("befehle_hoechstens = 10\n")
            << QByteArray("erwartet = { angehalten = false, lampenfolge = [\"100\", \"010\"] }\n") << falsch << qint64(10)
            << "2. Änderung der Lampen A0 A1 A2: erwartet 010, erhalten 000";
        // Eight commands are one round of five plus three: load 1, output it, load 0. The output
        // of that 0 would be the ninth command, so A0 is still on.
        QTest::newRow("lampen anders") << blinker << QByteArray("befehle_hoechstens = 8\n")
                                       << QByteArray("erwartet = { angehalten = false, lampen = \"0??\" }\n") << falsch
                                       << qint64(8) << "Lampen A0 A1 A2: erwartet 0??, erhalten 100";
        // Starting at cell 5 leaves two commands, loading 9 and halting, hence the count of 2.
        QTest::newRow("pc") << abFuenf << QByteArray() << QByteArray("pc = 5\nerwartet = { akku = 9 }\n") << ok << qint64(2)
                            << QString();
        QTest::newRow("eingaben") << eingang << QByteArray() << QByteArray("eingaben = \"1000\"\nerwartet = { akku = 1 }\n")
                                  << ok << qint64(3) << QString();
        // The input changes at 5 ms, while the program is still in its 10 ms delay, so the read
        // finds E0 at 1. In the next row the change is due at 20 ms; by then the program has read
        // 0 and halted.
        QTest::newRow("eingaben_ab vor dem Lesen")
            << eingang << QByteArray() << QByteArray("eingaben_ab = { 5 = \"1000\" }\nerwartet = { akku = 1 }\n") << ok
            << qint64(3) << QString();
        QTest::newRow("eingaben_ab nach dem Lesen")
            << eingang << QByteArray() << QByteArray("eingaben_ab = { 20 = \"1000\" }\nerwartet = { akku = 1 }\n") << falsch
            << qint64(3) << "Akku: erwartet 1, erhalten 0";
        // E1 rises as cpe reads it at 20 ms: "LH" interrupts the loop, "HL" does not.
        QTest::newRow("interrupt LH") << unterbrochen << QByteArray("zeit_hoechstens_ms = 1000\n")
                                      << QByteArray("pc = 10\ninterrupt = \"LH\"\neingaben_ab = { 20 = \"0100\" }\n"
                                                    "erwartet = { akku = 5 }\n")
                                      << ok << qint64(3) << QString();
        // The loop alternates between a delay and a jump, so an odd count of 41 ends on a delay,
        // the 21st. The twenty before it add up to 20 × 50 = 1000 ms.
        QTest::newRow("interrupt HL") << unterbrochen << QByteArray("zeit_hoechstens_ms = 1000\n")
                                      << QByteArray("pc = 10\ninterrupt = \"HL\"\neingaben_ab = { 20 = \"0100\" }\n"
                                                    "erwartet = { angehalten = false, akku = 0 }\n")
                                      << ok << qint64(41) << QString();
        // The cell cannot be converted, so the case fails before a command is executed and the
        // count stays 0.
        QTest::newRow("keine Zahl") << keinWort << QByteArray() << QByteArray("erwartet = { akku = 0 }\n")
                                    << TErgebnisArt::Fehler << qint64(0) << "'xx' ist kein gültiger Integerwert.";
        // The first delay of 10 ms already passes the limit of 5 ms. It is still counted, and the
        // read after it no longer takes place.
        QTest::newRow("Zeitgrenze") << eingang << QByteArray("zeit_hoechstens_ms = 5\n")
                                    << QByteArray("erwartet = { akku = 0 }\n") << TErgebnisArt::Grenze << qint64(1)
                                    << "das Programm hielt nicht an (Grenze von 100000 Befehlen oder 5 ms erreicht)";
        // An error display gives Fehler even though only the accumulator was asked for. The next
        // row expects that very display, and then the same run passes.
        QTest::newRow("Fehleranzeige") << falscheAdresse << QByteArray() << QByteArray("erwartet = { akku = 0 }\n")
                                       << TErgebnisArt::Fehler << qint64(1)
                                       << "das Programm endete mit der Fehleranzeige „F   .003“";
        QTest::newRow("Fehleranzeige erwartet") << falscheAdresse << QByteArray()
                                                << QByteArray("erwartet = { anzeige = \"F   .003\" }\n") << ok << qint64(1)
                                                << QString();
        // The length is checked before the program runs, hence no executed commands. The following
        // row sets the limit to exactly the five cells used, which is allowed.
        QTest::newRow("laenge_hoechstens") << summe << QByteArray("laenge_hoechstens = 4\n")
                                           << QByteArray(z + "erwartet = { akku = 7 }\n") << falsch << qint64(0)
                                           << "das Programm belegt 5 Zellen, erlaubt sind höchstens 4";
        QTest::newRow("laenge_hoechstens genug") << summe << QByteArray("laenge_hoechstens = 5\n")
                                                 << QByteArray(z + "erwartet = { akku = 7 }\n") << ok << qint64(5)
                                                 << QString();
    }
    void faelle()
    {
        QFETCH(QStringList, befehle);
        QFETCH(QByteArray, oben);
        QFETCH(QByteArray, fall);
        QFETCH(TErgebnisArt, art);
        QFETCH(qint64, befehleAusgefuehrt);
        QFETCH(QString, text);
        // Only the first case of the task is run here; the rows do not add a second one.
        const TAufgabe a = aufgabe(fall, oben);
        const TErgebnis e = fallPruefen(a, a.faelle.first(), programm(befehle));
        // The text is compared first because it says most about a failure. The verdicts are
        // compared by name so that the test output shows words rather than numbers.
        QCOMPARE(e.text, text);
        QCOMPARE(ergebnisName(e.art), ergebnisName(art));
        QCOMPARE(e.befehle, befehleAusgefuehrt);
        // No row sets punkte, so a passed case brings the default of 1. Other verdicts bring
        // nothing, with no partial points.
        QCOMPARE(e.punkte, art == TErgebnisArt::Ok ? 1 : 0);
    }

    // Each case starts afresh: the first case's write to a cell is gone in the second.
    void frischeMaschine()
    {
        // The second case sets no cells, so its run adds 0 + 0 and stores 0 in cell 102. Start
        // values left over from the first case would give 7 there.
        const TAufgabe a = aufgabe("zellen = { 100 = 3, 101 = 4 }\npunkte = 3\nerwartet = { akku = 7 }\n"
                                   "[[fall]]\nname = \"g\"\nerwartet = { zellen = { 102 = 0 } }\n");
        // Filled by hand instead of by einreichungLesen(), so the test depends only on the
        // checking.
        TEinreichung e;
        e.zellen = programm(summe);
        const QList<TErgebnis> r = einreichungPruefen(a, e);
        QCOMPARE(r.size(), 2);
        QCOMPARE(r[0].art, TErgebnisArt::Ok);
        QCOMPARE(r[0].punkte, 3);
        QCOMPARE(r[1].art, TErgebnisArt::Ok);
    }

    // Reads submissions from real files, since the ending of the name decides how they are read.
    // Errors come back in the field fehler, not as exceptions.
    void einreichungen()
    {
        QTemporaryDir tmp;
        // The QFile is closed when the lambda ends, so the content is on disk before a file is
        // read back.
        const auto schreiben = [&](const QString &name, const QByteArray &inhalt) {
            QFile f(tmp.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        };
        schreiben(QStringLiteral("gut.asm"), "progr:\n lda 100\n add 101\n abs 102\n hlt\nende\n");
        schreiben(QStringLiteral("leer.asm"), "");
        // Covers Windows line ends, a blank line and a trailing empty cell at once.
        schreiben(QStringLiteral("gut.obj"), "05.100\r\n01.000\r\n\r\n00.000\r\n");
        schreiben(QStringLiteral("text.txt"), "x");

        const TEinreichung gut = einreichungLesen(tmp.filePath(QStringLiteral("gut.asm")));
        QCOMPARE(gut.fehler, QString());
        QCOMPARE(gut.zellen.mid(0, 4), (QStringList{"05.100", "07.101", "06.102", "01.000"}));
        // The lines progr: and ende take up no cell; only the four commands count.
        QCOMPARE(gut.laenge, 4);
        const TEinreichung obj = einreichungLesen(tmp.filePath(QStringLiteral("gut.obj")));
        QCOMPARE(obj.fehler, QString());
        // Neither the blank line nor the final "00.000" adds to the length, so the two commands
        // give 2.
        QCOMPARE(obj.laenge, 2);
        QCOMPARE(einreichungLesen(tmp.filePath(QStringLiteral("leer.asm"))).fehler,
                 QStringLiteral("Kein Quelltext vorhanden!"));
        QCOMPARE(einreichungLesen(tmp.filePath(QStringLiteral("text.txt"))).fehler,
                 QStringLiteral("„text.txt“ ist weder ein Quelltext (.asm) noch eine RAM-Datei (.obj)."));
        const TEinreichung fehlt = einreichungLesen(tmp.filePath(QStringLiteral("fehlt.obj")));
        // Only the presence of a message is checked, because its wording is not fixed here. The
        // text is used again below for the comparison with the results.
        QVERIFY(!fehlt.fehler.isEmpty());

        // A submission that cannot be read: every case fehler, with its message.
        const TAufgabe a = aufgabe("erwartet = { akku = 7 }\n[[fall]]\nname = \"g\"\nerwartet = { akku = 1 }\n");
        // Nothing is run, but the list still has one result per case, so callers can match results
        // and cases by index.
        const QList<TErgebnis> r = einreichungPruefen(a, fehlt);
        QCOMPARE(r.size(), 2);
        for (const TErgebnis &e : r) {
            QCOMPARE(e.art, TErgebnisArt::Fehler);
            QCOMPARE(e.text, fehlt.fehler);
        }
    }

    // A microcode task: lda 100, sub 101, abs 102, hlt with 9 and 2. The shipped microcode
    // matches quarzo; without a micro-step of sub the result differs; with all of sub's
    // micro-steps cleared the hlt is never fetched; a damaged file fails every case.
    void mikrocode_data()
    {
        QTest::addColumn<QList<int>>("leereSchritte"); // sub's micro-steps cleared (1..10)
        QTest::addColumn<QByteArray>("kopf");          // instead of the shipped file's first line
        QTest::addColumn<QByteArray>("erwartet");
        QTest::addColumn<TErgebnisArt>("art");
        QTest::addColumn<qint64>("schritte");
        QTest::addColumn<QString>("text");
        const auto ok = TErgebnisArt::Ok;
        // Apart from the halt this states no values, so the result is measured against a run of
        // the same program on quarzo.
        const QByteArray vergleich("{ angehalten = true }");
        const QByteArray werte("{ akku = 7, zellen = { 102 = 7 } }");
        QTest::newRow("mitgeliefert, mit quarzo verglichen")
            << QList<int>{} << QByteArray() << vergleich << ok << qint64(14) << QString();
        QTest::newRow("mitgeliefert, Erwartungen") << QList<int>{} << QByteArray() << werte << ok << qint64(14) << QString();
        // The comparison with quarzo reports the differing cell. In the next row the accumulator
        // is an explicit expectation and is reported before the cell. Both runs still take 14
        // steps: the missing step changes the result, not the path to hlt.
        QTest::newRow("ein Schritt fehlt, mit quarzo verglichen")
            << QList<int>{2} << QByteArray() << vergleich << TErgebnisArt::Falsch << qint64(14)
            << QStringLiteral("Zelle 102: erwartet 00.007, erhalten 00.000");
        QTest::newRow("ein Schritt fehlt, Erwartungen") << QList<int>{2} << QByteArray() << werte << TErgebnisArt::Falsch
                                                        << qint64(14) << QStringLiteral("Akku: erwartet 7, erhalten 0");
        // The 500 is the limit set in the task that mikrocode() builds, and 003 is the address of
        // the hlt, the fourth line of p.obj. Without the comparison, in the next row, the message
        // names no address.
        QTest::newRow("sub leer: kein hlt geholt")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QByteArray() << vergleich << TErgebnisArt::Grenze << qint64(500)
            << QStringLiteral("Lumbra holte das hlt an Adresse 003 nicht innerhalb von 500 Mikroschritten");
        QTest::newRow("sub leer, Erwartungen")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QByteArray() << werte << TErgebnisArt::Grenze << qint64(500)
            << QStringLiteral("Lumbra holte kein hlt innerhalb von 500 Mikroschritten");
        // The %1 stands for the path of the submission, which is only known once mikrocode() has
        // created its temporary folder.
        QTest::newRow("Datei beschädigt") << QList<int>{} << QByteArray("kaputt") << vergleich << TErgebnisArt::Fehler
                                          << qint64(0)
                                          << QStringLiteral("Datei %1 ist keine Mikrocode-Datei: Die erste Zeile "
                                                            "'kaputt' ist keine Anzahl von Codes.");
    }
    void mikrocode()
    {
        QFETCH(QList<int>, leereSchritte);
        QFETCH(QByteArray, kopf);
        QFETCH(QByteArray, erwartet);
        QFETCH(TErgebnisArt, art);
        QFETCH(qint64, schritte);
        QFETCH(QString, text);
        QTemporaryDir tmp;
        const auto schreiben = [&](const QString &name, const QByteArray &inhalt) {
            QFile f(tmp.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        };
        // The shipped microcode with some of sub's (code 08) micro-steps cleared in both flag
        // tables: after the count, per flag and code a name line and ten steps.
        QFile mitgeliefert(QStringLiteral(TK3_MIKROCODE));
        QVERIFY(mitgeliefert.open(QIODevice::ReadOnly));
        const QByteArray inhalt = mitgeliefert.readAll();
        // The copy keeps the line ends of the shipped file. The first line is only a count, so its
        // end lies well within the first 64 bytes.
        const QByteArray umbruch = inhalt.left(64).contains("\r\n") ? "\r\n" : "\n";
        QList<QByteArray> zeilen = inhalt.split('\n');
        // After splitting at "\n" a Windows file still has "\r" at the end of each line. It has to
        // go, or the count could not be parsed and joining would double it.
        for (QByteArray &z : zeilen)
            z = z.endsWith('\r') ? z.chopped(1) : z;
        // Read before kopf may replace the first line below, because the line numbers in the loop
        // depend on the real count.
        const int codes = zeilen.first().toInt();
        for (int flag = 0; flag < 2; ++flag) {
            for (const int s : leereSchritte)
                zeilen[1 + flag * 11 * codes + 8 * 11 + s] = QByteArray(18, '0');
        }
        if (!kopf.isEmpty())
            zeilen.first() = kopf;
        schreiben(QStringLiteral("loesung.dat"), zeilen.join(umbruch));
        schreiben(QStringLiteral("p.obj"), "05.100\r\n08.101\r\n06.102\r\n01.000\r\n");

        // The task gets a path in the temporary folder so that "p.obj" is found beside it. The
        // limit of 500 steps keeps the rows that never reach hlt short.
        const TAufgabe a = aufgabeAusText("titel = \"t\"\ntext = \"t\"\nart = \"mikrocode\"\n"
                                          "mikroschritte_hoechstens = 500\n[[fall]]\nname = \"f\"\n"
                                          "programm = \"p.obj\"\nzellen = { 100 = 9, 101 = 2 }\nerwartet = " +
                                              erwartet + "\n",
                                          tmp.filePath(QStringLiteral("t.aufgabe")));
        // The second argument makes the reader take the file as microcode; the calls for programs
        // leave it out.
        const TEinreichung einreichung =
            einreichungLesen(tmp.filePath(QStringLiteral("loesung.dat")), TAufgabenArt::Mikrocode);
        // The length applies to programs only and stays 0 for microcode.
        QCOMPARE(einreichung.laenge, 0);
        const QList<TErgebnis> r = einreichungPruefen(a, einreichung);
        QCOMPARE(r.size(), 1);
        // Puts the path into the one row that contains %1; texts without the marker come back
        // unchanged.
        QCOMPARE(r[0].text, text.arg(tmp.filePath(QStringLiteral("loesung.dat"))));
        QCOMPARE(ergebnisName(r[0].art), ergebnisName(art));
        // In a microcode task befehle holds the micro-steps executed, not the commands of the
        // program.
        QCOMPARE(r[0].befehle, schritte);
        QCOMPARE(r[0].punkte, art == TErgebnisArt::Ok ? 1 : 0);
    }

    // fallPruefen() called with program cells does not run a microcode task but answers with
    // Fehler and a fixed text. The rows above go through einreichungPruefen() instead, with a
    // submission read as microcode.
    void mikrocodeNochNicht()
    {
        const TAufgabe a = aufgabe("erwartet = { akku = 7 }\n", "art = \"mikrocode\"\n");
        const TErgebnis e = fallPruefen(a, a.faelle.first(), programm(summe));
        QCOMPARE(e.art, TErgebnisArt::Fehler);
        QCOMPARE(e.text, QStringLiteral("Mikrocode-Aufgaben prüft diese Ausgabe noch nicht."));
    }
};

// The tests need no window, so a core application without a GUI is enough. The .moc below belongs
// to the Q_OBJECT class in this file.
QTEST_GUILESS_MAIN(TstPruefer)
#include "tst_pruefer.moc"
