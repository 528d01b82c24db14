// The RAM table of both programs: a model of the memory cells (TSpeicher holds the only
// copy of their texts) and its view. What differs between the programs (headers, column
// widths, how many rows) is a TRamTabellenForm; what a program does on a key, a click,
// a selected row or the focus leaving the table are hooks and signals its window uses.
#pragma once

#include <QAbstractTableModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <functional>

class QLineEdit;
class TSpeicher;

struct TRamTabellenForm
{
    QString kopfAdresse;   // header of the address column
    QString kopfInhalt;    // header of the content column
    int adressBreite = 100; // pixels
    // Pixels; 0 lets the content column take the rest beside the vertical scroll bar,
    // so the table never scrolls sideways.
    int inhaltBreite = 0;
    int zeilenHoehe = 24;  // every row and the header row
    // How many cells the table shows, from address 0. Asked when the table is built and
    // again whenever all cells change (the reset clears them). Empty: every cell.
    std::function<int()> zeilenzahl;
    // A third column, shown on request: each cell read back as an instruction (empty:
    // there is none). Header and width of that column.
    std::function<QString(const QString &zelle)> befehlsText;
    QString kopfBefehl;
    int befehlBreite = 90;
};

// Column 0 shows the address ("000", "001", ...), column 1 the cell's text, editable.
// Changed cells are announced once per frame, not at every write: a program that writes
// memory while it runs would otherwise repaint the table between every two instructions.
class TRamModell : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The longest a changed cell waits before the view hears of it.
    static constexpr int bildAbstandMs = 16;

    TRamModell(TSpeicher &speicher, const TRamTabellenForm &form, QObject *parent = nullptr);

    // How a text the user typed into a cell is stored (every change in the in-place
    // editor, as it is typed). Empty: straight into the memory, unchanged and
    // unexamined. A program that refuses the text (lumbra while a micro-step is in
    // progress) leaves the cell as it was; the editor then shows the cell's text again.
    std::function<void(int zeile, const QString &text)> textEintragen;

    // The row of the cell the program counter points at: its address carries an arrow
    // and a bold number (-1: none). The selection stays as it is.
    void setMarke(int zeile);
    int marke() const { return m_marke; }
    // Whether a cell carries a breakpoint (a red dot beside its address); asked when the
    // addresses are painted. After a change the window calls adressenNeu.
    std::function<bool(int zeile)> haltepunkt;
    void adressenNeu();
    // The column of instructions (TRamTabellenForm::befehlsText) shown or not.
    void setBefehleZeigen(bool zeigen);
    bool befehleZeigen() const { return m_befehle; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Announces the cells changed since the last frame now. The window calls it after
    // every user action, so that what the table shows after a step, STOP or a loaded
    // file is current without waiting for the frame.
    void ausstehendeZeigen();
    bool hatAusstehende() const { return m_vonZeile >= 0; }

private:
    void vormerken(int von, int bis);
    void alleNeu();

    int letzteSpalte() const { return m_befehle ? 2 : 1; }

    TSpeicher &m_speicher;
    QString m_kopfAdresse;
    QString m_kopfInhalt;
    QString m_kopfBefehl;
    std::function<QString(const QString &)> m_befehlsText;
    bool m_befehle = false;
    int m_marke = -1;
    std::function<int()> m_zeilenzahl;
    int m_zeilen = 0;
    // The rows changed since the last announcement (-1: none).
    int m_vonZeile = -1;
    int m_bisZeile = -1;
    QTimer m_bild;
};

// The in-place editor writes every change of its text into the model at once: the
// memory holds the only copy of the cells, so whatever reads a cell (an instruction, a
// gate, the cell check, saving, the question at closing) sees what the cell shows, Enter
// or not. For the same reason a write by the machine into the cell being edited shows
// in the editor at once. Escape closes the editor and puts back the text the cell had
// when it opened. The editor's keys count as keys typed into the table; Enter in the
// editor closes it and moves down.
class TRamDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The margin on each side of the dot and the arrow, in pixels.
    static constexpr int randPx = 2;
    // The narrowest address column that shows a breakpoint's dot, the address and the
    // program counter's arrow side by side in that font.
    static int adressBreiteMindestens(const QFont &schrift);

    void paint(QPainter *maler, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *eltern, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;

    // The row of the open editor, -1 while none is open.
    int editorZeile() const;
    // The open editor shows its cell's text from the model now.
    void editorNachziehen() const;

signals:
    void zeichen();
    void enterImEditor();
    void geschlossen();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    // The editor the view has open (it opens one at a time) and its cell.
    mutable QPointer<QLineEdit> m_feld;
    mutable QPersistentModelIndex m_zelle;
    // The cell's text when its editor opened: Escape puts it back.
    mutable QString m_anfang;
};

// Enter moves to the next row (the last row stays) and opens or closes the in-place
// editor; the table's own model is built on the given memory.
class TRamTabelle : public QTableView
{
    Q_OBJECT
public:
    TRamTabelle(TSpeicher &speicher, const TRamTabellenForm &form, QWidget *parent = nullptr);

    TRamModell *modell() const { return m_modell; }

    // A character key typed while the table or its editor has the focus (Enter included).
    std::function<void()> zeichenGetippt;
    // Enter typed in the table or its editor, before the row moves down.
    std::function<void()> enterGetippt;
    // Asked before a click is taken; false refuses it.
    std::function<bool()> klickErlaubt;
    // A key the window takes for itself while no cell's editor is open (quarzo's keypad
    // keys): the table neither claims it nor opens an editor with it. Empty: every key
    // that types opens the editor of the current cell.
    std::function<bool(const QKeyEvent *taste)> tasteDesFensters;

    // Shows or hides the column of instructions; the content column keeps its width and
    // the table grows or shrinks by befehlBreite() (the window makes room for it).
    void setBefehleZeigen(bool zeigen);
    int befehlBreite() const { return m_befehlBreite; }

    using QTableView::edit;

    // Makes a row the selected one from outside (as the user's click would), shown.
    void zeileWaehlen(int zeile);
    int gewaehlteZeile() const;

    // Drops every hook and the model's (the window that set them is going).
    void abkoppeln();

    // Any key with a character, Tab excepted (it moves the focus on).
    static bool istZeichenTaste(const QKeyEvent *taste);

signals:
    // Another row became the selected one, by the user or by zeileWaehlen.
    void zeileGewaehlt(int zeile);
    // A click on a cell's address, or the context menu's "Haltepunkt": the cell's
    // breakpoint is to be set or cleared. Neither selects the row nor asks klickErlaubt.
    void haltepunktUmschalten(int zeile);
    // The focus left the table and its editor for another widget of the same window.
    // A box or dialog that opens on top does not count: the focus returns from it.
    void verlassen();
    // A cell's in-place editor closed (Enter, Escape, another cell, the focus gone).
    void editorGeschlossen();

protected:
    // Keys typed into the table or a cell are the table's: a window's shortcut on a
    // plain key (one that types, or any key while a cell is edited) does not take them.
    bool event(QEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *taste) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent *ereignis) override;
    void currentChanged(const QModelIndex &aktuell, const QModelIndex &vorher) override;
    void contextMenuEvent(QContextMenuEvent *ereignis) override;
    // An editor opens only on a cell that is shown: the table scrolls to it first.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *ereignis) override;

private:
    void enter();
    void zeichen();
    bool istInnen(const QWidget *w) const;
    bool fensterTaste(const QKeyEvent *taste) const;

    TRamModell *m_modell;
    TRamDelegate *m_delegate;
    int m_inhaltBreite;
    int m_befehlBreite;
    bool m_tasteInArbeit = false;
};
