// lumbra's microcode files: the one shipped in the data folder, the student's own copy in
// the user's data folder, and a file named on the command line or opened in the editor.
// Decides which file is read at start and where the editor's OK writes, and goes back to
// the shipped file. Works on TLumbra's editor table, its sequencer and its dialogs.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TLumbra;

// Whether a file can be written where it lies: its folder takes a new file (a file is
// replaced through a new one beside it) and an existing file may be written.
bool mikrocodeSchreibbar(const QString &pfad);

class TMikrocodeDateien
{
public:
    explicit TMikrocodeDateien(TLumbra &lumbra);

    // Set by the program before start-up. The shipped file ("mikrocode.dat" in the data
    // folder) and the user's own copy ("mikrocode.dat" in the user's data folder; empty:
    // there is none, as in tk3).
    QString ausgeliefert;
    QString eigene;
    // Whether the own copy exists (then "Ausgelieferten Mikrocode wiederherstellen" has
    // something to do).
    bool eigeneDa() const;
    // Whether a file can be written where it lies (tests stand in for a folder that only
    // the administrator may change, which a test run as root could still write).
    std::function<bool(const QString &)> schreibbar = mikrocodeSchreibbar;

    // Chooses the file read at start (TLumbra::mikrocodeDatei): genannt when given (the
    // command line's --microcode), else the own copy when it exists, else the shipped one.
    void startDateiWaehlen(const QString &genannt = {});

    // The file the editor shows and its OK writes; each opening starts from the file in use.
    const QString &editorDatei() const { return m_editorDatei; }
    // How the editor's caption names it: the file name for the shipped file (or while no
    // file is set), the full path for any other, so that a student sees whose file it is.
    QString editorName() const;

    // The editor opens: its file is the file in use, read into the editor's table (an
    // error box on failure; the table stays as it was).
    void editorOeffnen();
    // "Mikrocode öffnen…": a file chosen in the open dialog is read into the editor's
    // table and becomes the editor's file. False when cancelled or not readable (the box
    // names the file; then nothing changes).
    bool oeffnen();
    // "Mikrocode speichern unter…": the editor's table is written to a file chosen in the
    // save dialog, which becomes the editor's file. False when cancelled or not written.
    bool speichernUnter();
    // The editor's OK: the table is written to the editor's file. A table unchanged since
    // that file was read (or written) writes nothing. When the file cannot be written
    // where it lies (installed in a folder the user may not change), the table goes to
    // the own copy instead, and an information box says so; an own copy with another
    // microcode is replaced only after a question (Ja/Nein/Abbrechen), its old version
    // kept as sicherung(). The editor's file is then the file in use. False after an error
    // box or a question answered other than Ja (the editor stays open with its table).
    bool speichern();
    // Where the own copy's replaced version is kept: "mikrocode-alt.dat" beside it.
    QString sicherung() const;
    // "Ausgelieferten Mikrocode wiederherstellen": when the own copy exists, asks whether
    // to delete it (No changes nothing); then the shipped file is the file in use and is
    // read into the editor's table and the sequencer. Returns whether it went back.
    bool wiederherstellen();

private:
    // An own copy with other content than zeilen: asks, and on Ja keeps its old version.
    // False when it must not be written.
    bool eigeneUeberschreiben(const QString &urspruenglich, const QStringList &zeilen, bool &gesichert);

    TLumbra &m_lumbra;
    QString m_editorDatei;
    // The table's lines as the editor's file holds them (read or written last); empty
    // when unknown (a failed read), so that OK writes.
    QStringList m_gelesen;
};
