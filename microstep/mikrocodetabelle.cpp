#include "mikrocodetabelle.h"

#include "abbruch.h"
#include "lumbratexte.h"
#include "textdatei.h"
#include "zahlen.h"

#include <QDir>

TMikrocode::TMikrocode()
{
    for (int a = 0; a < Mikrocode::adressen; ++a) {
        flag0Schritte.append(QString());
        flag1Schritte.append(QString());
    }
    for (int c = 0; c < Mikrocode::codes; ++c)
        mnemonics.append(QString());
}

void TMikrocode::AllesLaden(const QString &pfad)
{
    AllesLesen(dateiLesen(pfad, Mikrocode::hoechstBytes), QDir::toNativeSeparators(pfad));
}

void TMikrocode::AllesLesen(const QByteArray &inhalt, const QString &name)
{
    using namespace LumbraTexte;
    const QStringList zeilen = zeilenTrennen(textDekodieren(inhalt));
    const QString erste = zeilen.value(0);
    qint32 n = 0;
    try {
        n = zahlAusText(erste);
    } catch (const TKonvertierungsFehler &) {
        throw TDateiFehler(text(keineZahl).arg(name, erste));
    }
    // The table has room for 30 codes; a count outside is a damaged file, refused
    // like one whose first line is no number, before any entry changes.
    if (n < 1 || n > Mikrocode::codes)
        throw TDateiFehler(text(anzahlFalsch).arg(name).arg(n));

    anzahlCodes = quint16(n);
    // Lines counted from 1 as in the file; a missing line reads as an empty text.
    const auto zeile = [&](int nr) { return zeilen.value(nr - 1); };
    for (int c = 0; c < n; ++c) {
        mnemonics[c] = zeile(2 + 11 * c);
        for (int s = 0; s < Mikrocode::schritteJeCode; ++s) {
            flag0Schritte[10 * c + s] = zeile(3 + 11 * c + s);
            flag1Schritte[10 * c + s] = zeile(3 + 11 * n + 11 * c + s);
        }
    }
}

QStringList TMikrocode::zeilen() const
{
    QStringList z;
    const int n = qMin<int>(anzahlCodes, Mikrocode::codes);
    z.append(QString::number(anzahlCodes));
    for (const QStringList *schritte : {&flag0Schritte, &flag1Schritte}) {
        for (int c = 0; c < n; ++c) {
            z.append(mnemonics[c]);
            for (int s = 0; s < Mikrocode::schritteJeCode; ++s)
                z.append((*schritte)[10 * c + s]);
        }
    }
    return z;
}

void TMikrocode::AllesSpeichern(const QString &pfad) const
{
    zeilenSchreiben(pfad, zeilen());
}

bool TMikrocode::flagabhaengig(int code) const
{
    if (code < 0 || code >= Mikrocode::codes)
        return false;
    for (int s = 0; s < Mikrocode::schritteJeCode; ++s) {
        if (flag0Schritte[10 * code + s] != flag1Schritte[10 * code + s])
            return true;
    }
    return false;
}
