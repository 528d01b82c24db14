#include "desktop.h"

#include "hilfe.h"
#include "hilfefenster.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

bool desktopOeffnen(const QString &pfad)
{
    return desktopAdresseOeffnen(QUrl::fromLocalFile(pfad));
}

bool desktopAdresseOeffnen(const QUrl &adresse)
{
    // The browser is only asked about for HTML; a PDF goes straight to the desktop.
    const bool browser = imHilfefensterLesbar(adresse) && webbrowserEingerichtet();
    return hilfeZeigen(adresse, browser, [](const QUrl &a) { return QDesktopServices::openUrl(a); },
                       imHilfefensterZeigen);
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Whether the desktop entry named starts a graphical program: found in the applications
// folders, and its [Desktop Entry] does not say Terminal=true.
static bool grafischerStarter(const QString &name)
{
    const QString pfad = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool eintrag = false;
    while (!datei.atEnd()) {
        QByteArray zeile = datei.readLine().trimmed();
        if (zeile.startsWith('['))
            eintrag = zeile == "[Desktop Entry]";
        else if (eintrag && zeile.replace(' ', "") == "Terminal=true")
            return false;
    }
    return true;
}

bool webbrowserEingerichtet()
{
    QProcess xdgMime;
    xdgMime.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
    if (!xdgMime.waitForFinished(3000) || xdgMime.exitStatus() != QProcess::NormalExit) {
        xdgMime.kill();
        xdgMime.waitForFinished(1000);
        return false;
    }
    // One desktop entry, or several separated by semicolons; the first counts.
    const QString name = QString::fromLocal8Bit(xdgMime.readAllStandardOutput()).trimmed().section(QLatin1Char(';'), 0, 0);
    return !name.isEmpty() && grafischerStarter(name);
}
#else
bool webbrowserEingerichtet()
{
    return true;
}
#endif
