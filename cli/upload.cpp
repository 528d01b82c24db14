// tk3 upload: the upload to the hardware trainer on a virtual port and a simulated time
// base, as if OK had been pressed in the instruction box; prints the pulse train.
#include "unterbefehl.h"

#include "benutzeraktion.h"
#include "dialoge.h"
#include "fakeleitungen.h"
#include "maschine.h"
#include "tcom.h"
#include "upload.h"
#include "zeitbasis.h"

#include <functional>
#include <optional>

namespace {

// The options and texts of "tk3 upload --help" and its usage line.
const QCommandLineOption imageOption(QStringLiteral("image"),
                                     QStringLiteral("der zu sendende Speicher (Vorgabe: gelöschter Speicher)"),
                                     QStringLiteral("DATEI"));
const QCommandLineOption rs232Option(QStringLiteral("rs232"), QStringLiteral("Pegel \"RS232\" (Vorgabe \"TTL\")"));
const QCommandLineOption bytesOption(QStringLiteral("bytes"), QStringLiteral("statt der Pulse die 256 Bytewerte in Sendereihenfolge"));

const char beschreibung[] =
    "Erzeugt den Upload zum TK3 ohne Port und ohne Warten, als wäre im Hinweisfenster\n"
    "OK gedrückt worden. Ausgabe: je Schreibzugriff auf A0 ein Satz\n"
    "  A0 WERT MS\n"
    "WERT nach der Pegelwahl, MS die darauf folgende Wartezeit mit einer Nachkommastelle.\n";

// One write to A0 and the busy wait that followed it.
struct TPuls
{
    qint32 wert;
    double ms;
};

// Records the pulse train: every write to A0 opens a record, and the waits that follow
// it (before any other write) add to it. A record is printed once the next one starts.
class TPulsProtokoll
{
public:
    void geschrieben(int nr, qint32 wert)
    {
        drucken();
        if (nr == 0)
            m_offen = TPuls{wert, 0.0};
    }
    void gewartet(double ms)
    {
        if (m_offen && ms > 0)
            m_offen->ms += ms;
    }
    void drucken()
    {
        if (!m_offen)
            return;
        datensatz({QStringLiteral("A0"), QString::number(m_offen->wert), QString::number(m_offen->ms, 'f', 1)});
        m_offen.reset();
    }

private:
    std::optional<TPuls> m_offen;
};

// The instruction box is answered with OK, as the user would; every other box is a
// record, printed after the pulses that came before it.
class TUploadDialoge : public IDialoge
{
public:
    std::function<void()> vorMeldung;
    TKnopf meldung(const TMeldung &m) override
    {
        if (m.art != TMeldungsArt::Information) {
            if (vorMeldung)
                vorMeldung();
            datensatz({QStringLiteral("meldung"), m.text});
        }
        return KnopfOk;
    }
    QString dateiOeffnen(const TDateiDialog &) override { return QString(); }
    QString dateiSpeichern(const TDateiDialog &) override { return QString(); }
};

int upload(const QCommandLineParser &aufruf);

const TUnterbefehl befehl{"upload", "Upload zum TK3 als Pulsfolge ausgeben", {imageOption, rs232Option, bytesOption}, "",
                          beschreibung, "", upload};
const TAnmeldung anmeldung(befehl);

int upload(const QCommandLineParser &aufruf)
{
    if (!aufruf.positionalArguments().isEmpty())
        return aufrufFehler(befehl, QStringLiteral("unerwartetes Argument '%1'").arg(aufruf.positionalArguments().first()));
    const QString image = aufruf.value(imageOption);
    const bool rs232 = aufruf.isSet(rs232Option);
    const bool bytes = aufruf.isSet(bytesOption);

    TSimulierteZeit zeit;
    TFakeLeitungen leitungen(&zeit);
    TCom com(leitungen, zeit);
    TUploadDialoge dialoge;
    TMaschine m(com, dialoge);
    m.versionLesen = programmVersion;
    m.FormActivate();
    if (!image.isEmpty() && !benutzeraktion(dialoge, [&] { m.ram().laden(image); }))
        return ExitFehlgeschlagen;
    m.pegelWaehlen(rs232 ? TPegel::RS232 : TPegel::TTL);
    // A port that exists, opened without the menu's rest-level writes: the output
    // starts with the upload's own first write.
    com.openPort(1);

    TUpload upload(m.uploadAnschluss());
    TPulsProtokoll protokoll;
    if (bytes) {
        upload.byteGesendet = [](quint8 b) { aus() << int(b) << "\n"; };
    } else {
        com.beimSchreiben = [&](int nr, qint32 wert) { protokoll.geschrieben(nr, wert); };
        zeit.beimWarten = [&](double ms) { protokoll.gewartet(ms); };
        dialoge.vorMeldung = [&] { protokoll.drucken(); };
    }
    const bool gelungen = benutzeraktion(dialoge, [&] { upload.Upload1Click(); });
    protokoll.drucken();
    com.closePort();
    return gelungen ? ExitOk : ExitFehlgeschlagen;
}

} // namespace
