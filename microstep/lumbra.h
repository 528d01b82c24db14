// The lumbra program without its window: the data path, the sequencer, the editor's
// microcode table, the RAM document and the rules of the main window (start-up, the
// clock, the RAM table's checks, files, closing, hints). The window, tk3 micro and the
// tests all drive this one object; the window shows its state and forwards user actions.
#pragma once

#include "datenpfad.h"
#include "mikrocodetabelle.h"
#include "mikrocodeeditor.h"
#include "mikrocodedateien.h"
#include "mikroverlauf.h"
#include "ramdokument.h"
#include "steuerwerk.h"

#include <QObject>
#include <QString>
#include <bitset>
#include <vector>
#include <functional>

class IDialoge;
class IZeitbasis;

// Elements whose hint the first status panel shows while the mouse is over them.
enum class THinweisElement {
    Fenster, ETBtn, ATBtn, PTBtn, ITBtn, ErgTBtn, ReadBtn, WriteBtn,
    Akku, Erg, PC, IR, Anz, ALU, Zaehler, MikroCodeEdit,
    Mikroschritt, Reset, Start, Stopp,
};

// What the main window shows besides the data path and the cells: the caption, the
// clock, which controls are enabled, and the hint. Announced by fensterGeaendert().
struct TLumbraFenster
{
    QString titel;                      // "Lumbra 1.3.4.0", "Lumbra 1.3.4.0 [test.obj]"
    QString hinweis;                    // status panel 1
    bool taktLaeuft = false;            // the clock Takt
    int taktrate = 1;                   // the scroll bar, 1..20 ticks per second
    int taktIntervall = 1000;           // ms between ticks: 1000 / taktrate, whole ms
    bool werkzeugleisteAktiv = true;    // the tool bar as a whole
    bool mikroschrittAktiv = true;      // button "Mikroschritt"
    bool startAktiv = true;             // button "Start"
    bool resetAktiv = true;             // button "Reset"
    bool resetMenueAktiv = true;        // menu item "Reset" and its tool button
    bool programmStartenAktiv = true;   // menu item "Programm starten"
    bool mikrocodeDa = false;           // the sequencer has its tables
    bool befehlAktiv = true;            // "Befehl ausführen", menu item and tool button
    bool zurueckAktiv = false;          // "Mikroschritt zurück": something to undo, clock off
    bool wiederholenAktiv = false;      // "Wiederholen": an edit taken back, clock off
    // "Haltepunkt bei Zelle 004" while the machine stands where a breakpoint stopped it;
    // status panel 1 shows it whenever no hint does.
    QString haltText;
    bool eigenerMikrocode = false;      // "Ausgelieferten Mikrocode wiederherstellen": an own copy exists

    bool operator==(const TLumbraFenster &) const = default;
};

class TLumbra : public QObject
{
    Q_OBJECT
public:
    TLumbra(IDialoge &dialoge, IZeitbasis &zeit, QObject *parent = nullptr);

    // ---- set by the program before FormActivate ---------------------------------------
    // The microcode file's full path ("mikrocode.dat" beside the program).
    QString mikrocodeDatei;
    // Reads the program's version for the caption ("1.3.4.0").
    std::function<QString()> versionLesen;
    // true (tk3, the tests): the start-up and the reset wait out their pauses before they
    // return. false (the window): they only begin them, and the window ends each pause
    // with pauseWeiter once the clock has reached pauseBis.
    bool selbstAntreiben = true;
    // true (the window): its boxes say more than tk3 micro's records, which stay as they
    // are: the cell check names what lumbra accepts, and "Befehl ausführen" that no next
    // instruction began (hlt).
    bool ausfuehrlicheMeldungen = false;

    // ---- parts ------------------------------------------------------------------------
    TDatenpfad &datenpfad() { return m_datenpfad; }
    const TDatenpfad &datenpfad() const { return m_datenpfad; }
    TSteuerwerk &steuerwerk() { return m_steuerwerk; }
    const TSteuerwerk &steuerwerk() const { return m_steuerwerk; }
    // The editor's table (the dialog's copy; the sequencer has its own).
    TMikrocode &mikrocode() { return m_mikrocode; }
    const TMikrocode &mikrocode() const { return m_mikrocode; }
    TMikrocodeEditor &editor() { return m_editor; }
    // The microcode's files: shipped, the user's own copy, the editor's file.
    TMikrocodeDateien &mikrocodeDateien() { return m_mikrocodeDateien; }
    const TMikrocodeDateien &mikrocodeDateien() const { return m_mikrocodeDateien; }
    TRamDokument &ram() { return m_ram; }
    const TRamDokument &ram() const { return m_ram; }
    TSpeicher &speicher() { return m_ram.speicher(); }
    const TSpeicher &speicher() const { return m_ram.speicher(); }
    IDialoge &dialoge() { return m_dialoge; }
    IZeitbasis &zeit() { return m_zeit; }

    const TLumbraFenster &fenster() const { return m_fenster; }
    const QString &version() const { return m_version; }

    // ---- the pauses of start-up (2000 ms) and reset (300 ms) ---------------------------
    // A pause is in progress: the machine is inside a step. User actions wait for its end
    // (the window queues them), clock ticks are dropped, closing is refused.
    bool pausiert() const { return m_pause; }
    // The time base's reading at which the pause ends.
    double pauseBis() const { return m_pauseBis; }
    // Ends the pause when the time base has reached pauseBis: micro-step 0 follows (the
    // start-up then opens nothing else). Returns whether no pause is left.
    bool pauseWeiter();

    // ---- start-up ---------------------------------------------------------------------
    // Caption, microcode, flag 0, buses 0, ramAdresse 127, cells "00.000", no file; a
    // 2000 ms pause; then micro-step 0 and the counter at 1 (without microcode the counter
    // stays at 000 and nothing is executed).
    void FormActivate();
    // Reads the microcode file into the editor's table and fills the sequencer's tables,
    // which ends the step-back history. A failure shows one error box naming the file;
    // the tables stay as they were.
    void MikrocodeLaden();

    // ---- the data path's controls ------------------------------------------------------
    void ETBtnClick();
    void ATBtnClick();
    void PTBtnClick();
    void ITBtnClick();
    void ErgTBtnClick();
    void ReadBtnClick();   // the RAM table's cell check first
    void WriteBtnClick();
    void AkkuClick();
    void ErgClick();
    void PCClick();
    void IRClick();
    void AnzClick();
    void PCMouseDown(bool rechteTaste);
    void ALUBoxClick(quint16 operation); // 0 none, 1 ADD .. 7 NEG

    // ---- sequencer and clock ------------------------------------------------------------
    // "Mikroschritt". A failure stops a running clock (as "Stopp") before it is reported.
    void EinzelschrittBtnClick();
    // A tick of the clock: the trigger while the clock runs; dropped when the clock is
    // off or a pause is in progress.
    void tick();
    // "Reset" (the button, the menu item and its tool button): the reset up to its pause
    // of 300 ms, then micro-step 0.
    void ResetBtnClick();
    // "Start": the clock on; tool bar, "Mikroschritt", "Reset" and "Start" disabled.
    void StartBtnClick();
    // "Stopp": the clock off; those four enabled again.
    void StopBtnClick();
    // The scroll bar (1..20): interval 1000 / rate whole milliseconds.
    void TaktrateChange(int rate);
    // The menu items switch the clock only.
    void Programmstarten1Click();
    void Programmbeenden1Click();

    // ---- whole instructions, stepping back, breakpoints ----------------------------------
    // "Befehl ausführen": triggers until the next fetch begins (after a trigger the
    // counter stands at 1, code 0's first step to execute), a trigger fails, or
    // befehlHoechstens triggers ran. Stopping at a fetch on a marked cell shows
    // "Haltepunkt bei Zelle NNN" as the hint. With ausfuehrlicheMeldungen, an end without
    // a fetch shows an information box: the program stopped on a hlt, or the instruction
    // at PC does not end.
    static constexpr int befehlHoechstens = 300;
    void Befehlausfuehren1Click();
    // "Mikroschritt zurück": the whole state before the last trigger or clicked action
    // that changed it, up to TMikroVerlauf::tiefe back. Typing into a cell, "Öffnen",
    // Reset, the editor's OK, restoring the shipped microcode and the start end the
    // history. With nothing to undo it
    // does nothing.
    void Mikroschrittzurueck1Click();
    const TMikroVerlauf &verlauf() const { return m_verlauf; }
    // Whether the user's edits of cells are entries of the history, in order with the
    // triggers and clicks, instead of ending it. The window turns it on; tk3 keeps it
    // off, so that its BACK never goes behind an edit. All that is typed into one cell
    // until bearbeitungAbschliessen (its editor closed) is one entry.
    bool bearbeitungenImVerlauf = false;
    void bearbeitungAbschliessen() { m_offeneBearbeitung = -1; }
    // "Bearbeiten" > "Rückgängig": takes back the newest entry, an edit or a step, as
    // "Mikroschritt zurück" does; "Wiederholen" makes an edit taken back again, until
    // something new enters the history or a step is taken back.
    void Rueckgaengig1Click() { Mikroschrittzurueck1Click(); }
    void Wiederholen1Click();
    // Breakpoints: a marked cell stops the clock when a fetch begins with PC on it (the
    // tick that fetches from it runs first). "Öffnen" and the start clear them.
    bool haltepunkt(int zelle) const;
    void haltepunktUmschalten(int zelle);

    // ---- RAM table ----------------------------------------------------------------------
    // The user selects the row of a cell.
    void zeileWaehlen(int zelle);
    // The select handler: for an accepted word the second status panel shows " ",
    // the mnemonic of its opcode, " " and the three operand characters (" lda 017");
    // a negative opcode, or one without an entry, shows an empty mnemonic ("  017").
    // Otherwise the panel stays.
    void RAMGridSelectCell(int zelle);
    // The cell check: panel 2 emptied, one error box per cell that is no accepted word
    // ("Inhalt der Zelle NNN ist nicht korrekt."), in cell order; "Mikroschritt" and
    // "Start" enabled exactly when every cell passed.
    void RAMGridExit();
    // The user typed a cell's text in place: stored, and the RAM counts as edited (not
    // taken inside a pause).
    void RAMGridSetEditText(int zelle, const QString &text);
    // A key in the table: Enter (carriage return) runs the cell check and moves to the
    // next row, unless the last row is selected.
    void RAMGridKeyPress(QChar taste);

    // ---- files and closing --------------------------------------------------------------
    void ffnen1Click();        // "Öffnen": then the cell check and the reset
    // "Öffnen" with the file already chosen (the file named on the command line).
    void dateiOeffnen(const QString &pfad);
    void Speichern1Click();
    void Speichernunter1Click();
    // Whether the window may close: refused with a warning while the clock runs or a
    // pause is in progress.
    bool FormCloseQuery();
    // The question for edited cells (Ja: "Speichern unter..."). Returns false when the
    // user keeps the window open ("Abbrechen", or "Ja" without a save).
    bool FormClose();

    // ---- microcode editor -----------------------------------------------------------------
    // The dialog opens: the table is read from the file in use again (an error box on
    // failure, the table stays as it was) and the editor shows its code.
    void mikrocodeEditorOeffnen();
    // The dialog's OK: writes the whole table to the editor's file, or to the user's own
    // copy when that file cannot be written (TMikrocodeDateien::speichern). Returns false
    // (after an error box naming the file) when that failed; the dialog then stays open.
    bool mikrocodeEditorSpeichern();
    // The dialog closed: with OK the table goes into the sequencer and the controls that
    // need microcode are enabled; otherwise nothing changes.
    void Mikrocodebearbeiten(bool ok);

    // ---- hints ------------------------------------------------------------------------------
    // Status panel 1 := the element's hint (empty for the window itself).
    void Hinweis(THinweisElement element);
    static QString hinweisText(THinweisElement element);

signals:
    // fenster() changed.
    void fensterGeaendert();
    // Something of the data path, the sequencer or the cells changed; a window redraws
    // once after the action (or in its event processing).
    void anzeigeGeaendert();
    // A breakpoint was set or cleared, or all went.
    void haltepunkteGeaendert();

private:
    void trigger();
    // A clicked action: its state before is recorded unless it changes nothing, and the
    // data path's activity starts afresh (nested calls record once).
    template<typename F> void gemerkt(F &&handlung);
    void verlaufBeenden();
    // The machine moves on: the text of the breakpoint it stood at goes.
    void haltTextLoeschen();
    // Something new enters the history: an open edit is closed, nothing can be made again.
    void neuerEintrag();
    // After a trigger: the fetch begins with PC on a marked cell; then its hint is shown.
    bool amHaltepunkt();
    void pauseBeginnen(double ms);
    void fensterMelden();

    IDialoge &m_dialoge;
    IZeitbasis &m_zeit;
    TRamDokument m_ram;
    TDatenpfad m_datenpfad;
    TSteuerwerk m_steuerwerk;
    TMikroVerlauf m_verlauf;
    int m_merkTiefe = 0;
    // The cell whose edit the newest entry is and which further typing joins (-1: none),
    // and what it held before.
    int m_offeneBearbeitung = -1;
    QString m_offeneBearbeitungAlt;
    // Edits taken back, the newest last: the cell and the text the edit had left.
    struct TWiederholung
    {
        quint16 zelle;
        QString text;
    };
    std::vector<TWiederholung> m_wiederholen;
    std::bitset<TSpeicher::anzahl> m_haltepunkte;
    TMikrocode m_mikrocode;
    TMikrocodeEditor m_editor;
    TMikrocodeDateien m_mikrocodeDateien {*this};
    QString m_version;
    TLumbraFenster m_fenster;
    TLumbraFenster m_gemeldet;
    // The enabled states as the handlers last set them; mikrocodeDa masks some of them.
    bool m_werkzeugleiste = true;
    bool m_mikroschritt = true;
    bool m_start = true;
    bool m_reset = true;
    bool m_pause = false;
    double m_pauseBis = 0;
};
