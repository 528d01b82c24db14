// Chooses the backend behind "COM n" by the device name: the virtual trainer for
// TVirtuellerTrainer::geraeteName, the real serial lines for every other name. TCom
// sees one ISerielleLeitungen and stays the same code for both.
#pragma once

#include "serielleleitungen.h"

class TPortWeiche : public ISerielleLeitungen
{
public:
    // Both must outlive the switch.
    TPortWeiche(ISerielleLeitungen &echt, ISerielleLeitungen &virtuell);

    bool oeffnen(const QString &geraet) override;
    QString oeffnenFehlgrund() const override;
    void schliessen() override;
    bool einstellungenLesen(TLeitungsEinstellungen &s) override;
    bool einstellungenSchreiben(const TLeitungsEinstellungen &s) override;
    void setRts(bool gesetzt) override;
    void setRtsFuer(bool gesetzt, double sollMs) override;
    void setDtr(bool gesetzt) override;
    void setBreak(bool gesetzt) override;
    bool modemStatusLesen(TModemStatus &s) override;
    double eingaengeStabilBis(double jetztMs) const override;
    void leseZeitlimitSetzen(quint32 ms) override;
    bool empfangsPufferLeer() override;

private:
    ISerielleLeitungen &m_echt;
    ISerielleLeitungen &m_virtuell;
    ISerielleLeitungen *m_aktiv; // the one last opened (or tried)
};
