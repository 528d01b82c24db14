// lumbra's control unit without a window: the sequencer's two tables of control words
// (cut to 18 characters), the micro-program counter, one micro-step with its 18 control
// signals, the trigger and the reset. It drives the data path only through the data
// path's own operations.
#pragma once

#include "mikrocodetabelle.h"

#include <QObject>
#include <QString>
#include <array>

class TDatenpfad;

class TSteuerwerk : public QObject
{
    Q_OBJECT
public:
    explicit TSteuerwerk(TDatenpfad &datenpfad, QObject *parent = nullptr);

    // ---- tables -----------------------------------------------------------------------
    // Indexed by micro-step address 0..299; at most 18 characters each; empty at start.
    std::array<QString, Mikrocode::adressen> steuerTabelle0;
    std::array<QString, Mikrocode::adressen> steuerTabelle1;
    // Copies the editor's table, each word cut to its first 18 characters, and marks the
    // microcode as present.
    void tabellenFuellen(const TMikrocode &mikrocode);
    // Whether the tables were ever filled (false after a failed start-up read).
    bool mikrocodeDa() const { return m_mikrocodeDa; }

    // ---- counter and what the control unit shows --------------------------------------
    // The address of the next micro-step.
    quint16 mpcZaehler() const { return m_mpcZaehler; }
    // The label MPC ("000" at start): the address executed last or set last (the text is
    // made when asked).
    QString mpcText() const;
    // MikroCodeEdit: the control word executed last or the one at a newly set address.
    const QString &mikroCodeText() const { return m_mikroCodeText; }

    // ---- operations -----------------------------------------------------------------
    // The trigger (button "Mikroschritt" and every clock tick): label MPC := the counter,
    // MikroschrittAusfuehren, counter + 1. Refused before anything changes when the
    // counter stands at 300 or more ("Der Mikroschrittzähler steht bei NNN; ...").
    // Without microcode it does nothing. The data path's activity starts afresh with it.
    void EinzelschrittBtnClick();
    // Executes the micro-step at the counter: the word of the table chosen by the flag,
    // shown; the ALU operation from positions 15-17; Aktualisiere; then the signals at
    // positions 1..10, 13..18, 11 (MPCClear), 12 (MPCLoad).
    void MikroschrittAusfuehren();
    // Applies one control signal (position 1..18) with its character. A missing
    // character is passed as "0". MPCLoad runs the first micro-step of the opcode on the external bus at once (at most 30 times
    // within one trigger, or one micro-step run directly; the next dispatch is refused:
    // "Der Mikrocode von Code NN lädt den Mikroschrittzähler ohne Ende.", NN the code
    // of the micro-step that loads).
    void SignalAusfuehren(int position, QChar zeichen);
    // Sets the counter, label MPC and MikroCodeEdit (the word at the address in the
    // flag's table; empty at 300 or more).
    void SetzeMPC(quint16 adresse);
    // The reset up to its pause: every gate closed without its action, every register's
    // load enable off and content 0, flag 0, no ALU operation, Aktualisiere. The buses and
    // ramAdresse keep their values. After the pause (TLumbra keeps it) comes Grundschritt.
    void ResetBeginnen();
    // Step 5 of the reset and the last step of start-up: SetzeMPC(0),
    // MikroschrittAusfuehren, counter + 1, Aktualisiere. Without microcode only
    // SetzeMPC(0) and Aktualisiere.
    void Grundschritt();

    // The counter, its label and MikroCodeEdit, for stepping back; put back with one
    // notice.
    struct TZustand
    {
        quint16 mpcZaehler;
        quint16 mpcGezeigt;
        QString mikroCodeText;
        bool operator==(const TZustand &) const = default;
    };
    TZustand zustand() const { return {m_mpcZaehler, m_mpcGezeigt, m_mikroCodeText}; }
    void zustandSetzen(const TZustand &z);

    // While one lives, the data path's change notices are collected and go out once at
    // its end: a micro-step changes many things, the window redraws once.
    struct TSammeln
    {
        explicit TSammeln(TSteuerwerk &s);
        ~TSammeln();
        TSammeln(const TSammeln &) = delete;
        TSammeln &operator=(const TSammeln &) = delete;
        TSteuerwerk &m_s;
    };

signals:
    // The counter's label or MikroCodeEdit changed.
    void geaendert();

private:
    void pruefeAdresse() const;
    void aendern();
    const QString &wortBei(quint16 adresse) const;

    TDatenpfad &m_dp;
    bool m_mikrocodeDa = false;
    quint16 m_mpcZaehler = 0;
    quint16 m_mpcGezeigt = 0; // the address the label MPC shows
    QString m_mikroCodeText;
    int m_ladungen = 0; // MPCLoad dispatches within the outermost micro-step
    int m_tiefe = 0;    // micro-steps in progress, MPCLoad's nested ones included
    int m_sammeln = 0;  // TSammeln alive
    bool m_vorgemerkt = false;
};
