#include "qserielleleitungen.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <limits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace {

// The kit never reads characters, but a device that sends some must not fill memory.
constexpr qint64 lesePufferGroesse = 4096;

bool paritaetAusCode(quint8 code, QSerialPort::Parity &p)
{
    switch (code) {
    case 0: p = QSerialPort::NoParity; return true;
    case 1: p = QSerialPort::OddParity; return true;
    case 2: p = QSerialPort::EvenParity; return true;
    case 3: p = QSerialPort::MarkParity; return true;
    case 4: p = QSerialPort::SpaceParity; return true;
    default: return false;
    }
}

quint8 codeAusParitaet(QSerialPort::Parity p)
{
    switch (p) {
    case QSerialPort::OddParity: return 1;
    case QSerialPort::EvenParity: return 2;
    case QSerialPort::MarkParity: return 3;
    case QSerialPort::SpaceParity: return 4;
    default: return 0;
    }
}

bool stoppAusCode(quint8 code, QSerialPort::StopBits &s)
{
    switch (code) {
    case 0: s = QSerialPort::OneStop; return true;
    case 1: s = QSerialPort::OneAndHalfStop; return true;
    case 2: s = QSerialPort::TwoStop; return true;
    default: return false;
    }
}

quint8 codeAusStopp(QSerialPort::StopBits s)
{
    switch (s) {
    case QSerialPort::OneAndHalfStop: return 1;
    case QSerialPort::TwoStop: return 2;
    default: return 0;
    }
}

// Whether the user may not read and write the device (as opposed to the device being
// busy, which QSerialPort reports with the same error).
bool rechtFehlt(const QString &geraet)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(geraet.contains(QLatin1Char('/')) ? geraet : QStringLiteral("/dev/") + geraet);
    return ::access(name.constData(), R_OK | W_OK) != 0 && errno == EACCES;
#else
    Q_UNUSED(geraet);
    return false;
#endif
}

QString benutzerName()
{
    const QString name = qEnvironmentVariable("USER");
    return name.isEmpty() ? qEnvironmentVariable("USERNAME") : name;
}

} // namespace

QString TQSerielleLeitungen::fehlgrundText(QSerialPort::SerialPortError fehler, const QString &geraet, bool rechtFehlt_,
                                           const QString &gruppe, const QString &benutzer)
{
    if (fehler != QSerialPort::PermissionError)
        return {};
    if (rechtFehlt_) {
        // Serial devices belong to a group whose members may use them ("dialout" on
        // Debian and Ubuntu); membership counts from the next login.
        const QString g = gruppe.isEmpty() || gruppe == QLatin1String("root") ? QStringLiteral("dialout") : gruppe;
        const QString b = benutzer.isEmpty() ? QStringLiteral("BENUTZER") : benutzer;
        return QCoreApplication::translate("TQSerielleLeitungen",
                                           "Keine Berechtigung für %1: Nehmen Sie das Benutzerkonto in die Gruppe "
                                           "„%2“ auf (sudo usermod -aG %2 %3) und melden Sie sich neu an.")
            .arg(geraet, g, b);
    }
    return QCoreApplication::translate("TQSerielleLeitungen",
                                       "%1 wird gerade von einem anderen Programm benutzt: Beenden Sie dieses "
                                       "Programm und wählen Sie den Port erneut.")
        .arg(geraet);
}

TQSerielleLeitungen::TQSerielleLeitungen()
{
    m_port.setReadBufferSize(lesePufferGroesse);
    // A vanished device makes every read fail, and the port would report that again on
    // every turn of the event loop. The kit reads no characters, so a failed read means
    // the device is gone. It is let go one event later, outside QSerialPort's own
    // notification, and only if no new device was opened meanwhile.
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port, [this](QSerialPort::SerialPortError fehler) {
        if (fehler != QSerialPort::ReadError && fehler != QSerialPort::ResourceError)
            return;
        m_verloren = true;
        QMetaObject::invokeMethod(
            &m_port,
            [this] {
                if (m_verloren && m_port.isOpen())
                    m_port.close();
            },
            Qt::QueuedConnection);
    });
}

TQSerielleLeitungen::~TQSerielleLeitungen()
{
    schliessen();
}

bool TQSerielleLeitungen::oeffnen(const QString &geraet)
{
    schliessen();
    m_verloren = false;
    m_fehlgrund.clear();
    if (geraet.isEmpty())
        return false;
    m_port.setPortName(geraet);
    m_port.clearError();
    m_port.open(QIODevice::ReadWrite);
    if (m_port.error() != QSerialPort::NoError || !m_port.isOpen()) {
        const QSerialPort::SerialPortError fehler = m_port.error();
        if (m_port.isOpen())
            m_port.close();
        m_port.clearError();
        m_fehlgrund = fehlgrundText(fehler, geraet, rechtFehlt(geraet), QFileInfo(geraet).group(), benutzerName());
        return false;
    }
    return true;
}

void TQSerielleLeitungen::schliessen()
{
    if (m_port.isOpen())
        m_port.close();
    m_port.clearError();
    m_verloren = false;
}

bool TQSerielleLeitungen::benutzbar()
{
    if (m_verloren || !m_port.isOpen())
        return false;
    m_port.clearError();
    return true;
}

bool TQSerielleLeitungen::gelungen()
{
    const QSerialPort::SerialPortError fehler = m_port.error();
    if (fehler == QSerialPort::ResourceError)
        verlieren();
    return fehler == QSerialPort::NoError;
}

void TQSerielleLeitungen::verlieren()
{
    m_verloren = true;
    if (m_port.isOpen())
        m_port.close();
}

bool TQSerielleLeitungen::einstellungenLesen(TLeitungsEinstellungen &s)
{
    if (!benutzbar())
        return false;
    // QSerialPort applies its own settings at opening and reports those.
    s.baudRate = quint32(m_port.baudRate());
    s.byteSize = quint8(m_port.dataBits());
    s.parity = codeAusParitaet(m_port.parity());
    s.stopBits = codeAusStopp(m_port.stopBits());
    return true;
}

bool TQSerielleLeitungen::einstellungenSchreiben(const TLeitungsEinstellungen &s)
{
    if (!benutzbar())
        return false;
    QSerialPort::Parity paritaet;
    QSerialPort::StopBits stopp;
    if (!paritaetAusCode(s.parity, paritaet) || !stoppAusCode(s.stopBits, stopp) || s.byteSize < 5
        || s.byteSize > 8 || s.baudRate == 0 || s.baudRate > quint32(std::numeric_limits<qint32>::max()))
        return false;
    m_port.setBaudRate(qint32(s.baudRate));
    if (!gelungen())
        return false;
    m_port.setDataBits(QSerialPort::DataBits(s.byteSize));
    if (!gelungen())
        return false;
    m_port.setParity(paritaet);
    if (!gelungen())
        return false;
    m_port.setStopBits(stopp);
    return gelungen();
}

void TQSerielleLeitungen::setRts(bool gesetzt)
{
    if (!benutzbar())
        return;
    m_port.setRequestToSend(gesetzt);
    gelungen();
}

void TQSerielleLeitungen::setDtr(bool gesetzt)
{
    if (!benutzbar())
        return;
    m_port.setDataTerminalReady(gesetzt);
    gelungen();
}

void TQSerielleLeitungen::setBreak(bool gesetzt)
{
    if (!benutzbar())
        return;
    m_port.setBreakEnabled(gesetzt);
    gelungen();
}

bool TQSerielleLeitungen::modemStatusLesen(TModemStatus &s)
{
    if (!benutzbar())
        return false;
    const QSerialPort::PinoutSignals signale = m_port.pinoutSignals();
    if (!gelungen())
        return false;
    s.dcd = signale.testFlag(QSerialPort::DataCarrierDetectSignal);
    s.dsr = signale.testFlag(QSerialPort::DataSetReadySignal);
    s.cts = signale.testFlag(QSerialPort::ClearToSendSignal);
    s.ri = signale.testFlag(QSerialPort::RingIndicatorSignal);
    return true;
}

void TQSerielleLeitungen::leseZeitlimitSetzen(quint32)
{
    // QSerialPort has no read time-outs of its own: the kit reads no characters, and a
    // caller that did would pass its limit to waitForReadyRead.
}

bool TQSerielleLeitungen::empfangsPufferLeer()
{
    if (!benutzbar())
        return true;
    m_port.waitForReadyRead(0); // takes over what the driver holds, without waiting
    const bool leer = m_port.bytesAvailable() == 0;
    const QSerialPort::SerialPortError fehler = m_port.error();
    if (fehler == QSerialPort::ResourceError || fehler == QSerialPort::ReadError)
        verlieren();
    m_port.clearError();
    return leer || (fehler != QSerialPort::NoError && fehler != QSerialPort::TimeoutError);
}
