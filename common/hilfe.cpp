#include "hilfe.h"

#include "datenordner.h"
#include "dialoge.h"

#include <QDir>
#include <QFileInfo>

QString hilfePfad(const QString &programmPfad, const QString &dateiName)
{
    return QDir(datenOrdner(programmPfad)).filePath(QStringLiteral("Hilfe/") + dateiName);
}

void hilfeDokumentOeffnen(IDialoge &dialoge, const QString &programmPfad, const QString &dateiName,
                          const QString &fehltMeldung, const std::function<void(const QString &)> &oeffnen)
{
    const QString pfad = hilfePfad(programmPfad, dateiName);
    if (QFileInfo(pfad).isFile())
        oeffnen(pfad);
    else
        dialoge.fehler(fehltMeldung);
}
