// Co-simulation of the two machines: programs run on quarzo's instruction machine and on
// lumbra's data path with the shipped microcode (mikrocode.dat as the build wrote it);
// at the end both must hold the same 128 cells and the same value part of the Akku.
// Where the data path cannot hold what quarzo holds, the program's class is named,
// explained and excluded by a rule (klasse()), never by its seed.
#include "abbruch.h"
#include "befehlsweise.h"
#include "lumbra.h"
#include "maschine.h"
#include "mikrocodetabelle.h"
#include "programmgenerator.h"
#include "ramdatei.h"
#include "skriptdialoge.h"
#include "speicher.h"
#include "textdatei.h"
#include "virtuellepins.h"
#include "wortregeln.h"
#include "zahlen.h"
#include "zeitbasis.h"

#include <QDir>
#include <QMap>
#include <QTest>

#include <numeric>
#include <optional>

namespace {

const QString mikrocodeDatei = QStringLiteral(TK3_MIKROCODE);

// Instructions executed at most per program (a RUN's limit on quarzo). Loops that do
// not end are compared after exactly this many instructions.
constexpr qint64 befehlsGrenze = 500;

// How a run ended: hlt; a stop (an error, a refused address, an instruction that
// repeats without changing anything); or the instruction limit.
enum class TEnde { Halt, Stopp, Grenze };

const char *endeText(TEnde e)
{
    switch (e) {
    case TEnde::Halt: return "Halt";
    case TEnde::Stopp: return "Stopp";
    case TEnde::Grenze: break;
    }
    return "Grenze";
}

// ---- quarzo ------------------------------------------------------------------------

struct TQuarzoLauf
{
    TEnde ende = TEnde::Grenze;
    QString grund;            // the display at the stop, or what ended the run
    int fehler = 0;           // error code 1..6, 0 for none
    qint32 letzterBefehl = -1; // opcode of the instruction executed last
    // The Akku's opcode part was not 00 before an instruction that loses it on lumbra.
    bool befehlsteilVerloren = false;
    QStringList zellen;
    quint16 akkuWert = 0;
};

// Opcodes whose micro-programs leave the Akku's opcode part 00 (spb only when it jumps).
bool verliertBefehlsteil(qint32 befehl, qint16 flag)
{
    switch (befehl) {
    case 7: case 8: case 9: case 14: case 15: case 19: case 20: return true;
    case 11: return flag == 1;
    default: return false;
    }
}

TQuarzoLauf quarzoLauf(const QStringList &zellen)
{
    TSimulierteZeit zeit;
    zeit.aufzeichnen = false;
    TVirtuellePins pins{zeit};
    TSkriptDialoge dialoge;
    TMaschine m{pins, dialoge};
    m.versionLesen = [] { return QStringLiteral("1.3.4.0"); };
    m.FormActivate();
    m.speicher().alleSetzen(zellen);

    TQuarzoLauf lauf;
    int schreibzugriffe = 0;
    QObject::connect(&m.speicher(), &TSpeicher::zelleGeaendert, [&] { ++schreibzugriffe; });
    const auto befehlBei = [&](quint16 a) -> qint32 {
        if (a >= TSpeicher::anzahl || !WortGueltig(m.speicher().zelle(a)))
            return -1;
        return m.befehllesen(a);
    };
    struct TZustand
    {
        quint16 pc, befehl, wert;
        qint16 flag;
        bool operator==(const TZustand &) const = default;
    };
    const auto zustand = [&] {
        const TMaschinenZustand &z = m.zustand();
        return TZustand{z.pc, z.akkuBefehl, z.akkuWert, z.flag};
    };

    bool grenze = false;
    bool selbstschleife = false;
    qint32 naechster = befehlBei(m.zustand().pc);
    TZustand vorher = zustand();
    m.laufGrenze = befehlsGrenze;
    m.limitErreicht = [&] { grenze = true; };
    const auto zwischenBefehlen = [&] {
        lauf.letzterBefehl = naechster;
        // An instruction that changed nothing and does not stop runs again for ever
        // (a jump onto itself); lumbra's data path shows the same as a stop.
        if (!m.zustand().gestoppt && zustand() == vorher && schreibzugriffe == 0) {
            selbstschleife = true;
            m.StopBtnClick();
        }
        vorher = zustand();
        schreibzugriffe = 0;
        naechster = befehlBei(m.zustand().pc);
        if (m.zustand().akkuBefehl != 0 && verliertBefehlsteil(naechster, m.zustand().flag))
            lauf.befehlsteilVerloren = true;
    };
    try {
        m.selbstAntreiben = false;
        m.RunBtnClick();
        befehlsweise(m, zwischenBefehlen);
        // RUN refuses programs that need a port: the caller never passes one.
        if (!dialoge.gezeigt.isEmpty())
            qFatal("quarzo showed: %s", qPrintable(dialoge.gezeigt.first().text));
        if (grenze) {
            lauf.ende = TEnde::Grenze;
            lauf.grund = QStringLiteral("Grenze");
        } else if (selbstschleife) {
            lauf.ende = TEnde::Stopp;
            lauf.grund = QStringLiteral("Sprung auf sich selbst");
        } else if (m.anzeige().startsWith(QLatin1Char('F'))) {
            lauf.ende = TEnde::Stopp;
            lauf.fehler = m.anzeige().mid(5).toInt();
            lauf.grund = m.anzeige();
        } else {
            lauf.ende = TEnde::Halt;
            lauf.grund = m.anzeige();
        }
    } catch (const TAbbruch &a) {
        // The program ran past cell 127 (or into a cell that does not convert).
        lauf.ende = TEnde::Stopp;
        lauf.grund = a.meldung();
    }
    lauf.zellen = m.speicher().zellen();
    lauf.akkuWert = m.zustand().akkuWert;
    return lauf;
}

// ---- lumbra ------------------------------------------------------------------------

struct TLumbraLauf
{
    TEnde ende = TEnde::Grenze;
    QString grund;
    QStringList zellen;
    quint16 akku = 0;
    // The state after exactly befehlsGrenze instructions, when the run got that far.
    std::optional<QStringList> zellenBeiGrenze;
    quint16 akkuBeiGrenze = 0;
    qint64 trigger = 0;
};

// Everything the data path and the sequencer hold except the cells. After a trigger a
// pass has run, so the registers' inputs follow from this.
struct TSchnappschuss
{
    quint16 mpc, flag, ext, intern, adresse, aluErgebnis, aluOperation;
    int zeile;
    std::array<quint16, 5> inhalt;
    std::array<bool, 5> laden;
    std::array<bool, anzahlTore> tore;
    bool operator==(const TSchnappschuss &) const = default;
};

TSchnappschuss schnappschuss(TLumbra &l)
{
    TDatenpfad &dp = l.datenpfad();
    TSchnappschuss s{l.steuerwerk().mpcZaehler(), dp.flag, dp.externerBus, dp.internerBus, dp.ramAdresse,
                     dp.aluErgebnis, dp.aluOperation, dp.zeile(), {}, {}, {}};
    for (int r = 0; r < 5; ++r) {
        s.inhalt[r] = dp.reg(TRegister(r)).registerInhalt();
        s.laden[r] = dp.reg(TRegister(r)).laden();
    }
    for (int t = 0; t < anzahlTore; ++t)
        s.tore[t] = dp.tor(TTor(t));
    return s;
}

// The data path after start-up, the cells as "Öffnen" would put them there, then Reset.
// vorReset may leave traces in the data path first (as a user's clicks would).
TLumbraLauf lumbraLauf(const QStringList &zellen, const std::function<void(TLumbra &)> &vorReset = {})
{
    TSimulierteZeit zeit;
    zeit.aufzeichnen = false;
    TSkriptDialoge dialoge;
    TLumbra l{dialoge, zeit};
    l.mikrocodeDatei = mikrocodeDatei;
    l.versionLesen = [] { return QStringLiteral("1.3.4.0"); };
    l.FormActivate();
    if (!l.steuerwerk().mikrocodeDa())
        qFatal("mikrocode.dat was not read: %s", qPrintable(mikrocodeDatei));
    l.speicher().alleSetzen(zellen);
    if (vorReset)
        vorReset(l);

    TSteuerwerk &sw = l.steuerwerk();
    TLumbraLauf lauf;
    int schreibzugriffe = 0;
    QObject::connect(&l.speicher(), &TSpeicher::zelleGeaendert, [&] { ++schreibzugriffe; });
    const auto ende = [&](TEnde e, const QString &grund) {
        lauf.ende = e;
        lauf.grund = grund;
        lauf.zellen = l.speicher().zellen();
        lauf.akku = l.datenpfad().Akku.registerInhalt();
        return lauf;
    };

    // Each time the counter stands at 1 the next instruction is fetched. A stop shows as
    // the same state at two fetches in a row (an instruction that repeats: a data word,
    // an overflow), or after two triggers in a row (a code that dispatches to itself).
    // A few instructions past the limit are run to see a stop that began before it.
    std::optional<TSchnappschuss> beimHolen;
    std::optional<TSchnappschuss> nachTrigger;
    int schreibenSeitHolen = 0;
    qint64 geholt = 0;
    try {
        l.ResetBtnClick();
        for (;;) {
            if (sw.mpcZaehler() == 1) {
                const TSchnappschuss s = schnappschuss(l);
                if (beimHolen && *beimHolen == s && schreibenSeitHolen == 0)
                    return ende(TEnde::Stopp, QStringLiteral("Befehl wiederholt sich"));
                beimHolen = s;
                schreibenSeitHolen = 0;
                if (geholt == befehlsGrenze) {
                    lauf.zellenBeiGrenze = l.speicher().zellen();
                    lauf.akkuBeiGrenze = l.datenpfad().Akku.registerInhalt();
                }
                if (geholt == befehlsGrenze + 4)
                    return ende(TEnde::Grenze, QStringLiteral("Grenze"));
                ++geholt;
            }
            schreibzugriffe = 0;
            sw.EinzelschrittBtnClick();
            ++lauf.trigger;
            schreibenSeitHolen += schreibzugriffe;
            if (sw.mpcZaehler() == 11)
                return ende(TEnde::Halt, QStringLiteral("hlt"));
            const TSchnappschuss s = schnappschuss(l);
            if (nachTrigger && *nachTrigger == s && schreibzugriffe == 0)
                return ende(TEnde::Stopp, QStringLiteral("Code %1 lädt sich selbst").arg(s.mpc / 10));
            nachTrigger = s;
            // No instruction needs more than ten triggers.
            if (lauf.trigger > 12 * (befehlsGrenze + 10))
                return ende(TEnde::Grenze, QStringLiteral("Triggergrenze ohne Holen"));
        }
    } catch (const TAbbruch &a) {
        return ende(TEnde::Stopp, a.meldung());
    }
}

// ---- comparison ----------------------------------------------------------------------

// The classes of programs whose end states cannot match, each with why. Empty: none.
QString klasse(const TQuarzoLauf &q)
{
    // The add's overflow: quarzo clears akkuWert and stops. The data path has no stopped
    // state; the microcode holds the error by repeating the add, which only overflows
    // again while the Akku keeps its old value.
    if (q.fehler == 6 && q.letzterBefehl == 7)
        return QStringLiteral("Überlauf bei add");
    // neg and und on values other than 0 and 1: quarzo stops with error 5; the ALU has no
    // constant to compare with, so NEG inverts bit 0 and UND works bitwise.
    if (q.fehler == 5)
        return QStringLiteral("neg/und mit Werten außer 0 und 1");
    // lia through a pointer of 128 or more: the pointer reaches IR only through the
    // Akku, which holds the operand cell's word when the address is refused.
    if (q.fehler == 3 && q.letzterBefehl == 19)
        return QStringLiteral("lia mit Zeiger ab 128");
    // The Akku's opcode part: the 8-bit ALU and the jumps' and ais's detour through Erg
    // leave it 00, quarzo keeps it.
    if (q.befehlsteilVerloren)
        return QStringLiteral("Befehlsteil im Akku");
    return {};
}

// Why the two runs differ, or empty when they match.
QString abweichung(const TQuarzoLauf &q, const TLumbraLauf &l)
{
    QStringList zellen = l.zellen;
    quint16 akku = l.akku;
    if (q.ende == TEnde::Grenze) {
        // quarzo ran exactly befehlsGrenze instructions: compare lumbra at that point.
        if (!l.zellenBeiGrenze)
            return QStringLiteral("quarzo: Grenze, lumbra: %1 (%2) vorher").arg(QLatin1String(endeText(l.ende)), l.grund);
        zellen = *l.zellenBeiGrenze;
        akku = l.akkuBeiGrenze;
    } else if (q.ende != l.ende) {
        return QStringLiteral("quarzo: %1 (%2), lumbra: %3 (%4)")
            .arg(QLatin1String(endeText(q.ende)), q.grund, QLatin1String(endeText(l.ende)), l.grund);
    }
    for (int a = 0; a < TSpeicher::anzahl; ++a) {
        if (q.zellen[a] != zellen[a])
            return QStringLiteral("Zelle %1: quarzo %2, lumbra %3").arg(fix3(quint16(a)), q.zellen[a], zellen[a]);
    }
    if (q.akkuWert != akku % 256)
        return QStringLiteral("Akku: quarzo %1, lumbra %2").arg(q.akkuWert).arg(akku % 256);
    return {};
}

QString liste(const QStringList &zellen)
{
    QStringList belegt;
    for (int a = 0; a < zellen.size(); ++a) {
        if (zellen[a] != QLatin1String("00.000"))
            belegt << fix3(quint16(a)) + QLatin1Char(':') + zellen[a];
    }
    return belegt.join(QLatin1Char(' '));
}

// The tally of a group of programs, printed by the test.
struct TZaehlung
{
    int programme = 0;
    int gleich = 0;
    QMap<QString, int> enden;        // matched programs by how they ended
    QMap<QString, int> ausgeschlossen;
    QStringList abweichungen;
    QMap<QString, int> stopps;       // matched stops by their cause on quarzo

    void drucken(const char *gruppe) const
    {
        QStringList e, k, s;
        for (auto i = stopps.begin(); i != stopps.end(); ++i)
            s << QStringLiteral("%1: %2").arg(i.key()).arg(i.value());
        for (auto i = enden.begin(); i != enden.end(); ++i) {
            e << QStringLiteral("%1 %2").arg(i.key()).arg(i.value());
            if (i.key() == QLatin1String("Stopp") && !s.isEmpty())
                e.last() += QStringLiteral(" [%1]").arg(s.join(QStringLiteral(", ")));
        }
        for (auto i = ausgeschlossen.begin(); i != ausgeschlossen.end(); ++i)
            k << QStringLiteral("%1: %2").arg(i.key()).arg(i.value());
        qInfo("%s: %d Programme, %d gleich (%s), %d ausgeschlossen%s%s%s, %d Abweichungen", gruppe, programme,
              gleich, qPrintable(e.join(QStringLiteral(", "))), int(std::accumulate(ausgeschlossen.begin(), ausgeschlossen.end(), 0)),
              k.isEmpty() ? "" : " (", qPrintable(k.join(QStringLiteral(", "))), k.isEmpty() ? "" : ")",
              int(abweichungen.size()));
    }

    void vergleichen(const QString &name, const QStringList &zellen)
    {
        ++programme;
        const TQuarzoLauf q = quarzoLauf(zellen);
        if (const QString k = klasse(q); !k.isEmpty()) {
            ++ausgeschlossen[k];
            return;
        }
        const TLumbraLauf l = lumbraLauf(zellen);
        if (const QString a = abweichung(q, l); !a.isEmpty()) {
            abweichungen << QStringLiteral("%1: %2\n    %3").arg(name, a, liste(zellen));
            return;
        }
        ++gleich;
        ++enden[QLatin1String(endeText(q.ende))];
        if (q.ende == TEnde::Stopp) {
            if (q.fehler != 0)
                ++stopps[QStringLiteral("Fehler %1").arg(q.fehler)];
            else if (q.grund.startsWith(QLatin1Char('\'')))
                ++stopps[QStringLiteral("Lauf über Zelle 127")];
            else
                ++stopps[q.grund];
        }
    }
};

} // namespace

class TstKosimulation : public QObject
{
    Q_OBJECT
private slots:
    void mikrocodeDatei();
    void einzelfaelle_data();
    void einzelfaelle();
    void resetNachBenutztemDatenpfad();
    void beispiele();
    void zufallsprogramme();
};

// The file the build wrote reads back through lumbra's own reader and, written by
// lumbra's own writer, gives the same bytes: the layout is the program's.
void TstKosimulation::mikrocodeDatei()
{
    TMikrocode m;
    m.AllesLaden(::mikrocodeDatei);
    QCOMPARE(m.anzahlCodes, 29);
    QCOMPARE(m.mnemonics[5], QStringLiteral("lda"));
    QByteArray erwartet;
    for (const QString &z : m.zeilen())
        erwartet += textZuCp1252(z) + "\r\n";
    QCOMPARE(dateiLesen(::mikrocodeDatei, Mikrocode::hoechstBytes), erwartet);
}

// Small programs, one per behaviour that is easy to get wrong, each compared like the
// generated ones and with the end it must have.
void TstKosimulation::einzelfaelle_data()
{
    QTest::addColumn<QStringList>("programm"); // from cell 0; cells "ADR:WORT" after "|"
    QTest::addColumn<int>("ende");

    const auto p = [](const QString &s) { return s.split(QLatin1Char(' '), Qt::SkipEmptyParts); };
    const int halt = int(TEnde::Halt), stopp = int(TEnde::Stopp), grenze = int(TEnde::Grenze);
    QTest::newRow("ako lda abs") << p("04.201 06.100 05.101 06.102 01.000 | 101:12.042") << halt;
    QTest::newRow("anz und hlt") << p("05.101 02.000 01.000 | 101:00.007") << halt;
    QTest::newRow("add bis 255") << p("04.254 07.101 06.100 01.000 | 101:00.001") << halt;
    QTest::newRow("sub bis 0") << p("04.005 08.101 06.100 01.000 | 101:00.005") << halt;
    QTest::newRow("sub unter 0") << p("04.005 08.101 06.100 01.000 | 101:00.006") << stopp;
    QTest::newRow("add hält Flag 1") << p("04.003 10.101 07.101 11.005 01.000 06.100 01.000 | 101:00.003") << halt;
    QTest::newRow("add hält Flag 0") << p("04.003 10.102 07.101 11.005 06.100 01.000 | 101:00.003 102:00.004") << halt;
    QTest::newRow("sub hält Flag 1") << p("04.005 10.101 08.102 11.005 01.000 06.100 01.000 | 101:00.005 102:00.002")
                                     << halt;
    QTest::newRow("vgr vkl spb")
        << p("04.009 12.101 11.004 01.000 06.100 13.101 11.009 06.102 01.000 06.103 01.000 | 101:00.008") << halt;
    QTest::newRow("spu behält Akku") << p("04.077 09.004 01.000 01.000 06.100 01.000") << halt;
    QTest::newRow("spu auf 0") << p("05.100 07.101 06.100 10.102 11.006 09.000 01.000 | 101:00.001 102:00.005")
                               << halt;
    QTest::newRow("Schleife ohne Ende") << p("05.100 07.101 06.100 08.101 06.100 09.000 | 101:00.001") << grenze;
    QTest::newRow("Sprung auf sich selbst") << p("04.001 09.001") << stopp;
    QTest::newRow("neg") << p("04.001 14.000 06.100 14.000 06.101 01.000") << halt;
    QTest::newRow("und") << p("04.001 15.101 06.100 04.001 15.102 06.103 01.000 | 101:00.001 102:00.000") << halt;
    QTest::newRow("lia ais") << p("19.101 20.102 01.000 | 101:00.110 102:00.111 110:00.200") << halt;
    QTest::newRow("ais Zeiger ab 128") << p("04.009 20.101 01.000 | 101:00.200") << stopp;
    QTest::newRow("siu ret") << p("21.101 01.000 01.000 04.005 23.102 01.000 06.100 01.000 | 101:00.003 102:00.006")
                             << halt;
    QTest::newRow("siu Zeiger ab 128") << p("04.004 21.101 01.000 | 101:00.128") << stopp;
    QTest::newRow("lda Adresse ab 128") << p("04.004 05.200 01.000") << stopp;
    QTest::newRow("spb ohne Sprung prüft Adresse") << p("04.004 11.200 01.000") << stopp;
    QTest::newRow("spu Ziel ab 128") << p("04.004 09.200 01.000") << stopp;
    QTest::newRow("sub Adresse ab 128") << p("04.004 08.130 01.000") << stopp;
    QTest::newRow("vzg") << p("03.100 04.001 01.000") << halt;
    QTest::newRow("Datenwort als Befehl") << p("04.004 00.017 01.000") << stopp;
    QTest::newRow("Code 18") << p("04.004 18.000 01.000") << stopp;
    QTest::newRow("Code 29") << p("04.004 29.000 01.000") << stopp;
    QTest::newRow("über Zelle 127 hinaus") << p("04.004 09.127 | 127:03.000") << stopp;
    QTest::newRow("Schleife ohne Änderung") << p("05.100 07.101 06.100 09.000 | 101:00.000") << grenze;
}

void TstKosimulation::einzelfaelle()
{
    QFETCH(QStringList, programm);
    QFETCH(int, ende);
    QStringList zellen(TSpeicher::anzahl, QStringLiteral("00.000"));
    bool belegung = false;
    int a = 0;
    for (const QString &w : programm) {
        if (w == QLatin1String("|")) {
            belegung = true;
        } else if (belegung) {
            zellen[w.section(QLatin1Char(':'), 0, 0).toInt()] = w.section(QLatin1Char(':'), 1);
        } else {
            zellen[a++] = w;
        }
    }
    const TQuarzoLauf q = quarzoLauf(zellen);
    QCOMPARE(klasse(q), QString());
    const TLumbraLauf l = lumbraLauf(zellen);
    QCOMPARE(abweichung(q, l), QString());
    QCOMPARE(endeText(q.ende), endeText(TEnde(ende)));
}

// Reset closes the gates without their actions and leaves both buses as they were: the
// fetch must not let a value left on the internal bus into the Akku (spu keeps the Akku
// in Erg as Akku + internal bus, and here it is the first instruction after Reset).
void TstKosimulation::resetNachBenutztemDatenpfad()
{
    const QStringList programm = QStringList{QStringLiteral("09.002"), QStringLiteral("01.000"),
                                             QStringLiteral("06.100"), QStringLiteral("01.000")}
                                 + QStringList(TSpeicher::anzahl - 4, QStringLiteral("00.000"));
    const TLumbraLauf l = lumbraLauf(programm, [](TLumbra &lumbra) {
        TDatenpfad &dp = lumbra.datenpfad();
        dp.externerBus = 0x0123;
        dp.ETBtnClick(); // the internal bus takes 01.035; Reset closes ET and keeps it
    });
    QCOMPARE(l.ende, TEnde::Halt);
    QCOMPARE(l.akku, quint16(0));
    QCOMPARE(abweichung(quarzoLauf(programm), l), QString());
}

// Every shipped example that lumbra's words can hold and that needs no port.
void TstKosimulation::beispiele()
{
    TZaehlung z;
    const QDir ordner(QStringLiteral(TK3_BEISPIELE));
    const QStringList dateien = ordner.entryList({QStringLiteral("*.obj")}, QDir::Files, QDir::Name);
    QVERIFY(!dateien.isEmpty());
    for (const QString &name : dateien) {
        const QStringList zellen = ramDateiLesen(ordner.filePath(name));
        if (const QString grund = nichtVergleichbar(zellen); !grund.isEmpty()) {
            ++z.programme;
            ++z.ausgeschlossen[grund];
            continue;
        }
        z.vergleichen(name, zellen);
    }
    z.drucken("Beispiele");
    QVERIFY2(z.abweichungen.isEmpty(), qPrintable(z.abweichungen.join(QLatin1Char('\n'))));
    QVERIFY(z.gleich >= 3);
}

void TstKosimulation::zufallsprogramme()
{
    constexpr int anzahl = 1500;
    TZaehlung z;
    for (quint32 seed = 1; seed <= anzahl; ++seed) {
        const QStringList zellen = TProgrammGenerator(seed).programm();
        QCOMPARE(nichtVergleichbar(zellen), QString());
        z.vergleichen(QStringLiteral("Programm %1").arg(seed), zellen);
    }
    z.drucken("Zufallsprogramme");
    QVERIFY2(z.abweichungen.isEmpty(), qPrintable(z.abweichungen.mid(0, 10).join(QLatin1Char('\n'))));
    // The generator must keep producing comparable programs, not only excluded ones.
    QVERIFY(z.gleich >= 1000);
}

QTEST_GUILESS_MAIN(TstKosimulation)
#include "tst_kosimulation.moc"
