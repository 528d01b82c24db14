// tk3 keys: records, options, exit status.
#include "tk3aufruf.h"

#include <QProcess>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

class TstTk3Keys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void ablauf_data();
    void ablauf();
    void aufrufFehler_data();
    void aufrufFehler();
    void abbildLadenSpeichernAusgeben();
    void nichtLesbaresAbbild();
    void dateifehlerAufDeutsch();
    void steuerzeichenMaskiert_data();
    void steuerzeichenMaskiert();
    void langerLaufAmPort();
    void eingaengeUeberDieZeit_data();
    void eingaengeUeberDieZeit();
    void interruptBeispiel_data();
    void interruptBeispiel();
    void countdownMitZeiten();
    void zeitGrenze_data();
    void zeitGrenze();

private:
    QString datei(const QString &name, const QByteArray &inhalt) { return dateiSchreiben(m_dir.filePath(name), inhalt); }
    QTemporaryDir m_dir;
};

void TstTk3Keys::ablauf_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("erwartet");

    QTest::newRow("keine Aktion") << QStringList{"keys"} << QStringList{};
    QTest::newRow("Adresse setzen") << QStringList{"keys", "0", "0", "7", "PC"}
                                    << QStringList{"0\t0\t0\t0\t0\t0\t0\t1\t1\t0",
                                                   "0\t00\t0\t0\t0\t0\t0\t1\t1\t0",
                                                   "7\t007\t0\t0\t0\t0\t0\t1\t1\t0",
                                                   "PC\tP   .007\t7\t7\t0\t0\t0\t1\t0\t0"};
    QTest::newRow("Programm eingeben und laufen lassen")
        << QStringList{"keys", "0", "4", "0", "0", "5", "INP", "0", "1", "0", "0", "0", "INP", "CLR", "RUN"}
        << QStringList{"0\t0\t0\t0\t0\t0\t0\t1\t1\t0",      "4\t04\t0\t0\t0\t0\t0\t1\t1\t0",
                       "0\t040\t0\t0\t0\t0\t0\t1\t1\t0",    "0\t0400\t0\t0\t0\t0\t0\t1\t1\t0",
                       "5\t04.005\t0\t0\t0\t0\t0\t1\t0\t0", "INP\tE04.005\t1\t1\t0\t0\t0\t1\t0\t0",
                       "0\t0\t1\t1\t0\t0\t0\t1\t1\t0",      "1\t01\t1\t1\t0\t0\t0\t1\t1\t0",
                       "0\t010\t1\t1\t0\t0\t0\t1\t1\t0",    "0\t0100\t1\t1\t0\t0\t0\t1\t1\t0",
                       "0\t01.000\t1\t1\t0\t0\t0\t1\t0\t0", "INP\tE01.000\t2\t2\t0\t0\t0\t1\t0\t0",
                       "CLR\t      .\t0\t2\t0\t0\t0\t1\t0\t1", "RUN\tP   .002\t1\t1\t0\t5\t0\t1\t0\t1"};
    // tk3 has no one to answer the save question: NEU after INP is the plain reset.
    QTest::newRow("INP, dann NEU ohne Frage")
        << QStringList{"keys", "0", "1", "0", "0", "0", "INP", "NEU"}
        << QStringList{"0\t0\t0\t0\t0\t0\t0\t1\t1\t0",      "1\t01\t0\t0\t0\t0\t0\t1\t1\t0",
                       "0\t010\t0\t0\t0\t0\t0\t1\t1\t0",    "0\t0100\t0\t0\t0\t0\t0\t1\t1\t0",
                       "0\t01.000\t0\t0\t0\t0\t0\t1\t0\t0", "INP\tE01.000\t1\t1\t0\t0\t0\t1\t0\t0",
                       "NEU\tP   .000\t0\t0\t0\t0\t0\t1\t0\t1"};
    QTest::newRow("Grenze 0") << QStringList{"keys", "--limit", "0", "RUN"}
                              << QStringList{"limit", "RUN\tC00.000\t0\t0\t0\t0\t0\t1\t0\t1"};
    QTest::newRow("Endlosschleife mit Grenze")
        << QStringList{"keys", "--limit", "3", "0", "9", "0", "0", "0", "INP", "CLR", "RUN"}
        << QStringList{"0\t0\t0\t0\t0\t0\t0\t1\t1\t0",      "9\t09\t0\t0\t0\t0\t0\t1\t1\t0",
                       "0\t090\t0\t0\t0\t0\t0\t1\t1\t0",    "0\t0900\t0\t0\t0\t0\t0\t1\t1\t0",
                       "0\t09.000\t0\t0\t0\t0\t0\t1\t0\t0", "INP\tE09.000\t1\t1\t0\t0\t0\t1\t0\t0",
                       "CLR\t      .\t0\t1\t0\t0\t0\t1\t0\t1", "limit",
                       "RUN\tC09.000\t0\t0\t0\t0\t0\t1\t0\t1"};
    QTest::newRow("Meldung mit Zeilenumbruch")
        << QStringList{"keys", "1", "6", "0", "0", "0", "INP", "RUN"}
        << QStringList{"1\t1\t0\t0\t0\t0\t0\t1\t1\t0",      "6\t16\t0\t0\t0\t0\t0\t1\t1\t0",
                       "0\t160\t0\t0\t0\t0\t0\t1\t1\t0",    "0\t1600\t0\t0\t0\t0\t0\t1\t1\t0",
                       "0\t16.000\t0\t0\t0\t0\t0\t1\t0\t0", "INP\tE16.000\t1\t1\t0\t0\t0\t1\t0\t0",
                       "meldung\tProgramm benutzt Ein-/Ausgabe-Befehle für die COM-Schnittstelle!\\rÖffnen Sie einen COM-Port! ",
                       "RUN\tE16.000\t1\t1\t0\t0\t0\t1\t0\t0"};
    QTest::newRow("Fehler 1 und Konvertierung") << QStringList{"keys", "PC", "1", "2", "7", "OUT", "OUT"}
                                                << QStringList{"PC\tF   .001\t0\t0\t0\t0\t0\t1\t0\t1",
                                                               "1\t1\t0\t0\t0\t0\t0\t1\t1\t0",
                                                               "2\t12\t0\t0\t0\t0\t0\t1\t1\t0",
                                                               "7\t127\t0\t0\t0\t0\t0\t1\t1\t0",
                                                               "OUT\tC00.000\t127\t0\t0\t0\t0\t1\t0\t1",
                                                               "meldung\t'' ist kein gültiger Integerwert.",
                                                               "OUT\tC00.000\t128\t0\t0\t0\t0\t1\t0\t1"};
    QTest::newRow("Pegel ohne Port") << QStringList{"keys", "RS232", "TTL"}
                                     << QStringList{"RS232\tP   .000\t0\t0\t0\t0\t0\t1\t0\t1",
                                                    "TTL\tP   .000\t0\t0\t0\t0\t0\t1\t0\t1"};
}

void TstTk3Keys::ablauf()
{
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, erwartet);
    const TTk3Ergebnis e = tk3(argumente);
    QCOMPARE(e.err, QString());
    QCOMPARE(e.aus, erwartet);
    QCOMPARE(e.status, 0);
}

void TstTk3Keys::aufrufFehler_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("unbekannte Aktion") << QStringList{"keys", "1", "FOO"};
    QTest::newRow("zwei Ziffern in einem") << QStringList{"keys", "12"};
    QTest::newRow("limit ohne Wert") << QStringList{"keys", "--limit"};
    QTest::newRow("limit negativ") << QStringList{"keys", "--limit", "-1"};
    QTest::newRow("time-limit negativ") << QStringList{"keys", "--time-limit", "-1"};
    QTest::newRow("time-limit zu groß") << QStringList{"keys", "--time-limit", "2147483648"};
    QTest::newRow("time-limit keine Zahl") << QStringList{"keys", "--time-limit", "1e3"};
    QTest::newRow("inputs zu kurz") << QStringList{"keys", "--inputs", "010"};
    QTest::newRow("inputs falsches Zeichen") << QStringList{"keys", "--inputs", "0120"};
    QTest::newRow("unbekannter Unterbefehl") << QStringList{"tasten"};
}

void TstTk3Keys::aufrufFehler()
{
    QFETCH(QStringList, argumente);
    const TTk3Ergebnis e = tk3(argumente);
    QCOMPARE(e.status, 2);
    QCOMPARE(e.aus, QStringList{}); // checked before anything runs
    QVERIFY(e.err.startsWith(QStringLiteral("tk3")));
    QVERIFY2(e.err.contains(QStringLiteral("\nAufruf: tk3 ")), qPrintable(e.err)); // the usage line
}

void TstTk3Keys::abbildLadenSpeichernAusgeben()
{
    QByteArray abbild = "04.005\r\n02.000\n01.000\rx\t7\r\n";
    const QString quelle = datei(QStringLiteral("prog.obj"), abbild);
    const QString ziel = m_dir.filePath(QStringLiteral("neu.obj"));
    const TTk3Ergebnis e = tk3({"keys", "--image", quelle, "--save", ziel, "--dump", "RUN"});
    QCOMPARE(e.status, 0);
    QCOMPARE(e.aus.size(), 1 + 128);
    QCOMPARE(e.aus[0], QStringLiteral("RUN\tP   .003\t2\t2\t0\t5\t0\t1\t0\t1"));
    QCOMPARE(e.aus[1], QStringLiteral("mem\t0\t04.005"));
    QCOMPARE(e.aus[4], QStringLiteral("mem\t3\tx\t7"));
    QCOMPARE(e.aus[5], QStringLiteral("mem\t4\t"));
    QFile f(ziel);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("04.005\r\n02.000\r\n01.000\r\nx\t7\r\n") + QByteArray(124, '\0').replace('\0', "\r\n"));
}

void TstTk3Keys::nichtLesbaresAbbild()
{
    const QString fehlt = m_dir.filePath(QStringLiteral("fehlt.obj"));
    const TTk3Ergebnis e = tk3({"keys", "--image", fehlt, "1"});
    QCOMPARE(e.status, 1);
    QCOMPARE(e.aus.size(), 1);
    QVERIFY(e.aus[0].startsWith(QStringLiteral("meldung\tDatei %1 kann nicht geöffnet werden.").arg(fehlt)));
}

// tk3 loads Qt's German texts as the windows do, so the reason Qt gives for a file that
// cannot be opened reads as in their box.
void TstTk3Keys::dateifehlerAufDeutsch()
{
    if (!QFile::exists(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_de.qm"))))
        QSKIP("Qt's German translations (qt6-translations-l10n) are not installed");
    const QString fehlt = m_dir.filePath(QStringLiteral("fehlt.obj"));
    const TTk3Ergebnis e = tk3({"keys", "--image", fehlt, "1"});
    QCOMPARE(e.status, 1);
    QCOMPARE(e.aus, QStringList{QStringLiteral("meldung\tDatei %1 kann nicht geöffnet werden. Die Datei oder das "
                                               "Verzeichnis konnte nicht gefunden werden")
                                    .arg(QDir::toNativeSeparators(fehlt))});
}

void TstTk3Keys::steuerzeichenMaskiert_data()
{
    QTest::addColumn<QByteArray>("zelle");   // the bytes of cell 0 in the RAM image file
    QTest::addColumn<QString>("mem");        // its --dump record after "mem\t0\t"
    QTest::addColumn<QString>("feld");       // the opcode field in STEP's message, as printed

    QTest::newRow("ESC") << QByteArray("\x1b[2J") << "\\x1b[2J" << "\\x1b[";
    QTest::newRow("BEL und DEL") << QByteArray("\x07\x7f") << "\\x07\\x7f" << "\\x07\\x7f";
    // Bytes CP1252 leaves undefined read as the C1 controls of the same number.
    QTest::newRow("C1 aus CP1252") << QByteArray("\x81\x9d.000") << "\\x81\\x9d.000" << "\\x81\\x9d";
    // A TAB stays: the text stands last on its record. A backslash stays as it is.
    QTest::newRow("TAB") << QByteArray("a\tb") << "a\tb" << "a\t";
    QTest::newRow("Backslash") << QByteArray("\\x1b") << "\\x1b" << "\\x";
    QTest::newRow("Umlaut und Euro") << QByteArray("\xe4\x80.1") << "ä€.1" << "ä€";
}

// Control characters a file brings into a cell reach the terminal only masked, in the
// memory dump as in the message about the cell; every record stays one line.
void TstTk3Keys::steuerzeichenMaskiert()
{
    QFETCH(QByteArray, zelle);
    QFETCH(QString, mem);
    QFETCH(QString, feld);
    const QString abbild = datei(QStringLiteral("steuer.obj"), zelle + "\r\n05.001\r\n");
    QProcess p;
    p.start(QStringLiteral(TK3_PROGRAMM), {"keys", "--image", abbild, "--dump", "STEP"});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QByteArray roh = p.readAllStandardOutput();
    const QString aus = QString::fromUtf8(roh);
    for (const QChar c : aus) {
        const char16_t u = c.unicode();
        QVERIFY2(!((u < 0x20 && u != u'\t' && u != u'\n') || (u >= 0x7F && u <= 0x9F)),
                 qPrintable(QStringLiteral("raw control character U+%1").arg(uint(u), 4, 16, QLatin1Char('0'))));
    }
    const QStringList zeilen = aus.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(zeilen.size(), 1 + 1 + 128);
    QCOMPARE(zeilen[0], QStringLiteral("meldung\t'%1' ist kein gültiger Integerwert.").arg(feld));
    QCOMPARE(zeilen[2], QStringLiteral("mem\t0\t") + mem);
    QCOMPARE(zeilen[3], QStringLiteral("mem\t1\t05.001"));
}

void TstTk3Keys::langerLaufAmPort()
{
#ifndef Q_OS_UNIX
    QSKIP("misst den Speicher des Kindprozesses mit getrusage");
#else
    // vzg 999 in an endless loop with interrupts on: E1 is sampled twice in every
    // millisecond of delay, some 40 million reads in 40000 instructions. The virtual port
    // must not keep them: tk3 stays small however long the program runs.
    const QString schleife = datei(QStringLiteral("schleife.obj"), "03.999\r\n09.000\r\n");
    const TTk3Ergebnis e =
        tk3({"keys", "--image", schleife, "--limit", "40000", "--time-limit", "2147483647", "COM", "IRHL", "RUN"});
    QCOMPARE(e.status, 0);
    QCOMPARE(e.aus.mid(e.aus.size() - 2),
             (QStringList{"limit", "RUN\tC03.999\t0\t0\t0\t0\t0\t1\t0\t1"}));
    rusage verbrauch{};
    QCOMPARE(getrusage(RUSAGE_CHILDREN, &verbrauch), 0);
#ifdef Q_OS_DARWIN
    const long megabyte = long(verbrauch.ru_maxrss / (1024 * 1024)); // bytes there
#else
    const long megabyte = long(verbrauch.ru_maxrss / 1024); // KiB
#endif
    QVERIFY2(megabyte < 100, qPrintable(QStringLiteral("tk3 brauchte %1 MB").arg(megabyte)));
#endif
}

void TstTk3Keys::eingaengeUeberDieZeit_data()
{
    QTest::addColumn<QStringList>("optionen");
    QTest::addColumn<QStringList>("anzeigen"); // the anzeige records of the RUN

    // The program reads E0 (cpe 0), shows it, waits 10 ms and starts again: a read at
    // 0, 10, 20 ... ms. Under TTL a cleared line reads as logical 1.
    QTest::newRow("Stufen") << QStringList{"--inputs-at", "20=1000", "--inputs-at", "40=0000"}
                            << QStringList{"anzeige	0.0	A00.001", "anzeige	20.0	A00.000", "anzeige	40.0	A00.001",
                                           "anzeige	50.0	C16.000"};
    QTest::newRow("ungeordnet, bei gleicher Zeit gilt die spätere")
        << QStringList{"--inputs-at", "40=0000", "--inputs-at", "20=0000", "--inputs-at", "20=1000"}
        << QStringList{"anzeige	0.0	A00.001", "anzeige	20.0	A00.000", "anzeige	40.0	A00.001",
                       "anzeige	50.0	C16.000"};
    QTest::newRow("--inputs vor der ersten Stufe") << QStringList{"--inputs", "1000", "--inputs-at", "30=0000"}
                                                   << QStringList{"anzeige	0.0	A00.000", "anzeige	30.0	A00.001",
                                                                  "anzeige	50.0	C16.000"};
    QTest::newRow("Bruchteil: gilt ab dem nächsten Lesen") << QStringList{"--inputs-at", "19.5=1000"}
                                                           << QStringList{"anzeige	0.0	A00.001", "anzeige	20.0	A00.000",
                                                                          "anzeige	50.0	C16.000"};
    QTest::newRow("Stufe bei 0") << QStringList{"--inputs", "0000", "--inputs-at", "0=1000"}
                                 << QStringList{"anzeige	0.0	A00.000", "anzeige	50.0	C16.000"};
}

void TstTk3Keys::eingaengeUeberDieZeit()
{
    QFETCH(QStringList, optionen);
    QFETCH(QStringList, anzeigen);
    const QString lesen = datei(QStringLiteral("lesen.obj"), "16.000\r\n02.000\r\n03.010\r\n09.000\r\n");
    const TTk3Ergebnis e = tk3(QStringList{"keys", "--image", lesen, "--limit", "20", "--trace"} + optionen
                               + QStringList{"COM", "RUN"});
    QCOMPARE(e.err, QString());
    QCOMPARE(e.status, 0);
    QStringList gefunden;
    for (const QString &z : e.aus) {
        if (z.startsWith(QStringLiteral("anzeige\t")))
            gefunden << z;
    }
    QCOMPARE(gefunden, anzeigen);
}

void TstTk3Keys::interruptBeispiel_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QStringList>("eingaenge");
    QTest::addColumn<QStringList>("ende"); // the last records

    // The main loop takes 99 ms: A0 on, 49.5 ms of vzg 50 (50 slices of 0.99 ms), A0 off,
    // another 49.5 ms. "Interrupt L->H" under TTL fires when the logical level rises, that
    // is when the line falls: each step to 0000 inside a wait is one interrupt, counted
    // and shown once that wait has ended.
    const QStringList flanken{"--inputs",    "0100",     "--inputs-at", "10=0000",  "--inputs-at", "30=0100",
                              "--inputs-at", "110=0000", "--inputs-at", "130=0100", "--inputs-at", "210=0000"};
    QTest::newRow("drei Flanken") << "IRLH" << flanken
                                  << QStringList{"pin\tA0\t0",          "anzeige\t49.5\tA00.001", "pin\tA0\t1",
                                                 "pin\tA0\t0",          "anzeige\t148.5\tA00.002", "pin\tA0\t1",
                                                 "pin\tA0\t0",          "anzeige\t247.5\tA00.003", "pin\tA0\t1",
                                                 "anzeige\t297.0\tP   .019", "RUN\tP   .019\t18\t18\t0\t3\t1\t1\t0\t0",
                                                 "mem\t125\t00.003"};
    // "H->L" counts the other edges of the same steps: the lines rise at 30 and 130 ms
    // only, two interrupts, and the program runs into the limit.
    QTest::newRow("H->L zählt die steigenden Leitungen")
        << "IRHL" << flanken
        << QStringList{"anzeige\t49.5\tA00.001", "anzeige\t148.5\tA00.002", "limit", "anzeige\t9751.5\tC22.127",
                       "RUN\tC22.127\t12\t12\t0\t0\t0\t1\t0\t0", "mem\t125\t00.002"};
    // Fixed inputs cannot drive it.
    QTest::newRow("ohne Stufen") << "IRLH" << QStringList{"--inputs", "0100"}
                                 << QStringList{"PC\tP   .008\t8\t8\t0\t0\t0\t1\t0\t0", "limit",
                                                "anzeige\t9900.0\tC22.127", "RUN\tC22.127\t8\t8\t0\t0\t0\t1\t0\t0",
                                                "mem\t125\t00.000"};
}

void TstTk3Keys::interruptBeispiel()
{
    QFETCH(QString, typ);
    QFETCH(QStringList, eingaenge);
    QFETCH(QStringList, ende);
    const TTk3Ergebnis e =
        tk3(QStringList{"keys", "--image", QStringLiteral(TK3_BEISPIELE "/interrupt.obj"), "--limit", "1000", "--trace"}
            + eingaenge + QStringList{"--dump", "COM", typ, "0", "0", "8", "PC", "RUN"});
    QCOMPARE(e.err, QString());
    QCOMPARE(e.status, 0);
    // Of the dump only cell 125, the interrupt counter; the pin records of the blinking
    // A0 are left out where the row does not list them.
    const bool mitPins = ende.first().startsWith(QStringLiteral("pin\t"));
    QStringList ohneSpeicher;
    for (const QString &z : e.aus) {
        if ((!z.startsWith(QStringLiteral("mem\t")) || z.startsWith(QStringLiteral("mem\t125\t")))
            && (mitPins || !z.startsWith(QStringLiteral("pin\t"))))
            ohneSpeicher << z;
    }
    QVERIFY2(ohneSpeicher.size() >= ende.size(), qPrintable(ohneSpeicher.join(QLatin1Char('\n'))));
    QCOMPARE(ohneSpeicher.mid(ohneSpeicher.size() - ende.size()), ende);
}

void TstTk3Keys::countdownMitZeiten()
{
    // vzg 500 after each anz: the display counts down every half second of simulated
    // time; only RUN's changes are traced, not those of the keys before it.
    const TTk3Ergebnis e =
        tk3({"keys", "--image", QStringLiteral(TK3_BEISPIELE "/countdown.obj"), "--trace", "CLR", "RUN"});
    QCOMPARE(e.err, QString());
    QCOMPARE(e.status, 0);
    QCOMPARE(e.aus, (QStringList{"CLR\t      .\t0\t0\t0\t0\t0\t1\t0\t1", "anzeige\t0.0\tA00.005", "anzeige\t500.0\tA00.004", "anzeige\t1000.0\tA00.003",
                                 "anzeige\t1500.0\tA00.002", "anzeige\t2000.0\tA00.001", "anzeige\t2500.0\tA00.000",
                                 "anzeige\t3000.0\tP   .009", "RUN\tP   .009\t8\t8\t0\t0\t1\t1\t0\t1"}));
}

QTEST_GUILESS_MAIN(TstTk3Keys)
#include "tst_tk3keys.moc"

// A RUN ends after --time-limit simulated milliseconds like after --limit instructions,
// also inside a delay, which then ends at the limit.
void TstTk3Keys::zeitGrenze_data()
{
    QTest::addColumn<QByteArray>("abbild");
    QTest::addColumn<QStringList>("optionen");
    QTest::addColumn<QStringList>("ende"); // the last records

    // vzg 65535 (the operand -1) in an endless loop with interrupts on: at the default
    // limits nine delays fit, the tenth ends at 600 s. Sampled millisecond by
    // millisecond this took some forty minutes.
    QTest::newRow("vzg 65535 mit Interrupts, Vorgabe")
        << QByteArray("03.-01\r\n09.000\r\n") << QStringList{"--trace", "COM", "IRLH"}
        << QStringList{"limit", "anzeige\t600000.0\tC03.65535", "RUN\tC03.65535\t1\t1\t0\t0\t0\t1\t0\t1"};
    QTest::newRow("vzg 65535 mit Flanken")
        << QByteArray("03.-01\r\n09.000\r\n")
        << QStringList{"--trace", "--inputs-at", "5=0100", "--inputs-at", "100000=0000", "COM", "IRLH"}
        << QStringList{"limit", "anzeige\t600000.0\tC03.65535", "RUN\tC03.65535\t1\t1\t0\t0\t0\t1\t0\t1"};
    QTest::newRow("vzg 500 ohne Interrupts, 1200 ms")
        << QByteArray("03.500\r\n09.000\r\n") << QStringList{"--trace", "--time-limit", "1200"}
        << QStringList{"limit", "anzeige\t1200.0\tC03.500", "RUN\tC03.500\t1\t1\t0\t0\t0\t1\t0\t1"};
    QTest::newRow("0 ms: sofort")
        << QByteArray("03.500\r\n09.000\r\n") << QStringList{"--trace", "--time-limit", "0"}
        << QStringList{"limit", "anzeige\t0.0\tC03.500", "RUN\tC03.500\t0\t0\t0\t0\t0\t1\t0\t1"};
    QTest::newRow("Befehlsgrenze zuerst")
        << QByteArray("03.500\r\n09.000\r\n") << QStringList{"--trace", "--limit", "3"}
        << QStringList{"limit", "anzeige\t1000.0\tC03.500", "RUN\tC03.500\t1\t1\t0\t0\t0\t1\t0\t1"};
}

void TstTk3Keys::zeitGrenze()
{
    QFETCH(QByteArray, abbild);
    QFETCH(QStringList, optionen);
    QFETCH(QStringList, ende);
    const QString pfad = datei(QStringLiteral("warten.obj"), abbild);
    const TTk3Ergebnis e = tk3(QStringList{"keys", "--image", pfad} + optionen + QStringList{"RUN"});
    QCOMPARE(e.status, 0);
    QCOMPARE(e.aus.mid(e.aus.size() - ende.size()), ende);
}
