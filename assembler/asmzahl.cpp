/*
 * One scanner, zahlLesen, sorts a text into no number, number or too large; the two public
 * functions each ask for one of these outcomes, so they can never both be true for the same text.
 */
#include "asmzahl.h"

namespace {

enum class TZahlForm { KeineZahl, Zahl, ZuGross };

TZahlForm zahlLesen(const QString &text, qint32 &wert)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool negativ = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negativ = text[i] == QLatin1Char('-');
        ++i;
    }
    int basis = 10;
    if (i < n && (text[i] == QLatin1Char('$') || text[i] == QLatin1Char('x'))) {
        basis = 16;
        i += 1;
    } else if (i + 1 < n && text[i] == QLatin1Char('0') && text[i + 1] == QLatin1Char('x')) {
        basis = 16;
        i += 2;
    }
    const qsizetype ziffern = n - i;
    if (ziffern <= 0)
        return TZahlForm::KeineZahl;

    // Decimal: the magnitude may reach 2^31 only with a minus sign.
    const quint64 grenze = basis == 16 ? 0xFFFFFFFFull : (negativ ? 0x80000000ull : 0x7FFFFFFFull);
    quint64 betrag = 0;
    // Digits are counted, not weighed: "$000000001" has nine and is too large, although its value
    // is 1.
    bool zuGross = basis == 16 && ziffern > 8;
    for (; i < n; ++i) {
        const ushort u = text[i].unicode();
        int z = -1;
        if (u >= '0' && u <= '9')
            z = u - '0';
        else if (basis == 16 && u >= 'a' && u <= 'f')
            z = u - 'a' + 10;
        if (z < 0)
            return TZahlForm::KeineZahl;
        // Past the limit only the form is checked on: the text may still be no number.
        if (!zuGross) {
            // Adding stops at the first value past the limit, so the 64-bit sum cannot overflow
            // however long the text is.
            betrag = betrag * basis + quint64(z);
            zuGross = betrag > grenze;
        }
    }
    if (zuGross)
        return TZahlForm::ZuGross;
    // Negation is done unsigned, modulo 2^32: "-2147483648" keeps the pattern 0x80000000 and
    // "-$ffffffff" gives 1.
    const quint32 muster = negativ ? quint32(0u - quint32(betrag)) : quint32(betrag);
    wert = qint32(muster);
    return TZahlForm::Zahl;
}

} // namespace

bool asmZahl(const QString &text, qint32 &wert)
{
    return zahlLesen(text, wert) == TZahlForm::Zahl;
}

bool asmZahlZuGross(const QString &text)
{
    qint32 wert = 0;
    return zahlLesen(text, wert) == TZahlForm::ZuGross;
}
