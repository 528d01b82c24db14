/*
 * Turns the bytes of a microcode file into the table's text lists and back. Loading keeps a fixed
 * order: decode and split, read the count, check the lines the layout needs, and only then copy,
 * so an error leaves the table untouched. The two halves of a file hold n blocks of 11 lines each,
 * a mnemonic and ten words, which with the count makes 1 + 22n lines, 639 for n = 29. The check,
 * the copy and the writer each rely on this arithmetic and have to change together.
 */
#include "mikrocodetabelle.h"

#include "abbruch.h"
#include "lumbratexte.h"
#include "textdatei.h"
#include "zahlen.h"

#include <QDir>

namespace {

// A line as a message quotes it: a damaged file may hold a line of a megabyte.
QString zitat(const QString &zeile)
{
    constexpr qsizetype hoechstens = 60;
    if (zeile.size() <= hoechstens)
        return zeile;
    // When the 60th unit is the first half of a surrogate pair, the cut moves to 59 so that the
    // pair is not split.
    const qsizetype n = zeile[hoechstens - 1].isHighSurrogate() ? hoechstens - 1 : hoechstens;
    return zeile.left(n) + QChar(0x2026);
}

// Every line the layout defines for n codes, checked before any entry changes. The
// messages name the line as counted in the file, from 1.
void aufbauPruefen(const QStringList &zeilen, const QString &gelesen, bool mitNull, int n, const QString &name)
{
    using namespace LumbraTexte;
    const QString codes = QString::number(n);
    const qsizetype noetig = 1 + 22 * qsizetype(n);
    if (zeilen.size() < noetig) {
        // A NUL byte ends the text; name the line it stands in.
        if (mitNull) {
            const bool amZeilenende = gelesen.isEmpty() || gelesen.endsWith(QLatin1Char('\n')) || gelesen.endsWith(QLatin1Char('\r'));
            const qsizetype nr = zeilen.size() + (amZeilenende ? 1 : 0);
            throw TDateiFehler(LumbraTexte::text(nullByte).arg(name, QString::number(nr), codes, QString::number(noetig)));
        }
        throw TDateiFehler(LumbraTexte::text(endetFrueh).arg(name, QString::number(zeilen.size()), codes, QString::number(noetig)));
    }
    for (qsizetype i = 1; i < noetig; ++i) {
        const QString &zeile = zeilen[i];
        const QString nr = QString::number(i + 1);
        // Mnemonics stand at index 1, 12, 23 and so on. The second half starts at 1 + 11n, which
        // fits the same pattern, so one test serves both halves.
        if ((i - 1) % 11 == 0) {
            if (zeile.size() > Mikrocode::mnemonicHoechstens)
                throw TDateiFehler(LumbraTexte::text(mnemonicLang)
                                       .arg(name, nr, QString::number(zeile.size()), QString::number(Mikrocode::mnemonicHoechstens)));
            continue;
        }
        if (zeile.isEmpty())
            continue;
        if (zeile.size() != Mikrocode::signale)
            throw TDateiFehler(LumbraTexte::text(wortLaenge).arg(name, nr, zitat(zeile), QString::number(zeile.size())));
        for (qsizetype r = 0; r < zeile.size(); ++r) {
            if (zeile[r] != QLatin1Char('0') && zeile[r] != QLatin1Char('1'))
                throw TDateiFehler(LumbraTexte::text(wortZeichen).arg(name, nr, zitat(zeile), QString::number(r + 1)));
        }
    }
}

} // namespace

// Fills the lists to full size, 300 words each and 30 mnemonics, because loading and the editor
// assign by index and that does not extend a list.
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
    const QString inhaltText = textDekodieren(inhalt);
    const QStringList zeilen = zeilenTrennen(inhaltText);
    // value() yields an empty text when there is no first line, where an index would be out of
    // range.
    const QString erste = zeilen.value(0);
    qint32 n = 0;
    try {
        // A conversion error is turned into a TDateiFehler, so callers meet one error type that
        // names the file.
        n = zahlAusText(erste);
    } catch (const TKonvertierungsFehler &) {
        throw TDateiFehler(text(keineZahl).arg(name, zitat(erste)));
    }
    // The table has room for 30 codes; a count outside is a damaged file, refused
    // like one whose first line is no number, before any entry changes.
    if (n < 1 || n > Mikrocode::codes)
        throw TDateiFehler(text(anzahlFalsch).arg(name, QString::number(n)));
    aufbauPruefen(zeilen, inhaltText, inhalt.contains('\0'), n, name);

    // From here on nothing is refused. The count is within 1..30, so the narrowing loses nothing.
    anzahlCodes = quint16(n);
    // Lines counted from 1 as in the file.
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
    // anzahlCodes is a public field, so the loop bound is capped at the entries the lists have.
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
        // Compared as text: an empty word against eighteen zeros counts as a difference, although
        // neither sets a signal.
        if (flag0Schritte[10 * code + s] != flag1Schritte[10 * code + s])
            return true;
    }
    return false;
}
