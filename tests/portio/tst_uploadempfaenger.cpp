// The upload receiver of the virtual trainer: every byte value through the real sender in
// both level conventions, a whole upload into the memory image, a sender on a loaded
// machine (received exactly: the trainer hears the moments the writes were meant for), phases
// at and beyond the tolerance (reported, never misread), frames that end early, a wrong
// level convention, the level hint only where the phases read inverted make bit cells,
// and the comparison with what was sent.
#include "trainerfixture.h"
#include "uploadempfaenger.h"
#include "zahlen.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

namespace {

// A loaded machine: every wait returns late by a random amount up to spaetHoechstens.
class TWackelZeit : public IZeitbasis
{
public:
    TWackelZeit(quint32 saat, double spaetHoechstens) : m_zufall(saat), m_spaet(spaetHoechstens) {}
    double elapsedMs() const override { return m_jetzt; }
    void waitMs(double ms) override { m_jetzt += std::max(ms, 0.0) + m_zufall.generateDouble() * m_spaet; }
    void vorruecken(double ms) { m_jetzt += ms; }
    QRandomGenerator &zufall() { return m_zufall; }

private:
    double m_jetzt = 0.0;
    QRandomGenerator m_zufall;
    double m_spaet;
};

// A sender on paper: the logical level changes of a pulse train, fed to a receiver as
// they are written. Each phase has its nominal length unless the test gives another.
struct TPulsZug
{
    TUploadEmpfaenger &e;
    double t = 10.0;

    explicit TPulsZug(TUploadEmpfaenger &empfaenger) : e(empfaenger) { e.bereit(0.0, true); }
    void pegel(bool logisch1) { e.pegel(t, logisch1); }
    void bit(bool eins, double null = 0.0, double einsPhase = 0.0)
    {
        pegel(false);
        t += null > 0 ? null : (eins ? 33.3 : 66.7);
        pegel(true);
        t += einsPhase > 0 ? einsPhase : (eins ? 66.7 : 33.3);
    }
    void byte(quint8 v)
    {
        for (int i = 0; i < 8; ++i)
            bit((v >> i) & 1);
    }
};

// The frame of a memory image given per cell, in sending order.
QList<quint8> rahmen(const TUploadZellen &zellen)
{
    const auto byteVon = [&](int c, int feld) { return zellen[size_t(c)] ? (*zellen[size_t(c)])[size_t(feld)] : quint8(0); };
    QList<quint8> bytes{byteVon(0, 0)};
    for (int a = 127; a >= 1; --a)
        bytes << byteVon(a, 1) << byteVon(a, 0);
    bytes << byteVon(0, 1);
    return bytes;
}

TUploadZellen nullZellen()
{
    TUploadZellen z;
    z.fill(std::array<quint8, 2>{0, 0});
    return z;
}

} // namespace

class TstUploadEmpfaenger : public QObject
{
    Q_OBJECT

private slots:
    void jederByteWert_data();
    void jederByteWert();
    void ganzerUploadInsAbbild_data();
    void ganzerUploadInsAbbild();
    void zitternderSender_data();
    void zitternderSender();
    void phasen_data();
    void phasen();
    void abbruchMitClr_data();
    void abbruchMitClr();
    void senderHoertAuf_data();
    void senderHoertAuf();
    void pegelVerwechselt_data();
    void pegelVerwechselt();
    void pegelHinweis_data();
    void pegelHinweis();
    void calSetztZurueck();
    void vergleichen_data();
    void vergleichen();
    void gesendeteZellen();
    void ankommen_data();
    void ankommen();
};

void TstUploadEmpfaenger::jederByteWert_data()
{
    QTest::addColumn<int>("pegel");
    QTest::newRow("TTL") << int(TPegel::TTL);
    QTest::newRow("RS232") << int(TPegel::RS232);
}

void TstUploadEmpfaenger::jederByteWert()
{
    // The sender's own byte routine sends 0..255 as one frame through TCom and the lines.
    QFETCH(int, pegel);
    TSimulierteZeit zeit;
    TTrainerAmPort f(zeit, TPegel(pegel));
    f.com.schreibeA(0, f.m.port(1));
    f.trainer.cal();
    for (int v = 0; v < 256; ++v)
        f.upload.bytesenden(qint16(v));
    QCOMPARE(f.empfaenger().zustand(), TUploadEmpfaenger::TZustand::Fertig);
    QCOMPARE(f.empfaenger().meldung(), QString());
    QList<quint8> alle;
    for (int v = 0; v < 256; ++v)
        alle << quint8(v);
    QCOMPARE(f.empfaenger().bytes(), alle);
}

void TstUploadEmpfaenger::ganzerUploadInsAbbild_data()
{
    QTest::addColumn<int>("pegel");
    QTest::newRow("TTL") << int(TPegel::TTL);
    QTest::newRow("RS232") << int(TPegel::RS232);
}

void TstUploadEmpfaenger::ganzerUploadInsAbbild()
{
    QFETCH(int, pegel);
    TSimulierteZeit zeit;
    TTrainerAmPort f(zeit, TPegel(pegel));
    f.m.speichern(0, QStringLiteral("01.300")); // the operand goes out as 44
    f.m.speichern(5, QStringLiteral("17.002"));
    f.m.speichern(64, QStringLiteral("-1.999")); // opcode 255, operand 231
    f.m.speichern(127, QStringLiteral("99.255"));
    int meldungen = 0;
    QObject::connect(&f.trainer, &TVirtuellerTrainer::empfangGeaendert, [&] { ++meldungen; });
    QVERIFY(f.senden());

    const TUploadEmpfaenger &e = f.empfaenger();
    QCOMPARE(e.zustand(), TUploadEmpfaenger::TZustand::Fertig);
    QCOMPARE(e.meldung(), QString());
    QCOMPARE(e.zellen(), 128);
    QCOMPARE(e.bytes(), rahmen(uploadZellen(f.m.speicher())));
    QCOMPARE(e.wort(0), QStringLiteral("01.044"));
    QCOMPARE(e.wort(5), QStringLiteral("17.002"));
    QCOMPARE(e.wort(64), QStringLiteral("255.231"));
    QCOMPARE(e.wort(127), QStringLiteral("99.255"));
    QCOMPARE(e.wort(1), QStringLiteral("00.000"));
    QCOMPARE(e.wort(128), QString());
    QCOMPARE(*e.abbild()[10], quint8(17)); // cell 5's opcode at 2c
    QCOMPARE(*e.abbild()[11], quint8(2));  // its operand at 2c+1
    // Compared with the memory as it stands, the words that do not fit bytes differ.
    const TUploadEmpfaenger::TVergleich v = e.vergleichen(uploadSpeicher(f.m.speicher()));
    QCOMPARE(v.text, QStringLiteral("128 Zellen empfangen, 2 verschieden: 000, 064"));
    QCOMPARE(v.gruende, (QStringList{QStringLiteral("Zelle 000: 01.300 passt nicht in ein Byte des TK3"),
                                     QStringLiteral("Zelle 064: -1.999 ist negativ und passt nicht in ein Byte des TK3")}));
    QCOMPARE(v.empfangen, 128);
    // CAL, the first bit cell, every byte: the window hears of the progress.
    QCOMPARE(meldungen, 1 + 1 + 256);
}

void TstUploadEmpfaenger::zitternderSender_data()
{
    QTest::addColumn<quint32>("saat");
    QTest::addColumn<double>("spaet");       // how late a wait may return, at most
    QTest::addColumn<double>("zellenPause"); // the event processing after a cell, at most
    QTest::addColumn<QString>("meldung");    // the start of the receiver's message; empty: received

    QTest::newRow("knapp innerhalb, Saat 1") << 1u << 14.5 << 0.0 << QString();
    QTest::newRow("knapp innerhalb, Saat 2") << 2u << 14.5 << 0.0 << QString();
    QTest::newRow("mit Pausen nach den Zellen") << 3u << 10.0 << 1900.0 << QString();
    // The writes arrive late, the moments they were meant for are exact: the receiver
    // inside the kit times the pulses by the sender's moments, so no load disturbs it.
    QTest::newRow("Last wie auf zwei belegten Kernen") << 4u << 25.0 << 0.0 << QString();
    QTest::newRow("Last mit Pausen nach den Zellen") << 6u << 25.0 << 1500.0 << QString();
    // A pause after a cell is the sender's own: too long, and the receiver gives up.
    QTest::newRow("Pause zu lang") << 5u << 0.0 << 6000.0 << QStringLiteral("Puls außerhalb der Toleranz: Byte ");
}

void TstUploadEmpfaenger::zitternderSender()
{
    QFETCH(quint32, saat);
    QFETCH(double, spaet);
    QFETCH(double, zellenPause);
    QFETCH(QString, meldung);
    TWackelZeit zeit(saat, spaet);
    TTrainerAmPort f(zeit);
    for (int c = 0; c < 128; ++c) {
        const int befehl = int(zeit.zufall().bounded(100));
        const int wert = int(zeit.zufall().bounded(1000));
        f.m.speichern(quint16(c), fix2(quint16(befehl)) + QLatin1Char('.') + fix3(quint16(wert)));
    }
    f.upload.zwischenZellen = [&] { zeit.vorruecken(zeit.zufall().generateDouble() * zellenPause); };
    QList<quint8> gesendet;
    f.upload.byteGesendet = [&](quint8 b) { gesendet.append(b); };
    QList<int> ueber255; // cells whose operand cannot arrive as it is
    for (int c = 0; c < 128; ++c) {
        if (f.m.speicher().wertlesen(quint16(c)) > 255)
            ueber255 << c;
    }
    QVERIFY(f.senden());
    f.spaeter(5000);

    const TUploadEmpfaenger &e = f.empfaenger();
    if (meldung.isEmpty()) {
        QCOMPARE(e.meldung(), QString());
        QCOMPARE(e.zustand(), TUploadEmpfaenger::TZustand::Fertig);
        QCOMPARE(e.bytes(), gesendet);
        const TUploadEmpfaenger::TVergleich v = e.vergleichen(uploadSpeicher(f.m.speicher()));
        QCOMPARE(v.empfangen, 128);
        QCOMPARE(v.verschieden, ueber255);
    } else {
        QCOMPARE(e.zustand(), TUploadEmpfaenger::TZustand::Fehler);
        QVERIFY2(e.meldung().startsWith(meldung), qPrintable(e.meldung()));
        // What came before the bad phase was decoded right; nothing after it was taken.
        QVERIFY(e.bytes().size() < 256);
        QCOMPARE(e.bytes(), gesendet.mid(0, e.bytes().size()));
    }
}

void TstUploadEmpfaenger::phasen_data()
{
    // Every byte of the frame is 0x0F: bits 0-3 are 1 (33.3 ms at 0, then 66.7 ms at 1),
    // bits 4-7 are 0 (66.7 ms at 0, then 33.3 ms at 1). One phase gets another length.
    QTest::addColumn<int>("byteIndex");
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("einsPhase"); // false: the 0 phase
    QTest::addColumn<double>("dauer");
    QTest::addColumn<QString>("meldung"); // empty: the frame is received whole

    QTest::newRow("1 knapp lang") << 40 << 2 << false << 48.25 << QString();
    QTest::newRow("1 knapp kurz") << 40 << 2 << false << 31.85 << QString();
    QTest::newRow("0 knapp lang") << 40 << 6 << false << 81.65 << QString();
    QTest::newRow("0 knapp kurz") << 40 << 6 << false << 65.25 << QString();
    QTest::newRow("1-Phase nach 1 knapp lang") << 40 << 2 << true << 81.65 << QString();
    QTest::newRow("1-Phase nach 0 knapp lang") << 40 << 6 << true << 48.25 << QString();
    QTest::newRow("Pause nach einer Zelle") << 2 << 7 << true << 1999.0 << QString();
    QTest::newRow("Pause nach der letzten Zelle") << 254 << 7 << true << 1999.0 << QString();

    QTest::newRow("0-Phase zwischen den Längen")
        << 16 << 3 << false << 52.0
        << "Puls außerhalb der Toleranz: Byte 17 von 256, Bit 3, 0-Phase 52,0 ms (erwartet 33,3 oder 66,7 ms).";
    QTest::newRow("0-Phase zu spät") << 99 << 5 << false << 81.8
                                     << "Puls außerhalb der Toleranz: Byte 100 von 256, Bit 5, 0-Phase 81,8 ms "
                                        "(erwartet 33,3 oder 66,7 ms).";
    QTest::newRow("0-Phase zu früh") << 99 << 1 << false << 31.7
                                     << "Puls außerhalb der Toleranz: Byte 100 von 256, Bit 1, 0-Phase 31,7 ms "
                                        "(erwartet 33,3 oder 66,7 ms).";
    // Read inverted, this phase is the rest before the first bit: nothing tells of
    // swapped levels.
    QTest::newRow("erste Phase") << 0 << 0 << false << 1.0
                                 << "Puls außerhalb der Toleranz: Byte 1 von 256, Bit 0, 0-Phase 1,0 ms "
                                    "(erwartet 33,3 oder 66,7 ms).";
    QTest::newRow("1-Phase nach 1 zu kurz") << 9 << 2 << true << 60.0
                                            << "Puls außerhalb der Toleranz: Byte 10 von 256, Bit 2, 1-Phase 60,0 ms "
                                               "(erwartet 66,7 ms).";
    QTest::newRow("1-Phase nach 0 zu lang") << 9 << 6 << true << 48.4
                                            << "Puls außerhalb der Toleranz: Byte 10 von 256, Bit 6, 1-Phase 48,4 ms "
                                               "(erwartet 33,3 ms).";
    QTest::newRow("Pause nach einer Zelle zu lang")
        << 2 << 7 << true << 2000.5
        << "Puls außerhalb der Toleranz: Byte 3 von 256, Bit 7, 1-Phase 2000,5 ms (erwartet 33,3 bis 2000,0 ms).";
    // Only after a cell's two bytes may the sender pause: not after an operand.
    QTest::newRow("Pause nach einem Operanden") << 1 << 7 << true << 100.0
                                                << "Puls außerhalb der Toleranz: Byte 2 von 256, Bit 7, 1-Phase 100,0 ms "
                                                   "(erwartet 33,3 ms).";
    // Inverted, 0x0F breaks down at its fifth bit already: no hint either.
    QTest::newRow("Pause im ersten Byte") << 0 << 7 << true << 100.0
                                          << "Puls außerhalb der Toleranz: Byte 1 von 256, Bit 7, 1-Phase 100,0 ms "
                                             "(erwartet 33,3 ms).";
}

void TstUploadEmpfaenger::phasen()
{
    QFETCH(int, byteIndex);
    QFETCH(int, bit);
    QFETCH(bool, einsPhase);
    QFETCH(double, dauer);
    QFETCH(QString, meldung);
    TUploadEmpfaenger e;
    TPulsZug zug(e);
    for (int i = 0; i < 256; ++i) {
        for (int b = 0; b < 8; ++b) {
            const bool anders = i == byteIndex && b == bit;
            zug.bit(b < 4, anders && !einsPhase ? dauer : 0.0, anders && einsPhase ? dauer : 0.0);
        }
    }
    zug.pegel(false);
    e.zeit(zug.t + 5000);

    if (meldung.isEmpty()) {
        QCOMPARE(e.meldung(), QString());
        QCOMPARE(e.zustand(), TUploadEmpfaenger::TZustand::Fertig);
        QCOMPARE(e.bytes(), QList<quint8>(256, 0x0F));
        return;
    }
    QCOMPARE(e.zustand(), TUploadEmpfaenger::TZustand::Fehler);
    QCOMPARE(e.meldung(), meldung);
    // The bytes before it stay (with a bad 1 phase after bit 7 its byte is complete); the
    // rest of the train is not read as a frame.
    QCOMPARE(e.bytes(), QList<quint8>(byteIndex + (einsPhase && bit == 7 ? 1 : 0), 0x0F));
}

void TstUploadEmpfaenger::abbruchMitClr_data()
{
    QTest::addColumn<QString>("clrBei"); // the display after which CLR is pressed; empty: never
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("vergleich");

    QTest::newRow("nach der ersten Zelle")
        << "P   .127" << 4
        << "Verkürzter Rahmen (Upload abgebrochen): 4 von 256 Bytes empfangen, das letzte als Operand von Zelle 000."
        << "2 Zellen empfangen, alle gleich; 126 fehlen: 001 bis 126";
    QTest::newRow("bei Zelle 100")
        << "P   .100" << 58
        << "Verkürzter Rahmen (Upload abgebrochen): 58 von 256 Bytes empfangen, das letzte als Operand von Zelle 000."
        << "29 Zellen empfangen, alle gleich; 99 fehlen: 001 bis 099";
    // After the last looped cell CLR changes nothing: the frame is whole.
    QTest::newRow("nach der letzten Zelle") << "P   .001" << 256 << "" << "128 Zellen empfangen, alle gleich";
    QTest::newRow("ohne CLR") << "" << 256 << "" << "128 Zellen empfangen, alle gleich";
}

void TstUploadEmpfaenger::abbruchMitClr()
{
    QFETCH(QString, clrBei);
    QFETCH(int, bytes);
    QFETCH(QString, meldung);
    QFETCH(QString, vergleich);
    TSimulierteZeit zeit;
    TTrainerAmPort f(zeit);
    f.m.speichern(0, QStringLiteral("03.007"));
    f.m.speichern(127, QStringLiteral("05.011"));
    f.m.speichern(100, QStringLiteral("06.200"));
    f.upload.zwischenZellen = [&] {
        if (f.m.anzeige() == clrBei)
            f.m.CLRBtnClick();
    };
    QVERIFY(f.senden());

    const TUploadEmpfaenger &e = f.empfaenger();
    QCOMPARE(e.bytes().size(), bytes);
    if (bytes < 256) {
        // The line rests at logical 0: the end of the frame shows only as time passes.
        f.spaeter(999.0);
        QCOMPARE(e.zustand(), TUploadEmpfaenger::TZustand::Empfaengt);
        f.spaeter(1000.5);
    }
    QCOMPARE(e.zustand(), TUploadEmpfaenger::TZustand::Fertig);
    QCOMPARE(e.meldung(), meldung);
    QCOMPARE(e.wort(0), QStringLiteral("03.007"));
    QCOMPARE(e.wort(127), QStringLiteral("05.011"));
    QCOMPARE(e.vergleichen(uploadSpeicher(f.m.speicher())).text, vergleich);
}

void TstUploadEmpfaenger::senderHoertAuf_data()
{
    // Frames of 0x00 bytes (66.7 ms at 0, 33.3 ms at 1 per bit) that stop after some bytes
    // and bits, the line left at logical 0 or 1.
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("bleibtBei1");
    QTest::addColumn<bool>("fehler");
    QTest::addColumn<QString>("meldung");

    QTest::newRow("ungerade Bytes") << 3 << 0 << false << false << "Verkürzter Rahmen: 3 von 256 Bytes empfangen.";
    QTest::newRow("mitten im Byte") << 3 << 5 << false << false
                                    << "Verkürzter Rahmen: 3 von 256 Bytes empfangen, dazu 5 Bits eines unvollständigen Bytes.";
    // A cell that does not convert: the sender stops before the next cell at logical 1.
    QTest::newRow("bei 1 nach einer Zelle") << 57 << 0 << true << true
                                            << "Der Sender hat mitten im Rahmen aufgehört: nach 57 von 256 Bytes bleibt "
                                               "die Leitung länger als 2000,0 ms auf 1.";
    QTest::newRow("bei 1 nach einem Operanden") << 128 << 0 << true << true
                                                << "Der Sender hat mitten im Rahmen aufgehört: nach 128 von 256 Bytes "
                                                   "bleibt die Leitung länger als 48,3 ms auf 1.";
    QTest::newRow("bei 1 mitten im Byte") << 10 << 3 << true << true
                                          << "Der Sender hat mitten im Rahmen aufgehört: nach 10 von 256 Bytes bleibt "
                                             "die Leitung länger als 48,3 ms auf 1. Stimmen die Pegel (TTL/RS232) von "
                                             "Sender und Trainer überein?";
}

void TstUploadEmpfaenger::senderHoertAuf()
{
    QFETCH(int, bytes);
    QFETCH(int, bits);
    QFETCH(bool, bleibtBei1);
    QFETCH(bool, fehler);
    QFETCH(QString, meldung);
    TUploadEmpfaenger e;
    TPulsZug zug(e);
    for (int i = 0; i < bytes; ++i)
        zug.byte(0);
    for (int b = 0; b < bits; ++b)
        zug.bit(false);
    // The last 1 phase has had its nominal length; now the line stays.
    if (!bleibtBei1)
        zug.pegel(false);
    e.zeit(zug.t + 5000.0);
    QCOMPARE(e.zustand(), fehler ? TUploadEmpfaenger::TZustand::Fehler : TUploadEmpfaenger::TZustand::Fertig);
    QCOMPARE(e.meldung(), meldung);
    QCOMPARE(e.bytes(), QList<quint8>(bytes, 0));
}

void TstUploadEmpfaenger::pegelVerwechselt_data()
{
    QTest::addColumn<int>("sender");
    QTest::addColumn<int>("trainer");
    QTest::addColumn<QString>("zelle0");
    QTest::addColumn<bool>("calVorUpload"); // CAL before "Upload", not in its box
    QTest::addColumn<QString>("meldung");

    // CAL in the box finds the line at 0; the sender's first 0 phase is a short 1 phase.
    // With all bits 0 this is the only sign: every phase turned round has a valid length,
    // and the frame would arrive whole as 255s.
    const QString vertauscht = QStringLiteral(
        "Die Leitung war vor dem ersten Bit nur %1 ms auf 1, so lang wie eine Phase einer Bitzelle: der Trainer sieht "
        "die Pegel vertauscht. Stimmen die Pegel (TTL/RS232) von Sender und Trainer überein?");
    QTest::newRow("Sender TTL, Trainer RS232") << int(TPegel::TTL) << int(TPegel::RS232) << "22.127" << false
                                               << vertauscht.arg(QStringLiteral("66,7"));
    QTest::newRow("Sender RS232, Trainer TTL") << int(TPegel::RS232) << int(TPegel::TTL) << "05.127" << false
                                               << vertauscht.arg(QStringLiteral("33,3"));
    QTest::newRow("gelöschter Speicher") << int(TPegel::TTL) << int(TPegel::RS232) << "00.000" << false
                                         << vertauscht.arg(QStringLiteral("66,7"));
    // CAL before "Upload" finds the line at 1; the box's write turns it to 0 and the first
    // bit back to 1 at once (tk3 answers the box without delay). Read inverted that phase
    // is the sender's rest, not yet a bit cell: the message names what was measured.
    QTest::newRow("CAL vor dem Upload") << int(TPegel::TTL) << int(TPegel::RS232) << "00.000" << true
                                        << "Puls außerhalb der Toleranz: Byte 1 von 256, Bit 0, 0-Phase 0,0 ms (erwartet "
                                           "33,3 oder 66,7 ms).";
}

void TstUploadEmpfaenger::pegelVerwechselt()
{
    QFETCH(int, sender);
    QFETCH(int, trainer);
    QFETCH(QString, zelle0);
    QFETCH(bool, calVorUpload);
    QFETCH(QString, meldung);
    TSimulierteZeit zeit;
    TTrainerAmPort f(zeit, TPegel(sender), TPegel(trainer));
    f.m.speichern(0, zelle0);
    if (calVorUpload) {
        f.trainer.cal();
        f.dialoge.beimZeigen = nullptr;
    }
    QVERIFY(f.senden());
    f.spaeter(5000.0);
    QCOMPARE(f.empfaenger().zustand(), TUploadEmpfaenger::TZustand::Fehler);
    QCOMPARE(f.empfaenger().meldung(), meldung);
    QCOMPARE(f.empfaenger().bytes().size(), 0);
}

void TstUploadEmpfaenger::pegelHinweis_data()
{
    // Measured phases after CAL: the first at the level CAL found, each next at the other
    // level. The message always names what was measured; it asks about the level
    // conventions only when the phases read inverted make valid bit cells up to the bad
    // one, as the line of a sender on the other convention does.
    QTest::addColumn<bool>("calBei1");
    QTest::addColumn<QList<double>>("phasen");
    QTest::addColumn<bool>("bleibt"); // the line then stays as it is
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<bool>("hinweis");

    // Bits 1, 1, then a 0 phase that is neither: inverted, bits 0 with a 1 phase of 52 ms
    // after a 0, which is wrong too.
    QTest::newRow("0-Phase zwischen den Längen") << true << QList<double>{10, 33.3, 66.7, 33.3, 66.7, 52.0} << false
                                                 << "Puls außerhalb der Toleranz: Byte 1 von 256, Bit 2, 0-Phase 52,0 ms "
                                                    "(erwartet 33,3 oder 66,7 ms)."
                                                 << false;
    QTest::newRow("erste 0-Phase 1 ms") << true << QList<double>{10, 1.0} << false
                                        << "Puls außerhalb der Toleranz: Byte 1 von 256, Bit 0, 0-Phase 1,0 ms "
                                           "(erwartet 33,3 oder 66,7 ms)."
                                        << false;
    QTest::newRow("1-Phase zu lang") << true << QList<double>{10, 66.7, 33.3, 66.7, 100.0} << false
                                     << "Puls außerhalb der Toleranz: Byte 1 von 256, Bit 1, 1-Phase 100,0 ms "
                                        "(erwartet 33,3 ms)."
                                     << false;
    // CAL at 0, then a 1 phase as long as a bit's 0 phase: the other convention's first bit.
    QTest::newRow("CAL bei 0, 1-Phase einer Bitzelle")
        << false << QList<double>{2000, 66.7} << false
        << "Die Leitung war vor dem ersten Bit nur 66,7 ms auf 1, so lang wie eine Phase einer Bitzelle: der Trainer "
           "sieht die Pegel vertauscht."
        << true;
    // A 1 phase of 50 ms is no bit either way; the bit cells begin after it.
    QTest::newRow("CAL bei 0, 1-Phase keiner Bitzelle")
        << false << QList<double>{2000, 50.0, 52.0} << false
        << "Puls außerhalb der Toleranz: Byte 1 von 256, Bit 0, 0-Phase 52,0 ms (erwartet 33,3 oder 66,7 ms)." << false;
    // CAL in the middle of a frame of the other convention: bits 0, 0 fit until the 1
    // phase that, inverted, is the 0 phase of a 0 bit.
    QTest::newRow("vertauscht mitten im Rahmen") << true << QList<double>{20, 66.7, 33.3, 66.7, 66.7} << false
                                                 << "Puls außerhalb der Toleranz: Byte 1 von 256, Bit 1, 1-Phase 66,7 ms "
                                                    "(erwartet 33,3 ms)."
                                                 << true;
    // The line stays at 1 inside the first byte: after bits 0, 0, 0 (inverted 1, 1 and a
    // 0 phase still running) the other convention's frame that ends early...
    QTest::newRow("bleibt auf 1, umgekehrt gültig") << true << QList<double>{10, 66.7, 33.3, 66.7, 33.3, 66.7} << true
                                                    << "Der Sender hat mitten im Rahmen aufgehört: nach 0 von 256 Bytes "
                                                       "bleibt die Leitung länger als 48,3 ms auf 1."
                                                    << true;
    // ... after bits 1, 1, 1, 1, 0 a stop that, inverted, was wrong already at the fifth bit.
    QTest::newRow("bleibt auf 1, umgekehrt ungültig")
        << true << QList<double>{10, 33.3, 66.7, 33.3, 66.7, 33.3, 66.7, 33.3, 66.7, 66.7} << true
        << "Der Sender hat mitten im Rahmen aufgehört: nach 0 von 256 Bytes bleibt die Leitung länger als 48,3 ms auf 1."
        << false;
}

void TstUploadEmpfaenger::pegelHinweis()
{
    QFETCH(bool, calBei1);
    QFETCH(QList<double>, phasen);
    QFETCH(bool, bleibt);
    QFETCH(QString, meldung);
    QFETCH(bool, hinweis);
    TUploadEmpfaenger e;
    double t = 0.0;
    bool pegel = calBei1;
    e.bereit(t, pegel);
    for (double dauer : phasen) {
        t += dauer;
        pegel = !pegel;
        e.pegel(t, pegel);
    }
    if (bleibt)
        e.zeit(t + 5000.0);
    QCOMPARE(e.zustand(), TUploadEmpfaenger::TZustand::Fehler);
    QCOMPARE(e.meldung(),
             hinweis ? meldung + QStringLiteral(" Stimmen die Pegel (TTL/RS232) von Sender und Trainer überein?") : meldung);
}

void TstUploadEmpfaenger::calSetztZurueck()
{
    // A failed reception, then CAL and a good frame: nothing of the first remains.
    TUploadEmpfaenger e;
    QCOMPARE(e.zustand(), TUploadEmpfaenger::TZustand::Aus);
    {
        TPulsZug zug(e);
        zug.byte(7);
        zug.bit(true, 52.0);
        QCOMPARE(e.zustand(), TUploadEmpfaenger::TZustand::Fehler);
    }
    // Not listening: the line's changes are ignored, what came stays readable.
    e.aus();
    e.pegel(1.0e6, false);
    e.pegel(1.0e6 + 33.3, true);
    QCOMPARE(e.zustand(), TUploadEmpfaenger::TZustand::Aus);
    QCOMPARE(e.bytes(), QList<quint8>{7});

    TPulsZug zug(e);
    QCOMPARE(e.zustand(), TUploadEmpfaenger::TZustand::Bereit);
    QCOMPARE(e.meldung(), QString());
    QCOMPARE(e.bytes(), QList<quint8>{});
    QCOMPARE(e.zellen(), 0);
    const QList<quint8> bytes = rahmen(nullZellen());
    for (quint8 b : bytes)
        zug.byte(b);
    QCOMPARE(e.zustand(), TUploadEmpfaenger::TZustand::Fertig);
    QCOMPARE(e.zellen(), 128);
}

void TstUploadEmpfaenger::vergleichen_data()
{
    QTest::addColumn<QList<int>>("anders"); // cells whose operand in the memory differs from the received one
    QTest::addColumn<QList<int>>("ohne");   // cells whose field in the memory is no number
    QTest::addColumn<int>("zellenEmpfangen"); // looped cells the frame holds (127: all)
    QTest::addColumn<QString>("text");

    QTest::newRow("alle gleich") << QList<int>{} << QList<int>{} << 127 << "128 Zellen empfangen, alle gleich";
    QTest::newRow("drei verschieden") << QList<int>{5, 17, 100} << QList<int>{} << 127
                                      << "128 Zellen empfangen, 3 verschieden: 005, 017, 100";
    QTest::newRow("Folge als Bereich") << QList<int>{0, 1, 10, 11, 12, 13, 127} << QList<int>{} << 127
                                       << "128 Zellen empfangen, 7 verschieden: 000, 001, 010 bis 013, 127";
    QTest::newRow("nicht umwandelbar gesendet") << QList<int>{} << QList<int>{64} << 127
                                                << "128 Zellen empfangen, 1 verschieden: 064";
    QTest::newRow("Rahmen verkürzt") << QList<int>{} << QList<int>{} << 2
                                     << "3 Zellen empfangen, alle gleich; 125 fehlen: 001 bis 125";
    QTest::newRow("verkürzt und verschieden") << QList<int>{127, 3} << QList<int>{} << 1
                                              << "2 Zellen empfangen, 1 verschieden: 127; 126 fehlen: 001 bis 126";
    QTest::newRow("nichts empfangen") << QList<int>{} << QList<int>{} << -1 << "0 Zellen empfangen; 128 fehlen: 000 bis 127";
}

void TstUploadEmpfaenger::vergleichen()
{
    QFETCH(QList<int>, anders);
    QFETCH(QList<int>, ohne);
    QFETCH(int, zellenEmpfangen);
    QFETCH(QString, text);

    // The frame of a memory with cell c = opcode c % 100, operand c, as far as it came.
    TUploadZellen empfangen;
    for (int c = 0; c < 128; ++c)
        empfangen[size_t(c)] = std::array<quint8, 2>{quint8(c % 100), quint8(c)};
    TUploadEmpfaenger e;
    TPulsZug zug(e);
    const QList<quint8> ganz = rahmen(empfangen);
    if (zellenEmpfangen >= 0) {
        // Cell 0's opcode, the looped cells, cell 0's operand: a frame shortened by CLR.
        QList<quint8> bytes = ganz.mid(0, 1 + 2 * zellenEmpfangen);
        bytes << ganz.last();
        for (quint8 b : bytes)
            zug.byte(b);
        zug.pegel(false);
        e.zeit(zug.t + 5000.0);
    }

    // The memory: the received words, with the operand one more in the cells anders, and
    // a field that is no number in the cells ohne.
    TSpeicher s;
    for (int c = 0; c < 128; ++c)
        s.speichern(quint16(c), speicherwort(quint16(c % 100), quint16(c)));
    for (int c : anders)
        s.speichern(quint16(c), speicherwort(quint16(c % 100), quint16(c + 1)));
    for (int c : ohne)
        s.speichern(quint16(c), QStringLiteral("xx.000"));
    const TUploadEmpfaenger::TVergleich v = e.vergleichen(uploadSpeicher(s));
    QCOMPARE(v.text, text);
    std::sort(anders.begin(), anders.end());
    QList<int> verschieden;
    for (int c : anders + ohne) {
        if (!v.fehlend.contains(c))
            verschieden << c;
    }
    std::sort(verschieden.begin(), verschieden.end());
    QCOMPARE(v.verschieden, verschieden);
    QCOMPARE(v.empfangen + v.fehlend.size(), 128);
}

void TstUploadEmpfaenger::gesendeteZellen()
{
    // What the upload sends per cell: the low 8 bits of each field, nothing for a cell
    // whose opcode or operand does not convert.
    TSpeicher s;
    s.loeschen();
    s.speichern(0, QStringLiteral("01.300"));
    s.speichern(1, QStringLiteral("-1.999"));
    s.speichern(2, QStringLiteral("xx.001"));
    s.speichern(3, QStringLiteral("05.y"));
    s.speichern(4, QString());
    const TUploadZellen z = uploadZellen(s);
    QCOMPARE(z[0], (std::optional<std::array<quint8, 2>>{{1, 44}}));
    QCOMPARE(z[1], (std::optional<std::array<quint8, 2>>{{255, 231}}));
    QVERIFY(!z[2]);
    QVERIFY(!z[3]);
    QVERIFY(!z[4]);
    QCOMPARE(z[6], (std::optional<std::array<quint8, 2>>{{0, 0}}));
}

void TstUploadEmpfaenger::ankommen_data()
{
    // A word in cell 0, what the trainer shows of it, and why that is not the word.
    QTest::addColumn<QString>("wort");
    QTest::addColumn<QString>("empfangen"); // empty: the upload stops at the cell
    QTest::addColumn<QString>("grund");     // empty: it arrives as it is

    QTest::newRow("passt") << "05.255" << "05.255" << "";
    QTest::newRow("größte Felder") << "99.255" << "99.255" << "";
    QTest::newRow("Operand über 255") << "05.999" << "05.231" << "Zelle 000: 05.999 passt nicht in ein Byte des TK3";
    QTest::newRow("Operand 256") << "05.256" << "05.000" << "Zelle 000: 05.256 passt nicht in ein Byte des TK3";
    QTest::newRow("Befehl negativ") << "-1.000" << "255.000"
                                    << "Zelle 000: -1.000 ist negativ und passt nicht in ein Byte des TK3";
    QTest::newRow("Operand negativ") << "01.-01" << "01.255"
                                     << "Zelle 000: 01.-01 ist negativ und passt nicht in ein Byte des TK3";
    QTest::newRow("Befehl keine Zahl") << "xx.001" << "" << "Zelle 000: xx.001 ist keine Zahl, der Upload bricht dort ab";
    QTest::newRow("leer") << "" << "" << "Zelle 000:  ist keine Zahl, der Upload bricht dort ab";
}

void TstUploadEmpfaenger::ankommen()
{
    // One rule tells whether a cell arrives as it stands; the comparison after a whole
    // upload goes by the memory and names the cell with that rule's reason.
    QFETCH(QString, wort);
    QFETCH(QString, empfangen);
    QFETCH(QString, grund);
    TSimulierteZeit zeit;
    TTrainerAmPort f(zeit);
    f.m.speichern(0, wort);
    const TUploadSpeicher stand = uploadSpeicher(f.m.speicher());
    QCOMPARE(stand[0].wort, wort);
    QCOMPARE(stand[0].hindernis, grund);
    QCOMPARE(bool(stand[0].bytes), grund.isEmpty());
    if (empfangen.isEmpty())
        return;

    QVERIFY(f.senden());
    const TUploadEmpfaenger &e = f.empfaenger();
    QCOMPARE(e.wort(0), empfangen);
    const TUploadEmpfaenger::TVergleich v = e.vergleichen(uploadSpeicher(f.m.speicher()));
    QCOMPARE(v.empfangen, 128);
    QCOMPARE(v.gruende, grund.isEmpty() ? QStringList() : QStringList{grund});
    QCOMPARE(v.text, grund.isEmpty() ? QStringLiteral("128 Zellen empfangen, alle gleich")
                                     : QStringLiteral("128 Zellen empfangen, 1 verschieden: 000"));
}

QTEST_GUILESS_MAIN(TstUploadEmpfaenger)
#include "tst_uploadempfaenger.moc"
