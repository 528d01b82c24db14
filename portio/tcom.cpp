#include "tcom.h"

#include "zeitbasis.h"

#include <QCoreApplication>
#include <QEvent>

#include <limits>

TCom::TCom(ISerielleLeitungen &leitungen, IZeitbasis &zeit, QObject *parent)
    : QObject(parent), m_leitungen(leitungen), m_zeit(zeit), m_start(zeit.elapsedMs())
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

TCom::~TCom()
{
    // No port is closed here: the owner puts the lines at rest and closes it first.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void TCom::darstellen(const QString &caption, TComFarbe farbe)
{
    if (caption == m_caption && farbe == m_farbe)
        return;
    m_caption = caption;
    m_farbe = farbe;
    emit darstellungGeaendert();
}

qint32 TCom::openPort(qint32 n)
{
    // A device still held (also one whose comNr was cleared by hand) is released first.
    m_leitungen.schliessen();
    // Whether the device opened is judged by the settings: they cannot be written to a
    // device that is not there.
    m_leitungen.oeffnen(portNamen.geraet(n));
    m_leitungen.einstellungenLesen(m_comState);
    m_comState.baudRate = 1200;
    m_comState.byteSize = 8;
    m_comState.parity = 0;
    m_comState.stopBits = 0;
    if (!m_leitungen.einstellungenSchreiben(m_comState)) {
        // A device that opened but refused the settings is released at once.
        m_leitungen.schliessen();
        m_comNr = 0;
        darstellen(QStringLiteral("COM ?"), TComFarbe::Rot);
        return 0;
    }
    m_comNr = n;
    darstellen(QStringLiteral("COM %1").arg(n), TComFarbe::Lime);
    if (E3() == 1)
        pulseA0();
    return n;
}

void TCom::closePort()
{
    if (m_comNr == 0)
        return;
    m_leitungen.schliessen();
    m_comNr = 0;
    darstellen(m_caption, TComFarbe::Rot);
}

void TCom::schreibeA(int nr, qint32 wert)
{
    schreiben(nr, wert, std::nullopt);
}

void TCom::schreibeAFuer(int nr, qint32 wert, double sollMs)
{
    schreiben(nr, wert, sollMs);
}

void TCom::schreiben(int nr, qint32 wert, std::optional<double> sollMs)
{
    if (m_comNr == 0)
        return;
    const bool gesetzt = wert != 0;
    switch (nr) {
    case 0:
        // The moment on the pins' clock, handed on on the time base's.
        if (sollMs)
            m_leitungen.setRtsFuer(gesetzt, *sollMs + m_start);
        else
            m_leitungen.setRts(gesetzt);
        break;
    case 1: m_leitungen.setBreak(gesetzt); break;
    case 2: m_leitungen.setDtr(gesetzt); break;
    default: return;
    }
    if (beimSchreiben)
        beimSchreiben(nr, wert);
}

qint32 TCom::leseE(int nr)
{
    if (m_comNr == 0 || nr < 0 || nr > 3)
        return -1;
    TModemStatus s;
    // A status that cannot be read (the adapter pulled out) reads as a closed port.
    if (!m_leitungen.modemStatusLesen(s))
        return -1;
    const bool leitungen[4] = {s.dcd, s.dsr, s.cts, s.ri};
    return leitungen[nr] ? 1 : 0;
}

double TCom::elapsedMs() const
{
    return m_zeit.elapsedMs() - m_start;
}

void TCom::waitMs(double ms)
{
    m_zeit.waitMs(ms);
}

void TCom::warteBis(double t)
{
    m_zeit.warteBis(t + m_start);
}

bool TCom::zeitSimuliert() const
{
    return m_zeit.simuliert();
}

double TCom::eingaengeStabilBis() const
{
    if (m_comNr == 0)
        return std::numeric_limits<double>::infinity();
    return m_leitungen.eingaengeStabilBis(m_zeit.elapsedMs()) - m_start;
}

void TCom::pulseA0()
{
    waitMs(1.0);
    setA0(1);
    waitMs(1.0);
    setA0(0);
    waitMs(1.0);
}

qint32 TCom::baud()
{
    m_leitungen.einstellungenLesen(m_comState);
    return qint32(m_comState.baudRate);
}

void TCom::setBaud(qint32 v)
{
    m_leitungen.einstellungenLesen(m_comState);
    m_comState.baudRate = quint32(v);
    m_leitungen.einstellungenSchreiben(m_comState);
}

qint32 TCom::parity()
{
    m_leitungen.einstellungenLesen(m_comState);
    return m_comState.parity;
}

void TCom::setParity(qint32 v)
{
    m_leitungen.einstellungenLesen(m_comState);
    m_comState.parity = quint8(v % 5); // truncating: a negative value gives a code above 250
    m_leitungen.einstellungenSchreiben(m_comState);
}

qint32 TCom::bits()
{
    m_leitungen.einstellungenLesen(m_comState);
    return m_comState.byteSize;
}

void TCom::setBits(qint32 v)
{
    m_leitungen.einstellungenLesen(m_comState);
    m_comState.byteSize = quint8(v & 0xFF);
    m_leitungen.einstellungenSchreiben(m_comState);
}

qint32 TCom::stopBits()
{
    m_leitungen.einstellungenLesen(m_comState);
    return m_comState.stopBits;
}

void TCom::setStopBits(qint32 v)
{
    m_leitungen.einstellungenLesen(m_comState);
    m_comState.stopBits = quint8(v & 2);
    m_leitungen.einstellungenSchreiben(m_comState);
}

void TCom::setReadtimeout(quint32 ms)
{
    m_leitungen.leseZeitlimitSetzen(ms);
}

bool TCom::pufferleer()
{
    return m_leitungen.empfangsPufferLeer();
}

bool TCom::eventFilter(QObject *ziel, QEvent *ereignis)
{
    if (m_myMsg >= 0 && int(ereignis->type()) == m_myMsg) {
        if (onChangeE1)
            onChangeE1(this);
        return true;
    }
    return QObject::eventFilter(ziel, ereignis);
}
