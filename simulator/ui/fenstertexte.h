// The captions, hints and messages of quarzo's windows, spelled exactly as the user
// sees them. Translated through Qt with the German text as source (context "TMainForm"
// and "Tinfobox"); a line break inside a message is a single carriage return.
#pragma once

#include <QtGlobal>

namespace FensterTexte {
// Menus
inline constexpr const char *datei = QT_TRANSLATE_NOOP("TMainForm", "Datei");
inline constexpr const char *neu = QT_TRANSLATE_NOOP("TMainForm", "Neu");
inline constexpr const char *oeffnen = QT_TRANSLATE_NOOP("TMainForm", "Öffnen");
inline constexpr const char *speichern = QT_TRANSLATE_NOOP("TMainForm", "Speichern");
inline constexpr const char *speichernUnter = QT_TRANSLATE_NOOP("TMainForm", "Speichern unter...");
// The hint of a port item: the device behind "COM n".
inline constexpr const char *portGeraet = QT_TRANSLATE_NOOP("TMainForm", "Gerät: %1");
inline constexpr const char *beenden = QT_TRANSLATE_NOOP("TMainForm", "Beenden");
inline constexpr const char *bearbeiten = QT_TRANSLATE_NOOP("TMainForm", "Bearbeiten");
inline constexpr const char *ramAnzeigen = QT_TRANSLATE_NOOP("TMainForm", "RAM anzeigen");
inline constexpr const char *ramLoeschen = QT_TRANSLATE_NOOP("TMainForm", "RAM löschen");
inline constexpr const char *assembler = QT_TRANSLATE_NOOP("TMainForm", "Assembler");
inline constexpr const char *schnittstelle = QT_TRANSLATE_NOOP("TMainForm", "Schnittstelle");
inline constexpr const char *comN = QT_TRANSLATE_NOOP("TMainForm", "COM %1");
inline constexpr const char *comAus = QT_TRANSLATE_NOOP("TMainForm", "COM aus");
inline constexpr const char *interrupttyp = QT_TRANSLATE_NOOP("TMainForm", "Interrupttyp");
inline constexpr const char *keinInterrupt = QT_TRANSLATE_NOOP("TMainForm", "kein Interrupt");
inline constexpr const char *interruptHL = QT_TRANSLATE_NOOP("TMainForm", "Interrupt H->L");
inline constexpr const char *interruptLH = QT_TRANSLATE_NOOP("TMainForm", "Interrupt L->H");
inline constexpr const char *upload = QT_TRANSLATE_NOOP("TMainForm", "Upload");
inline constexpr const char *ansicht = QT_TRANSLATE_NOOP("TMainForm", "Ansicht");
inline constexpr const char *befehleAnzeigen = QT_TRANSLATE_NOOP("TMainForm", "Befehle anzeigen");
inline constexpr const char *hilfeMenu = QT_TRANSLATE_NOOP("TMainForm", "Hilfe");
inline constexpr const char *hilfe = QT_TRANSLATE_NOOP("TMainForm", "Hilfe");
inline constexpr const char *tutorium = QT_TRANSLATE_NOOP("TMainForm", "Tutorium");
inline constexpr const char *info = QT_TRANSLATE_NOOP("TMainForm", "Info");
// Step back, and the tempi in the menu "Ansicht"
inline constexpr const char *schrittZurueck = QT_TRANSLATE_NOOP("TMainForm", "Schritt zurück");
inline constexpr const char *rueckgaengig = QT_TRANSLATE_NOOP("TMainForm", "Rückgängig");
inline constexpr const char *wiederholen = QT_TRANSLATE_NOOP("TMainForm", "Wiederholen");
inline constexpr const char *tempo = QT_TRANSLATE_NOOP("TMainForm", "Tempo");
inline constexpr const char *volleGeschwindigkeit = QT_TRANSLATE_NOOP("TMainForm", "Volle Geschwindigkeit");
inline constexpr const char *einBefehlProSekunde = QT_TRANSLATE_NOOP("TMainForm", "1 Befehl pro Sekunde");
inline constexpr const char *befehleProSekunde = QT_TRANSLATE_NOOP("TMainForm", "%1 Befehle pro Sekunde");

// Key hints (the keys' captions are the trainer's labels and are not translated)
inline constexpr const char *hinweisStep = QT_TRANSLATE_NOOP("TMainForm", "Einzelschritt");
inline constexpr const char *hinweisStop = QT_TRANSLATE_NOOP("TMainForm", "Programmunterbrechung");
inline constexpr const char *hinweisRun = QT_TRANSLATE_NOOP("TMainForm", "Programmstart");
inline constexpr const char *hinweisRams = QT_TRANSLATE_NOOP("TMainForm", "RAM speichern");
inline constexpr const char *hinweisClr = QT_TRANSLATE_NOOP("TMainForm", "Alles löschen");
inline constexpr const char *hinweisAcc = QT_TRANSLATE_NOOP("TMainForm", "Zeige Akkuinhalt");
inline constexpr const char *hinweisRaml = QT_TRANSLATE_NOOP("TMainForm", "RAM laden");
inline constexpr const char *hinweisPc = QT_TRANSLATE_NOOP("TMainForm", "Programmzähler festlegen");
inline constexpr const char *hinweisOut = QT_TRANSLATE_NOOP("TMainForm", "Inhalt der aktuellen Speicherzelle anzeigen");
inline constexpr const char *hinweisInp = QT_TRANSLATE_NOOP("TMainForm", "Anzeige in aktueller Speicherzelle ablegen");

// The computer keyboard's keys for the keypad, as a key's hint names them: the hint and
// the key ("Einzelschritt (Tastatur: Leertaste)"), or the key alone for a digit.
inline constexpr const char *hinweisMitTaste = QT_TRANSLATE_NOOP("TMainForm", "%1 (Tastatur: %2)");
inline constexpr const char *hinweisNurTaste = QT_TRANSLATE_NOOP("TMainForm", "Tastatur: %1");
inline constexpr const char *tasteLeer = QT_TRANSLATE_NOOP("TMainForm", "Leertaste");
inline constexpr const char *tasteEntf = QT_TRANSLATE_NOOP("TMainForm", "Entf");
inline constexpr const char *tasteEsc = QT_TRANSLATE_NOOP("TMainForm", "Esc");
inline constexpr const char *tasteF5 = QT_TRANSLATE_NOOP("TMainForm", "F5");

// The RAM table's headers
inline constexpr const char *adresse = QT_TRANSLATE_NOOP("TMainForm", "Adresse");
inline constexpr const char *inhalt = QT_TRANSLATE_NOOP("TMainForm", "Inhalt");
inline constexpr const char *befehl = QT_TRANSLATE_NOOP("TMainForm", "Befehl");

// The logo beside the display
inline constexpr const char *logo = QT_TRANSLATE_NOOP("TMainForm", " Quarzo ");

// Help documents
inline constexpr const char *hilfeFehlt =
    QT_TRANSLATE_NOOP("TMainForm", "Die Datei Quarzo.htm existiert nicht im Hilfe-Unterverzeichnis!");
inline constexpr const char *tutoriumFehlt =
    QT_TRANSLATE_NOOP("TMainForm", "Die Datei Quarzo.pdf existiert nicht im Hilfe-Unterverzeichnis!");

// Info dialog (its button is the shared dialog's own)
inline constexpr const char *infoTitel = QT_TRANSLATE_NOOP("Tinfobox", "Info");
inline constexpr const char *produkt = QT_TRANSLATE_NOOP("Tinfobox", "Quarzo");
inline constexpr const char *version = QT_TRANSLATE_NOOP("Tinfobox", "Version %1");
inline constexpr const char *versionUnbekannt = QT_TRANSLATE_NOOP("Tinfobox", "Version xxx");
inline constexpr const char *lernsystem = QT_TRANSLATE_NOOP("Tinfobox", "Lernsystem TK3");
inline constexpr const char *kommentar =
    QT_TRANSLATE_NOOP("Tinfobox", "Das Programm simuliert das Mikroprozessorsystem TK3.");
} // namespace FensterTexte
