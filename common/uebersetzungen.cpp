/*
 * Loads each catalogue into a translator parented to the application and installs it only on
 * success; Qt searches the one installed last first.
 */
#include "uebersetzungen.h"

#include "datenordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void qtTexteLaden(QCoreApplication &app)
{
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

void programmTexteLaden(QCoreApplication &app, const QString &dateiname)
{
    auto *eigene = new QTranslator(&app);
    // Tries the locale's names from specific to general: for fr_CH the suffix _fr_CH comes before
    // _fr.
    if (eigene->load(QLocale(), dateiname, QStringLiteral("_"),
                     QDir(datenOrdner(QCoreApplication::applicationDirPath())).filePath(QStringLiteral("sprachen"))))
        QCoreApplication::installTranslator(eigene);
    else
        delete eigene;
}
