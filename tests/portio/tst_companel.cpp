// The Com1 panel: TCom's colour behind its caption, and the font size that follows the
// panel's height.
#include "companel.h"
#include "comfixture.h"

#include <QtTest>

// Two table-driven tests render a real panel off screen with grab() and check the result. One
// reads the font back after a paint, the other the colour of a painted pixel. Each row builds its
// own TCom and panel, so no state carries over.
class TstComPanel : public QObject
{
    Q_OBJECT

private slots:
    void schriftgroesse_data();
    void schriftgroesse();
    void farbe_data();
    void farbe();
};

void TstComPanel::schriftgroesse_data()
{
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("punkte");
    // Both rows fit half the height, rounded down: 25 gives 12, 40 gives 20.
    QTest::newRow("25 Pixel") << 25 << 12;
    QTest::newRow("40 Pixel") << 40 << 20;
}

void TstComPanel::schriftgroesse()
{
    QFETCH(int, hoehe);
    QFETCH(int, punkte);
    TComFixture f;
    TComPanel panel(f.com);
    panel.resize(57, hoehe);
    panel.grab(); // one paint sets the size for the next
    QCOMPARE(panel.font().pointSize(), punkte);
    QVERIFY(panel.font().bold());
    QCOMPARE(panel.font().family(), QStringLiteral("Aerial"));
}

void TstComPanel::farbe_data()
{
    QTest::addColumn<QString>("zustand");
    QTest::addColumn<QColor>("farbe");
    QTest::newRow("konstruiert") << "neu" << QColor(255, 255, 255);
    QTest::newRow("offen") << "offen" << QColor(0, 255, 0);
    QTest::newRow("gescheitert") << "gescheitert" << QColor(255, 0, 0);
}

void TstComPanel::farbe()
{
    QFETCH(QString, zustand);
    QFETCH(QColor, farbe);
    TComFixture f;
    // Only port 1 exists, so openPort(2) below is the failing case; "neu" opens nothing.
    f.leitungen.vorhanden = [](const QString &g) { return g == TPortNamen::standardGeraet(1); };
    TComPanel panel(f.com);
    panel.resize(57, 25);
    if (zustand == QLatin1String("offen"))
        f.com.openPort(1);
    else if (zustand == QLatin1String("gescheitert"))
        f.com.openPort(2);
    const QImage bild = panel.grab().toImage();
    // A point near the corner, to hit the background and not the caption.
    QCOMPARE(bild.pixelColor(4, 4), farbe);
}

QTEST_MAIN(TstComPanel)
#include "tst_companel.moc"
