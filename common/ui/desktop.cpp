#include "desktop.h"

#include <QDesktopServices>
#include <QUrl>

void desktopOeffnen(const QString &pfad)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}
