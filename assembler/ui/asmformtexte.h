// Captions, hints and messages of the assembler window, spelled exactly as shown.
// Translated through Qt with the German text as source (context "Tasmform").
#pragma once

#include <QtGlobal>

namespace AsmFormTexte {
inline constexpr const char *titel = QT_TRANSLATE_NOOP("Tasmform", "Assembler [%1]");
inline constexpr const char *neu = QT_TRANSLATE_NOOP("Tasmform", "Neu");

inline constexpr const char *oeffnen = QT_TRANSLATE_NOOP("Tasmform", "Öffnen");
inline constexpr const char *oeffnenHinweis = QT_TRANSLATE_NOOP("Tasmform", "Quelltext öffnen");
inline constexpr const char *speichern = QT_TRANSLATE_NOOP("Tasmform", "Speichern");
inline constexpr const char *speichernHinweis = QT_TRANSLATE_NOOP("Tasmform", "Quelltext speichern unter...");
inline constexpr const char *assemblieren = QT_TRANSLATE_NOOP("Tasmform", "Assemblieren");
inline constexpr const char *assemblierenHinweis = QT_TRANSLATE_NOOP("Tasmform", "Quelltext assemblieren");
inline constexpr const char *uebernehmen = QT_TRANSLATE_NOOP("Tasmform", "Übernehmen");
inline constexpr const char *uebernehmenHinweis =
    QT_TRANSLATE_NOOP("Tasmform", "Maschinencode in RAM des Quarzo übernehmen");
inline constexpr const char *hilfe = QT_TRANSLATE_NOOP("Tasmform", "Hilfe");
inline constexpr const char *hilfeHinweis = QT_TRANSLATE_NOOP("Tasmform", "Hilfe zum Assembler");

inline constexpr const char *zeile = QT_TRANSLATE_NOOP("Tasmform", "Zeile: %1");
// An entry of the fault list: the line, then the message as the status panel shows it.
inline constexpr const char *fehlerEintrag = QT_TRANSLATE_NOOP("Tasmform", "Zeile %1: %2");

// Before a source that was edited and not saved is dropped (warning; Ja, Nein, Abbrechen).
inline constexpr const char *sichernFrage =
    QT_TRANSLATE_NOOP("Tasmform", "Der Quelltext wurde geändert!\rWollen Sie ihn sichern?");

inline constexpr const char *dateiFilter = QT_TRANSLATE_NOOP("Tasmform", "Assembler (*.asm)|*.asm");
inline constexpr const char *hilfeDatei = "Assembler.htm";
inline constexpr const char *hilfeFehlt =
    QT_TRANSLATE_NOOP("Tasmform", "Die Datei Assembler.htm existiert nicht im Hilfe-Unterverzeichnis!");
} // namespace AsmFormTexte
