#include "lumbraprogramm.h"

#include "datenordner.h"
#include "dffileinfo.h"
#include "lumbrafenstertexte.h"
#include "form1.h"
#include "infodialog.h"
#include "mcdlg.h"
#include "programmsymbol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace LumbraFensterTexte;

namespace {

QString t(const char *quelle)
{
    return QCoreApplication::translate("TAboutBox", quelle);
}

} // namespace

TLumbraProgramm::TLumbraProgramm(const TLumbraUmgebung &u)
    : lumbra(u.dialoge, u.zeit), m_programmDatei(u.programmDatei), m_fileInfo1(std::make_unique<TDFFileInfo>())
{
    const QString programmPfad = QFileInfo(m_programmDatei).absolutePath() + QLatin1Char('/');
    lumbra.mikrocodeDatei = QDir(datenOrdner(programmPfad)).filePath(QString::fromLatin1(Mikrocode::dateiName));
    lumbra.versionLesen = [this] { return versionLesen(); };

    // The three windows, in this order: the main window, the editor, the Info dialog.
    m_form = std::make_unique<TForm1>(lumbra, u.dialoge, programmPfad, u.dokumentOeffnen);
    m_form->setWindowIcon(programmSymbol(lumbraSymbol));
    m_mcDlg = new TmcDlg(lumbra, programmPfad, u.dokumentOeffnen, m_form.get());
    m_form->setMikrocodeDialog(m_mcDlg);

    TInfoAngaben info;
    info.titel = t(infoTitel);
    info.produkt = t(produkt);
    info.version = t(versionUnbekannt);
    info.zusatz = t(lernsystem);
    info.kommentar = t(kommentar);
    info.symbol = programmSymbolBild(lumbraSymbol, 64);
    m_infobox = new TInfoDialog(info, m_form.get());
    m_infobox->setObjectName(QStringLiteral("AboutBox"));
    m_form->setInfoDialog(m_infobox);
}

TLumbraProgramm::~TLumbraProgramm() = default;

QString TLumbraProgramm::versionLesen()
{
    // A program file without a version block gives an empty version text.
    m_fileInfo1->SetFileName(m_programmDatei);
    return m_fileInfo1->FileVersion();
}
