// The virtual trainer behind "COM 1" of a machine, on a time base the test chooses, with
// the upload ready to send into it; CAL is pressed while the instruction box is shown.
#pragma once

#include "benutzeraktion.h"
#include "maschine.h"
#include "skriptdialoge.h"
#include "tcom.h"
#include "upload.h"
#include "virtuellertrainer.h"
#include "zeitbasis.h"

#include <functional>

// Scripted boxes that also tell the test when one is shown.
class TMeldendeDialoge : public TSkriptDialoge
{
public:
    std::function<void(const TMeldung &)> beimZeigen;
    TKnopf meldung(const TMeldung &m) override
    {
        if (beimZeigen)
            beimZeigen(m);
        return TSkriptDialoge::meldung(m);
    }
};

struct TTrainerAmPort
{
    IZeitbasis &zeit;
    TVirtuellerTrainer trainer{zeit};
    TCom com{trainer, zeit};
    TMeldendeDialoge dialoge;
    TMaschine m{com, dialoge};
    TUpload upload{m.uploadAnschluss()};

    // sender: quarzo's level choice; empfaenger: the trainer's.
    TTrainerAmPort(IZeitbasis &z, TPegel sender, TPegel empfaenger) : zeit(z)
    {
        m.versionLesen = [] { return QStringLiteral("1.3.4.0"); };
        m.FormActivate();
        com.portNamen.zuordnungLesen(QStringLiteral("1=virtuell"));
        m.pegelWaehlen(sender);
        trainer.setPegel(empfaenger);
        m.COM11Click(1);
        // The box asks for CAL first, then OK.
        dialoge.beimZeigen = [this](const TMeldung &box) {
            if (box.art == TMeldungsArt::Information)
                trainer.cal();
        };
    }
    explicit TTrainerAmPort(IZeitbasis &z, TPegel pegel = TPegel::TTL) : TTrainerAmPort(z, pegel, pegel) {}

    // "Upload" as the menu runs it; false when a failure ended it.
    bool senden()
    {
        return benutzeraktion(dialoge, [&] { upload.Upload1Click(); });
    }
    const TUploadEmpfaenger &empfaenger() { return trainer.empfaenger(); }
    // Time passes after the sender has finished, as the window's timer sees it.
    void spaeter(double ms) { trainer.empfaenger().zeit(trainer.empfangsJetzt() + ms); }
};
