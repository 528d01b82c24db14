#include "textdatei.h"

#include "abbruch.h"
#include "fehlergrund.h"
#include "schreibstoerung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Unicode of the bytes 0x80 to 0x9F in CP1252; undefined bytes keep their own number.
constexpr char16_t cp1252Oben[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The CP1252 byte of c; false when the code page has none.
bool byteFuer(char16_t c, char &byte)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        byte = char(c);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (cp1252Oben[i] == c) {
            byte = char(0x80 + i);
            return true;
        }
    }
    return false;
}

// The text up to its first NUL byte: the kit's files end there, in either encoding.
QByteArray bisNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

bool nurAscii(const QByteArray &bytes)
{
    for (const char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80)
            return false;
    }
    return true;
}

// Names the character for a message: itself in quotes and its code point, so that an
// invisible or look-alike character can still be found in the editor.
QString zeichenName(const QString &text, qsizetype i)
{
    const char32_t code = QChar::isHighSurrogate(text[i].unicode()) && i + 1 < text.size()
                              ? QChar::surrogateToUcs4(text[i], text[i + 1])
                              : text[i].unicode();
    const QString hex = QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("„") + QString::fromUcs4(&code, 1) + QStringLiteral("“ (U+") + hex + QLatin1Char(')');
}

QString anzeigeName(const QString &pfad)
{
    return QDir::toNativeSeparators(pfad);
}

// Why a FIFO, device, socket or folder is neither read nor written.
QString keineGewoehnlicheDateiGrund()
{
    return QCoreApplication::translate("Textdatei", "Die Datei ist keine gewöhnliche Datei.");
}

// The failure a test has injected into the writer (schreibstoerung.h); none in the programs.
std::optional<TSchreibStoerung> &schreibStoerung()
{
    static std::optional<TSchreibStoerung> stoerung;
    return stoerung;
}

// Brings the written data to the disk; false (errno set) when that failed. Some file
// systems (network ones, those that allocate late) report a full disk only here;
// commit() syncs as well but ignores the result.
bool aufDenDatentraeger(QSaveFile &datei)
{
#ifdef Q_OS_UNIX
    const int fd = datei.handle();
    if (fd < 0)
        return true;
    int ergebnis;
    do {
        ergebnis = ::fsync(fd);
    } while (ergebnis != 0 && errno == EINTR);
    // EINVAL and EROFS: the file system keeps no data to sync, nothing can be lost.
    if (ergebnis != 0 && errno != EINVAL && errno != EROFS)
        return false;
#else
    Q_UNUSED(datei);
#endif
    errno = 0;
    return true;
}

// What lies at the target's name before a save. QSaveFile puts a regular file in the
// place of whatever it finds there and reports success: a FIFO, a device such as
// /dev/null or a socket would be gone. So only a regular file (or a link to one, whose
// target QSaveFile writes, keeping the link) or nothing at all is accepted.
struct TZiel
{
    bool vorhanden = false;
#ifdef Q_OS_UNIX
    struct stat info {};
#endif
};

// The target as it is now; throws the writer's failure through fehler when it is no
// regular file or cannot be examined.
template<typename Fehler>
TZiel zielPruefen(const QString &pfad, const Fehler &fehler)
{
    const auto keineGewoehnlicheDatei = [&] { return fehler(keineGewoehnlicheDateiGrund(), 0); };
    TZiel ziel;
#ifdef Q_OS_UNIX
    // stat follows links: a link to a FIFO is refused like the FIFO, a dangling link
    // is a new file (QSaveFile creates its target).
    if (::stat(QFile::encodeName(pfad).constData(), &ziel.info) != 0) {
        if (errno == ENOENT)
            return ziel;
        throw fehler(QString(), errno);
    }
    if (!S_ISREG(ziel.info.st_mode))
        throw keineGewoehnlicheDatei();
    ziel.vorhanden = true;
#else
    const QFileInfo info(pfad);
    if (info.exists() && !info.isFile())
        throw keineGewoehnlicheDatei();
    ziel.vorhanden = info.exists();
#endif
    return ziel;
}

// The new file gets the old one's owner, group and mode. QSaveFile copies the mode bits
// it knows, but a new file belongs to whoever writes it: root saving a student's program
// would take it from its owner. A normal user cannot give a file away (EPERM), nor take
// a group of which he is no member; then the file stays his, as any editor would leave it.
bool besitzUebernehmen(QSaveFile &datei, const TZiel &ziel)
{
#ifdef Q_OS_UNIX
    const int fd = datei.handle();
    if (!ziel.vorhanden || fd < 0)
        return true;
    if (::fchown(fd, ziel.info.st_uid, ziel.info.st_gid) != 0 && errno != EPERM)
        return false;
    // After fchown, which clears the set-user-ID bits.
    if (::fchmod(fd, ziel.info.st_mode & 07777) != 0 && errno != EPERM)
        return false;
#else
    Q_UNUSED(datei);
    Q_UNUSED(ziel);
#endif
    errno = 0;
    return true;
}

} // namespace

QString cp1252ZuText(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u == 0)
            break;
        text.append(QChar(u >= 0x80 && u < 0xA0 ? cp1252Oben[u - 0x80] : char16_t(u)));
    }
    return text;
}

QByteArray textZuCp1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        char b = '?';
        byteFuer(c.unicode(), b);
        bytes.append(b);
    }
    return bytes;
}

QString textDekodieren(const QByteArray &bytes)
{
    const QByteArray text = bisNul(bytes);
    if (text.startsWith("\xEF\xBB\xBF")) {
        // An editor that writes the mark means UTF-8 whatever follows; a broken sequence
        // after it shows as the replacement character rather than as other letters.
        return QString::fromUtf8(text.mid(3));
    }
    if (!nurAscii(text)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString ergebnis = utf8(text);
        if (!utf8.hasError())
            return ergebnis;
    }
    return cp1252ZuText(text);
}

qsizetype ersteFremdeStelle(const QString &text)
{
    char b;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!byteFuer(text[i].unicode(), b))
            return i;
    }
    return -1;
}

QStringList zeilenTrennen(const QString &text, qsizetype hoechstens)
{
    QStringList zeilen;
    const qsizetype n = text.size();
    qsizetype anfang = 0;
    qsizetype i = 0;
    while (i < n && (hoechstens < 0 || zeilen.size() < hoechstens)) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            zeilen.append(text.mid(anfang, i - anfang));
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            anfang = i + 1;
        }
        ++i;
    }
    if (anfang < n && (hoechstens < 0 || zeilen.size() < hoechstens))
        zeilen.append(text.mid(anfang));
    return zeilen;
}

QByteArray dateiLesen(const QString &pfad, qint64 hoechstBytes)
{
    const auto fehler = [&](const QString &grund) {
        return TDateiFehler(QCoreApplication::translate("Textdatei", "Datei %1 kann nicht geöffnet werden. %2")
                                .arg(anzeigeName(pfad), grund));
    };
    const auto keineGewoehnlicheDatei = [&]() { return fehler(keineGewoehnlicheDateiGrund()); };
    // A FIFO blocks already in open() until someone writes to it, and a device may
    // deliver without end: only a regular file (or a link to one) is opened at all.
    // A path that does not exist is left to open(), which names the reason.
    const QFileInfo info(pfad);
    if (info.exists() && !info.isFile())
        throw keineGewoehnlicheDatei();
    QFile datei(pfad);
    errno = 0;
    if (!datei.open(QIODevice::ReadOnly))
        throw fehler(fehlerGrund(errno, datei.errorString()));
    // A device put in the file's place between the check and the open is caught here.
    if (datei.isSequential())
        throw keineGewoehnlicheDatei();
    // A file chosen by mistake (a disk image, a video) must neither hang nor exhaust
    // memory: it is refused before anything is read.
    if (datei.size() > hoechstBytes) {
        throw fehler(QCoreApplication::translate("Textdatei", "Die Datei ist mit %1 Bytes zu groß (höchstens %2 Bytes).")
                         .arg(datei.size())
                         .arg(hoechstBytes));
    }
    errno = 0;
    QByteArray bytes = datei.read(hoechstBytes + 1);
    if (datei.error() != QFileDevice::NoError)
        throw fehler(fehlerGrund(errno, datei.errorString()));
    if (bytes.size() > hoechstBytes) {
        throw fehler(QCoreApplication::translate("Textdatei", "Die Datei ist zu groß (höchstens %1 Bytes).")
                         .arg(hoechstBytes));
    }
    return bytes;
}

void zeilenSchreiben(const QString &pfad, const QStringList &zeilen, TZeilenArt art)
{
    // The reason is the sentence given, else the one for the error number and Qt's text.
    const auto fehler = [&](const QString &grund, int fehlerNummer) {
        return TDateiFehler(QCoreApplication::translate("Textdatei", "Datei %1 kann nicht erstellt werden. %2")
                                .arg(anzeigeName(pfad), grund.isEmpty() ? fehlerGrund(fehlerNummer) : grund));
    };
    QByteArray bytes;
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        const QString &zeile = zeilen[z];
        // The trainer and the files already out there speak CP1252; a character it lacks
        // would come back as another one, so the text is refused instead.
        if (const qsizetype i = ersteFremdeStelle(zeile); i >= 0) {
            const QString grund =
                art == TZeilenArt::Zelle
                    ? QCoreApplication::translate("Textdatei", "Das Zeichen %1 in Zelle %2 gibt es in der Windows-Codepage "
                                                               "1252 nicht; bitte ersetzen.")
                          .arg(zeichenName(zeile, i), QStringLiteral("%1").arg(z, 3, 10, QLatin1Char('0')))
                    : QCoreApplication::translate("Textdatei", "Das Zeichen %1 in Zeile %2 gibt es in der Windows-Codepage "
                                                               "1252 nicht; bitte ersetzen.")
                          .arg(zeichenName(zeile, i))
                          .arg(z + 1);
            throw fehler(grund, 0);
        }
        bytes.append(textZuCp1252(zeile));
        bytes.append("\r\n");
    }
    const TZiel ziel = zielPruefen(pfad, fehler);

    // Each step either succeeds or ends the save; a QSaveFile given up before commit()
    // removes its temporary file, so the old file stays and no new one appears. errno is
    // cleared before a step, so that a failure without a system call is not blamed on an
    // old one.
    QSaveFile datei(pfad);
    // The new file is made beside the target: where the folder refuses it (no right to
    // write there), it is the folder that is write-protected, even for a writable file,
    // unless the file itself is the one that refuses.
    const auto ordnerVerweigert = [&](TSchreibSchritt s, int fehlerNummer) {
        return s == TSchreibSchritt::Oeffnen && (fehlerNummer == EACCES || fehlerNummer == EPERM)
            && (!ziel.vorhanden || QFileInfo(pfad).isWritable());
    };
    const auto ordnerGrund = [&] {
        return ordnerSchreibgeschuetztGrund(anzeigeName(QFileInfo(pfad).absolutePath()), ziel.vorhanden);
    };
    const auto schritt = [&](TSchreibSchritt s, auto &&tun) {
        errno = 0;
        if (const auto &stoerung = schreibStoerung(); stoerung && stoerung->schritt == s) {
            throw fehler(ordnerVerweigert(s, stoerung->fehlerNummer) ? ordnerGrund() : QString(),
                         stoerung->fehlerNummer);
        }
        if (!tun()) {
            const int fehlerNummer = errno;
            throw fehler(ordnerVerweigert(s, fehlerNummer) ? ordnerGrund()
                                                           : fehlerGrund(fehlerNummer, datei.errorString()),
                         fehlerNummer);
        }
    };
    schritt(TSchreibSchritt::Oeffnen,
            [&] { return datei.open(QIODevice::WriteOnly) && besitzUebernehmen(datei, ziel); });
    schritt(TSchreibSchritt::Schreiben, [&] { return datei.write(bytes) == bytes.size(); });
    // A small file only fills the buffer; the real write happens in the flush. commit()
    // flushes as well, but on some Qt versions ignores a failed flush there and puts the
    // empty temporary file in place of the old one. So the flush happens here, where a
    // failure still leaves the old file untouched (the temporary one is discarded).
    schritt(TSchreibSchritt::Leeren, [&] { return datei.flush() && datei.error() == QFileDevice::NoError; });
    schritt(TSchreibSchritt::Sichern, [&] { return aufDenDatentraeger(datei); });
    schritt(TSchreibSchritt::Festschreiben, [&] { return datei.commit() && datei.error() == QFileDevice::NoError; });
}

TSchreibStoerungAktiv::TSchreibStoerungAktiv(TSchreibStoerung stoerung)
{
    schreibStoerung() = stoerung;
}

TSchreibStoerungAktiv::~TSchreibStoerungAktiv()
{
    schreibStoerung().reset();
}
