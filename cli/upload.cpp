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

const char hilfeText[] =
    "Aufruf: tk3 upload [--image DATEI] [--rs232] [--bytes]\n"
    "\n"
    "Erzeugt den Upload zum TK3 ohne Port und ohne Warten, als wäre im Hinweisfenster\n"
    "OK gedrückt worden. Ausgabe: je Schreibzugriff auf A0 ein Satz\n"
    "  A0 WERT MS\n"
    "WERT nach der Pegelwahl, MS die darauf folgende Wartezeit mit einer Nachkommastelle.\n"
    "\n"
    "Optionen:\n"
    "  --image DATEI   der zu sendende Speicher (Vorgabe: gelöschter Speicher)\n"
    "  --rs232         Pegel \"RS232\" (Vorgabe \"TTL\")\n"
    "  --bytes         statt der Pulse die 256 Bytewerte in Sendereihenfolge\n";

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

int upload(const QStringList &argumente);

const TUnterbefehl befehl("upload", "Upload zum TK3 als Pulsfolge ausgeben", hilfeText, upload);

int upload(const QStringList &argumente)
{
    QString image;
    bool rs232 = false;
    bool bytes = false;
    for (int i = 0; i < argumente.size(); ++i) {
        const QString &a = argumente[i];
        if (a == QLatin1String("--image")) {
            if (i + 1 >= argumente.size())
                return aufrufFehler(befehl, QStringLiteral("--image braucht einen Wert"));
            image = argumente[++i];
        } else if (a == QLatin1String("--rs232")) {
            rs232 = true;
        } else if (a == QLatin1String("--bytes")) {
            bytes = true;
        } else {
            return aufrufFehler(befehl, QStringLiteral("unbekannte Option '%1'").arg(a));
        }
    }

    TSimulierteZeit zeit;
    TFakeLeitungen leitungen(&zeit);
    TCom com(leitungen, zeit);
    TUploadDialoge dialoge;
    TMaschine m(com, dialoge);
    m.versionLesen = [] { return QStringLiteral(TK3_VERSION); };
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
