// tk3 pruefen as a teacher calls it: records for a small class, the exit statuses, the
// gradebook and the JSON report.
#include "tk3aufruf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// TK3_TESTDATEN must expand to a string literal, because it is joined to "/aufgaben" at compile
// time. The path goes into the arguments and the expected lines alike, so the tests rely on tk3
// printing a submission's path as it was given.
const QString daten = QStringLiteral(TK3_TESTDATEN "/aufgaben");
}

// Qt Test calls the private slots by itself and runs a slot once per row of the slot with the same
// name plus _data. The tests share no state: each starts tk3 anew and judges it by exit status,
// output lines and written files.
class TstTk3Pruefen : public QObject
{
    Q_OBJECT

private slots:
    // In these rows %d stands for the test data folder, and a * at the end of an expected line
    // matches any rest. Status 0 means all cases ok, 1 at least one case not ok, 2 a wrong call, 3
    // an unusable task.
    void laeufe_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("aus");
        // A fall line holds the case number, the verdict and the points, with the text last. The
        // summe line holds points reached, points possible, cases passed, cases in all and the
        // length: here 1 + 2 = 3 of 3 points.
        const QStringList anna{"einreichung\t%d/klasse/anna.asm", "fall\t1\tok\t1\t4\t3 + 4", "fall\t2\tok\t2\t4\t0 + 0",
                               "summe\t3\t3\t2\t2\t4"};
        // The wrong first case costs its one point, so 2 of 3 points and 1 of 2 cases remain. The
        // text after the case's title names the cell and both values.
        const QStringList bert{"einreichung\t%d/klasse/bert.asm",
                               "fall\t1\tfalsch\t0\t4\t3 + 4: Zelle 102: erwartet den Wert 7, erhalten 6",
                               "fall\t2\tok\t2\t4\t0 + 0", "summe\t2\t3\t1\t2\t4"};
        // Without a program the cases are still listed one by one and the 3 possible points stay,
        // so the result reads 0 of 3 and does not drop out.
        const QStringList carl{"einreichung\t%d/klasse/carl.asm", "fall\t1\tfehler\t0\t0\t3 + 4: Kein Quelltext vorhanden!",
                               "fall\t2\tfehler\t0\t0\t0 + 0: Kein Quelltext vorhanden!", "summe\t0\t3\t0\t2\t0"};
        QTest::newRow("alle ok") << QStringList{"%d/summe.aufgabe", "%d/klasse/anna.asm"} << 0 << anna;
        // Files named singly are reported in the order of the call, bert before anna. One wrong
        // case makes the status 1 for the whole run, although anna passes.
        QTest::newRow("ein Fall falsch") << QStringList{"%d/summe.aufgabe", "%d/klasse/bert.asm", "%d/klasse/anna.asm"}
                                         << 1 << bert + anna;
        // A folder: every submission in name order; one that does not assemble stops nothing.
        QTest::newRow("Ordner") << QStringList{"%d/summe.aufgabe", "%d/klasse"} << 1 << anna + bert + carl;
        // A faulty task ends the run before any submission is reported. The message names the task
        // file without its folder, so the expected line has no %d.
        QTest::newRow("Aufgabe ungültig") << QStringList{"%d/unbekannt.aufgabe", "%d/klasse"} << 3
                                          << QStringList{"meldung\tunbekannt.aufgabe, Zeile 1: unbekannter Schlüssel „x“."};
        QTest::newRow("Aufgabe fehlt") << QStringList{"%d/fehlt.aufgabe", "%d/klasse"} << 3
                                       << QStringList{"meldung\tfehlt.aufgabe: die Datei lässt sich nicht lesen (*"};
        // A submission that cannot be read is a submission with every case fehler.
        QTest::newRow("Einreichung fehlt")
            << QStringList{"%d/summe.aufgabe", "%d/klasse/fehlt.obj"} << 1
            << QStringList{"einreichung\t%d/klasse/fehlt.obj", "fall\t1\tfehler\t0\t0\t3 + 4: *",
                           "fall\t2\tfehler\t0\t0\t0 + 0: *", "summe\t0\t3\t0\t2\t0"};
        // A report must not replace a file it reports on, whichever it is.
        QTest::newRow("csv über Einreichung") << QStringList{"--csv", "%d/klasse/anna.asm", "%d/summe.aufgabe", "%d/klasse"}
                                              << 2 << QStringList{};
        // The first path belongs to --json as its target, the second is the task itself.
        QTest::newRow("json über Aufgabe") << QStringList{"--json", "%d/summe.aufgabe", "%d/summe.aufgabe", "%d/klasse"}
                                           << 2 << QStringList{};
        QTest::newRow("keine Einreichung") << QStringList{"%d/summe.aufgabe"} << 2 << QStringList{};
        QTest::newRow("gar nichts") << QStringList{} << 2 << QStringList{};
    }
    void laeufe()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, status);
        QFETCH(QStringList, aus);
        // The lists are changed in place, which is why they are fetched as non-const copies. This
        // has to happen before the call: "%d/klasse" becomes the real folder path.
        argumente.replaceInStrings(QStringLiteral("%d"), daten);
        aus.replaceInStrings(QStringLiteral("%d"), daten);
        const TTk3Ergebnis e = tk3(QStringList{QStringLiteral("pruefen")} + argumente);
        QCOMPARE(e.status, status);
        // QCOMPARE leaves the function on failure, so the loop below cannot index past the end of
        // e.aus.
        QCOMPARE(e.aus.size(), aus.size());
        for (qsizetype i = 0; i < aus.size(); ++i) {
            // chopped(1) takes the star off, so "0 + 0: *" accepts whatever reason follows the
            // colon.
            if (aus[i].endsWith(QLatin1Char('*')))
                QVERIFY2(e.aus[i].startsWith(aus[i].chopped(1)), qPrintable(e.aus[i]));
            else
                QCOMPARE(e.aus[i], aus[i]);
        }
        if (status == 2)
            QVERIFY2(e.err.contains(QLatin1String("Aufruf: tk3 pruefen")), qPrintable(e.err));
    }

    // The shipped program tasks: the reference solution passes every case, the typical
    // mistake beside it fails at least one, with a verdict and a text.
    void mitgelieferteAufgaben_data()
    {
        QTest::addColumn<QString>("aufgabe");
        // Each name stands for three files: the .aufgabe in the examples folder, and the .asm and
        // _falsch.asm in the test's loesungen folder. A new name needs all three.
        for (const char *name : {"groesste", "summe", "countdown", "blinken", "schalter", "interrupts"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void mitgelieferteAufgaben()
    {
        QFETCH(QString, aufgabe);
        const QString datei = QStringLiteral(TK3_BEISPIELE "/Aufgaben/") + aufgabe + QStringLiteral(".aufgabe");
        const QString loesungen = daten + QStringLiteral("/loesungen/");
        const TTk3Ergebnis richtig = tk3({QStringLiteral("pruefen"), datei, loesungen + aufgabe + QStringLiteral(".asm")});
        QVERIFY2(richtig.status == 0, qPrintable(richtig.aus.join(QLatin1Char('\n'))));
        const TTk3Ergebnis falsch =
            tk3({QStringLiteral("pruefen"), datei, loesungen + aufgabe + QStringLiteral("_falsch.asm")});
        // Exactly 1 is required, since 2 or 3 would mean that the cases were never judged.
        QCOMPARE(falsch.status, 1);
        bool nichtOk = false;
        for (const QString &zeile : falsch.aus) {
            // value() gives an empty string for a missing field, so shorter lines such as
            // einreichung pass through without an index error.
            const QStringList f = zeile.split(QLatin1Char('\t'));
            if (f.value(0) == QLatin1String("fall") && f.value(2) != QLatin1String("ok")) {
                nichtOk = true;
                QVERIFY2(f.value(5).contains(QLatin1String(": ")), qPrintable(zeile)); // the difference named
            }
        }
        QVERIFY(nichtOk);
    }

    // The shipped microcode tasks, as the build writes them beside tk3: the shipped
    // microcode passes every case, the task's starting microcode fails at least one. A
    // folder gives a microcode task its .dat files only.
    void mitgelieferteMikrocodeAufgaben_data()
    {
        QTest::addColumn<QString>("aufgabe");
        QTest::newRow("sub") << QStringLiteral("sub");
        QTest::newRow("vgl") << QStringLiteral("vgl");
    }
    void mitgelieferteMikrocodeAufgaben()
    {
        QFETCH(QString, aufgabe);
        const QDir bin = QFileInfo(QStringLiteral(TK3_PROGRAMM)).absoluteDir();
        const QString aufgaben = bin.filePath(QStringLiteral("Beispiele/Aufgaben/"));
        const QString datei = aufgaben + aufgabe + QStringLiteral(".aufgabe");
        const QString mikrocode = bin.filePath(QStringLiteral("mikrocode.dat"));
        const QString vorlage = aufgaben + aufgabe + QStringLiteral("_vorlage.dat");
        // Checked first, so that a missing file shows up as such and not as a wrong verdict
        // further down.
        QVERIFY2(QFileInfo::exists(mikrocode) && QFileInfo::exists(vorlage), qPrintable(vorlage));

        const TTk3Ergebnis richtig = tk3({QStringLiteral("pruefen"), datei, mikrocode});
        QVERIFY2(richtig.status == 0, qPrintable(richtig.aus.join(QLatin1Char('\n'))));
        // The single submission ends with its summe line: 5 of 5 points, 5 of 5 cases, length 0.
        QVERIFY(richtig.aus.last().startsWith(QLatin1String("summe\t5\t5\t5\t5\t0")));

        // The folder gets one .dat and one .asm file, and is deleted when the function ends, also
        // after a failed check.
        QTemporaryDir ordner;
        QVERIFY(QFile::copy(vorlage, ordner.filePath(QStringLiteral("a.dat"))));
        QVERIFY(QFile::copy(aufgaben + aufgabe + QStringLiteral("_test.asm"), ordner.filePath(QStringLiteral("b.asm"))));
        const TTk3Ergebnis falsch = tk3({QStringLiteral("pruefen"), datei, ordner.path()});
        QCOMPARE(falsch.status, 1);
        QCOMPARE(falsch.aus.first(), QStringLiteral("einreichung\t") + ordner.filePath(QStringLiteral("a.dat")));
        bool nichtOk = false;
        for (const QString &zeile : falsch.aus) {
            const QStringList f = zeile.split(QLatin1Char('\t'));
            // If b.asm were taken as a submission, its einreichung line would fail here. Lines of
            // other kinds pass by the first condition.
            QVERIFY2(f.value(0) != QLatin1String("einreichung") || zeile.endsWith(QLatin1String("a.dat")), qPrintable(zeile));
            if (f.value(0) == QLatin1String("fall") && f.value(2) != QLatin1String("ok")) {
                nichtOk = true;
                QVERIFY2(f.value(5).contains(QLatin1String(": ")), qPrintable(zeile));
            }
        }
        QVERIFY(nichtOk);
    }

    void notenlisteUndJson()
    {
        QTemporaryDir tmp;
        const QString csv = tmp.filePath(QStringLiteral("noten.csv"));
        // The "-" is the value of --json and sends that report to standard output, while the
        // gradebook goes to the file, so one run yields both.
        const TTk3Ergebnis e = tk3({QStringLiteral("pruefen"), QStringLiteral("--csv"), csv, QStringLiteral("--json"),
                                    QStringLiteral("-"), daten + QStringLiteral("/summe.aufgabe"),
                                    daten + QStringLiteral("/klasse/bert.asm")});
        QCOMPARE(e.status, 1);
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file is opened without text mode, so the byte order mark and the CRLF line ends are
        // compared as written. The literal is split after \xBF because the D of "Datei" would
        // otherwise be read as another hex digit.
        QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF" "Datei;Punkte;M\xC3\xB6glich;Bestanden;F\xC3\xA4lle\r\n") +
                                  daten.toUtf8() + "/klasse/bert.asm;2;3;1;2\r\n");
        // With --json - standard output is the document alone.
        QJsonParseError fehler;
        // The output arrives as separate lines and is joined again before parsing. A stray record
        // line before or after the document would make the parse fail.
        const QJsonDocument d = QJsonDocument::fromJson(e.aus.join(QLatin1Char('\n')).toUtf8(), &fehler);
        QCOMPARE(fehler.error, QJsonParseError::NoError);
        QCOMPARE(d[QStringLiteral("moeglich")].toInt(), 3);
        QCOMPARE(d[QStringLiteral("alle_ok")].toBool(), false);
        // A missing key or index gives an undefined value and then an empty object, so the numbers
        // below would compare as 0 and fail without a crash.
        const QJsonObject bert = d[QStringLiteral("einreichungen")][0].toObject();
        QCOMPARE(bert[QStringLiteral("punkte")].toInt(), 2);
        QCOMPARE(bert[QStringLiteral("laenge")].toInt(), 4);
        const QJsonArray faelle = bert[QStringLiteral("ergebnisse")].toArray();
        QCOMPARE(faelle.size(), 2);
        QCOMPARE(faelle[0][QStringLiteral("ergebnis")].toString(), QStringLiteral("falsch"));
        // Unlike the fall line, the JSON text leaves out the case's title "3 + 4: ".
        QCOMPARE(faelle[0][QStringLiteral("text")].toString(), QStringLiteral("Zelle 102: erwartet den Wert 7, erhalten 6"));
        QCOMPARE(faelle[1][QStringLiteral("versteckt")].toBool(), true);
    }
};

QTEST_GUILESS_MAIN(TstTk3Pruefen)
#include "tst_tk3pruefen.moc"
