// The command line of tk3 and its subcommands: help, usage errors with their message and
// usage line, empty values, and the version the build stored in the program file.
#include "tk3aufruf.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The usage lines are compared whole, so each constant must match tk3's text character for
// character. They serve both as the first line of the help and as the line after an error message,
// so a changed option list needs one edit here.
const QString keysAufruf =
    QStringLiteral("Aufruf: tk3 keys [--image DATEI] [--save DATEI] [--dump] [--limit N] [--time-limit MS] [--inputs BITS] "
                   "[--inputs-at MS=BITS] [--break A] [--trace] AKTION...");
const QString asmAufruf = QStringLiteral("Aufruf: tk3 asm [-o RAMDATEI] QUELLTEXT");
const QString microAufruf =
    QStringLiteral("Aufruf: tk3 micro [--microcode DATEI] [--image DATEI] [--save DATEI] [--dump] AKTION...");
const QString uploadAufruf = QStringLiteral("Aufruf: tk3 upload [--image DATEI] [--rs232] [--bytes] [--receive]");
const QString tk3Aufruf = QStringLiteral("Aufruf: tk3 UNTERBEFEHL [OPTIONEN] ...");

// Gives the code units of the text as raw bytes, two per QChar, in the byte order of the host and
// without a terminator. A caller that searches for a terminated string has to append two zero
// bytes itself. The bytes are copied, so the result outlives the text.
QByteArray utf16(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data has filled in.
// No state is kept between rows: each test starts tk3 as a process of its own and judges it by
// exit status, standard output and standard error.
class TstTk3Aufruf : public QObject
{
    Q_OBJECT
private slots:
    void hilfe_data();
    void hilfe();
    void aufrufFehler_data();
    void aufrufFehler();
    void zahlen_data();
    void zahlen();
    void nichtUtf8();
    void version();
    void versionAusDemVersionsblock();
};

void TstTk3Aufruf::hilfe_data()
{
    // QFETCH looks a column up by name and type, so the names here and the variables in hilfe()
    // have to change together.
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("aufruf");       // the first line, exactly
    QTest::addColumn<QStringList>("enthaelt"); // lines the help holds, exactly

    // The blanks are part of the comparison. The subcommands pad their option column to different
    // widths, which is why other rows spell out their own --help line.
    const QString hilfeZeile = QStringLiteral("  -h, --help      diese Hilfe ausgeben");
    QTest::newRow("tk3") << QStringList{"--help"} << tk3Aufruf
                         << QStringList{"  asm     Assembler-Quelltext übersetzen",
                                        "  keys    Tastenfeld und Menüs des Simulators bedienen",
                                        "  micro   Datenpfad und Steuerwerk des Mikroschritt-Programms bedienen",
                                        "  upload  Upload zum TK3 als Pulsfolge ausgeben oder empfangen",
                                        "  --version    die Version ausgeben"};
    // An empty list leaves only the usage line, the exit status and the empty standard error to be
    // checked.
    QTest::newRow("tk3 -h") << QStringList{"-h"} << tk3Aufruf << QStringList{};
    QTest::newRow("keys") << QStringList{"keys", "--help"} << keysAufruf
                          << QStringList{"  --limit N             höchstens N Befehle je RUN (Vorgabe 1000000)",
                                         "  --inputs BITS         Leitungszustände von E0 E1 E2 E3, vier Zeichen 0 oder 1 (Vorgabe 0000)",
                                         "  --inputs-at MS=BITS   ab MS ms simulierter Zeit gelten die Leitungszustände BITS (mehrfach)",
                                         "  -h, --help            diese Hilfe ausgeben", "Aktionen:"};
    QTest::newRow("keys -h") << QStringList{"keys", "-h"} << keysAufruf << QStringList{};
    // Help wins over whatever else stands on the line, a fault included.
    QTest::newRow("keys mit Fehlern") << QStringList{"keys", "FOO", "--limit", "x", "--bar", "--help"} << keysAufruf
                                      << QStringList{};
    QTest::newRow("asm") << QStringList{"asm", "--help"} << asmAufruf
                         << QStringList{"  -o RAMDATEI   bei Erfolg den Maschinencode als RAM-Datei (*.obj) schreiben",
                                        "  -h, --help    diese Hilfe ausgeben",
                                        "Rückgabewert: 0 bei Erfolg, 1 wenn die Assemblierung oder eine Datei scheitert, 2 bei Aufruffehlern."};
    QTest::newRow("micro") << QStringList{"micro", "--help"} << microAufruf
                           << QStringList{"  --microcode DATEI   die Mikrocode-Datei (Vorgabe: mikrocode.dat neben tk3, sonst in ../share/tk3)",
                                          "  -h, --help          diese Hilfe ausgeben", "Aktionen:"};
    // STEP:0 and --bar stand before --help here, and the help still has to come with status 0 and
    // nothing on standard error.
    QTest::newRow("micro mit Fehlern") << QStringList{"micro", "STEP:0", "--bar", "--help"} << microAufruf
                                       << QStringList{};
    QTest::newRow("upload") << QStringList{"upload", "--help"} << uploadAufruf
                            << QStringList{"  --rs232         Pegel \"RS232\" (Vorgabe \"TTL\")",
                                           "  --receive       statt der Pulse empfängt der virtuelle Trainer den Upload und "
                                           "vergleicht (nicht mit --bytes)",
                                           hilfeZeile};
}

void TstTk3Aufruf::hilfe()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, aufruf);
    QFETCH(QStringList, enthaelt);
    const TTk3Ergebnis e = tk3(argumente);
    QCOMPARE(e.status, 0);
    QCOMPARE(e.err, QString());
    // first() must not be called on an empty list. tk3() drops the empty entry after the last line
    // break, so a run without output arrives here as an empty list and the test ends at this
    // check.
    QVERIFY(!e.aus.isEmpty());
    QCOMPARE(e.aus.first(), aufruf);
    // contains() on a list compares whole entries, so a line with other padding or extra text
    // counts as missing. The failure names the line that was not found.
    for (const QString &zeile : enthaelt)
        QVERIFY2(e.aus.contains(zeile), qPrintable(zeile));
}

void TstTk3Aufruf::aufrufFehler_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("meldung"); // the first line on standard error, exactly
    QTest::addColumn<QString>("aufruf");  // the usage line that follows it

    // Without a subcommand there is no message and the usage line comes first. It therefore stands
    // in the column for the message, and the empty last column switches off the check of a second
    // line.
    QTest::newRow("tk3 ohne Unterbefehl") << QStringList{} << tk3Aufruf << QString();
    QTest::newRow("tk3 unbekannte Option") << QStringList{"--foo", "keys"} << "tk3: unbekannte Option '--foo'" << tk3Aufruf;
    QTest::newRow("tk3 unbekannter Unterbefehl") << QStringList{"tasten", "1"} << "tk3: unbekannter Unterbefehl 'tasten'"
                                                 << tk3Aufruf;

    QTest::newRow("keys unbekannte Option") << QStringList{"keys", "1", "--foo", "2"}
                                            << "tk3 keys: unbekannte Option '--foo'" << keysAufruf;
    // Joined short options are taken apart: -xq is reported as '-x' and '-q' in one message.
    QTest::newRow("keys unbekannte kurze Optionen") << QStringList{"keys", "-xq"}
                                                    << "tk3 keys: unbekannte Optionen '-x', '-q'" << keysAufruf;
    QTest::newRow("keys Wert fehlt") << QStringList{"keys", "1", "--image"} << "tk3 keys: fehlender Wert nach '--image'"
                                     << keysAufruf;
    QTest::newRow("keys Wert am Schalter") << QStringList{"keys", "--dump=ja", "1"}
                                           << "tk3 keys: unerwarteter Wert nach '--dump'" << keysAufruf;
    // An empty value is a different error from a missing one. This row passes it as an argument of
    // its own, the next one after an equals sign, and both must give the same message.
    QTest::newRow("keys leeres Abbild") << QStringList{"keys", "--image", "", "1"} << "tk3 keys: leerer Wert für --image"
                                        << keysAufruf;
    QTest::newRow("keys leeres Abbild mit =") << QStringList{"keys", "--image=", "1"}
                                              << "tk3 keys: leerer Wert für --image" << keysAufruf;
    QTest::newRow("keys leeres Ziel") << QStringList{"keys", "1", "--save", ""} << "tk3 keys: leerer Wert für --save"
                                      << keysAufruf;
    QTest::newRow("keys unbekannte Aktion") << QStringList{"keys", "1", "FOO"} << "tk3 keys: unbekannte Aktion 'FOO'"
                                            << keysAufruf;
    // An empty action is not skipped; it is reported like an unknown one, with nothing between the
    // quotes.
    QTest::newRow("keys leere Aktion") << QStringList{"keys", ""} << "tk3 keys: unbekannte Aktion ''" << keysAufruf;
    // Every value of --inputs-at is checked, also one after a good one.
    const QString stufeFalsch = QStringLiteral("tk3 keys: --inputs-at braucht MS=BITS, MS Millisekunden ab 0 (Ziffern, "
                                               "wahlweise mit Dezimalpunkt), BITS vier Zeichen 0 oder 1: '%1'");
    // Each entry breaks the form in its own way: no equals sign, no time, a sign, an exponent, a
    // decimal comma, a point without digits after it, three bits, five bits, a 2 among the bits,
    // no bits, and a time that is no number.
    const QStringList stufen{"5", "=0100", "-1=0100", "1e2=0100", "2,5=0100", "5.=0100", "5=010", "5=01000", "5=0120", "5=", "x=0100"};
    for (const QString &stufe : stufen) {
        QTest::addRow("keys --inputs-at %s", qPrintable(stufe))
            << QStringList{"keys", "--inputs-at", "10=0100", "--inputs-at", stufe, "RUN"} << stufeFalsch.arg(stufe) << keysAufruf;
    }

    // Options belong to their subcommand: --dump is known to keys and micro but is an error for
    // asm.
    QTest::newRow("asm unbekannte Option") << QStringList{"asm", "--dump", "x.asm"} << "tk3 asm: unbekannte Option '--dump'"
                                           << asmAufruf;
    QTest::newRow("asm Wert fehlt") << QStringList{"asm", "x.asm", "-o"} << "tk3 asm: fehlender Wert nach '-o'" << asmAufruf;
    QTest::newRow("asm leere RAM-Datei") << QStringList{"asm", "-o", "", "x.asm"} << "tk3 asm: leerer Wert für -o"
                                         << asmAufruf;
    // An empty source name and no source name at all have separate messages, as this row and the
    // next show.
    QTest::newRow("asm leerer Quelltext") << QStringList{"asm", ""} << "tk3 asm: leerer Wert für QUELLTEXT" << asmAufruf;
    QTest::newRow("asm kein Quelltext") << QStringList{"asm"} << "tk3 asm: kein Quelltext angegeben" << asmAufruf;

    QTest::newRow("upload unbekannte Option") << QStringList{"upload", "--limit", "3"}
                                              << "tk3 upload: unbekannte Option '--limit'" << uploadAufruf;
    QTest::newRow("upload Wert fehlt") << QStringList{"upload", "--image"} << "tk3 upload: fehlender Wert nach '--image'"
                                       << uploadAufruf;
    QTest::newRow("upload leeres Abbild") << QStringList{"upload", "--image", ""} << "tk3 upload: leerer Wert für --image"
                                          << uploadAufruf;
    QTest::newRow("upload Argument") << QStringList{"upload", "prog.obj"} << "tk3 upload: unerwartetes Argument 'prog.obj'"
                                     << uploadAufruf;
    // Both switches are valid alone; only the combination is refused.
    QTest::newRow("upload Bytes und Empfang") << QStringList{"upload", "--receive", "--bytes"}
                                              << "tk3 upload: --bytes und --receive schließen einander aus" << uploadAufruf;
}

void TstTk3Aufruf::aufrufFehler()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    QFETCH(QString, aufruf);
    const TTk3Ergebnis e = tk3(argumente);
    QCOMPARE(e.status, 2);
    QCOMPARE(e.aus, QStringList{}); // checked before anything runs
    const QStringList fehler = e.err.split(QLatin1Char('\n'));
    // value() returns an empty string when the line does not exist, so short error output fails
    // the comparison instead of reading past the end of the list.
    QCOMPARE(fehler.value(0), meldung);
    if (!aufruf.isEmpty())
        QCOMPARE(fehler.value(1), aufruf);
}

// Every number on tk3's command line is plain decimal digits: no blank, no sign (a
// leading zero is fine). Anything else is a usage error that shows the value, never a
// number read some other way.
void TstTk3Aufruf::zahlen_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("meldung"); // after "tk3 keys: "; empty: accepted

    // Each option is paired with its complete message, in which %1 stands for the value exactly as
    // it was passed, blanks included.
    const QList<QPair<QString, QString>> optionen{
        {"--limit", "--limit braucht eine ganze Zahl ab 0: '%1'"},
        {"--time-limit", "--time-limit braucht eine ganze Zahl von 0 bis 2147483647: '%1'"},
        {"--break", "--break braucht eine Adresse von 0 bis 127: '%1'"},
        {"--inputs-at", "--inputs-at braucht MS=BITS, MS Millisekunden ab 0 (Ziffern, wahlweise mit Dezimalpunkt), "
                        "BITS vier Zeichen 0 oder 1: '%1'"},
    };
    // Each option gets these six bad values and two good ones, which makes 32 rows for the four
    // options; the three rows after the loop bring the table to 35.
    const QStringList falsch{" 5", "+5", "5 ", "-1", "x", "5\t"};
    for (const auto &[option, meldung] : optionen) {
        // --inputs-at's number stands before its BITS.
        const QString hinten = option == QLatin1String("--inputs-at") ? QStringLiteral("=0100") : QString();
        // The suffix goes behind the faulty number, so "5 " becomes "5 =0100" for --inputs-at and
        // the blank still belongs to the number, not to the end of the argument.
        for (const QString &w : falsch) {
            QTest::addRow("%s '%s'", qPrintable(option), qPrintable(w))
                << option << w + hinten << meldung.arg(w + hinten);
        }
        QTest::addRow("%s 05", qPrintable(option)) << option << "05" + hinten << QString();
        QTest::addRow("%s 5", qPrintable(option)) << option << "5" + hinten << QString();
    }
    // Twenty nines exceed even an unsigned 64-bit integer. The overflow must be reported as a
    // usage error, not wrapped or cut to a limit.
    QTest::newRow("--limit zu groß") << "--limit" << "99999999999999999999"
                                     << "--limit braucht eine ganze Zahl ab 0: '99999999999999999999'";
    // The range applies to the value, not to the number of digits: 0127 has four digits and is
    // accepted, while 128 in the next row is the first address too high.
    QTest::newRow("--break 0127") << "--break" << "0127" << QString();
    QTest::newRow("--break 128") << "--break" << "128" << "--break braucht eine Adresse von 0 bis 127: '128'";
}

void TstTk3Aufruf::zahlen()
{
    QFETCH(QString, option);
    QFETCH(QString, wert);
    QFETCH(QString, meldung);
    // No action follows the option, so an accepted value leaves nothing to do and the program ends
    // with status 0.
    const TTk3Ergebnis e = tk3({QStringLiteral("keys"), option, wert});
    // An empty message marks a row whose value is accepted. The return is needed because the
    // checks below expect a usage error.
    if (meldung.isEmpty()) {
        QCOMPARE(e.err, QString());
        QCOMPARE(e.status, 0);
        return;
    }
    QCOMPARE(e.status, 2);
    QCOMPARE(e.aus, QStringList{}); // checked before anything runs
    const QStringList fehler = e.err.split(QLatin1Char('\n'));
    QCOMPARE(fehler.value(0), QStringLiteral("tk3 keys: ") + meldung);
    QCOMPARE(fehler.value(1), keysAufruf);
}

// A file name that is not UTF-8 is refused before anything runs, never read or written
// under the name Qt would make of it. QProcess hands over UTF-8 only, so a shell builds
// the argument.
void TstTk3Aufruf::nichtUtf8()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QProcess p;
    // The file name given to --save is relative, so a file written by mistake would land in this
    // empty folder, where the last check looks for it.
    p.setWorkingDirectory(ordner.path());
    // The argument after the script becomes $0, which passes the program path without quoting
    // trouble. printf turns \344 into the single byte E4, which is not valid UTF-8 before an "h".
    // exec replaces the shell, so the exit code below is that of tk3.
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" keys --save \"$(printf 'Z\\344hler.obj')\" 1"),
                                        QStringLiteral(TK3_PROGRAMM)});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 2);
    QCOMPARE(p.readAllStandardOutput(), QByteArray());
    // The message shows the bad byte as the four characters \xE4, so its own text remains valid
    // UTF-8.
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             QStringLiteral("tk3: Das Argument „Z\\xE4hler.obj“ ist kein gültiger UTF-8-Text. Ein Dateiname in einer "
                            "anderen Kodierung würde zu einem anderen Namen; bitte die Datei umbenennen.\n"));
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{});
}

void TstTk3Aufruf::version()
{
    const TTk3Ergebnis e = tk3({QStringLiteral("--version")});
    QCOMPARE(e.status, 0);
    QCOMPARE(e.err, QString());
    // The version macro is a string literal that the compiler joins to "tk3 ". Comparing the whole
    // list also rules out a second line.
    QCOMPARE(e.aus, QStringList{QStringLiteral("tk3 " TK3_PROJEKTVERSION)});
}

void TstTk3Aufruf::versionAusDemVersionsblock()
{
    // A copy of tk3 whose version block holds another FileVersion prints that one: the
    // version comes from the block that the windows read too, not from a second source.
    QFile programm(QStringLiteral(TK3_PROGRAMM));
    QVERIFY(programm.open(QIODevice::ReadOnly));
    QByteArray bytes = programm.readAll();
    const QString version = QStringLiteral(TK3_PROJEKTVERSION);
    QString andere = version;
    // Every digit moves up by one and 9 becomes 0, so 1.9.0 would turn into 2.0.1. The text
    // differs from the real version but keeps its length, which lets it be replaced in the file
    // without moving anything behind it.
    for (QChar &c : andere) {
        if (c.isDigit())
            c = QLatin1Char(char('0' + (c.digitValue() + 1) % 10));
    }
    // The two zero bytes are the terminator of the key, so a longer name that merely begins with
    // FileVersion does not match.
    const qsizetype schluessel = bytes.indexOf(utf16(QStringLiteral("FileVersion")) + QByteArray(2, '\0'));
    QVERIFY(schluessel >= 0);
    // The search starts at the key because the same version text may also stand elsewhere in the
    // program. With its terminator included, a longer text that begins with the version is no
    // match either.
    const qsizetype wert = bytes.indexOf(utf16(version) + QByteArray(2, '\0'), schluessel);
    // The value has to follow its key closely. The key and its terminator take 24 of the 64 bytes,
    // so a hit further away is treated as some other string. A failed search gives -1 and fails
    // here too.
    QVERIFY(wert > schluessel && wert - schluessel < 64);
    // Lengths are in bytes, two for each character. The terminator after the value stays
    // untouched.
    bytes.replace(wert, andere.size() * 2, utf16(andere));

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QFile kopie(ordner.filePath(QStringLiteral("tk3")));
    QVERIFY(kopie.open(QIODevice::WriteOnly));
    QCOMPARE(kopie.write(bytes), bytes.size());
    // Closing writes out what is still buffered, and Linux refuses to start a program file that is
    // open for writing.
    kopie.close();
    // A newly created file is not executable, so the copy needs the permissions of the original
    // before it can be started.
    QVERIFY(kopie.setPermissions(programm.permissions()));

    QProcess p;
    p.start(kopie.fileName(), {QStringLiteral("--version")});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    // The output is compared raw, line break included, because this run does not go through tk3().
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("tk3 %1\n").arg(andere));
}

// The tests need no window system, so this main function creates only a QCoreApplication. The moc
// file has to be included after it because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TstTk3Aufruf)
#include "tst_tk3aufruf.moc"
