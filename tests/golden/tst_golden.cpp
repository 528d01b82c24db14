// Runs every command line of faelle.txt through tk3 and compares standard output,
// standard error and the exit status with erwartet/NAME.txt, byte for byte.
// TK3_GOLDEN_NEU=1 writes the files anew instead (then look at the diff before
// committing it: every changed line is a changed behaviour).
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

const QString ordner = QStringLiteral(TK3_GOLDEN);

QByteArray lauf(const QStringList &argumente)
{
    QProcess p;
    p.start(QStringLiteral(TK3_PROGRAMM), argumente);
    if (!p.waitForFinished(120000))
        return "=== tk3 endete nicht\n";
    QByteArray alles = p.readAllStandardOutput();
    alles += "=== stderr\n" + p.readAllStandardError();
    const int status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    alles += "=== status " + QByteArray::number(status) + '\n';
    return alles;
}

} // namespace

class TstGolden : public QObject
{
    Q_OBJECT
private slots:
    void aufzeichnung_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QFile faelle(ordner + QStringLiteral("/faelle.txt"));
        QVERIFY(faelle.open(QIODevice::ReadOnly | QIODevice::Text));
        while (!faelle.atEnd()) {
            const QString zeile = QString::fromUtf8(faelle.readLine()).trimmed();
            if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
                continue;
            const qsizetype tab = zeile.indexOf(QLatin1Char('\t'));
            QVERIFY2(tab > 0, qPrintable(zeile));
            QString rest = zeile.mid(tab + 1);
            rest.replace(QStringLiteral("@B@"), QStringLiteral(TK3_BEISPIELE)).replace(QStringLiteral("@G@"), ordner);
            QTest::newRow(qPrintable(zeile.left(tab))) << rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
    }

    void aufzeichnung()
    {
        QFETCH(QStringList, argumente);
        const QByteArray ist = lauf(argumente);
        // The folders differ between machines; the records name them as given.
        QByteArray vergleichbar = ist;
        vergleichbar.replace(QByteArray(TK3_BEISPIELE), "@B@").replace(ordner.toUtf8(), "@G@");
        const QString pfad = ordner + QStringLiteral("/erwartet/") + QLatin1String(QTest::currentDataTag())
                             + QStringLiteral(".txt");
        if (qEnvironmentVariableIntValue("TK3_GOLDEN_NEU") == 1) {
            QFile neu(pfad);
            QVERIFY(neu.open(QIODevice::WriteOnly));
            neu.write(vergleichbar);
            return;
        }
        QFile erwartet(pfad);
        QVERIFY2(erwartet.open(QIODevice::ReadOnly), qPrintable(pfad + QStringLiteral(" fehlt (TK3_GOLDEN_NEU=1)")));
        const QByteArray soll = erwartet.readAll();
        if (vergleichbar == soll)
            return;
        // The first differing line says more than two whole files.
        const QList<QByteArray> a = vergleichbar.split('\n');
        const QList<QByteArray> b = soll.split('\n');
        for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
            const QByteArray x = a.value(i);
            const QByteArray y = b.value(i);
            if (x != y)
                QFAIL(qPrintable(QStringLiteral("Zeile %1: ist \"%2\", soll \"%3\"")
                                     .arg(i + 1)
                                     .arg(QString::fromUtf8(x), QString::fromUtf8(y))));
        }
    }
};

QTEST_GUILESS_MAIN(TstGolden)
#include "tst_golden.moc"
