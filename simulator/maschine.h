// The quarzo machine without a window: memory, registers and flags, the execution of
// one instruction, the front panel's keys, run control and interrupts, the port menu's
// state, the reset and the RAM image files. The main window, tk3 and the tests all
// drive this one object; the window only shows its state and forwards user actions.
#pragma once

#include "maschinenverlauf.h"
#include "maschinenzustand.h"
#include "pegel.h"
#include "ramdokument.h"
#include "speicher.h"
#include "upload.h"

#include <QObject>
#include <array>
#include <atomic>
#include <bitset>
#include <functional>
#include <vector>

class IPins;
class IDialoge;

// Which item of the menu "Interrupttyp" carries the tick.
enum class TInterruptWahl { Kein, HL, LH };

// What the main window shows besides the display and the cells: the caption, whether
// the RAM table is shown, the ticks and enabled items of the menus, the port's panel
// and Label2. The machine announces every change with fensterGeaendert().
struct TFensterZustand
{
    QString titel;                      // "Quarzo 1.3.4.0 [neu]"
    bool ramSichtbar = false;           // tick of "RAM anzeigen"
    bool befehleSichtbar = false;       // tick of "Befehle anzeigen": the instructions' column
    qint32 portHaken = 0;               // the ticked item "COM n", 0 for none
    bool portSichtbar = false;          // Com1 and ComTypGroup shown
    bool interruptMenuAktiv = false;    // "Interrupttyp" enabled
    TInterruptWahl interruptWahl = TInterruptWahl::Kein;
    bool uploadAktiv = false;           // "Upload" enabled
    TPegel pegel = TPegel::TTL;         // the radio group "RS232"/"TTL"
    QString label2;                     // the interrupt state shown under the display
    // "Haltepunkt bei Zelle 017" after RUN stopped at a breakpoint, until the next
    // RUN or STEP; empty otherwise.
    QString haltText;
    // The ticked item of "Ansicht" > "Tempo": instructions per second, 0 for
    // "Volle Geschwindigkeit".
    int tempo = 0;

    bool operator==(const TFensterZustand &) const = default;
};

class TMaschine : public QObject
{
    Q_OBJECT
    // The first member, ahead of the public settings below: the RUN loop reaches its
    // fields at the smallest offsets from the machine (short instructions).
    TMaschinenZustand m_zustand;

public:
    TMaschine(IPins &pins, IDialoge &dialoge, QObject *parent = nullptr);

    // The machine's registers and flags, keypad and port state. Only the machine's own
    // handlers change it; the window, tk3 and the tests read it here.
    const TMaschinenZustand &zustand() const { return m_zustand; }
    // For tests and tk3's set-up only, never for the window: puts the machine into a
    // state that keys would reach slowly or not at all (a program started at an address
    // without the PC key, a pending interrupt). The display and the cells stay:
    //     m.zustandEinrichten([](TMaschinenZustand &z) { z.irAnstehend = true; });
    void zustandEinrichten(const std::function<void(TMaschinenZustand &)> &aenderung);

    // The memory and its file: cells, file name, edited flag, caption, file actions.
    TRamDokument &ram() { return m_ram; }
    const TRamDokument &ram() const { return m_ram; }
    TSpeicher &speicher() { return m_speicher; }
    const TSpeicher &speicher() const { return m_speicher; }
    IPins &pins() { return m_pins; }
    IDialoge &dialoge() { return m_dialoge; }
    // What the upload needs of this machine: its cells, port, level, display and uploadEnde.
    TUploadAnschluss uploadAnschluss();

    const QString &anzeige() const { return m_anzeige; }
    void setAnzeige(const QString &text);
    // What the window shows besides display and cells; see fensterGeaendert().
    const TFensterZustand &fenster() const { return m_fenster; }
    // "Quarzo 1.3.4.0 [neu]": the version and the current file's name without folder.
    QString fensterTitel() const { return m_ram.fensterTitel(); }

    // The level mapping of the radio group.
    qint32 port(qint32 v) const { return pegelAbbilden(m_fenster.pegel, v); }

    // ---- instructions -------------------------------------------------------------
    qint32 befehllesen(quint16 adresse) const { return m_speicher.befehllesen(adresse); }
    qint32 wertlesen(quint16 adresse) const { return m_speicher.wertlesen(adresse); }
    void speichern(quint16 adresse, const QString &text) { m_speicher.speichern(adresse, text); }
    void ausfuehren(quint16 adresse);
    void Fehler(quint16 code);

    // ---- keys -----------------------------------------------------------------------
    void Btn0Click(int ziffer);
    void PCBtnClick();
    void OUTBtnClick();
    void INPBtnClick();
    void ACCBtnClick();
    void CLRBtnClick();
    void StepBtnClick();
    void RunBtnClick();
    void StopBtnClick();

    // ---- the run engine ----------------------------------------------------------------
    // RUN and a vzg are work in progress, not loops: scheibe() goes on with them until
    // the machine stops, a delay has to wait, or the budget is spent, and returns. Who
    // drives the slices decides where other input runs: the window between two slices,
    // tk3 and the tests not at all (bisZumHalt, on simulated time).
    enum class TScheibenEnde { Fertig, Budget, Warten };
    struct TScheibe
    {
        TScheibenEnde ende = TScheibenEnde::Fertig;
        double bisMs = 0;  // Warten: the next slice is due at this reading of the pins' clock
        qint64 befehle = 0; // instructions that ended in this slice
    };
    // A RUN, or an instruction's delay (from STEP or RUN), is in progress.
    bool arbeitet() const { return m_laeuft || m_verzoegerung.aktiv; }
    bool laeuft() const { return m_laeuft; }
    // An instruction has begun and not yet ended (its delay waits): user input must wait
    // for its end.
    bool imBefehl() const { return m_verzoegerung.aktiv; }
    // Goes on with the work in progress for about budgetMs of real time (infinity: until
    // it ends or waits; 0: one instruction). Failures of the instructions propagate as
    // from the key.
    TScheibe scheibe(double budgetMs);
    // Drives the slices until nothing is in progress, waiting on the pins' clock between
    // them: the plain loop of tk3 and the tests.
    // Returns how many instructions ended meanwhile.
    qint64 bisZumHalt();
    // true: STEP and RUN drive their work to its end before they return (tk3, tests).
    // false: they only start it, and the window drives the slices.
    bool selbstAntreiben = true;

    // The most instructions one RUN may execute (negative: no limit). When reached,
    // limitErreicht is called, then STOP's handler runs and the RUN ends.
    qint64 laufGrenze = -1;
    // The most milliseconds on the pins' clock one RUN may last (negative: no limit),
    // tested where laufGrenze is and inside a delay, which then ends at the limit.
    double laufZeitGrenze = -1;
    std::function<void()> limitErreicht;

    // ---- breakpoints ------------------------------------------------------------------
    // RUN stops before it executes a marked cell, as STOP would; the first instruction
    // of a RUN is exempt, so RUN from a marked cell goes on. STEP executes a marked cell.
    // The marks go with "Neu", "Öffnen" and "RAM löschen".
    bool haltepunkt(quint16 adresse) const
    {
        return adresse < TSpeicher::anzahl && m_haltepunkte.test(adresse);
    }
    void haltepunktSetzen(quint16 adresse, bool gesetzt);
    // A click on a cell's address or the table's "Haltepunkt".
    void haltepunktUmschalten(quint16 adresse);
    void haltepunkteLoeschen();
    // Called when RUN stops at a breakpoint, before STOP's handler runs (tk3's record).
    std::function<void(quint16 adresse)> haltepunktErreicht;

    // ---- step back ------------------------------------------------------------------
    // "Bearbeiten" > "Schritt zurück": takes back the last executed instruction (from
    // STEP or RUN), up to TMaschinenVerlauf::groesse back. Inputs are not taken back.
    // "Öffnen" and "Neu" end the history; so does an edit of cells by the user (the
    // table, INP, "RAM löschen", the assembler), unless bearbeitungenImVerlauf. Does
    // nothing while a program runs.
    void Schrittzurueck1Click();
    // Whether STEP and RUN keep the history; set before the machine runs. On unless the
    // owner turns it off: tk3 runs without it unless its keys take a step back, and its
    // RUN is then about a quarter faster.
    bool verlaufAufzeichnen = true;
    bool zurueckMoeglich() const { return !arbeitet() && !m_verlauf.leer(); }
    const TMaschinenVerlauf &verlauf() const { return m_verlauf; }

    // ---- edits in the history (the window's "Rückgängig" and "Wiederholen") ------------
    // Whether the user's edits of cells are entries of the history, in order with the
    // instructions, instead of ending it. The window turns it on; tk3 keeps it off, so
    // that its BACK never goes behind an edit.
    bool bearbeitungenImVerlauf = false;
    // A user's edit of cells: schreiben writes them (through speichern, the memory's
    // loeschen or alleSetzen). With bearbeitungenImVerlauf the cells it changed become
    // one entry; further writes into the same single cell join that entry until
    // bearbeitungAbschliessen (the cell's editor closed) or any other entry.
    void zellenBearbeiten(const std::function<void()> &schreiben);
    void bearbeitungAbschliessen() { m_offeneBearbeitung = -1; }
    // "Bearbeiten" > "Rückgängig": takes back the newest entry of the history, an edit
    // or an instruction, as "Schritt zurück" does. An edit taken back (by either) can be
    // made again with "Wiederholen" until something new enters the history or an
    // instruction is taken back.
    void Rueckgaengig1Click() { Schrittzurueck1Click(); }
    void Wiederholen1Click();
    bool wiederholenMoeglich() const { return !arbeitet() && !m_wiederholen.empty(); }

    // ---- tempo ------------------------------------------------------------------------
    // The tempi of "Ansicht" > "Tempo" in instructions per second; 0 is full speed.
    static constexpr std::array<int, 6> tempi{0, 1, 2, 5, 10, 50};
    // At a tempo, RUN begins the next instruction 1000/tempo ms after the last one began
    // on the pins' clock, or when its delay ended if that is later. In between the run
    // waits as it waits in a delay: scheibe returns, and input acts at once.
    void tempoWaehlen(int befehleProSekunde);
    int tempo() const { return m_fenster.tempo; }

    // ---- menus ----------------------------------------------------------------------
    // The reset: at start-up, and after the question of "Neu". It asks nothing.
    void FormActivate();
    // "Neu": the save question for edited cells first (the RAM document's); the reset
    // follows unless the user keeps them.
    void Neu1Click();
    void RAMLschen1Click();
    void RAManzeigen1Click();
    // "Ansicht" → "Befehle anzeigen": the RAM table's column of instructions.
    void BefehleAnzeigen1Click();
    // The radio group "RS232"/"TTL".
    void pegelWaehlen(TPegel pegel);
    void keinInterrupt1Click();
    void InterruptHLClick();
    void InterruptLHClick();
    void COM11Click(qint32 n);
    void COMaus1Click();
    // The port part of closing the program: rest level on the outputs, then close.
    void programmEnde();
    bool com_noetig() const;

    // A key typed while the RAM table has the focus.
    void RAMGridKeyPress() { m_ram.setGeaendert(true); }
    // A click into the RAM table; refused (with STOP) while a program runs.
    bool RAMGridClick();
    // The menu item "Assembler"; refused while a program runs.
    bool assemblerErlaubt();
    // FormCloseQuery: refused while a program runs.
    bool schliessenErlaubt();
    // FormClose: the save question, then the program-end step. Returns false when the
    // user keeps the window open (the question's "Abbrechen", or "Ja" without a save);
    // then nothing of the closing has happened.
    bool FormClose();

    // ---- files (the RAM document's actions) ---------------------------------------
    void ffnen1Click() { m_ram.oeffnen(); }
    void Speichern1Click() { m_ram.speichern(); }
    void Speichernunter1Click() { m_ram.speichernUnter(); }

    // Reads the program's version for the title (set by the program).
    std::function<QString()> versionLesen;

signals:
    void anzeigeGeaendert(const QString &text);
    // fenster() changed (caption, menus, label, width).
    void fensterGeaendert();
    // The keyboard focus goes to the PC key.
    void fokusAufPC();
    // A breakpoint was set or cleared (also all at once).
    void haltepunkteGeaendert();
    // The history was ended by an edit or a file: nothing can be taken back.
    void verlaufBeendet();
    // An edit entered the history or was taken back or made again: what "Schritt
    // zurück", "Rückgängig" and "Wiederholen" can do has changed.
    void verlaufGeaendert();

private:
    void interruptEinstieg();
    void flankeTesten();
    // ausfuehren in its parts: the instruction up to a delay, and its end (the test of E1).
    void befehlBeginnen(quint16 adresse);
    // befehlBeginnen's body, inlined into it and into the RUN's block of instructions.
    void befehlKern(quint16 adresse);
    void befehlBeenden();
    void verzoegerungBeginnen(quint16 n);
    // Goes on with the delay; true when it has ended, else bis is when to look again.
    bool verzoegerungWeiter(double &bis);
    // verzoegerungWeiter, and when the delay has ended its instruction's end (the test of
    // E1); in a RUN at a tempo the next instruction is then not due before the delay's end.
    bool verzoegerungBeenden(double &bis);
    // Waits on the pins' clock until the delay has ended.
    void verzoegerungAbwarten();
    // What follows an instruction of STEP, and of RUN (inline: the RUN loop's).
    void schrittAbschliessen();
    void nachLaufBefehl()
    {
        if (!m_zustand.gestoppt) {
            // The new pc from a register: reading it back from the state would wait for
            // the store just made.
            const quint16 naechster = quint16(m_zustand.pc + 1);
            m_zustand.pc = naechster;
            // A compiler barrier only: without it the two neighbouring stores become
            // one vector store, and the next step's load of pc waits longer behind
            // it (the RUN loop measured about a third slower).
            std::atomic_signal_fence(std::memory_order_seq_cst);
            m_zustand.ruecksprung = naechster;
        }
    }
    TScheibe laufScheibe(double budgetMs);
    // Up to hoechstens instructions of a RUN, without its tests; ends early when the
    // machine stops or a delay begins (that instruction counts, its end is the caller's).
    // Returns how many began.
    qint64 befehlsBlock(qint64 hoechstens);
    void laufAbschliessen();
    // The reading of the pins' clock at which the running RUN reaches laufZeitGrenze.
    double zeitGrenze() const;
    bool adresseGueltig(quint16 a);
    // An instruction writes a cell: the history keeps the old text first.
    void befehlSpeichern(quint16 adresse, const QString &text);
    void akkuSpeichern(quint16 adresse);
    // Writes an output line and remembers the value, which step back may write again.
    void ausgangSchreiben(int nr, qint32 wert);
    // The history's entry for the instruction that begins now (STEP's; the RUN's block
    // does the same with the switch read once).
    void verlaufBeginnen()
    {
        if (verlaufAufzeichnen)
            m_verlauf.befehlBeginnt(m_zustand, m_ram.geaendert());
    }
    void verlaufBeenden();
    // RUN's test before each instruction; true when it stopped the run.
    bool haltepunktPruefen();
    void haltTextLoeschen();
    // At a tempo: true while the next instruction is not yet due (bis: when it is).
    bool tempoWarten(double &bis);
    void springen(quint16 ziel);
    void zelleZeigen();
    void setLabel2(const QString &text);
    // Announces fensterGeaendert() when the window's state differs from the last one
    // announced; every change of m_fenster ends with it.
    void fensterMelden();
    void grenzeErreicht();

    TRamDokument m_ram;
    TSpeicher &m_speicher; // the document's cells
    IPins &m_pins;
    IDialoge &m_dialoge;
    QString m_anzeige = QStringLiteral("P   .000");
    TFensterZustand m_fenster;
    TFensterZustand m_gemeldet;
    bool m_laeuft = false;

    // A vzg in progress. Without interrupts it ends at ende. With interrupts it waits in
    // slices of 0.99 ms and samples E1 at the end of each: rest slices are still to come,
    // the next ends at probe, ende is the end of the last one taken.
    struct TVerzoegerung
    {
        bool aktiv = false;
        bool mitInterrupt = false;
        double ende = 0;
        quint16 rest = 0;
        double probe = 0;
    };
    TVerzoegerung m_verzoegerung;
    // Who began the instruction whose delay is in progress.
    bool m_schrittBefehl = false;
    qint64 m_ausgefuehrt = 0;
    double m_laufStart = 0;

    TMaschinenVerlauf m_verlauf;
    // An instruction or step back writes a cell, not the user: the history goes on.
    // So does an edit that zellenBearbeiten records.
    bool m_maschineSchreibt = false;
    // The cell whose edit the newest entry is and which further writes join (-1: none).
    int m_offeneBearbeitung = -1;
    QString m_offeneBearbeitungAlt; // what that cell held before the edit
    // Edits taken back, the newest last: the cells' texts as the edit had left them.
    std::vector<std::vector<TZellText>> m_wiederholen;
    // Records an edit of the cells that differ from vorher (nothing when none does).
    void bearbeitungMerken(const QStringList &vorher, bool geaendertVorher);
    // A step begins an entry: the edit before it is closed, nothing can be made again.
    void neuerEintrag();
    // The values last given to A0..A2.
    std::array<qint32, 3> m_ausgaenge{};
    std::bitset<TSpeicher::anzahl> m_haltepunkte;
    // At a tempo: when the next instruction of the RUN is due on the pins' clock.
    double m_naechsterBefehl = 0;
};
