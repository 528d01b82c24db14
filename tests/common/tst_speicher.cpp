// The memory's converted fields: every read gives what converting the current text
// gives (the number, or the same failure with the same message), however often and in
// whatever order the fields are read and however the cell was last written.
#include "abbruch.h"
#include "speicher.h"
#include "zahlen.h"

#include <QTest>

#include <functional>

namespace {

// A read as text: the number, or "Fehler: " and the exact message.
QString ergebnis(const std::function<qint32()> &lesen)
{
    try {
        return QString::number(lesen());
    } catch (const TKonvertierungsFehler &f) {
        return QStringLiteral("Fehler: ") + f.meldung();
    }
}

// What converting the text itself gives.
QString befehlAusText(const QString &text)
{
    return ergebnis([&] { return zahlAusText(befehlsfeld(text)); });
}
QString wertAusText(const QString &text)
{
    return ergebnis([&] { return zahlAusText(wertfeld(text)); });
}

QString befehlAusFeldern(const TZellfelder &f)
{
    return f.befehl ? QString::number(*f.befehl) : QStringLiteral("Fehler: ") + f.befehlFehler;
}
QString wertAusFeldern(const TZellfelder &f)
{
    return f.wert ? QString::number(*f.wert) : QStringLiteral("Fehler: ") + f.wertFehler;
}

enum class TWeg { Speichern, AlleSetzen, Loeschen };

// Writes the text into cell 5 the given way (loeschen can only write "00.000").
void schreiben(TSpeicher &s, TWeg weg, const QString &text)
{
    switch (weg) {
    case TWeg::Speichern:
        s.speichern(5, text);
        break;
    case TWeg::AlleSetzen: {
        QStringList zellen = s.zellen();
        zellen[5] = text;
        s.alleSetzen(zellen);
        break;
    }
    case TWeg::Loeschen:
        s.loeschen();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(TWeg)

class TstSpeicher : public QObject
{
    Q_OBJECT
private slots:
    void felderWieAusDemText_data();
    void felderWieAusDemText();
    void neuGeschriebeneZelleWirdNeuUmgewandelt_data();
    void neuGeschriebeneZelleWirdNeuUmgewandelt();
    void beobachterLiestDenNeuenText();
    void zelleAusserhalb();
    void wortSpeichernWieDerText_data();
    void wortSpeichernWieDerText();
};

void TstSpeicher::felderWieAusDemText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wertZuerst");

    const char *texte[] = {
        "05.123",  // both fields convert
        "7.123",   // the opcode field "7." fails, the operand "23" converts
        "05.1x3",  // the opcode converts, the operand fails
        "",        // both fail, each with its own (empty) field
        "01",      // no operand field at all
        "-1.000",  // a negative opcode
        "$F.FFF",  // hex in both fields
        " 5.99999" // a blank before the opcode, the operand cut to three characters
    };
    for (const char *text : texte) {
        QTest::addRow("'%s', Befehl zuerst", text) << QString::fromLatin1(text) << false;
        QTest::addRow("'%s', Wert zuerst", text) << QString::fromLatin1(text) << true;
    }
}

void TstSpeicher::felderWieAusDemText()
{
    QFETCH(QString, text);
    QFETCH(bool, wertZuerst);
    TSpeicher s;
    s.speichern(5, text);
    const QString befehl = befehlAusText(text);
    const QString wert = wertAusText(text);

    // Read three times each: the first read converts, the later ones use what it kept,
    // and a failing field fails every time with the same message, the other field not.
    for (int i = 0; i < 3; ++i) {
        if (wertZuerst)
            QCOMPARE(ergebnis([&] { return s.wertlesen(5); }), wert);
        QCOMPARE(ergebnis([&] { return s.befehllesen(5); }), befehl);
        if (!wertZuerst)
            QCOMPARE(ergebnis([&] { return s.wertlesen(5); }), wert);
    }
    QCOMPARE(befehlAusFeldern(s.felder(5)), befehl);
    QCOMPARE(wertAusFeldern(s.felder(5)), wert);
    // The neighbours keep their own fields.
    QCOMPARE(ergebnis([&] { return s.befehllesen(4); }), QStringLiteral("0"));
    QCOMPARE(ergebnis([&] { return s.wertlesen(6); }), QStringLiteral("0"));
}

void TstSpeicher::neuGeschriebeneZelleWirdNeuUmgewandelt_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<TWeg>("weg");
    QTest::addColumn<QString>("nachher");

    QTest::newRow("Fehler, dann speichern") << "7.123" << TWeg::Speichern << "05.123";
    QTest::newRow("Zahl, dann Fehler speichern") << "05.123" << TWeg::Speichern << "5x.1y3";
    QTest::newRow("Zahl, dann andere Zahl") << "05.123" << TWeg::Speichern << "06.124";
    QTest::newRow("Fehler, dann anderer Fehler") << "ab.cde" << TWeg::Speichern << "fg.hij";
    QTest::newRow("Fehler, dann alleSetzen") << "7.123" << TWeg::AlleSetzen << "09.001";
    QTest::newRow("Zahl, dann Fehler durch alleSetzen") << "09.001" << TWeg::AlleSetzen << "";
    QTest::newRow("Fehler, dann loeschen") << "ab.cde" << TWeg::Loeschen << "00.000";
    QTest::newRow("Zahl, dann loeschen") << "12.345" << TWeg::Loeschen << "00.000";
}

void TstSpeicher::neuGeschriebeneZelleWirdNeuUmgewandelt()
{
    QFETCH(QString, vorher);
    QFETCH(TWeg, weg);
    QFETCH(QString, nachher);
    TSpeicher s;
    s.speichern(5, vorher);
    QCOMPARE(ergebnis([&] { return s.befehllesen(5); }), befehlAusText(vorher));
    QCOMPARE(ergebnis([&] { return s.wertlesen(5); }), wertAusText(vorher));

    schreiben(s, weg, nachher);
    QCOMPARE(s.zelle(5), nachher);
    QCOMPARE(ergebnis([&] { return s.befehllesen(5); }), befehlAusText(nachher));
    QCOMPARE(ergebnis([&] { return s.wertlesen(5); }), wertAusText(nachher));
    QCOMPARE(befehlAusFeldern(s.felder(5)), befehlAusText(nachher));
    QCOMPARE(wertAusFeldern(s.felder(5)), wertAusText(nachher));
}

void TstSpeicher::beobachterLiestDenNeuenText()
{
    // The window and lumbra read a cell while being told it changed: by then the old
    // fields must be gone.
    TSpeicher s;
    s.speichern(5, QStringLiteral("01.001"));
    QCOMPARE(s.wertlesen(5), 1);
    QStringList gelesen;
    const auto lesen = [&] { gelesen << ergebnis([&] { return s.wertlesen(5); }); };
    connect(&s, &TSpeicher::zelleGeaendert, this, lesen);
    connect(&s, &TSpeicher::alleGeaendert, this, lesen);

    s.speichern(5, QStringLiteral("01.002"));
    schreiben(s, TWeg::AlleSetzen, QStringLiteral("01.003"));
    schreiben(s, TWeg::Loeschen, {});
    QCOMPARE(gelesen, (QStringList{"2", "3", "0"}));
}

void TstSpeicher::zelleAusserhalb()
{
    // No cell 128 exists: both fields fail as an empty text does, every time.
    TSpeicher s;
    const QString leer = befehlAusText(QString());
    for (const quint16 adresse : {quint16(128), quint16(65535)}) {
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(ergebnis([&] { return s.befehllesen(adresse); }), leer);
            QCOMPARE(ergebnis([&] { return s.wertlesen(adresse); }), leer);
        }
        QCOMPARE(befehlAusFeldern(s.felder(adresse)), leer);
        QCOMPARE(wertAusFeldern(s.felder(adresse)), leer);
    }
}

// The word an instruction writes: the cell holds the text speicherwort makes, and every
// read gives what reading that text gives, also where the text is longer than a word.
void TstSpeicher::wortSpeichernWieDerText_data()
{
    QTest::addColumn<int>("befehl");
    QTest::addColumn<int>("wert");
    QTest::newRow("00.000") << 0 << 0;
    QTest::newRow("05.017") << 5 << 17;
    QTest::newRow("99.999") << 99 << 999;
    QTest::newRow("Wert über 999") << 5 << 1000;
    QTest::newRow("Befehl über 99") << 100 << 5;
    QTest::newRow("größte") << 65535 << 65535;
}

void TstSpeicher::wortSpeichernWieDerText()
{
    QFETCH(int, befehl);
    QFETCH(int, wert);
    TSpeicher wort;
    TSpeicher text;
    const QString erwartet = fix2(quint16(befehl)) + QLatin1Char('.') + fix3(quint16(wert));
    QCOMPARE(speicherwort(quint16(befehl), quint16(wert)), erwartet);
    text.speichern(7, erwartet);
    int gemeldet = -1;
    QObject::connect(&wort, &TSpeicher::zelleGeaendert, [&](int a) { gemeldet = a; });
    wort.wortSpeichern(7, quint16(befehl), quint16(wert));
    QCOMPARE(gemeldet, 7);
    QCOMPARE(wort.zelle(7), erwartet);
    // A number, or the failure's message, as the instruction would meet it.
    const auto lesen = [](const std::function<qint32()> &f) {
        try {
            return QString::number(f());
        } catch (const TAbbruch &a) {
            return a.meldung();
        }
    };
    QCOMPARE(lesen([&] { return wort.befehllesen(7); }), lesen([&] { return text.befehllesen(7); }));
    QCOMPARE(lesen([&] { return wort.wertlesen(7); }), lesen([&] { return text.wertlesen(7); }));
    QCOMPARE(wort.felder(7).wortform, text.felder(7).wortform);
    wort.wortSpeichern(200, 1, 1); // no such cell: nothing
    QCOMPARE(gemeldet, 7);
}

QTEST_GUILESS_MAIN(TstSpeicher)
#include "tst_speicher.moc"
