#include "speicher.h"

#include "zahlen.h"

TSpeicher::TSpeicher(QObject *parent) : QObject(parent)
{
    for (int i = 0; i < anzahl; ++i)
        m_zellen.append(QStringLiteral("00.000"));
}

QString TSpeicher::zelle(quint16 adresse) const
{
    return adresse < anzahl ? m_zellen[adresse] : QString();
}

void TSpeicher::speichern(quint16 adresse, const QString &text)
{
    if (adresse >= anzahl)
        return;
    m_zellen[adresse] = text;
    emit zelleGeaendert(adresse);
}

qint32 TSpeicher::befehllesen(quint16 adresse) const
{
    return zahlAusText(adresse < anzahl ? befehlsfeld(m_zellen[adresse]) : QStringView());
}

qint32 TSpeicher::wertlesen(quint16 adresse) const
{
    return zahlAusText(adresse < anzahl ? wertfeld(m_zellen[adresse]) : QStringView());
}

void TSpeicher::alleSetzen(const QStringList &zellen)
{
    for (int i = 0; i < anzahl; ++i)
        m_zellen[i] = i < zellen.size() ? zellen[i] : QString();
    emit alleGeaendert();
}

void TSpeicher::loeschen()
{
    for (QString &z : m_zellen)
        z = QStringLiteral("00.000");
    emit alleGeaendert();
}
