// tk3 asm as a process: the listing on standard output, the status panel's texts and
// the closing status record on standard error, the RAM image, exit status and usage
// (an image onto its own source included), and files of any bytes and size.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

namespace {

// What one run of the program left behind, filled by tk3() once the process has ended, so tests
// can inspect it without touching QProcess.
struct TAusgabe
{
    // The starting value matches none of the statuses 0, 1 and 2 that the tests expect.
    int status = -1;
    // False after a crash. QProcess::exitCode() means something only after a normal exit, so
    // laeufe checks this before the status.
    bool normal = false;
    QStringList aus;
    QStringList fehler;
};

// Blocks until the child has ended, then collects both channels, which QProcess buffers meanwhile.
// An empty arbeitsordner lets the child inherit the test's own directory; zielIstQuelle passes a
// folder because its relative names must resolve there.
TAusgabe tk3(const QStringList &argumente, const QString &arbeitsordner = QString())
{
    QProcess p;
    p.setWorkingDirectory(arbeitsordner);
    p.start(QStringLiteral(TK3_PROGRAMM), QStringList{QStringLiteral("asm")} + argumente);
    p.waitForFinished(60000);
    TAusgabe a;
    a.normal = p.exitStatus() == QProcess::NormalExit;
    a.status = p.exitCode();
    // Dropping empty parts removes the piece after the final newline, so a listing of 128 lines
    // counts as 128 entries and not 129. Blank lines in the output therefore go unnoticed by the
    // tests.
    a.aus = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    a.fehler = QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return a;
}

// Replaces whatever the file held. The return type has to be void because QVERIFY leaves the
// function with a plain return; a failure is recorded, but the caller continues. The file is
// flushed and closed on return, before any child process reads it.
void schreiben(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Both prefixes have to be absolute: laeufe looks up every relative name in the temporary folder
// instead.
const QString daten = QStringLiteral(TK3_TESTDATEN "/assembler/");
const QString beispiele = QStringLiteral(TK3_TESTDATEN "/../../beispiele/");

} // namespace

class TstTk3Asm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test pairs the two by name: laeufe_data runs first, then laeufe once for each of its
    // rows. The same holds for the other _data slots.
    void laeufe_data();
    void laeufe();
    void image();
    void imageNichtSchreibbar();
    void aufruf_data();
    void aufruf();
    void zielIstQuelle_data();
    void zielIstQuelle();

private:
    // Shared by the tests and removed with the test object, so the files from initTestCase stay
    // available to every row.
    QTemporaryDir m_ordner;
};

// Runs once before the first test and creates the inputs that laeufe_data and image() name.
void TstTk3Asm::initTestCase()
{
    QVERIFY(m_ordner.isValid());
    // No bytes at all is a different case from a single line break: this one ends with "Kein
    // Quelltext vorhanden!", the next one gets as far as looking for a program.
    schreiben(m_ordner.filePath(QStringLiteral("leer.asm")), QByteArray());
    schreiben(m_ordner.filePath(QStringLiteral("umbruch.asm")), QByteArray("\r\n"));
    schreiben(m_ordner.filePath(QStringLiteral("fehler.asm")), QByteArray("progr:\n  lda y\nende"));
    // One unbroken line of 3145728 bytes, expected to be turned down with a "Datei" message, as a
    // missing file is.
    schreiben(m_ordner.filePath(QStringLiteral("riesig.asm")), QByteArray(3 * 1024 * 1024, 'a'));
    QByteArray zeilen;
    // Five bytes a line make 500000 bytes, far below riesig.asm, so this input meets the limit of
    // 65535 lines and not the one on file size.
    for (int i = 0; i < 100000; ++i)
        zeilen += "hlt\r\n";
    schreiben(m_ordner.filePath(QStringLiteral("zeilen.asm")), zeilen);
}

void TstTk3Asm::laeufe_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("erste");     // first listing line, "" for none
    QTest::addColumn<QStringList>("fehler"); // standard error, "*" at the end of a record matches any rest

    // This text also comes first in failing runs that reached the assembler; later messages
    // follow, and the closing status record repeats the last of them. Where no source text was
    // obtained, the status stays at "Status:".
    const QString ok = QStringLiteral("Assemblierung erfolgreich!");
    QTest::newRow("Beispiel") << beispiele + "zaehlen.asm" << 0 << "000:  05.127"
                              << QStringList{"meldung\t" + ok, "status\t" + ok};
    QTest::newRow("NUL beendet den Text") << daten + "mit_nul.asm" << 0 << "000:  01.000"
                                          << QStringList{"meldung\t" + ok, "status\t" + ok};
    QTest::newRow("CR und CP1252") << daten + "umlaute_cr.asm" << 0 << "000:  05.127"
                                   << QStringList{"meldung\t" + ok, "status\t" + ok};
    QTest::newRow("Binärdatei") << daten + "binaer.asm" << 1 << ""
                                << QStringList{"meldung\t" + ok, "meldung\tKein Programm gefunden!",
                                               "meldung\tProgramm muss aus mindestens einer Zeile bestehen! Fehlt \"progr:\"?",
                                               "status\tProgramm muss aus mindestens einer Zeile bestehen! Fehlt \"progr:\"?"};
    QTest::newRow("leere Datei") << "leer.asm" << 1 << ""
                                 << QStringList{"meldung\tKein Quelltext vorhanden!", "status\tStatus:"};
    QTest::newRow("ein Zeilenumbruch")
        << "umbruch.asm" << 1 << ""
        << QStringList{"meldung\t" + ok, "meldung\tKein Programm gefunden!",
                       "meldung\tProgramm muss aus mindestens einer Zeile bestehen! Fehlt \"progr:\"?",
                       "status\tProgramm muss aus mindestens einer Zeile bestehen! Fehlt \"progr:\"?"};
    QTest::newRow("falscher Operand") << "fehler.asm" << 1 << ""
                                      << QStringList{"meldung\t" + ok, "meldung\tFalscher Operand <y> in Zeile 2",
                                                     "status\tFalscher Operand <y> in Zeile 2"};
    QTest::newRow("fehlt") << "gibt_es_nicht.asm" << 1 << ""
                           << QStringList{"meldung\tDatei *", "status\tStatus:"};
    QTest::newRow("zu groß") << "riesig.asm" << 1 << ""
                             << QStringList{"meldung\tDatei *", "status\tStatus:"};
    QTest::newRow("100000 Zeilen") << "zeilen.asm" << 1 << ""
                                   << QStringList{"meldung\t" + ok, "meldung\tQuelltext zu lang! Höchstens 65535 Zeilen erlaubt",
                                                  "status\tQuelltext zu lang! Höchstens 65535 Zeilen erlaubt"};
}

void TstTk3Asm::laeufe()
{
    QFETCH(QString, datei);
    QFETCH(int, status);
    QFETCH(QString, erste);
    QFETCH(QStringList, fehler);
    // Shipped files come with a full path, generated ones as a bare name from m_ordner.
    const QString pfad = QFileInfo(datei).isAbsolute() ? datei : m_ordner.filePath(datei);
    const TAusgabe a = tk3({pfad});
    QVERIFY(a.normal);
    QCOMPARE(a.status, status);
    if (erste.isEmpty()) {
        QVERIFY(a.aus.isEmpty());
    } else {
        // The listing covers addresses 000 to 127 however short the program is.
        QCOMPARE(a.aus.size(), 128);
        QCOMPARE(a.aus.first(), erste);
        QVERIFY(a.aus.last().startsWith(QStringLiteral("127:  ")));
    }
    // Comparing the sizes first keeps the index into a.fehler within range below.
    QCOMPARE(a.fehler.size(), fehler.size());
    for (int i = 0; i < fehler.size(); ++i) {
        if (fehler[i].endsWith(QLatin1Char('*')))
            QVERIFY2(a.fehler[i].startsWith(fehler[i].chopped(1)), qPrintable(a.fehler[i]));
        else
            QCOMPARE(a.fehler[i], fehler[i]);
    }
}

void TstTk3Asm::image()
{
    const QString ziel = m_ordner.filePath(QStringLiteral("tabelle.obj"));
    const TAusgabe a = tk3({QStringLiteral("-o"), ziel, beispiele + QStringLiteral("tabelle.asm")});
    QCOMPARE(a.status, 0);
    QFile geschrieben(ziel), ausgeliefert(beispiele + QStringLiteral("tabelle.obj"));
    QVERIFY(geschrieben.open(QIODevice::ReadOnly) && ausgeliefert.open(QIODevice::ReadOnly));
    const QByteArray bytes = geschrieben.readAll();
    // Checked ahead of the contents, so a wrong length is reported as a number.
    QCOMPARE(bytes.size(), 1024);
    QCOMPARE(bytes, ausgeliefert.readAll());

    // A failed run writes no image.
    const QString nichts = m_ordner.filePath(QStringLiteral("nichts.obj"));
    QCOMPARE(tk3({QStringLiteral("-o"), nichts, m_ordner.filePath(QStringLiteral("fehler.asm"))}).status, 1);
    QVERIFY(!QFile::exists(nichts));
}

// The folder "fehlt" is never created, so assembling succeeds and only writing the image fails.
void TstTk3Asm::imageNichtSchreibbar()
{
    const TAusgabe a = tk3({QStringLiteral("-o"), m_ordner.filePath(QStringLiteral("fehlt/x.obj")),
                            beispiele + QStringLiteral("zaehlen.asm")});
    QCOMPARE(a.status, 1);
    // Success message, file message, status, in this order; the indexes below rely on it.
    // "meldung" and its tab are 8 characters, which mid(8) cuts off to compare the bare text.
    QCOMPARE(a.fehler.size(), 3);
    QVERIFY(a.fehler[1].startsWith(QStringLiteral("meldung\tDatei ")));
    QVERIFY(a.fehler[1].contains(QStringLiteral("kann nicht erstellt werden.")));
    // The run did not do its job: the closing status says why, not that it succeeded.
    QCOMPARE(a.fehler[2], QStringLiteral("status\t") + a.fehler[1].mid(8));
}

void TstTk3Asm::aufruf_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("nichts") << QStringList();
    QTest::newRow("-o ohne Wert") << QStringList{"x.asm", "-o"};
    QTest::newRow("unbekannte Option") << QStringList{"--dump", "x.asm"};
    QTest::newRow("zwei Quelltexte") << QStringList{"a.asm", "b.asm"};
}

void TstTk3Asm::aufruf()
{
    QFETCH(QStringList, argumente);
    const TAusgabe a = tk3(argumente);
    // Wrong usage gives 2, a run that failed gives 1. The named sources don't exist here, so 2
    // also shows that the arguments were judged first.
    QCOMPARE(a.status, 2);
    QVERIFY(a.aus.isEmpty());
    QVERIFY(a.fehler.last().startsWith(QStringLiteral("Aufruf: tk3 asm")));
}

void TstTk3Asm::zielIstQuelle_data()
{
    // Run in a folder that holds quelle.asm, a symbolic link verweis.asm to it and a
    // second hard link zweitname.asm; %1 stands for the folder's absolute path, %2 for
    // its own name.
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("derselbe Name") << QStringList{"-o", "quelle.asm", "quelle.asm"};
    QTest::newRow("mit ./") << QStringList{"-o", "./quelle.asm", "quelle.asm"};
    QTest::newRow("absolut und relativ") << QStringList{"-o", "%1/quelle.asm", "quelle.asm"};
    QTest::newRow("über den Ordner") << QStringList{"quelle.asm", "-o", "../%2/quelle.asm"};
    QTest::newRow("Ziel ist Verweis") << QStringList{"-o", "verweis.asm", "quelle.asm"};
    QTest::newRow("Quelle ist Verweis") << QStringList{"-o", "quelle.asm", "verweis.asm"};
    // Resolving paths can't reveal this one: both names are equally real, and only the identity of
    // the file on disk shows that they are the same.
    QTest::newRow("zweiter fester Verweis") << QStringList{"-o", "zweitname.asm", "quelle.asm"};
}

// Each row gets a fresh folder and works on a copy, so an overwritten source would spoil neither
// the next row nor the shipped example.
void TstTk3Asm::zielIstQuelle()
{
    QFETCH(QStringList, argumente);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QFile beispiel(beispiele + QStringLiteral("zaehlen.asm"));
    QVERIFY(beispiel.open(QIODevice::ReadOnly));
    const QByteArray inhalt = beispiel.readAll();
    const QString quelle = ordner.filePath(QStringLiteral("quelle.asm"));
    schreiben(quelle, inhalt);
    const auto pfad = [&](const char *name) { return std::filesystem::path(ordner.filePath(QLatin1String(name)).toStdU16String()); };
    // With an error code the filesystem calls report failure instead of throwing, so a file system
    // without links skips the test. A successful call clears it, which allows reuse.
    std::error_code fehler;
    // The target is relative to the link's own folder, not to the test's working directory.
    std::filesystem::create_symlink("quelle.asm", pfad("verweis.asm"), fehler);
    if (fehler)
        QSKIP("keine symbolischen Verweise in diesem Dateisystem");
    std::filesystem::create_hard_link(pfad("quelle.asm"), pfad("zweitname.asm"), fehler);
    if (fehler)
        QSKIP("keine festen Verweise in diesem Dateisystem");
    // For a folder /tmp/abc, "../%2/quelle.asm" becomes "../abc/quelle.asm", which leads back to
    // the same file from inside it. QFETCH made a local copy, so the row itself stays unchanged.
    for (QString &a : argumente)
        a = a.replace(QStringLiteral("%1"), ordner.path()).replace(QStringLiteral("%2"), QFileInfo(ordner.path()).fileName());

    // Refused before anything runs: no listing, no records, the source as it was.
    const TAusgabe a = tk3(argumente, ordner.path());
    QCOMPARE(a.status, 2);
    QVERIFY(a.aus.isEmpty());
    // Comparing the whole list also proves that no "meldung" or "status" record was printed.
    QCOMPARE(a.fehler, (QStringList{"tk3 asm: -o würde den Quelltext überschreiben", "Aufruf: tk3 asm [-o RAMDATEI] QUELLTEXT"}));
    QFile nachher(quelle);
    QVERIFY(nachher.open(QIODevice::ReadOnly));
    QCOMPARE(nachher.readAll(), inhalt);
}

QTEST_GUILESS_MAIN(TstTk3Asm)
#include "tst_tk3asm.moc"
