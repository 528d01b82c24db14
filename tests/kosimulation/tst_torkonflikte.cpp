// The shipped microcode is a model to learn from: it never opens two gates that drive
// the same line, which the data path reports as "Warnung: Zu viele Tore geöffnet!".
// - Every micro-step of the table, after every step that can precede it (either flag,
//   every dispatch), with the gates as the sequencer switches them one by one: the data
//   path checks at the end of every update pass, so a pair open between two signals of
//   one step counts as well. The data path's own check (TorePruefen) judges each state.
// - The shipped examples through the real tk3 micro: the status field after every
//   trigger.
// - Random programs of the common instruction subset through lumbra's machine: the
//   status panel after every trigger.
#include "abbruch.h"
#include "datenpfad.h"
#include "skriptdialoge.h"
#include "lumbra.h"
#include "mikrocodeformat.h"
#include "mikrocodetabelle.h"
#include "programmgenerator.h"
#include "speicher.h"
#include "steuerwerk.h"
#include "wortregeln.h"
#include "zeitbasis.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <array>
#include <utility>

namespace {

using namespace Mikrocode;

const QString mikrocodeDatei = QStringLiteral(TK3_MIKROCODE);
const QString warnung = QStringLiteral("Warnung: Zu viele Tore geöffnet!");

using TTore = std::array<bool, anzahlTore>;

// The gates' signals in the order a micro-step switches them (their order in the
// control word); MPCClear, after all of them, opens PT and Read without their actions.
constexpr std::array<std::pair<TTor, int>, anzahlTore> torSignale = {{
    {TTor::ET, sET}, {TTor::AT, sAT}, {TTor::PT, sPT}, {TTor::IT, sIT},
    {TTor::ErgT, sErgT}, {TTor::Read, sRamRead}, {TTor::Write, sRamWrite},
}};

const char *torName(TTor t)
{
    static constexpr const char *namen[] = {"ET", "AT", "PT", "IT", "ErgT", "Read", "Write"};
    return namen[int(t)];
}

QString offen(const TTore &tore)
{
    QStringList n;
    for (int t = 0; t < anzahlTore; ++t) {
        if (tore[t])
            n << QLatin1String(torName(TTor(t)));
    }
    return n.isEmpty() ? QStringLiteral("keins") : n.join(QLatin1Char(' '));
}

// A character the word lacks acts as "0", as in the sequencer.
QChar zeichen(const QString &wort, int position)
{
    return position <= wort.size() ? wort[position - 1] : QLatin1Char('0');
}

// The data path's gate check on a data path of its own: the gates are put as given,
// without their actions, and TorePruefen says whether it warns.
class TTorRegel
{
public:
    TTorRegel() { m_ram.loeschen(); }

    bool warnt(const TTore &tore)
    {
        for (int t = 0; t < anzahlTore; ++t)
            m_dp.setTor(TTor(t), tore[t]);
        m_dp.TorePruefen();
        return m_dp.statusText() == warnung;
    }

private:
    TSpeicher m_ram;
    TDatenpfad m_dp{m_ram};
};

// The sequencer's two tables as it fills them from the shipped file.
struct TTabellen
{
    TSpeicher ram;
    TDatenpfad dp{ram};
    TSteuerwerk sw{dp};

    TTabellen()
    {
        TMikrocode m;
        m.AllesLaden(mikrocodeDatei);
        sw.tabellenFuellen(m);
    }

    const QString &wort(int adresse, int flag) const
    {
        return flag == 0 ? sw.steuerTabelle0[adresse] : sw.steuerTabelle1[adresse];
    }
};

// A micro-step about to run: its address, the flag that chooses its word, and the gates
// as the step before left them.
struct TVorSchritt
{
    int adresse;
    int flag;
    TTore tore;

    int schluessel() const
    {
        int bits = 0;
        for (int t = 0; t < anzahlTore; ++t)
            bits |= tore[t] ? 1 << t : 0;
        return ((adresse * 2 + flag) << anzahlTore) | bits;
    }
};

} // namespace

class TstTorkonflikte : public QObject
{
    Q_OBJECT
private slots:
    void alleSchrittfolgen();
    void beispieleMitTk3_data();
    void beispieleMitTk3();
    void zufallsprogramme();
};

// From Reset (every gate closed, flag 0, step 000) every step the table can reach: the
// next step of the code, step 001 after MPCClear, step 0 of any code after MPCLoad
// (executed at once, with the gates as they are), each for both flags, since a
// comparison may change the flag within a step.
void TstTorkonflikte::alleSchrittfolgen()
{
    const TTabellen tabellen;
    TTorRegel regel;
    QSet<int> gesehen;
    QSet<int> erreicht;
    QStringList fehler;
    QList<TVorSchritt> offeneSchritte{{0, 0, {}}};
    while (!offeneSchritte.isEmpty()) {
        const TVorSchritt s = offeneSchritte.takeLast();
        if (s.adresse >= adressen || gesehen.contains(s.schluessel()))
            continue;
        gesehen.insert(s.schluessel());
        erreicht.insert(s.adresse);
        const QString &wort = tabellen.wort(s.adresse, s.flag);

        TTore tore = s.tore;
        const auto pruefen = [&](const char *signal) {
            if (regel.warnt(tore)) {
                fehler << QStringLiteral("%1 F=%2, vorher offen: %3; nach %4 offen: %5")
                              .arg(s.adresse, 3, 10, QLatin1Char('0'))
                              .arg(s.flag)
                              .arg(offen(s.tore), QLatin1String(signal), offen(tore));
            }
        };
        for (const auto &[tor, signal] : torSignale) {
            const QChar c = zeichen(wort, signal);
            if (c != QLatin1Char('0') && c != QLatin1Char('1'))
                continue;
            const bool auf = c == QLatin1Char('1');
            if (tore[int(tor)] != auf) {
                tore[int(tor)] = auf;
                pruefen(signalNamen[signal - 1]);
            }
        }
        const bool loeschen = zeichen(wort, sMPCClear) == QLatin1Char('1');
        if (loeschen) {
            tore[int(TTor::PT)] = tore[int(TTor::Read)] = true;
            pruefen("MPCClear");
        }

        for (int flag = 0; flag < 2; ++flag) {
            if (zeichen(wort, sMPCLoad) == QLatin1Char('1')) {
                for (int code = 0; code < codes; ++code)
                    offeneSchritte.append({code * schritteJeCode, flag, tore});
            } else {
                offeneSchritte.append({loeschen ? 1 : s.adresse + 1, flag, tore});
            }
        }
    }
    fehler.removeDuplicates();
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.mid(0, 20).join(QLatin1Char('\n'))));
    // The walk reached every instruction's micro-program (codes 0 to 28 of the file).
    for (int code = 0; code < standardAnzahl; ++code)
        QVERIFY2(erreicht.contains(code * schritteJeCode), qPrintable(QString::number(code)));
}

void TstTorkonflikte::beispieleMitTk3_data()
{
    QTest::addColumn<QString>("datei");
    const QDir ordner(QStringLiteral(TK3_BEISPIELE));
    const QStringList dateien = ordner.entryList({QStringLiteral("*.obj")}, QDir::Files, QDir::Name);
    QVERIFY(!dateien.isEmpty());
    for (const QString &name : dateien)
        QTest::newRow(qPrintable(name)) << ordner.filePath(name);
}

// 2000 triggers, one state record each; the status field stands last on the record.
void TstTorkonflikte::beispieleMitTk3()
{
    QFETCH(QString, datei);
    constexpr int trigger = 2000;
    QProcess p;
    p.start(QStringLiteral(TK3_PROGRAMM), QStringList{QStringLiteral("micro"), QStringLiteral("--microcode"),
                                                        mikrocodeDatei, QStringLiteral("--image"), datei}
                                               + QStringList(trigger, QStringLiteral("STEP")));
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QStringList zeilen = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int zustaende = 0;
    for (const QString &zeile : zeilen) {
        if (zeile.startsWith(QLatin1String("meldung\t")))
            continue;
        QVERIFY2(zeile.startsWith(QLatin1String("STEP\t")), qPrintable(zeile));
        ++zustaende;
        QVERIFY2(zeile.section(QLatin1Char('\t'), 18) != warnung,
                 qPrintable(QStringLiteral("Trigger %1: %2").arg(zustaende).arg(zeile)));
    }
    QCOMPARE(zustaende, trigger);
}

// Each program from Reset until its hlt, a stop of the data path, or 2000 triggers.
void TstTorkonflikte::zufallsprogramme()
{
    constexpr int anzahl = 1000;
    constexpr int grenze = 2000;
    QStringList fehler;
    qint64 alleTrigger = 0;
    for (quint32 seed = 1; seed <= anzahl; ++seed) {
        const QStringList zellen = TProgrammGenerator(seed).programm();
        QCOMPARE(nichtVergleichbar(zellen), QString());
        TSimulierteZeit zeit;
        zeit.aufzeichnen = false;
        TSkriptDialoge dialoge;
        TLumbra l{dialoge, zeit};
        l.mikrocodeDatei = mikrocodeDatei;
        l.versionLesen = [] { return QStringLiteral("1.0.2.0"); };
        l.FormActivate();
        QVERIFY(l.steuerwerk().mikrocodeDa());
        l.speicher().alleSetzen(zellen);
        l.ResetBtnClick();
        TSteuerwerk &sw = l.steuerwerk();
        for (int t = 1; t <= grenze; ++t) {
            const quint16 mpc = sw.mpcZaehler();
            try {
                sw.EinzelschrittBtnClick();
            } catch (const TAbbruch &) {
                break; // an address past the RAM: the data path stops
            }
            ++alleTrigger;
            if (l.datenpfad().statusText() == warnung) {
                fehler << QStringLiteral("Programm %1, Trigger %2 ab Mikroschritt %3, zuletzt %4")
                              .arg(seed)
                              .arg(t)
                              .arg(mpc, 3, 10, QLatin1Char('0'))
                              .arg(sw.mikroCodeText());
                break;
            }
            if (sw.mpcZaehler() == 11)
                break; // hlt
        }
    }
    qInfo("%d Programme, %lld Trigger", anzahl, alleTrigger);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.mid(0, 10).join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TstTorkonflikte)
#include "tst_torkonflikte.moc"
