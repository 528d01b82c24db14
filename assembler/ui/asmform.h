// The assembler window of quarzo: source editor, listing, tool bar and status bar. It
// holds a TAssembler and forwards the buttons to it; "Übernehmen" writes into the
// simulator's memory. Created once by the main window and opened modally (exec);
// closing only hides it, so source, listing and caption stay.
#pragma once

#include "hilfe.h"
#include "assembler.h"

#include <QDialog>
#include <functional>

class IDialoge;
class TSpeicher;
class TQuelltextEditor;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QStatusBar;
class QToolBar;
class QAction;

class Tasmform : public QDialog
{
    Q_OBJECT
public:
    // speicher: the simulator's memory that "Übernehmen" writes its 128 words into.
    // programmPfad: the folder of the running program (help documents lie in "Hilfe").
    // dokumentOeffnen: hands a document to the desktop's viewer.
    Tasmform(IDialoge &dialoge, TSpeicher &speicher, const QString &programmPfad,
             TDokumentOeffner dokumentOeffnen, QWidget *parent = nullptr);

    const TAssembler &assembler() const { return m_assembler; }
    // "Neu" at start, then the full path of the last file opened or saved.
    const QString &dateiName() const { return m_dateiName; }
    // The source was edited since it was opened or last saved (undoing every edit
    // clears it again).
    bool quelltextGeaendert() const;
    // Asked before an edited source is dropped (another source opened, the window or
    // quarzo closed); without edits it asks nothing. "Ja" saves with the save dialog,
    // "Nein" goes on, "Abbrechen" or the box's close box keeps everything. Returns
    // whether the caller may go on: false after "Abbrechen", and after "Ja" when nothing
    // was written (the dialog cancelled, or the write failed, which is reported).
    bool sichernFragen();

    // The window's controls, under the names the handlers use.
    QToolBar *ToolBar1;
    QAction *OeffnenBtn;
    QAction *speichernBtn;
    QAction *assemBtn;
    QAction *UebernehmenBtn;
    QAction *HilfeBtn;
    TQuelltextEditor *SourceEdit;
    QPlainTextEdit *DestEdit;
    // Every fault of the last run under the editor, one entry per fault; a click selects
    // its line. Hidden while there is none.
    QListWidget *FehlerListe;
    QStatusBar *StatusBar1;
    QLabel *zeilenPanel;   // panel 0
    QLabel *statusPanel;   // panel 1

public slots:
    void OeffnenBtnClick();
    void speichernBtnClick();
    void assemBtnClick();
    void UebernehmenBtnClick();
    void HilfeBtnClick();
    void ZeigeZeile();
    void FormResize();
    // Closing (the close box, Escape) hides the window once the question let it.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void moveEvent(QMoveEvent *e) override;

private:
    QAction *knopf(const char *text, const char *hinweis, int bild, void (Tasmform::*handler)());
    void titelSetzen(const QString &pfad);
    // The save dialog, then the write; true when the file was written.
    bool speichern();
    void statusZeigen();
    void fehlerListeZeigen();
    void fehlerZeileWaehlen(QListWidgetItem *eintrag);
    QStringList quelltextZeilen() const;

    IDialoge &m_dialoge;
    TSpeicher &m_speicher;
    QString m_programmPfad;
    TDokumentOeffner m_dokumentOeffnen;
    TAssembler m_assembler;
    // The window frame's size when the layout was last made: the window system tells it
    // only some time after the window is first shown.
    QSize m_rahmen;
    QString m_dateiName;
};
