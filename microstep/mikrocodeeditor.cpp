#include "mikrocodeeditor.h"

namespace {

// The grid of one half: cell (s, r) marked when character r+1 of word s is "1"; a
// missing character shows as an empty cell, as a "0" would.
TMikrocodeEditor::TRaster rasterAus(const QStringList &schritte, int code)
{
    TMikrocodeEditor::TRaster raster {};
    for (int s = 0; s < Mikrocode::schritteJeCode; ++s) {
        const QString &wort = schritte[10 * code + s];
        for (int r = 0; r < Mikrocode::signale; ++r)
            raster[s][r] = r < wort.size() && wort[r] == QLatin1Char('1');
    }
    return raster;
}

QString wortAus(const TMikrocodeEditor::TRaster &raster, int s)
{
    QString wort;
    for (int r = 0; r < Mikrocode::signale; ++r)
        wort.append(raster[s][r] ? QLatin1Char('1') : QLatin1Char('0'));
    return wort;
}

bool imRaster(int schritt, int signal)
{
    return schritt >= 0 && schritt < Mikrocode::schritteJeCode && signal >= 0 && signal < Mikrocode::signale;
}

} // namespace

TMikrocodeEditor::TMikrocodeEditor(TMikrocode &tabelle) : m_tabelle(tabelle) {}

void TMikrocodeEditor::setCode(int code)
{
    // The spin field offers codes 0 to 28.
    m_code = qBound(0, code, Mikrocode::standardAnzahl - 1);
    MikrocodeAnzeigen();
}

void TMikrocodeEditor::MikrocodeAnzeigen()
{
    mnemonic = m_tabelle.mnemonics[m_code];
    const bool abhaengig = m_tabelle.flagabhaengig(m_code);
    if (abhaengig != m_flagabhaengig)
        FlagCheckBoxClick(abhaengig);
    // The grids are filled afterwards in any case.
    m_raster0 = rasterAus(m_tabelle.flag0Schritte, m_code);
    m_raster1 = rasterAus(m_tabelle.flag1Schritte, m_code);
}

void TMikrocodeEditor::flag0GridClick(int schritt, int signal)
{
    if (!imRaster(schritt, signal))
        return;
    const bool neu = !m_raster0[schritt][signal];
    m_raster0[schritt][signal] = neu;
    // Without flag dependence the two halves stay equal.
    if (!m_flagabhaengig)
        m_raster1[schritt][signal] = neu;
}

void TMikrocodeEditor::flag1gridClick(int schritt, int signal)
{
    if (!imRaster(schritt, signal) || !m_flagabhaengig)
        return;
    m_raster1[schritt][signal] = !m_raster1[schritt][signal];
}

void TMikrocodeEditor::FlagCheckBoxClick(bool gesetzt)
{
    m_flagabhaengig = gesetzt;
    if (gesetzt)
        m_raster1 = TRaster {};
    else
        m_raster1 = m_raster0;
}

void TMikrocodeEditor::MCSpeichernBtnClick()
{
    for (int s = 0; s < Mikrocode::schritteJeCode; ++s) {
        m_tabelle.flag0Schritte[10 * m_code + s] = wortAus(m_raster0, s);
        m_tabelle.flag1Schritte[10 * m_code + s] = wortAus(m_raster1, s);
    }
    // One line of the file: a line break pasted into the field would split the file's
    // layout, and the file takes no longer mnemonic.
    QString zeile = mnemonic.left(Mikrocode::mnemonicHoechstens);
    for (QChar &z : zeile) {
        if (z == QLatin1Char('\r') || z == QLatin1Char('\n') || z == QChar(0))
            z = QLatin1Char(' ');
    }
    m_tabelle.mnemonics[m_code] = zeile;
}

void TMikrocodeEditor::MCClearBtnClick()
{
    m_raster0 = TRaster {};
    m_raster1 = TRaster {};
}
