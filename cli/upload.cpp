// tk3 upload: the upload to the hardware trainer on a virtual port and a simulated time
// base, as if OK had been pressed in the instruction box; prints the pulse train, the
// bytes, or what the virtual trainer's receiver made of it.
#include "simulierteleitungen.h"
#include "unterbefehl.h"

#include "benutzeraktion.h"
#include "datensatz.h"
#include "datensatzdialoge.h"
#include "maschine.h"
#include "programmversion.h"
#include "simulierteleitungen.h"
#include "tcom.h"
#include "upload.h"
#include "uploadempfaenger.h"
#include "virtuellertrainer.h"
#include "zeitbasis.h"

#include <optional>

namespace {

// The options and texts of "tk3 upload --help" and its usage line.
const QCommandLineOption imageOption(QStringLiteral("image"),
                                     QStringLiteral("der zu sendende Speicher (Vorgabe: gelöschter Speicher)"),
                                     QStringLiteral("DATEI"));
const QCommandLineOption rs232Option(QStringLiteral("rs232"), QStringLiteral("Pegel \"RS232\" (Vorgabe \"TTL\")"));
const QCommandLineOption bytesOption(QStringLiteral("bytes"), QStringLiteral("statt der Pulse die 256 Bytewerte in Sendereihenfolge"));
const QCommandLineOption receiveOption(QStringLiteral("receive"),
                                       QStringLiteral("statt der Pulse empfängt der virtuelle Trainer den Upload und vergleicht "
                                                      "(nicht mit --bytes)"));

const char beschreibung[] =
    "Erzeugt den Upload zum TK3 ohne Port und ohne Warten, als wäre im Hinweisfenster\n"
    "OK gedrückt worden. Ausgabe: je Schreibzugriff auf A0 ein Satz\n"
    "  A0 WERT MS\n"
    "WERT nach der Pegelwahl, MS die darauf folgende Wartezeit mit einer Nachkommastelle.\n"
    "Mit --receive geht der Upload an den virtuellen Trainer (gleiche Pegelwahl, CAL\n"
    "gedrückt), dessen Empfänger die Pulse nach ihrer Dauer dekodiert. Ausgabe dann:\n"
    "  empfangen ADRESSE WORT     für die Zellen 0 bis 127 (WORT leer, wenn nicht empfangen)\n"
    "  empfang MELDUNG            nur wenn der Empfänger etwas meldet (Fehler, Abbruch)\n"
    "  abweichung TEXT            je Zelle, die anders ankam als sie im Speicher steht, warum\n"
    "  vergleich gleich|N         N Zellen anders als im Speicher oder fehlend\n"
    "Verglichen wird mit dem Speicher, nicht mit den gesendeten Bytes: ein Feld über 255,\n"
    "ein negatives Feld oder eines, das keine Zahl ist, kommt nie so an.\n";

const char anhang[] =
    "Rückgabewert: 0 bei Erfolg (mit --receive nur, wenn alle Zellen gleich sind),\n"
    "1 wenn eine Zelle nicht umgewandelt werden kann oder die Datei fehlt, 2 bei Aufruffehlern.\n";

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

// Prints what the trainer received, the receiver's message if any, and the comparison
// with the memory; true when every cell came and equals its word in the memory.
bool empfangAusgeben(const TUploadEmpfaenger &empfaenger, const TSpeicher &speicher)
{
    for (int c = 0; c < TSpeicher::anzahl; ++c)
        datensatz({QStringLiteral("empfangen"), QString::number(c), empfaenger.wort(c)});
    if (!empfaenger.meldung().isEmpty())
        datensatz({QStringLiteral("empfang"), empfaenger.meldung()});
    // Compared with the memory as it stands: a word that cannot arrive as it is differs.
    const TUploadEmpfaenger::TVergleich v = empfaenger.vergleichen(uploadSpeicher(speicher));
    for (const QString &grund : v.gruende)
        datensatz({QStringLiteral("abweichung"), grund});
    const qsizetype anders = v.verschieden.size() + v.fehlend.size();
    datensatz({QStringLiteral("vergleich"), anders == 0 ? QStringLiteral("gleich") : QString::number(anders)});
    return anders == 0 && empfaenger.zustand() == TUploadEmpfaenger::TZustand::Fertig;
}

int upload(const QCommandLineParser &aufruf);

const TUnterbefehl befehl{"upload", "Upload zum TK3 als Pulsfolge ausgeben oder empfangen",
                          {imageOption, rs232Option, bytesOption, receiveOption}, "", beschreibung, anhang, upload};
const TAnmeldung anmeldung(befehl);

int upload(const QCommandLineParser &aufruf)
{
    if (!aufruf.positionalArguments().isEmpty())
        return aufrufFehler(befehl, QStringLiteral("unerwartetes Argument '%1'").arg(aufruf.positionalArguments().first()));
    const QString image = aufruf.value(imageOption);
    const bool rs232 = aufruf.isSet(rs232Option);
    const bool bytes = aufruf.isSet(bytesOption);
    const bool empfangen = aufruf.isSet(receiveOption);
    if (bytes && empfangen)
        return aufrufFehler(befehl, QStringLiteral("--bytes und --receive schließen einander aus"));

    TSimulierteZeit zeit;
    // Serial lines in memory, or for --receive the virtual trainer behind "COM 1".
    TSimulierteLeitungen leitungen(&zeit);
    TVirtuellerTrainer trainer(zeit);
    TCom com(empfangen ? static_cast<ISerielleLeitungen &>(trainer) : leitungen, zeit);
    if (empfangen) {
        com.portNamen.zuordnungLesen(QStringLiteral("1=") + QLatin1String(TVirtuellerTrainer::geraeteName));
        // The trainer set to the same level convention as the sender.
        trainer.setPegel(rs232 ? TPegel::RS232 : TPegel::TTL);
    }
    // The instruction box is answered with OK, as the user would; every other box is a
    // record, printed after the pulses that came before it.
    TDatensatzDialoge dialoge(aus());
    dialoge.hinweiseStill = true;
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
    } else if (empfangen) {
        // CAL on the trainer as the instruction box comes up, as quarzo presses it for
        // the virtual trainer (the box itself is answered without a record).
        anTrainerKoppeln(upload, trainer);
    } else {
        com.beimSchreiben = [&](int nr, qint32 wert) { protokoll.geschrieben(nr, wert); };
        zeit.beimWarten = [&](double ms) { protokoll.gewartet(ms); };
        dialoge.vorDatensatz = [&] { protokoll.drucken(); };
    }
    const bool gelungen = benutzeraktion(dialoge, [&] { upload.Upload1Click(); });
    protokoll.drucken();
    if (!gelungen) {
        com.closePort();
        return ExitFehlgeschlagen;
    }
    if (empfangen) {
        // Time passes after the end, as the trainer's window would see it: a frame the
        // sender shortened ends here.
        zeit.vorruecken(TEmpfangsToleranz{}.ende + 1.0);
        trainer.empfangPruefen();
        const bool gleich = empfangAusgeben(trainer.empfaenger(), m.speicher());
        com.closePort();
        return gleich ? ExitOk : ExitFehlgeschlagen;
    }
    com.closePort();
    return ExitOk;
}

} // namespace
