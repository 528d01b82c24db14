#include "ramtabelle.h"

#include "speicher.h"
#include "zahlen.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QPolygon>
#include <QMenu>
#include <QPainter>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QScopedValueRollback>

namespace {

// The red dot of a breakpoint, drawn once.
const QPixmap &haltepunktBild()
{
    static const QPixmap bild = [] {
        QPixmap p(12, 12);
        p.fill(Qt::transparent);
        QPainter maler(&p);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor(0xD0, 0x00, 0x00));
        maler.drawEllipse(QRectF(1, 1, 10, 10));
        return p;
    }();
    return bild;
}

// The program counter's row, strong enough for a projector: the address darker than
// the cells beside it, the text black on both.
const QColor markeAdresse(0xFF, 0xC8, 0x00);
const QColor markeZelle(0xFF, 0xE8, 0x80);

} // namespace

TRamModell::TRamModell(TSpeicher &speicher, const TRamTabellenForm &form, QObject *parent)
    : QAbstractTableModel(parent), m_speicher(speicher), m_kopfAdresse(form.kopfAdresse),
      m_kopfInhalt(form.kopfInhalt), m_kopfBefehl(form.kopfBefehl), m_befehlsText(form.befehlsText),
      m_zeilenzahl(form.zeilenzahl)
{
    m_zeilen = m_zeilenzahl ? qBound(0, m_zeilenzahl(), int(TSpeicher::anzahl)) : TSpeicher::anzahl;
    m_bild.setSingleShot(true);
    m_bild.setInterval(bildAbstandMs);
    connect(&m_bild, &QTimer::timeout, this, &TRamModell::ausstehendeZeigen);
    connect(&m_speicher, &TSpeicher::zelleGeaendert, this, [this](int adresse) { vormerken(adresse, adresse); });
    connect(&m_speicher, &TSpeicher::alleGeaendert, this, &TRamModell::alleNeu);
}

void TRamModell::vormerken(int von, int bis)
{
    bis = qMin(bis, m_zeilen - 1);
    if (von < 0 || von > bis)
        return;
    if (m_vonZeile < 0) {
        m_vonZeile = von;
        m_bisZeile = bis;
    } else {
        m_vonZeile = qMin(m_vonZeile, von);
        m_bisZeile = qMax(m_bisZeile, bis);
    }
    // Started by the first change only: restarting it at every write would put the
    // frame off for as long as a program keeps writing.
    if (!m_bild.isActive())
        m_bild.start();
}

void TRamModell::ausstehendeZeigen()
{
    m_bild.stop();
    if (m_vonZeile < 0)
        return;
    const int von = m_vonZeile;
    const int bis = qMin(m_bisZeile, m_zeilen - 1);
    m_vonZeile = m_bisZeile = -1;
    if (von <= bis)
        emit dataChanged(index(von, 1), index(bis, letzteSpalte()), {Qt::DisplayRole, Qt::EditRole});
}

void TRamModell::alleNeu()
{
    const int zeilen = m_zeilenzahl ? qBound(0, m_zeilenzahl(), int(TSpeicher::anzahl)) : TSpeicher::anzahl;
    if (zeilen == m_zeilen) {
        vormerken(0, m_zeilen - 1);
        return;
    }
    // A new number of rows cannot wait for the frame: the view must never ask for a
    // row the model no longer has.
    beginResetModel();
    m_zeilen = zeilen;
    m_vonZeile = m_bisZeile = -1;
    m_bild.stop();
    endResetModel();
}

int TRamModell::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_zeilen;
}

int TRamModell::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : letzteSpalte() + 1;
}

void TRamModell::setMarke(int zeile)
{
    if (zeile < 0 || zeile >= m_zeilen)
        zeile = -1;
    if (zeile == m_marke)
        return;
    const int vorher = m_marke;
    m_marke = zeile;
    for (const int z : {vorher, zeile}) {
        if (z >= 0)
            emit dataChanged(index(z, 0), index(z, letzteSpalte()),
                             {Qt::DisplayRole, Qt::FontRole, Qt::BackgroundRole, Qt::ForegroundRole});
    }
}

void TRamModell::adressenNeu()
{
    if (m_zeilen > 0)
        emit dataChanged(index(0, 0), index(m_zeilen - 1, 0), {Qt::DecorationRole});
}

void TRamModell::setBefehleZeigen(bool zeigen)
{
    if (zeigen == m_befehle || !m_befehlsText)
        return;
    if (zeigen) {
        beginInsertColumns({}, 2, 2);
        m_befehle = true;
        endInsertColumns();
    } else {
        beginRemoveColumns({}, 2, 2);
        m_befehle = false;
        endRemoveColumns();
    }
}

QVariant TRamModell::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const auto adresse = quint16(index.row());
    if (index.column() == 0) {
        switch (role) {
        case Qt::DisplayRole:
            return index.row() == m_marke ? QStringLiteral("\u25B6 ") + fix3(adresse) : fix3(adresse);
        case Qt::FontRole:
            if (index.row() == m_marke) {
                QFont fett;
                fett.setBold(true);
                return fett;
            }
            return {};
        case Qt::DecorationRole:
            if (haltepunkt && haltepunkt(index.row()))
                return haltepunktBild();
            return {};
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::BackgroundRole:
            // The fixed address column looks like a header.
            if (index.row() == m_marke)
                return QBrush(markeAdresse);
            return QApplication::palette().button();
        case Qt::ForegroundRole:
            return index.row() == m_marke ? QVariant(QBrush(Qt::black)) : QVariant();
        default:
            return {};
        }
    }
    if (index.row() == m_marke && role == Qt::BackgroundRole)
        return QBrush(markeZelle);
    if (index.row() == m_marke && role == Qt::ForegroundRole)
        return QBrush(Qt::black);
    if (index.column() == 2) {
        if (role == Qt::DisplayRole)
            return m_befehlsText(m_speicher.zelle(adresse));
        if (role == Qt::BackgroundRole)
            return QApplication::palette().window();
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_speicher.zelle(adresse);
    return {};
}

bool TRamModell::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != 1 || role != Qt::EditRole)
        return false;
    // Stored unchanged and unexamined; a text that is no word fails only when read.
    if (textEintragen)
        textEintragen(index.row(), value.toString());
    else
        m_speicher.speichern(quint16(index.row()), value.toString());
    // The cell shows what it holds at once; nothing is left for the frame.
    ausstehendeZeigen();
    return true;
}

QVariant TRamModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? m_kopfAdresse : section == 1 ? m_kopfInhalt : m_kopfBefehl;
}

Qt::ItemFlags TRamModell::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() != 1)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

int TRamDelegate::adressBreiteMindestens(const QFont &schrift)
{
    const QFontMetrics fm(schrift);
    return 2 * (haltepunktBild().width() + 2 * randPx) + fm.horizontalAdvance(QStringLiteral("000")) + 2 * randPx;
}

void TRamDelegate::paint(QPainter *maler, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() != 0) {
        QStyledItemDelegate::paint(maler, option, index);
        return;
    }
    // The address between two margins of a dot's width: the breakpoint's dot in the left
    // one, the program counter's arrow in the right one. Neither shifts or hides the
    // number, however narrow the column.
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    maler->save();
    maler->fillRect(o.rect, o.backgroundBrush.style() != Qt::NoBrush ? o.backgroundBrush : o.palette.button());
    const QPixmap &punkt = haltepunktBild();
    const int rand = punkt.width() + 2 * randPx;
    if (index.data(Qt::DecorationRole).isValid())
        maler->drawPixmap(o.rect.left() + randPx, o.rect.center().y() - punkt.height() / 2 + 1, punkt);
    QString text = o.text;
    const QString pfeil = QStringLiteral("\u25B6 ");
    const bool markiert = text.startsWith(pfeil);
    if (markiert)
        text = text.mid(pfeil.size());
    maler->setFont(o.font);
    const QVariant vorne = index.data(Qt::ForegroundRole);
    maler->setPen(vorne.isValid() ? vorne.value<QBrush>().color() : o.palette.color(QPalette::ButtonText));
    maler->drawText(o.rect.adjusted(rand, 0, -rand, 0), Qt::AlignCenter, text);
    if (markiert) {
        // A triangle pointing at the cell, as tall as the digits.
        const int h = QFontMetrics(o.font).ascent() * 2 / 3;
        const int x = o.rect.right() - randPx - punkt.width() + (punkt.width() - h * 3 / 4) / 2;
        const int y = o.rect.center().y() - h / 2 + 1;
        QPolygon dreieck({QPoint(x, y), QPoint(x + h * 3 / 4, y + h / 2), QPoint(x, y + h)});
        maler->setRenderHint(QPainter::Antialiasing);
        maler->setPen(Qt::NoPen);
        maler->setBrush(Qt::black);
        maler->drawPolygon(dreieck);
    }
    maler->restore();
}

QWidget *TRamDelegate::createEditor(QWidget *eltern, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(eltern, option, index);
    auto *feld = qobject_cast<QLineEdit *>(editor);
    if (!feld)
        return editor;
    m_feld = feld;
    m_zelle = index;
    m_anfang = index.data(Qt::EditRole).toString();
    // Only the user's changes (textEdited, not setText): every one goes into the model
    // as it is typed. What the model did not take (refused) is shown back at once.
    auto *delegate = const_cast<TRamDelegate *>(this);
    connect(feld, &QLineEdit::textEdited, delegate, [delegate, feld] {
        emit delegate->commitData(feld);
        if (feld == delegate->m_feld)
            delegate->editorNachziehen();
    });
    return editor;
}

void TRamDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (editor == m_feld) {
        m_feld = nullptr;
        m_zelle = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
    emit const_cast<TRamDelegate *>(this)->geschlossen();
}

void TRamDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The model announces the change the editor itself just wrote: setting the same text
    // again would put the cursor to the end and lose the editor's undo.
    if (auto *feld = qobject_cast<QLineEdit *>(editor)) {
        const QString text = index.data(Qt::EditRole).toString();
        if (feld->text() != text)
            feld->setText(text);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

int TRamDelegate::editorZeile() const
{
    return m_feld && m_zelle.isValid() ? m_zelle.row() : -1;
}

void TRamDelegate::editorNachziehen() const
{
    if (m_feld && m_zelle.isValid())
        setEditorData(m_feld, m_zelle);
}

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
        if (taste->key() == Qt::Key_Escape && objekt == m_feld && m_zelle.isValid()) {
            // The typed text went into the cell as it was typed: Escape takes it back.
            auto *editor = m_feld.data();
            const QPersistentModelIndex zelle = m_zelle;
            if (zelle.data(Qt::EditRole).toString() != m_anfang)
                const_cast<QAbstractItemModel *>(zelle.model())->setData(zelle, m_anfang, Qt::EditRole);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(objekt, ereignis);
}

TRamTabelle::TRamTabelle(TSpeicher &speicher, const TRamTabellenForm &form, QWidget *parent)
    : QTableView(parent), m_modell(new TRamModell(speicher, form, this)), m_delegate(new TRamDelegate(this))
{
    setItemDelegate(m_delegate);
    // A key that opens the editor is handed on to it and passes the editor's filter
    // too; it was reported by keyPressEvent already.
    connect(m_delegate, &TRamDelegate::zeichen, this, [this] {
        if (!m_tasteInArbeit)
            zeichen();
    });
    // Enter in the editor closed it; the row moves down and the editor stays closed.
    connect(m_delegate, &TRamDelegate::enterImEditor, this, &TRamTabelle::enter);
    connect(m_delegate, &TRamDelegate::geschlossen, this, &TRamTabelle::editorGeschlossen);
    // A write into the cell being edited (a running program, the Write gate, a file)
    // shows in the editor now, not at the next frame: the editor must never hold an
    // older text, which closing it would write back. The model's own handlers, which
    // were connected first, have run by then.
    connect(&speicher, &TSpeicher::zelleGeaendert, this, [this](int adresse) {
        if (adresse == m_delegate->editorZeile())
            m_delegate->editorNachziehen();
    });
    connect(&speicher, &TSpeicher::alleGeaendert, this, [this] { m_delegate->editorNachziehen(); });

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(form.zeilenHoehe);
    horizontalHeader()->setDefaultSectionSize(100);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setFixedHeight(form.zeilenHoehe);
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    // A click takes the focus only where it selects a cell (mousePressEvent): a click on
    // an address sets a breakpoint and leaves the focus, and an open editor, where they are.
    setFocusPolicy(Qt::TabFocus);
    setModel(m_modell);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_inhaltBreite = form.inhaltBreite;
    m_befehlBreite = form.befehlBreite;
    setColumnWidth(0, form.adressBreite);
    if (form.inhaltBreite > 0)
        setColumnWidth(1, form.inhaltBreite);
    else
        horizontalHeader()->setStretchLastSection(true);
    setCurrentIndex(m_modell->index(0, 1));

    // Moving into the in-place editor and back is no leaving; a modal box takes the
    // focus into another window and gives it back, which is none either.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *alt, QWidget *neu) {
        if (alt && neu && istInnen(alt) && !istInnen(neu) && neu->window() == window())
            emit verlassen();
    });
}

bool TRamTabelle::istInnen(const QWidget *w) const
{
    return w == this || isAncestorOf(w);
}

bool TRamTabelle::istZeichenTaste(const QKeyEvent *taste)
{
    if (taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab)
        return false;
    return !taste->text().isEmpty();
}

void TRamTabelle::zeichen()
{
    if (zeichenGetippt)
        zeichenGetippt();
}

void TRamTabelle::enter()
{
    if (enterGetippt)
        enterGetippt();
    const QModelIndex aktuell = currentIndex();
    if (!aktuell.isValid())
        return;
    // On the last row Enter does not move.
    if (aktuell.row() + 1 < model()->rowCount())
        setCurrentIndex(model()->index(aktuell.row() + 1, aktuell.column()));
}

void TRamTabelle::zeileWaehlen(int zeile)
{
    if (zeile < 0 || zeile >= model()->rowCount())
        return;
    const QModelIndex ziel = model()->index(zeile, 1);
    setCurrentIndex(ziel);
    scrollTo(ziel);
}

int TRamTabelle::gewaehlteZeile() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void TRamTabelle::currentChanged(const QModelIndex &aktuell, const QModelIndex &vorher)
{
    QTableView::currentChanged(aktuell, vorher);
    if (aktuell.isValid() && (!vorher.isValid() || aktuell.row() != vorher.row()))
        emit zeileGewaehlt(aktuell.row());
}

bool TRamTabelle::event(QEvent *ereignis)
{
    if (ereignis->type() == QEvent::ShortcutOverride) {
        auto *taste = static_cast<QKeyEvent *>(ereignis);
        if (fensterTaste(taste))
            return QTableView::event(ereignis);
        const bool schlicht = !(taste->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
        // Escape types nothing; it closes an open editor, and is then claimed as every key.
        const bool tippt = istZeichenTaste(taste) && taste->key() != Qt::Key_Escape;
        if (schlicht && (state() == EditingState || tippt)) {
            taste->accept();
            return true;
        }
    }
    return QTableView::event(ereignis);
}

bool TRamTabelle::fensterTaste(const QKeyEvent *taste) const
{
    return state() != EditingState && tasteDesFensters && tasteDesFensters(taste);
}

void TRamTabelle::keyPressEvent(QKeyEvent *taste)
{
    if (fensterTaste(taste)) {
        taste->ignore();
        return;
    }
    if (istZeichenTaste(taste))
        zeichen();
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
        // Without an open editor, Enter moves down and then opens the editor there.
        enter();
        edit(currentIndex());
        taste->accept();
        return;
    }
    const QScopedValueRollback inArbeit(m_tasteInArbeit, true);
    QTableView::keyPressEvent(taste);
}

void TRamTabelle::setBefehleZeigen(bool zeigen)
{
    if (zeigen == m_modell->befehleZeigen())
        return;
    const int inhalt = columnWidth(1);
    const bool strecken = horizontalHeader()->stretchLastSection();
    // While the columns change, nothing stretches: the content column keeps its width
    // and the table grows or shrinks by the instructions' column.
    horizontalHeader()->setStretchLastSection(false);
    m_modell->setBefehleZeigen(zeigen);
    resize(width() + (zeigen ? m_befehlBreite : -m_befehlBreite), height());
    setColumnWidth(1, inhalt);
    if (zeigen)
        setColumnWidth(2, m_befehlBreite);
    horizontalHeader()->setStretchLastSection(strecken);
}

void TRamTabelle::abkoppeln()
{
    zeichenGetippt = nullptr;
    enterGetippt = nullptr;
    klickErlaubt = nullptr;
    tasteDesFensters = nullptr;
    m_modell->textEintragen = nullptr;
    m_modell->haltepunkt = nullptr;
}

void TRamTabelle::contextMenuEvent(QContextMenuEvent *ereignis)
{
    const QModelIndex index = indexAt(ereignis->pos());
    if (!index.isValid() || !m_modell->haltepunkt)
        return;
    // Shown without a loop of its own: it goes when closed.
    auto *menue = new QMenu(this);
    menue->setObjectName(QStringLiteral("Zellenmenue"));
    menue->setAttribute(Qt::WA_DeleteOnClose);
    QAction *punkt = menue->addAction(tr("Haltepunkt"));
    punkt->setObjectName(QStringLiteral("Haltepunkt"));
    punkt->setCheckable(true);
    punkt->setChecked(m_modell->haltepunkt(index.row()));
    const int zeile = index.row();
    connect(punkt, &QAction::triggered, this, [this, zeile] { emit haltepunktUmschalten(zeile); });
    menue->popup(ereignis->globalPos());
}

void TRamTabelle::mousePressEvent(QMouseEvent *ereignis)
{
    // The address works as the row's header: a click there sets or clears the breakpoint.
    const QModelIndex index = indexAt(ereignis->position().toPoint());
    if (index.isValid() && index.column() == 0 && ereignis->button() == Qt::LeftButton && m_modell->haltepunkt) {
        emit haltepunktUmschalten(index.row());
        ereignis->accept();
        return;
    }
    if (klickErlaubt && !klickErlaubt()) {
        ereignis->accept();
        return;
    }
    // The focus a click into a cell gives, as a table usually takes it.
    if (!istInnen(QApplication::focusWidget()))
        setFocus(Qt::MouseFocusReason);
    QTableView::mousePressEvent(ereignis);
}

bool TRamTabelle::edit(const QModelIndex &index, EditTrigger trigger, QEvent *ereignis)
{
    const bool offen = state() == EditingState;
    const bool geoeffnet = QTableView::edit(index, trigger, ereignis);
    if (geoeffnet && !offen)
        scrollTo(index);
    return geoeffnet;
}

void TRamTabelle::mouseDoubleClickEvent(QMouseEvent *ereignis)
{
    if (klickErlaubt && !klickErlaubt()) {
        ereignis->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(ereignis);
}
