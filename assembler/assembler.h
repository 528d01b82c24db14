// The assembler without a window: the source lines as the editor holds them, the four
// symbol passes, the translation into memory words and the listing. The window
// Tasmform, tk3 asm and the tests all drive this one object.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class IDialoge;
class TSpeicher;

struct TVar
{
    QString name;       // as cleaned: lower case, no blanks
    quint16 wert = 0;   // initial value, modulo 65536
    quint16 adresse = 0; // cell given by reserviereSpeicher
};

struct TKonst
{
    QString name;
    quint16 wert = 0;   // a constant's value, or a label's address
};

// One fault of a run: its message as the status panel shows it, and its source line
// (0-based; -1 for a fault of the whole source).
struct TAsmFehler
{
    QString text;
    qint32 zeile = -1;

    bool operator==(const TAsmFehler &) const = default;
};

struct Tprogramm
{
    QString befehl;     // instruction part of the line (label removed)
    quint16 zeile = 0;  // 0-based index of its source line
};

class TAssembler
{
public:
    static constexpr int tabellenGroesse = 100;     // entries of each name table
    static constexpr int zellen = 128;              // memory cells
    static constexpr int hoechsteZeilen = 65535;    // the line index is 16 bits wide

    // Returned for every index at or beyond the last line. Source lines are in lower
    // case, so none can ever equal it.
    static const QString endeMarke;

    // ---- the source: the editor's lines (a last empty line is no line) ------------
    void setQuelltext(const QStringList &zeilen) { m_quelltext = zeilen; }
    const QStringList &quelltext() const { return m_quelltext; }

    // ---- the assembly run ("Assemblieren") ------------------------------------------
    // Returns true when a listing came out. An empty source shows the error box
    // "Kein Quelltext vorhanden!" and changes nothing else.
    bool assemblieren(IDialoge &dialoge);

    // The 128 listing lines after a successful run, empty otherwise (and after
    // listingLoeschen, which opening a file calls).
    const QStringList &listing() const { return m_listing; }
    void listingLoeschen() { m_listing.clear(); }
    // Another source took the editor's place (a file was opened): no listing, and the
    // status panel, the messages and the faults of the last run are gone with it.
    void quelltextGewechselt();

    // "Übernehmen": writes the 128 words of the last successful run into the memory and
    // nothing else; without a listing the error box "Kein Maschinencode vorhanden!".
    bool uebernehmen(IDialoge &dialoge, TSpeicher &speicher) const;

    // The status panel: its current text and every text the last run put there.
    const QString &status() const { return m_status; }
    const QStringList &meldungen() const { return m_meldungen; }
    // The source line (0-based) of the first fault the last run found, -1 when it found
    // none with a line. A section that never ended names its header line.
    qint32 fehlerZeile() const { return m_fehlerZeile; }
    // Every fault of the last run in the order found, each with its line (a line past
    // the source's end counts as its last line, as for fehlerZeile).
    const QList<TAsmFehler> &fehlerListe() const { return m_fehlerListe; }

    // ---- line handling ------------------------------------------------------------------
    QString HoleZeile(quint16 index);
    // Moves zeilenIndex past every line that leerzeile finds empty; the run calls it
    // before each section header.
    void SucheNichtLeerzeile();

    // ---- passes and translation, in the order the run calls them --------------------------
    void sucheVar();
    void sucheConst();
    void reserviereSpeicher();
    void sucheMarken();
    void uebersetze();
    // The value of a name: constant, then variable, then label, a later match replacing
    // an earlier one; 1000 when the name is in no table.
    quint16 operandersetzen(const QString &text) const;

    // ---- the assembler state (reset at the start of every run) ------------------------
    std::array<TVar, tabellenGroesse> variablen;    // entries 0 .. anzahlVar-1
    std::array<TKonst, tabellenGroesse> konstanten;
    std::array<TKonst, tabellenGroesse> marken;
    std::array<Tprogramm, zellen> programm;         // index = cell address
    QStringList maschinencode;                       // 128 memory words
    quint16 anzahlVar = 0;
    quint16 anzahlKonst = 0;
    quint16 anzahlMarken = 0;
    quint16 programmLaenge = 0;
    quint16 letzteFreieZelle = 127;
    bool fehler = false;
    quint16 zeilenIndex = 0;
    bool dokumentEnde = false;

    TAssembler();

private:
    void meldung(const QString &text);
    // A fault: its message, fehler set, and its line remembered when it is the first.
    void fehlerMelden(const QString &text, qint32 zeile);
    // The common loop of sucheVar and sucheConst.
    enum class TAbschnitt { Variablen, Konstanten };
    void sucheDeklarationen(TAbschnitt abschnitt);

    QStringList m_quelltext;
    QStringList m_listing;
    QString m_status;
    QStringList m_meldungen;
    qint32 m_fehlerZeile = -1;
    QList<TAsmFehler> m_fehlerListe;
};
