/*
 * Converts memory words between number and text and checks them; a word is its command field times
 * 256 plus its value field. Checking and reading each take raw text or fields already split, and
 * reading does not test the limits.
 */
#include "wortregeln.h"

#include "abbruch.h"
#include "speicher.h"
#include "zahlen.h"

#include <optional>

namespace {

bool formPasst(QStringView text)
{
    // The length is tested first, so that index 2 exists.
    return text.size() == 6 && text[2] == QLatin1Char('.');
}

} // namespace

QString Dreistellig(quint16 wert)
{
    return fix3(wert);
}

QString WortText(quint16 wert)
{
    return speicherwort(quint16(wert / 256), quint16(wert % 256));
}

bool WortGueltig(QStringView text)
{
    if (!formPasst(text))
        return false;
    const auto befehl = zahlVersuchen(befehlsfeld(text));
    const auto wert = zahlVersuchen(wertfeld(text));
    return befehl && wert && *befehl <= 29 && *wert <= 255;
}

bool WortGueltig(const TZellfelder &felder)
{
    return felder.wortform && felder.befehl && felder.wert && *felder.befehl <= 29 && *felder.wert <= 255;
}

quint16 WortWert(QStringView text)
{
    // Fields 5 and 17 give 1297; the cast keeps the low 16 bits.
    return quint16(quint32(zahlAusText(befehlsfeld(text))) * 256u + quint32(zahlAusText(wertfeld(text))));
}

quint16 WortWert(const TZellfelder &felder)
{
    // If both fields are missing, the command's error is the one thrown.
    if (!felder.befehl)
        throw TKonvertierungsFehler(felder.befehlFehler);
    if (!felder.wert)
        throw TKonvertierungsFehler(felder.wertFehler);
    return quint16(quint32(*felder.befehl) * 256u + quint32(*felder.wert));
}
