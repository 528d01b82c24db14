// The shared Info dialog and program icon with each program's own texts and colours.
#include "infodialog.h"
#include "programmsymbol.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Checks that the Info dialog shows the texts and picture handed to it, hides the optional lines
// when they are empty, and closes through its OK button. The icon is drawn separately from a
// letter and three colours, and is tested by looking at single pixels. Each dialog test fills a
// TInfoAngaben first, since the constructor takes it, and shows the dialog before asking what is
// visible.
class TstInfoDialog : public QObject
{
    Q_OBJECT
private slots:
    void angaben();
    void ohneZusatzUndKommentar();
    void okSchliesst();
    void symbolFarbenUndBuchstabe();
};

void TstInfoDialog::angaben()
{
    TInfoAngaben a;
    a.titel = QStringLiteral("Info");
    a.produkt = QStringLiteral("Quarzo");
    a.version = QStringLiteral("Version xxx");
    a.zusatz = QStringLiteral("Lernsystem TK3");
    a.kommentar = QStringLiteral("Das Programm simuliert das Mikroprozessorsystem TK3.");
    a.symbol = programmSymbolBild({QLatin1Char('Q'), Qt::darkGreen, Qt::black, Qt::red}, 64);
    TInfoDialog d(a);
    d.show();
    QCOMPARE(d.windowTitle(), a.titel);
    QCOMPARE(d.size(), QSize(227, 213));
    QCOMPARE(d.ProductName->text(), a.produkt);
    QCOMPARE(d.Version->text(), a.version);
    QCOMPARE(d.Zusatz->text(), a.zusatz);
    QVERIFY(d.Zusatz->isVisible());
    QCOMPARE(d.Comments->text(), a.kommentar);
    QVERIFY(d.Comments->isVisible());
    // Compared as images because QPixmap has no equality operator.
    QCOMPARE(d.ProgramIcon->pixmap().toImage(), a.symbol.toImage());
    d.setVersion(QStringLiteral("Version 1.3.4.0"));
    QCOMPARE(d.Version->text(), QStringLiteral("Version 1.3.4.0"));
}

void TstInfoDialog::ohneZusatzUndKommentar()
{
    TInfoAngaben a;
    a.titel = QStringLiteral("Info");
    a.produkt = QStringLiteral("Lumbra");
    a.version = QStringLiteral("Version xxx");
    TInfoDialog d(a);
    d.show();
    QCOMPARE(d.ProductName->text(), QStringLiteral("Lumbra"));
    // isVisible() is false for every child of a hidden window, so this proves something only after
    // show().
    QVERIFY(!d.Zusatz->isVisible());
    QVERIFY(!d.Comments->isVisible());
}

void TstInfoDialog::okSchliesst()
{
    // Empty details suffice here, as only the button's behaviour is tested.
    TInfoDialog d({});
    d.show();
    auto *ok = d.findChild<QPushButton *>(QStringLiteral("OKButton"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());
}

void TstInfoDialog::symbolFarbenUndBuchstabe()
{
    const TProgrammSymbol gruen{QLatin1Char('Q'), QColor(0x00, 0x80, 0x00), Qt::black, Qt::red};
    const QImage bild = programmSymbolBild(gruen, 64).toImage();
    QCOMPARE(bild.size(), QSize(64, 64));
    // Left edge at half height, away from the letter, so the pure board colour is expected.
    QCOMPARE(bild.pixelColor(3, 32), gruen.platine);  // the board's edge
    QCOMPARE(bild.pixelColor(10, 10), gruen.anzeige); // the display's corner
    int buchstabe = 0;
    // Each comparison adds 0 or 1, which counts the pixels in exactly the letter's colour; blended
    // ones are left out.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            buchstabe += bild.pixelColor(x, y) == gruen.schrift;
    QVERIFY(buchstabe > 50);

    // Another program's letter and colours give another icon.
    const TProgrammSymbol blau{QLatin1Char('L'), Qt::blue, Qt::black, Qt::yellow};
    const QImage anderes = programmSymbolBild(blau, 64).toImage();
    QCOMPARE(anderes.pixelColor(3, 32), QColor(Qt::blue));
    // Same colours as blau with only the letter changed, so a difference can come from nothing but
    // the letter.
    QVERIFY(anderes != programmSymbolBild({QLatin1Char('M'), Qt::blue, Qt::black, Qt::yellow}, 64).toImage());
    QCOMPARE(programmSymbol(gruen).availableSizes().size(), 6);
}

QTEST_MAIN(TstInfoDialog)
#include "tst_infodialog.moc"
