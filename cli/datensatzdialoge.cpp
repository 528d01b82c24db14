/*
 * Answers message boxes without a user, writing each as a record unless silenced.
 */
#include "datensatzdialoge.h"

#include "datensatz.h"

TDatensatzDialoge::TDatensatzDialoge(QTextStream &strom) : m_strom(strom) {}

TKnopf TDatensatzDialoge::meldung(const TMeldung &m)
{
    if (!(hinweiseStill && m.art == TMeldungsArt::Information)) {
        if (vorDatensatz)
            vorDatensatz();
        datensatz(m_strom, {QStringLiteral("meldung"), m.text});
    }
    // The list order decides: with KnopfJa and KnopfNein both set, KnopfJa is returned.
    for (TKnopf k : {KnopfOk, KnopfJa, KnopfNein})
        if (m.knoepfe & k)
            return k;
    return KnopfOk;
}
