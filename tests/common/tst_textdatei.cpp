// Text files at the edges of the file system: saving onto a really full file system
// (a tiny tmpfs, mounted when the test runs as root) through every writer of the kit,
// and reading what is not a regular file (FIFO, device, folder) without blocking.
#include "abbruch.h"
#include "asmdatei.h"
#include "ramdatei.h"
#include "textdatei.h"

#include "../cli/tk3aufruf.h"
#include "../support/kleinesdateisystem.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>
#include <thread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The "meldung" record about the file among those tk3 printed on either output (tk3 asm
// reports the assembly's success first), without its record name.
QString tk3Meldung(const TTk3Ergebnis &e)
{
    const QStringList zeilen = e.aus + e.err.split(QLatin1Char('\n'));
    for (const QString &z : zeilen) {
        if (z.startsWith(QLatin1String("meldung\tDatei ")))
            return z.mid(8);
    }
    return zeilen.join(QLatin1Char('\n'));
}

enum class TSchreiber { RamDatei, Quelltext, Tk3KeysSave, Tk3AsmO };

// While a read blocks on a FIFO, opens its other end after a while and closes it again:
// the read then ends, so a missing refusal fails the test instead of hanging it.
class TFifoWaechter
{
public:
    explicit TFifoWaechter(const QString &fifo)
        : m_faden([this, name = QFile::encodeName(fifo)] {
              auto ende = m_ende.get_future();
              while (ende.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0)
                      ::close(fd);
              }
          })
    {
    }
    ~TFifoWaechter()
    {
        m_ende.set_value();
        m_faden.join();
    }

private:
    std::promise<void> m_ende;
    std::thread m_faden;
};

} // namespace

Q_DECLARE_METATYPE(TSchreiber)

class TstTextdatei : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void vollesDateisystem_data();
    void vollesDateisystem();
    void keineGewoehnlicheDatei_data();
    void keineGewoehnlicheDatei();
    void verweisAufGewoehnlicheDateiWirdGelesen();
    void kodierungErkennen_data();
    void kodierungErkennen();
    void utf8DateienLaden();
    void fremdesZeichenWirdVerweigert_data();
    void fremdesZeichenWirdVerweigert();

private:
    QTemporaryDir m_dir;
};

void TstTextdatei::vollesDateisystem_data()
{
    QTest::addColumn<TSchreiber>("schreiber");
    QTest::addColumn<bool>("vorhanden"); // an old file of that name is there

    const std::pair<const char *, TSchreiber> schreiber[] = {
        {"RAM-Datei", TSchreiber::RamDatei},
        {"Quelltext", TSchreiber::Quelltext},
        {"tk3 keys --save", TSchreiber::Tk3KeysSave},
        {"tk3 asm -o", TSchreiber::Tk3AsmO},
    };
    for (const auto &[name, s] : schreiber) {
        QTest::addRow("%s, alte Datei", name) << s << true;
        QTest::addRow("%s, neue Datei", name) << s << false;
    }
}

void TstTextdatei::vollesDateisystem()
{
    QFETCH(TSchreiber, schreiber);
    QFETCH(bool, vorhanden);
    if (::geteuid() != 0)
        QSKIP("mounting a small tmpfs needs root");

    const QString punkt = m_dir.filePath(QStringLiteral("voll"));
    QVERIFY(QDir().mkpath(punkt));
    const TKleinesDateisystem fs(punkt);
    if (!fs.eingehaengt())
        QSKIP(qPrintable(QStringLiteral("tmpfs cannot be mounted: ") + fs.grund()));

    const QString ziel = QDir(punkt).filePath(schreiber == TSchreiber::Quelltext ? QStringLiteral("prog.asm")
                                                                                 : QStringLiteral("prog.obj"));
    // The old file: a RAM image unlike anything the writers produce, so that any change shows.
    QByteArray alt;
    for (int i = 0; i < 128; ++i)
        alt += "07." + QByteArray::number(100 + i) + "\r\n";
    if (vorhanden) {
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(alt), alt.size());
        QVERIFY(f.flush());
    }
    QVERIFY2(fuellen(QDir(punkt).filePath(QStringLiteral("fuellung"))), "the file system did not fill up");

    QString meldung;
    switch (schreiber) {
    case TSchreiber::RamDatei:
    case TSchreiber::Quelltext:
        try {
            if (schreiber == TSchreiber::RamDatei)
                ramDateiSchreiben(ziel, QStringList(128, QStringLiteral("01.000")));
            else
                quelltextSchreiben(ziel, QStringList{QStringLiteral("progr:"), QStringLiteral("  hlt"), QStringLiteral("ende")});
            QFAIL("the save reported success on a full file system");
        } catch (const TDateiFehler &f) {
            meldung = f.meldung();
        }
        break;
    case TSchreiber::Tk3KeysSave: {
        // As a user saves a loaded program again: --image and --save name the same file.
        QStringList argumente{QStringLiteral("keys")};
        if (vorhanden)
            argumente << QStringLiteral("--image") << ziel;
        argumente << QStringLiteral("--save") << ziel << QStringLiteral("1");
        const TTk3Ergebnis e = tk3(argumente);
        QCOMPARE(e.status, 1);
        meldung = tk3Meldung(e);
        break;
    }
    case TSchreiber::Tk3AsmO: {
        const TTk3Ergebnis e = tk3({QStringLiteral("asm"), QStringLiteral("-o"), ziel,
                                    QStringLiteral(TK3_TESTDATEN "/../../beispiele/zaehlen.asm")});
        QCOMPARE(e.status, 1);
        meldung = tk3Meldung(e);
        break;
    }
    }

    // The old file survives byte for byte; a new one does not appear, not even empty,
    // and no temporary file is left behind.
    if (vorhanden)
        QCOMPARE(lesen(ziel), alt);
    else
        QVERIFY(!QFile::exists(ziel));
    QStringList erwartet{QStringLiteral("fuellung")};
    if (vorhanden)
        erwartet << QFileInfo(ziel).fileName();
    erwartet.sort();
    QCOMPARE(QDir(punkt).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), erwartet);

    const QString anfang = QStringLiteral("Datei %1 kann nicht erstellt werden. ").arg(QDir::toNativeSeparators(ziel));
    QVERIFY2(meldung.startsWith(anfang) && meldung.size() > anfang.size(), qPrintable(meldung));
}

void TstTextdatei::keineGewoehnlicheDatei_data()
{
    QTest::addColumn<QString>("pfad"); // "fifo" and "verweis" are made in the test folder

    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("Verweis auf eine FIFO") << QStringLiteral("verweis");
    QTest::newRow("/dev/null") << QStringLiteral("/dev/null");
    QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero");
    QTest::newRow("Ordner") << m_dir.path();
}

void TstTextdatei::keineGewoehnlicheDatei()
{
    QFETCH(QString, pfad);
    const QString fifo = m_dir.filePath(QStringLiteral("fifo"));
    if (!QFile::exists(fifo))
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString verweis = m_dir.filePath(QStringLiteral("verweis"));
    if (!QFileInfo(verweis).isSymLink())
        QVERIFY(QFile::link(fifo, verweis));
    if (pfad == QLatin1String("fifo"))
        pfad = fifo;
    else if (pfad == QLatin1String("verweis"))
        pfad = verweis;

    const TFifoWaechter waechter(fifo);
    try {
        ramDateiLesen(pfad);
        QFAIL("no failure");
    } catch (const TDateiFehler &f) {
        QCOMPARE(f.meldung(), QStringLiteral("Datei %1 kann nicht geöffnet werden. Die Datei ist keine gewöhnliche Datei.")
                                  .arg(QDir::toNativeSeparators(pfad)));
    }
    // The assembler's source file is read the same way.
    QVERIFY_THROWS_EXCEPTION(TDateiFehler, quelltextLesen(pfad));
}

void TstTextdatei::verweisAufGewoehnlicheDateiWirdGelesen()
{
    const QString datei = m_dir.filePath(QStringLiteral("echt.obj"));
    {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("04.005\r\n");
    }
    const QString verweis = m_dir.filePath(QStringLiteral("echt-verweis.obj"));
    QVERIFY(QFile::link(datei, verweis));
    QCOMPARE(ramDateiLesen(verweis).value(0), QStringLiteral("04.005"));
}

void TstTextdatei::kodierungErkennen_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("nur ASCII") << QByteArray("05.127\r\n") << QStringLiteral("05.127\r\n");
    QTest::newRow("CP1252 ä") << QByteArray("Z\xE4hler") << QStringLiteral("Zähler");
    QTest::newRow("CP1252 €") << QByteArray("\x80") << QStringLiteral("€");
    QTest::newRow("UTF-8 ä") << QByteArray("Z\xC3\xA4hler") << QStringLiteral("Zähler");
    QTest::newRow("UTF-8 €") << QByteArray("\xE2\x82\xAC") << QStringLiteral("€");
    QTest::newRow("UTF-8 mit BOM, nur ASCII") << QByteArray("\xEF\xBB\xBF" "05.127") << QStringLiteral("05.127");
    QTest::newRow("UTF-8 mit BOM, ä") << QByteArray("\xEF\xBB\xBF\xC3\xA4") << QStringLiteral("ä");
    // After the mark the file says it is UTF-8: a broken sequence is not read as CP1252.
    QTest::newRow("BOM, dann kaputt") << QByteArray("\xEF\xBB\xBF\xE4") << QStringLiteral("\uFFFD");
    // Not valid UTF-8 anywhere: the whole file is CP1252, also its valid-looking parts.
    QTest::newRow("gemischt") << QByteArray("\xC3\xA4 \xE4") << QStringLiteral("Ã¤ ä");
    QTest::newRow("überlanges UTF-8") << QByteArray("\xC0\xAF") << QStringLiteral("À¯");
    QTest::newRow("Ersatzzeichen-Hälfte") << QByteArray("\xED\xA0\x80") << QStringLiteral("í\u00A0€");
    QTest::newRow("abgeschnittenes UTF-8") << QByteArray("a\xC3") << QStringLiteral("aÃ");
    // NUL ends the text before the encoding is decided: what follows it does not count.
    QTest::newRow("NUL, dann CP1252") << QByteArray("\xC3\xA4\0\xE4", 4) << QStringLiteral("ä");
    QTest::newRow("BOM, NUL") << QByteArray("\xEF\xBB\xBF" "a\0b", 6) << QStringLiteral("a");
}

void TstTextdatei::kodierungErkennen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(textDekodieren(bytes), text);
}

// A RAM image and an assembler source saved as UTF-8 (with and without the mark) by an
// editor load like their CP1252 twins.
void TstTextdatei::utf8DateienLaden()
{
    const auto schreiben = [&](const QString &name, const QByteArray &inhalt) {
        const QString pfad = m_dir.filePath(name);
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
            return QString();
        return pfad;
    };
    const QString ram = schreiben(QStringLiteral("bom.obj"), "\xEF\xBB\xBF" "05.127\n17.002\n");
    const QStringList zellen = ramDateiLesen(ram);
    QCOMPARE(zellen.size(), ramZellen);
    QCOMPARE(zellen[0], QStringLiteral("05.127"));
    QCOMPARE(zellen[1], QStringLiteral("17.002"));

    const QString quelle = schreiben(QStringLiteral("utf8.asm"), "// Z\xC3\xA4hler f\xC3\xBCr \xE2\x82\xAC\nprogr:\n");
    QCOMPARE(quelltextLesen(quelle), (QStringList{QStringLiteral("// Zähler für €"), QStringLiteral("progr:")}));
}

void TstTextdatei::fremdesZeichenWirdVerweigert_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("grund");

    QTest::newRow("ł in Zeile 2") << QStringList{QStringLiteral("progr:"), QStringLiteral("// Łódź")}
                                   << QStringLiteral("Das Zeichen „Ł“ (U+0141) in Zeile 2 gibt es in der Windows-Codepage "
                                                     "1252 nicht; bitte ersetzen.");
    QTest::newRow("Emoji") << QStringList{QStringLiteral("a \U0001F600")}
                           << QStringLiteral("Das Zeichen „\U0001F600“ (U+1F600) in Zeile 1 gibt es in der Windows-Codepage "
                                             "1252 nicht; bitte ersetzen.");
}

// A character CP1252 lacks is refused with its name; the old file stays, nothing becomes "?".
void TstTextdatei::fremdesZeichenWirdVerweigert()
{
    QFETCH(QStringList, zeilen);
    QFETCH(QString, grund);
    const QString pfad = m_dir.filePath(QStringLiteral("quelle.asm"));
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("alt\r\n");
    }
    try {
        zeilenSchreiben(pfad, zeilen);
        QFAIL("written");
    } catch (const TDateiFehler &f) {
        QCOMPARE(f.meldung(), QStringLiteral("Datei %1 kann nicht erstellt werden. %2").arg(QDir::toNativeSeparators(pfad), grund));
    }
    QCOMPARE(lesen(pfad), QByteArray("alt\r\n"));

    // Everything CP1252 has is written, the euro sign and the letters above 0x9F included.
    zeilenSchreiben(pfad, {QStringLiteral("€ äöüß")});
    QCOMPARE(lesen(pfad), QByteArray("\x80 \xE4\xF6\xFC\xDF\r\n"));
}

QTEST_GUILESS_MAIN(TstTextdatei)
#include "tst_textdatei.moc"
