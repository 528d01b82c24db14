#include "datensatz.h"

QTextStream &aus()
{
    static QTextStream s(stdout);
    s.setEncoding(QStringConverter::Utf8);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    s.setEncoding(QStringConverter::Utf8);
    return s;
}

QString steuerzeichenMaskiert(const QString &text)
{
    QString maskiert;
    maskiert.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n')
            maskiert += QLatin1String("\\r");
        else if ((u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F))
            maskiert += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else
            maskiert += c;
    }
    return maskiert;
}

void datensatz(QTextStream &strom, const QStringList &felder)
{
    QStringList f;
    f.reserve(felder.size());
    for (const QString &feld : felder)
        f.append(steuerzeichenMaskiert(feld));
    strom << f.join(QLatin1Char('\t')) << "\n";
}

void datensatz(const QStringList &felder)
{
    datensatz(aus(), felder);
}
