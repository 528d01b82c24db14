// Scripted serial lines for the tests and benchmarks (a test double): the lines in
// memory of TSimulierteLeitungen, plus devices that are missing or refuse with a reason,
// an adapter pulled out while open, characters waiting in the receive buffer, and a
// record of every call and every output change.
#pragma once

#include "simulierteleitungen.h"

#include <QList>
#include <QStringList>

class TSkriptLeitungen : public TSimulierteLeitungen
{
public:
    using TSimulierteLeitungen::TSimulierteLeitungen;

    bool oeffnen(const QString &geraet) override;
    QString oeffnenFehlgrund() const override { return m_letztesOeffnenGelungen ? QString() : fehlgrund; }
    void schliessen() override;
    bool einstellungenLesen(TLeitungsEinstellungen &s) override;
    bool einstellungenSchreiben(const TLeitungsEinstellungen &s) override;
    void setRts(bool gesetzt) override;
    void setDtr(bool gesetzt) override;
    void setBreak(bool gesetzt) override;
    bool modemStatusLesen(TModemStatus &s) override;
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
    // Characters waiting in the receive buffer.
    int empfangen = 0;

    // ---- what happened ----------------------------------------------------------------
    // Off, nothing is kept in protokoll and aenderungen (beimSetzen is still told).
    bool aufzeichnen = true;
    quint32 leseZeitlimit = 0;
    // Every call in order, e.g. "oeffnen /dev/ttyUSB1", "einstellungen 1200 8 0 0",
    // "rts 1", "break 0", "dtr 1", "status", "zeitlimit 50", "puffer", "schliessen".
    QStringList protokoll;
    QList<TLeitungsAenderung> aenderungen;

protected:
    void ausgangGeaendert(const TLeitungsAenderung &a) override;

private:
    bool benutzbar() const { return !geoeffnet.isEmpty() && !m_abgezogen; }
    void merken(const QString &aufruf);

    bool m_abgezogen = false;
    bool m_letztesOeffnenGelungen = true;
};
