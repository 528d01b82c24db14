/*
 * Lets the user edit one instruction's microcode as crosses in two grids, one for each flag value.
 * The grids hold no state of their own: a click or a cursor move is reported as a signal, the
 * dialog passes it to the core's editor, and anzeigen() then redraws the widgets from that editor.
 * Changes live in the core until OK writes them, and each opening reads the file again. Grid
 * signals count the heading row and column while the editor counts from 0, so the dialog's
 * handlers subtract 1 in between.
 */
#include "mcdlg.h"

#include "lumbrafenstertexte.h"
#include "hilfe.h"
#include "lumbra.h"
#include "schriften.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

using namespace LumbraFensterTexte;

namespace {

// Cell sizes in pixels. The dialog computes the outer size of both grids from them, and the fixed
// positions around the grids leave little room: wider columns soon push the left grid into the
// right one at x = 420.
constexpr int ersteSpalteBreite = 90;
constexpr int spaltenBreite = 25;
constexpr int zeilenHoehe = 19;

// Looks texts up in the context "TmcDlg" only. A text marked for another context, such as
// hilfeFehlt, would come back in German, which is why HelpBtnClick calls translate() itself.
QString t(const char *quelle)
{
    return QCoreApplication::translate("TmcDlg", quelle);
}

// Headings are ordinary cells in row 0 and column 0, painted in the button colours, since the
// table's real headers are hidden. The table takes ownership of the returned item in setItem().
QTableWidgetItem *kopfZelle(const QString &text, Qt::Alignment ausrichtung)
{
    auto *z = new QTableWidgetItem(text);
    // Not enabled: neither the mouse nor the keyboard can make a heading the selected cell.
    z->setFlags(Qt::NoItemFlags);
    z->setBackground(QApplication::palette().button());
    z->setForeground(QApplication::palette().buttonText());
    z->setTextAlignment(ausrichtung);
    return z;
}

} // namespace

TMikrocodeRaster::TMikrocodeRaster(QWidget *parent) : QTableWidget(zeilen, spalten, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Lowers the style's own minimum, which could otherwise stand above the 19 and 25 pixels
    // wanted here.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(zeilenHoehe);
    horizontalHeader()->setDefaultSectionSize(spaltenBreite);
    setColumnWidth(0, ersteSpalteBreite);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the next widget; moving from cell to cell with it would count as a
    // click in keyPressEvent and set marks.
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);

    setItem(0, 0, kopfZelle(t(element), Qt::AlignLeft | Qt::AlignVCenter));
    // Column s is headed s - 1, so the steps read from 0: column 1 shows "0", column 10 shows "9".
    for (int s = 1; s < spalten; ++s)
        setItem(0, s, kopfZelle(QString::number(s - 1), Qt::AlignCenter));
    for (int r = 1; r < zeilen; ++r) {
        // Row r belongs to signalNamen[r - 1], so zeilen must stay one more than the number of
        // names.
        setItem(r, 0, kopfZelle(QLatin1String(Mikrocode::signalNamen[r - 1]), Qt::AlignLeft | Qt::AlignVCenter));
        for (int s = 1; s < spalten; ++s) {
            auto *z = new QTableWidgetItem;
            // Every mark cell gets its item here; zeigen() relies on that and uses item() without
            // a null check.
            z->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            z->setTextAlignment(Qt::AlignCenter);
            setItem(r, s, z);
        }
    }
    setCurrentCell(1, 1);
}

// The raster is indexed by step first, the table by row first, and both table indices are one
// higher: marken[2][5] lands in item(6, 3), under heading "2".
void TMikrocodeRaster::zeigen(const TMikrocodeEditor::TRaster &marken)
{
    for (int s = 0; s < spalten - 1; ++s) {
        for (int r = 0; r < zeilen - 1; ++r) {
            QTableWidgetItem *z = item(r + 1, s + 1);
            const QString text = marken[s][r] ? QStringLiteral("X") : QString();
            if (z->text() != text)
                z->setText(text);
        }
    }
}

// Takes table coordinates like zelleGeklickt, headings included, so marke(1, 1) is the raster's
// [0][0]. A position outside the table has no item and gives false.
bool TMikrocodeRaster::marke(int spalte, int zeile) const
{
    const QTableWidgetItem *z = item(zeile, spalte);
    return z && z->text() == QLatin1String("X");
}

void TMikrocodeRaster::mousePressEvent(QMouseEvent *ereignis)
{
    // The base class goes first because it moves the current cell to the one pressed, and the
    // comparison below depends on that.
    QTableWidget::mousePressEvent(ereignis);
    if (ereignis->button() != Qt::LeftButton)
        return;
    // A press on the selected cell counts too: a second click takes a mark back.
    const QModelIndex ort = indexAt(ereignis->position().toPoint());
    // Headings and the empty area emit nothing. The signal carries column before row, the reverse
    // of the order item() takes.
    if (ort.isValid() && ort.row() >= 1 && ort.column() >= 1 && ort == currentIndex())
        emit zelleGeklickt(ort.column(), ort.row());
}

void TMikrocodeRaster::mouseDoubleClickEvent(QMouseEvent *ereignis)
{
    // The second press of a double click arrives as this event only: it is a click of
    // its own, so a quick second click takes the mark back.
    mousePressEvent(ereignis);
}

// A key that moves the current cell counts as a click on the new one: from row 3, column 4 the
// right arrow emits (5, 3). A key that leaves the cell where it is emits nothing, so holding an
// arrow at the edge does not toggle the last mark.
void TMikrocodeRaster::keyPressEvent(QKeyEvent *taste)
{
    const QModelIndex vorher = currentIndex();
    QTableWidget::keyPressEvent(taste);
    const QModelIndex jetzt = currentIndex();
    if (jetzt.isValid() && jetzt != vorher && jetzt.row() >= 1 && jetzt.column() >= 1)
        emit zelleGeklickt(jetzt.column(), jetzt.row());
}

void TMikrocodeRaster::keyboardSearch(const QString &)
{
    // Typing a letter would jump to a cell holding it ("X") and so mark cells by chance.
}

TmcDlg::TmcDlg(TLumbra &lumbra, const QString &programmPfad, TAdressOeffner dokumentOeffnen,
               QWidget *parent)
    : QDialog(parent), m_lumbra(lumbra), m_programmPfad(programmPfad), m_dokumentOeffnen(std::move(dokumentOeffnen))
{
    setObjectName(QStringLiteral("mcDlg"));
    titelZeigen();
    setFixedSize(792, 566);
    setFont(schriftArial(13, false));

    // The framed area of the dialog form with OK and Abbrechen below it.
    auto *rahmen = new QFrame(this);
    rahmen->setObjectName(QStringLiteral("Bevel1"));
    rahmen->setGeometry(8, 8, 776, 510);
    rahmen->setFrameStyle(QFrame::Box | QFrame::Sunken);

    auto *codeLbl = new QLabel(t(code), this);
    codeLbl->setObjectName(QStringLiteral("CodeLbl"));
    codeLbl->setGeometry(24, 24, 40, 22);
    CodeEdit = new QSpinBox(this);
    CodeEdit->setObjectName(QStringLiteral("CodeEdit"));
    CodeEdit->setGeometry(68, 24, 57, 22);
    // Set before valueChanged is connected, so that building the dialog cannot change the editor's
    // code.
    CodeEdit->setRange(0, Mikrocode::standardAnzahl - 1);
    // Only the arrows step the number; typing is not taken.
    CodeEdit->findChild<QLineEdit *>()->setReadOnly(true);
    codeLbl->setBuddy(CodeEdit);

    auto *mnemonicLbl = new QLabel(t(mnemonic), this);
    mnemonicLbl->setObjectName(QStringLiteral("MnemonicLbl"));
    mnemonicLbl->setGeometry(152, 24, 72, 22);
    MnemonicEdit = new QLineEdit(this);
    MnemonicEdit->setObjectName(QStringLiteral("MnemonicEdit"));
    MnemonicEdit->setGeometry(228, 24, 89, 22);
    // The file takes no longer mnemonic (the core cuts it as well).
    MnemonicEdit->setMaxLength(Mikrocode::mnemonicHoechstens);
    mnemonicLbl->setBuddy(MnemonicEdit);

    FlagCheckBox = new QCheckBox(t(flagabhaengig), this);
    FlagCheckBox->setObjectName(QStringLiteral("FlagCheckBox"));
    // The caption stands left of the box.
    FlagCheckBox->setLayoutDirection(Qt::RightToLeft);
    FlagCheckBox->setGeometry(420, 24, 180, 22);

    auto *flag0Lbl = new QLabel(t(flag0), this);
    flag0Lbl->setObjectName(QStringLiteral("Flag0Lbl"));
    flag0Lbl->setGeometry(24, 60, 120, 16);
    auto *flag1Lbl = new QLabel(t(flag1), this);
    flag1Lbl->setObjectName(QStringLiteral("Flag1Lbl"));
    flag1Lbl->setGeometry(420, 60, 120, 16);

    // Both grids show every cell: 90 + 10 × 25 pixels wide, 19 rows of 19, plus the frame.
    flag0grid = new TMikrocodeRaster(this);
    flag0grid->setObjectName(QStringLiteral("flag0grid"));
    flag1grid = new TMikrocodeRaster(this);
    flag1grid->setObjectName(QStringLiteral("flag1grid"));
    const int rand = 2 * flag0grid->frameWidth();
    // Comes to 340 by 361 pixels plus the frame. The scroll bars are off, so a smaller grid would
    // cut off cells with no bar to reach them.
    const QSize rasterGroesse(ersteSpalteBreite + 10 * spaltenBreite + rand, 19 * zeilenHoehe + rand);
    flag0grid->setGeometry(QRect(QPoint(24, 80), rasterGroesse));
    flag1grid->setGeometry(QRect(QPoint(420, 80), rasterGroesse));

    auto *fuerLbl = new QLabel(t(fuerDiesenBefehl), this);
    fuerLbl->setObjectName(QStringLiteral("FuerLbl"));
    fuerLbl->setGeometry(24, 474, 130, 22);
    MCSpeichernBtn = new QPushButton(t(uebernehmen), this);
    MCSpeichernBtn->setObjectName(QStringLiteral("MCSpeichernBtn"));
    MCSpeichernBtn->setGeometry(160, 472, 161, 27);
    MikroCodeVerwerfenBtn = new QPushButton(t(rueckgaengig), this);
    MikroCodeVerwerfenBtn->setObjectName(QStringLiteral("MikroCodeVerwerfenBtn"));
    MikroCodeVerwerfenBtn->setGeometry(332, 472, 161, 27);
    MCClearBtn = new QPushButton(t(loeschen), this);
    MCClearBtn->setObjectName(QStringLiteral("MCClearBtn"));
    MCClearBtn->setGeometry(504, 472, 161, 27);
    // QDialog makes a focused auto-default button the one Enter presses. With this off, Enter
    // stays with OK even after one of these was clicked.
    for (QPushButton *b : {MCSpeichernBtn, MikroCodeVerwerfenBtn, MCClearBtn})
        b->setAutoDefault(false);

    OKBtn = new QPushButton(t(ok), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(548, 530, 75, 25);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(t(abbrechen), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(628, 530, 75, 25);
    CancelBtn->setAutoDefault(false);
    HelpBtn = new QPushButton(t(hilfe), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setGeometry(708, 530, 75, 25);
    HelpBtn->setAutoDefault(false);
    // The student's own microcode: another file to read, or the table into another file.
    MikrocodeOeffnenBtn = new QPushButton(t(mikrocodeOeffnen), this);
    MikrocodeOeffnenBtn->setObjectName(QStringLiteral("MikrocodeOeffnenBtn"));
    MikrocodeOeffnenBtn->setGeometry(8, 530, 150, 25);
    MikrocodeSpeichernUnterBtn = new QPushButton(t(mikrocodeSpeichernUnter), this);
    MikrocodeSpeichernUnterBtn->setObjectName(QStringLiteral("MikrocodeSpeichernUnterBtn"));
    MikrocodeSpeichernUnterBtn->setGeometry(164, 530, 180, 25);
    for (QPushButton *b : {MikrocodeOeffnenBtn, MikrocodeSpeichernUnterBtn})
        b->setAutoDefault(false);

    // The handlers keep this reference, so the core has to outlive the dialog.
    TMikrocodeEditor &e = m_lumbra.editor();
    connect(CodeEdit, &QSpinBox::valueChanged, this, [this, &e](int code) {
        e.setCode(code);
        anzeigen();
    });
    // textEdited fires for typing but not for setText(), so anzeigen() does not loop back here. No
    // redraw follows, as the field already shows the text.
    connect(MnemonicEdit, &QLineEdit::textEdited, this, [&e](const QString &text) { e.mnemonic = text; });
    // clicked, unlike toggled, stays silent when anzeigen() calls setChecked().
    connect(FlagCheckBox, &QCheckBox::clicked, this, [this, &e](bool gesetzt) {
        e.FlagCheckBoxClick(gesetzt);
        anzeigen();
    });
    // From table to raster coordinates: a click in column 3, row 6 becomes flag0GridClick(2, 5).
    connect(flag0grid, &TMikrocodeRaster::zelleGeklickt, this, [this, &e](int spalte, int zeile) {
        e.flag0GridClick(spalte - 1, zeile - 1);
        anzeigen();
    });
    connect(flag1grid, &TMikrocodeRaster::zelleGeklickt, this, [this, &e](int spalte, int zeile) {
        e.flag1gridClick(spalte - 1, zeile - 1);
        anzeigen();
    });
    connect(MCSpeichernBtn, &QPushButton::clicked, this, [this, &e] {
        e.MCSpeichernBtnClick();
        anzeigen();
    });
    connect(MikroCodeVerwerfenBtn, &QPushButton::clicked, this, [this, &e] {
        e.MikrocodeAnzeigen();
        anzeigen();
    });
    connect(MCClearBtn, &QPushButton::clicked, this, [this, &e] {
        e.MCClearBtnClick();
        anzeigen();
    });
    connect(OKBtn, &QPushButton::clicked, this, &TmcDlg::OKBtnClick);
    // Leaves the core's table as it stands; what was taken over is dropped when the next opening
    // reads the file.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TmcDlg::HelpBtnClick);
    connect(MikrocodeOeffnenBtn, &QPushButton::clicked, this, [this] {
        // On false nothing is refreshed, so the caption and the marks stay as they were.
        if (m_lumbra.mikrocodeDateien().oeffnen()) {
            titelZeigen();
            anzeigen();
        }
    });
    connect(MikrocodeSpeichernUnterBtn, &QPushButton::clicked, this, [this] {
        if (m_lumbra.mikrocodeDateien().speichernUnter())
            titelZeigen();
    });

    anzeigen();
}

void TmcDlg::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    // Only an opening reads the file; the window system showing the dialog again (after
    // it was minimised) must not throw away what the user has marked.
    if (!ereignis->spontaneous())
        FormActivate();
}

void TmcDlg::FormActivate()
{
    // The file is read afresh at every opening: what an earlier opening took over
    // without OK is gone.
    m_lumbra.mikrocodeEditorOeffnen();
    titelZeigen();
    anzeigen();
}

void TmcDlg::titelZeigen()
{
    // The name is read anew on each call, so any action that may change the edited file has to
    // call this afterwards.
    setWindowTitle(t(editorTitel).arg(m_lumbra.mikrocodeDateien().editorName()));
}

void TmcDlg::anzeigen()
{
    const TMikrocodeEditor &e = m_lumbra.editor();
    {
        // Without the blocker a changed value would emit valueChanged, whose handler calls
        // setCode() and anzeigen() again in the middle of this redraw.
        const QSignalBlocker sperre(CodeEdit);
        CodeEdit->setValue(e.code());
    }
    // setText() puts the cursor at the end of the field, so an unchanged text is left alone.
    if (MnemonicEdit->text() != e.mnemonic)
        MnemonicEdit->setText(e.mnemonic);
    FlagCheckBox->setChecked(e.flagabhaengig());
    flag0grid->zeigen(e.flag0Raster());
    flag1grid->zeigen(e.flag1Raster());
}

void TmcDlg::OKBtnClick()
{
    // A table that could not be written keeps the dialog open with every change.
    if (m_lumbra.mikrocodeEditorSpeichern()) {
        titelZeigen();
        accept();
    }
}

void TmcDlg::HelpBtnClick()
{
    hilfeDokumentOeffnen(m_lumbra.dialoge(), m_programmPfad, QStringLiteral("Lumbra.htm"),
                         QCoreApplication::translate("TForm1", hilfeFehlt), [this](const QString &pfad) {
                             // The section is added to the finished URL: a "#editor" appended to
                             // the path would be encoded by fromLocalFile() as part of the file
                             // name.
                             QUrl adresse = QUrl::fromLocalFile(pfad);
                             adresse.setFragment(QStringLiteral("editor"));
                             return m_dokumentOeffnen(adresse);
                         });
}
