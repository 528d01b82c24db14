// The messages of the task reader and the checking engine, in one place. %1 is always the
// task file's name; a message about a key names it in „…“.
#pragma once

namespace PruefTexte {
// Where: "summe.aufgabe, Zeile 7: " or, without a line, "summe.aufgabe: ".
inline constexpr char ortZeile[] = "%1, Zeile %2: ";
// Stands in for ortZeile when no line is known. Both end in a colon and a space, which is why the
// texts meant to follow them start in lower case.
inline constexpr char ortDatei[] = "%1: ";
// What follows a key in a case: " im Fall „3 + 4“" or, before its name is known, " im 2. Fall".
inline constexpr char imFall[] = " im Fall „%1“";
// The number is followed by a full stop and so reads as an ordinal: 2 gives " im 2. Fall".
inline constexpr char imFallNr[] = " im %1. Fall";

inline constexpr char nichtLesbar[] = "die Datei lässt sich nicht lesen (%1).";
inline constexpr char zuGross[] = "die Datei ist größer als 1 MB; eine Aufgabe ist viel kleiner.";
inline constexpr char keinToml[] = "die Datei ist kein gültiges TOML: %1";
inline constexpr char zuVieleFaelle[] = "mehr als 1000 Fälle; so viele prüft das Programm nicht.";
// The last placeholder takes the case suffix, which brings its own leading space, so none stands
// before it here. Key "art" with the suffix for case 2 gives "„art“ fehlt im 2. Fall."; outside a
// case the suffix has to be empty.
inline constexpr char fehlt[] = "„%1“ fehlt%2.";
inline constexpr char unbekannt[] = "unbekannter Schlüssel „%1“%2.";
inline constexpr char mussSein[] = "„%1“ muss %2 sein%3.";
// Both bounds belong to the range; mindestens is the variant without an upper bound.
inline constexpr char bereich[] = "„%1“ muss eine ganze Zahl von %2 bis %3 sein%4.";
inline constexpr char mindestens[] = "„%1“ muss eine ganze Zahl ab %2 sein%3.";
// The quotes around %2 are part of this text, so the bare value goes in, unlike artWerte, which
// carries its own.
inline constexpr char nurBei[] = "„%1“ gibt es nur bei art = „%2“%3.";
// The numbers, not the positions, decide what goes where: %1 is still the key and %2 the file,
// although the file is read first.
inline constexpr char dateiFehlt[] = "die Datei „%2“ aus „%1“ gibt es nicht%3.";
inline constexpr char keineFaelle[] = "„fall“ braucht mindestens einen Fall ([[fall]]).";
inline constexpr char keineErwartung[] = "„erwartet“ braucht mindestens eine Erwartung%1.";
inline constexpr char keineAdresse[] = "„%1“: „%2“ ist keine Adresse von 0 bis 127%3.";
inline constexpr char keineZeit[] = "„%1“: „%2“ ist keine Zeit in Millisekunden (Ziffern, wahlweise mit Dezimalpunkt)%3.";

// The kinds of value named in mussSein.
inline constexpr char einText[] = "ein Text";
inline constexpr char eineZahl[] = "eine ganze Zahl";
inline constexpr char einWahrheitswert[] = "true oder false";
inline constexpr char eineTabelle[] = "eine Tabelle";
inline constexpr char eineTextliste[] = "eine Liste von Texten";
inline constexpr char eineFallListe[] = "eine Liste von Fällen ([[fall]])";
// Quoted here because mussSein puts no quotes around its %2: "„art“ muss „programm“ oder
// „mikrocode“ sein".
inline constexpr char artWerte[] = "„programm“ oder „mikrocode“";
inline constexpr char interruptWerte[] = "„aus“, „LH“ oder „HL“";
inline constexpr char vierBits[] = "vier Zeichen 0 oder 1";
inline constexpr char lampenMuster[] = "drei Zeichen 0, 1 oder ?";
inline constexpr char dreiBits[] = "drei Zeichen 0 oder 1";
inline constexpr char einWort[] = "ein Wort wie „05.017“ oder eine ganze Zahl von 0 bis 255";
// Unlike einWort, this promises no range for the integer.
inline constexpr char einErwartetesWort[] = "ein Wort wie „05.017“ oder eine ganze Zahl";

// The checking engine's differences and verdicts.
inline constexpr char zelleAnders[] = "Zelle %1: erwartet %2, erhalten %3";
// For a difference in a cell's value alone, where zelleAnders shows the whole word.
inline constexpr char zellenwertAnders[] = "Zelle %1: erwartet den Wert %2, erhalten %3";
inline constexpr char anzeigeAnders[] = "Anzeige: erwartet „%1“, erhalten „%2“";
inline constexpr char anzeigenAnders[] = "%1. Anzeige während des Laufs: erwartet „%2“, erhalten „%3“";
// A sequence can differ in three ways: another text at the same position, too few or too many.
// With 1, 2, 3 expected and only 1, 2 shown, this one reports the 3rd display; the lamp sequence
// has the same three messages.
inline constexpr char anzeigenFehlt[] = "%1. Anzeige während des Laufs: erwartet „%2“, aber die Anzeige änderte sich nicht mehr";
inline constexpr char anzeigenZuViel[] = "%1. Anzeige während des Laufs: „%2“ war nicht erwartet";
inline constexpr char akkuAnders[] = "Akku: erwartet %1, erhalten %2";
inline constexpr char lampenAnders[] = "Lampen A0 A1 A2: erwartet %1, erhalten %2";
inline constexpr char lampenfolgeAnders[] = "%1. Änderung der Lampen A0 A1 A2: erwartet %2, erhalten %3";
inline constexpr char lampenfolgeFehlt[] = "%1. Änderung der Lampen A0 A1 A2: erwartet %2, aber die Lampen änderten sich nicht mehr";
inline constexpr char lampenfolgeZuViel[] = "%1. Änderung der Lampen A0 A1 A2: %2 war nicht erwartet";
// Names both limits and leaves open which of them ended the run.
inline constexpr char nichtAngehalten[] = "das Programm hielt nicht an (Grenze von %1 Befehlen oder %2 ms erreicht)";
// The reverse of nichtAngehalten, for a program that was meant to keep running.
inline constexpr char angehaltenStattLauf[] = "das Programm hielt bei „hlt“ an, sollte aber weiterlaufen";
inline constexpr char fehlerAnzeige[] = "das Programm endete mit der Fehleranzeige „%1“";
inline constexpr char zuLang[] = "das Programm belegt %1 Zellen, erlaubt sind höchstens %2";
inline constexpr char mikrocodeNochNicht[] = "Mikrocode-Aufgaben prüft diese Ausgabe noch nicht.";
// Used where the address of the hlt is known from quarzo's run; mikroKeinHlt names no address, as
// any hlt would have done.
inline constexpr char mikroGrenze[] = "Lumbra holte das hlt an Adresse %1 nicht innerhalb von %2 Mikroschritten";
inline constexpr char mikroKeinHlt[] = "Lumbra holte kein hlt innerhalb von %1 Mikroschritten";
// Without a halt in quarzo there is no state to compare lumbra with, so the message blames the
// task and not the submission.
inline constexpr char quarzoHaeltNicht[] = "Fehler der Aufgabe: das Programm hält in Quarzo nicht an (Grenze von %1 Befehlen oder %2 ms erreicht)";
inline constexpr char quarzoEndet[] = "Fehler der Aufgabe: das Programm endet in Quarzo mit der Anzeige „%1“";
inline constexpr char mikroNichtPruefbar[] = "Anzeige und Lampen prüft eine Mikrocode-Aufgabe nicht.";
inline constexpr char keineEinreichung[] = "„%1“ ist weder ein Quelltext (.asm) noch eine RAM-Datei (.obj).";
} // namespace PruefTexte
