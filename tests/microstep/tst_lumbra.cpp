// The rules of lumbra's main window without the window: start-up with and without
// microcode, the caption, the RAM table's cell check, Enter and the decoded cell, the
// RAM image files, closing, hints, the microcode editor's OK, and the actions by name.
#include "lumbrafixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Compared letter by letter with the box text, including the bare \r between the two sentences, so
// a changed line break fails three tests.
const QString sichernFrage = QStringLiteral("Der RAM-Inhalt wurde editiert.\rWollen Sie ihn sichern?");

// A file that cannot be opened gives an empty array, the same as an empty file. The callers
// compare with non-empty bytes, so a missing file still fails the test.
QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns only from this helper. If the file cannot be opened, the test is marked as
// failed but its caller runs on, so later failures may just follow from this one.
void schreiben(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A RAM image of 128 lines with the given lines first and "00.000" after them.
QByteArray ramBild(const QStringList &anfang)
{
    // Every line ends in CRLF, the last one too. With an empty list that makes 128 lines of 6 + 2
    // bytes, 1024 in all. Entries after the 128th would be dropped.
    QByteArray b;
    for (int n = 0; n < 128; ++n)
        b += (n < anfang.size() ? anfang[n] : QStringLiteral("00.000")).toLatin1() + "\r\n";
    return b;
}
} // namespace

// Qt Test runs the private slots in the order they are declared here and pairs a test with the
// slot of the same name plus _data, which supplies its rows.
class TstLumbra : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Qt Test calls init before each test and before each data row. Replacing the pointer
        // deletes the previous directory with its files, so no row sees a mikrocode.dat left by
        // the one before.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void startUndTitel();
    void ohneMikrocode_data();
    void ohneMikrocode();
    void editorOkSchreibtFehlerhaft();
    void zellpruefung();
    void oeffnenMitZweiFalschenZeilen();
    void fehlgeschlagenesOeffnenAendertNichts();
    void speichernNachStartFragtNachDemNamen();
    void speichernNachOeffnenSchreibtZurueck();
    void schliessenFragtNurNachHandeingabe();
    void enterInDerTabelle_data();
    void enterInDerTabelle();
    void zelleAnzeigen_data();
    void zelleAnzeigen();
    void hinweise();
    void aktionenLesen_data();
    void aktionenLesen();
    void fensterAktionenNichtAufDerBefehlszeile_data();
    void fensterAktionenNichtAufDerBefehlszeile();
    void befehlszeileBietetNurIhreNamen();

private:
    // Builds a path inside the temporary directory and creates nothing, so it also serves for
    // files that are meant to be missing.
    QString pfad(const QString &name) { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstLumbra::startUndTitel()
{
    TLumbraFixture f;
    QCOMPARE(f.l.fenster().titel, QStringLiteral("Lumbra 1.3.4.0"));
    QCOMPARE(f.l.version(), QStringLiteral("1.3.4.0"));
    QVERIFY(!f.l.ram().geaendert());
    for (int n = 0; n < 128; ++n)
        QCOMPARE(f.l.speicher().zelle(quint16(n)), QStringLiteral("00.000"));
    QCOMPARE(int(f.dp.externerBus), 0);
    QCOMPARE(int(f.dp.internerBus), 0);
    const TLumbraFenster &w = f.l.fenster();
    QVERIFY(w.mikroschrittAktiv && w.startAktiv && w.resetAktiv && w.werkzeugleisteAktiv);
    // Answers for dialogs are queued before the action, because the dialog opens and is answered
    // within the call. The caption then shows the bare file name, not the path given here.
    f.dialoge.dateiAntworten << pfad("test.obj");
    f.aktion([&] { f.l.Speichernunter1Click(); });
    QCOMPARE(f.l.fenster().titel, QStringLiteral("Lumbra 1.3.4.0 [test.obj]"));
}

void TstLumbra::ohneMikrocode_data()
{
    // "fehlt" and "Ordner" select a situation. Any other value is written to the file as its first
    // line, so "abc" and "31" are test input as well as labels.
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("fehlt") << "fehlt" << "kann nicht geöffnet werden.";
    QTest::newRow("Ordner") << "Ordner" << "kann nicht geöffnet werden. Die Datei ist keine gewöhnliche Datei.";
    QTest::newRow("keine Zahl") << "abc" << "ist keine Mikrocode-Datei: Die erste Zeile 'abc' ist keine Anzahl von Codes.";
    QTest::newRow("31 Codes") << "31" << "ist keine Mikrocode-Datei: Die Anzahl der Codes 31 liegt nicht zwischen 1 und 30.";
}

void TstLumbra::ohneMikrocode()
{
    QFETCH(QString, art);
    QFETCH(QString, meldung);
    const QString datei = pfad("mikrocode.dat");
    if (art == QLatin1String("Ordner"))
        QVERIFY(QDir(m_dir->path()).mkdir("mikrocode.dat"));
    else if (art != QLatin1String("fehlt"))
        schreiben(datei, art.toLatin1() + "\r\n");
    // The microcode file is read while the fixture is being built, so the file or folder has to be
    // in place before this line and the error box is already recorded after it.
    TLumbraFixture f(datei);
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
    QCOMPARE(f.dialoge.gezeigt[0].art, TMeldungsArt::Fehler);
    // Only the beginning is compared, so a reason may follow, as it does in the "Ordner" row. The
    // two-argument arg() fills both places in one pass, so a percent sign in the path does no
    // harm.
    QVERIFY2(f.dialoge.gezeigt[0].text.startsWith(QStringLiteral("Datei %1 %2").arg(datei, meldung)),
             qPrintable(f.dialoge.gezeigt[0].text));
    // The program goes on without microcode: nothing executed, the controls that need
    // it disabled, the counter at 000.
    const TLumbraFenster &w = f.l.fenster();
    QVERIFY(!w.mikrocodeDa);
    QVERIFY(!w.mikroschrittAktiv && !w.startAktiv && !w.resetAktiv && !w.resetMenueAktiv && !w.programmStartenAktiv);
    QCOMPARE(f.sw.mpcText(), QStringLiteral("000"));
    QCOMPARE(int(f.sw.mpcZaehler()), 0);
    QCOMPARE(f.sw.mikroCodeText(), QString());
    QCOMPARE(f.tore(), QStringLiteral("0000000"));
    QCOMPARE(f.sw.steuerTabelle0[1], QString());
    f.tasten(QStringLiteral("STEP"));
    QCOMPARE(int(f.sw.mpcZaehler()), 0);
    f.l.StartBtnClick();
    f.l.StopBtnClick();
    QVERIFY(!f.l.fenster().mikroschrittAktiv);

    // The editor still works; its OK writes a file and fills the tables.
    if (art == QLatin1String("Ordner"))
        QVERIFY(QDir(m_dir->path()).rmdir("mikrocode.dat"));
    // The sequence is: open the editor, choose the code, click the flag, take the change over with
    // the editor's own button, write the file, and finish with Mikrocodebearbeiten(true). The
    // controls are checked after that last call.
    f.l.mikrocodeEditorOeffnen();
    f.l.editor().setCode(0);
    f.l.editor().flag0GridClick(0, 10); // MPCClear in micro-step 0
    f.l.editor().MCSpeichernBtnClick();
    QVERIFY(f.l.mikrocodeEditorSpeichern());
    f.l.Mikrocodebearbeiten(true);
    QVERIFY(f.l.fenster().mikrocodeDa);
    QVERIFY(f.l.fenster().mikroschrittAktiv && f.l.fenster().resetAktiv && f.l.fenster().programmStartenAktiv);
    // The click on column 10 shows up as the 1 at index 10 of the 18 characters, counted from 0.
    // Code 0 with micro-step 0 is entry 0.
    QCOMPARE(f.sw.steuerTabelle0[0], QStringLiteral("000000000010000000"));
    // The saved file begins with its number of codes, 29, which lies within the 1 to 30 accepted
    // at start-up. In the "abc" and "31" rows this also shows that the old content was replaced.
    QCOMPARE(lesen(datei).left(4), QByteArray("29\r\n"));
}

void TstLumbra::editorOkSchreibtFehlerhaft()
{
    TLumbraFixture f;
    // The subdirectory "fehlt" is never created, so the file cannot be created either and the
    // write must fail.
    f.l.mikrocodeDatei = pfad("fehlt/mikrocode.dat");
    f.l.editor().setCode(5);
    f.l.editor().MCClearBtnClick();
    f.l.editor().MCSpeichernBtnClick();
    QVERIFY(!f.l.mikrocodeEditorSpeichern());
    QVERIFY(f.dialoge.gezeigt.last().text.startsWith(
        QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(f.l.mikrocodeDatei)));
    // Checked after the failed write: the table in memory has to hold this pattern for code 5
    // although no file came about.
    QCOMPARE(f.sw.steuerTabelle0[50], QStringLiteral("100000010000000000"));
}

void TstLumbra::zellpruefung()
{
    TLumbraFixture f;
    // 5.017 lacks the leading zero, and 30.000 lies above 29.255, which is accepted further down.
    // Cell 9 is edited before cell 3, yet the boxes come in cell order, so the check goes by the
    // table and not by the order of input.
    f.tasten(QStringLiteral("EDIT:9=5.017 EDIT:3=30.000"));
    QVERIFY(f.l.ram().geaendert());
    // Without an old text in the panel, the empty panel expected below would prove nothing.
    f.dp.setStatusText(QStringLiteral("alt"));
    const QStringList boxen = f.aktion([&] { f.l.RAMGridExit(); });
    QCOMPARE(boxen, (QStringList{"Inhalt der Zelle 003 ist nicht korrekt.", "Inhalt der Zelle 009 ist nicht korrekt."}));
    QCOMPARE(f.dp.statusText(), QString());
    // Wrong cells block stepping and starting, while reset stays available.
    QVERIFY(!f.l.fenster().mikroschrittAktiv && !f.l.fenster().startAktiv);
    QVERIFY(f.l.fenster().resetAktiv);
    // Fixed cells enable them again at the next check (Enter).
    QCOMPARE(f.tasten(QStringLiteral("EDIT:9=05.017 EDIT:3=29.255 ENTER")), QStringList());
    QVERIFY(f.l.fenster().mikroschrittAktiv && f.l.fenster().startAktiv);
}

void TstLumbra::oeffnenMitZweiFalschenZeilen()
{
    TLumbraFixture f;
    schreiben(pfad("zwei.obj"), ramBild({"05.017", "x", "00.000", "31.000"}));
    f.tasten(QStringLiteral("EDIT:0=01.001"));
    f.dialoge.antworten << KnopfNein; // the edit is let go
    f.dialoge.dateiAntworten << pfad("zwei.obj");
    const QStringList boxen = f.aktion([&] { f.l.ffnen1Click(); });
    QCOMPARE(boxen, (QStringList{sichernFrage, "Inhalt der Zelle 001 ist nicht korrekt.",
                                 "Inhalt der Zelle 003 ist nicht korrekt."}));
    QCOMPARE(f.zeit.wartezeiten(), (QList<double>{2000, 300})); // then the reset
    // The reset that follows opening leaves the counter at 1, but it does not enable stepping
    // while wrong cells remain.
    QCOMPARE(int(f.sw.mpcZaehler()), 1);
    QVERIFY(!f.l.fenster().mikroschrittAktiv && !f.l.fenster().startAktiv);
    QCOMPARE(f.l.fenster().titel, QStringLiteral("Lumbra 1.3.4.0 [zwei.obj]"));
    QCOMPARE(f.l.speicher().zelle(0), QStringLiteral("05.017"));
    QVERIFY(!f.l.ram().geaendert()); // an opened file counts as saved
}

void TstLumbra::fehlgeschlagenesOeffnenAendertNichts()
{
    TLumbraFixture f;
    f.tasten(QStringLiteral("EDIT:0=01.001"));
    f.dialoge.antworten << KnopfNein; // the edit is let go
    f.dialoge.dateiAntworten << pfad("gibtsnicht.obj");
    // Taken after the edit and before the attempt to open, so the comparison covers just what the
    // failed opening might have changed.
    const QString vorher = f.zustand();
    const QStringList boxen = f.aktion([&] { f.l.ffnen1Click(); });
    QCOMPARE(boxen.size(), 2);
    QCOMPARE(boxen[0], sichernFrage);
    QVERIFY(boxen[1].contains(QStringLiteral("gibtsnicht.obj")));
    QCOMPARE(f.zustand(), vorher);
    // Answering no does not clear the mark by itself. As no file was read, the edit is still in
    // the table and still counts as unsaved.
    QVERIFY(f.l.ram().geaendert());
    QCOMPARE(f.l.fenster().titel, QStringLiteral("Lumbra 1.3.4.0"));
    QCOMPARE(f.zeit.wartezeiten(), QList<double>{2000}); // no reset
}

void TstLumbra::speichernNachStartFragtNachDemNamen()
{
    TLumbraFixture f;
    f.aktion([&] { f.l.Speichern1Click(); }); // cancelled
    // No answer was queued, so the dialog counts as cancelled. That it was asked for at all shows
    // that saving without a file name goes through the file dialog.
    QCOMPARE(f.dialoge.dateiDialoge.size(), 1);
    QCOMPARE(f.dialoge.dateiDialoge[0].filter, QStringLiteral("RAM-Datei (*.obj)|*.obj"));
    QCOMPARE(f.dialoge.dateiDialoge[0].standardEndung, QStringLiteral("obj"));
    QCOMPARE(f.l.fenster().titel, QStringLiteral("Lumbra 1.3.4.0"));
}

void TstLumbra::speichernNachOeffnenSchreibtZurueck()
{
    TLumbraFixture f;
    f.dialoge.dateiAntworten << pfad("a.obj");
    f.aktion([&] { f.l.Speichernunter1Click(); });
    // Kept for the end of the test, where a.obj must still have these bytes after b.obj has been
    // opened and saved.
    const QByteArray a = lesen(pfad("a.obj"));
    QCOMPARE(a, ramBild({}));
    schreiben(pfad("b.obj"), ramBild({"05.017"}));
    f.dialoge.dateiAntworten << pfad("b.obj");
    f.aktion([&] { f.l.ffnen1Click(); });
    f.tasten(QStringLiteral("EDIT:1=07.001"));
    f.aktion([&] { f.l.Speichern1Click(); }); // no dialog: back into b.obj
    // One dialog for saving as a.obj and one for opening b.obj. A third would mean that plain
    // saving had asked for a name.
    QCOMPARE(f.dialoge.dateiDialoge.size(), 2);
    QCOMPARE(lesen(pfad("b.obj")), ramBild({"05.017", "07.001"}));
    QCOMPARE(lesen(pfad("a.obj")), a);
    QVERIFY(!f.l.ram().geaendert());
}

void TstLumbra::schliessenFragtNurNachHandeingabe()
{
    {
        // In its own block, so this fixture is gone before the second one is built. WRITE changes
        // the RAM through the machine and not by hand, so closing shows no box.
        TLumbraFixture f;
        f.dp.externerBus = 1297;
        f.tasten(QStringLiteral("WRITE"));
        f.l.FormClose();
        QVERIFY(f.dialoge.gezeigt.isEmpty());
    }
    TLumbraFixture f;
    f.tasten(QStringLiteral("EDIT:5=05.017"));
    f.dialoge.antworten << KnopfNein;
    // The query and the close are both called, yet one box is expected in total: after the answer
    // no, the close must not ask again.
    QVERIFY(f.l.FormCloseQuery());
    QVERIFY(f.l.FormClose());
    QCOMPARE(f.dialoge.gezeigt.size(), 1);
    QCOMPARE(f.dialoge.gezeigt[0].text, sichernFrage);
    QCOMPARE(f.dialoge.gezeigt[0].art, TMeldungsArt::Warnung);
    QCOMPARE(f.dialoge.gezeigt[0].knoepfe, KnopfJa | KnopfNein | KnopfAbbrechen);
    QVERIFY(f.dialoge.dateiDialoge.isEmpty());
}

void TstLumbra::enterInDerTabelle_data()
{
    QTest::addColumn<int>("zelle");
    QTest::addColumn<int>("danach");
    // The row names count lines from 1, the values count cells from 0: "Zeile 127" is cell 126 and
    // moves to 127. From cell 127 there is no next row, so the selection stays.
    QTest::newRow("Zeile 1") << 0 << 1;
    QTest::newRow("Zeile 127") << 126 << 127;
    QTest::newRow("Zeile 128 bleibt") << 127 << 127;
}

void TstLumbra::enterInDerTabelle()
{
    QFETCH(int, zelle);
    QFETCH(int, danach);
    TLumbraFixture f;
    f.tasten(QStringLiteral("SELECT:%1").arg(zelle));
    QCOMPARE(f.tasten(QStringLiteral("ENTER")), QStringList());
    QCOMPARE(f.dp.zeile(), danach);
    // The check emptied the panel; the select handler of the next row wrote it.
    QCOMPARE(f.dp.statusText(), danach != zelle ? QStringLiteral(" hol 000") : QString());
}

void TstLumbra::zelleAnzeigen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::newRow("00.000") << "00.000" << " hol 000";
    QTest::newRow("05.017") << "05.017" << " lda 017";
    // The panel shows a space, the name, a space and the operand. Code 29 has no name here, which
    // leaves two spaces in front of 001. A negative opcode is shown in the same way.
    QTest::newRow("Code ohne Eintrag") << "29.001" << "  001";
    QTest::newRow("negativer Opcode") << "-1.017" << "  017";
    QTest::newRow("negativer Operand") << "05.-12" << " lda -12";
    // With one digit before the point the text is no cell, so the panel keeps what it had. The
    // test puts "vorher" there first to make this visible.
    QTest::newRow("keine Speicherzelle") << "5.017" << "vorher";
}

void TstLumbra::zelleAnzeigen()
{
    QFETCH(QString, text);
    QFETCH(QString, status);
    TLumbraFixture f;
    f.tore(QStringLiteral("0000000")); // the pass below must not read the cell
    f.zellen({QStringLiteral("40:") + text});
    f.dp.setStatusText(QStringLiteral("vorher"));
    f.tasten(QStringLiteral("SELECT:40"));
    QCOMPARE(f.dp.zeile(), 40);
    QCOMPARE(f.dp.statusText(), status);
    // The next update pass writes the panel again.
    f.tasten(QStringLiteral("AKKU"));
    QCOMPARE(f.dp.statusText(), QString());
}

void TstLumbra::hinweise()
{
    TLumbraFixture f;
    f.l.Hinweis(THinweisElement::PC);
    QCOMPARE(f.l.fenster().hinweis, QStringLiteral("Programmzähler; rechte Maustaste erhöht den Inhalt um 1"));
    f.l.Hinweis(THinweisElement::Start);
    QCOMPARE(f.l.fenster().hinweis,
             QStringLiteral("Taktgeber für Mikroschritte wird gestartet (Frequenz über Rollbalken einstellbar: 1 Hz - 20 Hz)"));
    // The previous call left a text in the hint, so this checks that the window itself clears it.
    f.l.Hinweis(THinweisElement::Fenster);
    QCOMPARE(f.l.fenster().hinweis, QString());
}

void TstLumbra::aktionenLesen_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("zahl");
    QTest::addColumn<QString>("text");
    // Without a number the action gets 1, so STEP and STEP:1 mean the same. In the rows marked
    // false, the name, number and text are fillers that are never compared.
    QTest::newRow("STEP") << "STEP" << true << "STEP" << 1 << "";
    QTest::newRow("STEP:25") << "STEP:25" << true << "STEP" << 25 << "";
    QTest::newRow("STEP:0") << "STEP:0" << false << "" << 0 << "";
    // ALU needs a number from 0 to 7, so both ends and the first value beyond are tried. SELECT is
    // tried the same way at 127 and 128.
    QTest::newRow("ALU:0") << "ALU:0" << true << "ALU" << 0 << "";
    QTest::newRow("ALU:7") << "ALU:7" << true << "ALU" << 7 << "";
    QTest::newRow("ALU:8") << "ALU:8" << false << "" << 0 << "";
    QTest::newRow("ALU ohne Zahl") << "ALU" << false << "" << 0 << "";
    QTest::newRow("SELECT:127") << "SELECT:127" << true << "SELECT" << 127 << "";
    QTest::newRow("SELECT:128") << "SELECT:128" << false << "" << 0 << "";
    QTest::newRow("EDIT") << "EDIT:5=05.017" << true << "EDIT" << 5 << "05.017";
    QTest::newRow("EDIT leer") << "EDIT:5=" << true << "EDIT" << 5 << "";
    // The first = ends the cell number and everything after it is text, so "3=a=b" gives cell 3
    // and "a=b". The text may be empty, but the = may not be left out.
    QTest::newRow("EDIT mit =") << "EDIT:3=a=b" << true << "EDIT" << 3 << "a=b";
    QTest::newRow("EDIT ohne =") << "EDIT:5" << false << "" << 0 << "";
    QTest::newRow("PCPLUS") << "PCPLUS" << true << "PCPLUS" << 1 << "";
    QTest::newRow("ET:1") << "ET:1" << false << "" << 0 << "";
    QTest::newRow("klein geschrieben") << "step" << false << "" << 0 << "";
    QTest::newRow("unbekannt") << "FOO" << false << "" << 0 << "";
}

void TstLumbra::aktionenLesen()
{
    QFETCH(QString, argument);
    QFETCH(bool, gueltig);
    QFETCH(QString, name);
    QFETCH(int, zahl);
    QFETCH(QString, text);
    const auto a = lumbraAktionLesen(argument);
    QCOMPARE(a.has_value(), gueltig);
    // The comparison above has already settled whether an empty result was right. Returning here
    // keeps the lines below from reading through an empty optional.
    if (!a)
        return;
    QCOMPARE(a->name, name);
    QCOMPARE(a->zahl, zahl);
    QCOMPARE(a->text, text);
}

void TstLumbra::fensterAktionenNichtAufDerBefehlszeile_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("gueltig"); // read as the window's action
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("zahl");
    for (const char *name : {"START", "STOPP", "TAKT", "PROGRAMMSTARTEN", "PROGRAMMBEENDEN", "OEFFNEN", "SPEICHERN",
                             "SPEICHERNUNTER", "VERLASSEN", "MIKROCODE"})
        QTest::newRow(name) << name << true << name << 1;
    // The rate must be given and runs from 1 to 20, the range named in the hint for the start
    // button. The rows 0 and 21 lie just outside.
    QTest::newRow("TAKTRATE:1") << "TAKTRATE:1" << true << "TAKTRATE" << 1;
    QTest::newRow("TAKTRATE:20") << "TAKTRATE:20" << true << "TAKTRATE" << 20;
    QTest::newRow("TAKTRATE:0") << "TAKTRATE:0" << false << "" << 0;
    QTest::newRow("TAKTRATE:21") << "TAKTRATE:21" << false << "" << 0;
    QTest::newRow("TAKTRATE ohne Zahl") << "TAKTRATE" << false << "" << 0;
    QTest::newRow("START:1") << "START:1" << false << "" << 0;
}

// The window's own actions (the clock, the files, the table's focus, the editor) are read
// by name for the window, but tk3 micro does not take them.
void TstLumbra::fensterAktionenNichtAufDerBefehlszeile()
{
    QFETCH(QString, argument);
    QFETCH(bool, gueltig);
    QFETCH(QString, name);
    QFETCH(int, zahl);
    // Without the second argument every row is refused, the valid window actions as well as the
    // malformed ones. With true, the valid ones are read.
    QVERIFY(!lumbraAktionLesen(argument));
    const auto a = lumbraAktionLesen(argument, true);
    QCOMPARE(a.has_value(), gueltig);
    if (!a)
        return;
    QCOMPARE(a->name, name);
    QCOMPARE(a->zahl, zahl);
}

// tk3 micro's names are its documented ones, so that an action added for the window does
// not turn up on its command line.
void TstLumbra::befehlszeileBietetNurIhreNamen()
{
    QStringList namen;
    for (const TLumbraAktionsEintrag &e : lumbraAktionen()) {
        if (e.befehlszeile)
            namen << QLatin1String(e.name);
    }
    // Both lists are sorted, so the order of the action table does not matter. A missing, extra or
    // doubled name still makes them differ.
    namen.sort();
    QStringList dokumentiert{"STEP", "RESET", "ET", "AT", "PT", "IT", "ERGT", "READ", "WRITE", "AKKU", "ERG",
                             "PC", "IR", "ANZ", "PCPLUS", "ALU", "SELECT", "EDIT", "ENTER", "BEFEHL", "BACK"};
    dokumentiert.sort();
    QCOMPARE(namen, dokumentiert);
}

// The guiless main creates no GUI application, so the tests run without a display. The moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TstLumbra)
#include "tst_lumbra.moc"
