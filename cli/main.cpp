// tk3: the kit's command-line face. The same core code as the windows, driven from a shell.
#include "unterbefehl.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

QList<const TUnterbefehl *> &registrierte()
{
    static QList<const TUnterbefehl *> liste;
    return liste;
}

void allgemeineHilfe(QTextStream &s)
{
    s << "Aufruf: tk3 UNTERBEFEHL [OPTIONEN] ...\n"
         "        tk3 UNTERBEFEHL --help\n"
         "        tk3 --version\n\n"
         "Unterbefehle:\n";
    for (const TUnterbefehl *b : TUnterbefehl::alle())
        s << "  " << QString::fromLatin1(b->name).leftJustified(8) << QString::fromUtf8(b->kurz) << "\n";
}

} // namespace

TUnterbefehl::TUnterbefehl(const char *n, const char *k, const char *h, Ausfuehren a)
    : name(n), kurz(k), hilfe(h), ausfuehren(a)
{
    registrierte().append(this);
}

const QList<const TUnterbefehl *> &TUnterbefehl::alle()
{
    return registrierte();
}

QTextStream &aus()
{
    static QTextStream s(stdout);
    s.setEncoding(QStringConverter::Utf8);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    s.setEncoding(QStringConverter::Utf8);
    return s;
}

int aufrufFehler(const TUnterbefehl &befehl, const QString &meldung)
{
    aus().flush();
    err() << "tk3 " << befehl.name << ": " << meldung << "\n"
          << QString::fromUtf8(befehl.hilfe).section(QLatin1Char('\n'), 0, 0) << "\n";
    err().flush();
    return ExitAufruf;
}

QString zeilenumbruchMaskiert(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\r"));
    return text;
}

void datensatz(const QStringList &felder)
{
    QStringList f = felder;
    if (!f.isEmpty())
        f.last() = zeilenumbruchMaskiert(f.last());
    aus() << f.join(QLatin1Char('\t')) << "\n";
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tk3"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TK3_VERSION));
    QStringList argumente = app.arguments().mid(1);

    int status = ExitAufruf;
    if (argumente.isEmpty()) {
        allgemeineHilfe(err());
    } else if (argumente.first() == QLatin1String("--help") || argumente.first() == QLatin1String("-h")) {
        allgemeineHilfe(aus());
        status = ExitOk;
    } else if (argumente.first() == QLatin1String("--version")) {
        aus() << "tk3 " << TK3_VERSION << "\n";
        status = ExitOk;
    } else {
        const QString name = argumente.takeFirst();
        const TUnterbefehl *befehl = nullptr;
        for (const TUnterbefehl *b : TUnterbefehl::alle()) {
            if (name == QLatin1String(b->name))
                befehl = b;
        }
        if (!befehl) {
            err() << "tk3: unbekannter Unterbefehl '" << name << "'\n";
            allgemeineHilfe(err());
        } else if (argumente.contains(QLatin1String("--help"))) {
            aus() << QString::fromUtf8(befehl->hilfe);
            status = ExitOk;
        } else {
            status = befehl->ausfuehren(argumente);
        }
    }
    aus().flush();
    err().flush();
    return status;
}
