#include "programmversion.h"

#include "dffileinfo.h"

#include <QCoreApplication>

QString programmVersion()
{
    // The same reader and block as the windows' title.
    static const QString version = [] {
        TDFFileInfo info;
        info.SetFileName(QCoreApplication::applicationFilePath());
        return info.FileVersion();
    }();
    return version;
}
