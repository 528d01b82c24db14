// The texts of the virtual trainer's window, spelled exactly as the user sees them.
// Translated through Qt with the German text as source (context "TTrainerFenster").
#pragma once

#include <QtGlobal>

namespace TrainerTexte {
// QT_TRANSLATE_NOOP only marks the literal for extraction and yields the German text itself, so a
// text here must still pass through translate with the same context before it is shown. The
// virtual trainer's upload instructions quote this title word for word, so both have to change
// together.
inline constexpr const char *titel = QT_TRANSLATE_NOOP("TTrainerFenster", "Virtueller TK3");

inline constexpr const char *ausgaenge = QT_TRANSLATE_NOOP("TTrainerFenster", "Ausgänge (Lampen)");
inline constexpr const char *eingaenge = QT_TRANSLATE_NOOP("TTrainerFenster", "Eingänge (Schalter)");
inline constexpr const char *schalterAus = QT_TRANSLATE_NOOP("TTrainerFenster", "0");
inline constexpr const char *schalterEin = QT_TRANSLATE_NOOP("TTrainerFenster", "1");
// %1 is a place for QString::arg; a translation that drops it loses the input's name.
inline constexpr const char *schalterHinweis =
    QT_TRANSLATE_NOOP("TTrainerFenster", "Schalter an %1: bleibt stehen, bis Sie ihn wieder umlegen");
inline constexpr const char *taster = QT_TRANSLATE_NOOP("TTrainerFenster", "Taster E1");
inline constexpr const char *tasterHinweis =
    QT_TRANSLATE_NOOP("TTrainerFenster", "E1 ist logisch 1, solange der Taster gedrückt ist");
inline constexpr const char *pulsgeber = QT_TRANSLATE_NOOP("TTrainerFenster", "Pulsgeber an E1:");
inline constexpr const char *pulsgeberAus = QT_TRANSLATE_NOOP("TTrainerFenster", "aus");
// The unit behind the number: "1 Puls/s", "2 Pulse/s".
inline constexpr const char *pulsgeberEinheitEins = QT_TRANSLATE_NOOP("TTrainerFenster", " Puls/s");
// The leading space belongs to the text, since the unit follows the number directly: 2 gives "2
// Pulse/s".
inline constexpr const char *pulsgeberEinheit = QT_TRANSLATE_NOOP("TTrainerFenster", " Pulse/s");

inline constexpr const char *pegel = QT_TRANSLATE_NOOP("TTrainerFenster", "Pegel des Trainers");
inline constexpr const char *pegelHinweis =
    QT_TRANSLATE_NOOP("TTrainerFenster", "Muss zur Wahl RS232/TTL in Quarzo passen.");

inline constexpr const char *empfaenger = QT_TRANSLATE_NOOP("TTrainerFenster", "Upload-Empfänger");
inline constexpr const char *cal = QT_TRANSLATE_NOOP("TTrainerFenster", "CAL");
// An upload started while the trainer is open presses CAL itself, so received cells are also
// forgotten without a click here.
inline constexpr const char *calHinweis =
    QT_TRANSLATE_NOOP("TTrainerFenster", "Empfang starten: vergisst das Empfangene und wartet auf den Upload");
inline constexpr const char *zustandAus = QT_TRANSLATE_NOOP("TTrainerFenster", "Aus – CAL startet den Empfang");
inline constexpr const char *zustandBereit = QT_TRANSLATE_NOOP("TTrainerFenster", "Bereit – wartet auf den Upload");
inline constexpr const char *zustandEmpfaengt = QT_TRANSLATE_NOOP("TTrainerFenster", "Empfängt …");
// The upload instructions tell the user to wait for exactly this word; keep the two alike.
inline constexpr const char *zustandFertig = QT_TRANSLATE_NOOP("TTrainerFenster", "Fertig");
// In this state the receiver's message, unless empty, ends a running upload.
inline constexpr const char *zustandFehler = QT_TRANSLATE_NOOP("TTrainerFenster", "Fehler");
// The 128 is fixed in the text and must match the cell count of the upload's arrays.
inline constexpr const char *fortschritt = QT_TRANSLATE_NOOP("TTrainerFenster", "Zelle %1 von 128");
// Under the comparison, after the first reasons: how many more cells differ.
inline constexpr const char *weitereGruende = QT_TRANSLATE_NOOP("TTrainerFenster", "… und %1 weitere");
inline constexpr const char *adresse = QT_TRANSLATE_NOOP("TTrainerFenster", "Adresse");
inline constexpr const char *wort = QT_TRANSLATE_NOOP("TTrainerFenster", "Wort");
} // namespace TrainerTexte
