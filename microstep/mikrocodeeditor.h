// The microcode editor's rules without its window: the two grids of one code (18 signal
// rows by 10 micro-step columns, a mark per cell), the mnemonic field and the check box
// "Mikrocode flagabhängig", with the operations of the editor's buttons and clicks.
// The dialog shows this object and forwards clicks to it.
#pragma once

#include "mikrocodetabelle.h"

#include <QString>
#include <array>

class TMikrocodeEditor
{
public:
    // A grid: raster[schritt][signal], schritt 0..9, signal 0..17 (position - 1).
    using TRaster = std::array<std::array<bool, Mikrocode::signale>, Mikrocode::schritteJeCode>;

    explicit TMikrocodeEditor(TMikrocode &tabelle);

    TMikrocode &tabelle() { return m_tabelle; }
    const TMikrocode &tabelle() const { return m_tabelle; }

    // The code shown (the spin field, 0..28); keeps its value between openings.
    int code() const { return m_code; }
    // CodeEditChange: shows another code (dropping marks not taken over).
    void setCode(int code);

    const TRaster &flag0Raster() const { return m_raster0; }
    const TRaster &flag1Raster() const { return m_raster1; }
    bool flagabhaengig() const { return m_flagabhaengig; }
    QString mnemonic;   // the text field; the dialog writes what the user types

    // MikrocodeAnzeigen (also "Änderung rückgängig"): the mnemonic of the code, the
    // check box set when the code depends on the flag, and both grids from the table
    // (a cell marked when character r of the word is "1"; a missing character shows
    // empty).
    void MikrocodeAnzeigen();
    // A click on a cell of the flag-0 grid: the mark toggles; with the check box clear
    // the same cell of the flag-1 grid gets the same value.
    void flag0GridClick(int schritt, int signal);
    // A click on the flag-1 grid: toggles only while the check box is set.
    void flag1gridClick(int schritt, int signal);
    // The check box changed to gesetzt: set empties the flag-1 grid, clear copies the
    // flag-0 grid into it.
    void FlagCheckBoxClick(bool gesetzt);
    // "Änderung übernehmen": twenty words of 18 "0"/"1" and the mnemonic into the table
    // (the editor's table only; neither file nor sequencer). The mnemonic is cut to
    // Mikrocode::mnemonicHoechstens characters, a line break or NUL in it becomes a space,
    // so that the file written reads back.
    void MCSpeichernBtnClick();
    // "Mikroschritte löschen": both grids empty; the table is unchanged.
    void MCClearBtnClick();

private:
    TMikrocode &m_tabelle;
    int m_code = 0;
    TRaster m_raster0 {};
    TRaster m_raster1 {};
    bool m_flagabhaengig = false;
};
