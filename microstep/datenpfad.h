// lumbra's data path without a window: the two buses, the five registers, the seven
// gates, the ALU with its flag and the address path into the RAM cells. Every click
// of the window and every control signal of the sequencer changes it through the
// operations here; Aktualisiere carries values along the open paths in one fixed pass.
#pragma once

#include "speichertk3.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class TSpeicher;

// The gates, in the order tk3 prints them.
enum class TTor { ET, AT, PT, IT, ErgT, Read, Write };
constexpr int anzahlTore = 7;

// The registers, in the order tk3 prints them.
enum class TRegister { Akku, Erg, PC, IR, Anz };

// What the window can label and colour: the internal and the external data bus and the
// address path.
enum class TBus { Intern, Extern, Adresse };

// The operations of the ALU list; the number is the list item + 1 (0: none selected).
// In the order of Mikrocode::aluNamen: operation k is aluNamen[k - 1].
enum TAluOperation : quint16 { AluKeine = 0, AluADD, AluSUB, AluVGL, AluVGR, AluVKL, AluUND, AluNEG };

class TDatenpfad : public QObject
{
    Q_OBJECT
public:
    // The RAM is the memory's 128 cells (the RAM document's TSpeicher).
    explicit TDatenpfad(TSpeicher &ram, QObject *parent = nullptr);

    // ---- state (all 16-bit; the values at start) ------------------------------------
    quint16 externerBus = 0;
    quint16 internerBus = 0;
    quint16 ramAdresse = 127;     // the address last put on the address path
    quint16 aluA = 0;             // low byte of the Akku's output (step 8 of a pass)
    quint16 aluB = 0;             // low byte of the internal bus
    quint16 aluErgebnis = 0;      // 0..255
    quint16 flag = 0;             // 0 or 1
    quint16 aluOperation = AluKeine; // the selected list item + 1, 0 for none

    TSpeicherTK3 Akku;
    TSpeicherTK3 Erg;
    TSpeicherTK3 PC;
    TSpeicherTK3 IR;
    TSpeicherTK3 Anz;
    TSpeicherTK3 &reg(TRegister r);
    const TSpeicherTK3 &reg(TRegister r) const { return const_cast<TDatenpfad *>(this)->reg(r); }

    TSpeicher &ram() { return m_ram; }
    const TSpeicher &ram() const { return m_ram; }

    // A gate's button: true = down = open. setTor moves the button only, without the
    // gate's action (the reset and MPCClear do that).
    bool tor(TTor t) const { return (m_tore >> int(t)) & 1u; }
    void setTor(TTor t, bool offen);

    // The selected row of the RAM table as a cell number 0..127 (row = cell + 1). The
    // Read gate reads this cell; the Write gate writes cell ramAdresse.
    int zeile() const { return m_zeile; }
    // Selects the row of a cell (the user, or the address path through SetzeAdresse),
    // then tells zeileGewaehlt. A cell outside 0..127 is ignored.
    void zeileWaehlen(int zelle);

    // ---- what the window shows, as last written by a pass ---------------------------
    // The pass keeps the numbers; the texts are made when a window or tk3 asks, since a
    // running sequencer makes several passes per micro-step and nobody reads most of them.
    QString aluText() const;      // ALULbl, "000"
    QString flagText() const;     // FlagLbl, "F=0"
    QString mpcFlagText() const;  // MPCFlag, "0"
    QString displayText() const;  // DisplayEdit, "00.000"
    // The second panel of the status bar: the gate warning, the decoded selected cell,
    // or empty. Every pass and every selected row sets it; it becomes text when asked.
    QString statusText() const;
    void setStatusText(const QString &text);
    // The select handler's decoded cell: " ", the mnemonic, " " and the word's three
    // operand characters (" lda 017").
    void setStatusZelle(const QString &mnemonic, const QString &wort);

    // ---- operations -----------------------------------------------------------------
    // One pass over the whole data path, in this order: (1) Read open: the external bus
    // takes the selected cell (a cell that is no accepted word abandons the action with
    // "Inhalt der Zelle NNN ist nicht korrekt."); (2) ET open: internal := external;
    // (3) AT open: external := Akku's output; (4) Akku's input := internal bus;
    // (5) IT open: SetzeAdresse(IR's output); (6) PT open: SetzeAdresse(PC's output);
    // (7) Anz's input := external bus; (8) aluA, aluB; (9) the ALU operation;
    // (10) ALU and flag labels; (11) Erg's input := ALU result; (12) PC's, then IR's
    // input := external bus low byte; (13) the display; (14) TorePruefen.
    void Aktualisiere();
    // The status panel shows "Warnung: Zu viele Tore geöffnet!" when ET+AT, ErgT+ET,
    // PT+IT, Read+Write or Read+AT are open together, and is emptied otherwise.
    void TorePruefen();

    // The one-time action of a gate whose state has just changed to offen. ET, AT and
    // ErgT drive their bus (0 when closing); PT and IT put their register's output on
    // the address path (address 0 first when the other is closed); Read drives the
    // external bus from the selected cell (only when it is an accepted word, else
    // nothing at all); Write stores the external bus as a memory word in cell
    // ramAdresse when opening. Each ends with Aktualisiere (Write and Read only where
    // said).
    void ETSchalten(bool offen);
    void ATSchalten(bool offen);
    void PTSchalten(bool offen);
    void ITSchalten(bool offen);
    void ErgTSchalten(bool offen);
    void LeseTorSchalten(bool offen);
    void SchreibTorSchalten(bool offen);
    // Moves the gate's button to offen and runs that gate's action. PT or IT opening
    // with its register's output at 128 or more is refused first, before anything
    // changes ("Adresse NNN liegt außerhalb des RAMs (000 bis 127).").
    void torSchalten(TTor t, bool offen);

    // Puts an address on the address path: ramAdresse := a and the row of cell a is
    // selected. An address of 128 or more abandons the action with "Adresse NNN liegt
    // außerhalb des RAMs (000 bis 127)." before anything changes.
    void SetzeAdresse(quint16 adresse);

    // The text and the accepted-word test of a cell through the memory's converted fields.
    QString zellText(int zelle) const;
    bool zelleGueltig(int zelle) const;

    // ---- the window's handlers (the button has not changed yet: each toggles it) -----
    // A gate click: toggle the gate, run its action, Aktualisiere.
    void ETBtnClick();
    void ATBtnClick();
    void PTBtnClick();
    void ITBtnClick();
    void ErgTBtnClick();
    void WriteBtnClick();
    // The Read gate's click runs zellenPruefen first (the RAM table's cell check).
    void ReadBtnClick();
    void torKlick(TTor t);
    // A register click: invert its load enable, Aktualisiere.
    void AkkuClick();
    void ErgClick();
    void PCClick();
    void IRClick();
    void AnzClick();
    void registerKlick(TRegister r);
    // A mouse button pressed on PC: with the right button among the held ones, PC's
    // content + 1 (65535 wraps to 0), Aktualisiere.
    void PCMouseDown(bool rechteTaste);
    // The operation list: select the operation (0 none, 1 ADD .. 7 NEG), Aktualisiere.
    void ALUBoxClick(quint16 operation);

    // Set by the owner: the RAM table's cell check run by the Read gate's click, and
    // the select handler of the RAM table run after every row selection.
    std::function<void()> zellenPruefen;
    std::function<void(int zelle)> zeileGewaehlt;

    // ---- which paths carried a value ----------------------------------------------------
    // A gate counts as active when it was open at any moment since wegeBeginnen (the
    // sequencer calls it when a trigger or micro-step 0 begins, lumbra when a clicked
    // action begins): open when it began, or opened since.
    void wegeBeginnen() { m_toreAktiv = m_tore; }
    bool torAktiv(TTor t) const { return m_toreAktiv & (1u << int(t)); }
    // A bus carried a value when one of its drivers was active: the internal bus through
    // ET or ErgT, the external bus through Read or AT, the address path through PT or IT.
    bool busAktiv(TBus b) const;
    // The value a bus holds now: internerBus, externerBus, ramAdresse.
    quint16 busWert(TBus b) const;

    // ---- stepping back --------------------------------------------------------------------
    // Everything of the data path that an action changes, the cells excepted: buses, ALU,
    // flag, gates and their activity, the registers with their looks, the selected row,
    // what the labels and the status panel show.
    struct TZustand
    {
        quint16 externerBus, internerBus, ramAdresse, aluA, aluB, aluErgebnis, flag, aluOperation;
        quint16 aluGezeigt, flagGezeigt, anzGezeigt;
        quint8 tore, toreAktiv;
        int zeile;
        std::array<TSpeicherTK3::TZustand, 5> register_;
        quint8 status; // the status panel's kind with its texts
        QString statusText, statusMnemonic, statusWort;
        bool operator==(const TZustand &) const = default;
    };
    TZustand zustand() const;
    // Puts it all back as it was, without any gate action or select handler; the window
    // hears of it once. Counts as a change, so the next pass is not skipped as settled.
    void zustandSetzen(const TZustand &z);
    // Called with the cell and its old text just before the Write gate overwrites it.
    std::function<void(quint16 zelle, const QString &alt)> vorZellSchreiben;

    // While on (counted: calls nest), geaendert() is held back and sent once when the
    // last caller switches it off or gesammelteMelden() is called. A micro-step makes
    // some twenty passes; the window needs to hear of them once.
    void meldungenSammeln(bool an);
    void gesammelteMelden();

signals:
    // Something the window shows changed (a pass ended, a gate moved, a row was
    // selected). Many arrive within one action; a window redraws once afterwards.
    void geaendert();

private:
    // An address the RAM table has no row for (128 or more) abandons the action.
    static void adressePruefen(quint16 adresse);
    // Everything one pass reads or writes, compared as a whole: a pass that left it as it
    // found it would leave it so again, and is skipped until something changes.
    // The eight numbers of the state, the status panel's kind (and whether its text is
    // empty), and the count of changes to gates, row, shown values, cells and registers.
    struct TDurchgang
    {
        quint64 zahlen1, zahlen2;
        quint32 status, stand;
        bool operator==(const TDurchgang &b) const
        {
            return ((zahlen1 ^ b.zahlen1) | (zahlen2 ^ b.zahlen2) | (status ^ b.status) | (stand ^ b.stand)) == 0;
        }
    };
    TDurchgang durchgang() const
    {
        const auto vier = [](quint16 a, quint16 b, quint16 c, quint16 d) {
            return quint64(a) | quint64(b) << 16 | quint64(c) << 32 | quint64(d) << 48;
        };
        return {vier(externerBus, internerBus, ramAdresse, aluA), vier(aluB, aluErgebnis, flag, aluOperation),
                quint32(m_status) | (m_statusText.isEmpty() ? 0u : 4u), m_stand};
    }
    void durchgangRechnen();
    void aluRechnen();
    void melden();

    TSpeicher &m_ram;
    quint8 m_tore = 0;      // bit t: gate t open
    quint8 m_toreAktiv = 0; // bit t: gate t open at some moment since wegeBeginnen
    int m_zeile = 0;
    // What steps 10 and 13 of the last pass showed.
    quint16 m_aluGezeigt = 0;
    quint16 m_flagGezeigt = 0;
    quint16 m_anzGezeigt = 0;
    // What the second status panel shows: a text, the gate warning, or a decoded cell.
    enum class TStatus : quint8 { Text, Warnung, Zelle };
    TStatus m_status = TStatus::Text;
    QString m_statusText;      // TStatus::Text
    QString m_statusMnemonic;  // TStatus::Zelle
    QString m_statusWort;      // TStatus::Zelle
    int m_sammeln = 0;
    bool m_gesammelt = false;
    // Counts the changes of gates, row, shown values and cells (the registers count
    // their own), so that a pass sees what changed since the last one.
    quint32 m_stand = 0;
    // The state after the last pass that changed nothing (valid while m_ruhig).
    bool m_ruhig = false;
    TDurchgang m_ruhe {};
};
