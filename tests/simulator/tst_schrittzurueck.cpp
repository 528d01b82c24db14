// Step back: every part an instruction changes comes back as it was (cells, Akku, pc,
// display, keypad, interrupt, output lines, the edited flag), over STEP and RUN, for
// random programs, up to the ring's limit; and what ends the history.
#include "maschinenfixture.h"
#include "zahlen.h"

#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

// What step back must give back, as lines that show where two states differ.
QStringList stand(const TMaschinenFixture &f)
{
    const TMaschinenZustand &z = f.m.zustand();
    QStringList s{QStringLiteral("anzeige %1").arg(f.m.anzeige()),
                  QStringLiteral("pc %1 ruecksprung %2").arg(z.pc).arg(z.ruecksprung),
                  QStringLiteral("akku %1.%2 flag %3").arg(z.akkuBefehl).arg(z.akkuWert).arg(z.flag),
                  QStringLiteral("ir gesperrt %1 anstehend %2 e1 %3/%4")
                      .arg(z.irGesperrt)
                      .arg(z.irAnstehend)
                      .arg(z.e1Alt)
                      .arg(z.e1Neu),
                  QStringLiteral("eingabe %1 weiter %2 gestoppt %3").arg(z.eingabeLaeuft).arg(z.weiterZeigen).arg(z.gestoppt),
                  QStringLiteral("geaendert %1").arg(f.m.ram().geaendert()),
                  QStringLiteral("ausgaenge %1%2%3").arg(f.pins.ausgaenge[0]).arg(f.pins.ausgaenge[1]).arg(f.pins.ausgaenge[2])};
    const QStringList &zellen = f.m.speicher().zellen();
    for (int a = 0; a < zellen.size(); ++a) {
        if (zellen[a] != QLatin1String("00.000"))
            s << QStringLiteral("%1:%2").arg(a).arg(zellen[a]);
    }
    return s;
}

// A random program of instructions that need no port, with operands mostly inside the
// memory and now and then a word that is none or a cell that does not convert.
QStringList zufallsProgramm(quint32 saat)
{
    std::mt19937 zufall(saat);
    const int befehle[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 21, 23, 1, 18};
    QStringList zellen;
    for (int a = 0; a < 128; ++a) {
        const int art = int(zufall() % 20);
        if (art == 0) {
            zellen << QStringLiteral("x%1").arg(a); // does not convert
            continue;
        }
        const int befehl = befehle[zufall() % std::size(befehle)];
        // Mostly small values (0 and 1 for neg and und, small delays), addresses near by.
        const int wert = befehl == 3 ? int(zufall() % 4) : art < 4 ? int(zufall() % 200) : int(zufall() % 24);
        zellen << speicherwort(quint16(befehl), quint16(wert));
    }
    return zellen;
}

} // namespace

class TstSchrittZurueck : public QObject
{
    Q_OBJECT
private slots:
    void einBefehlZurueck_data();
    void einBefehlZurueck();
    void zufallsprogrammeSchrittweise_data();
    void zufallsprogrammeSchrittweise();
    void runZurueck();
    void ringGrenze();
    void wasDenVerlaufBeendet_data();
    void wasDenVerlaufBeendet();
    void bearbeitungenImVerlauf_data();
    void bearbeitungenImVerlauf();
    void tippenInEineZelleIstEineBearbeitung();
    void interruptNurMitMenue();
    void nichtWaehrendDesLaufs();
    void kurzformenDerTexte_data();
    void kurzformenDerTexte();
};

void TstSchrittZurueck::einBefehlZurueck_data()
{
    QTest::addColumn<QStringList>("zellen"); // "ADR:TEXT"
    QTest::addColumn<QString>("vorher");     // keys before the step, from the reset
    QTest::addColumn<QString>("schritt");    // the keys whose instructions are taken back
    QTest::addColumn<int>("zurueck");        // how many

    QTest::newRow("ako") << QStringList{"0:04.017"} << "" << "STEP" << 1;
    QTest::newRow("lda") << QStringList{"0:05.010", "10:17.002"} << "" << "STEP" << 1;
    QTest::newRow("abs") << QStringList{"0:04.009", "1:06.010", "10:5.1"} << "STEP" << "STEP" << 1;
    QTest::newRow("ais") << QStringList{"0:04.009", "1:20.011", "11:00.012", "12:abc"} << "STEP" << "STEP" << 1;
    QTest::newRow("rpc") << QStringList{"0:22.010"} << "COM" << "STEP" << 1;
    QTest::newRow("add mit Fehler 6") << QStringList{"0:04.255", "1:07.010", "10:00.001"} << "STEP" << "STEP" << 1;
    QTest::newRow("hlt") << QStringList{"0:01.000"} << "" << "STEP" << 1;
    QTest::newRow("anz nach ACC") << QStringList{"0:04.003", "1:02.000"} << "STEP ACC" << "STEP" << 1;
    QTest::newRow("vgl") << QStringList{"0:10.010"} << "" << "STEP" << 1;
    QTest::newRow("spu") << QStringList{"0:09.100"} << "" << "STEP" << 1;
    QTest::newRow("vzg") << QStringList{"0:03.250"} << "" << "STEP" << 1;
    QTest::newRow("Ziffern vor STEP") << QStringList{"0:04.017"} << "1 2" << "STEP" << 1;
    QTest::newRow("OUT vor STEP") << QStringList{"0:04.017"} << "OUT" << "STEP" << 1;
    QTest::newRow("gespeicherte Datei") << QStringList{"0:06.010"} << "1 2 3 4 5 INP" << "SPEICHERN STEP" << 1;
    QTest::newRow("cpa schreibt die Leitung wieder") << QStringList{"0:04.001", "1:17.002"} << "COM STEP" << "STEP" << 1;
    QTest::newRow("cpe") << QStringList{"0:16.001"} << "COM" << "STEP" << 1;
    QTest::newRow("ret schaltet ein") << QStringList{"0:23.010", "10:00.005"} << "COM IRLH IRAUS IRLH 0 0 0 PC"
                                      << "STEP" << 1;
    QTest::newRow("Interrupteinstieg") << QStringList{"0:04.005", "3:04.007"} << "COM IRLH 0 0 3 PC IRANSTEHEND"
                                       << "STEP" << 1;
    QTest::newRow("Konvertierung bricht lda ab") << QStringList{"0:05.010", "10:x.004"} << "" << "STEP" << 1;
    QTest::newRow("drei Schritte") << QStringList{"0:04.001", "1:06.020", "2:02.000"} << "" << "STEP STEP STEP" << 3;
    QTest::newRow("RUN bis hlt") << QStringList{"0:04.001", "1:06.020", "2:02.000", "3:01.000"} << "" << "RUN" << 4;
    QTest::newRow("RUN bis Fehler") << QStringList{"0:04.001", "1:06.020", "2:18.000"} << "" << "RUN" << 3;
    QTest::newRow("RUN, STOP an der Grenze") << QStringList{"0:04.001", "1:09.000"} << "" << "RUN" << 5;
}

void TstSchrittZurueck::einBefehlZurueck()
{
    QFETCH(QStringList, zellen);
    QFETCH(QString, vorher);
    QFETCH(QString, schritt);
    QFETCH(int, zurueck);

    TMaschinenFixture f;
    f.m.laufGrenze = 5;
    f.zellen(zellen);
    f.dialoge.dateiAntworten << QTemporaryDir().filePath(QStringLiteral("x.obj"));
    // IRANSTEHEND: an edge was seen, the next instruction is the one at 0.
    const bool anstehend = vorher.endsWith(QLatin1String("IRANSTEHEND"));
    f.tasten(vorher.chopped(anstehend ? 11 : 0));
    if (anstehend)
        f.m.zustandEinrichten([](TMaschinenZustand &z) { z.irAnstehend = true; });
    // The port was opened before: an output line has a level to come back to.
    const QStringList davor = stand(f);
    const int davorAnzahl = f.m.verlauf().anzahl();
    const qsizetype geschrieben = f.pins.geschrieben.size();
    f.tasten(schritt);
    QVERIFY(stand(f) != davor);
    QCOMPARE(f.m.verlauf().anzahl(), davorAnzahl + zurueck);
    for (int i = 0; i < zurueck; ++i) {
        QVERIFY(f.m.zurueckMoeglich());
        QCOMPARE(f.tasten(QStringLiteral("BACK")), QStringList{});
    }
    QCOMPARE(stand(f), davor);
    QCOMPARE(f.m.zurueckMoeglich(), davorAnzahl > 0);
    if (QTest::currentDataTag() == QLatin1String("cpa schreibt die Leitung wieder")) {
        // Written again to the port: TTL maps logical 0 to 1.
        QCOMPARE(f.pins.geschrieben.size(), geschrieben + 2);
        QCOMPARE(f.pins.geschrieben.last().nr, 2);
        QCOMPARE(f.pins.geschrieben.last().wert, 1);
    }
}

void TstSchrittZurueck::zufallsprogrammeSchrittweise_data()
{
    QTest::addColumn<quint32>("saat");
    for (quint32 saat : {1u, 2u, 3u, 17u, 99u, 2024u})
        QTest::newRow(qPrintable(QStringLiteral("Saat %1").arg(saat))) << saat;
}

// k steps back equal the state k steps before, after every number of steps.
void TstSchrittZurueck::zufallsprogrammeSchrittweise()
{
    QFETCH(quint32, saat);
    TMaschinenFixture f;
    f.programm(zufallsProgramm(saat));
    QList<QStringList> staende{stand(f)};
    for (int i = 0; i < 60; ++i) {
        f.tasten(QStringLiteral("STEP"));
        staende << stand(f);
    }
    for (int k = 60; k > 0; --k) {
        f.tasten(QStringLiteral("BACK"));
        QCOMPARE(stand(f), staende[k - 1]);
    }
}

// A RUN is taken back instruction by instruction, into the states STEP would pass.
void TstSchrittZurueck::runZurueck()
{
    // 0: ako 0, 1: neg, 2: abs 10, 3: anz, 4: spu 1: cell 10 and the display toggle.
    const QStringList programm{"04.000", "14.000", "06.010", "02.000", "09.001"};
    TMaschinenFixture schritte;
    schritte.programm(programm);
    QList<QStringList> staende{stand(schritte)};
    for (int i = 0; i < 23; ++i) {
        schritte.tasten(QStringLiteral("STEP"));
        staende << stand(schritte);
    }

    TMaschinenFixture f;
    f.programm(programm);
    f.m.laufGrenze = 23;
    f.tasten(QStringLiteral("RUN"));
    QCOMPARE(f.m.verlauf().anzahl(), 23);
    // The display differs: STEP ends on the next address, a RUN shows only what anz and
    // STOP wrote. All the rest is the same.
    for (int k = 22; k >= 0; --k) {
        f.tasten(QStringLiteral("BACK"));
        QCOMPARE(stand(f).mid(1), staende[k].mid(1));
    }
    QCOMPARE(f.m.anzeige(), QStringLiteral("P   .000"));
}

// The ring holds the last 10,000 instructions; the oldest go.
void TstSchrittZurueck::ringGrenze()
{
    const QStringList programm{"14.000", "06.010", "09.000"}; // neg, abs 10, spu 0
    const int davor = 7;
    TMaschinenFixture vergleich;
    vergleich.programm(programm);
    vergleich.m.laufGrenze = davor;
    vergleich.tasten(QStringLiteral("RUN"));

    TMaschinenFixture f;
    f.programm(programm);
    f.m.laufGrenze = TMaschinenVerlauf::groesse + davor;
    f.tasten(QStringLiteral("RUN"));
    QCOMPARE(f.m.verlauf().anzahl(), TMaschinenVerlauf::groesse);
    for (int i = 0; i < TMaschinenVerlauf::groesse; ++i)
        f.m.Schrittzurueck1Click();
    QVERIFY(!f.m.zurueckMoeglich());
    // The state before the oldest instruction kept: after the first seven.
    QVERIFY(f.m.zustand() == vergleich.m.zustand());
    QCOMPARE(f.m.speicher().zellen(), vergleich.m.speicher().zellen());
    f.m.Schrittzurueck1Click();
    QVERIFY(f.m.zustand() == vergleich.m.zustand());
    // The ring is used again after going back.
    f.tasten(QStringLiteral("STEP STEP"));
    QCOMPARE(f.m.verlauf().anzahl(), 2);
    QVERIFY(f.m.verlauf().bytes() <= std::size_t(TMaschinenVerlauf::groesse) * 64);
}

void TstSchrittZurueck::wasDenVerlaufBeendet_data()
{
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<bool>("beendet");
    QTest::newRow("INP") << "0 4 0 0 1 INP" << true;
    QTest::newRow("Zelle in der Tabelle") << "TABELLE" << true;
    QTest::newRow("Assembler") << "ASSEMBLER" << true;
    QTest::newRow("Oeffnen") << "OEFFNEN" << true;
    QTest::newRow("Neu") << "NEU" << true;
    QTest::newRow("RAM loeschen") << "RAMLOESCHEN" << true;
    QTest::newRow("Oeffnen abgebrochen") << "ABBRUCH" << false;
    QTest::newRow("Tasten") << "ACC 1 2 PC OUT CLR" << false;
    QTest::newRow("Port") << "COM IRLH IRAUS COMAUS" << false;
}

void TstSchrittZurueck::wasDenVerlaufBeendet()
{
    QFETCH(QString, aktion);
    QFETCH(bool, beendet);

    QTemporaryDir ordner;
    TMaschinenFixture f;
    f.programm({"04.001", "06.010"});
    const QString datei = ordner.filePath(QStringLiteral("x.obj"));
    f.m.ram().schreiben(datei);
    int meldungen = 0;
    QObject::connect(&f.m, &TMaschine::verlaufBeendet, [&] { ++meldungen; });
    f.tasten(QStringLiteral("STEP STEP"));
    QVERIFY(f.m.zurueckMoeglich());
    if (aktion == QLatin1String("TABELLE")) {
        f.m.speichern(50, QStringLiteral("01.000")); // what the table does with a typed text
    } else if (aktion == QLatin1String("ASSEMBLER")) {
        f.m.speicher().alleSetzen(QStringList(128, QStringLiteral("01.000"))); // "Übernehmen"
    } else if (aktion == QLatin1String("OEFFNEN") || aktion == QLatin1String("ABBRUCH")) {
        f.dialoge.dateiAntworten << (aktion == QLatin1String("OEFFNEN") ? datei : QString());
        f.tasten(QStringLiteral("OEFFNEN"));
    } else {
        f.tasten(aktion);
    }
    QCOMPARE(f.m.zurueckMoeglich(), !beendet);
    QCOMPARE(meldungen, beendet ? 1 : 0);
    if (beendet) {
        const QStringList danach = stand(f);
        f.tasten(QStringLiteral("BACK"));
        QCOMPARE(stand(f), danach);
    }
}

void TstSchrittZurueck::bearbeitungenImVerlauf_data()
{
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<bool>("beendet");
    QTest::newRow("INP") << "0 4 0 0 1 INP" << false;
    QTest::newRow("Zelle in der Tabelle") << "TABELLE" << false;
    QTest::newRow("Assembler") << "ASSEMBLER" << false;
    QTest::newRow("RAM loeschen") << "RAMLOESCHEN" << false;
    QTest::newRow("Oeffnen") << "OEFFNEN" << true;
    QTest::newRow("Neu") << "NEU" << true;
}

// As the window keeps it: an edit of cells is an entry of the history, in order with the
// instructions; taking it back restores the cells and the edited flag, and
// "Wiederholen" makes it again. Files and "Neu" still end the history.
void TstSchrittZurueck::bearbeitungenImVerlauf()
{
    QFETCH(QString, aktion);
    QFETCH(bool, beendet);

    QTemporaryDir ordner;
    TMaschinenFixture f;
    f.m.bearbeitungenImVerlauf = true;
    f.programm({"04.001", "06.010"});
    const QString datei = ordner.filePath(QStringLiteral("x.obj"));
    f.m.ram().schreiben(datei);
    f.tasten(QStringLiteral("STEP"));
    const QStringList nachEinemSchritt = stand(f);
    f.tasten(QStringLiteral("STEP"));
    const QStringList zellenVorher = f.m.speicher().zellen();
    const bool geaendertVorher = f.m.ram().geaendert();
    if (aktion == QLatin1String("TABELLE")) {
        f.m.zellenBearbeiten([&] { f.m.speichern(50, QStringLiteral("01.000")); });
    } else if (aktion == QLatin1String("ASSEMBLER")) {
        f.m.zellenBearbeiten([&] { f.m.speicher().alleSetzen(QStringList(128, QStringLiteral("01.000"))); });
    } else if (aktion == QLatin1String("OEFFNEN")) {
        f.dialoge.dateiAntworten << datei;
        f.tasten(QStringLiteral("OEFFNEN"));
    } else {
        f.tasten(aktion);
    }
    QCOMPARE(f.m.zurueckMoeglich(), !beendet);
    if (beendet)
        return;
    const QStringList zellenDanach = f.m.speicher().zellen();
    QVERIFY(zellenDanach != zellenVorher);
    QVERIFY(!f.m.wiederholenMoeglich());
    f.tasten(QStringLiteral("RUECKGAENGIG"));
    QCOMPARE(f.m.speicher().zellen(), zellenVorher);
    QCOMPARE(f.m.ram().geaendert(), geaendertVorher);
    QVERIFY(f.m.wiederholenMoeglich());
    f.tasten(QStringLiteral("WIEDERHOLEN"));
    QCOMPARE(f.m.speicher().zellen(), zellenDanach);
    QVERIFY(!f.m.wiederholenMoeglich());
    // Back past the edit and the second step; nothing can be made again after a step.
    f.tasten(QStringLiteral("BACK"));
    QCOMPARE(f.m.speicher().zellen(), zellenVorher);
    f.tasten(QStringLiteral("BACK"));
    QCOMPARE(stand(f), nachEinemSchritt);
    QVERIFY(!f.m.wiederholenMoeglich());
}

// What is typed into one cell until its editor closes is one entry; typing back to the
// text it had (Escape) leaves no entry; a step closes the edit.
void TstSchrittZurueck::tippenInEineZelleIstEineBearbeitung()
{
    TMaschinenFixture f;
    f.m.bearbeitungenImVerlauf = true;
    f.programm({"04.001", "06.010"});
    const auto tippen = [&](quint16 zelle, const QString &text) {
        f.m.zellenBearbeiten([&] { f.m.speichern(zelle, text); });
    };
    for (const char *t : {"0", "05", "05.", "05.1"})
        tippen(7, QString::fromLatin1(t));
    QCOMPARE(f.m.verlauf().anzahl(), 1);
    f.tasten(QStringLiteral("RUECKGAENGIG"));
    QCOMPARE(f.m.speicher().zelle(7), QStringLiteral("00.000"));
    QVERIFY(!f.m.zurueckMoeglich());

    tippen(7, QStringLiteral("4"));
    tippen(7, QStringLiteral("00.000")); // Escape puts back the text
    QCOMPARE(f.m.verlauf().anzahl(), 0);

    tippen(7, QStringLiteral("4"));
    f.m.bearbeitungAbschliessen();
    tippen(7, QStringLiteral("5"));
    QCOMPARE(f.m.verlauf().anzahl(), 2);
    f.tasten(QStringLiteral("STEP"));
    tippen(7, QStringLiteral("6"));
    QCOMPARE(f.m.verlauf().anzahl(), 4);
    f.tasten(QStringLiteral("RUECKGAENGIG RUECKGAENGIG"));
    QCOMPARE(int(f.m.zustand().pc), 0);
    QCOMPARE(f.m.speicher().zelle(7), QStringLiteral("5"));

    // Keys after an edit change the display (texts of no short form among them): the
    // edit's entry keeps none of it, and gives back only its cell.
    f.m.bearbeitungAbschliessen();
    f.tasten(QStringLiteral("1 2"));
    tippen(9, QStringLiteral("kein Wort"));
    f.tasten(QStringLiteral("3 ACC"));
    const QString anzeige = f.m.anzeige();
    f.tasten(QStringLiteral("RUECKGAENGIG"));
    QCOMPARE(f.m.speicher().zelle(9), QStringLiteral("00.000"));
    QCOMPARE(f.m.anzeige(), anzeige);
    f.tasten(QStringLiteral("WIEDERHOLEN"));
    QCOMPARE(f.m.speicher().zelle(9), QStringLiteral("kein Wort"));
}

// Step back takes the interrupt back as it was, but not past the menu: with "kein
// Interrupt" ticked since, interrupts stay off.
void TstSchrittZurueck::interruptNurMitMenue()
{
    TMaschinenFixture f;
    f.zellen({"0:04.001", "1:04.002"});
    f.m.COM11Click(1);
    f.tasten(QStringLiteral("IRLH STEP"));
    QVERIFY(!f.m.zustand().irGesperrt);
    f.tasten(QStringLiteral("IRAUS BACK"));
    QVERIFY(f.m.zustand().irGesperrt);
    f.tasten(QStringLiteral("STEP IRLH STEP IRAUS IRLH BACK"));
    QVERIFY(!f.m.zustand().irGesperrt);
}

void TstSchrittZurueck::nichtWaehrendDesLaufs()
{
    TMaschinenFixture f;
    f.programm({"04.001", "03.100", "09.000"});
    f.m.selbstAntreiben = false;
    f.tasten(QStringLiteral("STEP RUN"));
    // RUN waits in the delay of vzg.
    QCOMPARE(f.m.scheibe(0).ende, TMaschine::TScheibenEnde::Warten);
    QVERIFY(f.m.laeuft());
    QVERIFY(!f.m.zurueckMoeglich());
    QStringList davor = stand(f);
    f.m.Schrittzurueck1Click();
    QCOMPARE(stand(f), davor);
    f.zeit.vorruecken(100.0);
    f.m.scheibe(0);
    f.tasten(QStringLiteral("STOP"));
    f.m.scheibe(0);
    QVERIFY(!f.m.arbeitet());
    QVERIFY(f.m.zurueckMoeglich());
    // Nor inside a STEP's delay.
    f.tasten(QStringLiteral("0 0 1 PC STEP"));
    QVERIFY(f.m.imBefehl());
    QVERIFY(!f.m.zurueckMoeglich());
    davor = stand(f);
    f.m.Schrittzurueck1Click();
    QCOMPARE(stand(f), davor);
}

void TstSchrittZurueck::kurzformenDerTexte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kurz");
    QTest::newRow("Wort") << "05.017" << true;
    QTest::newRow("Wort 99.999") << "99.999" << true;
    QTest::newRow("Akku") << "A00.008" << true;
    QTest::newRow("Zelle") << "C09.000" << true;
    QTest::newRow("INP") << "E01.005" << true;
    QTest::newRow("Adresse") << "P   .003" << true;
    QTest::newRow("Adresse 65535") << "P   .65535" << true;
    QTest::newRow("Adresse 1000") << "P   .1000" << true;
    QTest::newRow("Fehler") << "F   .006" << true;
    QTest::newRow("fuehrende Null lang") << "P   .0100" << false;
    QTest::newRow("zu gross") << "P   .65536" << false;
    QTest::newRow("gelöscht") << "      ." << false;
    QTest::newRow("Eingabe") << "12" << false;
    QTest::newRow("leer") << "" << false;
    QTest::newRow("Zeichen") << "5.123" << false;
    QTest::newRow("Minus statt Punkt") << "05-123" << false;
    QTest::newRow("anderer Buchstabe") << "X05.123" << false;
    QTest::newRow("Ziffern mit Zeichen") << "0a.123" << false;
}

// A text is kept in a short form only where it comes back exactly.
void TstSchrittZurueck::kurzformenDerTexte()
{
    QFETCH(QString, text);
    QFETCH(bool, kurz);
    const quint32 gepackt = TVerlaufText::packen(text);
    QCOMPARE(gepackt != 0, kurz);
    if (kurz)
        QCOMPARE(TVerlaufText::auspacken(gepackt), text);
}

QTEST_GUILESS_MAIN(TstSchrittZurueck)
#include "tst_schrittzurueck.moc"
