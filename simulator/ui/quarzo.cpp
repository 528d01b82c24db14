#include "quarzo.h"

#include "asmform.h"
#include "companel.h"
#include "dialoge.h"
#include "mainform.h"
#include "programmdatei.h"
#include "trainerfenster.h"
#include "virtuellertrainer.h"

#include <QCoreApplication>

TQuarzo::TQuarzo(const TQuarzoUmgebung &u)
    : Com1(u.leitungen, u.zeit), maschine(Com1, u.dialoge), upload(maschine.uploadAnschluss()),
      m_programmDatei(u.programmDatei)
{
    maschine.versionLesen = [this] { return versionLesen(); };

    const QString programmPfad = ::programmPfad(m_programmDatei);
    m_form = std::make_unique<TMainForm>(maschine, u.dialoge, programmPfad, u.dokumentOeffnen);
    m_form->setComPanel(new TComPanel(Com1));

    // The third window, after the main window and the Info dialog.
    m_asmform = new Tasmform(u.dialoge, maschine.speicher(), programmPfad, u.dokumentOeffnen, m_form.get());
    // What the assembler's "Übernehmen" writes is one edit of the cells.
    m_form->assemblerZeigen = [this] { maschine.zellenBearbeiten([this] { m_form->modalZeigen(*m_asmform); }); };
    m_form->quelltextSichernFragen = [this] { return m_asmform->sichernFragen(); };

    // The upload lets the window process its events once per cell (CLR stops it there).
    upload.zwischenZellen = [] { QCoreApplication::processEvents(); };
    // Cells that cannot arrive as they stand are named first; the user may still send.
    m_form->uploadStarten = [this] {
        if (upload.hindernisseBestaetigen())
            upload.Upload1Click();
    };
    m_form->portGeraet = [this](qint32 n) { return Com1.portNamen.geraet(n); };

    if (u.trainer)
        trainerEinbauen(*u.trainer, u.zeit);
}

void TQuarzo::trainerEinbauen(TVirtuellerTrainer &trainer, IZeitbasis &zeit)
{
    m_trainer = &trainer;
    // CAL pressed as the instruction box comes up; the receiver giving up stops the upload.
    anTrainerKoppeln(upload, trainer);
    // A window of its own beside the main window, owned by it.
    m_trainerFenster = new TTrainerFenster(trainer, zeit, m_form.get());
    m_trainerFenster->speicherStand = [this] { return uploadSpeicher(maschine.speicher()); };
    QObject::connect(&trainer, &TVirtuellerTrainer::offenGeaendert, m_trainerFenster, [this](bool offen) {
        if (offen)
            m_trainerFenster->nebenZeigen(*m_form);
        else
            m_trainerFenster->hide();
    });
    // The trainer's window works while an instruction waits (its switches, push button
    // and pulse generator act at once): the machine waits in slices, not in a loop.
}

TQuarzo::~TQuarzo() = default;

QString TQuarzo::versionLesen()
{
    // Read afresh at every reset; a program file without a version block gives an
    // empty version text.
    return programmVersion(m_programmDatei);
}
