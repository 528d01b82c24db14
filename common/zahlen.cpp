/*
 * Parses numbers and formats memory words. zahlVersuchen holds the complete number rule;
 * zahlAusText calls it and turns a missing result into an exception, so the two cannot disagree.
 * speicherwort builds a word from two numbers, and befehlsfeld and wertfeld cut a word into pieces
 * that zahlVersuchen can convert back.
 */
#include "zahlen.h"

#include "abbruch.h"

#include <QCoreApplication>

namespace {

// A digit too large for the base gives -1 as well: 'a' is 10, which fails in base 10.
int ziffernwert(QChar c, int basis)
{
    const ushort u = c.unicode();
    int w = -1;
    if (u >= '0' && u <= '9')
        w = u - '0';
    else if (u >= 'a' && u <= 'f')
        w = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        w = u - 'A' + 10;
    return w < basis ? w : -1;
}

} // namespace

QString keinIntegerText(QStringView feld)
{
    return QCoreApplication::translate("Zahlen", "'%1' ist kein gültiger Integerwert.").arg(feld.toString());
}

qint32 zahlAusText(QStringView feld)
{
    if (const std::optional<qint32> zahl = zahlVersuchen(feld))
        return *zahl;
    throw TKonvertierungsFehler(keinIntegerText(feld));
}

std::optional<qint32> zahlVersuchen(QStringView feld)
{
    qsizetype i = 0;
    const qsizetype n = feld.size();
    while (i < n && feld[i] == QLatin1Char(' '))
        ++i;
    bool negativ = false;
    if (i < n && (feld[i] == QLatin1Char('+') || feld[i] == QLatin1Char('-'))) {
        negativ = feld[i] == QLatin1Char('-');
        ++i;
    }
    int basis = 10;
    if (i < n && feld[i] == QLatin1Char('$')) {
        basis = 16;
        i += 1;
    } else if (i < n && (feld[i] == QLatin1Char('x') || feld[i] == QLatin1Char('X'))) {
        basis = 16;
        i += 1;
    } else if (i + 1 < n && feld[i] == QLatin1Char('0')
               && (feld[i + 1] == QLatin1Char('x') || feld[i + 1] == QLatin1Char('X'))) {
        basis = 16;
        i += 2;
    }
    // Empty text, or blanks, a sign or a prefix with nothing behind them, ends here; "0" alone
    // stays decimal and is read below.
    if (i >= n)
        return std::nullopt;
    // The magnitude may reach 2^31 only for a negative decimal number; hex digits
    // describe the 32-bit pattern and may fill all 32 bits.
    const quint64 grenze = basis == 16 ? 0xFFFFFFFFull : (negativ ? 0x80000000ull : 0x7FFFFFFFull);
    quint64 betrag = 0;
    for (; i < n; ++i) {
        const int w = ziffernwert(feld[i], basis);
        if (w < 0)
            return std::nullopt;
        // Cannot overflow: betrag is at most 0xFFFFFFFF before each step, so times 16 plus 15
        // still fits 64 bits.
        betrag = betrag * basis + w;
        if (betrag > grenze)
            return std::nullopt;
    }
    // Negating in unsigned arithmetic avoids signed overflow at -2147483648. "$FFFFFFFF" gives -1
    // and "-$FFFFFFFF" gives 1.
    const quint32 muster = negativ ? quint32(0u - quint32(betrag)) : quint32(betrag);
    return qint32(muster);
}

QString fix3(quint16 zahl)
{
    return QString::number(zahl).rightJustified(3, QLatin1Char('0'));
}

QString fix2(quint16 zahl)
{
    return QString::number(zahl).rightJustified(2, QLatin1Char('0'));
}

QString Punkt(const QString &text)
{
    QString ergebnis = text;
    ergebnis.insert(qMin<qsizetype>(2, ergebnis.size()), QLatin1Char('.'));
    return ergebnis;
}

QString speicherwort(quint16 befehl, quint16 wert)
{
    // Larger numbers need more than six characters: 100 and 5 give "100.005".
    if (befehl > 99 || wert > 999)
        return fix2(befehl) + QLatin1Char('.') + fix3(wert);
    // The usual word, built in place: an instruction that writes a cell makes one, and a
    // RUN may write millions.
    QString wort(6, Qt::Uninitialized);
    QChar *z = wort.data();
    z[0] = QLatin1Char(char('0' + befehl / 10));
    z[1] = QLatin1Char(char('0' + befehl % 10));
    z[2] = QLatin1Char('.');
    z[3] = QLatin1Char(char('0' + wert / 100));
    z[4] = QLatin1Char(char('0' + wert / 10 % 10));
    z[5] = QLatin1Char(char('0' + wert % 10));
    return wort;
}

QStringView befehlsfeld(QStringView wort)
{
    return wort.left(2);
}

QStringView wertfeld(QStringView wort)
{
    // The third character is skipped without a test for the point. A word of three characters or
    // fewer gives an empty view, which zahlVersuchen refuses.
    return wort.size() > 3 ? wort.mid(3, 3) : QStringView();
}
