/*
 * Hands every call to one of two backends through a single pointer, which only opening moves. The
 * pointer starts at the real lines, so calls before the first open have a target too.
 */
#include "portweiche.h"

#include "virtuellertrainer.h"

TPortWeiche::TPortWeiche(ISerielleLeitungen &echt, ISerielleLeitungen &virtuell)
    : m_echt(echt), m_virtuell(virtuell), m_aktiv(&echt)
{
}

bool TPortWeiche::oeffnen(const QString &geraet)
{
    // The device open so far is released, whichever backend holds it.
    m_aktiv->schliessen();
    // The pointer moves before the attempt and stays there if it fails, so oeffnenFehlgrund asks
    // the backend that refused.
    m_aktiv = geraet == QLatin1String(TVirtuellerTrainer::geraeteName) ? &m_virtuell : &m_echt;
    return m_aktiv->oeffnen(geraet);
}

QString TPortWeiche::oeffnenFehlgrund() const
{
    return m_aktiv->oeffnenFehlgrund();
}

void TPortWeiche::schliessen()
{
    m_aktiv->schliessen();
}

bool TPortWeiche::einstellungenLesen(TLeitungsEinstellungen &s)
{
    return m_aktiv->einstellungenLesen(s);
}

bool TPortWeiche::einstellungenSchreiben(const TLeitungsEinstellungen &s)
{
    return m_aktiv->einstellungenSchreiben(s);
}

void TPortWeiche::setRts(bool gesetzt)
{
    m_aktiv->setRts(gesetzt);
}

void TPortWeiche::setRtsFuer(bool gesetzt, double sollMs)
{
    // The moment has to be passed on here: the inherited version would drop it and call setRts.
    m_aktiv->setRtsFuer(gesetzt, sollMs);
}

void TPortWeiche::setDtr(bool gesetzt)
{
    m_aktiv->setDtr(gesetzt);
}

void TPortWeiche::setBreak(bool gesetzt)
{
    m_aktiv->setBreak(gesetzt);
}

bool TPortWeiche::modemStatusLesen(TModemStatus &s)
{
    return m_aktiv->modemStatusLesen(s);
}

double TPortWeiche::eingaengeStabilBis(double jetztMs) const
{
    return m_aktiv->eingaengeStabilBis(jetztMs);
}

void TPortWeiche::leseZeitlimitSetzen(quint32 ms)
{
    m_aktiv->leseZeitlimitSetzen(ms);
}

bool TPortWeiche::empfangsPufferLeer()
{
    return m_aktiv->empfangsPufferLeer();
}
