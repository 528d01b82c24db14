// TCom on serial lines in memory and simulated time, and the machine that owns it,
// right after the start-up reset.
#pragma once

#include "../aktionsmeldungen.h"

#include "benutzeraktion.h"
#include "maschine.h"
#include "skriptdialoge.h"
#include "skriptleitungen.h"
#include "tcom.h"
#include "zeitbasis.h"

#include <QStringList>

struct TComFixture
{
    TSimulierteZeit zeit;
    TSkriptLeitungen leitungen{&zeit};
    TCom com{leitungen, zeit};
};

struct TMaschineMitCom : TComFixture
{
    TSkriptDialoge dialoge;
    TMaschine m{com, dialoge};

    TMaschineMitCom()
    {
        m.versionLesen = [] { return QStringLiteral("1.3.4.0"); };
        m.FormActivate();
    }

    // Runs a user action as the window does; returns the texts of the boxes it showed.
    template<typename Aktion>
    QStringList aktion(Aktion &&a)
    {
        return meldungenBei(dialoge, std::forward<Aktion>(a));
    }

    // The calls on the lines since the mark.
    QStringList protokollSeit(qsizetype marke) const { return leitungen.protokoll.mid(marke); }
};
