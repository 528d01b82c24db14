// The serial lines on a real device through QSerialPort. A device that disappears while
// open (an unplugged USB adapter) turns the backend "lost": QSerialPort lets it go, and
// from then on writes are dropped and status reads fail, so the pins behave as on a
// closed port until the port is opened again.
#pragma once

#include "serielleleitungen.h"

#include <QSerialPort>

class TQSerielleLeitungen : public ISerielleLeitungen
{
public:
    TQSerielleLeitungen();
    ~TQSerielleLeitungen() override;

    bool oeffnen(const QString &geraet) override;
    QString oeffnenFehlgrund() const override { return m_fehlgrund; }
    void schliessen() override;
    bool einstellungenLesen(TLeitungsEinstellungen &s) override;
    bool einstellungenSchreiben(const TLeitungsEinstellungen &s) override;
    void setRts(bool gesetzt) override;
    void setDtr(bool gesetzt) override;
    void setBreak(bool gesetzt) override;
    bool modemStatusLesen(TModemStatus &s) override;
    void leseZeitlimitSetzen(quint32 ms) override;
    bool empfangsPufferLeer() override;

    // The sentence for a failed open: the port's error, the device, whether the user lacks
    // the right to it, the group that owns it and the user's name.
    static QString fehlgrundText(QSerialPort::SerialPortError fehler, const QString &geraet, bool rechtFehlt,
                                 const QString &gruppe, const QString &benutzer);
    // The device has gone: nothing reaches it any more until it is opened again.
    bool verloren() const { return m_verloren; }
    // Whether QSerialPort still holds the device (a lost one is let go at once).
    bool geraetOffen() const { return m_port.isOpen(); }

private:
    // Open and not lost; also notices a loss that the port reported on its own.
    bool benutzbar();
    // Judges the call just made by error(): true when it succeeded. A resource error
    // means the device has gone.
    bool gelungen();
    // The device has gone: mark it lost and let it go.
    void verlieren();

    QSerialPort m_port;
    bool m_verloren = false;
    QString m_fehlgrund;
};
