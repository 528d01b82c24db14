#include "desktop.h"

#include "hilfe.h"
#include "hilfefenster.h"

#include <QDesktopServices>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

bool desktopOeffnen(const QString &pfad)
{
    return desktopAdresseOeffnen(QUrl::fromLocalFile(pfad));
}

bool desktopAdresseOeffnen(const QUrl &adresse)
{
    // The document's type by its name: the help's files are ours and named for it.
    const QString typ = QMimeDatabase().mimeTypeForFile(adresse.toLocalFile(), QMimeDatabase::MatchExtension).name();
    return hilfeZeigen(adresse, standardProgrammEingerichtet(typ),
                       [](const QUrl &a) { return QDesktopServices::openUrl(a); }, imHilfefensterZeigen);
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

bool standardProgrammEingerichtet(const QString &mimeTyp)
{
    QProcess xdgMime;
    xdgMime.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeTyp});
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
bool standardProgrammEingerichtet(const QString &)
{
    return true;
}
#endif
