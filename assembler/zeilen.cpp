/*
 * Cleans assembler source lines and splits them into their parts. The functions share no state and
 * leave their argument unchanged. The splitting functions cut at the first separator without
 * trimming, so a line goes through zeileReinigen first: uncleaned, "a = 5" would give the name "a
 * " with its blank.
 */
#include "zeilen.h"

#include "abbruch.h"
#include "asmzahl.h"
#include "zahlen.h"

QString entferneKommentar(const QString &zeile)
{
    const qsizetype pos = zeile.indexOf(QLatin1String("//"));
    return pos < 0 ? zeile : zeile.left(pos);
}

QString EntferneBlanks(const QString &zeile)
{
    QString ergebnis = zeile;
    ergebnis.remove(QLatin1Char(' '));
    return ergebnis;
}

QString EntferneTabs(const QString &zeile)
{
    QString ergebnis = zeile;
    ergebnis.remove(QLatin1Char('\t'));
    return ergebnis;
}

QString kleinAscii(const QString &zeile)
{
    QString ergebnis = zeile;
    for (QChar &c : ergebnis) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return ergebnis;
}

QString zeileReinigen(const QString &zeile)
{
    // The comment goes first: "/ /" only becomes "//" after the blanks have gone, and
    // then it is no comment any more (leerzeile still treats it as empty at the start).
    return kleinAscii(EntferneTabs(EntferneBlanks(entferneKommentar(zeile))));
}

bool leerzeile(const QString &zeile)
{
    return zeile.isEmpty() || zeile.startsWith(QLatin1String("//"));
}

QString sucheName(const QString &zeile)
{
    const qsizetype pos = zeile.indexOf(QLatin1Char('='));
    return pos < 0 ? zeile : zeile.left(pos);
}

qint32 sucheWert(const QString &zeile)
{
    const qsizetype pos = zeile.indexOf(QLatin1Char('='));
    // The result 0 is the same as for "x=0", so the caller can't tell a missing "=" from a zero.
    if (pos < 0)
        return 0;
    const QString text = zeile.mid(pos + 1);
    qint32 wert = 0;
    if (!asmZahl(text, wert)) {
        throw TKonvertierungsFehler(keinIntegerText(text));
    }
    return wert;
}

QString holeMarke(const QString &zeile)
{
    const qsizetype pos = zeile.indexOf(QLatin1Char(':'));
    // A line that begins with ":" also gives an empty label, just like one without a colon.
    return pos < 0 ? QString() : zeile.left(pos);
}

QString holeBefehl(const QString &zeile)
{
    const qsizetype pos = zeile.indexOf(QLatin1Char(':'));
    // Later colons stay in the instruction: "m1:m2:ako5" gives "m2:ako5", matching the label "m1"
    // from holeMarke.
    return pos < 0 ? zeile : zeile.mid(pos + 1);
}
