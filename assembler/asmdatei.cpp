/*
 * Both ways in, a file's bytes and the editor's text, end in zeilenTrennen, so equal text gives
 * equal lines.
 */
#include "asmdatei.h"

#include "textdatei.h"

QStringList quelltextLesen(const QString &pfad)
{
    return quelltextZeilen(dateiLesen(pfad, quelltextHoechstBytes));
}

QStringList quelltextZeilen(const QByteArray &inhalt)
{
    return zeilenTrennen(textDekodieren(inhalt));
}

void quelltextSchreiben(const QString &pfad, const QStringList &zeilen)
{
    zeilenSchreiben(pfad, zeilen);
}

QStringList editorZeilen(QString text)
{
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return zeilenTrennen(text);
}

QString editorText(const QStringList &zeilen)
{
    // The break after the last line matters: {"a", ""} becomes "a\n\n", which editorZeilen reads
    // back as the same two lines.
    QString text;
    for (const QString &z : zeilen) {
        text += z;
        text += QLatin1Char('\n');
    }
    return text;
}
