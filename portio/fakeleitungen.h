// Serial lines in memory: scripted inputs, recorded outputs. The tests, the benchmark
// and tk3's virtual port use it; nothing here touches a device.
#pragma once

#include "serielleleitungen.h"

#include <QList>
#include <QStringList>
#include <functional>

class IZeitbasis;

enum class TAusgangsLeitung { Rts, Break, Dtr };

struct TLeitungsAenderung
{
    TAusgangsLeitung leitung;
    bool gesetzt;
    double zeitMs; // reading of the time base at the call (0 without one)
};

class TFakeLeitungen : public ISerielleLeitungen
{
public:
    // zeit, when given, stamps every output change.
    explicit TFakeLeitungen(IZeitbasis *zeit = nullptr);

    bool oeffnen(const QString &geraet) override;
    QString oeffnenFehlgrund() const override { return m_letztesOeffnenGelungen ? QString() : fehlgrund; }
    void schliessen() override;
    bool einstellungenLesen(TLeitungsEinstellungen &s) override;
    bool einstellungenSchreiben(const TLeitungsEinstellungen &s) override;
    void setRts(bool gesetzt) override;
    void setDtr(bool gesetzt) override;
    void setBreak(bool gesetzt) override;
    bool modemStatusLesen(TModemStatus &s) override;
    double eingaengeStabilBis(double jetztMs) const override;
    void leseZeitlimitSetzen(quint32 ms) override;
    bool empfangsPufferLeer() override;

    // The adapter is pulled out while open: every call fails from now on, until the
    // device is closed and opened again.
    void abziehen() { m_abgezogen = true; }

    // ---- the script ----------------------------------------------------------------
    // Which devices exist (all by default).
    std::function<bool(const QString &)> vorhanden = [](const QString &) { return true; };
    // Why an open fails (told after a failed open only).
    QString fehlgrund;
    // What the device reports before the kit changes anything.
    TLeitungsEinstellungen geraeteEinstellungen{9600, 8, 0, 0};
    // Input lines; a function of time may replace them.
    TModemStatus eingaenge;
    std::function<TModemStatus(double zeitMs)> eingangsVerlauf;
    // With eingangsVerlauf: the time of its next change after zeitMs (infinity for none).
    // Without it a wait reads the lines at every sample.
    std::function<double(double zeitMs)> naechsteAenderung;
    // Characters waiting in the receive buffer.
    int empfangen = 0;

    // ---- what happened ----------------------------------------------------------------
    // Off, nothing is kept in protokoll and aenderungen (beimSetzen is still told). A port
    // that lives as long as a program runs must not keep every read: with interrupts on,
    // a delay samples E1 twice a millisecond, and a million instructions of it would
    // fill the memory.
    bool aufzeichnen = true;
    QString geoeffnet;                     // device in use, empty when none
    TLeitungsEinstellungen einstellungen;  // the settings the device runs with
    bool rts = false, dtr = false, brk = false;
    quint32 leseZeitlimit = 0;
    // Every call in order, e.g. "oeffnen /dev/ttyUSB1", "einstellungen 1200 8 0 0",
    // "rts 1", "break 0", "dtr 1", "status", "zeitlimit 50", "puffer", "schliessen".
    QStringList protokoll;
    QList<TLeitungsAenderung> aenderungen;
    // Called at every output change (the benchmark stamps it with the real clock).
    std::function<void(const TLeitungsAenderung &)> beimSetzen;

private:
    bool benutzbar() const { return !geoeffnet.isEmpty() && !m_abgezogen; }
    void setzen(TAusgangsLeitung leitung, bool gesetzt, bool &zustand, const char *name);
    void merken(const QString &aufruf);

    IZeitbasis *m_zeit;
    bool m_abgezogen = false;
    bool m_letztesOeffnenGelungen = true;
};
