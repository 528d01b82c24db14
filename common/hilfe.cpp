#include "hilfe.h"

#include "datenordner.h"
#include "dialoge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString hilfePfad(const QString &programmPfad, const QString &dateiName)
{
    return QDir(datenOrdner(programmPfad)).filePath(QStringLiteral("Hilfe/") + dateiName);
}

QString hilfeNichtGeoeffnet(const QString &pfad)
{
    return QCoreApplication::translate("Hilfe",
                                       "Die Datei %1 kann nicht angezeigt werden: Auf diesem Rechner ist kein Programm "
                                       "eingerichtet, das sie öffnet (für .htm ein Webbrowser, für .pdf ein PDF-Betrachter).")
        .arg(QDir::toNativeSeparators(pfad));
}

void hilfeDokumentOeffnen(IDialoge &dialoge, const QString &programmPfad, const QString &dateiName,
                          const QString &fehltMeldung, const TDokumentOeffner &oeffnen)
{
    const QString pfad = hilfePfad(programmPfad, dateiName);
    if (!QFileInfo(pfad).isFile())
        dialoge.fehler(fehltMeldung);
    else if (!oeffnen(pfad))
        dialoge.fehler(hilfeNichtGeoeffnet(pfad));
}

bool imHilfefensterLesbar(const QUrl &adresse)
{
    if (!adresse.isLocalFile())
        return false;
    const QString endung = QFileInfo(adresse.toLocalFile()).suffix().toLower();
    return endung == QLatin1String("htm") || endung == QLatin1String("html");
}

bool hilfeZeigen(const QUrl &adresse, bool browserEingerichtet, const TAdressOeffner &desktop,
                 const TAdressOeffner &hilfefenster)
{
    const bool html = imHilfefensterLesbar(adresse);
    if ((!html || browserEingerichtet) && desktop(adresse))
        return true;
    return html && hilfefenster(adresse);
}
