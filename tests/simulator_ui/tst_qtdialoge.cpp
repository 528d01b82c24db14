// The conversions of the real dialogs: the filter's form and the box text's line breaks.
#include "qtdialoge.h"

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
};

QTEST_MAIN(TstQtDialoge)
#include "tst_qtdialoge.moc"
