#include "fehlergrund.h"

#include <QCoreApplication>

#include <cerrno>

namespace {

// The kit's own sentences: for these Qt has no German text (it passes on the C
// library's English one) or, on a write that was cut short, no text at all.
QString eigenerGrund(int fehlerNummer)
{
    const auto t = [](const char *text) { return QCoreApplication::translate("Fehlergrund", text); };
    switch (fehlerNummer) {
    case ENOSPC:
        return t("Auf dem Datenträger ist kein Platz mehr frei.");
#ifdef EDQUOT
    case EDQUOT:
        return t("Das Speicherkontingent auf dem Datenträger ist ausgeschöpft.");
#endif
    case EROFS:
        return t("Der Datenträger ist schreibgeschützt.");
    case EACCES:
        return t("Zugriff verweigert.");
    case EPERM:
        return t("Der Vorgang ist nicht erlaubt.");
    case EIO:
        return t("Beim Zugriff auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.");
    case EFBIG:
        return t("Die Datei wird größer, als das System zulässt.");
    case ENAMETOOLONG:
        return t("Der Dateiname ist zu lang.");
    case ENOTDIR:
        return t("Ein Teil des Pfades ist kein Ordner.");
#ifdef ELOOP
    case ELOOP:
        return t("Der Pfad enthält zu viele symbolische Verweise.");
#endif
    default:
        return QString();
    }
}

// QIODevice says "Unknown error" (translated or not) when the failing layer set no text.
bool nichtsGesagt(const QString &qtGrund)
{
    return qtGrund.trimmed().isEmpty() || qtGrund == QLatin1String("Unknown error")
        || qtGrund == QCoreApplication::translate("QIODevice", "Unknown error");
}

} // namespace

QString fehlerGrund(int fehlerNummer, const QString &qtGrund)
{
    if (const QString eigener = eigenerGrund(fehlerNummer); !eigener.isEmpty())
        return eigener;
    if (!nichtsGesagt(qtGrund))
        return qtGrund;
    if (fehlerNummer != 0) {
        if (const QString system = qt_error_string(fehlerNummer); !nichtsGesagt(system))
            return system;
    }
    return QCoreApplication::translate("Fehlergrund", "Das System hat keinen Grund genannt.");
}

QString ordnerSchreibgeschuetztGrund(const QString &ordner, bool alteDateiDa)
{
    if (!alteDateiDa)
        return QCoreApplication::translate("Fehlergrund", "Der Ordner %1 ist schreibgeschützt.").arg(ordner);
    return QCoreApplication::translate("Fehlergrund", "Der Ordner %1 ist schreibgeschützt. Die Datei wird über eine neue "
                                                      "Datei in diesem Ordner ersetzt; die alte Datei bleibt unverändert.")
        .arg(ordner);
}
