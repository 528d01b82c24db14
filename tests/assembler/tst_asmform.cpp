// The assembler window offscreen, driven through the dialogs seam: controls and texts,
// open and save of sources, the run and its listing, the transfer into the simulator's
// memory (and nothing else of the machine), help, the line display and the layout.
#include "asmform.h"
#include "maschine.h"
#include "quelltexteditor.h"
#include "schreibstoerung.h"
#include "skriptdialoge.h"
#include "virtuellepins.h"
#include "zeitbasis.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QScopeGuard>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTextBlock>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <cerrno>

namespace {

const QString daten = QStringLiteral(TK3_TESTDATEN "/assembler/");

QByteArray dateiBytes(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One window on one machine, as quarzo wires them.
struct TUmgebung
{
    TSimulierteZeit zeit;
    TVirtuellePins pins{zeit};
    TSkriptDialoge dialoge;
    TMaschine maschine{pins, dialoge};
    QStringList geoeffnet;
    QString programmPfad;
    Tasmform form{dialoge, maschine.speicher(), programmPfad,
                  [this](const QString &p) { geoeffnet.append(p); }};

    void quelle(const QString &text) { form.SourceEdit->setPlainText(text); }
    QStringList listing() const
    {
        const QString t = form.DestEdit->toPlainText();
        return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
    }
    QStringList boxen() const
    {
        QStringList b;
        for (const TMeldung &m : dialoge.gezeigt)
            b.append(m.text);
        return b;
    }
};

const QString programm = QStringLiteral("var:\nx=7\nende\nprogr:\nlda x\nhlt\nende\n");

} // namespace

class TstAsmForm : public QObject
{
    Q_OBJECT
private slots:
    void anfangszustand();
    void knoepfe_data();
    void knoepfe();
    void oeffnen();
    void oeffnenAbgebrochenOderFehlgeschlagen();
    void speichern();
    void speichernFehlgeschlagen();
    void speichernBeginntWoEsGeht();
    void assemblieren();
    void keinQuelltext();
    void uebernehmen();
    void uebernehmenGesperrt();
    void hilfe();
    void zeigeZeile();
    void fehlerzeileGewaehlt();
    void fehlerListe();
    void zeilennummern();
    void layout();
    void bleibtNachSchliessen();
    void riesigeMeldung();
    void statusNachOeffnen();
    void geaendertFragen_data();
    void geaendertFragen();
    void geaendertNurDurchBearbeiten();
};

void TstAsmForm::anfangszustand()
{
    TUmgebung u;
    QCOMPARE(u.form.windowTitle(), QStringLiteral("Assembler [Neu]"));
    QCOMPARE(u.form.dateiName(), QStringLiteral("Neu"));
    QCOMPARE(u.form.zeilenPanel->text(), QStringLiteral("Zeile: 1"));
    QCOMPARE(u.form.statusPanel->text(), QStringLiteral("Status:"));
    QCOMPARE(u.form.statusPanel->textFormat(), Qt::PlainText);
    QCOMPARE(u.form.size(), QSize(654, 480));
    QVERIFY(u.form.DestEdit->isReadOnly());
    QVERIFY(!u.form.SourceEdit->isReadOnly());
    QVERIFY(!u.form.SourceEdit->tabChangesFocus());
    QCOMPARE(u.form.SourceEdit->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(u.form.DestEdit->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(u.form.SourceEdit->font().bold());
    QCOMPARE(u.form.SourceEdit->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(u.form.DestEdit->font().family(), QStringLiteral("Arial"));
    QVERIFY(u.form.DestEdit->font().bold() && u.form.StatusBar1->font().bold());
    QVERIFY(!u.form.StatusBar1->isSizeGripEnabled());
    QCOMPARE(u.form.zeilenPanel->width(), 80);
}

void TstAsmForm::knoepfe_data()
{
    QTest::addColumn<QString>("objekt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hinweis");
    QTest::newRow("Öffnen") << "OeffnenBtn" << "Öffnen" << "Quelltext öffnen";
    QTest::newRow("Speichern") << "speichernBtn" << "Speichern" << "Quelltext speichern unter...";
    QTest::newRow("Assemblieren") << "assemBtn" << "Assemblieren" << "Quelltext assemblieren";
    QTest::newRow("Übernehmen") << "UebernehmenBtn" << "Übernehmen" << "Maschinencode in RAM des Quarzo übernehmen";
    QTest::newRow("Hilfe") << "HilfeBtn" << "Hilfe" << "Hilfe zum Assembler";
}

void TstAsmForm::knoepfe()
{
    QFETCH(QString, objekt);
    QFETCH(QString, text);
    QFETCH(QString, hinweis);
    TUmgebung u;
    const auto *a = u.form.findChild<QAction *>(objekt);
    QVERIFY(a);
    QCOMPARE(a->text(), text);
    QCOMPARE(a->toolTip(), hinweis);
    QVERIFY(!a->icon().isNull());
    QWidget *knopf = u.form.ToolBar1->widgetForAction(const_cast<QAction *>(a));
    QVERIFY(knopf);
    // 69x40 pixels, wider only where the font needs room for the whole caption: a
    // button must never show "Ass…ren".
    QCOMPARE(knopf->height(), 40);
    QVERIFY(knopf->width() >= 69);
    QVERIFY2(knopf->width() >= knopf->sizeHint().width(), qPrintable(QString::number(knopf->sizeHint().width())));
}

void TstAsmForm::oeffnen()
{
    TUmgebung u;
    u.quelle(programm);
    u.form.assemBtnClick();
    QCOMPARE(u.listing().size(), 128);

    u.dialoge.dateiAntworten = {daten + QStringLiteral("umlaute_cr.asm")};
    u.form.OeffnenBtnClick();
    QCOMPARE(u.dialoge.dateiDialoge.size(), 1);
    QCOMPARE(u.dialoge.dateiDialoge[0].filter, QStringLiteral("Assembler (*.asm)|*.asm"));
    QCOMPARE(u.dialoge.dateiDialoge[0].standardEndung, QStringLiteral("asm"));
    QCOMPARE(u.form.windowTitle(), QStringLiteral("Assembler [umlaute_cr.asm]"));
    QCOMPARE(u.form.dateiName(), daten + QStringLiteral("umlaute_cr.asm"));
    // CP1252 and lone CR line ends; the listing is gone.
    QCOMPARE(u.form.SourceEdit->toPlainText(),
             QStringLiteral("// Zähler mit CR-Zeilenenden\nvar:\n  Zähler = 7\nende\nprogr:\n  lda Zähler\n  hlt\nende\n"));
    QVERIFY(u.listing().isEmpty());
    u.form.UebernehmenBtnClick();
    QCOMPARE(u.boxen(), QStringList{"Kein Maschinencode vorhanden!"});

    u.form.assemBtnClick();
    QCOMPARE(u.listing().value(0), QStringLiteral("000:  05.127"));
    QCOMPARE(u.listing().value(127), QStringLiteral("127:  00.007"));

    // A NUL byte ends the text.
    u.dialoge.dateiAntworten = {daten + QStringLiteral("mit_nul.asm")};
    u.form.OeffnenBtnClick();
    QCOMPARE(u.form.SourceEdit->toPlainText(), QStringLiteral("progr:\nhlt\nende\n"));
}

void TstAsmForm::oeffnenAbgebrochenOderFehlgeschlagen()
{
    TUmgebung u;
    u.quelle(programm);
    u.form.assemBtnClick();

    u.form.OeffnenBtnClick(); // cancelled: no answer queued
    u.dialoge.dateiAntworten = {daten + QStringLiteral("gibt_es_nicht.asm")};
    u.form.OeffnenBtnClick();

    QCOMPARE(u.dialoge.gezeigt.size(), 1);
    QVERIFY(u.boxen()[0].startsWith(QStringLiteral("Datei ")));
    QVERIFY(u.boxen()[0].contains(QStringLiteral("gibt_es_nicht.asm kann nicht geöffnet werden.")));
    QCOMPARE(u.form.windowTitle(), QStringLiteral("Assembler [Neu]"));
    QCOMPARE(u.form.SourceEdit->toPlainText(), programm);
    QCOMPARE(u.listing().size(), 128);
}

void TstAsmForm::speichern()
{
    TUmgebung u;
    QTemporaryDir ordner;
    u.quelle(QStringLiteral("// Zähler\nprogr:\n\thlt\nende"));
    u.form.assemBtnClick();
    const QString pfad = ordner.filePath(QStringLiteral("prog.asm"));

    u.form.speichernBtnClick(); // cancelled
    QVERIFY(!QFile::exists(pfad));
    QCOMPARE(u.form.windowTitle(), QStringLiteral("Assembler [Neu]"));

    u.dialoge.dateiAntworten = {pfad};
    u.form.speichernBtnClick();
    QCOMPARE(u.dialoge.dateiDialoge.size(), 2);
    QVERIFY(u.dialoge.dateiDialoge[1].ueberschreibenFragen);
    QCOMPARE(u.dialoge.dateiDialoge[1].filter, QStringLiteral("Assembler (*.asm)|*.asm"));
    QCOMPARE(u.dialoge.dateiDialoge[1].standardEndung, QStringLiteral("asm"));
    QCOMPARE(dateiBytes(pfad), QByteArray("// Z\xe4hler\r\nprogr:\r\n\thlt\r\nende\r\n"));
    QCOMPARE(u.form.windowTitle(), QStringLiteral("Assembler [prog.asm]"));
    QCOMPARE(u.listing().size(), 128); // saving keeps the listing

    // Saving always asks, also when the file has a name; opening what was saved gives
    // the same lines back.
    u.dialoge.dateiAntworten = {pfad};
    u.form.speichernBtnClick();
    QCOMPARE(u.dialoge.dateiDialoge.size(), 3);
    u.dialoge.dateiAntworten = {pfad};
    u.form.OeffnenBtnClick();
    QCOMPARE(u.form.SourceEdit->toPlainText(), QStringLiteral("// Zähler\nprogr:\n\thlt\nende\n"));
}

void TstAsmForm::speichernFehlgeschlagen()
{
    TUmgebung u;
    QTemporaryDir ordner;
    u.quelle(programm);
    u.dialoge.dateiAntworten = {ordner.filePath(QStringLiteral("fehlt/prog.asm"))};
    u.form.speichernBtnClick();
    QCOMPARE(u.dialoge.gezeigt.size(), 1);
    QVERIFY(u.boxen()[0].contains(QStringLiteral("kann nicht erstellt werden.")));
    QCOMPARE(u.form.windowTitle(), QStringLiteral("Assembler [Neu]"));
    QCOMPARE(u.form.dateiName(), QStringLiteral("Neu"));
}

// The save dialog starts in the open source's folder, where it can be written; a source
// without a file is saved from the documents folder. A refused write names nothing new.
void TstAsmForm::speichernBeginntWoEsGeht()
{
    QTemporaryDir heim;
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(heim.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(heim.filePath(QStringLiteral(".config"))));
    const auto zurueck = qScopeGuard([&] {
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", config);
    });
    QVERIFY(QDir(heim.path()).mkpath(QStringLiteral("Documents")));
    QVERIFY(QDir(heim.path()).mkpath(QStringLiteral("arbeit")));
    const QString quelle = heim.filePath(QStringLiteral("arbeit/prog.asm"));
    QVERIFY(QFile::copy(daten + QStringLiteral("umlaute_cr.asm"), quelle));

    TUmgebung u;
    u.form.show();
    const auto klick = [&](QAction *a) {
        QWidget *knopf = u.form.ToolBar1->widgetForAction(a);
        QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->rect().center());
    };
    klick(u.form.speichernBtn); // cancelled
    QCOMPARE(u.dialoge.dateiDialoge.last().startOrdner, heim.filePath(QStringLiteral("Documents")));

    u.dialoge.dateiAntworten = {quelle};
    klick(u.form.OeffnenBtn);
    QCOMPARE(u.form.windowTitle(), QStringLiteral("Assembler [prog.asm]"));
    u.dialoge.dateiAntworten = {heim.filePath(QStringLiteral("arbeit/kopie.asm"))};
    {
        const TSchreibStoerungAktiv stoerung({TSchreibSchritt::Oeffnen, EACCES});
        klick(u.form.speichernBtn);
    }
    QCOMPARE(u.dialoge.dateiDialoge.last().startOrdner, heim.filePath(QStringLiteral("arbeit")));
    QCOMPARE(u.boxen().size(), 1);
    QVERIFY(u.boxen()[0].contains(QStringLiteral("Der Ordner %1 ist schreibgeschützt.").arg(QDir::toNativeSeparators(heim.filePath(QStringLiteral("arbeit"))))));
    QCOMPARE(u.form.windowTitle(), QStringLiteral("Assembler [prog.asm]"));
    QCOMPARE(u.form.dateiName(), quelle);
}

void TstAsmForm::assemblieren()
{
    TUmgebung u;
    u.quelle(QStringLiteral("progr:\nhlt\nab\nende"));
    u.form.assemBtnClick();
    QCOMPARE(u.form.statusPanel->text(), QStringLiteral("Falscher Befehl <ab> in Zeile 3"));
    QVERIFY(u.listing().isEmpty());

    u.quelle(programm);
    u.form.assemBtnClick();
    QCOMPARE(u.form.statusPanel->text(), QStringLiteral("Assemblierung erfolgreich!"));
    const QStringList l = u.listing();
    QCOMPARE(l.size(), 128);
    QCOMPARE(l.first(), QStringLiteral("000:  05.127"));
    QCOMPARE(l.last(), QStringLiteral("127:  00.007"));
    QCOMPARE(u.form.DestEdit->verticalScrollBar()->value(), 0);

    // Only line breaks: the editor is not empty, the run ends with the program message.
    u.quelle(QStringLiteral("\n\n"));
    u.form.assemBtnClick();
    QCOMPARE(u.form.statusPanel->text(),
             QStringLiteral("Programm muss aus mindestens einer Zeile bestehen! Fehlt \"progr:\"?"));
    QVERIFY(u.dialoge.gezeigt.isEmpty());
}

void TstAsmForm::keinQuelltext()
{
    TUmgebung u;
    u.quelle(programm);
    u.form.assemBtnClick();
    u.quelle(QString());
    u.form.assemBtnClick();
    QCOMPARE(u.boxen(), QStringList{"Kein Quelltext vorhanden!"});
    QCOMPARE(u.dialoge.gezeigt[0].art, TMeldungsArt::Fehler);
    QCOMPARE(u.dialoge.gezeigt[0].knoepfe, int(KnopfOk));
    QCOMPARE(u.form.statusPanel->text(), QStringLiteral("Assemblierung erfolgreich!"));
    QCOMPARE(u.listing().size(), 128);
}

void TstAsmForm::uebernehmen()
{
    TUmgebung u;
    TMaschine &m = u.maschine;
    m.speicher().speichern(3, QStringLiteral("17.001"));
    m.zustandEinrichten([](TMaschinenZustand &z) {
        z.pc = 5;
        z.ruecksprung = 6;
        z.akkuBefehl = 2;
        z.akkuWert = 44;
        z.flag = 1;
    });
    m.ram().setGeaendert(true);
    QTemporaryDir ordner;
    const QString alt = ordner.filePath(QStringLiteral("alt.obj"));
    m.ram().schreiben(alt);
    m.ram().laden(alt);
    m.Btn0Click(4);
    const QString anzeige = m.anzeige();

    u.quelle(programm);
    u.form.assemBtnClick();
    u.quelle(QStringLiteral("progr:\nneg\nende\n")); // editing afterwards changes nothing
    u.form.UebernehmenBtnClick();

    QVERIFY(u.dialoge.gezeigt.isEmpty());
    QCOMPARE(m.speicher().zelle(0), QStringLiteral("05.127"));
    QCOMPARE(m.speicher().zelle(1), QStringLiteral("01.000"));
    QCOMPARE(m.speicher().zelle(3), QStringLiteral("00.000"));
    QCOMPARE(m.speicher().zelle(127), QStringLiteral("00.007"));
    // Nothing else of the machine changes.
    QCOMPARE(int(m.zustand().pc), 5);
    QCOMPARE(int(m.zustand().ruecksprung), 6);
    QCOMPARE(int(m.zustand().akkuBefehl), 2);
    QCOMPARE(int(m.zustand().akkuWert), 44);
    QCOMPARE(int(m.zustand().flag), 1);
    QVERIFY(m.ram().geaendert());
    QVERIFY(m.zustand().eingabeLaeuft);
    QCOMPARE(m.ram().dateiName(), alt);
    QCOMPARE(m.anzeige(), anzeige);

    m.ram().setGeaendert(false);
    u.form.UebernehmenBtnClick();
    QVERIFY(!m.ram().geaendert());
}

void TstAsmForm::uebernehmenGesperrt()
{
    TUmgebung u;
    u.maschine.speicher().speichern(9, QStringLiteral("alt"));
    u.form.UebernehmenBtnClick(); // nothing assembled yet
    u.quelle(QStringLiteral("progr:\nab\nende\n"));
    u.form.assemBtnClick();
    u.form.UebernehmenBtnClick(); // after a failed run
    QCOMPARE(u.boxen(), (QStringList{"Kein Maschinencode vorhanden!", "Kein Maschinencode vorhanden!"}));
    QCOMPARE(u.dialoge.gezeigt[0].art, TMeldungsArt::Fehler);
    QCOMPARE(u.maschine.speicher().zelle(9), QStringLiteral("alt"));
}

void TstAsmForm::hilfe()
{
    QTemporaryDir ordner;
    // The help folder is the program's folder handed over at construction.
    TSimulierteZeit zeit;
    TVirtuellePins pins(zeit);
    TSkriptDialoge dialoge;
    TMaschine m(pins, dialoge);
    QStringList geoeffnet;
    Tasmform form(dialoge, m.speicher(), ordner.path(), [&](const QString &p) { geoeffnet.append(p); });

    form.HilfeBtnClick();
    QCOMPARE(dialoge.gezeigt.size(), 1);
    QCOMPARE(dialoge.gezeigt[0].text, QStringLiteral("Die Datei Assembler.htm existiert nicht im Hilfe-Unterverzeichnis!"));
    QCOMPARE(dialoge.gezeigt[0].art, TMeldungsArt::Fehler);
    QVERIFY(geoeffnet.isEmpty());

    QDir(ordner.path()).mkdir(QStringLiteral("Hilfe"));
    QFile datei(ordner.filePath(QStringLiteral("Hilfe/Assembler.htm")));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.close();
    form.HilfeBtnClick();
    QCOMPARE(dialoge.gezeigt.size(), 1);
    QCOMPARE(geoeffnet, QStringList{ordner.filePath(QStringLiteral("Hilfe/Assembler.htm"))});
}

void TstAsmForm::zeigeZeile()
{
    TUmgebung u;
    u.form.show();
    u.quelle(QStringLiteral("progr:\nhlt\nhlt\nende\n"));
    QTextCursor c = u.form.SourceEdit->textCursor();
    c.movePosition(QTextCursor::Start);
    u.form.SourceEdit->setTextCursor(c);
    QTest::keyClick(u.form.SourceEdit, Qt::Key_Down);
    QTest::keyClick(u.form.SourceEdit, Qt::Key_Down);
    QCOMPARE(u.form.zeilenPanel->text(), QStringLiteral("Zeile: 3"));

    // A mouse press moves the caret first, then the panel shows its line.
    const QRect zeile1 = u.form.SourceEdit->cursorRect(QTextCursor(u.form.SourceEdit->document()->findBlockByNumber(0)));
    QTest::mouseClick(u.form.SourceEdit->viewport(), Qt::LeftButton, {}, zeile1.center() + QPoint(2, 0));
    QCOMPARE(u.form.zeilenPanel->text(), QStringLiteral("Zeile: 1"));

    // Shift+Enter puts a line separator inside the editor's paragraph; the assembler
    // counts it as a line end, so the panel must too: on 'ab' it names the line of the
    // message "Falscher Befehl <ab> in Zeile 2".
    u.quelle(QString());
    QTest::keyClicks(u.form.SourceEdit, QStringLiteral("progr:"));
    QTest::keyClick(u.form.SourceEdit, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(u.form.SourceEdit, QStringLiteral("ab"));
    QTest::keyClick(u.form.SourceEdit, Qt::Key_Return);
    QTest::keyClicks(u.form.SourceEdit, QStringLiteral("ende"));
    QTest::keyClick(u.form.SourceEdit, Qt::Key_Up);
    u.form.assemBtnClick();
    QCOMPARE(u.form.statusPanel->text(), QStringLiteral("Falscher Befehl <ab> in Zeile 2"));
    QCOMPARE(u.form.zeilenPanel->text(), QStringLiteral("Zeile: 2"));
    QTest::keyClick(u.form.SourceEdit, Qt::Key_Down);
    QCOMPARE(u.form.zeilenPanel->text(), QStringLiteral("Zeile: 3"));

    // The same for a line separator in pasted text.
    u.quelle(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("progr:\u2028ab\u2028ende"));
    u.form.SourceEdit->paste();
    QTest::keyClick(u.form.SourceEdit, Qt::Key_Up);
    QCOMPARE(u.form.zeilenPanel->text(), QStringLiteral("Zeile: 2"));
    u.form.assemBtnClick();
    QCOMPARE(u.form.statusPanel->text(), QStringLiteral("Falscher Befehl <ab> in Zeile 2"));
}

// After a failed run the line of the first fault is selected, in view, and the panel
// names it; a successful run leaves the caret and the view as they were.
void TstAsmForm::fehlerzeileGewaehlt()
{
    TUmgebung u;
    u.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&u.form));
    QString quelle = QStringLiteral("progr:\n");
    for (int i = 0; i < 150; ++i)
        quelle += QStringLiteral("// Kommentar %1\n").arg(i);
    // Line 153 has the first fault, line 155 the last one (which the panel names).
    quelle += QStringLiteral("hlt\nspu weiter\nhlt\nab\nende\n");
    u.quelle(quelle);
    QPlainTextEdit *editor = u.form.SourceEdit;
    QCOMPARE(editor->verticalScrollBar()->value(), 0);
    u.form.assemBtnClick();
    QCOMPARE(u.form.statusPanel->text(), QStringLiteral("Falscher Befehl <ab> in Zeile 155"));
    const QTextCursor c = editor->textCursor();
    QCOMPARE(c.selectedText(), QStringLiteral("spu weiter"));
    QCOMPARE(c.block().blockNumber(), 152);
    QCOMPARE(u.form.zeilenPanel->text(), QStringLiteral("Zeile: 153"));
    QVERIFY(editor->viewport()->rect().contains(editor->cursorRect()));
    QVERIFY(editor->verticalScrollBar()->value() > 0);

    // Mended, the run succeeds and selects nothing.
    u.quelle(QStringLiteral("progr:\nhlt\nende\n"));
    u.form.assemBtnClick();
    QCOMPARE(u.form.statusPanel->text(), QStringLiteral("Assemblierung erfolgreich!"));
    QVERIFY(!editor->textCursor().hasSelection());
    QCOMPARE(editor->textCursor().position(), 0);
}

// Every fault of a failed run is listed under the editor, "Zeile N: " and its message; a
// click on an entry selects its line, while the status panel keeps the last message. A
// successful run empties and hides the list and gives the editor its height back.
void TstAsmForm::fehlerListe()
{
    TUmgebung u;
    u.form.show();
    u.form.resize(800, 600);
    QVERIFY(QTest::qWaitForWindowExposed(&u.form));
    QListWidget *liste = u.form.FehlerListe;
    const int volleHoehe = u.form.SourceEdit->height();
    QVERIFY(!liste->isVisible());

    QString quelle = QStringLiteral("progr:\n");
    for (int i = 0; i < 150; ++i)
        quelle += QStringLiteral("// Kommentar %1\n").arg(i);
    quelle += QStringLiteral("hlt\nspu weiter\nhlt\nab\nende\n");
    u.quelle(quelle);
    u.form.assemBtnClick();
    QCoreApplication::processEvents();
    QStringList eintraege;
    for (int i = 0; i < liste->count(); ++i)
        eintraege.append(liste->item(i)->text());
    QCOMPARE(eintraege, (QStringList{"Zeile 153: Falscher Operand <weiter> in Zeile 153",
                                     "Zeile 155: Falscher Befehl <ab> in Zeile 155"}));
    QVERIFY(liste->isVisible());
    // Under the editor, as wide as it; the editor gave up the height it takes.
    QVERIFY(liste->y() > u.form.SourceEdit->geometry().bottom());
    QCOMPARE(liste->x(), u.form.SourceEdit->x());
    QCOMPARE(liste->width(), u.form.SourceEdit->width());
    QVERIFY(liste->height() > 0);
    QCOMPARE(liste->geometry().bottom(), u.form.DestEdit->geometry().bottom());
    QVERIFY(u.form.SourceEdit->height() < volleHoehe);

    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(1)).center());
    QCOMPARE(u.form.SourceEdit->textCursor().selectedText(), QStringLiteral("ab"));
    QCOMPARE(u.form.zeilenPanel->text(), QStringLiteral("Zeile: 155"));
    QCOMPARE(u.form.statusPanel->text(), QStringLiteral("Falscher Befehl <ab> in Zeile 155"));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    QCOMPARE(u.form.SourceEdit->textCursor().selectedText(), QStringLiteral("spu weiter"));
    QCOMPARE(u.form.zeilenPanel->text(), QStringLiteral("Zeile: 153"));

    u.quelle(QStringLiteral("progr:\nhlt\nende\n"));
    u.form.assemBtnClick();
    QCoreApplication::processEvents();
    QCOMPARE(liste->count(), 0);
    QVERIFY(!liste->isVisible());
    QCOMPARE(u.form.SourceEdit->height(), volleHoehe);

    // Another source opened: the faults of the one before go with it.
    u.quelle(QStringLiteral("progr:\nab\nende\n"));
    u.form.assemBtnClick();
    QCOMPARE(liste->count(), 1);
    u.dialoge.dateiAntworten = {daten + QStringLiteral("umlaute_cr.asm")};
    u.form.OeffnenBtnClick();
    QCoreApplication::processEvents();
    QCOMPARE(liste->count(), 0);
    QVERIFY(!liste->isVisible());
    QCOMPARE(u.form.SourceEdit->height(), volleHoehe);
}

// The gutter numbers the lines beside the text: as wide as the highest number's digits.
void TstAsmForm::zeilennummern()
{
    TUmgebung u;
    u.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&u.form));
    TQuelltextEditor *editor = u.form.SourceEdit;
    auto *rinne = editor->findChild<QWidget *>(QStringLiteral("Zeilennummern"));
    QVERIFY(rinne);
    auto zeilen = [](int anzahl) {
        QStringList z;
        for (int i = 0; i < anzahl; ++i)
            z.append(QStringLiteral("hlt"));
        return z.join(QLatin1Char('\n'));
    };
    QList<int> breiten;
    for (int anzahl : {1, 9, 10, 99, 100, 1000}) {
        u.quelle(zeilen(anzahl));
        QCOMPARE(rinne->width(), editor->zeilennummernBreite());
        // The text starts right of the gutter.
        QCOMPARE(editor->viewport()->x(), rinne->geometry().right() + 1);
        breiten.append(rinne->width());
    }
    QCOMPARE(breiten[0], breiten[1]);
    QVERIFY(breiten[2] > breiten[1]);
    QCOMPARE(breiten[2], breiten[3]);
    QVERIFY(breiten[4] > breiten[3]);
    QVERIFY(breiten[5] > breiten[4]);
    // Each digit takes a digit's width: the widths step evenly.
    QCOMPARE(breiten[4] - breiten[2], breiten[2] - breiten[1]);

    // The numbers are painted: the gutter's picture differs between two numbers of lines
    // of the same digit count.
    u.quelle(zeilen(1));
    const QImage eins = rinne->grab().toImage();
    u.quelle(zeilen(2));
    QVERIFY(rinne->grab().toImage() != eins);
}

void TstAsmForm::layout()
{
    TUmgebung u;
    u.form.show();
    u.form.resize(800, 600);
    QCoreApplication::processEvents();
    const QSize aussen = u.form.frameGeometry().size();
    const int tb = u.form.ToolBar1->sizeHint().height();
    const int sb = u.form.StatusBar1->sizeHint().height();
    QCOMPARE(u.form.DestEdit->width(), 120);
    QCOMPARE(u.form.SourceEdit->x(), 1);
    QCOMPARE(u.form.SourceEdit->width(), aussen.width() - 120 - 40);
    QCOMPARE(u.form.SourceEdit->height(), aussen.height() - tb - sb - 46);
    QCOMPARE(u.form.DestEdit->x(), aussen.width() - 120 - 20);
    QCOMPARE(u.form.DestEdit->height(), u.form.SourceEdit->height());
    QCOMPARE(u.form.StatusBar1->y(), u.form.height() - sb - 4);
    QCOMPARE(u.form.StatusBar1->width(), u.form.width() - 2);
    QVERIFY(u.form.SourceEdit->y() >= u.form.ToolBar1->geometry().bottom());
}

void TstAsmForm::bleibtNachSchliessen()
{
    TUmgebung u;
    u.dialoge.dateiAntworten = {daten + QStringLiteral("umlaute_cr.asm")};
    u.form.OeffnenBtnClick();
    u.form.assemBtnClick();
    u.form.show();
    u.form.close();
    QVERIFY(!u.form.isVisible());
    u.form.show();
    QCOMPARE(u.form.windowTitle(), QStringLiteral("Assembler [umlaute_cr.asm]"));
    QCOMPARE(u.listing().size(), 128);
    QVERIFY(u.form.SourceEdit->toPlainText().startsWith(QStringLiteral("// Zähler")));
    QCOMPARE(u.form.statusPanel->text(), QStringLiteral("Assemblierung erfolgreich!"));
}

void TstAsmForm::riesigeMeldung()
{
    // A name of a megabyte ends in a message; the panel shows its start, the window
    // keeps its size.
    TUmgebung u;
    u.form.show();
    const QString name(1 << 20, QLatin1Char('q'));
    u.quelle(QStringLiteral("progr:\nlda ") + name + QStringLiteral("\nende\n"));
    u.form.assemBtnClick();
    QCOMPARE(u.form.assembler().status(), QStringLiteral("Falscher Operand <") + name + QStringLiteral("> in Zeile 2"));
    QVERIFY(u.form.statusPanel->text().startsWith(QStringLiteral("Falscher Operand <qqq")));
    QVERIFY(u.form.statusPanel->text().size() < 1000);
    QCOMPARE(u.form.size(), QSize(654, 480));
}

// Opening another source ends what the status said about the last one, a fault as well
// as a success: the panel shows its start text again.
void TstAsmForm::statusNachOeffnen()
{
    TUmgebung u;
    u.form.show();
    u.quelle(QStringLiteral("progr:\nab\nende\n"));
    u.form.assemBtnClick();
    QCOMPARE(u.form.statusPanel->text(), QStringLiteral("Falscher Befehl <ab> in Zeile 2"));
    u.dialoge.dateiAntworten = {daten + QStringLiteral("umlaute_cr.asm")};
    u.form.OeffnenBtnClick();
    QCOMPARE(u.form.statusPanel->text(), QStringLiteral("Status:"));
    QCOMPARE(u.form.assembler().status(), QStringLiteral("Status:"));
    QVERIFY(u.form.assembler().fehlerListe().isEmpty());
    QCOMPARE(u.form.assembler().fehlerZeile(), -1);

    u.form.assemBtnClick();
    QCOMPARE(u.form.statusPanel->text(), QStringLiteral("Assemblierung erfolgreich!"));
    u.dialoge.dateiAntworten = {daten + QStringLiteral("mit_nul.asm")};
    u.form.OeffnenBtnClick();
    QCOMPARE(u.form.statusPanel->text(), QStringLiteral("Status:"));
    // A failed open leaves the status as it was.
    u.form.assemBtnClick();
    u.dialoge.dateiAntworten = {daten + QStringLiteral("gibt_es_nicht.asm")};
    u.form.OeffnenBtnClick();
    QCOMPARE(u.form.statusPanel->text(), QStringLiteral("Assemblierung erfolgreich!"));
}

// A source typed into and not saved is not dropped without a question: "Öffnen" of
// another source and closing the window (its close box, Escape) ask Ja/Nein/Abbrechen.
// "Ja" saves through the save dialog and goes on only once the file is written; "Nein"
// goes on (closing keeps the text in the editor, still unsaved); "Abbrechen" and the
// box's close box change nothing.
void TstAsmForm::geaendertFragen_data()
{
    QTest::addColumn<QString>("was");      // "Öffnen", "Schließen", "Escape"
    QTest::addColumn<bool>("getippt");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("ziel");     // the save dialog's answer ("" cancels)
    QTest::addColumn<bool>("weiter");      // the other source opened / the window closed
    QTest::addColumn<bool>("geschrieben");
    for (const char *was : {"Öffnen", "Schließen", "Escape"}) {
        const auto zeile = [was](const char *fall) -> QTestData & {
            return QTest::addRow("%s: %s", was, fall) << QString::fromUtf8(was);
        };
        zeile("nichts getippt") << false << int(KnopfAbbrechen) << "z.asm" << true << false;
        zeile("Ja") << true << int(KnopfJa) << "z.asm" << true << true;
        zeile("Nein") << true << int(KnopfNein) << "z.asm" << true << false;
        zeile("Abbrechen") << true << int(KnopfAbbrechen) << "z.asm" << false << false;
        zeile("Schließfeld der Box") << true << int(KnopfKeiner) << "z.asm" << false << false;
        zeile("Ja, Dialog abgebrochen") << true << int(KnopfJa) << "" << false << false;
        zeile("Ja, Schreiben scheitert") << true << int(KnopfJa) << "fehlt/z.asm" << false << false;
    }
}

void TstAsmForm::geaendertFragen()
{
    QFETCH(QString, was);
    QFETCH(bool, getippt);
    QFETCH(int, antwort);
    QFETCH(QString, ziel);
    QFETCH(bool, weiter);
    QFETCH(bool, geschrieben);
    const QString frage = QStringLiteral("Der Quelltext wurde geändert!\rWollen Sie ihn sichern?");
    QTemporaryDir ordner;
    TUmgebung u;
    u.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&u.form));
    const auto klick = [&](QAction *a) {
        QWidget *knopf = u.form.ToolBar1->widgetForAction(a);
        QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->rect().center());
    };
    u.dialoge.dateiAntworten = {daten + QStringLiteral("umlaute_cr.asm")};
    klick(u.form.OeffnenBtn);
    QVERIFY(u.dialoge.gezeigt.isEmpty());
    QVERIFY(!u.form.quelltextGeaendert());
    if (getippt) {
        u.form.SourceEdit->setFocus();
        u.form.SourceEdit->moveCursor(QTextCursor::End);
        QTest::keyClicks(u.form.SourceEdit, QStringLiteral("// neu"));
        QVERIFY(u.form.quelltextGeaendert());
    }
    const QString text = u.form.SourceEdit->toPlainText();
    const QString titel = u.form.windowTitle();
    u.dialoge.antworten = {TKnopf(antwort)};
    if (getippt && antwort == KnopfJa)
        u.dialoge.dateiAntworten.append(ziel.isEmpty() ? QString() : ordner.filePath(ziel));
    const bool oeffnen = was == QLatin1String("Öffnen");
    if (oeffnen) {
        u.dialoge.dateiAntworten.append(daten + QStringLiteral("mit_nul.asm"));
        klick(u.form.OeffnenBtn);
    } else if (was == QLatin1String("Escape")) {
        QTest::keyClick(u.form.SourceEdit, Qt::Key_Escape);
    } else {
        u.form.close();
    }

    if (getippt) {
        QCOMPARE(u.boxen().value(0), frage);
        QCOMPARE(u.dialoge.gezeigt.first().art, TMeldungsArt::Warnung);
        QCOMPARE(u.dialoge.gezeigt.first().knoepfe, KnopfJa | KnopfNein | KnopfAbbrechen);
    }
    // A failed write is reported after the question; nothing else is shown.
    QCOMPARE(u.dialoge.gezeigt.size(), (getippt ? 1 : 0) + (ziel.startsWith(QLatin1String("fehlt")) && getippt && antwort == KnopfJa ? 1 : 0));
    QCOMPARE(QFile::exists(ordner.filePath(QStringLiteral("z.asm"))), geschrieben);
    if (geschrieben)
        QVERIFY(dateiBytes(ordner.filePath(QStringLiteral("z.asm"))).endsWith("ende\r\n// neu\r\n"));

    if (!weiter) {
        // Everything as it was: the window, the text, the caption, and still unsaved.
        QVERIFY(u.form.isVisible());
        QCOMPARE(u.form.SourceEdit->toPlainText(), text);
        QCOMPARE(u.form.windowTitle(), titel);
        QVERIFY(u.form.quelltextGeaendert());
        return;
    }
    if (oeffnen) {
        QCOMPARE(u.form.SourceEdit->toPlainText(), QStringLiteral("progr:\nhlt\nende\n"));
        QCOMPARE(u.form.windowTitle(), QStringLiteral("Assembler [mit_nul.asm]"));
        QVERIFY(!u.form.quelltextGeaendert());
        return;
    }
    // Closed: the text stays for the next opening; unsaved after "Nein", so closing asks
    // again.
    QVERIFY(!u.form.isVisible());
    QCOMPARE(u.form.SourceEdit->toPlainText(), text);
    QCOMPARE(u.form.quelltextGeaendert(), getippt && !geschrieben);
    if (geschrieben)
        QCOMPARE(u.form.windowTitle(), QStringLiteral("Assembler [z.asm]"));
}

// The flag follows what the user does to the text: typing and pasting set it; opening,
// saving and taking back every edit clear it; selecting, the caret and a run do not.
void TstAsmForm::geaendertNurDurchBearbeiten()
{
    QTemporaryDir ordner;
    TUmgebung u;
    u.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&u.form));
    u.dialoge.dateiAntworten = {daten + QStringLiteral("umlaute_cr.asm")};
    u.form.OeffnenBtnClick();
    u.form.SourceEdit->setFocus();
    QTest::keyClick(u.form.SourceEdit, Qt::Key_Down);
    QTest::mouseClick(u.form.SourceEdit->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    u.form.assemBtnClick();
    u.form.UebernehmenBtnClick();
    QVERIFY(!u.form.quelltextGeaendert());

    QTest::keyClick(u.form.SourceEdit, Qt::Key_X);
    QVERIFY(u.form.quelltextGeaendert());
    QTest::keyClick(u.form.SourceEdit, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!u.form.quelltextGeaendert());

    QTest::keyClick(u.form.SourceEdit, Qt::Key_Return);
    QVERIFY(u.form.quelltextGeaendert());
    u.dialoge.dateiAntworten = {ordner.filePath(QStringLiteral("a.asm"))};
    u.form.speichernBtnClick();
    QVERIFY(!u.form.quelltextGeaendert());
    // A failed save leaves it set.
    QTest::keyClick(u.form.SourceEdit, Qt::Key_Y);
    u.dialoge.dateiAntworten = {ordner.filePath(QStringLiteral("fehlt/a.asm"))};
    u.form.speichernBtnClick();
    QVERIFY(u.form.quelltextGeaendert());
    QVERIFY(u.dialoge.gezeigt.size() == 1);
}

QTEST_MAIN(TstAsmForm)
#include "tst_asmform.moc"
