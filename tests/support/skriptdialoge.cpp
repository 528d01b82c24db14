/*
 * Answers boxes and file dialogs from the front of their queues, after recording the request.
 */
#include "skriptdialoge.h"

TKnopf TSkriptDialoge::meldung(const TMeldung &m)
{
    gezeigt.append(m);
    if (!antworten.isEmpty())
        return antworten.takeFirst();
    // The order of this list decides: for KnopfJa | KnopfNein, KnopfOk fails the mask and KnopfJa
    // is returned.
    for (TKnopf k : {KnopfOk, KnopfJa, KnopfNein, KnopfAbbrechen}) {
        if (m.knoepfe & k)
            return k;
    }
    return KnopfKeiner;
}

QString TSkriptDialoge::dateiOeffnen(const TDateiDialog &d)
{
    dateiDialoge.append(d);
    return dateiAntworten.isEmpty() ? QString() : dateiAntworten.takeFirst();
}

QString TSkriptDialoge::dateiSpeichern(const TDateiDialog &d)
{
    dateiDialoge.append(d);
    return dateiAntworten.isEmpty() ? QString() : dateiAntworten.takeFirst();
}
