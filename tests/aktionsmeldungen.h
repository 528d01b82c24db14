// Runs a user action as the windows do (through the one boundary that shows a failure
// box) and returns the texts of the boxes it showed.
#pragma once

#include "benutzeraktion.h"
#include "skriptdialoge.h"

#include <QStringList>

template<typename Aktion>
QStringList meldungenBei(TSkriptDialoge &dialoge, Aktion &&aktion)
{
    const qsizetype vorher = dialoge.gezeigt.size();
    benutzeraktion(dialoge, std::forward<Aktion>(aktion));
    QStringList texte;
    for (qsizetype i = vorher; i < dialoge.gezeigt.size(); ++i)
        texte << dialoge.gezeigt[i].text;
    return texte;
}
