// The conversions of the real dialogs: the filter's form and the box text's line breaks.
#include "qtdialoge.h"

#include "upload.h"

#include <QLabel>
#include <QMessageBox>
#include <QtTest>

class TstQtDialoge : public QObject
{
    Q_OBJECT
private slots:
    void filter_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("qt");
        QTest::newRow("RAM-Datei") << "RAM-Datei (*.obj)|*.obj"
                                   << "RAM-Datei (*.obj)";
        QTest::newRow("ohne Muster in der Beschreibung") << "Assembler|*.asm"
                                                         << "Assembler (*.asm)";
        QTest::newRow("zwei Paare, mehrere Muster")
            << "Quellen (*.asm)|*.asm;*.txt|Alle Dateien|*.*"
            << "Quellen (*.asm *.txt);;Alle Dateien (*.*)";
    }
    void filter()
    {
        QFETCH(QString, original);
        QFETCH(QString, qt);
        QCOMPARE(TQtDialoge::qtFilter(original), qt);
    }

    void boxText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("Wagenrücklauf") << "Programm läuft noch!\rBetätigen Sie die STOP-Taste!"
                                       << "Programm läuft noch!\nBetätigen Sie die STOP-Taste!";
        QTest::newRow("CR LF ist ein Umbruch") << "a\r\nb" << "a\nb";
        QTest::newRow("Leerzeichen am Ende bleibt") << "Öffnen Sie einen COM-Port! "
                                                    << "Öffnen Sie einen COM-Port! ";
    }
    void boxText()
    {
        QFETCH(QString, text);
        QFETCH(QString, gezeigt);
        QCOMPARE(TQtDialoge::boxText(text), gezeigt);
    }

    // The file dialogs start in the examples, then where the last file was chosen.
    void ordnerGedaechtnis()
    {
        TQtDialoge dialoge;
        QCOMPARE(dialoge.naechsterOrdner(), QString());
        dialoge.setStartOrdner(QStringLiteral("/opt/tk3/Beispiele"));
        QCOMPARE(dialoge.naechsterOrdner(), QStringLiteral("/opt/tk3/Beispiele"));
        dialoge.gewaehlt(QStringLiteral("/home/anna/tk3/prog.obj"));
        QCOMPARE(dialoge.naechsterOrdner(), QStringLiteral("/home/anna/tk3"));
        dialoge.gewaehlt(QStringLiteral("/tmp/a.asm"));
        QCOMPARE(dialoge.naechsterOrdner(), QStringLiteral("/tmp"));
    }

    // The upload's instructions are four lines in the box, not more: QMessageBox wraps
    // every text wider than 500 pixels and would break the long second line. A text of one
    // line may still wrap.
    void zeilenBleiben()
    {
        const QString text = TQtDialoge::boxText(TUpload::anleitungsText());
        QMessageBox box(QMessageBox::Information, QStringLiteral("Informationen"), TQtDialoge::zeilenHalten(text));
        // Large enough that the line is wider than the box's own limit on any font set.
        QFont gross = box.font();
        gross.setPixelSize(20);
        box.setFont(gross);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        const QFontMetrics fm(label->font());
        const int grenze = qMin(box.screen()->availableGeometry().width() / 2, 500);
        QVERIFY(fm.horizontalAdvance(text.section(QLatin1Char('\n'), 1, 1)) > grenze);
        QCOMPARE(label->sizeHint().height() / fm.lineSpacing(), 4);
        // Shown as the same letters: only the blanks are non-breaking.
        QCOMPARE(TQtDialoge::zeilenHalten(text).replace(QChar(0x00A0), QLatin1Char(' ')), text);

        const QString lang = QStringLiteral("Datei /ein/sehr/langer/pfad kann nicht geöffnet werden.");
        QCOMPARE(TQtDialoge::zeilenHalten(lang), lang);
    }
};

QTEST_MAIN(TstQtDialoge)
#include "tst_qtdialoge.moc"
