// The assembler's messages, spelled exactly as the status panel and the error boxes
// show them. Translated through Qt with the German text as source (context "TAssembler").
#pragma once

#include <QtGlobal>

namespace AsmTexte {
// Error boxes of the assembly run.
inline constexpr const char *keinQuelltext = QT_TRANSLATE_NOOP("TAssembler", "Kein Quelltext vorhanden!");
inline constexpr const char *keinMaschinencode = QT_TRANSLATE_NOOP("TAssembler", "Kein Maschinencode vorhanden!");

// Status panel: its text before any run, the run itself and the symbol passes.
inline constexpr const char *statusAnfang = QT_TRANSLATE_NOOP("TAssembler", "Status:");
inline constexpr const char *erfolgreich = QT_TRANSLATE_NOOP("TAssembler", "Assemblierung erfolgreich!");
inline constexpr const char *variableDoppelt = QT_TRANSLATE_NOOP("TAssembler", "Variable %1 doppelt definiert");
inline constexpr const char *fehlerVariable = QT_TRANSLATE_NOOP("TAssembler", "Fehler bei Variable %1");
inline constexpr const char *endeVariablen =
    QT_TRANSLATE_NOOP("TAssembler", "Ende der Variablendeklaration nicht gefunden!");
inline constexpr const char *konstanteDoppelt = QT_TRANSLATE_NOOP("TAssembler", "Konstante %1 doppelt definiert");
inline constexpr const char *konstanteAlsVariable =
    QT_TRANSLATE_NOOP("TAssembler", "Konstantenbezeichner %1 schon als Variable definiert");
inline constexpr const char *fehlerKonstante = QT_TRANSLATE_NOOP("TAssembler", "Fehler bei Konstante %1");
inline constexpr const char *endeKonstanten =
    QT_TRANSLATE_NOOP("TAssembler", "Ende der Konstantendeklaration nicht gefunden!");
inline constexpr const char *keinProgramm = QT_TRANSLATE_NOOP("TAssembler", "Kein Programm gefunden!");
inline constexpr const char *programmZuGross = QT_TRANSLATE_NOOP("TAssembler", "Programm zu groß!");
inline constexpr const char *endeProgramm = QT_TRANSLATE_NOOP("TAssembler", "Ende des Programms nicht gefunden!");
inline constexpr const char *programmLeer =
    QT_TRANSLATE_NOOP("TAssembler", "Programm muss aus mindestens einer Zeile bestehen! Fehlt \"progr:\"?");

// Status panel: the translation.
inline constexpr const char *falscherBefehl = QT_TRANSLATE_NOOP("TAssembler", "Falscher Befehl <%1> in Zeile %2");
inline constexpr const char *falscherOperand = QT_TRANSLATE_NOOP("TAssembler", "Falscher Operand <%1> in Zeile %2");

// Limits of this kit's assembler: the name tables hold 100 entries, the line counter
// is 16 bits wide, and a memory word has room for three operand digits.
inline constexpr const char *zuVieleVariablen =
    QT_TRANSLATE_NOOP("TAssembler", "Zu viele Variablen! Höchstens 100 erlaubt (bei %1)");
inline constexpr const char *zuVieleKonstanten =
    QT_TRANSLATE_NOOP("TAssembler", "Zu viele Konstanten! Höchstens 100 erlaubt (bei %1)");
inline constexpr const char *zuVieleMarken =
    QT_TRANSLATE_NOOP("TAssembler", "Zu viele Marken! Höchstens 100 erlaubt (bei %1 in Zeile %2)");
inline constexpr const char *quelltextZuLang =
    QT_TRANSLATE_NOOP("TAssembler", "Quelltext zu lang! Höchstens 65535 Zeilen erlaubt");
inline constexpr const char *wertZuGrossVariable = QT_TRANSLATE_NOOP("TAssembler", "Wert zu groß bei Variable %1");
inline constexpr const char *wertZuGrossKonstante = QT_TRANSLATE_NOOP("TAssembler", "Wert zu groß bei Konstante %1");
inline constexpr const char *wertVariableBereich =
    QT_TRANSLATE_NOOP("TAssembler", "Wert der Variable %1 nicht im Bereich 0 bis 999");
inline constexpr const char *wertKonstanteBereich =
    QT_TRANSLATE_NOOP("TAssembler", "Wert der Konstante %1 nicht im Bereich 0 bis 999");
inline constexpr const char *operandBereich =
    QT_TRANSLATE_NOOP("TAssembler", "Operand <%1> nicht im Bereich 0 bis 999 in Zeile %2");
} // namespace AsmTexte
