// The RAM document: a memory of 128 words that lives in a file. It holds the cells, the
// current file's name ("neu" until there is one), whether the cells were edited since
// the last open or save, and the file actions of both programs' "Datei" menus through
// the dialogs seam: Öffnen, Speichern, Speichern unter, the caption and the question
// before edited cells are discarded. Each program sets its own texts and what follows a
// successful open.
#pragma once

#include "speicher.h"

#include <QObject>
#include <QString>
#include <functional>

class IDialoge;

class TRamDokument : public QObject
{
    Q_OBJECT
public:
    explicit TRamDokument(IDialoge &dialoge, QObject *parent = nullptr);

    // ---- what each program sets -------------------------------------------------
    // The caption without the file's name: "Quarzo 1.3.4.0".
    QString titel;
    // The question before edited cells are discarded (warning; Ja, Nein, Abbrechen).
    QString sichernFrage;
    // false: sichernFragen never asks and lets the caller go on at once (tk3, which has
    // no user to answer and whose records must not change).
    bool mitSichernFrage = true;
    // true: the caption always names the file, "[neu]" included; false: the brackets
    // appear only once a file has been opened or chosen.
    bool neuImTitel = true;
    // true: a file that was opened counts as saved (the edited flag is cleared);
    // false: opening leaves the flag as it was.
    bool oeffnenGiltAlsGesichert = false;
    // Runs after a file was loaded into the cells (a program's check of the cells).
    std::function<void()> geladen;

    // ---- state ------------------------------------------------------------------------
    TSpeicher &speicher() { return m_speicher; }
    const TSpeicher &speicher() const { return m_speicher; }
    // The full path of the current file, or "neu".
    const QString &dateiName() const { return m_dateiName; }
    bool hatDatei() const;
    // Edited since the last open or save (and not yet saved).
    bool geaendert() const { return m_geaendert; }
    void setGeaendert(bool geaendert) { m_geaendert = geaendert; }
    // titel + " [" + the file's name without its folder + "]".
    QString fensterTitel() const;

    // ---- actions ----------------------------------------------------------------------
    // A new, unnamed memory: "00.000" in every cell, no file, nothing edited.
    void neu();
    // "Öffnen": first the question before edited cells are discarded (sichernFragen),
    // then the open dialog, then laden. Returns false when nothing was opened: the
    // question kept the cells, or the user cancelled the dialog.
    bool oeffnen();
    // Loads the file into the cells and makes it the current file. Throws TDateiFehler;
    // then nothing changes: cells, name and flag stay as they were.
    void laden(const QString &pfad);
    // "Speichern": into the current file, or as "Speichern unter" while there is none.
    void speichern();
    // "Speichern unter": the save dialog (asks before replacing a file; it starts where
    // the file can be written, speicherOrdner), then writes. The chosen name becomes the
    // current file only once the file is written (a failure throws TDateiFehler).
    void speichernUnter();
    // Writes the cells to a file without touching name or flag (throws TDateiFehler).
    void schreiben(const QString &pfad) const;
    // Asked before the cells are discarded ("Neu", "Öffnen", "RAM löschen", closing).
    // Without edits it asks nothing. "Ja" saves with the save dialog (always, even when a current file exists),
    // "Nein" lets the edits go, "Abbrechen" or the box's close button keeps them.
    // Returns whether the caller may go on: false after "Abbrechen", and after "Ja" when
    // nothing was saved (the dialog cancelled, or the write failed, which is reported):
    // edits are only ever discarded when the user said so or they are in a file.
    bool sichernFragen();

signals:
    // The current file's name, and with it the caption, changed.
    void dateiGeaendert();

private:
    void schreibenUndSichern();

    IDialoge &m_dialoge;
    TSpeicher m_speicher;
    QString m_dateiName = QStringLiteral("neu");
    bool m_geaendert = false;
};
