// Serial lines in memory: a device that opens under any name, whose input lines are
// given (fixed, or as a function of the time base's time) and whose output changes are
// reported. tk3's virtual port and the screenshot tools run on it; nothing here touches
// a device.
#pragma once

#include "serielleleitungen.h"

#include <functional>

class IZeitbasis;

enum class TAusgangsLeitung { Rts, Break, Dtr };

struct TLeitungsAenderung
{
    TAusgangsLeitung leitung;
    bool gesetzt;
    double zeitMs; // reading of the time base at the call (0 without one)
};

class TSimulierteLeitungen : public ISerielleLeitungen
{
public:
    // zeit, when given, is the clock of eingangsVerlauf and stamps every output change.
    explicit TSimulierteLeitungen(IZeitbasis *zeit = nullptr);

    bool oeffnen(const QString &geraet) override;
    void schliessen() override;
    bool einstellungenLesen(TLeitungsEinstellungen &s) override;
    bool einstellungenSchreiben(const TLeitungsEinstellungen &s) override;
    void setRts(bool gesetzt) override;
    void setDtr(bool gesetzt) override;
    void setBreak(bool gesetzt) override;
    bool modemStatusLesen(TModemStatus &s) override;
    double eingaengeStabilBis(double jetztMs) const override;
    void leseZeitlimitSetzen(quint32) override {}
    // Nothing ever arrives: the kit only drives and reads the modem-control lines.
    bool empfangsPufferLeer() override { return true; }

    // ---- the inputs -------------------------------------------------------------------
    TModemStatus eingaenge;
    // Replaces eingaenge: the lines as a function of the time base's time.
    std::function<TModemStatus(double zeitMs)> eingangsVerlauf;
    // With eingangsVerlauf: the time of its next change after zeitMs (infinity for none),
    // so that a wait passes over the time up to it without reading the lines. Without it
    // a wait reads the lines at every sample.
    std::function<double(double zeitMs)> naechsteAenderung;

    // ---- the device's state -------------------------------------------------------------
    QString geoeffnet;                    // device in use, empty when none
    TLeitungsEinstellungen einstellungen; // the settings the device runs with
    // What a device reports when it is opened, before the kit changes anything.
    TLeitungsEinstellungen geraeteEinstellungen{9600, 8, 0, 0};
    bool rts = false, dtr = false, brk = false;
    // Told at every output change of an open device.
    std::function<void(const TLeitungsAenderung &)> beimSetzen;

protected:
    // Every output change of an open device passes here; it tells beimSetzen.
    virtual void ausgangGeaendert(const TLeitungsAenderung &a);
    // The time base's reading (0 without one).
    double zeitJetzt() const;

private:
    void setzen(TAusgangsLeitung leitung, bool gesetzt, bool &zustand);

    IZeitbasis *m_zeit;
};
