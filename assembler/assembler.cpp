/*
 * Turns the source lines into 128 memory words in one run that assemblieren drives. A single
 * cursor, zeilenIndex, moves down through the optional variable section, the optional constant
 * section and the program, and the tables filled on the way are what uebersetze later resolves
 * operand names from. Faults are collected by fehlerMelden, whose flag fehler keeps the following
 * passes from running. Only a run without faults fills m_listing, which uebernehmen requires
 * before it hands the words to the memory.
 */
#include "assembler.h"

#include "abbruch.h"
#include "asmtexte.h"
#include "asmzahl.h"
#include "befehlstabelle.h"
#include "dialoge.h"
#include "speicher.h"
#include "zahlen.h"
#include "zeilen.h"

#include <QCoreApplication>

namespace {

QString text(const char *quelle)
{
    return QCoreApplication::translate("TAssembler", quelle);
}

// A memory word can hold three operand digits; anything else would be misread.
bool imWortbereich(qint32 wert)
{
    return wert >= 0 && wert <= 999;
}

const QLatin1String kopfVar("var:");
const QLatin1String kopfKonst("konst:");
const QLatin1String kopfProgr("progr:");
const QLatin1String abschnittsEnde("ende");

} // namespace

const QString TAssembler::endeMarke = QStringLiteral("Dokumentende");

// The list gets its 128 entries here; later code overwrites them in place by index, so its size
// must not change.
TAssembler::TAssembler() : m_status(text(AsmTexte::statusAnfang))
{
    for (int i = 0; i < zellen; ++i)
        maschinencode.append(QStringLiteral("00.000"));
}

void TAssembler::quelltextGewechselt()
{
    // The words in maschinencode stay, but with the listing empty uebernehmen refuses them.
    m_listing.clear();
    m_status = text(AsmTexte::statusAnfang);
    m_meldungen.clear();
    m_fehlerZeile = -1;
    m_fehlerListe.clear();
}

void TAssembler::meldung(const QString &t)
{
    m_status = t;
    m_meldungen.append(t);
}

void TAssembler::fehlerMelden(const QString &t, qint32 zeile)
{
    meldung(t);
    fehler = true;
    // A line past the source's end (a section that never ended) is its last line.
    if (zeile >= 0)
        zeile = qMin<qint32>(zeile, qMax<qint32>(0, qint32(m_quelltext.size()) - 1));
    if (m_fehlerZeile < 0)
        m_fehlerZeile = zeile;
    m_fehlerListe.append({t, zeile});
}

QString TAssembler::HoleZeile(quint16 index)
{
    // Reading past the end also sets dokumentEnde, which stays set until the next run; the section
    // loops use it to tell a missing "ende" from a normal close.
    if (index >= m_quelltext.size()) {
        dokumentEnde = true;
        return endeMarke;
    }
    return zeileReinigen(m_quelltext[index]);
}

void TAssembler::SucheNichtLeerzeile()
{
    // The same test as inside a section, so a line such as '/ / Kopf' (slashes apart,
    // no comment, but empty once the blanks are gone) is skipped before a header too.
    // Ends at the end marker at the latest, which is not empty.
    while (leerzeile(HoleZeile(zeilenIndex)))
        ++zeilenIndex;
}

void TAssembler::sucheVar()
{
    sucheDeklarationen(TAbschnitt::Variablen);
}

void TAssembler::sucheConst()
{
    sucheDeklarationen(TAbschnitt::Konstanten);
}

void TAssembler::sucheDeklarationen(TAbschnitt abschnitt)
{
    const bool var = abschnitt == TAbschnitt::Variablen;
    // Either section may be absent: zeilenIndex then stays on this line for the next pass to test.
    if (HoleZeile(zeilenIndex) != (var ? kopfVar : kopfKonst))
        return;
    quint16 &anzahl = var ? anzahlVar : anzahlKonst;
    const quint16 kopf = zeilenIndex;

    ++zeilenIndex;
    QString zeile = HoleZeile(zeilenIndex);
    while (zeile != abschnittsEnde && zeile != endeMarke) {
        if (!leerzeile(zeile)) {
            const QString name = sucheName(zeile);
            if (anzahl >= tabellenGroesse) {
                // The table is full: the section ends here, as after a value that does
                // not convert, so nothing is written beyond the table.
                fehlerMelden(text(var ? AsmTexte::zuVieleVariablen : AsmTexte::zuVieleKonstanten).arg(name), zeilenIndex);
                break;
            }
            ++anzahl;
            if (var)
                variablen[anzahl - 1].name = name;
            else
                konstanten[anzahl - 1].name = name;
            qint32 wert = 0;
            try {
                wert = sucheWert(zeile);
            } catch (const TKonvertierungsFehler &) {
                // A number too large for 32 bits says so; anything else is no number.
                const bool zuGross = asmZahlZuGross(zeile.mid(zeile.indexOf(QLatin1Char('=')) + 1));
                const char *meldung = zuGross ? (var ? AsmTexte::wertZuGrossVariable : AsmTexte::wertZuGrossKonstante)
                                              : (var ? AsmTexte::fehlerVariable : AsmTexte::fehlerKonstante);
                fehlerMelden(text(meldung).arg(name), zeilenIndex);
                break;
            }
            // The cast wraps, so -1 is stored as 65535; the range check below reports it, and the
            // fault stops the run before the value is used.
            if (var)
                variablen[anzahl - 1].wert = quint16(wert);
            else
                konstanten[anzahl - 1].wert = quint16(wert);
            // Unlike a full table or an unreadable value, this fault and the duplicates let the
            // loop go on, so one run can report several.
            if (!imWortbereich(wert)) {
                fehlerMelden(text(var ? AsmTexte::wertVariableBereich : AsmTexte::wertKonstanteBereich).arg(name), zeilenIndex);
            }
            if (var) {
                // Each earlier match gives its own message: a name declared for the third time is
                // reported twice on that line.
                for (int i = 0; i < anzahl - 1; ++i) {
                    if (variablen[i].name == name) {
                        fehlerMelden(text(AsmTexte::variableDoppelt).arg(name), zeilenIndex);
                    }
                }
            } else {
                for (int i = 0; i < anzahl - 1; ++i) {
                    if (konstanten[i].name == name) {
                        fehlerMelden(text(AsmTexte::konstanteDoppelt).arg(name), zeilenIndex);
                    }
                }
                // Relies on sucheVar having filled its table first.
                for (int i = 0; i < anzahlVar; ++i) {
                    if (variablen[i].name == name) {
                        fehlerMelden(text(AsmTexte::konstanteAlsVariable).arg(name), zeilenIndex);
                    }
                }
            }
        }
        ++zeilenIndex;
        zeile = HoleZeile(zeilenIndex);
    }
    // A break above leaves this flag unset. The header's line is named because the place of the
    // missing "ende" is unknown.
    if (dokumentEnde) {
        fehlerMelden(text(var ? AsmTexte::endeVariablen : AsmTexte::endeKonstanten), kopf);
    }
    ++zeilenIndex; // past the closing "ende"
}

// Variables fill the memory from the top down: the first declared gets cell 127, the second 126.
// With three of them letzteFreieZelle ends at 124, the highest cell left for the program. Even a
// full table of 100 reaches down only to cell 28, so the unsigned index cannot wrap.
void TAssembler::reserviereSpeicher()
{
    letzteFreieZelle = 127;
    for (int i = 0; i < anzahlVar; ++i) {
        maschinencode[letzteFreieZelle] = QLatin1String("00.") + fix3(variablen[i].wert);
        variablen[i].adresse = letzteFreieZelle;
        --letzteFreieZelle;
    }
}

// Must follow reserviereSpeicher, since the size check needs letzteFreieZelle. Each non-empty line
// takes one cell, counted from 0, so programmLaenge is the address of the line being read.
void TAssembler::sucheMarken()
{
    const quint16 kopf = zeilenIndex;
    if (HoleZeile(zeilenIndex) != kopfProgr) {
        fehlerMelden(text(AsmTexte::keinProgramm), zeilenIndex);
    } else {
        ++zeilenIndex;
        QString zeile = HoleZeile(zeilenIndex);
        while (zeile != abschnittsEnde && zeile != endeMarke) {
            if (!leerzeile(zeile)) {
                const QString marke = holeMarke(zeile);
                if (!marke.isEmpty()) {
                    if (anzahlMarken >= tabellenGroesse) {
                        fehlerMelden(text(AsmTexte::zuVieleMarken).arg(marke, QString::number(zeilenIndex + 1)), zeilenIndex);
                    } else {
                        ++anzahlMarken;
                        // A label stands for the cell of its own line: on the third non-empty line
                        // after the header it gets 2.
                        marken[anzahlMarken - 1] = {marke, programmLaenge};
                    }
                }
                // Lines beyond cell 127 are counted and reported, not stored.
                if (programmLaenge < zellen)
                    programm[programmLaenge] = {holeBefehl(zeile), zeilenIndex};
                // Two variables leave 125 as the last free cell: instructions in 0 to 125 fit,
                // while the next would land on a variable's word.
                if (programmLaenge > letzteFreieZelle)
                    fehlerMelden(text(AsmTexte::programmZuGross), zeilenIndex);
                ++programmLaenge;
            }
            ++zeilenIndex;
            zeile = HoleZeile(zeilenIndex);
        }
        if (dokumentEnde)
            fehlerMelden(text(AsmTexte::endeProgramm), kopf);
    }
    // A missing header also ends here, so such a source gets both messages.
    if (programmLaenge == 0)
        fehlerMelden(text(AsmTexte::programmLeer), kopf);
}

quint16 TAssembler::operandersetzen(const QString &name) const
{
    // 1000 cannot be mistaken for a result: constants outside 0 to 999 have already stopped the
    // run, and so has a program reaching past cell 127.
    quint16 ergebnis = 1000;
    for (int i = 0; i < anzahlKonst; ++i) {
        if (konstanten[i].name == name)
            ergebnis = konstanten[i].wert;
    }
    for (int i = 0; i < anzahlVar; ++i) {
        if (variablen[i].name == name)
            ergebnis = variablen[i].adresse;
    }
    for (int i = 0; i < anzahlMarken; ++i) {
        if (marken[i].name == name)
            ergebnis = marken[i].wert;
    }
    return ergebnis;
}

// Needs the complete tables, so that a label further down resolves too. The first three characters
// are the mnemonic and the rest is the operand: "lda017" gives opcode 5 and operand 17, the word
// "05.017".
void TAssembler::uebersetze()
{
    const int anzahl = qMin<int>(programmLaenge, zellen);
    for (int i = 0; i < anzahl; ++i) {
        const Tprogramm &p = programm[i];
        const QString zeilenNr = QString::number(p.zeile + 1);
        const QString mnemonic = p.befehl.left(3);
        QString operandText = p.befehl.mid(3);
        if (operandText.isEmpty())
            operandText = QStringLiteral("0");

        const quint16 opcode = befehlErsetzen(mnemonic);
        if (opcode == unbekannterBefehl) {
            fehlerMelden(text(AsmTexte::falscherBefehl).arg(mnemonic, zeilenNr), p.zeile);
        }
        quint16 operand = 0;
        qint32 zahl = 0;
        // Numbers come before names: "xa" is hexadecimal 10 here even when a table holds that
        // name.
        if (asmZahl(operandText, zahl)) {
            operand = quint16(zahl);
            if (!imWortbereich(zahl)) {
                fehlerMelden(text(AsmTexte::operandBereich).arg(operandText, zeilenNr), p.zeile);
            }
        } else {
            operand = operandersetzen(operandText);
            if (operand == 1000) {
                fehlerMelden(text(AsmTexte::falscherOperand).arg(operandText, zeilenNr), p.zeile);
            }
        }
        // Cells from programmLaenge up are not touched, which keeps the variables' initial values.
        maschinencode[i] = fix2(opcode) + QLatin1Char('.') + fix3(operand);
    }
}

bool TAssembler::assemblieren(IDialoge &dialoge)
{
    if (m_quelltext.isEmpty()) {
        dialoge.fehler(text(AsmTexte::keinQuelltext));
        return false;
    }
    m_meldungen.clear();
    m_fehlerZeile = -1;
    m_fehlerListe.clear();
    meldung(text(AsmTexte::erfolgreich));
    for (QString &wort : maschinencode)
        wort = QStringLiteral("00.000");
    dokumentEnde = false;
    fehler = false;
    anzahlMarken = anzahlVar = anzahlKonst = programmLaenge = zeilenIndex = 0;
    letzteFreieZelle = 127;
    m_listing.clear();

    // zeilenIndex must also be able to stand one past the last line: with 65535 lines that is
    // 65535, the largest quint16.
    if (m_quelltext.size() > hoechsteZeilen) {
        // The 16-bit line index cannot address such a source.
        fehlerMelden(text(AsmTexte::quelltextZuLang), -1);
        return false;
    }

    SucheNichtLeerzeile();
    sucheVar();
    SucheNichtLeerzeile();
    if (!fehler)
        sucheConst();
    SucheNichtLeerzeile();
    if (!fehler)
        reserviereSpeicher();
    SucheNichtLeerzeile();
    if (!fehler)
        sucheMarken();
    if (!fehler)
        uebersetze();
    if (fehler)
        return false;
    for (int i = 0; i < zellen; ++i)
        m_listing.append(fix3(quint16(i)) + QLatin1String(":  ") + maschinencode[i]);
    return true;
}

bool TAssembler::uebernehmen(IDialoge &dialoge, TSpeicher &speicher) const
{
    // The listing is the gate: it exists only after a successful run.
    if (m_listing.isEmpty()) {
        dialoge.fehler(text(AsmTexte::keinMaschinencode));
        return false;
    }
    // A run resets words and listing together, so these words belong to the listing just checked.
    speicher.alleSetzen(maschinencode);
    return true;
}
