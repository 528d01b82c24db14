// The virtual trainer: a TK3 that lives inside the kit, behind the device name
// "virtuell". Seen from TCom it is a serial device like any other (the serial-lines
// seam); seen from its window it has three lamps on the outputs, four switches on the
// inputs, a push button and a pulse generator on E1, and the upload receiver on A0.
// Like a real trainer it has its own level convention (TTL or RS232): its lamps and
// switches show logical values, the lines carry them as that convention says.
#pragma once

#include "pegel.h"
#include "serielleleitungen.h"
#include "uploadempfaenger.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class IZeitbasis;

class TVirtuellerTrainer : public QObject, public ISerielleLeitungen
{
    Q_OBJECT
public:
    // The device name that chooses it ("quarzo --com 1=virtuell", TK3_COM).
    static constexpr const char *geraeteName = "virtuell";

    // zeit stamps the line changes and drives the pulse generator; it must outlive
    // the trainer.
    explicit TVirtuellerTrainer(IZeitbasis &zeit, QObject *parent = nullptr);

    // ---- the serial-lines seam (what TCom sees) -------------------------------------
    bool oeffnen(const QString &geraet) override; // only geraeteName opens
    void schliessen() override;
    bool einstellungenLesen(TLeitungsEinstellungen &s) override;
    bool einstellungenSchreiben(const TLeitungsEinstellungen &s) override;
    void setRts(bool gesetzt) override;
    // The upload's writes: the receiver takes the moment each was meant for, so it hears
    // the pulse train exactly as sent, however late a loaded machine makes the writes.
    void setRtsFuer(bool gesetzt, double sollMs) override;
    void setDtr(bool gesetzt) override;
    void setBreak(bool gesetzt) override;
    // Samples switches, push button and pulse generator.
    bool modemStatusLesen(TModemStatus &s) override;
    void leseZeitlimitSetzen(quint32 ms) override;
    bool empfangsPufferLeer() override;

    bool offen() const;

    // ---- the trainer's side ------------------------------------------------------------
    // Its level convention; TTL as quarzo's at start.
    TPegel pegel() const;
    void setPegel(TPegel p);
    // The logical level on output nr (0..2, A0..A2) as the trainer sees it: its lamp.
    bool lampe(int nr) const;
    // Switch nr (0..3, E0..E3) holds logical 1 while on.
    bool schalter(int nr) const;
    void setSchalter(int nr, bool an);
    // The push button on E1: logical 1 while held. A press is held until one read of
    // the lines has seen it, so a click shorter than the machine's reading is not lost;
    // taster() is what the button gives E1 now (held, or pressed and not yet read), and
    // zustandGeaendert tells when a read has taken a press that was let go already.
    bool taster() const;
    void setTaster(bool gedrueckt);
    // The pulse generator on E1: 0 off, else 1..20 pulses per second (each a rising and
    // a falling edge; logical 1 for the first half of its period, counted from the
    // moment it was set).
    int pulsgeber() const;
    void setPulsgeber(int proSekunde);
    // The logical level of input nr now: switch, and for E1 also push button or pulse
    // generator (any of them at 1 gives 1).
    bool eingang(int nr) const;

    // The upload receiver; the window's "CAL" calls empfaenger().bereit through cal().
    // It is fed the logical level of A0 (lampe(0)) at every change, stamped with the
    // time base. The trainer owns its callback geaendert: listen to empfangGeaendert.
    TUploadEmpfaenger &empfaenger();
    void cal();
    // The receiver's clock now: the last moment it was told, plus the time passed since.
    // It follows the sender's moments while an upload runs, and the time base otherwise.
    double empfangsJetzt() const;
    // Time passes without a change (the window's timer): the receiver checks the phase
    // that is open on its own clock.
    void empfangPruefen();

signals:
    // Opened or closed through the seam.
    void offenGeaendert(bool offen);
    // A lamp, switch, push button, pulse generator or the level convention changed.
    void zustandGeaendert();
    // The receiver's state, progress or message changed.
    void empfangGeaendert();

private:
    // A line state (set or cleared) as the logical value of this trainer's convention.
    bool logisch(bool gesetzt) const { return pegelAbbilden(m_pegel, gesetzt ? 1 : 0) != 0; }
    bool eingangBei(int nr, double zeitMs) const;
    // Tells the receiver the logical level of A0 at zeitMs on its clock (it ignores a
    // level it has); without a moment, at empfangsJetzt().
    void a0Melden(std::optional<double> zeitMs = std::nullopt);
    // Notes a moment told to the receiver, with the time base's reading at that call.
    double empfangsZeit(double zeitMs);

    IZeitbasis &m_zeit;
    TPegel m_pegel = TPegel::TTL;
    bool m_offen = false;
    TLeitungsEinstellungen m_einstellungen{9600, 8, 0, 0};
    quint32 m_leseZeitlimit = 0;
    // The output lines as the serial device holds them (set or cleared); they keep their
    // state while the port is closed, as the trainer keeps seeing the last levels.
    bool m_rts = false, m_brk = false, m_dtr = false;
    bool m_schalter[4] = {false, false, false, false};
    bool m_taster = false;     // held down
    bool m_druckOffen = false; // pressed, and no read of the lines since
    int m_pulsgeber = 0;
    double m_pulsStart = 0.0;
    TUploadEmpfaenger m_empfaenger;
    // The last moment told to the receiver and the time base's reading then.
    double m_empfangsZeit = 0.0;
    double m_empfangsZeitBei = 0.0;
};
