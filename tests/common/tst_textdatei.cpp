// Text files at the edges of the file system: saving onto a really full file system
// (a tiny tmpfs, mounted when the test runs as root) and past the file-size limit through
// every writer of the kit, the same failures injected at every step of a save, saving
// onto what is no regular file and over a file whose owner and mode must stay, and
// reading what is not a regular file (FIFO, device, folder) without blocking.
#include "abbruch.h"
#include "asmdatei.h"
#include "ramdatei.h"
#include "schreibstoerung.h"
#include "textdatei.h"

#include "../cli/tk3aufruf.h"
#include "../support/kleinesdateisystem.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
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

struct TGespeichert
{
    int status = -1;    // tk3's exit status; 0 or 1 for the library's writers
    QString meldung;    // the failure's message, "" after a save
    QString asmStatus;  // tk3 asm: its closing status record
};

// Saves a program through one of the kit's writers onto ziel. With ladenVorher tk3 keys
// opens ziel first, as a user saves a loaded program again.
TGespeichert speichern(TSchreiber schreiber, const QString &ziel, bool ladenVorher = false)
{
    TGespeichert g;
    switch (schreiber) {
    case TSchreiber::RamDatei:
    case TSchreiber::Quelltext:
        try {
            if (schreiber == TSchreiber::RamDatei)
                ramDateiSchreiben(ziel, QStringList(128, QStringLiteral("01.000")));
            else
                quelltextSchreiben(ziel, QStringList{QStringLiteral("progr:"), QStringLiteral("  hlt"), QStringLiteral("ende")});
            g.status = 0;
        } catch (const TDateiFehler &f) {
            g.status = 1;
            g.meldung = f.meldung();
        }
        break;
    case TSchreiber::Tk3KeysSave: {
        QStringList argumente{QStringLiteral("keys")};
        if (ladenVorher)
            argumente << QStringLiteral("--image") << ziel;
        argumente << QStringLiteral("--save") << ziel << QStringLiteral("1");
        const TTk3Ergebnis e = tk3(argumente);
        g.status = e.status;
        if (e.status != 0)
            g.meldung = tk3Meldung(e);
        break;
    }
    case TSchreiber::Tk3AsmO: {
        const TTk3Ergebnis e = tk3({QStringLiteral("asm"), QStringLiteral("-o"), ziel,
                                    QStringLiteral(TK3_TESTDATEN "/../../beispiele/zaehlen.asm")});
        g.status = e.status;
        if (e.status != 0)
            g.meldung = tk3Meldung(e);
        g.asmStatus = e.err.trimmed().section(QLatin1Char('\n'), -1);
        break;
    }
    }
    return g;
}

// What speichern() writes without ladenVorher.
QByteArray gespeichert(TSchreiber schreiber)
{
    switch (schreiber) {
    case TSchreiber::RamDatei:
        return QByteArray("01.000\r\n").repeated(128);
    case TSchreiber::Quelltext:
        return "progr:\r\n  hlt\r\nende\r\n";
    case TSchreiber::Tk3KeysSave:
        return QByteArray("00.000\r\n").repeated(128); // the memory after the start-up reset
    case TSchreiber::Tk3AsmO:
        return lesen(QStringLiteral(TK3_TESTDATEN "/../../beispiele/zaehlen.obj"));
    }
    return {};
}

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

// The reason the kit gives for a full disk and for a file grown past the system's limit.
const QString keinPlatz = QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
const QString zuGross = QStringLiteral("Die Datei wird größer, als das System zulässt.");

QString erstellenMeldung(const QString &pfad, const QString &grund)
{
    return QStringLiteral("Datei %1 kann nicht erstellt werden. %2").arg(QDir::toNativeSeparators(pfad), grund);
}

QStringList eintraege(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

// A RAM image unlike anything the writers produce, so that any change shows.
QByteArray altesAbbild()
{
    QByteArray alt;
    for (int i = 0; i < 128; ++i)
        alt += "07." + QByteArray::number(100 + i) + "\r\n";
    return alt;
}

// While it lives, files of this process and its children may grow to grenze bytes; a
// write beyond is cut short (EFBIG), as on a disk whose quota ends in mid-write. That is
// where Qt reports only "Unknown error". The signal the kernel sends is ignored.
class TDateiGrenze
{
public:
    explicit TDateiGrenze(rlim_t grenze)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_vorher);
        rlimit neu = m_vorher;
        neu.rlim_cur = grenze;
        m_gesetzt = ::setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    ~TDateiGrenze()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_vorher);
        std::signal(SIGXFSZ, m_signal);
    }
    TDateiGrenze(const TDateiGrenze &) = delete;
    TDateiGrenze &operator=(const TDateiGrenze &) = delete;
    bool gesetzt() const { return m_gesetzt; }

private:
    rlimit m_vorher {};
    void (*m_signal)(int) = nullptr;
    bool m_gesetzt = false;
};

// What a save must not touch: something at a name that is no regular file, made in a
// test folder (a terminal is made where the system makes them, /dev/pts). Kept open
// while the object lives: the terminal's master side and the socket's listener.
class TBesonderesZiel
{
public:
    TBesonderesZiel(const QString &art, const QString &ordner)
    {
        if (anlegen(art, ordner))
            m_bereit = ::lstat(name(m_pfad).constData(), &m_vorher) == 0;
    }
    ~TBesonderesZiel()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TBesonderesZiel(const TBesonderesZiel &) = delete;
    TBesonderesZiel &operator=(const TBesonderesZiel &) = delete;

    bool bereit() const { return m_bereit; }
    bool ueberspringen() const { return m_ueberspringen; } // the system does not let us make it
    const QString &grund() const { return m_grund; }
    const QString &pfad() const { return m_pfad; }
    // The same thing still lies at the name (a link still a link to the same FIFO) and
    // nothing reached a terminal.
    bool unveraendert() const
    {
        struct stat jetzt {};
        if (::lstat(name(m_pfad).constData(), &jetzt) != 0 || jetzt.st_ino != m_vorher.st_ino
            || jetzt.st_mode != m_vorher.st_mode)
            return false;
        if (S_ISLNK(jetzt.st_mode)) {
            struct stat ziel {};
            if (::stat(name(m_pfad).constData(), &ziel) != 0 || !S_ISFIFO(ziel.st_mode))
                return false;
        }
        char byte;
        return !(S_ISCHR(jetzt.st_mode) && m_fd >= 0 && ::read(m_fd, &byte, 1) > 0);
    }

private:
    static QByteArray name(const QString &pfad) { return QFile::encodeName(pfad); }

    // Makes the thing; false (with the reason) when that failed.
    bool anlegen(const QString &art, const QString &ordner)
    {
        const auto fehlschlag = [&](const char *was) {
            m_grund = QStringLiteral("%1: %2").arg(QLatin1String(was), QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        };
        const QString fifo = QDir(ordner).filePath(QStringLiteral("fifo"));
        if (art == QLatin1String("FIFO") || art == QLatin1String("Verweis auf eine FIFO")) {
            m_pfad = fifo;
            if (::mkfifo(name(fifo).constData(), 0600) != 0)
                return fehlschlag("mkfifo");
            if (art == QLatin1String("Verweis auf eine FIFO")) {
                m_pfad = QDir(ordner).filePath(QStringLiteral("verweis.obj"));
                if (::symlink(name(fifo).constData(), name(m_pfad).constData()) != 0)
                    return fehlschlag("symlink");
            }
        } else if (art == QStringLiteral("Gerät wie /dev/null")) {
            m_pfad = QDir(ordner).filePath(QStringLiteral("null"));
            if (::mknod(name(m_pfad).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                m_ueberspringen = true;
                return fehlschlag("mknod (needs root)");
            }
        } else if (art == QLatin1String("Terminal")) {
            m_fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
            if (m_fd < 0 || ::grantpt(m_fd) != 0 || ::unlockpt(m_fd) != 0)
                return fehlschlag("posix_openpt");
            m_pfad = QFile::decodeName(::ptsname(m_fd));
        } else if (art == QLatin1String("Socket")) {
            m_pfad = QDir(ordner).filePath(QStringLiteral("sock"));
            sockaddr_un adresse {};
            adresse.sun_family = AF_UNIX;
            const QByteArray n = QFile::encodeName(m_pfad);
            if (size_t(n.size()) >= sizeof adresse.sun_path) {
                m_ueberspringen = true;
                m_grund = QStringLiteral("socket path too long");
                return false;
            }
            std::memcpy(adresse.sun_path, n.constData(), size_t(n.size()));
            m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) != 0)
                return fehlschlag("socket");
        } else if (art == QLatin1String("Ordner")) {
            m_pfad = QDir(ordner).filePath(QStringLiteral("ordner.obj"));
            if (::mkdir(name(m_pfad).constData(), 0700) != 0)
                return fehlschlag("mkdir");
        } else {
            m_grund = QStringLiteral("unknown kind ") + art;
            return false;
        }
        return true;
    }

    QString m_pfad;
    QString m_grund;
    int m_fd = -1;
    bool m_bereit = false;
    bool m_ueberspringen = false;
    struct stat m_vorher {};
};

} // namespace

Q_DECLARE_METATYPE(TSchreiber)
Q_DECLARE_METATYPE(TSchreibSchritt)

class TstTextdatei : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void schreibfehlerDesSystems_data();
    void schreibfehlerDesSystems();
    void gestoertesSchreiben_data();
    void gestoertesSchreiben();
    void ordnerOhneSchreibrecht_data();
    void ordnerOhneSchreibrecht();
    void dateiOhneSchreibrecht();
    void besondereZiele_data();
    void besondereZiele();
    void besitzUndRechteBleiben_data();
    void besitzUndRechteBleiben();
    void fremdeDateiOhneRechtAufDenBesitz();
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

void TstTextdatei::schreibfehlerDesSystems_data()
{
    QTest::addColumn<TSchreiber>("schreiber");
    QTest::addColumn<bool>("vorhanden"); // an old file of that name is there
    QTest::addColumn<bool>("tmpfs");     // a full tmpfs (root only); else the file-size limit

    const std::pair<const char *, TSchreiber> schreiber[] = {
        {"RAM-Datei", TSchreiber::RamDatei},
        {"Quelltext", TSchreiber::Quelltext},
        {"tk3 keys --save", TSchreiber::Tk3KeysSave},
        {"tk3 asm -o", TSchreiber::Tk3AsmO},
    };
    for (const auto &[name, s] : schreiber) {
        QTest::addRow("volles Dateisystem, %s, alte Datei", name) << s << true << true;
        QTest::addRow("volles Dateisystem, %s, neue Datei", name) << s << false << true;
        QTest::addRow("Dateigrößengrenze, %s, alte Datei", name) << s << true << false;
        QTest::addRow("Dateigrößengrenze, %s, neue Datei", name) << s << false << false;
    }
}

// Real failures of the system while the data is written: a full disk (where Qt names
// the reason in English, or not at all when a write was cut short) and a write cut short
// by the file-size limit (where Qt says "Unknown error" and commit() would put the
// truncated file in place). The old file survives byte for byte, no new one appears,
// and the message names the file and the reason in German.
void TstTextdatei::schreibfehlerDesSystems()
{
    QFETCH(TSchreiber, schreiber);
    QFETCH(bool, vorhanden);
    QFETCH(bool, tmpfs);
    if (tmpfs && ::geteuid() != 0)
        QSKIP("mounting a small tmpfs needs root");

    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString punkt = dir.filePath(QStringLiteral("ziel"));
    QVERIFY(QDir().mkpath(punkt));
    std::optional<TKleinesDateisystem> fs;
    if (tmpfs) {
        fs.emplace(punkt);
        if (!fs->eingehaengt())
            QSKIP(qPrintable(QStringLiteral("tmpfs cannot be mounted: ") + fs->grund()));
    }

    const QString ziel = QDir(punkt).filePath(schreiber == TSchreiber::Quelltext ? QStringLiteral("prog.asm")
                                                                                 : QStringLiteral("prog.obj"));
    const QByteArray alt = altesAbbild();
    if (vorhanden) {
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(alt), alt.size());
        QVERIFY(f.flush());
    }
    QStringList erwartet;
    if (vorhanden)
        erwartet << QFileInfo(ziel).fileName();
    if (tmpfs) {
        QVERIFY2(fuellen(QDir(punkt).filePath(QStringLiteral("fuellung"))), "the file system did not fill up");
        erwartet << QStringLiteral("fuellung");
    }
    erwartet.sort();

    TGespeichert g;
    if (tmpfs) {
        g = speichern(schreiber, ziel, vorhanden);
    } else {
        const TDateiGrenze grenze(16); // below the smallest file written
        QVERIFY(grenze.gesetzt());
        g = speichern(schreiber, ziel, vorhanden);
    }

    QCOMPARE(g.status, 1);
    if (vorhanden)
        QCOMPARE(lesen(ziel), alt);
    else
        QVERIFY(!QFile::exists(ziel));
    // No temporary file is left behind.
    QCOMPARE(eintraege(punkt), erwartet);
    QCOMPARE(g.meldung, erstellenMeldung(ziel, tmpfs ? keinPlatz : zuGross));
    if (schreiber == TSchreiber::Tk3AsmO)
        QCOMPARE(g.asmStatus, QStringLiteral("status\t") + g.meldung);
}

void TstTextdatei::gestoertesSchreiben_data()
{
    QTest::addColumn<TSchreibSchritt>("schritt");
    QTest::addColumn<int>("fehlerNummer");
    QTest::addColumn<bool>("vorhanden");
    QTest::addColumn<QString>("grund");

    const std::pair<const char *, TSchreibSchritt> schritte[] = {
        {"Öffnen", TSchreibSchritt::Oeffnen},       {"Schreiben", TSchreibSchritt::Schreiben},
        {"Leeren", TSchreibSchritt::Leeren},        {"Sichern", TSchreibSchritt::Sichern},
        {"Festschreiben", TSchreibSchritt::Festschreiben},
    };
    for (const auto &[name, schritt] : schritte) {
        QTest::addRow("%s, voll, alte Datei", name) << schritt << ENOSPC << true << keinPlatz;
        QTest::addRow("%s, voll, neue Datei", name) << schritt << ENOSPC << false << keinPlatz;
    }
    // The other reasons a disk gives, each a German sentence.
    QTest::newRow("Kontingent") << TSchreibSchritt::Schreiben << EDQUOT << true
                                << QStringLiteral("Das Speicherkontingent auf dem Datenträger ist ausgeschöpft.");
    QTest::newRow("schreibgeschützt") << TSchreibSchritt::Oeffnen << EROFS << true
                                      << QStringLiteral("Der Datenträger ist schreibgeschützt.");
    QTest::newRow("Ein-/Ausgabefehler")
        << TSchreibSchritt::Sichern << EIO << true
        << QStringLiteral("Beim Zugriff auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.");
    QTest::newRow("zu groß") << TSchreibSchritt::Leeren << EFBIG << false << zuGross;
    QTest::newRow("ohne Fehlernummer") << TSchreibSchritt::Festschreiben << 0 << true
                                       << QStringLiteral("Das System hat keinen Grund genannt.");
}

// Every step of a save can fail, for every user: the old file stays byte for byte, no
// new or temporary file appears, and the message names the file and the reason. Once
// the failure is gone, the next save succeeds.
void TstTextdatei::gestoertesSchreiben()
{
    QFETCH(TSchreibSchritt, schritt);
    QFETCH(int, fehlerNummer);
    QFETCH(bool, vorhanden);
    QFETCH(QString, grund);

    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ziel = dir.filePath(QStringLiteral("prog.obj"));
    const QByteArray alt = altesAbbild();
    if (vorhanden)
        QCOMPARE(dateiSchreiben(ziel, alt), ziel);

    {
        const TSchreibStoerungAktiv stoerung({schritt, fehlerNummer});
        const TGespeichert g = speichern(TSchreiber::RamDatei, ziel);
        QCOMPARE(g.status, 1);
        QCOMPARE(g.meldung, erstellenMeldung(ziel, grund));
    }
    if (vorhanden)
        QCOMPARE(lesen(ziel), alt);
    else
        QVERIFY(!QFile::exists(ziel));
    QCOMPARE(eintraege(dir.path()), vorhanden ? QStringList{QStringLiteral("prog.obj")} : QStringList{});

    QCOMPARE(speichern(TSchreiber::RamDatei, ziel).status, 0);
    QCOMPARE(lesen(ziel), gespeichert(TSchreiber::RamDatei));
}

void TstTextdatei::ordnerOhneSchreibrecht_data()
{
    QTest::addColumn<bool>("vorhanden"); // an old file of that name is there
    QTest::addColumn<bool>("echt");      // a folder without the right to write (not for root); else the seam
    QTest::newRow("alte Datei") << true << false;
    QTest::newRow("neue Datei") << false << false;
    QTest::newRow("alte Datei, Ordner ohne Schreibrecht") << true << true;
    QTest::newRow("neue Datei, Ordner ohne Schreibrecht") << false << true;
}

// The other way round: a write-protected file in a folder the user may write is not
// blamed on the folder.
void TstTextdatei::dateiOhneSchreibrecht()
{
    if (::geteuid() == 0)
        QSKIP("root may write every file");
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ziel = dir.filePath(QStringLiteral("prog.obj"));
    const QByteArray alt = altesAbbild();
    QCOMPARE(dateiSchreiben(ziel, alt), ziel);
    QVERIFY(QFile::setPermissions(ziel, QFile::ReadOwner));
    const TGespeichert g = speichern(TSchreiber::RamDatei, ziel);
    QCOMPARE(g.status, 1);
    QVERIFY2(g.meldung.startsWith(erstellenMeldung(ziel, QString())), qPrintable(g.meldung));
    QVERIFY2(!g.meldung.contains(QStringLiteral("Ordner")), qPrintable(g.meldung));
    QCOMPARE(lesen(ziel), alt);
}

// A save writes a new file beside the old one and puts it in its place: in a folder the
// user may not write that fails even for a writable file. The message says it is the
// folder (not the file) and that the old file stays; nothing in the folder changes.
void TstTextdatei::ordnerOhneSchreibrecht()
{
    QFETCH(bool, vorhanden);
    QFETCH(bool, echt);
    if (echt && ::geteuid() == 0)
        QSKIP("root may write into every folder");
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ziel = dir.filePath(QStringLiteral("prog.obj"));
    const QByteArray alt = altesAbbild();
    if (vorhanden)
        QCOMPARE(dateiSchreiben(ziel, alt), ziel);
    const QByteArray ordnerName = QFile::encodeName(dir.path());
    const auto rechteZurueck = qScopeGuard([&] { ::chmod(ordnerName.constData(), 0700); });
    std::optional<TSchreibStoerungAktiv> stoerung;
    if (echt)
        QCOMPARE(::chmod(ordnerName.constData(), 0500), 0);
    else
        stoerung.emplace(TSchreibStoerung{TSchreibSchritt::Oeffnen, EACCES});

    const TGespeichert g = speichern(TSchreiber::RamDatei, ziel);
    stoerung.reset();
    QCOMPARE(g.status, 1);
    const QString ordner = QDir::toNativeSeparators(dir.path());
    QCOMPARE(g.meldung, erstellenMeldung(ziel, vorhanden ? QStringLiteral("Der Ordner %1 ist schreibgeschützt. Die Datei wird "
                                                                          "über eine neue Datei in diesem Ordner ersetzt; die "
                                                                          "alte Datei bleibt unverändert.")
                                                                .arg(ordner)
                                                         : QStringLiteral("Der Ordner %1 ist schreibgeschützt.").arg(ordner)));
    if (vorhanden)
        QCOMPARE(lesen(ziel), alt);
    QCOMPARE(eintraege(dir.path()), vorhanden ? QStringList{QStringLiteral("prog.obj")} : QStringList{});
}

void TstTextdatei::besondereZiele_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<TSchreiber>("schreiber");

    const std::pair<const char *, TSchreiber> schreiber[] = {
        {"RAM-Datei", TSchreiber::RamDatei},
        {"tk3 keys --save", TSchreiber::Tk3KeysSave},
        {"tk3 asm -o", TSchreiber::Tk3AsmO},
    };
    for (const char *art : {"FIFO", "Gerät wie /dev/null", "Terminal", "Socket", "Ordner", "Verweis auf eine FIFO"}) {
        for (const auto &[name, s] : schreiber)
            QTest::addRow("%s, %s", art, name) << QString::fromUtf8(art) << s;
    }
}

// Saving onto what is no regular file is refused before anything is written: the FIFO,
// device, terminal, socket or folder stays as it was (QSaveFile alone would put a regular
// file in its place and report success), and tk3 fails with the message.
void TstTextdatei::besondereZiele()
{
    QFETCH(QString, art);
    QFETCH(TSchreiber, schreiber);

    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const TBesonderesZiel ziel(art, dir.path());
    if (ziel.ueberspringen())
        QSKIP(qPrintable(ziel.grund()));
    QVERIFY2(ziel.bereit(), qPrintable(ziel.grund()));

    const QStringList vorher = eintraege(dir.path());
    const TGespeichert g = speichern(schreiber, ziel.pfad());
    QCOMPARE(g.status, 1);
    const QString meldung = erstellenMeldung(ziel.pfad(), QStringLiteral("Die Datei ist keine gewöhnliche Datei."));
    QCOMPARE(g.meldung, meldung);
    if (schreiber == TSchreiber::Tk3AsmO)
        QCOMPARE(g.asmStatus, QStringLiteral("status\t") + meldung);
    QVERIFY(ziel.unveraendert());
    QCOMPARE(eintraege(dir.path()), vorher); // no temporary file beside it
}

void TstTextdatei::besitzUndRechteBleiben_data()
{
    QTest::addColumn<TSchreiber>("schreiber");
    QTest::addColumn<bool>("ueberVerweis"); // saved through a symbolic link to the file
    QTest::addColumn<bool>("fremd");        // the file belongs to another user (set up as root)
    QTest::addColumn<int>("modus");

    const std::pair<const char *, TSchreiber> schreiber[] = {
        {"RAM-Datei", TSchreiber::RamDatei},
        {"tk3 keys --save", TSchreiber::Tk3KeysSave},
    };
    for (const auto &[name, s] : schreiber) {
        QTest::addRow("0640, %s", name) << s << false << false << 0640;
        QTest::addRow("0640 über Verweis, %s", name) << s << true << false << 0640;
        QTest::addRow("fremder Besitzer 0604, %s", name) << s << false << true << 0604;
        QTest::addRow("fremder Besitzer über Verweis, %s", name) << s << true << true << 0660;
    }
}

// Saving over a file replaces its content, never its owner, group or mode: root saving a
// student's program leaves it the student's. Through a symbolic link the file it names
// is written and the link stays a link.
void TstTextdatei::besitzUndRechteBleiben()
{
    QFETCH(TSchreiber, schreiber);
    QFETCH(bool, ueberVerweis);
    QFETCH(bool, fremd);
    QFETCH(int, modus);
    if (fremd && ::geteuid() != 0)
        QSKIP("giving a file to another user needs root");

    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString datei = dir.filePath(QStringLiteral("schueler.obj"));
    QCOMPARE(dateiSchreiben(datei, altesAbbild()), datei);
    const QByteArray name = QFile::encodeName(datei);
    const uid_t besitzer = fremd ? 4242 : ::geteuid();
    const gid_t gruppe = fremd ? 4243 : ::getegid();
    QCOMPARE(::chown(name.constData(), besitzer, gruppe), 0);
    QCOMPARE(::chmod(name.constData(), mode_t(modus)), 0);
    QString ziel = datei;
    if (ueberVerweis) {
        ziel = dir.filePath(QStringLiteral("verweis.obj"));
        QVERIFY(QFile::link(datei, ziel));
    }

    const TGespeichert g = speichern(schreiber, ziel);
    QCOMPARE(g.meldung, QString());
    QCOMPARE(g.status, 0);

    QCOMPARE(lesen(datei), gespeichert(schreiber));
    struct stat info {};
    QCOMPARE(::lstat(name.constData(), &info), 0);
    QVERIFY(S_ISREG(info.st_mode));
    QCOMPARE(info.st_uid, besitzer);
    QCOMPARE(info.st_gid, gruppe);
    QCOMPARE(int(info.st_mode & 07777), modus);
    if (ueberVerweis) {
        QVERIFY(QFileInfo(ziel).isSymLink());
        QCOMPARE(QFileInfo(ziel).symLinkTarget(), datei);
    }
    QCOMPARE(eintraege(dir.path()).size(), ueberVerweis ? 2 : 1);
}

// A user who may write another user's file but cannot give files away (every user but
// root) still saves it: the file becomes his, as with any editor, and keeps its mode.
void TstTextdatei::fremdeDateiOhneRechtAufDenBesitz()
{
    if (::geteuid() != 0)
        QSKIP("setting up a file of another user and saving as a third one needs root");
    const uid_t eigentuemer = 4242;
    const uid_t benutzer = 4243;
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString datei = dir.filePath(QStringLiteral("gemeinsam.obj"));
    QCOMPARE(dateiSchreiben(datei, altesAbbild()), datei);
    const QByteArray name = QFile::encodeName(datei);
    QCOMPARE(::chown(name.constData(), eigentuemer, eigentuemer), 0);
    QCOMPARE(::chmod(name.constData(), 0666), 0);

    QProcess p;
    p.setChildProcessModifier([] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(benutzer) != 0 || ::setuid(benutzer) != 0)
            ::_exit(99);
    });
    p.start(QStringLiteral(TK3_PROGRAMM), {QStringLiteral("keys"), QStringLiteral("--save"), datei, QStringLiteral("1")});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.readAllStandardOutput(), QByteArray("1\t1\t0\t0\t0\t0\t0\t1\t1\t0\n")); // no meldung
    QCOMPARE(p.exitCode(), 0);

    QCOMPARE(lesen(datei), gespeichert(TSchreiber::Tk3KeysSave));
    struct stat info {};
    QCOMPARE(::stat(name.constData(), &info), 0);
    QCOMPARE(info.st_uid, benutzer);
    QCOMPARE(info.st_gid, benutzer);
    QCOMPARE(int(info.st_mode & 07777), 0666);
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
    QTest::addColumn<bool>("ram"); // saved as a RAM image (cells), else as lines of text
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("grund");

    QTest::newRow("ł in Zeile 2") << false << QStringList{QStringLiteral("progr:"), QStringLiteral("// Łódź")}
                                   << QStringLiteral("Das Zeichen „Ł“ (U+0141) in Zeile 2 gibt es in der Windows-Codepage "
                                                     "1252 nicht; bitte ersetzen.");
    QTest::newRow("Emoji") << false << QStringList{QStringLiteral("a \U0001F600")}
                           << QStringLiteral("Das Zeichen „\U0001F600“ (U+1F600) in Zeile 1 gibt es in der Windows-Codepage "
                                             "1252 nicht; bitte ersetzen.");
    // A RAM image names the cell as the table shows it, counted from 000.
    QStringList zellen(128, QStringLiteral("00.000"));
    zellen[5] = QStringLiteral("04.0Ł5");
    QTest::newRow("RAM-Abbild: Zelle 005") << true << zellen
                                           << QStringLiteral("Das Zeichen „Ł“ (U+0141) in Zelle 005 gibt es in der "
                                                             "Windows-Codepage 1252 nicht; bitte ersetzen.");
    zellen[5] = QStringLiteral("00.000");
    zellen[127] = QStringLiteral("\U0001F600");
    QTest::newRow("RAM-Abbild: Zelle 127") << true << zellen
                                           << QStringLiteral("Das Zeichen „\U0001F600“ (U+1F600) in Zelle 127 gibt es in "
                                                             "der Windows-Codepage 1252 nicht; bitte ersetzen.");
}

// A character CP1252 lacks is refused with its name; the old file stays, nothing becomes "?".
void TstTextdatei::fremdesZeichenWirdVerweigert()
{
    QFETCH(bool, ram);
    QFETCH(QStringList, zeilen);
    QFETCH(QString, grund);
    const QString pfad = m_dir.filePath(QStringLiteral("quelle.asm"));
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("alt\r\n");
    }
    try {
        if (ram)
            ramDateiSchreiben(pfad, zeilen);
        else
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
