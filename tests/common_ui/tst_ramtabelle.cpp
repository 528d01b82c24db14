// The shared RAM table on a memory of its own: the parameters each program gives it
// (headers, widths, the row-count rule), the announcement of changed cells once per
// frame or at once on request, the in-place editor that keeps the memory and what the
// cell shows the same at every key, and the hooks and signals a window builds its key
// rules and its row selection on.
#include "ramtabelle.h"
#include "speicher.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QMenu>
#include <QVBoxLayout>
#include <QtTest>

Q_DECLARE_METATYPE(TRamTabellenForm)

namespace {

TRamTabellenForm quarzoForm()
{
    return {QStringLiteral("Adresse"), QStringLiteral("Inhalt"), 88, 0, 24, {}, {}, {}, 90};
}

TRamTabellenForm lumbraForm()
{
    return {QStringLiteral("Adr."), QStringLiteral("Inhalt"), 40, 80, 24, {}, {}, {}, 90};
}

// A table in a window of its own beside a line edit that can take the focus.
struct TTabellenFenster
{
    TSpeicher speicher;
    QWidget fenster;
    TRamTabelle *tabelle;
    QLineEdit *daneben;
    std::unique_ptr<QAbstractItemModelTester> pruefer;

    explicit TTabellenFenster(const TRamTabellenForm &form = quarzoForm())
    {
        auto *spalte = new QVBoxLayout(&fenster);
        tabelle = new TRamTabelle(speicher, form, &fenster);
        tabelle->setFixedSize(209, 345);
        daneben = new QLineEdit(&fenster);
        spalte->addWidget(tabelle);
        spalte->addWidget(daneben);
        pruefer = std::make_unique<QAbstractItemModelTester>(tabelle->model(),
                                                             QAbstractItemModelTester::FailureReportingMode::QtTest);
        fenster.show();
    }
    QAbstractItemModel *modell() const { return tabelle->model(); }
    QString zelle(int zeile) const { return modell()->index(zeile, 1).data().toString(); }
};

} // namespace

class TstRamTabelle : public QObject
{
    Q_OBJECT
private slots:
    void form_data();
    void form();
    void zeigtUndBearbeitetDenSpeicher();
    void zeilenzahlRegel();
    void aenderungenEinmalJeBild();
    void einBildTrotzDauernderAenderungen();
    void ausstehendeSofortZeigen();
    void enterUndZeichen();
    void tippenOhneEnter_data();
    void tippenOhneEnter();
    void verweigerterTextKommtZurueck();
    void maschineSchreibtInDenEditor();
    void klickVerweigert();
    void zeileVonAussenWaehlen();
    void verlassen();
    void pcMarke();
    void haltepunkte();
    void befehlsSpalte_data();
    void befehlsSpalte();
};

void TstRamTabelle::form_data()
{
    QTest::addColumn<TRamTabellenForm>("form");
    QTest::addColumn<QString>("kopfAdresse");
    QTest::addColumn<int>("adressBreite");
    QTest::addColumn<int>("inhaltBreite"); // -1: the rest beside the scroll bar
    QTest::newRow("Rest für den Inhalt") << quarzoForm() << "Adresse" << 88 << -1;
    QTest::newRow("feste Breiten") << lumbraForm() << "Adr." << 40 << 80;
}

void TstRamTabelle::form()
{
    QFETCH(TRamTabellenForm, form);
    QFETCH(QString, kopfAdresse);
    QFETCH(int, adressBreite);
    QFETCH(int, inhaltBreite);
    TTabellenFenster t(form);
    QCOMPARE(t.modell()->headerData(0, Qt::Horizontal).toString(), kopfAdresse);
    QCOMPARE(t.modell()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Inhalt"));
    QCOMPARE(t.tabelle->columnWidth(0), adressBreite);
    if (inhaltBreite < 0)
        QCOMPARE(t.tabelle->columnWidth(0) + t.tabelle->columnWidth(1), t.tabelle->viewport()->width());
    else
        QCOMPARE(t.tabelle->columnWidth(1), inhaltBreite);
    QCOMPARE(t.tabelle->rowHeight(5), 24);
    QCOMPARE(t.tabelle->horizontalHeader()->height(), 24);
    QCOMPARE(t.tabelle->currentIndex(), t.modell()->index(0, 1));
}

void TstRamTabelle::zeigtUndBearbeitetDenSpeicher()
{
    TTabellenFenster t;
    QAbstractItemModel *m = t.modell();
    QCOMPARE(m->rowCount(), 128);
    QCOMPARE(m->index(7, 0).data().toString(), QStringLiteral("007"));
    QCOMPARE(m->index(127, 0).data().toString(), QStringLiteral("127"));
    QVERIFY(!(m->flags(m->index(3, 0)) & Qt::ItemIsEditable));
    QVERIFY(m->flags(m->index(3, 1)) & Qt::ItemIsEditable);

    t.speicher.speichern(9, QStringLiteral("05.017"));
    QCOMPARE(t.zelle(9), QStringLiteral("05.017")); // read from the memory, no copy

    // An edit goes into the memory unexamined and is announced at once.
    QSignalSpy geaendert(m, &QAbstractItemModel::dataChanged);
    QVERIFY(m->setData(m->index(4, 1), QStringLiteral("7.123"), Qt::EditRole));
    QCOMPARE(t.speicher.zelle(4), QStringLiteral("7.123"));
    QVERIFY(!geaendert.isEmpty());
    QCOMPARE(geaendert.last().at(0).toModelIndex().row(), 4);
    QVERIFY(!m->setData(m->index(4, 0), QStringLiteral("x"), Qt::EditRole));

    // A program that stores the user's text itself gets every edit, and writes by the
    // machine never reach it.
    QStringList eingetragen;
    t.tabelle->modell()->textEintragen = [&](int zeile, const QString &text) {
        eingetragen << QStringLiteral("%1=%2").arg(zeile).arg(text);
        t.speicher.speichern(quint16(zeile), text);
    };
    QVERIFY(m->setData(m->index(6, 1), QStringLiteral("01.001"), Qt::EditRole));
    t.speicher.speichern(5, QStringLiteral("01.000"));
    t.speicher.loeschen();
    QCOMPARE(eingetragen, QStringList{QStringLiteral("6=01.001")});
}

void TstRamTabelle::zeilenzahlRegel()
{
    int letzteAdresse = 127;
    TRamTabellenForm form = quarzoForm();
    form.zeilenzahl = [&letzteAdresse] { return letzteAdresse + 1; };
    TTabellenFenster t(form);
    QCOMPARE(t.modell()->rowCount(), 128);

    // The rule is asked again when all cells change; a write alone does not ask.
    letzteAdresse = 99;
    t.speicher.speichern(3, QStringLiteral("01.000"));
    QCOMPARE(t.modell()->rowCount(), 128);
    QSignalSpy zurueckgesetzt(t.modell(), &QAbstractItemModel::modelReset);
    t.speicher.loeschen();
    QCOMPARE(zurueckgesetzt.size(), 1);
    QCOMPARE(t.modell()->rowCount(), 100);
    // A cell beyond the last row is not announced (the tester checks every index).
    t.speicher.speichern(120, QStringLiteral("02.000"));
    t.tabelle->modell()->ausstehendeZeigen();

    // More rows than cells: only the cells there are.
    letzteAdresse = 500;
    t.speicher.loeschen();
    QCOMPARE(t.modell()->rowCount(), 128);
}

void TstRamTabelle::aenderungenEinmalJeBild()
{
    TTabellenFenster t;
    QSignalSpy geaendert(t.modell(), &QAbstractItemModel::dataChanged);
    t.speicher.speichern(7, QStringLiteral("01.001"));
    t.speicher.speichern(3, QStringLiteral("01.002"));
    t.speicher.speichern(5, QStringLiteral("01.003"));
    QCOMPARE(geaendert.size(), 0);
    QVERIFY(t.tabelle->modell()->hatAusstehende());
    // One announcement for all three, covering rows 3 to 7 of the content column.
    QTRY_COMPARE(geaendert.size(), 1);
    QCOMPARE(geaendert.first().at(0).toModelIndex(), t.modell()->index(3, 1));
    QCOMPARE(geaendert.first().at(1).toModelIndex(), t.modell()->index(7, 1));
    QVERIFY(!t.tabelle->modell()->hatAusstehende());

    // All cells changed: one announcement for every row.
    t.speicher.loeschen();
    QTRY_COMPARE(geaendert.size(), 2);
    QCOMPARE(geaendert.last().at(0).toModelIndex(), t.modell()->index(0, 1));
    QCOMPARE(geaendert.last().at(1).toModelIndex(), t.modell()->index(127, 1));
    QTest::qWait(3 * TRamModell::bildAbstandMs);
    QCOMPARE(geaendert.size(), 2);
}

// A program that keeps writing must not keep putting the frame off.
void TstRamTabelle::einBildTrotzDauernderAenderungen()
{
    TTabellenFenster t;
    QSignalSpy geaendert(t.modell(), &QAbstractItemModel::dataChanged);
    for (int i = 0; i < 50 * TRamModell::bildAbstandMs && geaendert.isEmpty(); ++i) {
        t.speicher.speichern(quint16(i % 128), QString::number(i));
        QTest::qWait(1);
    }
    QVERIFY(!geaendert.isEmpty());
}

void TstRamTabelle::ausstehendeSofortZeigen()
{
    TTabellenFenster t;
    QSignalSpy geaendert(t.modell(), &QAbstractItemModel::dataChanged);
    t.tabelle->modell()->ausstehendeZeigen(); // nothing pending: nothing announced
    QCOMPARE(geaendert.size(), 0);
    t.speicher.speichern(12, QStringLiteral("03.100"));
    t.tabelle->modell()->ausstehendeZeigen();
    QCOMPARE(geaendert.size(), 1);
    QCOMPARE(geaendert.first().at(0).toModelIndex(), t.modell()->index(12, 1));
    QCOMPARE(geaendert.first().at(1).toModelIndex(), t.modell()->index(12, 1));
    // The frame has nothing left to announce.
    QTest::qWait(3 * TRamModell::bildAbstandMs);
    QCOMPARE(geaendert.size(), 1);
}

void TstRamTabelle::enterUndZeichen()
{
    TTabellenFenster t;
    QStringList ereignisse;
    t.tabelle->zeichenGetippt = [&] { ereignisse << QStringLiteral("Zeichen"); };
    t.tabelle->enterGetippt = [&] { ereignisse << QStringLiteral("Enter in %1").arg(t.tabelle->gewaehlteZeile()); };

    // A character opens the editor; Enter there stores the text, then moves down.
    t.tabelle->zeileWaehlen(5);
    QTest::keyClicks(t.tabelle, QStringLiteral("4"));
    auto *editor = t.tabelle->findChild<QLineEdit *>();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral(".2"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(t.speicher.zelle(5), QStringLiteral("4.2"));
    QCOMPARE(t.tabelle->gewaehlteZeile(), 6);
    QCOMPARE(ereignisse, (QStringList{"Zeichen", "Zeichen", "Zeichen", "Zeichen", "Enter in 5"}));

    // Enter without an editor moves down and opens the editor there; the last row stays.
    ereignisse.clear();
    QTest::keyClick(t.tabelle, Qt::Key_Return);
    QCOMPARE(t.tabelle->gewaehlteZeile(), 7);
    QWidget *offen = t.tabelle->indexWidget(t.modell()->index(7, 1)); // the open editor
    QVERIFY(offen);
    QTest::keyClick(offen, Qt::Key_Escape);
    t.tabelle->zeileWaehlen(127);
    QTest::keyClick(t.tabelle, Qt::Key_Return);
    QCOMPARE(t.tabelle->gewaehlteZeile(), 127);
    // Escape carries a character as well.
    QCOMPARE(ereignisse, (QStringList{"Zeichen", "Enter in 6", "Zeichen", "Zeichen", "Enter in 127"}));

    // Tab and keys without a character are no characters.
    QTest::keyClick(t.tabelle->indexWidget(t.modell()->index(127, 1)), Qt::Key_Escape);
    ereignisse.clear();
    QTest::keyClick(t.tabelle, Qt::Key_Up);
    QTest::keyClick(t.tabelle, Qt::Key_Tab);
    QCOMPARE(ereignisse, QStringList{});
}

// Every key typed into the in-place editor is in the memory at once: whatever reads a
// cell sees what the cell shows, without Enter, also after leaving the cell; Escape puts
// the cell's text back as it was.
void TstRamTabelle::tippenOhneEnter_data()
{
    QTest::addColumn<QString>("danach"); // what ends the editing, if anything
    QTest::newRow("Editor bleibt offen") << "";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("andere Zeile") << "Zeile";
    QTest::newRow("Fokus weg") << "Fokus";
}

void TstRamTabelle::tippenOhneEnter()
{
    QFETCH(QString, danach);
    TTabellenFenster t;
    QVERIFY(QTest::qWaitForWindowActive(&t.fenster));
    t.speicher.speichern(3, QStringLiteral("05.017"));
    t.tabelle->setFocus();
    t.tabelle->zeileWaehlen(3);
    QTest::keyClicks(t.tabelle, QStringLiteral("0"));
    auto *editor = qobject_cast<QLineEdit *>(t.tabelle->indexWidget(t.modell()->index(3, 1)));
    QVERIFY(editor);
    QCOMPARE(t.speicher.zelle(3), QStringLiteral("0"));
    const QString getippt = QStringLiteral("1.000");
    for (qsizetype i = 0; i < getippt.size(); ++i) {
        QTest::keyClick(editor, getippt[i].toLatin1());
        QCOMPARE(t.speicher.zelle(3), QStringLiteral("0") + getippt.left(i + 1));
    }
    // Corrections count as well, and the cursor stays where the user put it.
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(t.speicher.zelle(3), QStringLiteral("01.00"));
    QTest::keyClick(editor, '7');
    QCOMPARE(t.speicher.zelle(3), QStringLiteral("01.700"));
    QCOMPARE(editor->cursorPosition(), 4);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier); // undo
    const QString gezeigt = editor->text();
    QCOMPARE(t.speicher.zelle(3), gezeigt);

    if (danach == QLatin1String("Escape"))
        QTest::keyClick(editor, Qt::Key_Escape);
    else if (danach == QLatin1String("Zeile"))
        t.tabelle->zeileWaehlen(9);
    else if (danach == QLatin1String("Fokus"))
        t.daneben->setFocus();
    QCoreApplication::processEvents();
    if (!danach.isEmpty())
        QVERIFY(!t.tabelle->indexWidget(t.modell()->index(3, 1)));
    // Escape puts back what the cell held when its editor opened.
    const QString bleibt = danach == QLatin1String("Escape") ? QStringLiteral("05.017") : gezeigt;
    QCOMPARE(t.speicher.zelle(3), bleibt);
    QCOMPARE(t.zelle(3), bleibt);
}

// A program may refuse the typed text (lumbra while a micro-step is in progress): the
// editor then shows what the cell holds, never a text the memory does not have.
void TstRamTabelle::verweigerterTextKommtZurueck()
{
    TTabellenFenster t;
    bool annehmen = false;
    t.tabelle->modell()->textEintragen = [&](int zeile, const QString &text) {
        if (annehmen)
            t.speicher.speichern(quint16(zeile), text);
    };
    t.speicher.speichern(2, QStringLiteral("05.017"));
    t.tabelle->edit(t.modell()->index(2, 1));
    auto *editor = qobject_cast<QLineEdit *>(t.tabelle->indexWidget(t.modell()->index(2, 1)));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, QStringLiteral("9"));
    QCOMPARE(editor->text(), QStringLiteral("05.017"));
    QCOMPARE(t.speicher.zelle(2), QStringLiteral("05.017"));
    annehmen = true;
    QTest::keyClicks(editor, QStringLiteral("9"));
    QCOMPARE(editor->text(), QStringLiteral("05.0179"));
    QCOMPARE(t.speicher.zelle(2), QStringLiteral("05.0179"));
}

// The machine writes the cell being edited (a running program, the Write gate): the
// editor shows the new text at once, before the table's frame, and closing the editor
// does not write its older text back.
void TstRamTabelle::maschineSchreibtInDenEditor()
{
    TTabellenFenster t;
    QVERIFY(QTest::qWaitForWindowActive(&t.fenster));
    t.tabelle->setFocus();
    t.tabelle->zeileWaehlen(4);
    QTest::keyClicks(t.tabelle, QStringLiteral("1"));
    auto *editor = qobject_cast<QLineEdit *>(t.tabelle->indexWidget(t.modell()->index(4, 1)));
    QVERIFY(editor);
    t.speicher.speichern(4, QStringLiteral("02.002"));
    QCOMPARE(editor->text(), QStringLiteral("02.002"));
    // Another cell leaves the editor alone.
    t.speicher.speichern(5, QStringLiteral("03.003"));
    QCOMPARE(editor->text(), QStringLiteral("02.002"));
    t.speicher.loeschen();
    QCOMPARE(editor->text(), QStringLiteral("00.000"));
    t.speicher.speichern(4, QStringLiteral("04.004"));
    t.daneben->setFocus();
    QCoreApplication::processEvents();
    QVERIFY(!t.tabelle->indexWidget(t.modell()->index(4, 1)));
    QCOMPARE(t.speicher.zelle(4), QStringLiteral("04.004"));
}

void TstRamTabelle::klickVerweigert()
{
    TTabellenFenster t;
    bool erlaubt = false;
    int gefragt = 0;
    t.tabelle->klickErlaubt = [&] {
        ++gefragt;
        return erlaubt;
    };
    const QPoint ort = t.tabelle->visualRect(t.modell()->index(3, 1)).center();
    QTest::mouseClick(t.tabelle->viewport(), Qt::LeftButton, {}, ort);
    QCOMPARE(t.tabelle->gewaehlteZeile(), 0);
    QTest::mouseDClick(t.tabelle->viewport(), Qt::LeftButton, {}, ort);
    QVERIFY(!t.tabelle->indexWidget(t.modell()->index(3, 1))); // no editor opened
    QVERIFY(gefragt >= 2);
    erlaubt = true;
    QTest::mouseClick(t.tabelle->viewport(), Qt::LeftButton, {}, ort);
    QCOMPARE(t.tabelle->gewaehlteZeile(), 3);
}

void TstRamTabelle::zeileVonAussenWaehlen()
{
    TTabellenFenster t;
    QSignalSpy gewaehlt(t.tabelle, &TRamTabelle::zeileGewaehlt);
    t.tabelle->zeileWaehlen(100);
    QCOMPARE(t.tabelle->currentIndex(), t.modell()->index(100, 1));
    QVERIFY(t.tabelle->selectionModel()->isSelected(t.modell()->index(100, 1)));
    QCOMPARE(t.tabelle->selectionModel()->selectedIndexes().size(), 1);
    QVERIFY(t.tabelle->viewport()->rect().contains(t.tabelle->visualRect(t.modell()->index(100, 1))));
    QCOMPARE(gewaehlt.size(), 1);
    QCOMPARE(gewaehlt.first().at(0).toInt(), 100);

    // The same row again is no new selection; rows that do not exist are ignored.
    t.tabelle->zeileWaehlen(100);
    t.tabelle->zeileWaehlen(128);
    t.tabelle->zeileWaehlen(-1);
    QCOMPARE(gewaehlt.size(), 1);
    QCOMPARE(t.tabelle->gewaehlteZeile(), 100);

    // The user's keys select rows too.
    t.tabelle->setFocus();
    QTest::keyClick(t.tabelle, Qt::Key_Down);
    QCOMPARE(gewaehlt.size(), 2);
    QCOMPARE(gewaehlt.last().at(0).toInt(), 101);
}

void TstRamTabelle::verlassen()
{
    TTabellenFenster t;
    QVERIFY(QTest::qWaitForWindowActive(&t.fenster));
    QSignalSpy verlassen(t.tabelle, &TRamTabelle::verlassen);
    t.tabelle->setFocus();
    QVERIFY(t.tabelle->hasFocus());

    // Into the in-place editor and back is no leaving.
    t.tabelle->edit(t.modell()->index(2, 1));
    auto *editor = t.tabelle->findChild<QLineEdit *>();
    QVERIFY(editor && editor->hasFocus());
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(t.tabelle->hasFocus());
    QCOMPARE(verlassen.size(), 0);

    // From the table, or from its editor, to another widget of the window is.
    t.daneben->setFocus();
    QCOMPARE(verlassen.size(), 1);
    t.tabelle->setFocus();
    t.tabelle->edit(t.modell()->index(2, 1));
    t.daneben->setFocus();
    QCOMPARE(verlassen.size(), 2);

    // A window on top takes the focus and gives it back: no leaving.
    t.tabelle->setFocus();
    QWidget box;
    auto *feld = new QLineEdit(&box);
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    feld->setFocus();
    box.hide();
    t.fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.fenster));
    QCOMPARE(verlassen.size(), 2);
}

// The program counter's cell: an arrow and a bold number in its address; the selection
// and the current cell stay where the user put them.
void TstRamTabelle::pcMarke()
{
    TTabellenFenster t;
    t.tabelle->zeileWaehlen(5);
    QSignalSpy gewaehlt(t.tabelle, &TRamTabelle::zeileGewaehlt);
    QSignalSpy geaendert(t.modell(), &QAbstractItemModel::dataChanged);
    t.tabelle->modell()->setMarke(17);
    QCOMPARE(t.modell()->index(17, 0).data().toString(), QStringLiteral("\u25B6 017"));
    QVERIFY(t.modell()->index(17, 0).data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(t.modell()->index(16, 0).data().toString(), QStringLiteral("016"));
    QVERIFY(!t.modell()->index(16, 0).data(Qt::FontRole).isValid());
    t.tabelle->modell()->setMarke(18);
    QCOMPARE(t.modell()->index(17, 0).data().toString(), QStringLiteral("017"));
    QCOMPARE(t.modell()->index(18, 0).data().toString(), QStringLiteral("\u25B6 018"));
    QCOMPARE(geaendert.size(), 3); // 17 on, 17 off, 18 on
    t.tabelle->modell()->setMarke(200); // past the rows: no mark
    QCOMPARE(t.tabelle->modell()->marke(), -1);
    QCOMPARE(t.tabelle->gewaehlteZeile(), 5);
    QCOMPARE(gewaehlt.size(), 0);
}

// A click on an address (or the context menu's "Haltepunkt") asks for the breakpoint to
// change; it selects nothing and needs no permission (a running program keeps running).
// A cell with a breakpoint shows a dot beside its address.
void TstRamTabelle::haltepunkte()
{
    TTabellenFenster t;
    QSet<int> punkte{9};
    t.tabelle->modell()->haltepunkt = [&](int zeile) { return punkte.contains(zeile); };
    int gefragt = 0;
    t.tabelle->klickErlaubt = [&] {
        ++gefragt;
        return false;
    };
    QSignalSpy umschalten(t.tabelle, &TRamTabelle::haltepunktUmschalten);
    QVERIFY(t.modell()->index(9, 0).data(Qt::DecorationRole).isValid());
    QVERIFY(!t.modell()->index(3, 0).data(Qt::DecorationRole).isValid());
    QTest::mouseClick(t.tabelle->viewport(), Qt::LeftButton, {},
                      t.tabelle->visualRect(t.modell()->index(3, 0)).center());
    QCOMPARE(umschalten.size(), 1);
    QCOMPARE(umschalten.first().first().toInt(), 3);
    QCOMPARE(gefragt, 0);
    QCOMPARE(t.tabelle->gewaehlteZeile(), 0);
    // The context menu names the state of the row it was opened on.
    QContextMenuEvent menueAuf(QContextMenuEvent::Mouse, t.tabelle->visualRect(t.modell()->index(9, 1)).center(),
                               t.tabelle->viewport()->mapToGlobal(t.tabelle->visualRect(t.modell()->index(9, 1)).center()));
    QCoreApplication::sendEvent(t.tabelle->viewport(), &menueAuf);
    auto *menue = t.tabelle->findChild<QMenu *>(QStringLiteral("Zellenmenue"));
    QVERIFY(menue);
    auto *punkt = menue->findChild<QAction *>(QStringLiteral("Haltepunkt"));
    QVERIFY(punkt && punkt->isChecked());
    punkt->trigger();
    QCOMPARE(umschalten.size(), 2);
    QCOMPARE(umschalten.last().first().toInt(), 9);
    menue->close();
}

void TstRamTabelle::befehlsSpalte_data()
{
    QTest::addColumn<TRamTabellenForm>("form");
    QTest::newRow("Rest für den Inhalt") << quarzoForm();
    QTest::newRow("feste Breiten") << lumbraForm();
}

// The column of instructions: shown on request, read-only, following every cell's change;
// the content column keeps its width.
void TstRamTabelle::befehlsSpalte()
{
    QFETCH(TRamTabellenForm, form);
    form.kopfBefehl = QStringLiteral("Befehl");
    form.befehlBreite = 70;
    form.befehlsText = [](const QString &zelle) { return zelle == QLatin1String("05.017") ? QStringLiteral("lda 017") : QString(); };
    TTabellenFenster t(form);
    t.speicher.speichern(4, QStringLiteral("05.017"));
    const int inhalt = t.tabelle->columnWidth(1);
    QCOMPARE(t.modell()->columnCount(), 2);
    // Placed by its window, as both programs place it, not by a layout.
    t.fenster.layout()->removeWidget(t.tabelle);
    t.tabelle->setMinimumWidth(0);
    t.tabelle->setMaximumWidth(QWIDGETSIZE_MAX);
    const int breite = t.tabelle->width();
    t.tabelle->setBefehleZeigen(true);
    QCOMPARE(t.tabelle->width(), breite + 70);
    QCoreApplication::processEvents();
    QCOMPARE(t.modell()->columnCount(), 3);
    QCOMPARE(t.modell()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Befehl"));
    QCOMPARE(t.modell()->index(4, 2).data().toString(), QStringLiteral("lda 017"));
    QCOMPARE(t.modell()->index(5, 2).data().toString(), QString());
    QCOMPARE(t.modell()->flags(t.modell()->index(4, 2)) & Qt::ItemIsEditable, Qt::ItemFlags());
    QCOMPARE(t.tabelle->columnWidth(1), inhalt);
    QSignalSpy geaendert(t.modell(), &QAbstractItemModel::dataChanged);
    t.speicher.speichern(5, QStringLiteral("05.017"));
    t.tabelle->modell()->ausstehendeZeigen();
    QCOMPARE(geaendert.size(), 1);
    QCOMPARE(geaendert.first().at(1).toModelIndex().column(), 2);
    QCOMPARE(t.modell()->index(5, 2).data().toString(), QStringLiteral("lda 017"));
    t.tabelle->setBefehleZeigen(false);
    QCoreApplication::processEvents();
    QCOMPARE(t.tabelle->width(), breite);
    QCOMPARE(t.modell()->columnCount(), 2);
    QCOMPARE(t.tabelle->columnWidth(1), inhalt);
}

QTEST_MAIN(TstRamTabelle)
#include "tst_ramtabelle.moc"
