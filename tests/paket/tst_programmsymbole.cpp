// The desktop's SVG icons are written by hand; the windows draw theirs from quarzoSymbol
// and lumbraSymbol. This test keeps the two alike: each SVG's board, display and letter
// must have the colours and the letter of the program's symbol.
#include "programmsymbol.h"

#include <QFile>
#include <QMap>
#include <QTest>
#include <QXmlStreamReader>

class TstProgrammsymbole : public QObject
{
    Q_OBJECT
private slots:
    void svgWieProgramm_data();
    void svgWieProgramm();
};

void TstProgrammsymbole::svgWieProgramm_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("programm");
    QTest::newRow("quarzo") << QStringLiteral(TK3_DESKTOP_QUELLEN "/" TK3_DESKTOP_PRAEFIX ".quarzo.svg") << "quarzo";
    QTest::newRow("lumbra") << QStringLiteral(TK3_DESKTOP_QUELLEN "/" TK3_DESKTOP_PRAEFIX ".lumbra.svg") << "lumbra";
}

void TstProgrammsymbole::svgWieProgramm()
{
    QFETCH(QString, datei);
    QFETCH(QString, programm);
    const TProgrammSymbol &symbol = programm == QLatin1String("quarzo") ? quarzoSymbol : lumbraSymbol;
    QFile f(datei);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(datei));

    // The fill of each drawn part by its id, and the letter.
    QMap<QString, QString> farbe;
    QString buchstabe;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString id = xml.attributes().value(QLatin1String("id")).toString();
        if (id.isEmpty())
            continue;
        farbe.insert(id, xml.attributes().value(QLatin1String("fill")).toString().toLower());
        if (id == QLatin1String("schrift"))
            buchstabe = xml.readElementText().trimmed();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(farbe.value(QStringLiteral("platine")), symbol.platine.name());
    QCOMPARE(farbe.value(QStringLiteral("anzeige")), symbol.anzeige.name());
    QCOMPARE(farbe.value(QStringLiteral("schrift")), symbol.schrift.name());
    QCOMPARE(buchstabe, QString(symbol.buchstabe));
}

QTEST_GUILESS_MAIN(TstProgrammsymbole)
#include "tst_programmsymbole.moc"
