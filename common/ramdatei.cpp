/*
 * Short lists are filled up with empty cells when reading and when writing, so index n stays
 * memory address n.
 */
#include "ramdatei.h"

#include "textdatei.h"

QStringList ramDateiLesen(const QString &pfad)
{
    return ramZellenAusBytes(dateiLesen(pfad, ramDateiHoechstBytes));
}

QStringList ramZellenAusBytes(const QByteArray &inhalt)
{
    QStringList zellen = zeilenTrennen(textDekodieren(inhalt), ramZellen);
    while (zellen.size() < ramZellen)
        zellen.append(QString());
    return zellen;
}

void ramDateiSchreiben(const QString &pfad, const QStringList &zellen)
{
    // mid copies, leaving the caller's list alone: 130 cells lose two, 100 gain 28.
    QStringList zeilen = zellen.mid(0, ramZellen);
    while (zeilen.size() < ramZellen)
        zeilen.append(QString());
    zeilenSchreiben(pfad, zeilen, TZeilenArt::Zelle);
}
