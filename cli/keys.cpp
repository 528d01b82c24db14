// tk3 keys: the simulator's front panel and menus without a window.
#include "unterbefehl.h"

#include "aktionen.h"
#include "befehlszeile.h"
#include "benutzeraktion.h"
#include "datensatz.h"
#include "datensatzdialoge.h"
#include "maschine.h"
#include "programmversion.h"
#include "simulierteleitungen.h"
#include "speicheroptionen.h"
#include "tcom.h"
#include "zahlen.h"
#include "zeitbasis.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

// The action names tk3 offers: those of the machine's action table meant for the
// command line.
const TAktion *tk3Aktion(const QString &name)
{
    const TAktion *a = aktionFinden(name);
    return a && a->befehlszeile ? a : nullptr;
}

// The options and texts of "tk3 keys --help" and its usage line.
const TSpeicherOptionen speicherOptionen(QString(), QStringLiteral("den Speicher"));
const QCommandLineOption limitOption(QStringLiteral("limit"), QStringLiteral("höchstens N Befehle je RUN"), QStringLiteral("N"),
                                     QStringLiteral("1000000"));
const QCommandLineOption zeitLimitOption(QStringLiteral("time-limit"),
                                         QStringLiteral("höchstens MS Millisekunden simulierter Zeit je RUN"),
                                         QStringLiteral("MS"), QStringLiteral("600000"));
const QCommandLineOption inputsOption(QStringLiteral("inputs"),
                                      QStringLiteral("Leitungszustände von E0 E1 E2 E3, vier Zeichen 0 oder 1"),
                                      QStringLiteral("BITS"), QStringLiteral("0000"));
const QCommandLineOption inputsAtOption(QStringLiteral("inputs-at"),
                                        QStringLiteral("ab MS ms simulierter Zeit gelten die Leitungszustände BITS (mehrfach)"),
                                        QStringLiteral("MS=BITS"));
const QCommandLineOption breakOption(QStringLiteral("break"),
                                     QStringLiteral("RUN hält vor der Zelle A an (Haltepunkt, mehrfach)"),
                                     QStringLiteral("A"));
const QCommandLineOption traceOption(QStringLiteral("trace"),
                                     QStringLiteral("jede Änderung der Anzeige während RUN ausgeben (anzeige MS TEXT)"));

const char beschreibung[] =
    "Bedient Tastenfeld und Menüs des Simulators ohne Fenster, vom Zustand nach dem Start.\n"
    "Nach jeder Aktion ein Zustandssatz:\n"
    "  AKTION ANZEIGE pc ruecksprung akkuBefehl akkuWert flag gestoppt eingabeLaeuft weiterZeigen\n"
    "davor Meldungen (meldung TEXT) und Schreibzugriffe auf Ausgänge (pin A0|A1|A2 WERT),\n"
    "mit --trace auch die Änderungen der Anzeige während RUN (anzeige MS TEXT).\n"
    "MS ist simulierte Zeit in Millisekunden seit dem Start von tk3; sie läuft nur in\n"
    "Wartezeiten (vzg, der Puls beim Öffnen des Ports) und springt dort gleich zur\n"
    "nächsten Änderung der Eingänge oder zum Ende der Wartezeit. Ein RUN endet nach\n"
    "--limit Befehlen oder --time-limit Millisekunden mit dem Satz limit und STOP.\n"
    "--inputs-at MS=BITS (MS Ziffern, wahlweise mit Dezimalpunkt) macht die Eingänge zu\n"
    "einer Stufenfunktion dieser Zeit; --inputs gilt vor der ersten Stufe.\n"
    "BITS sind die rohen Zustände der Leitungen am Port. Unter dem Pegel \"TTL\" (nach dem\n"
    "Start) liest cpe sie umgekehrt: --inputs 0000 liest cpe als 1 1 1 1, ein Schalter ist\n"
    "an, wenn seine Leitung 0 ist. Nach der Aktion RS232 liest cpe sie, wie sie sind. Auch\n"
    "WERT im pin-Satz ist der Zustand der Leitung (unter TTL schreibt cpa eine 1 als 0).\n"
    "Mit --break A hält RUN vor dem Befehl der Zelle A an wie mit STOP und gibt davor den\n"
    "Satz haltepunkt A aus; der erste Befehl eines RUN und STEP halten nicht an.\n";

const char anhang[] =
    "Aktionen:\n"
    "  0 ... 9, PC, OUT, INP, ACC, CLR, STEP, RUN, STOP   die Tasten\n"
    "  NEU, RAMLOESCHEN                                     \"Neu\", \"RAM löschen\"\n"
    "  TTL, RS232                                           Pegel wählen\n"
    "  COM, COMAUS                                          virtuellen Port öffnen, \"COM aus\"\n"
    "  IRAUS, IRHL, IRLH                                    Interrupttyp\n"
    "  BACK                                                 \"Schritt zurück\"\n"
    "\n"
    "Beispiel mit Beispiele/schalter.obj, Schalter E0 und E2 an, nach 30 ms auch E3 (Ende):\n"
    "  tk3 keys --image schalter.obj --inputs 0101 --inputs-at 30=0100 COM RUN\n";

QString b(bool wert)
{
    return wert ? QStringLiteral("1") : QStringLiteral("0");
}

bool bitsGueltig(const QString &bits)
{
    return bits.size() == 4 && !bits.contains(QRegularExpression(QStringLiteral("[^01]")));
}

TModemStatus eingaengeAus(const QString &bits)
{
    const auto gesetzt = [&](int nr) { return bits[nr] == QLatin1Char('1'); };
    return TModemStatus{gesetzt(0), gesetzt(1), gesetzt(2), gesetzt(3)};
}

// The inputs as a step function of simulated time: from ab on, the lines read eingaenge.
struct TEingangsStufe
{
    double ab;
    TModemStatus eingaenge;
};

// "MS=BITS" of --inputs-at; false when it is no such value.
bool stufeLesen(const QString &text, TEingangsStufe &stufe)
{
    const qsizetype gleich = text.indexOf(QLatin1Char('='));
    if (gleich < 0)
        return false;
    // Plain decimal digits with an optional fraction: no sign, no exponent.
    static const QRegularExpression zahl(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    const QString ms = text.left(gleich);
    const QString bits = text.mid(gleich + 1);
    if (!zahl.match(ms).hasMatch() || !bitsGueltig(bits))
        return false;
    stufe = TEingangsStufe{ms.toDouble(), eingaengeAus(bits)};
    return true;
}

int keys(const QCommandLineParser &aufruf);

const TUnterbefehl befehl{"keys", "Tastenfeld und Menüs des Simulators bedienen",
                          {speicherOptionen.image, speicherOptionen.save, speicherOptionen.dump, limitOption,
                           zeitLimitOption, inputsOption, inputsAtOption, breakOption, traceOption},
                          "AKTION...", beschreibung, anhang, keys};
const TAnmeldung anmeldung(befehl);

int keys(const QCommandLineParser &aufruf)
{
    // Every argument is checked before anything runs.
    // Numbers are plain decimal digits (dezimalZahl): " 5" or "+5" is a usage error.
    const std::optional<qint64> grenze = dezimalZahl(aufruf.value(limitOption));
    if (!grenze)
        return aufrufFehler(befehl, QStringLiteral("--limit braucht eine ganze Zahl ab 0: '%1'").arg(aufruf.value(limitOption)));
    const std::optional<qint64> zeitGrenze = dezimalZahl(aufruf.value(zeitLimitOption));
    if (!zeitGrenze || *zeitGrenze > std::numeric_limits<qint32>::max())
        return aufrufFehler(befehl, QStringLiteral("--time-limit braucht eine ganze Zahl von 0 bis 2147483647: '%1'")
                                        .arg(aufruf.value(zeitLimitOption)));
    const QString inputs = aufruf.value(inputsOption);
    if (!bitsGueltig(inputs))
        return aufrufFehler(befehl, QStringLiteral("--inputs braucht vier Zeichen 0 oder 1"));
    QList<TEingangsStufe> stufen;
    for (const QString &wert : aufruf.values(inputsAtOption)) {
        TEingangsStufe stufe;
        if (!stufeLesen(wert, stufe))
            return aufrufFehler(befehl, QStringLiteral("--inputs-at braucht MS=BITS, MS Millisekunden ab 0 (Ziffern, "
                                                       "wahlweise mit Dezimalpunkt), BITS vier "
                                                       "Zeichen 0 oder 1: '%1'")
                                            .arg(wert));
        stufen.append(stufe);
    }
    // In time order; of two steps at the same time the later given wins.
    std::stable_sort(stufen.begin(), stufen.end(),
                     [](const TEingangsStufe &x, const TEingangsStufe &y) { return x.ab < y.ab; });
    QList<quint16> haltepunkte;
    for (const QString &wert : aufruf.values(breakOption)) {
        const std::optional<qint64> adresse = dezimalZahl(wert);
        if (!adresse || *adresse > 127)
            return aufrufFehler(befehl, QStringLiteral("--break braucht eine Adresse von 0 bis 127: '%1'").arg(wert));
        haltepunkte.append(quint16(*adresse));
    }
    const bool verfolgen = aufruf.isSet(traceOption);
    const QStringList liste = aufruf.positionalArguments();
    for (const QString &a : liste) {
        if (!tk3Aktion(a))
            return aufrufFehler(befehl, QStringLiteral("unbekannte Aktion '%1'").arg(a));
    }
    const QString image = aufruf.value(speicherOptionen.image);

    // The virtual port is the real pin component on serial lines in memory, so COM
    // follows openPort completely (the test of E3 and its pulse on A0 included).
    TSimulierteZeit zeit;
    zeit.aufzeichnen = false;
    TSimulierteLeitungen leitungen(&zeit);
    leitungen.eingaenge = eingaengeAus(inputs);
    if (!stufen.isEmpty()) {
        // Read twice in every millisecond of a delay with interrupts on: a binary search.
        leitungen.eingangsVerlauf = [stufen, vorher = leitungen.eingaenge](double zeitMs) {
            const auto nach = std::upper_bound(stufen.cbegin(), stufen.cend(), zeitMs,
                                               [](double t, const TEingangsStufe &s) { return t < s.ab; });
            return nach == stufen.cbegin() ? vorher : std::prev(nach)->eingaenge;
        };
        // A delay passes over the time up to the next step without reading the lines.
        leitungen.naechsteAenderung = [stufen](double zeitMs) {
            const auto nach = std::upper_bound(stufen.cbegin(), stufen.cend(), zeitMs,
                                               [](double t, const TEingangsStufe &s) { return t < s.ab; });
            return nach == stufen.cend() ? std::numeric_limits<double>::infinity() : nach->ab;
        };
    }
    TCom pins(leitungen, zeit);
    pins.beimSchreiben = [](int nr, qint32 wert) {
        datensatz({QStringLiteral("pin"), QStringLiteral("A%1").arg(nr), QString::number(wert)});
    };
    TDatensatzDialoge dialoge(aus());
    TMaschine m(pins, dialoge);
    // No one is there to answer the save question: NEU is the plain reset.
    m.ram().mitSichernFrage = false;
    m.versionLesen = programmVersion;
    m.laufGrenze = *grenze;
    m.laufZeitGrenze = double(*zeitGrenze);
    m.limitErreicht = [] { datensatz({QStringLiteral("limit")}); };
    m.haltepunktErreicht = [](quint16 adresse) { datensatz({QStringLiteral("haltepunkt"), fix3(adresse)}); };
    // The step-back history costs a RUN time at every instruction: kept only for BACK.
    m.verlaufAufzeichnen = liste.contains(QLatin1String("BACK"));
    m.FormActivate();
    bool imLauf = false;
    if (verfolgen) {
        QObject::connect(&m, &TMaschine::anzeigeGeaendert, [&](const QString &text) {
            if (imLauf)
                datensatz({QStringLiteral("anzeige"), QString::number(zeit.elapsedMs(), 'f', 1), text});
        });
    }

    if (!image.isEmpty() && !benutzeraktion(dialoge, [&] { m.ram().laden(image); }))
        return ExitFehlgeschlagen;
    // After the image: opening a file clears the marks.
    for (quint16 a : haltepunkte)
        m.haltepunktSetzen(a, true);

    for (const QString &a : liste) {
        imLauf = a == QLatin1String("RUN");
        benutzeraktion(dialoge, [&] { tk3Aktion(a)->ausfuehren(m); });
        imLauf = false;
        const TMaschinenZustand &z = m.zustand();
        datensatz({a, m.anzeige(), QString::number(z.pc), QString::number(z.ruecksprung), QString::number(z.akkuBefehl),
                   QString::number(z.akkuWert), QString::number(z.flag), b(z.gestoppt), b(z.eingabeLaeuft),
                   b(z.weiterZeigen)});
        // Output that nobody gets: no further action, and no --save of a state that
        // the records never showed.
        if (ausgabeGescheitert())
            return ExitFehlgeschlagen;
    }

    return speicherOptionen.abschliessen(aufruf, dialoge, m.ram());
}

} // namespace
