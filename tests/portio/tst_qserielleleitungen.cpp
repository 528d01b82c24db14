// The QSerialPort backend: a device that does not exist and a file that is no serial
// device (openPort fails: 0, "COM ?" on red), and the control lines on a pseudo-terminal
// made here. A pseudo-terminal refuses the modem-control ioctls, so this program answers
// them itself for that one device (it defines ioctl, which QSerialPort's calls reach
// before the C library's); everything else passes through, and QSerialPort stays under
// test. A real adapter is tried only when TK3_TEST_GERAET names one.
#include "qserielleleitungen.h"
#include "tcom.h"
#include "zeitbasis.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The modem lines of the pseudo-terminal's slave, as this program plays them.
struct TModemAttrappe
{
    dev_t geraet = 0;
    bool aktiv = false;
    int leitungen = 0;      // TIOCM_* bits
    bool brk = false;
    bool defekt = false;    // the adapter "pulled out": every modem call fails with EIO
    int aufrufe = 0;        // modem calls answered
} attrappe;

bool istAttrappe(int fd)
{
    struct stat st;
    return attrappe.aktiv && fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == attrappe.geraet;
}

bool istModemAufruf(unsigned long anfrage)
{
    return anfrage == TIOCMGET || anfrage == TIOCMSET || anfrage == TIOCMBIS || anfrage == TIOCMBIC
        || anfrage == TIOCSBRK || anfrage == TIOCCBRK;
}

} // namespace

extern "C" int ioctl(int fd, unsigned long anfrage, ...) __THROW
{
    va_list liste;
    va_start(liste, anfrage);
    void *argument = va_arg(liste, void *);
    va_end(liste);

    if (istModemAufruf(anfrage) && istAttrappe(fd)) {
        ++attrappe.aufrufe;
        if (attrappe.defekt) {
            errno = EIO;
            return -1;
        }
        int *bits = static_cast<int *>(argument);
        switch (anfrage) {
        case TIOCMGET: *bits = attrappe.leitungen; break;
        case TIOCMSET: attrappe.leitungen = *bits; break;
        case TIOCMBIS: attrappe.leitungen |= *bits; break;
        case TIOCMBIC: attrappe.leitungen &= ~*bits; break;
        case TIOCSBRK: attrappe.brk = true; break;
        case TIOCCBRK: attrappe.brk = false; break;
        }
        return 0;
    }
    using TIoctl = int (*)(int, unsigned long, ...);
    static const auto echt = reinterpret_cast<TIoctl>(dlsym(RTLD_NEXT, "ioctl"));
    return echt(fd, anfrage, argument);
}

class TstQSerielleLeitungen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fehlgrund_data();
    void fehlgrund();
    void oeffnenScheitert_data();
    void oeffnenScheitert();
    void pseudoTerminal();
    void pulsBeimOeffnen();
    void ausschliesslich();
    void adapterAbgezogen();
    void gegenstelleVerschwindet();
    void echterAdapter();

private:
    // Makes a pseudo-terminal and returns its slave's path.
    QString pseudoTerminalOeffnen();

    int m_master = -1;
};

void TstQSerielleLeitungen::init()
{
    attrappe = TModemAttrappe{};
}

void TstQSerielleLeitungen::cleanup()
{
    attrappe.aktiv = false;
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

QString TstQSerielleLeitungen::pseudoTerminalOeffnen()
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        return QString();
    const QString pfad = QString::fromLocal8Bit(ptsname(m_master));
    struct stat st;
    if (::stat(ptsname(m_master), &st) != 0)
        return QString();
    attrappe.geraet = st.st_rdev;
    attrappe.aktiv = true;
    return pfad;
}

void TstQSerielleLeitungen::fehlgrund_data()
{
    QTest::addColumn<int>("fehler");
    QTest::addColumn<bool>("rechtFehlt");
    QTest::addColumn<QString>("gruppe");
    QTest::addColumn<QString>("text");
    const QString recht = QStringLiteral("Keine Berechtigung für /dev/ttyUSB0: Nehmen Sie das Benutzerkonto in die Gruppe "
                                         "„%1“ auf (sudo usermod -aG %1 anna) und melden Sie sich neu an.");
    QTest::newRow("kein Recht, dialout") << int(QSerialPort::PermissionError) << true << "dialout" << recht.arg("dialout");
    QTest::newRow("kein Recht, uucp") << int(QSerialPort::PermissionError) << true << "uucp" << recht.arg("uucp");
    // A device of root's group or of no group known: the usual group is named.
    QTest::newRow("kein Recht, root") << int(QSerialPort::PermissionError) << true << "root" << recht.arg("dialout");
    QTest::newRow("kein Recht, ohne Gruppe") << int(QSerialPort::PermissionError) << true << "" << recht.arg("dialout");
    QTest::newRow("belegt") << int(QSerialPort::PermissionError) << false << "dialout"
                            << "/dev/ttyUSB0 wird gerade von einem anderen Programm benutzt: Beenden Sie dieses "
                               "Programm und wählen Sie den Port erneut.";
    // "nicht vorhanden!" already says it all.
    QTest::newRow("fehlt") << int(QSerialPort::DeviceNotFoundError) << false << "" << "";
    QTest::newRow("keine Schnittstelle") << int(QSerialPort::OpenError) << false << "" << "";
}

void TstQSerielleLeitungen::fehlgrund()
{
    QFETCH(int, fehler);
    QFETCH(bool, rechtFehlt);
    QFETCH(QString, gruppe);
    QFETCH(QString, text);
    QCOMPARE(TQSerielleLeitungen::fehlgrundText(QSerialPort::SerialPortError(fehler), QStringLiteral("/dev/ttyUSB0"),
                                                rechtFehlt, gruppe, QStringLiteral("anna")),
             text);
}

void TstQSerielleLeitungen::oeffnenScheitert_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("anlegen");
    QTest::newRow("Gerät fehlt") << "nichtda" << false;
    QTest::newRow("keine serielle Schnittstelle") << "datei.txt" << true;
}

void TstQSerielleLeitungen::oeffnenScheitert()
{
    QFETCH(QString, name);
    QFETCH(bool, anlegen);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(name);
    if (anlegen) {
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("kein Port");
    }
    TEchtzeit zeit;
    TQSerielleLeitungen leitungen;
    TCom com(leitungen, zeit);
    QVERIFY(com.portNamen.zuordnungLesen(QStringLiteral("9=") + pfad));
    QCOMPARE(com.openPort(9), 0);
    QCOMPARE(com.oeffnenFehlgrund(), QString());
    QCOMPARE(com.comNr(), 0);
    QCOMPARE(com.caption(), QStringLiteral("COM ?"));
    QCOMPARE(com.farbe(), TComFarbe::Rot);
    QCOMPARE(com.E0(), -1);
    QVERIFY(com.pufferleer());
}

void TstQSerielleLeitungen::pseudoTerminal()
{
    const QString pfad = pseudoTerminalOeffnen();
    QVERIFY(!pfad.isEmpty());
    TSimulierteZeit zeit;
    TQSerielleLeitungen leitungen;
    TCom com(leitungen, zeit);
    QVERIFY(com.portNamen.zuordnungLesen(QStringLiteral("1=") + pfad));
    QCOMPARE(com.openPort(1), 1);
    QCOMPARE(com.caption(), QStringLiteral("COM 1"));
    QCOMPARE(com.baud(), 1200);
    QCOMPARE(com.bits(), 8);
    QCOMPARE(com.parity(), 0);
    QCOMPARE(com.stopBits(), 0);

    // Outputs: A0 RTS, A1 break, A2 DTR.
    com.setA0(1);
    com.setA1(2);
    com.setA2(-1);
    QVERIFY(attrappe.leitungen & TIOCM_RTS);
    QVERIFY(attrappe.brk);
    QVERIFY(attrappe.leitungen & TIOCM_DTR);
    com.setA0(0);
    com.setA1(0);
    com.setA2(0);
    QCOMPARE(attrappe.leitungen & (TIOCM_RTS | TIOCM_DTR), 0);
    QVERIFY(!attrappe.brk);

    // Inputs: E0 DCD, E1 DSR, E2 CTS, E3 RI.
    const int bits[] = {TIOCM_CAR, TIOCM_DSR, TIOCM_CTS, TIOCM_RNG};
    for (int nr = 0; nr < 4; ++nr) {
        attrappe.leitungen = bits[nr];
        for (int k = 0; k < 4; ++k)
            QCOMPARE(com.leseE(k), k == nr ? 1 : 0);
    }

    // Line settings go through to the device and back.
    com.setStopBits(3);
    QCOMPARE(com.stopBits(), 2);
    com.setBaud(9600);
    QCOMPARE(com.baud(), 9600);
    // What the device refuses (a pseudo-terminal knows no parity) or QSerialPort does not
    // know (code 255) fails unreported; the device keeps its own setting.
    com.setParity(7);
    QCOMPARE(com.parity(), 0);
    com.setParity(-1);
    QCOMPARE(com.parity(), 0);
    QCOMPARE(com.baud(), 9600);

    // Characters waiting make the buffer non-empty.
    QVERIFY(com.pufferleer());
    QCOMPARE(::write(m_master, "x", 1), 1);
    QTRY_VERIFY(!com.pufferleer());

    com.closePort();
    QCOMPARE(com.E0(), -1);
    QCOMPARE(com.farbe(), TComFarbe::Rot);
}

void TstQSerielleLeitungen::pulsBeimOeffnen()
{
    const QString pfad = pseudoTerminalOeffnen();
    QVERIFY(!pfad.isEmpty());
    attrappe.leitungen = TIOCM_RNG;
    TSimulierteZeit zeit;
    TQSerielleLeitungen leitungen;
    TCom com(leitungen, zeit);
    QList<qint32> a0;
    com.beimSchreiben = [&](int nr, qint32 wert) {
        if (nr == 0)
            a0.append(wert);
        QCOMPARE(bool(attrappe.leitungen & TIOCM_RTS), wert != 0); // reached the line
    };
    QVERIFY(com.portNamen.zuordnungLesen(QStringLiteral("1=") + pfad));
    QCOMPARE(com.openPort(1), 1);
    QCOMPARE(a0, (QList<qint32>{1, 0}));
    QCOMPARE(zeit.wartezeiten(), (QList<double>{1.0, 1.0, 1.0}));
    com.closePort();
}

void TstQSerielleLeitungen::ausschliesslich()
{
    const QString pfad = pseudoTerminalOeffnen();
    QVERIFY(!pfad.isEmpty());
    TQSerielleLeitungen erste, zweite;
    QVERIFY(erste.oeffnen(pfad));
    QVERIFY(!zweite.oeffnen(pfad));
    QCOMPARE(zweite.oeffnenFehlgrund(),
             pfad + QStringLiteral(" wird gerade von einem anderen Programm benutzt: Beenden Sie dieses Programm und "
                                   "wählen Sie den Port erneut."));
    erste.schliessen();
    QVERIFY(zweite.oeffnen(pfad));
}

void TstQSerielleLeitungen::adapterAbgezogen()
{
    const QString pfad = pseudoTerminalOeffnen();
    QVERIFY(!pfad.isEmpty());
    attrappe.leitungen = TIOCM_CAR;
    TSimulierteZeit zeit;
    TQSerielleLeitungen leitungen;
    TCom com(leitungen, zeit);
    QVERIFY(com.portNamen.zuordnungLesen(QStringLiteral("1=") + pfad));
    QCOMPARE(com.openPort(1), 1);
    QCOMPARE(com.E0(), 1);

    attrappe.defekt = true;
    com.setA0(1); // the first failing call shows the device has gone
    QVERIFY(leitungen.verloren());
    const int vorher = attrappe.aufrufe;
    com.setA2(1);
    for (int nr = 0; nr < 4; ++nr)
        QCOMPARE(com.leseE(nr), -1);
    QCOMPARE(attrappe.aufrufe, vorher); // nothing more is sent to the vanished device
    QVERIFY(!leitungen.geraetOffen());
    QCOMPARE(com.comNr(), 1);
    com.closePort();
    QCOMPARE(com.comNr(), 0);

    // Back again: opens as usual.
    attrappe.defekt = false;
    QCOMPARE(com.openPort(1), 1);
    QCOMPARE(com.E0(), 1);
    com.closePort();
}

void TstQSerielleLeitungen::gegenstelleVerschwindet()
{
    // The other end of the line goes away while the window processes events: every read
    // of the device fails from then on. The backend lets the device go instead of being
    // told so on every turn of the event loop.
    const QString pfad = pseudoTerminalOeffnen();
    QVERIFY(!pfad.isEmpty());
    TSimulierteZeit zeit;
    TQSerielleLeitungen leitungen;
    TCom com(leitungen, zeit);
    QVERIFY(com.portNamen.zuordnungLesen(QStringLiteral("1=") + pfad));
    QCOMPARE(com.openPort(1), 1);
    ::close(m_master);
    m_master = -1;
    QTRY_VERIFY(!leitungen.geraetOffen());
    QVERIFY(leitungen.verloren());
    const int vorher = attrappe.aufrufe;
    com.setA0(1);
    QCOMPARE(com.E1(), -1);
    QCOMPARE(attrappe.aufrufe, vorher);
    QCOMPARE(com.comNr(), 1);
    com.closePort();
    QCOMPARE(com.comNr(), 0);
}

void TstQSerielleLeitungen::echterAdapter()
{
    const QString geraet = qEnvironmentVariable("TK3_TEST_GERAET");
    if (geraet.isEmpty())
        QSKIP("TK3_TEST_GERAET nennt keinen USB-Seriell-Adapter");
    if (geraet.startsWith(QLatin1String("/dev/ttyS")))
        QSKIP("/dev/ttyS* wird nie geöffnet (oft die Systemkonsole)");
    TEchtzeit zeit;
    TQSerielleLeitungen leitungen;
    TCom com(leitungen, zeit);
    QVERIFY(com.portNamen.zuordnungLesen(QStringLiteral("1=") + geraet));
    QCOMPARE(com.openPort(1), 1);
    QCOMPARE(com.baud(), 1200);
    for (qint32 v : {1, 0}) {
        com.setA0(v);
        com.setA1(v);
        com.setA2(v);
    }
    for (int nr = 0; nr < 4; ++nr) {
        const qint32 e = com.leseE(nr);
        QVERIFY2(e == 0 || e == 1, qPrintable(QStringLiteral("E%1 = %2").arg(nr).arg(e)));
    }
    com.closePort();
    QCOMPARE(com.E0(), -1);
}

QTEST_GUILESS_MAIN(TstQSerielleLeitungen)
#include "tst_qserielleleitungen.moc"
