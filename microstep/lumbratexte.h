// lumbra's message and hint texts, spelled exactly as the user sees them. A line break
// inside a text is a single carriage return. They are translated through Qt with the
// German text as source (context "TLumbra"); text() gives the translation.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace LumbraTexte {
// The German source is itself the lookup key, so changing one letter of a constant loses its
// translation until the translation files follow. Qt returns the source unchanged if it finds no
// translation. Each call looks the text up again, so a translator installed later takes effect;
// placeholders such as %1 are left for the caller to fill with QString::arg.
inline QString text(const char *quelle)
{
    return QCoreApplication::translate("TLumbra", quelle);
}

// QT_TRANSLATE_NOOP only marks the literal for Qt's translation tools and leaves it as it is.
// These constants therefore hold German text, and showing one without text() bypasses the
// translation. The context must stay "TLumbra", the one text() asks for.
inline constexpr const char *toreWarnung = QT_TRANSLATE_NOOP("TLumbra", "Warnung: Zu viele Tore geöffnet!");
inline constexpr const char *zelleFalsch = QT_TRANSLATE_NOOP("TLumbra", "Inhalt der Zelle %1 ist nicht korrekt.");
// The address range is spelled out here, so a RAM of another size needs this text and its
// translations changed as well.
inline constexpr const char *adresseAusserhalb = QT_TRANSLATE_NOOP("TLumbra", "Adresse %1 liegt außerhalb des RAMs (000 bis 127).");
// Thirty codes of ten micro-steps give 300 table rows, numbered 0 to 299.
inline constexpr const char *zaehlerAmEnde = QT_TRANSLATE_NOOP("TLumbra", "Der Mikroschrittzähler steht bei %1; die Mikrocode-Tabelle endet bei 299. Reset setzt ihn auf 000.");
inline constexpr const char *ladenOhneEnde = QT_TRANSLATE_NOOP("TLumbra", "Der Mikrocode von Code %1 lädt den Mikroschrittzähler ohne Ende.");
// %1 is the file and %2 its first line. Filling both in one QString::arg(a, b) call keeps a "%2"
// inside a file name from being taken for a placeholder.
inline constexpr const char *keineZahl = QT_TRANSLATE_NOOP("TLumbra", "Datei %1 ist keine Mikrocode-Datei: Die erste Zeile '%2' ist keine Anzahl von Codes.");
inline constexpr const char *anzahlFalsch = QT_TRANSLATE_NOOP("TLumbra", "Datei %1 ist keine Mikrocode-Datei: Die Anzahl der Codes %2 liegt nicht zwischen 1 und 30.");
// A damaged microcode file: the line and what is wrong with it.
inline constexpr const char *endetFrueh = QT_TRANSLATE_NOOP("TLumbra", "Datei %1 ist keine Mikrocode-Datei: Sie endet nach Zeile %2; für %3 Codes braucht sie %4 Zeilen.");
// %3 and %4 belong together: mikrocodeDateiZeilen writes one line for the count and, for each of
// the two flags, eleven lines per code, so 30 codes take 1 + 2 * 30 * 11 = 661 lines.
inline constexpr const char *nullByte = QT_TRANSLATE_NOOP("TLumbra", "Datei %1 ist keine Mikrocode-Datei: Ein Null-Byte in Zeile %2 beendet sie; für %3 Codes braucht sie %4 Zeilen.");
// The 18 is fixed in the text, while the translator of the microcode source takes its word length
// from Mikrocode::signale; the two have to agree.
inline constexpr const char *wortLaenge = QT_TRANSLATE_NOOP("TLumbra", "Datei %1 ist keine Mikrocode-Datei: Zeile %2 '%3' ist kein Steuerwort: Sie hat %4 statt 18 Zeichen.");
inline constexpr const char *wortZeichen = QT_TRANSLATE_NOOP("TLumbra", "Datei %1 ist keine Mikrocode-Datei: Zeile %2 '%3' ist kein Steuerwort: Ihr Zeichen %4 ist weder 0 noch 1.");
inline constexpr const char *mnemonicLang = QT_TRANSLATE_NOOP("TLumbra", "Datei %1 ist keine Mikrocode-Datei: Das Mnemonic in Zeile %2 ist mit %3 Zeichen länger als %4 Zeichen.");
inline constexpr const char *schliessenVerweigert = QT_TRANSLATE_NOOP("TLumbra", "Vor dem Beenden von Lumbra muss das laufende Programm\rmit der Stopp-Schaltfläche angehalten werden!");
inline constexpr const char *sichernFrage = QT_TRANSLATE_NOOP("TLumbra", "Der RAM-Inhalt wurde editiert.\rWollen Sie ihn sichern?");
inline constexpr const char *titel = QT_TRANSLATE_NOOP("TLumbra", "Lumbra ");
// The window's boxes only (tk3 micro's records keep the texts above).
inline constexpr const char *zelleGrenzen = QT_TRANSLATE_NOOP("TLumbra", "Lumbra nimmt nur Speicherwörter wie 05.017 mit einem Befehlscode bis 29 und einem Operanden bis 255 an: Sein Datenpfad trägt 8 Bit.");
inline constexpr const char *befehlHlt = QT_TRANSLATE_NOOP("TLumbra", "Das Programm ist angehalten (hlt in Zelle %1).");
// Here %1 is the number of micro-steps and %2 the cell, whereas in the next text the cell is %1.
inline constexpr const char *befehlOhneEnde = QT_TRANSLATE_NOOP("TLumbra", "Nach %1 Mikroschritten hat kein neuer Befehl begonnen: Der Befehl in Zelle %2 endet mit diesem Mikrocode nicht.");
inline constexpr const char *befehlKreist = QT_TRANSLATE_NOOP("TLumbra", "Der Befehl in Zelle %1 endet mit diesem Mikrocode nicht: Die Mikroschritte wiederholen sich, ohne dass sich etwas ändert.");
inline constexpr const char *haltepunktBei = QT_TRANSLATE_NOOP("TLumbra", "Haltepunkt bei Zelle %1");

// The microcode's files: the user's own copy, going back to the shipped one, the filter.
inline constexpr const char *eigeneKopie = QT_TRANSLATE_NOOP("TLumbra", "Die Datei %1 kann nicht geschrieben werden. Der Mikrocode wurde deshalb in Ihrer eigenen Datei %2 gespeichert; Lumbra liest ihn von nun an beim Start.\rDen ausgelieferten Mikrocode holt Mikrocode → Ausgelieferten Mikrocode wiederherstellen zurück.");
// The text explains what Ja, Nein and Abbrechen do, so the box has to offer these three answers
// and act accordingly. %1 is the file that cannot be written, %2 the user's own file and %3 the
// backup of its previous content.
inline constexpr const char *eigeneErsetzen = QT_TRANSLATE_NOOP("TLumbra", "Die Datei %1 kann nicht geschrieben werden. Ihre eigene Mikrocode-Datei %2 enthält einen anderen Mikrocode. Soll der Mikrocode aus dem Editor sie ersetzen?\rJa: ersetzen; die bisherige Fassung bleibt als %3 erhalten. Nein: nichts speichern. Abbrechen: zurück zum Editor.");
inline constexpr const char *sicherungAngelegt = QT_TRANSLATE_NOOP("TLumbra", "Die bisherige Fassung Ihrer eigenen Datei liegt in %1.");
// It states that nothing was saved, so it is true only if saving stops when the backup fails.
inline constexpr const char *sicherungFehlt = QT_TRANSLATE_NOOP("TLumbra", "Ihre eigene Mikrocode-Datei %1 kann nicht als %2 gesichert werden. Der Mikrocode wurde nicht gespeichert.");
inline constexpr const char *eigeneLoeschen = QT_TRANSLATE_NOOP("TLumbra", "Ihre eigene Mikrocode-Datei %1 wird gelöscht, und Lumbra arbeitet wieder mit dem ausgelieferten Mikrocode.\rFortfahren?");
inline constexpr const char *eigeneBleibt = QT_TRANSLATE_NOOP("TLumbra", "Die Datei %1 kann nicht gelöscht werden.");
inline constexpr const char *mikrocodeFilter = QT_TRANSLATE_NOOP("TLumbra", "Mikrocode-Datei (*.dat)|*.dat");

// Hints of the status bar's first panel.
inline constexpr const char *hinweisET = QT_TRANSLATE_NOOP("TLumbra", "Eingangstor: verbindet den externen Datenbus mit dem internen Datenbus");
inline constexpr const char *hinweisAT = QT_TRANSLATE_NOOP("TLumbra", "Ausgangstor: verbindet den Ausgang des Akkus mit dem externen Datenbus");
inline constexpr const char *hinweisPT = QT_TRANSLATE_NOOP("TLumbra", "Programmzählertor: Verbindet den Ausgang des PC mit der Adresssteuerung des RAMs");
inline constexpr const char *hinweisIT = QT_TRANSLATE_NOOP("TLumbra", "Indexregsitertor: Verbindet den Ausgang des IR mit der Adresssteuerung des RAMs");
inline constexpr const char *hinweisErgT = QT_TRANSLATE_NOOP("TLumbra", "Ergebnistor: verbindet Ergebnisregister mit dem internen Datenbus");
inline constexpr const char *hinweisRead = QT_TRANSLATE_NOOP("TLumbra", "Read-Tor: verbindet die aktuelle RAM-Zelle mit dem externen Datenbus");
inline constexpr const char *hinweisWrite = QT_TRANSLATE_NOOP("TLumbra", "Write-Tor: verbindet den externen Datenbus mit der aktuellen RAM-Zelle");
inline constexpr const char *hinweisAkku = QT_TRANSLATE_NOOP("TLumbra", "Akkumulatorregister (Akku)");
inline constexpr const char *hinweisErg = QT_TRANSLATE_NOOP("TLumbra", "Ergebnisregister");
// The right click is the action PCPLUS, which calls PCMouseDown(true).
inline constexpr const char *hinweisPC = QT_TRANSLATE_NOOP("TLumbra", "Programmzähler; rechte Maustaste erhöht den Inhalt um 1");
inline constexpr const char *hinweisIR = QT_TRANSLATE_NOOP("TLumbra", "Indexregister");
inline constexpr const char *hinweisAnz = QT_TRANSLATE_NOOP("TLumbra", "Anzeigeregister: speichert den Wert für die Anzeige");
inline constexpr const char *hinweisALU = QT_TRANSLATE_NOOP("TLumbra", "Arithemtisch Logische Einheit");
inline constexpr const char *hinweisZaehler = QT_TRANSLATE_NOOP("TLumbra", "Mikroschrittzähler");
inline constexpr const char *hinweisMikroCode = QT_TRANSLATE_NOOP("TLumbra", "Mikroschrittcode");
// One click is the action STEP without a number; STEP:N repeats the same handler.
inline constexpr const char *hinweisMikroschritt = QT_TRANSLATE_NOOP("TLumbra", "Ein einzelner Mikroschritt wird durchgeführt");
inline constexpr const char *hinweisReset = QT_TRANSLATE_NOOP("TLumbra", "Mikroprozessor zurücksetzen: MPC, Register und Flag löschen - Tore schließen");
// The 1 to 20 Hz repeat the range of TAKTRATE in the action table; change both together.
inline constexpr const char *hinweisStart = QT_TRANSLATE_NOOP("TLumbra", "Taktgeber für Mikroschritte wird gestartet (Frequenz über Rollbalken einstellbar: 1 Hz - 20 Hz)");
inline constexpr const char *hinweisStopp = QT_TRANSLATE_NOOP("TLumbra", "Taktgeber für Mikroschritte wird angehalten");
} // namespace LumbraTexte
