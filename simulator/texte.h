// The simulator's message texts, spelled exactly as the user sees them. A line break
// inside a text is a single carriage return. They are translated through Qt with the
// German text as source (context "TMaschine").
#pragma once

#include <QtGlobal>

namespace Texte {
inline constexpr const char *laufVerweigert =
    QT_TRANSLATE_NOOP("TMaschine", "Programm benutzt Ein-/Ausgabe-Befehle für die COM-Schnittstelle!\r"
                                   "Öffnen Sie einen COM-Port! ");
inline constexpr const char *tabelleWaehrendLauf =
    QT_TRANSLATE_NOOP("TMaschine", "Programm läuft! Keine Änderung möglich! Abbruch!");
inline constexpr const char *assemblerWaehrendLauf =
    QT_TRANSLATE_NOOP("TMaschine", "Programm läuft noch!\rBetätigen Sie die STOP-Taste!");
inline constexpr const char *schliessenWaehrendLauf =
    QT_TRANSLATE_NOOP("TMaschine", "Quarzo-Programm läuft noch.\rVor dem Schließen Programm mit STOP-Schaltfläche anhalten!");
inline constexpr const char *sichernFrage =
    QT_TRANSLATE_NOOP("TMaschine", "Das RAM wurde vermutlich geändert!\rWollen Sie den RAM-Inhalt sichern?");
inline constexpr const char *portFehlt = QT_TRANSLATE_NOOP("TMaschine", "COM-Schnittstelle COM %1 nicht vorhanden!");
inline constexpr const char *irAus = QT_TRANSLATE_NOOP("TMaschine", "IR deaktiviert");
inline constexpr const char *irHL = QT_TRANSLATE_NOOP("TMaschine", "IR-HL aktiviert");
inline constexpr const char *irLH = QT_TRANSLATE_NOOP("TMaschine", "IR-LH aktiviert");
inline constexpr const char *haltepunktErreicht = QT_TRANSLATE_NOOP("TMaschine", "Haltepunkt bei Zelle %1");
} // namespace Texte
