#include "zeilenumbruch.h"

#include <QFontMetricsF>

QStringList zeilenUmbrechen(const QString &text, const QFont &schrift, qreal breite)
{
    const QFontMetricsF masse(schrift);
    QStringList zeilen;
    for (const QString &absatz : text.split(QLatin1Char('\n'))) {
        // Word by word: each blank is a place to break, and only a blank is.
        const QStringList woerter = absatz.split(QLatin1Char(' '));
        QString zeile = woerter.first();
        for (qsizetype i = 1; i < woerter.size(); ++i) {
            const QString laenger = zeile + QLatin1Char(' ') + woerter[i];
            // A blank at the end of a line does not show: it needs no new line.
            if (woerter[i].isEmpty() || zeile.isEmpty() || masse.horizontalAdvance(laenger) <= breite) {
                zeile = laenger;
                continue;
            }
            zeilen.append(zeile);
            zeile = woerter[i];
        }
        zeilen.append(zeile);
    }
    return zeilen;
}
