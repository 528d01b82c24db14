// The captions, hints and messages of lumbra's main window, its microcode editor and its
// Info dialog, spelled exactly as the user sees them. Translated through Qt with the
// German text as source (contexts "TForm1", "TmcDlg", "TAboutBox").
#pragma once

#include <QtGlobal>

namespace LumbraFensterTexte {
// Menus of the main window
inline constexpr const char *datei = QT_TRANSLATE_NOOP("TForm1", "Datei");
// QT_TRANSLATE_NOOP only marks the text for extraction and leaves the German literal in place; the
// lookup happens where a caption is shown, by context and exact text together. Changing even one
// letter here therefore loses the existing translation, and the German shows until the translation
// file follows.
inline constexpr const char *oeffnen = QT_TRANSLATE_NOOP("TForm1", "Öffnen");
inline constexpr const char *speichern = QT_TRANSLATE_NOOP("TForm1", "Speichern");
inline constexpr const char *speichernUnter = QT_TRANSLATE_NOOP("TForm1", "Speichern unter...");
inline constexpr const char *beenden = QT_TRANSLATE_NOOP("TForm1", "Beenden");
inline constexpr const char *bearbeiten = QT_TRANSLATE_NOOP("TForm1", "Bearbeiten");
// The program also has a global function programmStarten(), which main() calls. A using directive
// for this namespace in a file that sees both would make the bare name ambiguous, so there the
// constant needs its qualified name.
inline constexpr const char *programmStarten = QT_TRANSLATE_NOOP("TForm1", "Programm starten");
inline constexpr const char *programmBeenden = QT_TRANSLATE_NOOP("TForm1", "Programm beenden");
inline constexpr const char *reset = QT_TRANSLATE_NOOP("TForm1", "Reset");
inline constexpr const char *mikrocodeBearbeiten = QT_TRANSLATE_NOOP("TForm1", "Mikrocode bearbeiten");
inline constexpr const char *befehlAusfuehren = QT_TRANSLATE_NOOP("TForm1", "Befehl ausführen");
inline constexpr const char *mikroschrittZurueck = QT_TRANSLATE_NOOP("TForm1", "Mikroschritt zurück");
inline constexpr const char *eingabeRueckgaengig = QT_TRANSLATE_NOOP("TForm1", "Rückgängig");
inline constexpr const char *eingabeWiederholen = QT_TRANSLATE_NOOP("TForm1", "Wiederholen");
// TForm1 has a method ansicht(), which hides this constant inside the class's own methods even
// under a using directive; there it has to be written with its namespace.
inline constexpr const char *ansicht = QT_TRANSLATE_NOOP("TForm1", "Ansicht");
inline constexpr const char *buswerteAnzeigen = QT_TRANSLATE_NOOP("TForm1", "Buswerte anzeigen");
inline constexpr const char *wegeHervorheben = QT_TRANSLATE_NOOP("TForm1", "Aktive Wege hervorheben");
inline constexpr const char *hilfeMenu = QT_TRANSLATE_NOOP("TForm1", "Hilfe");
inline constexpr const char *hilfeZumModellrechner = QT_TRANSLATE_NOOP("TForm1", "Hilfe zum Modellrechner");
inline constexpr const char *tutorium = QT_TRANSLATE_NOOP("TForm1", "Tutorium");
inline constexpr const char *info = QT_TRANSLATE_NOOP("TForm1", "Info...");

// Hints of the tool bar's buttons
inline constexpr const char *hinweisOeffnen = QT_TRANSLATE_NOOP("TForm1", "RAM-Datei öffnen");
inline constexpr const char *hinweisSpeichern = QT_TRANSLATE_NOOP("TForm1", "RAM-Datei speichern");
inline constexpr const char *hinweisSpeichernUnter = QT_TRANSLATE_NOOP("TForm1", "RAM-Datei speichern unter...");
// Equal to programmBeenden in context and text, so both take the same translation and the hint
// cannot be worded apart from it. The same holds for hinweisMikrocode and mikrocodeBearbeiten,
// hinweisHilfe and hilfeMenu, hinweisTutorium and tutorium.
inline constexpr const char *hinweisBeenden = QT_TRANSLATE_NOOP("TForm1", "Programm beenden");
inline constexpr const char *hinweisReset = QT_TRANSLATE_NOOP("TForm1", "Mikroprozessoer zurücksetzen");
inline constexpr const char *hinweisMikrocode = QT_TRANSLATE_NOOP("TForm1", "Mikrocode bearbeiten");
inline constexpr const char *hinweisHilfe = QT_TRANSLATE_NOOP("TForm1", "Hilfe");
inline constexpr const char *hinweisTutorium = QT_TRANSLATE_NOOP("TForm1", "Tutorium");
inline constexpr const char *hinweisBefehl = QT_TRANSLATE_NOOP("TForm1", "Mikroschritte bis zum nächsten Holen");

// The RAM table's headers
inline constexpr const char *adresse = QT_TRANSLATE_NOOP("TForm1", "Adr.");
inline constexpr const char *inhalt = QT_TRANSLATE_NOOP("TForm1", "Inhalt");

// Help documents (the editor's help button shows the same message)
inline constexpr const char *hilfeFehlt =
    QT_TRANSLATE_NOOP("TForm1", "Die Datei Lumbra.htm existiert nicht im Hilfe-Unterverzeichnis!");
// The file name is part of the sentence, not a placeholder. The code that opens a document names
// the file separately, as TmcDlg::HelpBtnClick does with Lumbra.htm, so renaming a document means
// changing both.
inline constexpr const char *tutoriumFehlt =
    QT_TRANSLATE_NOOP("TForm1", "Die Datei Quarzo.pdf existiert nicht im Hilfe-Unterverzeichnis!");

// The microcode editor
inline constexpr const char *editorTitel = QT_TRANSLATE_NOOP("TmcDlg", "Mikrocode editieren [%1]");
// mcdlg.cpp takes in the whole namespace, so a short name like this one can be hidden by a local:
// in the number box's handler, code is the int parameter and not this caption.
inline constexpr const char *code = QT_TRANSLATE_NOOP("TmcDlg", "Code:");
inline constexpr const char *mnemonic = QT_TRANSLATE_NOOP("TmcDlg", "Mnemonic:");
inline constexpr const char *flagabhaengig = QT_TRANSLATE_NOOP("TmcDlg", "Mikrocode flagabhängig");
inline constexpr const char *flag0 = QT_TRANSLATE_NOOP("TmcDlg", "Flag = 0");
inline constexpr const char *flag1 = QT_TRANSLATE_NOOP("TmcDlg", "Flag = 1");
inline constexpr const char *element = QT_TRANSLATE_NOOP("TmcDlg", "Element");
inline constexpr const char *fuerDiesenBefehl = QT_TRANSLATE_NOOP("TmcDlg", "Für diesen Befehl....");
inline constexpr const char *uebernehmen = QT_TRANSLATE_NOOP("TmcDlg", "Änderung übernehmen");
inline constexpr const char *rueckgaengig = QT_TRANSLATE_NOOP("TmcDlg", "Änderung rückgängig");
inline constexpr const char *loeschen = QT_TRANSLATE_NOOP("TmcDlg", "Mikroschritte löschen");
inline constexpr const char *ok = QT_TRANSLATE_NOOP("TmcDlg", "OK");
inline constexpr const char *abbrechen = QT_TRANSLATE_NOOP("TmcDlg", "Abbrechen");
// The ampersand makes Alt+H press the button and is part of the lookup key: a translation of
// "Hilfe" does not serve it.
inline constexpr const char *hilfe = QT_TRANSLATE_NOOP("TmcDlg", "&Hilfe");
// Ends in the single ellipsis character, unlike the three dots in speichernUnter; a lookup treats
// the two spellings as different texts.
inline constexpr const char *mikrocodeOeffnen = QT_TRANSLATE_NOOP("TmcDlg", "Mikrocode öffnen…");
inline constexpr const char *mikrocodeSpeichernUnter = QT_TRANSLATE_NOOP("TmcDlg", "Mikrocode speichern unter…");

// The main window's menu for the microcode's files and the clock rate beside its scroll bar
inline constexpr const char *mikrocodeMenu = QT_TRANSLATE_NOOP("TForm1", "Mikrocode");
inline constexpr const char *ausgeliefertWiederherstellen =
    QT_TRANSLATE_NOOP("TForm1", "Ausgelieferten Mikrocode wiederherstellen");
inline constexpr const char *einTakt = QT_TRANSLATE_NOOP("TForm1", "1 Takt/s");
// %1 takes the rate, so 5 gives "5 Takte/s"; the singular has its own text, einTakt, because the
// noun changes at 1.
inline constexpr const char *takte = QT_TRANSLATE_NOOP("TForm1", "%1 Takte/s");

// The Info dialog (its button is the shared dialog's own)
inline constexpr const char *infoTitel = QT_TRANSLATE_NOOP("TAboutBox", "Info");
inline constexpr const char *produkt = QT_TRANSLATE_NOOP("TAboutBox", "Lumbra");
inline constexpr const char *version = QT_TRANSLATE_NOOP("TAboutBox", "Version %1");
// Has no %1, unlike version, so calling arg() on it would insert nothing and draw a Qt warning.
inline constexpr const char *versionUnbekannt = QT_TRANSLATE_NOOP("TAboutBox", "Version xxx");
inline constexpr const char *lernsystem = QT_TRANSLATE_NOOP("TAboutBox", "Lernsystem TK3");
inline constexpr const char *kommentar = QT_TRANSLATE_NOOP(
    "TAboutBox", "Das Programm zeigt den Datenpfad des TK3 Mikroschritt für Mikroschritt.");
} // namespace LumbraFensterTexte
