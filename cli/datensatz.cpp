#include "datensatz.h"

#include "fehlergrund.h"
#include "unterbefehl.h"

#include <QIODevice>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The message for a standard output that could not be written, and the reason for one
// that tk3 was started without.
const char ausgabeFehlerText[] = "Die Standardausgabe kann nicht geschrieben werden. %1";
const char geschlossenGrund[] = "Sie ist geschlossen.";

// Which standard channels tk3 was started without (standardKanaeleSichern).
bool geschlossen[3] = {false, false, false};

// A standard channel as a device for QTextStream: every write goes through stdio and is
// flushed at once (QTextStream collects its own buffer first), and both are checked.
// After the first failure it writes nothing more.
class TStandardKanal : public QIODevice
{
public:
    explicit TStandardKanal(std::FILE *datei) : m_datei(datei) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    bool isSequential() const override { return true; }
    bool gescheitert() const { return m_fehlerNummer >= 0; }
    // errno of the first failed write (0 when the system named none).
    int fehlerNummer() const { return m_fehlerNummer; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *daten, qint64 laenge) override
    {
        if (gescheitert())
            return -1;
        errno = 0;
        if (std::fwrite(daten, 1, size_t(laenge), m_datei) == size_t(laenge) && std::fflush(m_datei) == 0)
            return laenge;
        m_fehlerNummer = errno;
        return -1;
    }

private:
    std::FILE *m_datei;
    int m_fehlerNummer = -1;
};

struct TKanal
{
    explicit TKanal(std::FILE *datei) : geraet(datei), strom(&geraet) { strom.setEncoding(QStringConverter::Utf8); }
    TStandardKanal geraet;
    QTextStream strom; // destroyed first: its last flush still finds the device
};

TKanal &ausKanal()
{
    static TKanal k(stdout);
    return k;
}

TKanal &errKanal()
{
    static TKanal k(stderr);
    return k;
}

} // namespace

QTextStream &aus()
{
    return ausKanal().strom;
}

QTextStream &err()
{
    return errKanal().strom;
}

void standardKanaeleSichern()
{
#ifdef Q_OS_UNIX
    for (int nr = 0; nr < 3; ++nr) {
        if (fcntl(nr, F_GETFD) != -1 || errno != EBADF)
            continue;
        geschlossen[nr] = true;
        // The lower numbers are taken already, so open() returns nr itself.
        const int nullGeraet = ::open("/dev/null", O_RDONLY);
        if (nullGeraet >= 0 && nullGeraet != nr) {
            ::dup2(nullGeraet, nr);
            ::close(nullGeraet);
        }
    }
#endif
}

bool ausgabeGescheitert()
{
    return ausKanal().geraet.gescheitert() || errKanal().geraet.gescheitert();
}

int ausgabeAbschliessen(int status, const QString &wer)
{
    aus().flush();
    err().flush();
    const TStandardKanal &a = ausKanal().geraet;
    if (a.gescheitert()) {
        const QString grund = geschlossen[1] ? QString::fromUtf8(geschlossenGrund) : fehlerGrund(a.fehlerNummer());
        err() << wer << ": " << QString::fromUtf8(ausgabeFehlerText).arg(grund) << "\n";
        err().flush();
    }
    if (ausgabeGescheitert() && status != ExitAufruf)
        return ExitFehlgeschlagen;
    return status;
}

QString steuerzeichenMaskiert(const QString &text)
{
    QString maskiert;
    maskiert.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n')
            maskiert += QLatin1String("\\r");
        else if ((u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F))
            maskiert += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else
            maskiert += c;
    }
    return maskiert;
}

void datensatz(QTextStream &strom, const QStringList &felder)
{
    // Nobody gets the records any more: the subcommand ends with status 1.
    if (ausgabeGescheitert())
        return;
    QStringList f;
    f.reserve(felder.size());
    for (const QString &feld : felder)
        f.append(steuerzeichenMaskiert(feld));
    strom << f.join(QLatin1Char('\t')) << "\n";
}

void datensatz(const QStringList &felder)
{
    datensatz(aus(), felder);
}
