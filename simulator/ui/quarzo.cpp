#include "quarzo.h"

#include "asmform.h"
#include "companel.h"
#include "mainform.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "dffileinfo.h"

TQuarzo::TQuarzo(const TQuarzoUmgebung &u)
    : Com1(u.leitungen, u.zeit), maschine(Com1, u.dialoge), upload(maschine.uploadAnschluss()), m_programmDatei(u.programmDatei)
{
    m_fileInfo1 = std::make_unique<TDFFileInfo>();
    maschine.versionLesen = [this] { return versionLesen(); };

    // programmPfad: the program's folder with its trailing separator.
    const QString programmPfad = QFileInfo(m_programmDatei).absolutePath() + QLatin1Char('/');
    m_form = std::make_unique<TMainForm>(maschine, u.dialoge, programmPfad, u.dokumentOeffnen);
    m_form->setComPanel(new TComPanel(Com1));

    // The third window, after the main window and the Info dialog.
    m_asmform = new Tasmform(u.dialoge, maschine.speicher(), programmPfad, u.dokumentOeffnen, m_form.get());
    m_form->assemblerZeigen = [this] { m_form->modalZeigen(*m_asmform); };

    // The upload lets the window process its events once per cell (CLR stops it there).
    upload.zwischenZellen = [] { QCoreApplication::processEvents(); };
    m_form->uploadStarten = [this] { upload.Upload1Click(); };
    m_form->portGeraet = [this](qint32 n) { return Com1.portNamen.geraet(n); };
}

TQuarzo::~TQuarzo() = default;

QString TQuarzo::versionLesen()
{
    // Read afresh at every reset; a program file without a version block gives an
    // empty version text.
    m_fileInfo1->SetFileName(m_programmDatei);
    return m_fileInfo1->FileVersion();
}
