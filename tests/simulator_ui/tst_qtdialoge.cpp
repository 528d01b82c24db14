// The conversions of the real dialogs: the filter's form, the box text's line breaks and
// where a box breaks its lines (at blanks only).
#include "qtdialoge.h"
#include "skriptdialoge.h"
#include "skriptleitungen.h"

#include "maschine.h"
#include "qserielleleitungen.h"
#include "tcom.h"
#include "upload.h"
#include "zeilenumbruch.h"
#include "zeitbasis.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>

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

    // The boxes break lines at blanks only, never inside a device name or an option (Qt's
    // own wrapping breaks after "/" and "-"); a text's own line breaks stay, so the
    // upload's four instructions are four lines. What the box shows is laid out here as
    // the label lays it out, at the label's width.
    void umbruchNurAnLeerzeichen_data()
    {
        QTest::addColumn<QString>("text");   // as the dialogs seam gets it
        QTest::addColumn<int>("pixel");      // the box's font size
        QTest::addColumn<int>("zeilen");     // lines shown; 0: as many as it takes
        QTest::addColumn<QStringList>("ganz"); // each on one line

        const QString recht = portText(TQSerielleLeitungen::fehlgrundText(QSerialPort::PermissionError,
                                                                          QStringLiteral("/dev/pts/1"), true,
                                                                          QStringLiteral("dialout"), QStringLiteral("anna")));
        const QString belegt = portText(TQSerielleLeitungen::fehlgrundText(
            QSerialPort::PermissionError, QStringLiteral("/dev/pts/1"), false, QString(), QString()));
        const QStringList geraet{QStringLiteral("/dev/pts/1"), QStringLiteral("usermod -aG dialout"),
                                 QStringLiteral("COM-Schnittstelle")};
        QTest::newRow("keine Berechtigung") << recht << 12 << 0 << geraet;
        QTest::newRow("keine Berechtigung, große Schrift") << recht << 20 << 0 << geraet;
        QTest::newRow("belegt") << belegt << 12 << 0 << QStringList{QStringLiteral("/dev/pts/1")};
        const QStringList anleitung{QStringLiteral("PA1-Pin"), QStringLiteral("CAL-Taste"),
                                    QStringLiteral("OK-Schaltfläche!")};
        QTest::newRow("Upload-Anleitung") << TUpload::anleitungsText() << 12 << 4 << anleitung;
        // Wider than the 500 pixels past which QMessageBox wraps on its own.
        QTest::newRow("Upload-Anleitung, große Schrift") << TUpload::anleitungsText() << 16 << 4 << anleitung;
        QTest::newRow("Upload-Anleitung, virtueller Trainer") << TUpload::anleitungsText(true) << 12 << 4
                                                              << QStringList{QStringLiteral("CAL-Taste"),
                                                                             QStringLiteral("„Virtueller TK3“")};
        const QString pfad = QStringLiteral("/home/anna/tk3-uebungen/woche-12/zaehlen-mit-interrupt.obj");
        QTest::newRow("langer Pfad") << QStringLiteral("Die Datei %1 kann nicht gespeichert werden: Der Datenträger "
                                                       "ist voll. Die alte Datei bleibt unverändert.")
                                            .arg(pfad)
                                     << 12 << 0 << QStringList{pfad};
    }
    void umbruchNurAnLeerzeichen()
    {
        QFETCH(QString, text);
        QFETCH(int, pixel);
        QFETCH(int, zeilen);
        QFETCH(QStringList, ganz);
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), QString());
        QFont schrift = box.font();
        schrift.setPixelSize(pixel);
        box.setFont(schrift);
        box.setStandardButtons(QMessageBox::Ok);
        const QString gezeigt = TQtDialoge::boxText(text);
        TQtDialoge::textSetzen(box, gezeigt);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QCOMPARE(label->text().size(), gezeigt.size());

        // The lines as the label sets them at its width.
        QString absaetze = label->text();
        absaetze.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout satz(absaetze, label->font());
        QTextOption umbruch;
        umbruch.setWrapMode(QTextOption::WordWrap);
        satz.setTextOption(umbruch);
        satz.beginLayout();
        QList<int> anfaenge;
        for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
            zeile.setLineWidth(label->contentsRect().width());
            anfaenge << zeile.textStart();
        }
        satz.endLayout();
        const auto zeileVon = [&](qsizetype stelle) {
            return int(std::upper_bound(anfaenge.begin(), anfaenge.end(), int(stelle)) - anfaenge.begin());
        };
        for (int anfang : anfaenge.mid(1)) {
            QVERIFY2(gezeigt[anfang - 1] == QLatin1Char(' ') || gezeigt[anfang - 1] == QLatin1Char('\n'),
                     qPrintable(QStringLiteral("Umbruch vor „%1“").arg(gezeigt.mid(anfang, 12))));
        }
        for (const QString &stueck : ganz) {
            const qsizetype stelle = gezeigt.indexOf(stueck);
            QVERIFY2(stelle >= 0, qPrintable(stueck));
            QVERIFY2(zeileVon(stelle) == zeileVon(stelle + stueck.size() - 1), qPrintable(stueck));
        }
        if (zeilen > 0)
            QCOMPARE(anfaenge.size(), zeilen);
        // The label's own height holds as many lines, no more: it wraps nothing further.
        QCOMPARE(qRound(double(label->heightForWidth(label->width())) / label->fontMetrics().lineSpacing()),
                 int(anfaenge.size()));
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        // Inside the screen.
        QVERIFY(box.screen()->availableGeometry().width() >= box.frameGeometry().width());
        // The letters are the text's (copied from the box, a command works in a terminal);
        // where the box breaks a line, a blank gave way.
        for (qsizetype i = 0; i < gezeigt.size(); ++i) {
            if (label->text()[i] != gezeigt[i])
                QCOMPARE(QStringLiteral("%1 für %2").arg(label->text()[i], gezeigt[i]), QStringLiteral("\n für  "));
        }
    }

    // The line breaking on its own: blanks only, own breaks stay, a word too wide alone.
    void zeilenUmbrechen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("muster"); // the width: as wide as this
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("passt") << "a b c" << "a b c" << QStringList{"a b c"};
        QTest::newRow("an der letzten Lücke") << "nnn nnn nnn" << "nnn nnn n" << QStringList{"nnn nnn", "nnn"};
        QTest::newRow("eigene Umbrüche bleiben") << "nn\nnn nn" << "nnnnnnnnnn" << QStringList{"nn", "nn nn"};
        QTest::newRow("nicht nach /") << "für /dev/pts/1" << "für /dev/pts/" << QStringList{"für", "/dev/pts/1"};
        QTest::newRow("nicht nach -") << "sudo usermod -aG dialout" << "sudo usermod -"
                                      << QStringList{"sudo usermod", "-aG dialout"};
        QTest::newRow("zu breites Wort allein") << "auf /dev/pts/1 nun" << "/dev/" << QStringList{"auf", "/dev/pts/1", "nun"};
        QTest::newRow("Leerzeichen am Ende") << "nnn nnn " << "nnn nnn" << QStringList{"nnn nnn "};
    }
    void zeilenUmbrechen()
    {
        QFETCH(QString, text);
        QFETCH(QString, muster);
        QFETCH(QStringList, zeilen);
        QFont schrift;
        schrift.setPixelSize(12);
        const QStringList z = ::zeilenUmbrechen(text, schrift, QFontMetricsF(schrift).horizontalAdvance(muster));
        QCOMPARE(z, zeilen);
        QCOMPARE(z.join(QLatin1Char('\n')).size(), text.size());
    }

private:
    // The box that "COM 1" shows when its device cannot be opened for the given reason.
    static QString portText(const QString &grund)
    {
        TSimulierteZeit zeit;
        TSkriptLeitungen leitungen(&zeit);
        leitungen.vorhanden = [](const QString &) { return false; };
        leitungen.fehlgrund = grund;
        TCom com(leitungen, zeit);
        TSkriptDialoge dialoge;
        TMaschine m(com, dialoge);
        m.versionLesen = [] { return QStringLiteral("1.3.4.0"); };
        m.FormActivate();
        m.COM11Click(1);
        return dialoge.gezeigt.isEmpty() ? QString() : dialoge.gezeigt.last().text;
    }
};

QTEST_MAIN(TstQtDialoge)
#include "tst_qtdialoge.moc"
