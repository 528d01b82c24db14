// Output that cannot be written: a full disk, a closed standard output. tk3 must not
// report success for records nobody got: a teacher's batch trusts exit status 0.
#include "tk3aufruf.h"

#include <QFileInfo>
#include <QTest>

namespace {

const QString mikrocode = QStringLiteral(TK3_TESTDATEN "/tk3micro/mikrocode.dat");
const QString zaehlen = QStringLiteral(TK3_BEISPIELE "/zaehlen.asm");

// Runs tk3 through a shell that redirects its standard output and error first: "exec"
// hands the redirections to tk3 itself, so ">&-" starts it with standard output closed.
TTk3Ergebnis tk3Umgeleitet(const QString &umleitung, const QStringList &argumente)
{
    QProcess p;
    p.start(QStringLiteral("/bin/sh"),
            QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" ") + umleitung, QStringLiteral(TK3_PROGRAMM)}
                + argumente);
    p.waitForFinished(120000);
    TTk3Ergebnis e;
    e.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.err = QString::fromUtf8(p.readAllStandardError());
    return e;
}

} // namespace

class TstTk3Ausgabe : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ausgabeScheitert_data();
    void ausgabeScheitert();
};

void TstTk3Ausgabe::initTestCase()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")) || !QFileInfo::exists(QStringLiteral("/bin/sh")))
        QSKIP("no /dev/full or /bin/sh here");
}

void TstTk3Ausgabe::ausgabeScheitert_data()
{
    QTest::addColumn<QString>("umleitung");   // the shell's redirection for tk3
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("meldung");     // the last line on standard error; empty: none can be read

    const QString voll = QStringLiteral("Die Standardausgabe kann nicht geschrieben werden. "
                                        "Auf dem Datenträger ist kein Platz mehr frei.");
    const QString zu = QStringLiteral("Die Standardausgabe kann nicht geschrieben werden. Sie ist geschlossen.");
    const QList<QPair<const char *, QStringList>> aufrufe{
        {"asm", {"asm", zaehlen}},
        {"keys", {"keys", "1", "PC", "STEP"}},
        {"micro", {"micro", "--microcode", mikrocode, "STEP"}},
        // Many records: the output fails while the upload still runs.
        {"upload", {"upload"}},
        {"upload --bytes", {"upload", "--bytes"}},
    };
    for (const auto &[name, argumente] : aufrufe) {
        const QString befehl = QStringLiteral("tk3 ") + argumente.first() + QStringLiteral(": ");
        QTest::addRow("%s voll", name) << ">/dev/full" << argumente << befehl + voll;
        QTest::addRow("%s geschlossen", name) << ">&-" << argumente << befehl + zu;
        QTest::addRow("%s beide voll", name) << ">/dev/full 2>/dev/full" << argumente << QString();
        QTest::addRow("%s beide geschlossen", name) << ">&- 2>&-" << argumente << QString();
    }
    QTest::newRow("tk3 --version voll") << ">/dev/full" << QStringList{"--version"} << "tk3: " + voll;
    QTest::newRow("keys --help geschlossen") << ">&-" << QStringList{"keys", "--help"} << "tk3 keys: " + zu;
    // A job that failed before it printed anything: its own records end standard error.
    QTest::newRow("asm Fehler voll") << ">/dev/full" << QStringList{"asm", "fehlt.asm"} << QString("status\tStatus:");
}

void TstTk3Ausgabe::ausgabeScheitert()
{
    QFETCH(QString, umleitung);
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    const TTk3Ergebnis e = tk3Umgeleitet(umleitung, argumente);
    QCOMPARE(e.status, 1);
    if (!meldung.isEmpty()) {
        QVERIFY2(e.err.endsWith(QLatin1Char('\n')), qPrintable(e.err));
        const QString letzte = e.err.chopped(1).section(QLatin1Char('\n'), -1);
        QVERIFY2(letzte.startsWith(meldung), qPrintable(e.err));
        // One message, however many writes failed.
        QCOMPARE(e.err.count(QStringLiteral("Standardausgabe")), meldung.count(QStringLiteral("Standardausgabe")));
    }
}

QTEST_GUILESS_MAIN(TstTk3Ausgabe)
#include "tst_tk3ausgabe.moc"
