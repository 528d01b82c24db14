// The RAM table: a view of the machine's 128 cells (TSpeicher holds the only copy of
// their texts), with the table's key rules (Enter moves down, every character key marks
// the memory as changed) and the refusal of clicks while a program runs.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

class TSpeicher;

// Column 0 shows the address ("000" to "127"), column 1 the cell's text, editable.
class TRamModell : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TRamModell(TSpeicher &speicher, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    TSpeicher &m_speicher;
};

// The in-place editor's keys count as keys typed into the table; Enter in the editor
// stores the text, closes the editor and moves down.
class TRamDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

signals:
    void zeichen();
    void enterImEditor();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
};

class TRamTabelle : public QTableView
{
    Q_OBJECT
public:
    explicit TRamTabelle(QWidget *parent = nullptr);

    // RAMGridKeyPress: a character key typed while the table has the focus.
    std::function<void()> zeichenGetippt;
    // RAMGridClick: false refuses the click (a program runs).
    std::function<bool()> klickErlaubt;

    // Any key with a character, Tab excepted (it moves the focus on).
    static bool istZeichenTaste(const QKeyEvent *taste);

protected:
    void keyPressEvent(QKeyEvent *taste) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent *ereignis) override;

private:
    void zeileWeiter();
    void zeichen();
};
