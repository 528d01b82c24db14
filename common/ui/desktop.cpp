#include "desktop.h"

#include <QDesktopServices>
#include <QUrl>

bool desktopOeffnen(const QString &pfad)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}
