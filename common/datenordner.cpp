/*
 * Folders are chosen by looking at the disk on each call, so an answer can change while the
 * program runs. Lookups for shipped documents go through datenOrdner; speicherOrdner picks a place
 * for saving and falls back step by step to the home folder. No folder is created here.
 */
#include "datenordner.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString datenOrdner(const QString &programmOrdner)
{
    const QDir beimProgramm(programmOrdner);
    for (const char *dokument : {"Hilfe", "Beispiele", "mikrocode.dat"}) {
        if (beimProgramm.exists(QLatin1String(dokument)))
            return programmOrdner;
    }
    // cleanPath removes the ".." from the text: /opt/bin becomes /opt/share/tk3.
    const QString installiert = QDir::cleanPath(beimProgramm.absoluteFilePath(QLatin1String(datenOrdnerInstalliert)));
    if (QFileInfo(installiert).isDir())
        return installiert;
    return programmOrdner;
}

QString beispielOrdner(const QString &programmOrdner)
{
    return QDir(datenOrdner(programmOrdner)).filePath(QStringLiteral("Beispiele"));
}

QString benutzerDatenOrdner()
{
    // One folder for the kit, named as its installed data folder, whatever the program.
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty base is passed on as empty; joined with "tk3" it would become a path relative to
    // the working directory.
    return basis.isEmpty() ? QString() : QDir(basis).filePath(QStringLiteral("tk3"));
}

bool ordnerBeschreibbar(const QString &ordner)
{
    const QFileInfo info(ordner);
    return info.isDir() && info.isWritable();
}

QString speicherOrdner(const QString &dateiOrdner, const std::function<bool(const QString &)> &beschreibbar)
{
    if (!dateiOrdner.isEmpty() && beschreibbar(dateiOrdner))
        return dateiOrdner;
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dokumente.isEmpty() && QFileInfo(dokumente).isDir())
        return dokumente;
    return QDir::homePath();
}
