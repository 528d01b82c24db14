/*
 * Builds the program from its surroundings: it settles the microcode paths first, then creates the
 * windows on the finished core. The dialogs are children of the main window and are deleted with
 * it.
 */
#include "lumbraprogramm.h"

#include "datenordner.h"
#include "lumbrafenstertexte.h"
#include "form1.h"
#include "infodialog.h"
#include "mcdlg.h"
#include "programmdatei.h"
#include "programmsymbol.h"

#include <QDir>

TLumbraProgramm::TLumbraProgramm(const TLumbraUmgebung &u) : lumbra(u.dialoge, u.zeit), m_programmDatei(u.programmDatei)
{
    const QString programmPfad = ::programmPfad(m_programmDatei);
    const QString dateiName = QString::fromLatin1(Mikrocode::dateiName);
    TMikrocodeDateien &dateien = lumbra.mikrocodeDateien();
    dateien.ausgeliefert = QDir(datenOrdner(programmPfad)).filePath(dateiName);
    dateien.eigene = u.benutzerOrdner.isEmpty() ? QString() : QDir(u.benutzerOrdner).filePath(dateiName);
    // Needs both paths set above: with no file named in u.mikrocode the choice falls between them.
    dateien.startDateiWaehlen(u.mikrocode);
    lumbra.versionLesen = [this] { return versionLesen(); };

    // The three windows, in this order: the main window, the editor, the Info dialog.
    m_form = std::make_unique<TForm1>(lumbra, u.dialoge, programmPfad, u.dokumentOeffnen);
    m_form->setWindowIcon(programmSymbol(lumbraSymbol));
    m_mcDlg = new TmcDlg(lumbra, programmPfad, u.dokumentOeffnen, m_form.get());
    m_form->setMikrocodeDialog(m_mcDlg);

    namespace T = LumbraFensterTexte;
    // Passed by position, the context first; two texts swapped would still compile and show in
    // each other's place.
    m_infobox = new TInfoDialog({"TAboutBox", T::infoTitel, T::produkt, T::version, T::versionUnbekannt, T::lernsystem,
                                 T::kommentar},
                                lumbraSymbol, QStringLiteral("AboutBox"), m_form.get());
    m_form->setInfoDialog(m_infobox);
}

// Defined here because deleting m_form needs the complete TForm1. The window goes before lumbra,
// which it refers to, as lumbra is declared first.
TLumbraProgramm::~TLumbraProgramm() = default;

QString TLumbraProgramm::versionLesen()
{
    // A program file without a version block gives an empty version text.
    return programmVersion(m_programmDatei);
}
