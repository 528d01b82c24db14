// The upload's pulse train on simulated time, decoded back from the RTS changes the
// serial lines saw: timing of every phase, byte order, the display countdown, the abort
// by CLR between cells, the instruction box and its text when the kit presses CAL, the box
// closed, a cell that does not convert, and no port open.
#include "comfixture.h"
#include "upload.h"
#include "zahlen.h"

#include <QtTest>

namespace {

// A machine with port 1 open (without the menu's rest level) and the upload on it.
struct TUploadFixture : TMaschineMitCom
{
    TUpload upload{m.uploadAnschluss()};

    explicit TUploadFixture(TPegel pegel = TPegel::TTL)
    {
        m.pegelWaehlen(pegel);
        com.openPort(1);
    }

    // The RTS line as logical levels: under TTL the line is inverted.
    bool logisch(const TLeitungsAenderung &a) const { return m.fenster().pegel == TPegel::TTL ? !a.gesetzt : a.gesetzt; }
};

// The bytes the trainer would decode: every logical 0 phase starts a bit cell, and its
// length (33.3 or 66.7 ms) gives the bit; 8 bits make a byte, least significant first.
// Fails the test on any phase of another length.
QList<int> dekodieren(const TUploadFixture &f)
{
    const QList<TLeitungsAenderung> &a = f.leitungen.aenderungen;
    QList<int> bytes;
    int byte = 0, bit = 0;
    for (qsizetype i = 0; i + 1 < a.size(); ++i) {
        if (f.logisch(a[i]))
            continue; // a logical 1 phase ends a bit cell
        const double tief = a[i + 1].zeitMs - a[i].zeitMs;
        const bool eins = qAbs(tief - 33.3) < 1e-6;
        if (!eins && qAbs(tief - 66.7) >= 1e-6) {
            qWarning("Phase %lld: %f ms", qlonglong(i), tief);
            return {};
        }
        byte |= (eins ? 1 : 0) << bit;
        if (++bit == 8) {
            bytes.append(byte);
            byte = bit = 0;
        }
    }
    return bytes;
}

// The frame for a memory given as cells "ADR:OPCODE:OPERAND" (all others 00.000).
QList<int> rahmen(const QList<std::array<int, 3>> &belegung)
{
    QList<int> befehl(128, 0), wert(128, 0);
    for (const auto &z : belegung) {
        befehl[z[0]] = z[1];
        wert[z[0]] = z[2];
    }
    QList<int> bytes{befehl[0] & 0xFF};
    for (int a = 127; a >= 1; --a)
        bytes << (wert[a] & 0xFF) << (befehl[a] & 0xFF);
    bytes << (wert[0] & 0xFF);
    return bytes;
}

} // namespace

class TstUpload : public QObject
{
    Q_OBJECT

private slots:
    void nullSpeicher_data();
    void nullSpeicher();
    void byteReihenfolge_data();
    void byteReihenfolge();
    void anzeigeZaehltHerunter();
    void abbruchDurchClr();
    void schliessenBeendetUpload();
    void hinweisGeschlossen();
    void anleitungOhneCal_data();
    void anleitungOhneCal();
    void zelleNichtUmwandelbar();
    void ohneOffenenPort();
};

void TstUpload::nullSpeicher_data()
{
    QTest::addColumn<int>("pegel");
    QTest::addColumn<bool>("ruheGesetzt"); // RTS while the box is shown (logical 1)
    QTest::newRow("TTL") << int(TPegel::TTL) << false;
    QTest::newRow("RS232") << int(TPegel::RS232) << true;
}

void TstUpload::nullSpeicher()
{
    QFETCH(int, pegel);
    QFETCH(bool, ruheGesetzt);
    TUploadFixture f{TPegel(pegel)};
    QVERIFY(f.aktion([&] { f.upload.Upload1Click(); }).size() == 1); // the instruction box
    const TMeldung &box = f.dialoge.gezeigt.first();
    QCOMPARE(box.art, TMeldungsArt::Information);
    QCOMPARE(box.knoepfe, int(KnopfOk));
    QCOMPARE(box.text, TUpload::anleitungsText());
    QCOMPARE(box.text.count(QLatin1Char('\r')), 3);

    // One write before the box, 2 per bit cell, one at the end.
    const QList<TLeitungsAenderung> &a = f.leitungen.aenderungen;
    QCOMPARE(a.size(), 1 + 2 * 2048 + 1);
    QCOMPARE(a.first().gesetzt, ruheGesetzt);
    QCOMPARE(a.first().zeitMs, 0.0);
    for (qsizetype i = 1; i < a.size() - 1; i += 2) {
        QCOMPARE(a[i].gesetzt, !ruheGesetzt); // logical 0 ...
        QVERIFY(qAbs(a[i + 1].zeitMs - a[i].zeitMs - 66.7) < 1e-6); // ... 66.7 ms for a 0
        QCOMPARE(a[i + 1].gesetzt, ruheGesetzt);
    }
    QCOMPARE(a.last().gesetzt, !ruheGesetzt); // rest at logical 0
    QVERIFY(qAbs(a.last().zeitMs - 204800.0) < 1e-3);
    QVERIFY(f.m.zustand().uploadEnde);
    QCOMPARE(f.m.anzeige(), QStringLiteral("      ."));
}

void TstUpload::byteReihenfolge_data()
{
    QTest::addColumn<int>("pegel");
    QTest::newRow("TTL") << int(TPegel::TTL);
    QTest::newRow("RS232") << int(TPegel::RS232);
}

void TstUpload::byteReihenfolge()
{
    QFETCH(int, pegel);
    TUploadFixture f{TPegel(pegel)};
    f.m.speichern(0, QStringLiteral("01.300"));   // operand 300 goes out as 44
    f.m.speichern(5, QStringLiteral("17.002"));
    f.m.speichern(6, QStringLiteral("05.127"));
    f.m.speichern(127, QStringLiteral("99.255"));
    QList<int> gesendet;
    f.upload.byteGesendet = [&](quint8 b) { gesendet.append(b); };
    f.aktion([&] { f.upload.Upload1Click(); });

    const QList<int> erwartet = rahmen({{0, 1, 300}, {5, 17, 2}, {6, 5, 127}, {127, 99, 255}});
    QCOMPARE(erwartet.size(), 256);
    QCOMPARE(erwartet.last(), 44);
    QCOMPARE(dekodieren(f), erwartet);
    QCOMPARE(gesendet, erwartet);
    // Cell 5 contributes operand then opcode, after cell 6 and before cell 4.
    const qsizetype zelle6 = 1 + 2 * (127 - 6);
    QCOMPARE(erwartet.mid(zelle6, 4), (QList<int>{127, 5, 2, 17}));
}

void TstUpload::anzeigeZaehltHerunter()
{
    TUploadFixture f;
    f.m.setAnzeige(QStringLiteral("A05.005"));
    QStringList anzeigen;
    QString beimErstenByte;
    f.upload.byteGesendet = [&](quint8) {
        if (beimErstenByte.isNull())
            beimErstenByte = f.m.anzeige();
    };
    f.upload.zwischenZellen = [&] { anzeigen.append(f.m.anzeige()); };
    f.aktion([&] { f.upload.Upload1Click(); });
    QCOMPARE(beimErstenByte, QStringLiteral("A05.005")); // unchanged before the first cell
    QCOMPARE(anzeigen.size(), 127);
    QCOMPARE(anzeigen.first(), QStringLiteral("P   .127"));
    QCOMPARE(anzeigen.last(), QStringLiteral("P   .001"));
    QCOMPARE(f.m.anzeige(), QStringLiteral("      ."));
}

void TstUpload::abbruchDurchClr()
{
    TUploadFixture f;
    f.m.speichern(0, QStringLiteral("03.007"));
    f.upload.zwischenZellen = [&] {
        if (f.m.anzeige() == QLatin1String("P   .100"))
            f.m.CLRBtnClick();
    };
    f.aktion([&] { f.upload.Upload1Click(); });
    // Cell 0's opcode, cells 127 to 100 complete, then cell 0's operand.
    QList<int> erwartet = rahmen({{0, 3, 7}}).mid(0, 1 + 2 * 28);
    erwartet << 7;
    QCOMPARE(dekodieren(f), erwartet);
    QCOMPARE(f.leitungen.aenderungen.last().gesetzt, true); // TTL: logical 0 sets RTS
    QVERIFY(f.m.zustand().uploadEnde);
    QCOMPARE(f.m.anzeige(), QStringLiteral("      ."));
}

void TstUpload::schliessenBeendetUpload()
{
    // The window is closed while cell 100 is being sent: the program-end step closes
    // the port, and the loop ends after that cell instead of running on unseen.
    TUploadFixture f;
    f.m.COM11Click(1);
    int zellen = 0;
    f.upload.zwischenZellen = [&] {
        ++zellen;
        if (f.m.anzeige() == QLatin1String("P   .100"))
            f.m.FormClose();
    };
    f.aktion([&] { f.upload.Upload1Click(); });
    QCOMPARE(zellen, 28);
    QCOMPARE(f.com.comNr(), 0);
    QVERIFY(f.m.zustand().uploadEnde);
}

void TstUpload::hinweisGeschlossen()
{
    TUploadFixture f;
    f.dialoge.antworten = {KnopfKeiner};
    f.aktion([&] { f.upload.Upload1Click(); });
    QCOMPARE(f.leitungen.aenderungen.size(), 1);
    QCOMPARE(f.leitungen.aenderungen.first().gesetzt, false); // logical 1 under TTL
    QCOMPARE(f.zeit.elapsedMs(), 0.0);
    QVERIFY(!f.m.zustand().uploadEnde);
}

void TstUpload::anleitungOhneCal_data()
{
    QTest::addColumn<bool>("mitHaken");    // calDruecken is set
    QTest::addColumn<bool>("gedrueckt");   // and answers that CAL was pressed
    QTest::newRow("echter Port") << false << false;
    QTest::newRow("Haken ohne virtuellen Trainer") << true << false;
    QTest::newRow("virtueller Trainer") << true << true;
}

void TstUpload::anleitungOhneCal()
{
    // The box asks the user to press CAL on the trainer, unless the kit has pressed it
    // already; then it tells so and asks for nothing of the kind.
    QFETCH(bool, mitHaken);
    QFETCH(bool, gedrueckt);
    TUploadFixture f;
    f.dialoge.antworten = {KnopfKeiner};
    int gerufen = 0;
    bool a0Logisch1 = false;
    if (mitHaken) {
        f.upload.calDruecken = [&] {
            ++gerufen;
            // After the line went to logical 1, before the box.
            a0Logisch1 = f.leitungen.aenderungen.size() == 1 && f.logisch(f.leitungen.aenderungen.first());
            return gedrueckt;
        };
    }
    QCOMPARE(f.aktion([&] { f.upload.Upload1Click(); }).size(), 1);
    QCOMPARE(gerufen, mitHaken ? 1 : 0);
    QCOMPARE(a0Logisch1, mitHaken);
    const QString text = f.dialoge.gezeigt.first().text;
    const QString echt = QStringLiteral(
        "TTL: GND an Masse ; RTS an PA1-Pin 8 (RS232 s. Hilfe!)\r"
        "Zuerst die CAL-Taste am TK3 betätigen und anschließend die OK-Schaltfläche!\r"
        "Auf dem Display des TK3 erscheint das Zeichen u mit einem blinkenden Punkt.\r"
        "Warten bis aus dem u ein o geworden ist! Das dauert etwa 3,5 Minuten.");
    QCOMPARE(TUpload::anleitungsText(), echt);
    if (!gedrueckt) {
        QCOMPARE(text, echt);
        return;
    }
    QCOMPARE(text, TUpload::anleitungsText(true));
    QVERIFY(!text.contains(QStringLiteral("betätigen")));
    QVERIFY(text.contains(QStringLiteral("CAL-Taste ist schon betätigt")));
    QCOMPARE(text.count(QLatin1Char('\r')), 3);
}

void TstUpload::zelleNichtUmwandelbar()
{
    TUploadFixture f;
    f.m.speichern(64, QStringLiteral("xx.000"));
    f.m.setAnzeige(QStringLiteral("P   .000"));
    QString erwarteteMeldung;
    try {
        zahlAusText(QStringLiteral("xx"));
    } catch (const TKonvertierungsFehler &e) {
        erwarteteMeldung = e.meldung();
    }
    const QStringList meldungen = f.aktion([&] { f.upload.Upload1Click(); });
    QCOMPARE(meldungen.size(), 2);
    QCOMPARE(meldungen.last(), erwarteteMeldung);
    QVERIFY(!f.m.zustand().uploadEnde);
    QCOMPARE(f.m.anzeige(), QStringLiteral("P   .065"));
    // Everything up to cell 64's operand went out; nothing after it; the line keeps
    // the logical 1 that ended the last bit cell.
    QCOMPARE(dekodieren(f), rahmen({}).mid(0, 1 + 2 * 63 + 1));
    QCOMPARE(f.leitungen.aenderungen.last().gesetzt, false);
}

void TstUpload::ohneOffenenPort()
{
    TUploadFixture f;
    f.com.closePort();
    QStringList anzeigen;
    f.upload.zwischenZellen = [&] { anzeigen.append(f.m.anzeige()); };
    f.aktion([&] { f.upload.Upload1Click(); });
    // Nothing reaches a line, yet the upload takes its full time and counts down.
    QVERIFY(f.leitungen.aenderungen.isEmpty());
    QVERIFY(qAbs(f.zeit.elapsedMs() - 204800.0) < 1e-3);
    QCOMPARE(anzeigen.size(), 127);
    QVERIFY(f.m.zustand().uploadEnde);
}

QTEST_GUILESS_MAIN(TstUpload)
#include "tst_upload.moc"
