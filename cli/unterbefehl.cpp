// The command line of a subcommand: parsing with QCommandLineParser, the German help and
// usage line generated from the subcommand's one description, usage errors.
#include "unterbefehl.h"

#include "befehlszeile.h"
#include "datensatz.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QList<const TUnterbefehl *> &registrierte()
{
    static QList<const TUnterbefehl *> liste;
    return liste;
}

// "--image DATEI": the option's first name as it is typed, with its value.
QString optionImAufruf(const QCommandLineOption &o)
{
    QString text = mitStrichen(o.names().constFirst());
    if (!o.valueName().isEmpty())
        text += QLatin1Char(' ') + o.valueName();
    return text;
}

} // namespace

const QCommandLineOption &hilfeOption()
{
    static const QCommandLineOption option({QStringLiteral("h"), QStringLiteral("help")},
                                           QStringLiteral("diese Hilfe ausgeben"));
    return option;
}

QString optionenListe(const QList<QCommandLineOption> &optionen)
{
    QStringList links;
    qsizetype breite = 0;
    for (const QCommandLineOption &o : optionen) {
        QStringList namen;
        for (const QString &n : o.names())
            namen.append(mitStrichen(n));
        QString text = namen.join(QStringLiteral(", "));
        if (!o.valueName().isEmpty())
            text += QLatin1Char(' ') + o.valueName();
        links.append(text);
        breite = std::max(breite, text.size());
    }
    QString liste;
    for (qsizetype i = 0; i < optionen.size(); ++i) {
        liste += QStringLiteral("  ") + links[i].leftJustified(breite + 3) + optionen[i].description();
        const QStringList vorgabe = optionen[i].defaultValues();
        if (!vorgabe.isEmpty())
            liste += QStringLiteral(" (Vorgabe %1)").arg(vorgabe.join(QLatin1Char(' ')));
        liste += QLatin1Char('\n');
    }
    return liste;
}

const QList<const TUnterbefehl *> &TUnterbefehl::alle()
{
    return registrierte();
}

TAnmeldung::TAnmeldung(const TUnterbefehl &befehl)
{
    QList<const TUnterbefehl *> &liste = registrierte();
    // Sorted by name, so "tk3 --help" does not depend on the order the files are linked.
    const auto stelle = std::find_if(liste.begin(), liste.end(),
                                     [&](const TUnterbefehl *b) { return qstrcmp(b->name, befehl.name) > 0; });
    liste.insert(stelle, &befehl);
}

QString TUnterbefehl::aufrufZeile() const
{
    QString zeile = QStringLiteral("Aufruf: tk3 ") + QString::fromUtf8(name);
    for (const QCommandLineOption &o : optionen)
        zeile += QStringLiteral(" [") + optionImAufruf(o) + QLatin1Char(']');
    if (*argumente)
        zeile += QLatin1Char(' ') + QString::fromUtf8(argumente);
    return zeile;
}

QString TUnterbefehl::hilfe() const
{
    QString text = aufrufZeile() + QStringLiteral("\n\n") + QString::fromUtf8(beschreibung) + QStringLiteral("\nOptionen:\n")
        + optionenListe(QList<QCommandLineOption>(optionen) << hilfeOption());
    if (*anhang)
        text += QLatin1Char('\n') + QString::fromUtf8(anhang);
    return text;
}

int TUnterbefehl::starten(const QStringList &argumente) const
{
    QCommandLineParser aufruf;
    aufruf.addOptions(optionen);
    aufruf.addOption(hilfeOption());
    // parse() skips the first entry as the program's name.
    const bool gelesen = aufruf.parse(QStringList{QStringLiteral("tk3")} + argumente);
    // --help wins over every other argument, as a user asking for help wants it.
    if (aufruf.isSet(hilfeOption())) {
        aus() << hilfe();
        return ExitOk;
    }
    if (!gelesen)
        return aufrufFehler(*this, parserFehler(aufruf));
    // No option of tk3 takes an empty value: an empty file name would otherwise
    // quietly mean "no file".
    for (const QCommandLineOption &o : optionen) {
        const QStringList werte = aufruf.isSet(o) ? aufruf.values(o) : QStringList();
        if (!o.valueName().isEmpty() && std::any_of(werte.begin(), werte.end(), [](const QString &w) { return w.isEmpty(); }))
            return aufrufFehler(*this, QStringLiteral("leerer Wert für %1").arg(mitStrichen(o.names().constFirst())));
    }
    return ausfuehren(aufruf);
}

int aufrufFehler(const TUnterbefehl &befehl, const QString &meldung)
{
    aus().flush();
    err() << "tk3 " << befehl.name << ": " << meldung << "\n" << befehl.aufrufZeile() << "\n";
    err().flush();
    return ExitAufruf;
}
