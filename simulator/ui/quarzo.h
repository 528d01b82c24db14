// quarzo as a whole: the port component on its serial lines, the machine, the main
// window with the port's panel, the Info dialog, the assembler window, the upload and,
// when one is given, the virtual trainer's window, wired together once. main() builds
// it on the real devices and dialogs; the tests on fake lines, simulated time and
// scripted dialogs, so they drive the same wiring.
#pragma once

#include "hilfe.h"
#include "maschine.h"
#include "tcom.h"
#include "upload.h"

#include <QString>
#include <functional>
#include <memory>

class IDialoge;
class ISerielleLeitungen;
class IZeitbasis;
class TMainForm;
class Tasmform;
class TTrainerFenster;
class TVirtuellerTrainer;

struct TQuarzoUmgebung
{
    ISerielleLeitungen &leitungen;
    IZeitbasis &zeit;
    IDialoge &dialoge;
    // The running program's file: its version block gives the version text, its folder's
    // data folder (datenOrdner) holds "Hilfe".
    QString programmDatei;
    // Hands a help document to the desktop's viewer.
    TDokumentOeffner dokumentOeffnen;
    // The virtual trainer behind the lines (through a TPortWeiche), on the same time
    // base; its window shows while it is open. Without it quarzo has no trainer window.
    TVirtuellerTrainer *trainer = nullptr;
};

class TQuarzo
{
public:
    explicit TQuarzo(const TQuarzoUmgebung &umgebung);
    ~TQuarzo();

    TCom Com1;
    TMaschine maschine;
    TUpload upload;

    TMainForm &form() { return *m_form; }
    Tasmform &asmform() { return *m_asmform; }
    // The virtual trainer's window; null without a trainer.
    TTrainerFenster *trainerFenster() { return m_trainerFenster; }

    // The program file's version (its version block's FileVersion).
    QString versionLesen();

private:
    void trainerEinbauen(TVirtuellerTrainer &trainer, IZeitbasis &zeit);

    QString m_programmDatei;
    std::unique_ptr<TMainForm> m_form;
    Tasmform *m_asmform = nullptr; // owned by the main window
    TVirtuellerTrainer *m_trainer = nullptr;
    TTrainerFenster *m_trainerFenster = nullptr; // owned by the main window
};
