// Translation of the readable microcode source.
#include "mikrocodequelle.h"

#include "mikrocodeformat.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>
#include <optional>

namespace {

using Mikrocode::aluNamen;
using Mikrocode::signalNamen;
constexpr int signalAnzahl = Mikrocode::signale;
constexpr int schritte = Mikrocode::schritteJeCode;
constexpr int hoechsterCode = Mikrocode::codes - 1;
constexpr int mindestCodes = Mikrocode::standardAnzahl; // codes 0..28 belong to every microcode
constexpr int alu0 = Mikrocode::sALU0 - 1; // index of ALU0 in a word; ALU1 and ALU2 follow

QString tr(const char *text)
{
    return QCoreApplication::translate("Mikrocodequelle", text);
}

std::optional<int> signalNummer(const QString &name)
{
    for (int i = 0; i < signalAnzahl; ++i) {
        if (name.compare(QLatin1String(signalNamen[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

// Returns the table position plus one, because the value goes bit by bit into ALU0 to ALU2 and 0,
// with no bit set, is left for a step without operation.
std::optional<int> operationsNummer(const QString &name)
{
    for (int i = 0; i < int(aluNamen.size()); ++i) {
        if (name.compare(QLatin1String(aluNamen[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return std::nullopt;
}

// Where each micro-step of each flag was defined, to name the earlier line of a duplicate.
struct TSchrittHerkunft
{
    // Indexed by flag, then step. Line numbers start at 1, so 0 means not yet defined.
    std::array<std::array<int, schritte>, 2> zeile {};
};

} // namespace

// Reads the source line by line: a code line selects the code that the following step lines fill.
// Every word starts as zeros, so a step that the source leaves out becomes a word without signals.
// The first error ends the translation with TQuellFehler, and no partial table is returned.
TMikrocodeTabelle mikrocodeUebersetzen(const QString &quelltext)
{
    static const QRegularExpression codeZeile(
        QStringLiteral("^code\\s+(\\S+)(?:\\s+(.*))?$"), QRegularExpression::CaseInsensitiveOption);
    // For "3 f=1: ..." the captures are "3", "f=1", "1" and the text after the colon. The second
    // one is empty when the step names no flag.
    static const QRegularExpression schrittZeile(
        QStringLiteral("^(\\S+?)\\s*(?:\\s(f\\s*=\\s*(\\S+)))?\\s*:(.*)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]+$"));

    std::array<QString, hoechsterCode + 1> mnemonics;
    std::array<int, hoechsterCode + 1> codeZeileVon {}; // 0: code not seen
    std::array<TSchrittHerkunft, hoechsterCode + 1> herkunft {};
    QStringList worte[2];
    for (auto &w : worte) {
        // Both lists use the index code * schritte + step: with ten steps per code, step 4 of code
        // 3 is entry 34.
        for (int a = 0; a < (hoechsterCode + 1) * schritte; ++a)
            w << QString(signalAnzahl, QLatin1Char('0'));
    }

    int code = -1;
    const QStringList zeilen = quelltext.split(QLatin1Char('\n'));
    for (int n = 0; n < zeilen.size(); ++n) {
        const int nr = n + 1;
        QString zeile = zeilen[n];
        // Comments are cut before any matching, so "//" cannot be part of a mnemonic.
        const qsizetype kommentar = zeile.indexOf(QLatin1String("//"));
        if (kommentar >= 0)
            zeile.truncate(kommentar);
        zeile = zeile.trimmed();
        if (zeile.isEmpty())
            continue;

        if (const auto m = codeZeile.match(zeile); m.hasMatch()) {
            const QString nummer = m.captured(1);
            if (!ziffern.match(nummer).hasMatch())
                throw TQuellFehler(nr, tr("„%1“ ist keine Codenummer.").arg(nummer));
            const int c = nummer.toInt();
            // toInt() gives 0 for a number too large for int, so the length check is what stops a
            // long digit string from passing as code 0. It also refuses "005".
            if (c > hoechsterCode || nummer.size() > 2)
                throw TQuellFehler(nr, tr("Code %1 liegt außerhalb von 0 bis %2.").arg(nummer).arg(hoechsterCode));
            if (codeZeileVon[c] != 0)
                throw TQuellFehler(nr, tr("Code %1 steht schon in Zeile %2.").arg(c).arg(codeZeileVon[c]));
            const QString mnemonic = m.captured(2).trimmed();
            if (mnemonic.isEmpty())
                throw TQuellFehler(nr, tr("Code %1 hat kein Mnemonic.").arg(c));
            codeZeileVon[c] = nr;
            mnemonics[c] = mnemonic;
            code = c;
            continue;
        }

        const auto m = schrittZeile.match(zeile);
        if (!m.hasMatch())
            throw TQuellFehler(nr, tr("Die Zeile ist weder ein Code noch ein Mikroschritt."));
        if (code < 0)
            throw TQuellFehler(nr, tr("Mikroschritt vor dem ersten Code."));
        const QString schrittText = m.captured(1);
        if (!ziffern.match(schrittText).hasMatch())
            throw TQuellFehler(nr, tr("„%1“ ist keine Mikroschrittnummer.").arg(schrittText));
        // More than two digits are mapped to the first invalid step, again because toInt() would
        // turn an overflowing number into step 0.
        const int schritt = schrittText.size() > 2 ? schritte : schrittText.toInt();
        if (schritt >= schritte)
            throw TQuellFehler(nr, tr("Mikroschritt %1 liegt außerhalb von 0 bis 9.").arg(schrittText));
        QList<int> flags {0, 1};
        if (!m.captured(2).isEmpty()) {
            const QString f = m.captured(3);
            if (f != QLatin1String("0") && f != QLatin1String("1"))
                throw TQuellFehler(nr, tr("Das Flag „%1“ ist weder 0 noch 1.").arg(f));
            flags = {f.toInt()};
        }

        QString wort(signalAnzahl, QLatin1Char('0'));
        QString operation;
        for (const QString &name : m.captured(4).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (const auto op = operationsNummer(name)) {
                if (!operation.isEmpty())
                    throw TQuellFehler(nr, tr("Zwei ALU-Operationen in einem Mikroschritt: %1 und %2.").arg(operation, name));
                // Operation 5 is binary 101 and sets ALU0 and ALU2. An ALU signal already set is
                // an error, even one whose bit the operation leaves at 0.
                for (int b = 0; b < 3; ++b) {
                    if (wort[alu0 + b] == QLatin1Char('1'))
                        throw TQuellFehler(nr, tr("%1 und %2 in einem Mikroschritt.").arg(name, QLatin1String(signalNamen[alu0 + b])));
                    if ((*op >> b) & 1)
                        wort[alu0 + b] = QLatin1Char('1');
                }
                operation = name;
                continue;
            }
            const auto s = signalNummer(name);
            if (!s)
                throw TQuellFehler(nr, tr("Unbekanntes Signal „%1“.").arg(name));
            // The loop above catches an ALU signal written before the operation; this catches one
            // written after it.
            if (*s >= alu0 && *s < alu0 + 3 && !operation.isEmpty())
                throw TQuellFehler(nr, tr("%1 und %2 in einem Mikroschritt.").arg(operation, name));
            if (wort[*s] == QLatin1Char('1'))
                throw TQuellFehler(nr, tr("Das Signal %1 steht zweimal im Mikroschritt.").arg(QLatin1String(signalNamen[*s])));
            wort[*s] = QLatin1Char('1');
        }

        for (const int f : flags) {
            // A step given without f= and again with f=1 collides in the entry for flag 1,
            // whichever comes first.
            int &vorher = herkunft[code].zeile[f][schritt];
            if (vorher != 0) {
                throw TQuellFehler(nr, tr("Mikroschritt %1 von Code %2 für Flag %3 steht schon in Zeile %4.")
                                           .arg(schritt).arg(code).arg(f).arg(vorher));
            }
            vorher = nr;
            worte[f][code * schritte + schritt] = wort;
        }
    }

    // The highest code is the only optional one: a source without it gives 29 codes, with it 30.
    int anzahl = mindestCodes;
    if (codeZeileVon[hoechsterCode] != 0)
        anzahl = hoechsterCode + 1;
    for (int c = 0; c < anzahl; ++c) {
        if (codeZeileVon[c] == 0)
            throw TQuellFehler(0, tr("Code %1 fehlt.").arg(c));
    }

    TMikrocodeTabelle t;
    t.anzahlCodes = anzahl;
    for (int c = 0; c < anzahl; ++c) {
        t.mnemonics << mnemonics[c];
        for (int s = 0; s < schritte; ++s) {
            t.flag0Schritte << worte[0][c * schritte + s];
            t.flag1Schritte << worte[1][c * schritte + s];
        }
    }
    return t;
}

// Writes the count, then all codes for flag 0 and again all for flag 1, so each mnemonic appears
// twice. For 29 codes that is 1 + 2 * 29 * 11 = 639 lines. The table must hold anzahlCodes
// mnemonics and, in each flag list, schritte words per code, since the loops index them directly.
QStringList mikrocodeDateiZeilen(const TMikrocodeTabelle &tabelle)
{
    QStringList zeilen;
    zeilen << QString::number(tabelle.anzahlCodes);
    for (const QStringList *worte : {&tabelle.flag0Schritte, &tabelle.flag1Schritte}) {
        for (int c = 0; c < tabelle.anzahlCodes; ++c) {
            zeilen << tabelle.mnemonics[c];
            for (int s = 0; s < schritte; ++s)
                zeilen << (*worte)[c * schritte + s];
        }
    }
    return zeilen;
}
