// The microcode editor dialog: one code at a time, its mnemonic and its twenty control
// words as two grids of cross marks. It only shows the editor of the core (TLumbra's
// TMikrocodeEditor) and forwards every click; the file is read and written by the core.
#pragma once

#include "hilfe.h"
#include "mikrocodeeditor.h"

#include <QDialog>
#include <QTableWidget>
#include <QUrl>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TLumbra;

// One grid: column 0 and row 0 are headings, the step cells (columns 1..10, rows 1..18)
// show the marks. A cell that becomes the selected one by the mouse (also when it was
// already selected) or by the keyboard is reported as clicked; the user cannot type.
class TMikrocodeRaster : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int spalten = 11;
    static constexpr int zeilen = 19;

    explicit TMikrocodeRaster(QWidget *parent = nullptr);

    // Shows the marks of the editor's grid (marken[schritt][signal]).
    void zeigen(const TMikrocodeEditor::TRaster &marken);
    bool marke(int spalte, int zeile) const;

signals:
    void zelleGeklickt(int spalte, int zeile);

protected:
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *taste) override;
    void keyboardSearch(const QString &suche) override;
};

class TmcDlg : public QDialog
{
    Q_OBJECT
public:
    // programmPfad: the program's folder (the help document lies in "Hilfe");
    // dokumentOeffnen hands the help document, with its section, to the desktop.
    TmcDlg(TLumbra &lumbra, const QString &programmPfad, TAdressOeffner dokumentOeffnen,
           QWidget *parent = nullptr);

    // Each time the dialog is shown: the table is read from the file again and the
    // chosen code is shown (showEvent runs it).
    void FormActivate();
    // Shows the editor's state: code, mnemonic, check box and both grids.
    void anzeigen();

    QSpinBox *CodeEdit;
    QLineEdit *MnemonicEdit;
    QCheckBox *FlagCheckBox;
    TMikrocodeRaster *flag0grid;
    TMikrocodeRaster *flag1grid;
    QPushButton *MCSpeichernBtn;
    QPushButton *MikroCodeVerwerfenBtn;
    QPushButton *MCClearBtn;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;
    QPushButton *HelpBtn;
    QPushButton *MikrocodeOeffnenBtn;
    QPushButton *MikrocodeSpeichernUnterBtn;

protected:
    void showEvent(QShowEvent *ereignis) override;

private:
    void OKBtnClick();
    // The caption names the editor's file.
    void titelZeigen();
    void HelpBtnClick();

    TLumbra &m_lumbra;
    QString m_programmPfad;
    TAdressOeffner m_dokumentOeffnen;
};
