/*
 * Derives a program's folder and version from the path of its file, keeping nothing between calls.
 */
#include "programmdatei.h"

#include "dffileinfo.h"

#include <QFileInfo>

QString programmPfad(const QString &programmDatei)
{
    return QFileInfo(programmDatei).absolutePath() + QLatin1Char('/');
}

QString programmVersion(const QString &programmDatei)
{
    TDFFileInfo FileInfo1;
    FileInfo1.SetFileName(programmDatei);
    return FileInfo1.FileVersion();
}
