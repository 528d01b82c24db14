#include "befehlszeile.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringDecoder>
#include <QTranslator>

namespace {

// The argument with every byte outside printable ASCII as \xNN, so that the user can
// see which name is meant and where it goes wrong.
QString sichtbar(const QByteArray &bytes)
{
    QString text;
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x20 && u < 0x7F)
            text += QLatin1Char(b);
        else
            text += QStringLiteral("\\x") + QString::number(uint(u), 16).rightJustified(2, QLatin1Char('0')).toUpper();
    }
    return text;
}

// The parser's own messages that reach the user (a value missing after an option or
// given to a switch); the unknown options get their message in parserFehler.
class TParserTexte : public QTranslator
{
public:
    QString translate(const char *kontext, const char *text, const char *, int) const override
    {
        if (qstrcmp(kontext, "QCommandLineParser") != 0)
            return QString();
        if (qstrcmp(text, "Missing value after '%1'.") == 0)
            return QStringLiteral("fehlender Wert nach '%1'");
        if (qstrcmp(text, "Unexpected value after '%1'.") == 0)
            return QStringLiteral("unerwarteter Wert nach '%1'");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

QString mitStrichen(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

void parserTexteEinsetzen()
{
    static TParserTexte texte;
    QCoreApplication::installTranslator(&texte);
}

QString parserFehler(const QCommandLineParser &parser)
{
    // The parser names an unknown option without its dashes; the user typed them.
    const QStringList unbekannt = parser.unknownOptionNames();
    if (unbekannt.isEmpty())
        return parser.errorText();
    QStringList namen;
    for (const QString &n : unbekannt)
        namen.append(QLatin1Char('\'') + mitStrichen(n) + QLatin1Char('\''));
    return (namen.size() == 1 ? QStringLiteral("unbekannte Option %1") : QStringLiteral("unbekannte Optionen %1"))
        .arg(namen.join(QStringLiteral(", ")));
}

std::optional<QString> ungueltigesArgument(int argc, const char *const argv[])
{
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return std::nullopt;
#else
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString gelesen = utf8.decode(argument); // decodes only when converted
        Q_UNUSED(gelesen);
        if (utf8.hasError()) {
            return QCoreApplication::translate("Befehlszeile",
                                               "Das Argument „%1“ ist kein gültiger UTF-8-Text. Ein Dateiname in "
                                               "einer anderen Kodierung würde zu einem anderen Namen; bitte die "
                                               "Datei umbenennen.")
                .arg(sichtbar(argument));
        }
    }
    return std::nullopt;
#endif
}

TZoom zoomLesen(int argc, const char *const argv[])
{
    TZoom zoom;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        QByteArray wert;
        if (a == "--zoom") {
            if (i + 1 >= argc)
                break; // the parser reports the missing value
            wert = QByteArray(argv[++i]);
        } else if (a.startsWith("--zoom=")) {
            wert = a.mid(7);
        } else {
            continue;
        }
        const std::optional<qint64> prozent = dezimalZahl(QString::fromLatin1(wert));
        if (!prozent || *prozent < 100 || *prozent > 300) {
            zoom.fehler = QCoreApplication::translate("main", "--zoom braucht eine ganze Zahl von 100 bis 300: '%1'")
                              .arg(QString::fromLocal8Bit(wert));
            zoom.prozent = 100;
        } else {
            zoom.prozent = int(*prozent);
            zoom.fehler.clear();
        }
    }
    return zoom;
}

int zoomFuerBildschirm(int prozent, QSize fenster, QSize frei)
{
    for (int p = prozent; p > 100; --p) {
        // Whole pixels, rounded up as the scaled window may come out.
        const int breite = (fenster.width() * p + 99) / 100 + zoomRahmen.width();
        const int hoehe = (fenster.height() * p + 99) / 100 + zoomRahmen.height();
        if (breite <= frei.width() && hoehe <= frei.height())
            return p;
    }
    return 100;
}

QString zoomVerkleinert(int gewuenscht, int passend)
{
    return QCoreApplication::translate("main", "--zoom %1 ist für diesen Bildschirm zu groß: Die Fenster sind auf %2 % "
                                               "vergrößert.")
        .arg(gewuenscht)
        .arg(passend);
}

std::optional<qint64> dezimalZahl(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 zahl = text.toLongLong(&ok); // digits only: fails just for a number too large
    return ok ? std::optional<qint64>(zahl) : std::nullopt;
}
