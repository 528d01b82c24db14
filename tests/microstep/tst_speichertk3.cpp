// A register of lumbra's data path: the transparent latch, the setters' exact rules,
// the caption text and the look of the panel.
#include "speichertk3.h"

#include <QSignalSpy>
#include <QTest>

// Checks the register without the rest of the data path: the test slots each build a fresh
// TSpeicherTK3, drive it through its setters and read the result back through its getters. No
// state passes between slots, so they can run in any order. The value rows reach wertText through
// its data slot, once per row. Where the number of notifications matters, a QSignalSpy counts the
// geaendert signals.
class TstSpeicherTK3 : public QObject
{
    Q_OBJECT
private slots:
    void anfang();
    void wertText_data();
    void wertText();
    void gleicherInhaltAendertNichts();
    void ausgangIstEinfacherSpeicher();
    void eingangOhneLadenHaeltDenInhalt();
    void ladenUebernimmtAuchWennSchonAn();
    void ladenFolgtDemEingang();
    void aussehen();
    void zustandSetzenZaehltAlsAenderung();
};

void TstSpeicherTK3::anfang()
{
    TSpeicherTK3 r;
    QCOMPARE(r.registerName(), QStringLiteral("Reg"));
    QCOMPARE(r.beschriftung(), QStringLiteral("000"));
    QVERIFY(!r.laden());
    QCOMPARE(int(r.registerInhalt()), 0);
    QCOMPARE(int(r.eingang()), 0);
    QCOMPARE(int(r.ausgang()), 0);
    QCOMPARE(r.aussehen(), TRegisterAussehen::Anfang);
}

// Up to 255 the text is three digits without a point. From 256 on it is high byte, point, low
// byte, padded to two and three digits: 1297 = 5 * 256 + 17 gives "05.017".
void TstSpeicherTK3::wertText_data()
{
    QTest::addColumn<int>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "000";
    QTest::newRow("17") << 17 << "017";
    QTest::newRow("255 ohne Punkt") << 255 << "255";
    QTest::newRow("256") << 256 << "01.000";
    QTest::newRow("1297") << 1297 << "05.017";
    QTest::newRow("7429") << 7429 << "29.005";
    QTest::newRow("65535 dreistelliges High-Byte") << 65535 << "255.255";
}

void TstSpeicherTK3::wertText()
{
    QFETCH(int, wert);
    QFETCH(QString, text);
    QCOMPARE(TSpeicherTK3::WertText(quint16(wert)), text);
    TSpeicherTK3 r;
    r.setRegisterInhalt(quint16(wert));
    // For 0 the register already holds the value, so this row sees the caption it was built with.
    QCOMPARE(r.beschriftung(), wert == 0 ? QStringLiteral("000") : text);
}

void TstSpeicherTK3::gleicherInhaltAendertNichts()
{
    TSpeicherTK3 r;
    r.setRegisterInhalt(5);
    QCOMPARE(r.tag(), 5);
    // Output and tag are moved off 5 so that a setter that wrote the same content again would show
    // by putting them back.
    r.setAusgang(9);
    r.setTag(11);
    QSignalSpy spy(&r, &TSpeicherTK3::geaendert);
    r.setRegisterInhalt(5);
    QCOMPARE(int(r.ausgang()), 9);
    QCOMPARE(r.tag(), 11);
    QCOMPARE(r.beschriftung(), QStringLiteral("005"));
    QCOMPARE(spy.count(), 0);
    // A new content overwrites output, tag and caption together, yet signals once.
    r.setRegisterInhalt(6);
    QCOMPARE(int(r.ausgang()), 6);
    QCOMPARE(r.tag(), 6);
    QCOMPARE(r.beschriftung(), QStringLiteral("006"));
    QCOMPARE(spy.count(), 1);
}

// The output can be set apart from the content: 300 goes neither back into the register nor into
// the caption.
void TstSpeicherTK3::ausgangIstEinfacherSpeicher()
{
    TSpeicherTK3 r;
    r.setRegisterInhalt(3);
    r.setAusgang(300);
    QCOMPARE(int(r.registerInhalt()), 3);
    QCOMPARE(r.beschriftung(), QStringLiteral("003"));
    QCOMPARE(int(r.ausgang()), 300);
}

void TstSpeicherTK3::eingangOhneLadenHaeltDenInhalt()
{
    TSpeicherTK3 r;
    // With loading off the input only waits; switching loading on takes the 42 over without a
    // second setEingang.
    r.setEingang(42);
    QCOMPARE(int(r.registerInhalt()), 0);
    QCOMPARE(r.beschriftung(), QStringLiteral("000"));
    r.setLaden(true);
    QCOMPARE(int(r.registerInhalt()), 42);
    QCOMPARE(r.beschriftung(), QStringLiteral("042"));
}

void TstSpeicherTK3::ladenUebernimmtAuchWennSchonAn()
{
    TSpeicherTK3 r;
    r.setLaden(true);
    r.setEingang(7);
    r.setRegisterInhalt(1); // written directly while loading
    QCOMPARE(int(r.registerInhalt()), 1);
    // Loading is already on, but the call must still copy the waiting input 7 over the directly
    // written 1.
    r.setLaden(true);
    QCOMPARE(int(r.registerInhalt()), 7);
}

void TstSpeicherTK3::ladenFolgtDemEingang()
{
    TSpeicherTK3 r;
    r.setLaden(true);
    r.setEingang(1297);
    QCOMPARE(r.beschriftung(), QStringLiteral("05.017"));
    QCOMPARE(int(r.ausgang()), 1297);
    r.setLaden(false);
    r.setEingang(3);
    QCOMPARE(int(r.registerInhalt()), 1297); // holds once switched off
}

void TstSpeicherTK3::aussehen()
{
    TSpeicherTK3 r;
    // Erhaben needs a switch from on to off; off again while off is no such change.
    r.setLaden(false); // never switched on: keeps the first look
    QCOMPARE(r.aussehen(), TRegisterAussehen::Anfang);
    r.setLaden(true);
    QCOMPARE(r.aussehen(), TRegisterAussehen::Eingedrueckt);
    r.setLaden(false);
    QCOMPARE(r.aussehen(), TRegisterAussehen::Erhaben);
    r.setRegisterName(QStringLiteral("Akku"));
    QCOMPARE(r.registerName(), QStringLiteral("Akku"));
}

// Putting an earlier state back writes past the setters; it still counts as one change
// (the data path skips passes while the counts stay), and putting back the state the
// register is in counts nothing.
void TstSpeicherTK3::zustandSetzenZaehltAlsAenderung()
{
    TSpeicherTK3 r;
    quint32 mitgezaehlt = 0;
    r.mitzaehlen(&mitgezaehlt);
    const TSpeicherTK3::TZustand vorher = r.zustand();
    r.setEingang(5);
    r.setLaden(true);
    const TSpeicherTK3::TZustand nachher = r.zustand();
    // Both counts are read after the setters ran, so later differences come from zustandSetzen
    // alone.
    const quint32 stand = r.stand();
    const quint32 gezaehlt = mitgezaehlt;
    QSignalSpy geaendert(&r, &TSpeicherTK3::geaendert);
    r.zustandSetzen(nachher);
    QCOMPARE(r.stand(), stand);
    QCOMPARE(mitgezaehlt, gezaehlt);
    QCOMPARE(geaendert.count(), 0);
    // Goes from content 5, loading, back to 0 and the first look, which setLaden(false) could not
    // restore: it would leave Erhaben.
    r.zustandSetzen(vorher);
    QVERIFY(r.stand() != stand);
    QVERIFY(mitgezaehlt != gezaehlt);
    QCOMPARE(geaendert.count(), 1);
    QCOMPARE(r.zustand(), vorher);
    QCOMPARE(r.beschriftung(), QStringLiteral("000"));
    QCOMPARE(r.aussehen(), TRegisterAussehen::Anfang);
}

QTEST_GUILESS_MAIN(TstSpeicherTK3)
#include "tst_speichertk3.moc"
