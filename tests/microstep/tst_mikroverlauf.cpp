// lumbra's way back, "Befehl ausführen" and breakpoints on the shipped microcode: BACK
// after random actions restores each earlier state exactly (registers with their looks,
// cells, counter, row, status), the history's ends and bound, whole instructions, the
// clock stopping at a marked cell, and which paths the last micro-step used.
#include "lumbrafixture.h"
#include "textdatei.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Counts cell 100 up by one in a loop: lda, add, abs, vgl, spb, spu, ako.
const QStringList zaehlen{"0:05.100", "1:07.101", "2:06.100", "3:10.102", "4:11.006", "5:09.000",
                          "6:04.000", "7:06.100", "8:09.000", "101:00.001", "102:00.200"};

// Everything BACK puts back: what tk3 prints, the cells, and what only the window shows
// (labels, the registers' looks, outputs and inputs).
QString voll(const TLumbraFixture &f)
{
    QStringList felder{f.zustand(), f.dp.aluText(), f.dp.flagText()};
    for (int r = 0; r < 5; ++r) {
        const TSpeicherTK3 &s = f.dp.reg(TRegister(r));
        felder << QStringLiteral("%1/%2/%3/%4/%5")
                      .arg(s.eingang())
                      .arg(s.ausgang())
                      .arg(int(s.aussehen()))
                      .arg(s.tag())
                      .arg(s.beschriftung());
    }
    return felder.join(QLatin1Char('|'));
}

// Runs the actions, the window's own ones (VERLASSEN) included.
void ausfuehren(TLumbraFixture &f, const QStringList &aktionen)
{
    for (const QString &t : aktionen) {
        const auto a = lumbraAktionLesen(t, true);
        QVERIFY2(a, qPrintable(t));
        f.aktion([&] { lumbraAktionAusfuehren(f.l, *a); });
    }
}

// Actions that are recorded singly, drawn at random.
QString zufallsAktion(QRandomGenerator &zufall)
{
    static const QStringList einfach{"STEP", "STEP", "STEP", "STEP", "ET", "AT", "PT", "IT", "ERGT", "READ",
                                     "WRITE", "AKKU", "ERG", "PC", "IR", "ANZ", "PCPLUS", "ENTER"};
    switch (zufall.bounded(8)) {
    case 0: return QStringLiteral("ALU:%1").arg(zufall.bounded(8));
    case 1: return QStringLiteral("SELECT:%1").arg(zufall.bounded(12));
    default: return einfach[zufall.bounded(int(einfach.size()))];
    }
}

} // namespace

class TstMikroverlauf : public QObject
{
    Q_OBJECT
private slots:
    void zurueckNachZufallsaktionen_data();
    void zurueckNachZufallsaktionen();
    void weiterNachZurueck_data();
    void weiterNachZurueck();
    void jederMikroschrittEinzeln_data();
    void jederMikroschrittEinzeln();
    void verlaufEndet_data();
    void verlaufEndet();
    void zehntausendZurueck();
    void befehlAusfuehren();
    void befehlHoechstens300();
    void haltepunktHaeltDenTakt();
    void haltepunkteGehenMitOeffnen();
    void aktiveWege_data();
    void aktiveWege();
};

void TstMikroverlauf::zurueckNachZufallsaktionen_data()
{
    QTest::addColumn<quint32>("saat");
    for (quint32 saat : {1u, 2u, 3u, 4u, 5u, 6u})
        QTest::newRow(qPrintable(QStringLiteral("Saat %1").arg(saat))) << saat;
}

// After k actions, k BACKs go through every earlier state in reverse order; a clicked
// action that changed nothing is not recorded, so it is not counted.
void TstMikroverlauf::zurueckNachZufallsaktionen()
{
    QFETCH(quint32, saat);
    QRandomGenerator zufall(saat);
    TLumbraFixture f(QStringLiteral(TK3_MIKROCODE));
    f.zellen(zaehlen);
    QStringList fruehere{voll(f)};
    QStringList gemacht;
    for (int i = 0; i < 300; ++i) {
        const QString a = zufallsAktion(zufall);
        gemacht << a;
        const QString vorher = voll(f);
        const bool fehler = !f.tasten(a).isEmpty();
        const QString jetzt = voll(f);
        // A trigger counts even when it shows nothing new; a failed one only when it
        // changed something before it failed.
        if (jetzt != vorher || (a == QLatin1String("STEP") && !fehler))
            fruehere << jetzt;
    }
    QCOMPARE(f.l.verlauf().anzahl(), fruehere.size() - 1);
    for (qsizetype k = fruehere.size() - 2; k >= 0; --k) {
        f.tasten(QStringLiteral("BACK"));
        QVERIFY2(voll(f) == fruehere[k], qPrintable(gemacht.join(QLatin1Char(' '))));
    }
    // Nothing left: BACK changes nothing.
    QVERIFY(f.l.verlauf().leer());
    QVERIFY(!f.l.fenster().zurueckAktiv);
    f.tasten(QStringLiteral("BACK"));
    QCOMPARE(voll(f), fruehere.first());
}

void TstMikroverlauf::weiterNachZurueck_data()
{
    QTest::addColumn<QString>("folge"); // actions as tk3 micro names them; empty: drawn at random
    QTest::addColumn<quint32>("saat");
    QTest::newRow("Schritt, zurück, Schritt") << "STEP BACK STEP" << 0u;
    QTest::newRow("zwei Schritte, einer zurück, weiter") << "STEP STEP BACK STEP STEP" << 0u;
    // Read is open. Row 20 is selected, the status panel emptied (the cell check is not
    // recorded on its own: selecting row 20 once more records that state), then row 0;
    // a pass settles on row 0. Two BACKs return to row 20 with an empty panel and every
    // number as the settled pass left it: the next pass must read cell 20.
    QTest::newRow("Zeile zurück bei offenem Read")
        << "ALU:0 SELECT:20 VERLASSEN SELECT:20 SELECT:0 VERLASSEN ALU:0 BACK BACK ALU:0" << 0u;
    QTest::newRow("Akku lädt, zurück") << "AT AKKU ALU:1 BACK BACK ALU:1 STEP" << 0u;
    for (quint32 saat : {11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u})
        QTest::newRow(qPrintable(QStringLiteral("Saat %1").arg(saat))) << QString() << saat;
}

// Going on after BACK gives what the same actions give on a machine that never took the
// undone ones: the restored state is computed further from where it was, although it
// was written past the data path's setters (a pass over it must not be skipped as if
// nothing had changed since the last settled pass).
void TstMikroverlauf::weiterNachZurueck()
{
    QFETCH(QString, folge);
    QFETCH(quint32, saat);
    QStringList aktionen = folge.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QRandomGenerator zufall(saat);
    if (aktionen.isEmpty()) {
        for (int i = 0; i < 200; ++i)
            aktionen << (zufall.bounded(4) == 0   ? QStringLiteral("BACK")
                         : zufall.bounded(8) == 0 ? QStringLiteral("VERLASSEN")
                                                  : zufallsAktion(zufall));
    }
    TLumbraFixture f(QStringLiteral(TK3_MIKROCODE));
    f.zellen(zaehlen);
    // The actions each recorded state follows, the first before any recorded one. An
    // action that is not recorded changed nothing; it joins the last recorded one.
    QList<QStringList> abschnitte{{}};
    const auto vergleichen = [&](qsizetype bis) {
        TLumbraFixture neu(QStringLiteral(TK3_MIKROCODE));
        neu.zellen(zaehlen);
        for (const QStringList &a : abschnitte)
            ausfuehren(neu, a);
        QVERIFY2(voll(f) == voll(neu), qPrintable(aktionen.first(bis).join(QLatin1Char(' '))));
    };
    for (qsizetype i = 0; i < aktionen.size(); ++i) {
        const QString &a = aktionen[i];
        const int vorher = f.l.verlauf().anzahl();
        ausfuehren(f, {a});
        const int nachher = f.l.verlauf().anzahl();
        if (a == QLatin1String("BACK")) {
            QCOMPARE(nachher, qMax(vorher - 1, 0));
            if (vorher > 0)
                abschnitte.removeLast();
            // What follows BACK shows whether the pass after it looked at the restored state.
            continue;
        }
        if (nachher > vorher)
            abschnitte.append({a});
        else
            abschnitte.last().append(a);
        QCOMPARE(abschnitte.size() - 1, qsizetype(nachher));
        if (i > 0 && aktionen[i - 1] == QLatin1String("BACK"))
            vergleichen(i + 1);
        if (QTest::currentTestFailed())
            return;
    }
    vergleichen(aktionen.size());
}

void TstMikroverlauf::jederMikroschrittEinzeln_data()
{
    QTest::addColumn<QString>("aktion");
    QTest::newRow("STEP:40") << "STEP:40";
    QTest::newRow("BEFEHL") << "BEFEHL";
}

// Within STEP:N and "Befehl ausführen" every trigger is recorded on its own.
void TstMikroverlauf::jederMikroschrittEinzeln()
{
    QFETCH(QString, aktion);
    TLumbraFixture f(QStringLiteral(TK3_MIKROCODE));
    f.zellen(zaehlen);
    TLumbraFixture einzeln(QStringLiteral(TK3_MIKROCODE));
    einzeln.zellen(zaehlen);
    f.tasten(QStringLiteral("STEP:7"));
    einzeln.tasten(QStringLiteral("STEP:7"));
    const int vorher = f.l.verlauf().anzahl();
    f.tasten(aktion);
    const int schritte = f.l.verlauf().anzahl() - vorher;
    QVERIFY(schritte > 1);
    QStringList zustaende{voll(einzeln)};
    for (int i = 0; i < schritte; ++i) {
        einzeln.tasten(QStringLiteral("STEP"));
        zustaende << voll(einzeln);
    }
    QCOMPARE(voll(f), zustaende.last());
    for (int i = schritte - 1; i >= 0; --i) {
        f.tasten(QStringLiteral("BACK"));
        QCOMPARE(voll(f), zustaende[i]);
    }
}

void TstMikroverlauf::verlaufEndet_data()
{
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<int>("danach"); // states recorded after it
    QTest::newRow("Zelle getippt") << "EDIT:50=01.001" << 0;
    QTest::newRow("Reset") << "RESET" << 0;
    QTest::newRow("Mikrocode übernommen") << "MIKROCODE" << 0;
    QTest::newRow("Öffnen") << "OEFFNEN" << 0;
    // Actions that change nothing of the machine keep it and add nothing.
    QTest::newRow("Taktrate") << "TAKTRATE:5" << 3;
    QTest::newRow("keine Operation wie vorher") << "ALU:0" << 3;
    QTest::newRow("Zellprüfung") << "VERLASSEN" << 3;
}

void TstMikroverlauf::verlaufEndet()
{
    QFETCH(QString, aktion);
    QFETCH(int, danach);
    TLumbraFixture f(QStringLiteral(TK3_MIKROCODE));
    f.zellen(zaehlen);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("a.obj"));
    f.l.speicher().speichern(0, QStringLiteral("05.100"));
    f.l.ram().schreiben(datei);
    f.dialoge.dateiAntworten << datei;
    f.tasten(QStringLiteral("STEP STEP ET"));
    QCOMPARE(f.l.verlauf().anzahl(), 3);
    QVERIFY(f.l.fenster().zurueckAktiv);
    const auto a = lumbraAktionLesen(aktion, true);
    QVERIFY(a);
    f.aktion([&] { lumbraAktionAusfuehren(f.l, *a); });
    QCOMPARE(f.l.verlauf().anzahl(), danach);
    QCOMPARE(f.l.fenster().zurueckAktiv, danach > 0);
    const QString nachher = voll(f);
    if (danach == 0) {
        f.tasten(QStringLiteral("BACK"));
        QCOMPARE(voll(f), nachher);
    }
}

// The ring keeps the last 10,000 states: the 10,001st BACK changes nothing.
void TstMikroverlauf::zehntausendZurueck()
{
    TLumbraFixture f(QStringLiteral(TK3_MIKROCODE));
    f.zellen(zaehlen);
    TLumbraFixture vergleich(QStringLiteral(TK3_MIKROCODE));
    vergleich.zellen(zaehlen);
    f.tasten(QStringLiteral("STEP:10050"));
    vergleich.tasten(QStringLiteral("STEP:50"));
    QCOMPARE(f.l.verlauf().anzahl(), TMikroVerlauf::tiefe);
    for (int i = 0; i < TMikroVerlauf::tiefe; ++i)
        f.l.Mikroschrittzurueck1Click();
    QCOMPARE(voll(f), voll(vergleich));
    f.tasten(QStringLiteral("BACK"));
    QCOMPARE(voll(f), voll(vergleich));
}

// From one fetch to the next: the same as the single triggers up to the counter at 1.
void TstMikroverlauf::befehlAusfuehren()
{
    TLumbraFixture f(QStringLiteral(TK3_MIKROCODE));
    f.zellen(zaehlen);
    TLumbraFixture einzeln(QStringLiteral(TK3_MIKROCODE));
    einzeln.zellen(zaehlen);
    for (int befehl = 1; befehl <= 12; ++befehl) {
        f.tasten(QStringLiteral("BEFEHL"));
        int trigger = 0;
        do {
            einzeln.tasten(QStringLiteral("STEP"));
            ++trigger;
        } while (einzeln.sw.mpcZaehler() != 1);
        QVERIFY(trigger <= TLumbra::befehlHoechstens);
        QCOMPARE(voll(f), voll(einzeln));
    }
    // Twelve instructions: the loop ran twice, counted twice and jumped back to cell 0.
    QCOMPARE(f.inhalt(TRegister::PC), quint16(0));
    QCOMPARE(f.l.speicher().zelle(100), QStringLiteral("00.002"));
}

// A microcode whose code 1 dispatches to itself at its last step never fetches again:
// "Befehl ausführen" ends after 300 triggers.
void TstMikroverlauf::befehlHoechstens300()
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("m.dat"));
    const QString nichts(18, QLatin1Char('0'));
    const QString holen = QStringLiteral("000010000000100000");
    const QString laden = QStringLiteral("000010000001100000");
    QStringList zeilen{QStringLiteral("2")};
    for (int block = 0; block < 2; ++block) {
        zeilen << QStringLiteral("hol") << holen << laden;
        for (int s = 2; s < 10; ++s)
            zeilen << nichts;
        zeilen << QStringLiteral("dreh");
        for (int s = 0; s < 9; ++s)
            zeilen << holen;
        zeilen << laden;
    }
    zeilenSchreiben(datei, zeilen);
    TLumbraFixture f(datei);
    f.zellen({"0:01.000"});
    QCOMPARE(f.tasten(QStringLiteral("BEFEHL")), QStringList());
    QCOMPARE(f.l.verlauf().anzahl(), TLumbra::befehlHoechstens);
    QVERIFY(f.sw.mpcZaehler() != 1);
}

// The clock runs on until a fetch begins with PC on a marked cell; the tick that
// fetches from it runs first. "Befehl ausführen" names the mark where it ends.
void TstMikroverlauf::haltepunktHaeltDenTakt()
{
    TLumbraFixture f(QStringLiteral(TK3_MIKROCODE));
    f.zellen(zaehlen);
    f.tasten(QStringLiteral("BEFEHL"));
    QCOMPARE(f.inhalt(TRegister::PC), quint16(1));
    f.l.haltepunktUmschalten(1);
    f.l.haltepunktUmschalten(4);
    f.l.StartBtnClick();
    int ticks = 0;
    while (f.l.fenster().taktLaeuft && ticks < 1000) {
        f.aktion([&] { f.l.tick(); });
        ++ticks;
    }
    QVERIFY(!f.l.fenster().taktLaeuft);
    QVERIFY(f.l.fenster().startAktiv);
    QVERIFY(f.l.fenster().werkzeugleisteAktiv);
    QCOMPARE(f.sw.mpcZaehler(), quint16(1));
    QCOMPARE(f.inhalt(TRegister::PC), quint16(4));
    QCOMPARE(f.l.fenster().haltText, QStringLiteral("Haltepunkt bei Zelle 004"));
    // A hint of what the mouse is over does not take it away; the next trigger does.
    f.l.Hinweis(THinweisElement::PC);
    f.l.Hinweis(THinweisElement::Fenster);
    QCOMPARE(f.l.fenster().haltText, QStringLiteral("Haltepunkt bei Zelle 004"));
    f.tasten(QStringLiteral("STEP"));
    QCOMPARE(f.l.fenster().haltText, QString());

    // Started by the menu, the clock stops the same way and touches nothing else.
    f.l.haltepunktUmschalten(4);
    f.l.Programmstarten1Click();
    while (f.l.fenster().taktLaeuft && ticks < 5000) {
        f.aktion([&] { f.l.tick(); });
        ++ticks;
    }
    QVERIFY(!f.l.fenster().taktLaeuft);
    QCOMPARE(f.inhalt(TRegister::PC), quint16(1));

    f.l.Hinweis(THinweisElement::Fenster);
    f.tasten(QStringLiteral("BEFEHL BEFEHL BEFEHL"));
    QCOMPARE(f.inhalt(TRegister::PC), quint16(4));
    QCOMPARE(f.l.fenster().haltText, QString());
    f.l.haltepunktUmschalten(4);
    f.tasten(QStringLiteral("BEFEHL BEFEHL BEFEHL BEFEHL BEFEHL BEFEHL"));
    QCOMPARE(f.inhalt(TRegister::PC), quint16(4));
    QCOMPARE(f.l.fenster().haltText, QStringLiteral("Haltepunkt bei Zelle 004"));
    // Stepping back leaves the stop it describes.
    f.tasten(QStringLiteral("BACK"));
    QCOMPARE(f.l.fenster().haltText, QString());
}

// New cells lose the marks; Reset keeps them (it does not touch the cells).
void TstMikroverlauf::haltepunkteGehenMitOeffnen()
{
    TLumbraFixture f(QStringLiteral(TK3_MIKROCODE));
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("a.obj"));
    f.l.ram().schreiben(datei);
    f.l.haltepunktUmschalten(3);
    f.l.haltepunktUmschalten(127);
    f.l.haltepunktUmschalten(128); // no such cell
    QVERIFY(f.l.haltepunkt(3) && f.l.haltepunkt(127) && !f.l.haltepunkt(128));
    f.tasten(QStringLiteral("RESET"));
    QVERIFY(f.l.haltepunkt(3));
    f.dialoge.dateiAntworten << datei;
    f.l.ffnen1Click();
    QVERIFY(!f.l.haltepunkt(3) && !f.l.haltepunkt(127));
}

void TstMikroverlauf::aktiveWege_data()
{
    QTest::addColumn<QString>("aktionen");
    QTest::addColumn<QString>("tore");   // active gates: ET AT PT IT ErgT Read Write
    QTest::addColumn<QString>("busse");  // active buses: internal, external, address
    // Micro-step 0 opened PT, Read and ET: all three carried a value.
    QTest::newRow("nach dem Start") << "" << "1010010" << "111";
    // A gate closed by the action counts: it was open when the action began.
    QTest::newRow("ET zu") << "ET" << "1010010" << "111";
    QTest::newRow("dann PT zu") << "ET PT" << "0010010" << "011";
    QTest::newRow("dann IT auf") << "ET PT IT" << "0001010" << "011";
    QTest::newRow("dann AT auf") << "ET AT" << "0110010" << "011";
    QTest::newRow("dann ErgT auf") << "ET ERGT" << "0010110" << "111";
    // Reset closes every gate; its micro-step 0 opens them again.
    QTest::newRow("Reset") << "ET PT RESET" << "1010010" << "111";
}

void TstMikroverlauf::aktiveWege()
{
    QFETCH(QString, aktionen);
    QFETCH(QString, tore);
    QFETCH(QString, busse);
    TLumbraFixture f(QStringLiteral(TK3_MIKROCODE));
    f.zellen(zaehlen);
    f.tasten(aktionen);
    QString ist, bus;
    for (int t = 0; t < anzahlTore; ++t)
        ist += f.dp.torAktiv(TTor(t)) ? QLatin1Char('1') : QLatin1Char('0');
    for (TBus b : {TBus::Intern, TBus::Extern, TBus::Adresse})
        bus += f.dp.busAktiv(b) ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(ist, tore);
    QCOMPARE(bus, busse);
    QCOMPARE(f.dp.busWert(TBus::Extern), f.dp.externerBus);
    QCOMPARE(f.dp.busWert(TBus::Intern), f.dp.internerBus);
    QCOMPARE(f.dp.busWert(TBus::Adresse), f.dp.ramAdresse);
}

QTEST_GUILESS_MAIN(TstMikroverlauf)
#include "tst_mikroverlauf.moc"
