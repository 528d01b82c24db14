/*
 * Presents the store's cells as a two-column table and turns edits and keys into store writes and
 * callbacks. A new text travels from the delegate's editor through setData into TSpeicher, and the
 * store's change signals come back as dataChanged, so the model caches nothing and the store must
 * outlive it. Keys arrive by two routes, at the table itself or, while an editor is open, at the
 * delegate's event filter; both lead to zeichen and zeileWeiter.
 */
#include "ramtabelle.h"

#include "fenstertexte.h"
#include "speicher.h"
#include "zahlen.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>

TRamModell::TRamModell(TSpeicher &speicher, QObject *parent) : QAbstractTableModel(parent), m_speicher(speicher)
{
    // A change to cell 5 refreshes only row 5, column 1; column 0 is computed from the row and
    // cannot change.
    connect(&m_speicher, &TSpeicher::zelleGeaendert, this, [this](int adresse) {
        emit dataChanged(index(adresse, 1), index(adresse, 1));
    });
    connect(&m_speicher, &TSpeicher::alleGeaendert, this, [this] {
        emit dataChanged(index(0, 1), index(TSpeicher::anzahl - 1, 1));
    });
}

int TRamModell::rowCount(const QModelIndex &parent) const
{
    // A flat table has no child rows, so a valid parent must report 0, as Qt expects of table
    // models.
    return parent.isValid() ? 0 : TSpeicher::anzahl;
}

int TRamModell::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TRamModell::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const auto adresse = quint16(index.row());
    if (index.column() == 0) {
        switch (role) {
        case Qt::DisplayRole:
            return fix3(adresse);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::BackgroundRole:
            // The fixed column looks like a header, as in the window definition.
            return QApplication::palette().button();
        default:
            return {};
        }
    }
    // EditRole returns the same text as DisplayRole, so the editor opens with the cell's present
    // content instead of an empty field.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_speicher.zelle(adresse);
    return {};
}

bool TRamModell::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != 1 || role != Qt::EditRole)
        return false;
    // Stored unchanged and unexamined; a text that is no word fails only when read.
    m_speicher.speichern(quint16(index.row()), value.toString());
    // No dataChanged is emitted here; the repaint depends on the store's signals connected in the
    // constructor.
    return true;
}

QVariant TRamModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? tr(FensterTexte::adresse) : tr(FensterTexte::inhalt);
}

Qt::ItemFlags TRamModell::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// The order matters for Enter: the text is committed while the editor still exists, then the
// editor closes, and only then does the row move. Returning true keeps the base class from
// handling the same key again.
bool TRamDelegate::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const auto *taste = static_cast<QKeyEvent *>(ereignis);
        if (TRamTabelle::istZeichenTaste(taste))
            emit zeichen();
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            auto *editor = qobject_cast<QWidget *>(objekt);
            if (editor) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                emit enterImEditor();
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(objekt, ereignis);
}

TRamTabelle::TRamTabelle(QWidget *parent) : QTableView(parent)
{
    auto *delegate = new TRamDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &TRamDelegate::zeichen, this, &TRamTabelle::zeichen);
    // Enter in the editor closed it; the row moves down and the editor stays closed.
    connect(delegate, &TRamDelegate::enterImEditor, this, &TRamTabelle::zeileWeiter);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(24);
    horizontalHeader()->setDefaultSectionSize(100);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setFixedHeight(24);
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed lets typing open the editor on the current cell, without a double click first.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
}

bool TRamTabelle::istZeichenTaste(const QKeyEvent *taste)
{
    // Tab can carry a character as its text, so the test below would not exclude it.
    if (taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab)
        return false;
    // Arrow and function keys have no text and do not count; Enter does, since its text is a
    // carriage return.
    return !taste->text().isEmpty();
}

void TRamTabelle::zeichen()
{
    if (zeichenGetippt)
        zeichenGetippt();
}

void TRamTabelle::zeileWeiter()
{
    const QModelIndex aktuell = currentIndex();
    if (!aktuell.isValid())
        return;
    // On the last row (address 127) Enter does not move.
    if (aktuell.row() + 1 < model()->rowCount())
        setCurrentIndex(model()->index(aktuell.row() + 1, aktuell.column()));
}

void TRamTabelle::keyPressEvent(QKeyEvent *taste)
{
    if (istZeichenTaste(taste))
        zeichen();
    // Handled before the base class sees the key. From row 5 the editor opens on row 6; on row 127
    // it opens on 127 again.
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
        // Without an open editor, Enter moves down and then opens the editor there.
        zeileWeiter();
        edit(currentIndex());
        taste->accept();
        return;
    }
    QTableView::keyPressEvent(taste);
}

void TRamTabelle::mousePressEvent(QMouseEvent *ereignis)
{
    // Without a callback clicks are allowed. A refused click is accepted, so it goes no further
    // and the current cell stays as it is.
    if (klickErlaubt && !klickErlaubt()) {
        ereignis->accept();
        return;
    }
    QTableView::mousePressEvent(ereignis);
}

void TRamTabelle::mouseDoubleClickEvent(QMouseEvent *ereignis)
{
    // A double click arrives as an event of its own and would open the editor, so refusing the
    // press alone is not enough.
    if (klickErlaubt && !klickErlaubt()) {
        ereignis->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(ereignis);
}
