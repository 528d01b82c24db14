// quarzo as a whole: the port component on its serial lines, the machine, the main
// window with the port's panel, the Info dialog, the assembler window and the upload,
// wired together once. main() builds it on the real devices and dialogs; the tests on
// fake lines, simulated time and scripted dialogs, so they drive the same wiring.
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
class TDFFileInfo;
class TMainForm;
class Tasmform;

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

    // The program file's version (its version block's FileVersion).
    QString versionLesen();

private:
    QString m_programmDatei;
    std::unique_ptr<TDFFileInfo> m_fileInfo1;
    std::unique_ptr<TMainForm> m_form;
    Tasmform *m_asmform = nullptr; // owned by the main window
};
