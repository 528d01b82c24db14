// The microcode editor dialog offscreen: its shape, marking cells by mouse and keyboard
// in both grids, the check box, taking changes over or back, and the round trip through
// the main window: OK writes the file and hands the table to the sequencer, Abbrechen
// changes nothing, a failed write keeps the dialog open. The editor's rules themselves
// are tested without a window in tests/microstep.
#include "lumbrafensterfixture.h"
#include "mcdlg.h"
#include "textdatei.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

using namespace LumbraTest;

namespace {

// Positions in the signal list (rows of the grids).
constexpr int zeileET = 1;
constexpr int zeileAT = 2;
constexpr int zeilePT = 5;
constexpr int zeileMPCClear = 11;
constexpr int zeileMPCLoad = 12;
constexpr int zeileRamRead = 13;

// klein.dat holds 6 codes. Line indexes (0-based) of code c's mnemonic and step s.
constexpr int anzahl = 6;
int flag0Zeile(int c, int s) { return 2 + 11 * c + s; }
int flag1Zeile(int c, int s) { return 2 + 11 * anzahl + 11 * c + s; }

void klicken(TMikrocodeRaster *raster, int spalte, int zeile)
{
    const QRect ort = raster->visualItemRect(raster->item(zeile, spalte));
    QTest::mouseClick(raster->viewport(), Qt::LeftButton, {}, ort.center());
}

// Every marked cell as "spalte/zeile", in column order.
QStringList marken(const TMikrocodeRaster *raster)
{
    QStringList m;
    for (int s = 1; s < TMikrocodeRaster::spalten; ++s)
        for (int r = 1; r < TMikrocodeRaster::zeilen; ++r)
            if (raster->marke(s, r))
                m.append(QStringLiteral("%1/%2").arg(s).arg(r));
    return m;
}

QLabel *labelMitText(const QWidget *eltern, const QString &text)
{
    for (QLabel *l : eltern->findChildren<QLabel *>())
        if (l->text() == text)
            return l;
    return nullptr;
}

// The dialog shown by itself (not modally), as an opening shows it.
struct TOffenerDialog
{
    TFenster f;
    TmcDlg &d = f.p->mcDlg();
    explicit TOffenerDialog(const QString &mikrocode = testdatei(QStringLiteral("klein.dat"))) : f(mikrocode)
    {
        d.show();
    }
    ~TOffenerDialog() { d.reject(); }
};

} // namespace

class TstMcDlg : public QObject
{
    Q_OBJECT
private slots:
    void aussehen();
    void zeigtDenCodeAusDerDatei();
    void codeNurMitDenPfeilen();
    void markieren_data();
    void markieren();
    void flagKaestchen();
    void rueckgaengigUndCodewechselVerwerfen_data();
    void rueckgaengigUndCodewechselVerwerfen();
    void okSchreibtDieDateiUndDasSteuerwerkNimmtSie();
    void okOhneAenderungSchreibtNichts();
    void abbrechenAendertNichts();
    void loeschenUndUebernehmen();
    void okMitSchreibfehlerBleibtOffen();
    void leseFehlerBeimOeffnen();
    void hilfe_data();
    void hilfe();
    void eigeneDateiBeimOk();
    void oeffnenUndSpeichernUnter();
    void ausgeliefertenWiederherstellen();
};

void TstMcDlg::aussehen()
{
    TOffenerDialog o;
    TmcDlg &d = o.d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Mikrocode editieren [mikrocode.dat]"));
    QCOMPARE(d.size(), QSize(792, 566));
    QCOMPARE(d.font().pixelSize(), 13);
    QVERIFY(!d.font().bold());
    for (const char *text : {"Code:", "Mnemonic:", "Flag = 0", "Flag = 1", "Für diesen Befehl...."})
        QVERIFY2(labelMitText(&d, QString::fromUtf8(text)), text);
    QCOMPARE(d.FlagCheckBox->text(), QStringLiteral("Mikrocode flagabhängig"));
    QCOMPARE(d.FlagCheckBox->layoutDirection(), Qt::RightToLeft); // caption left of the box
    QCOMPARE(d.CodeEdit->minimum(), 0);
    QCOMPARE(d.CodeEdit->maximum(), 28);
    QCOMPARE(d.MCSpeichernBtn->text(), QStringLiteral("Änderung übernehmen"));
    QCOMPARE(d.MikroCodeVerwerfenBtn->text(), QStringLiteral("Änderung rückgängig"));
    QCOMPARE(d.MCClearBtn->text(), QStringLiteral("Mikroschritte löschen"));
    QCOMPARE(d.OKBtn->text(), QStringLiteral("OK"));
    QVERIFY(d.OKBtn->isDefault());
    QCOMPARE(d.CancelBtn->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(d.HelpBtn->text(), QStringLiteral("&Hilfe"));
    QCOMPARE(d.MikrocodeOeffnenBtn->text(), QStringLiteral("Mikrocode öffnen…"));
    QCOMPARE(d.MikrocodeSpeichernUnterBtn->text(), QStringLiteral("Mikrocode speichern unter…"));
    // Both beside the dialog's buttons, inside it, apart from them.
    for (QPushButton *b : {d.MikrocodeOeffnenBtn, d.MikrocodeSpeichernUnterBtn}) {
        QVERIFY(d.rect().contains(b->geometry()));
        QVERIFY(b->geometry().right() < d.OKBtn->x());
        QVERIFY(b->fontMetrics().horizontalAdvance(b->text()) < b->width());
    }
    QVERIFY(d.MikrocodeOeffnenBtn->geometry().right() < d.MikrocodeSpeichernUnterBtn->x());

    const QStringList signale{"ET", "AT", "PC", "PCI", "PT", "IR", "IT", "Akku", "Erg", "ErgT", "MPCClear",
                              "MPCLoad", "RamRead", "RamWrite", "ALU0", "ALU1", "ALU2", "Anz"};
    for (TMikrocodeRaster *raster : {d.flag0grid, d.flag1grid}) {
        QCOMPARE(raster->columnCount(), 11);
        QCOMPARE(raster->rowCount(), 19);
        QCOMPARE(raster->item(0, 0)->text(), QStringLiteral("Element"));
        for (int s = 1; s <= 10; ++s) {
            QCOMPARE(raster->item(0, s)->text(), QString::number(s - 1));
            QCOMPARE(raster->columnWidth(s), 25);
        }
        QCOMPARE(raster->columnWidth(0), 90);
        QStringList titel;
        for (int r = 1; r <= 18; ++r) {
            titel.append(raster->item(r, 0)->text());
            QCOMPARE(raster->rowHeight(r), 19);
        }
        QCOMPARE(raster->rowHeight(0), 19);
        QCOMPARE(titel, signale);
        // Every cell in view, nothing to scroll.
        QCOMPARE(raster->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(raster->verticalScrollBar()->maximum(), 0);
        // The user cannot type into a grid.
        QCOMPARE(raster->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
    QVERIFY(d.flag1grid->x() >= d.flag0grid->geometry().right());
}

void TstMcDlg::zeigtDenCodeAusDerDatei()
{
    TOffenerDialog o;
    TmcDlg &d = o.d;
    QCOMPARE(d.CodeEdit->value(), 0);
    QCOMPARE(d.MnemonicEdit->text(), QStringLiteral("hol"));
    QVERIFY(!d.FlagCheckBox->isChecked());
    const QStringList code0{QStringLiteral("1/%1").arg(zeileMPCClear), QStringLiteral("2/%1").arg(zeilePT),
                            QStringLiteral("2/%1").arg(zeileMPCLoad), QStringLiteral("2/%1").arg(zeileRamRead)};
    QCOMPARE(marken(d.flag0grid), code0);
    QCOMPARE(marken(d.flag1grid), code0);
    // A code whose halves differ opens with the box set.
    d.CodeEdit->setValue(2);
    QCOMPARE(d.MnemonicEdit->text(), QStringLiteral("vgl"));
    QVERIFY(d.FlagCheckBox->isChecked());
    QCOMPARE(marken(d.flag0grid), QStringList{"1/1"});
    QCOMPARE(marken(d.flag1grid), QStringList{"1/6"});
    // Words shorter or longer than 18 characters show their first 18; a "1" counts,
    // any other character shows empty. No file holds such words, a table can.
    const QStringList worte{"1", "x1x", "10000000000000000011", "000000000000002110"};
    for (int s = 0; s < worte.size(); ++s)
        o.f.l().mikrocode().flag0Schritte[52 + s] = o.f.l().mikrocode().flag1Schritte[52 + s] = worte[s];
    d.CodeEdit->setValue(5);
    QCOMPARE(d.MnemonicEdit->text(), QStringLiteral("lda"));
    QVERIFY(!d.FlagCheckBox->isChecked());
    QCOMPARE(marken(d.flag0grid), (QStringList{"1/1", "1/8", "2/18", "3/1", "4/2", "5/1", "6/16", "6/17"}));
}

void TstMcDlg::codeNurMitDenPfeilen()
{
    TOffenerDialog o;
    TmcDlg &d = o.d;
    QTest::keyClicks(d.CodeEdit, QStringLiteral("5"));
    QCOMPARE(d.CodeEdit->value(), 0);
    QTest::keyClick(d.CodeEdit, Qt::Key_Up);
    QCOMPARE(d.CodeEdit->value(), 1);
    QCOMPARE(d.MnemonicEdit->text(), QStringLiteral("ink"));
    QCOMPARE(o.f.l().editor().code(), 1);
}

void TstMcDlg::markieren_data()
{
    QTest::addColumn<bool>("abhaengig");  // the check box set first
    QTest::addColumn<int>("raster");      // 0 or 1
    QTest::addColumn<QString>("wie");     // "Maus", "Maus2" (twice), "Doppel", "Taste" (Right from 5/3)
    QTest::addColumn<QStringList>("neu0"); // marks added in grid 0
    QTest::addColumn<QStringList>("neu1"); // marks added in grid 1
    QTest::newRow("Flag 0, gleich") << false << 0 << "Maus" << QStringList{"5/3"} << QStringList{"5/3"};
    QTest::newRow("Flag 1, gleich") << false << 1 << "Maus" << QStringList() << QStringList();
    QTest::newRow("Flag 0, abhängig") << true << 0 << "Maus" << QStringList{"5/3"} << QStringList();
    QTest::newRow("Flag 1, abhängig") << true << 1 << "Maus" << QStringList() << QStringList{"5/3"};
    QTest::newRow("zweimal") << false << 0 << "Maus2" << QStringList() << QStringList();
    // Both presses of a double click toggle.
    QTest::newRow("Doppelklick") << false << 0 << "Doppel" << QStringList() << QStringList();
    QTest::newRow("Überschrift") << false << 0 << "Kopf" << QStringList() << QStringList();
    QTest::newRow("Tastatur, Flag 0") << false << 0 << "Taste" << QStringList{"5/3", "6/3"} << QStringList{"5/3", "6/3"};
    QTest::newRow("Tastatur, Flag 1, abhängig")
        << true << 1 << "Taste" << QStringList() << QStringList{"5/3", "6/3"};
}

void TstMcDlg::markieren()
{
    QFETCH(bool, abhaengig);
    QFETCH(int, raster);
    QFETCH(QString, wie);
    QFETCH(QStringList, neu0);
    QFETCH(QStringList, neu1);
    TOffenerDialog o;
    TmcDlg &d = o.d;
    d.CodeEdit->setValue(1); // ink: flag-0 and flag-1 words equal
    if (abhaengig)
        d.FlagCheckBox->click();
    const QStringList vorher0 = marken(d.flag0grid);
    const QStringList vorher1 = marken(d.flag1grid);
    const QStringList tabelle0 = o.f.l().mikrocode().flag0Schritte;
    const QStringList tabelle1 = o.f.l().mikrocode().flag1Schritte;
    TMikrocodeRaster *g = raster == 0 ? d.flag0grid : d.flag1grid;
    if (wie == QLatin1String("Kopf")) {
        klicken(g, 0, 3);
        klicken(g, 5, 0);
    } else if (wie == QLatin1String("Doppel")) {
        // Through the window, so that the application makes the double click from two
        // presses as it does for the user's mouse.
        const QRect ort = g->visualItemRect(g->item(3, 5));
        QWidget *fenster = g->window();
        QTest::mouseDClick(fenster->windowHandle(), Qt::LeftButton, {}, g->viewport()->mapTo(fenster, ort.center()));
    } else {
        klicken(g, 5, 3);
        if (wie == QLatin1String("Maus2"))
            klicken(g, 5, 3);
        else if (wie == QLatin1String("Taste"))
            QTest::keyClick(g, Qt::Key_Right);
    }
    QStringList erwartet0 = vorher0 + neu0;
    QStringList erwartet1 = vorher1 + neu1;
    erwartet0.sort();
    erwartet1.sort();
    QStringList ist0 = marken(d.flag0grid);
    QStringList ist1 = marken(d.flag1grid);
    ist0.sort();
    ist1.sort();
    QCOMPARE(ist0, erwartet0);
    QCOMPARE(ist1, erwartet1);
    // Nothing reaches the table before "Änderung übernehmen".
    QCOMPARE(o.f.l().mikrocode().flag0Schritte, tabelle0);
    QCOMPARE(o.f.l().mikrocode().flag1Schritte, tabelle1);
}

void TstMcDlg::flagKaestchen()
{
    TOffenerDialog o;
    TmcDlg &d = o.d;
    QCOMPARE(marken(d.flag1grid).size(), 4);
    // Set: grid 1 emptied; marks in grid 1 are then its own.
    d.FlagCheckBox->click();
    QVERIFY(marken(d.flag1grid).isEmpty());
    klicken(d.flag1grid, 9, 18);
    QCOMPARE(marken(d.flag1grid), QStringList{"9/18"});
    // Clear: grid 1 takes grid 0, the marks made in it meanwhile are lost.
    d.FlagCheckBox->click();
    QCOMPARE(marken(d.flag1grid), marken(d.flag0grid));
}

void TstMcDlg::rueckgaengigUndCodewechselVerwerfen_data()
{
    QTest::addColumn<bool>("mitCodewechsel");
    QTest::newRow("Änderung rückgängig") << false;
    QTest::newRow("anderer Code und zurück") << true;
}

void TstMcDlg::rueckgaengigUndCodewechselVerwerfen()
{
    QFETCH(bool, mitCodewechsel);
    TOffenerDialog o;
    TmcDlg &d = o.d;
    const QStringList vorher = marken(d.flag0grid);
    klicken(d.flag0grid, 7, zeileAT);
    QTest::keyClicks(d.MnemonicEdit, QStringLiteral("x"));
    QVERIFY(marken(d.flag0grid) != vorher);
    if (mitCodewechsel) {
        QTest::keyClick(d.CodeEdit, Qt::Key_Up);
        QTest::keyClick(d.CodeEdit, Qt::Key_Down);
    } else {
        d.MikroCodeVerwerfenBtn->click();
    }
    QCOMPARE(d.CodeEdit->value(), 0);
    QCOMPARE(marken(d.flag0grid), vorher);
    QCOMPARE(marken(d.flag1grid), vorher);
    QCOMPARE(d.MnemonicEdit->text(), QStringLiteral("hol"));
}

void TstMcDlg::okSchreibtDieDateiUndDasSteuerwerkNimmtSie()
{
    TFenster f;
    const QStringList alt = dateiZeilen(f.mikrocodeDatei());
    f.imDialog = [](QDialog &dialog) {
        auto &d = static_cast<TmcDlg &>(dialog);
        d.CodeEdit->setValue(1);
        // Step 2 of ink opens AT (and so also for flag 1: the halves stay equal).
        klicken(d.flag0grid, 3, zeileAT);
        d.MCSpeichernBtn->click();
        d.OKBtn->click();
    };
    f.ausloesen(QStringLiteral("Mikrocodebearbeiten1"));
    QCOMPARE(f.modalGezeigt, QStringList{"mcDlg"});
    QVERIFY(!f.p->mcDlg().isVisible());
    QVERIFY(f.dialoge.gezeigt.isEmpty());

    // The file: only the two words of step 2 changed.
    const QString wort = QStringLiteral("010000000000000000");
    QStringList neu = dateiZeilen(f.mikrocodeDatei());
    QCOMPARE(neu.size(), alt.size());
    QCOMPARE(neu[flag0Zeile(1, 2)], wort);
    QCOMPARE(neu[flag1Zeile(1, 2)], wort);
    neu[flag0Zeile(1, 2)] = alt[flag0Zeile(1, 2)];
    neu[flag1Zeile(1, 2)] = alt[flag1Zeile(1, 2)];
    // Empty words of the old file are written as 18 "0" now.
    for (int i = 0; i < neu.size(); ++i)
        if (alt[i].isEmpty() && neu[i] == QStringLiteral("000000000000000000"))
            neu[i].clear();
    QCOMPARE(neu, alt);

    // The sequencer has it: executing micro-step 12 opens AT.
    TSteuerwerk &sw = f.l().steuerwerk();
    QCOMPARE(sw.steuerTabelle0[12], wort);
    QCOMPARE(sw.steuerTabelle1[12], wort);
    QVERIFY(!f.l().datenpfad().tor(TTor::AT));
    sw.SetzeMPC(12);
    f.l().EinzelschrittBtnClick();
    QVERIFY(f.l().datenpfad().tor(TTor::AT));
}

// OK after only looking writes nothing (the file keeps its LF line ends) and closes.
void TstMcDlg::okOhneAenderungSchreibtNichts()
{
    TFenster f;
    QByteArray lf = dateiInhalt(f.mikrocodeDatei());
    lf.replace("\r\n", "\n");
    {
        QFile datei(f.mikrocodeDatei());
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(lf);
    }
    f.imDialog = [](QDialog &dialog) {
        auto &d = static_cast<TmcDlg &>(dialog);
        d.CodeEdit->setValue(2);
        d.FlagCheckBox->click();
        d.MikroCodeVerwerfenBtn->click();
        d.OKBtn->click();
    };
    f.ausloesen(QStringLiteral("Mikrocodebearbeiten1"));
    QVERIFY(!f.p->mcDlg().isVisible());
    QVERIFY(f.dialoge.gezeigt.isEmpty());
    QCOMPARE(dateiInhalt(f.mikrocodeDatei()), lf);
}

void TstMcDlg::abbrechenAendertNichts()
{
    TFenster f;
    const QByteArray alt = dateiInhalt(f.mikrocodeDatei());
    const auto tabelle0 = f.l().steuerwerk().steuerTabelle0;
    QAction *wiederherstellen = f.aktion(QStringLiteral("AusgeliefertenMikrocodewiederherstellen1"));
    QVERIFY(!wiederherstellen->isEnabled());
    f.imDialog = [](QDialog &dialog) {
        auto &d = static_cast<TmcDlg &>(dialog);
        klicken(d.flag0grid, 4, zeileET);
        d.MCSpeichernBtn->click();
        d.CancelBtn->click();
    };
    f.ausloesen(QStringLiteral("Mikrocodebearbeiten1"));
    QCOMPARE(dateiInhalt(f.mikrocodeDatei()), alt);
    QVERIFY(f.l().steuerwerk().steuerTabelle0 == tabelle0);
    // The next opening reads the file again: the mark taken over is gone.
    bool markiert = true;
    f.imDialog = [&markiert](QDialog &dialog) {
        markiert = static_cast<TmcDlg &>(dialog).flag0grid->marke(4, zeileET);
    };
    f.ausloesen(QStringLiteral("Mikrocodebearbeiten1"));
    QVERIFY(!markiert);
    QVERIFY(f.l().steuerwerk().steuerTabelle0 == tabelle0);
}

void TstMcDlg::loeschenUndUebernehmen()
{
    TFenster f;
    f.imDialog = [](QDialog &dialog) {
        auto &d = static_cast<TmcDlg &>(dialog);
        d.CodeEdit->setValue(5);
        d.MCClearBtn->click();
        QVERIFY(marken(d.flag0grid).isEmpty());
        QVERIFY(marken(d.flag1grid).isEmpty());
        d.MCSpeichernBtn->click();
        d.OKBtn->click();
    };
    f.ausloesen(QStringLiteral("Mikrocodebearbeiten1"));
    const QStringList zeilen = dateiZeilen(f.mikrocodeDatei());
    QCOMPARE(zeilen[flag0Zeile(5, 0) - 1], QStringLiteral("lda"));
    QCOMPARE(zeilen[flag1Zeile(5, 0) - 1], QStringLiteral("lda"));
    for (int s = 0; s < 10; ++s) {
        QCOMPARE(zeilen[flag0Zeile(5, s)], QString(18, QLatin1Char('0')));
        QCOMPARE(zeilen[flag1Zeile(5, s)], QString(18, QLatin1Char('0')));
    }
}

void TstMcDlg::okMitSchreibfehlerBleibtOffen()
{
    TFenster f;
    const auto tabelle0 = f.l().steuerwerk().steuerTabelle0;
    bool offenNachOk = false;
    bool markeNachOk = false;
    f.imDialog = [&](QDialog &dialog) {
        auto &d = static_cast<TmcDlg &>(dialog);
        klicken(d.flag0grid, 4, zeileET);
        d.MCSpeichernBtn->click();
        // The file's place is taken by a folder: it cannot be written.
        QFile::remove(f.mikrocodeDatei());
        QDir(f.ordner.path()).mkdir(QStringLiteral("mikrocode.dat"));
        d.OKBtn->click();
        offenNachOk = d.isVisible();
        markeNachOk = d.flag0grid->marke(4, zeileET);
    };
    f.ausloesen(QStringLiteral("Mikrocodebearbeiten1"));
    QVERIFY(offenNachOk);
    QVERIFY(markeNachOk);
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
    QCOMPARE(f.dialoge.gezeigt.first().art, TMeldungsArt::Fehler);
    QVERIFY(f.meldungsTexte().first().contains(f.mikrocodeDatei()));
    // Closed without OK at last: the sequencer keeps its tables.
    QVERIFY(f.l().steuerwerk().steuerTabelle0 == tabelle0);
}

void TstMcDlg::leseFehlerBeimOeffnen()
{
    TFenster f;
    QStringList marken0;
    f.imDialog = [&](QDialog &dialog) { marken0 = marken(static_cast<TmcDlg &>(dialog).flag0grid); };
    QFile::remove(f.mikrocodeDatei());
    f.ausloesen(QStringLiteral("Mikrocodebearbeiten1"));
    // The box names the file; the dialog still opened, with the table as it was.
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
    QVERIFY(f.meldungsTexte().first().contains(f.mikrocodeDatei()));
    QCOMPARE(f.modalGezeigt, QStringList{"mcDlg"});
    QCOMPARE(marken0.size(), 4);
}

void TstMcDlg::hilfe_data()
{
    QTest::addColumn<bool>("vorhanden");
    QTest::newRow("vorhanden") << true;
    QTest::newRow("fehlt") << false;
}

void TstMcDlg::hilfe()
{
    QFETCH(bool, vorhanden);
    TOffenerDialog o;
    if (vorhanden) {
        QDir(o.f.ordner.path()).mkdir(QStringLiteral("Hilfe"));
        QFile d(o.f.datei(QStringLiteral("Hilfe/Lumbra.htm")));
        QVERIFY(d.open(QIODevice::WriteOnly));
    }
    o.d.HelpBtn->click();
    if (vorhanden) {
        QCOMPARE(o.f.geoeffnet.size(), 1);
        QCOMPARE(o.f.geoeffnet.first().toLocalFile(), o.f.datei(QStringLiteral("Hilfe/Lumbra.htm")));
        QCOMPARE(o.f.geoeffnet.first().fragment(), QStringLiteral("editor"));
        QVERIFY(o.f.dialoge.gezeigt.isEmpty());
    } else {
        QVERIFY(o.f.geoeffnet.isEmpty());
        QCOMPARE(o.f.meldungsTexte(),
                 QStringList{"Die Datei Lumbra.htm existiert nicht im Hilfe-Unterverzeichnis!"});
    }
    QVERIFY(o.d.isVisible());
}

// The shipped file cannot be written (installed): OK writes the user's own copy, says so
// once, and the editor names that file from then on; the sequencer has the change.
void TstMcDlg::eigeneDateiBeimOk()
{
    TFenster f;
    TMikrocodeDateien &dateien = f.l().mikrocodeDateien();
    const QString ausgeliefert = f.mikrocodeDatei();
    dateien.eigene = f.datei(QStringLiteral("benutzer/tk3/mikrocode.dat"));
    dateien.schreibbar = [&](const QString &pfad) { return pfad != ausgeliefert; };
    const QByteArray alt = dateiInhalt(ausgeliefert);
    QString titelVorher;
    const auto aendern = [&](QDialog &dialog) {
        auto &d = static_cast<TmcDlg &>(dialog);
        titelVorher = d.windowTitle();
        d.CodeEdit->setValue(1);
        klicken(d.flag0grid, 3, zeileAT);
        d.MCSpeichernBtn->click();
        d.OKBtn->click();
    };
    f.imDialog = aendern;
    f.ausloesen(QStringLiteral("Mikrocodebearbeiten1"));
    QCOMPARE(titelVorher, QStringLiteral("Mikrocode editieren [mikrocode.dat]"));
    QVERIFY(!f.p->mcDlg().isVisible());
    QCOMPARE(dateiInhalt(ausgeliefert), alt);
    QCOMPARE(dateiZeilen(dateien.eigene)[flag0Zeile(1, 2)], QStringLiteral("010000000000000000"));
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
    QCOMPARE(f.dialoge.gezeigt[0].art, TMeldungsArt::Information);
    QVERIFY(f.meldungsTexte()[0].contains(QDir::toNativeSeparators(dateien.eigene)));
    QCOMPARE(f.l().steuerwerk().steuerTabelle0[12], QStringLiteral("010000000000000000"));

    // The next opening shows the own file in the caption; its OK says nothing more.
    f.ausloesen(QStringLiteral("Mikrocodebearbeiten1"));
    QCOMPARE(titelVorher, QStringLiteral("Mikrocode editieren [%1]").arg(QDir::toNativeSeparators(dateien.eigene)));
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
}

// "Mikrocode öffnen…" shows another file and names it in the caption; "Mikrocode
// speichern unter…" writes the table to a new file; Abbrechen leaves the file in use.
void TstMcDlg::oeffnenUndSpeichernUnter()
{
    TFenster f;
    const QString andere = f.datei(QStringLiteral("andere.dat"));
    QFile::copy(testdatei(QStringLiteral("klein.dat")), andere);
    QStringList z = dateiZeilen(andere);
    z[1 + 11] = QStringLiteral("anders");
    zeilenSchreiben(andere, z);
    const QString kopie = f.datei(QStringLiteral("kopie.dat"));
    QString titelOffen, titelKopie, mnemonic;
    f.dialoge.dateiAntworten = {andere, kopie};
    f.imDialog = [&](QDialog &dialog) {
        auto &d = static_cast<TmcDlg &>(dialog);
        d.CodeEdit->setValue(1);
        d.MikrocodeOeffnenBtn->click();
        titelOffen = d.windowTitle();
        mnemonic = d.MnemonicEdit->text();
        d.MikrocodeSpeichernUnterBtn->click();
        titelKopie = d.windowTitle();
        d.CancelBtn->click();
    };
    f.ausloesen(QStringLiteral("Mikrocodebearbeiten1"));
    QCOMPARE(titelOffen, QStringLiteral("Mikrocode editieren [%1]").arg(QDir::toNativeSeparators(andere)));
    QCOMPARE(mnemonic, QStringLiteral("anders"));
    QCOMPARE(titelKopie, QStringLiteral("Mikrocode editieren [%1]").arg(QDir::toNativeSeparators(kopie)));
    QCOMPARE(dateiZeilen(kopie).value(1 + 11), QStringLiteral("anders"));
    // Cancelled: lumbra still works with its file, the next opening shows it.
    QCOMPARE(f.l().mikrocodeDatei, f.mikrocodeDatei());
    QString titel;
    f.imDialog = [&](QDialog &dialog) { titel = dialog.windowTitle(); };
    f.ausloesen(QStringLiteral("Mikrocodebearbeiten1"));
    QCOMPARE(titel, QStringLiteral("Mikrocode editieren [mikrocode.dat]"));
}

// Mikrocode → "Ausgelieferten Mikrocode wiederherstellen": enabled only while the own copy
// exists; asks, deletes the own copy and reloads the shipped microcode into the sequencer.
void TstMcDlg::ausgeliefertenWiederherstellen()
{
    TFenster f;
    TMikrocodeDateien &dateien = f.l().mikrocodeDateien();
    const QString ausgeliefert = f.mikrocodeDatei();
    dateien.eigene = f.datei(QStringLiteral("benutzer/tk3/mikrocode.dat"));
    dateien.schreibbar = [&](const QString &pfad) { return pfad != ausgeliefert; };
    const auto tabelle0 = f.l().steuerwerk().steuerTabelle0;
    QAction *wiederherstellen = f.aktion(QStringLiteral("AusgeliefertenMikrocodewiederherstellen1"));
    QVERIFY(!wiederherstellen->isEnabled());
    f.imDialog = [](QDialog &dialog) {
        auto &d = static_cast<TmcDlg &>(dialog);
        klicken(d.flag0grid, 4, zeileET);
        d.MCSpeichernBtn->click();
        d.OKBtn->click();
    };
    f.ausloesen(QStringLiteral("Mikrocodebearbeiten1"));
    QVERIFY(QFileInfo::exists(dateien.eigene));
    QVERIFY(!(f.l().steuerwerk().steuerTabelle0 == tabelle0));
    QTRY_VERIFY(wiederherstellen->isEnabled());
    f.dialoge.gezeigt.clear();

    f.dialoge.antworten = {KnopfJa};
    f.ausloesen(QStringLiteral("AusgeliefertenMikrocodewiederherstellen1"));
    QTRY_VERIFY(!QFileInfo::exists(dateien.eigene));
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
    QCOMPARE(f.dialoge.gezeigt[0].art, TMeldungsArt::Warnung);
    QCOMPARE(f.l().mikrocodeDatei, ausgeliefert);
    QVERIFY(f.l().steuerwerk().steuerTabelle0 == tabelle0);
    QVERIFY(!wiederherstellen->isEnabled());
    // The own copy that appears meanwhile (another lumbra wrote it) shows with the menu.
    QDir().mkpath(QFileInfo(dateien.eigene).absolutePath());
    QVERIFY(QFile::copy(ausgeliefert, dateien.eigene));
    auto *menue = f.form().findChild<QMenu *>(QStringLiteral("Mikrocode1"));
    QVERIFY(menue);
    emit menue->aboutToShow();
    QVERIFY(wiederherstellen->isEnabled());
}

QTEST_MAIN(TstMcDlg)
#include "tst_mcdlg.moc"
