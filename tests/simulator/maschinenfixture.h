// A machine on a port in memory and simulated time, right after the start-up reset.
#pragma once

#include "../aktionsmeldungen.h"
#include "abbruch.h"
#include "aktionen.h"
#include "benutzeraktion.h"
#include "maschine.h"
#include "skriptdialoge.h"
#include "virtuellepins.h"
#include "zeitbasis.h"

#include <QStringList>

struct TMaschinenFixture
{
    TSimulierteZeit zeit;
    TVirtuellePins pins{zeit};
    TSkriptDialoge dialoge;
    TMaschine m{pins, dialoge};

    TMaschinenFixture()
    {
        m.versionLesen = [] { return QStringLiteral("1.3.4.0"); };
        m.FormActivate();
    }

    // Cells given as "ADR:TEXT" (TEXT may be empty).
    void zellen(const QStringList &belegung)
    {
        for (const QString &z : belegung)
            m.speichern(quint16(z.section(QLatin1Char(':'), 0, 0).toUInt()), z.section(QLatin1Char(':'), 1));
    }
    // A program from address 0.
    void programm(const QStringList &worte)
    {
        for (int a = 0; a < worte.size(); ++a)
            m.speichern(quint16(a), worte[a]);
    }
    // Runs a user action as the window does; returns the texts of the boxes it showed.
    template<typename Aktion>
    QStringList aktion(Aktion &&a)
    {
        return meldungenBei(dialoge, std::forward<Aktion>(a));
    }
    // Runs actions named as in the action table (keys and menu items), each as its own
    // user action; returns the texts of the boxes they showed.
    QStringList tasten(const QString &folge)
    {
        QStringList texte;
        for (const QString &t : folge.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const TAktion *a = aktionFinden(t);
            if (!a)
                qFatal("unknown action %s", qPrintable(t));
            texte << aktion([&] { a->ausfuehren(m); });
        }
        return texte;
    }
};
