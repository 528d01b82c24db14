#include "speicher.h"

#include "abbruch.h"
#include "zahlen.h"

namespace {

// Converts one field; a failure keeps the exact message the conversion throws. No
// exception here: a loaded file may hold 128 cells of text, and a throw costs more
// than the whole conversion.
void feldUmwandeln(QStringView feld, std::optional<qint32> &zahl, QString &fehler)
{
    zahl = zahlVersuchen(feld);
    if (zahl)
        fehler.clear();
    else
        fehler = keinIntegerText(feld);
}

void zelleUmwandeln(QStringView text, TZellfelder &felder)
{
    feldUmwandeln(befehlsfeld(text), felder.befehl, felder.befehlFehler);
    feldUmwandeln(wertfeld(text), felder.wert, felder.wertFehler);
    felder.wortform = text.size() == 6 && text[2] == QLatin1Char('.');
}

} // namespace

TSpeicher::TSpeicher(QObject *parent) : QObject(parent)
{
    alleVeraltet();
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
    m_umgewandelt[adresse] = false;
    m_befehl[adresse] = nichtBereit;
    m_wert[adresse] = nichtBereit;
    emit zelleGeaendert(adresse);
}

void TSpeicher::wortSpeichern(quint16 adresse, quint16 befehl, quint16 wert)
{
    if (adresse >= anzahl)
        return;
    m_zellen[adresse] = speicherwort(befehl, wert);
    m_umgewandelt[adresse] = false;
    // Two digits, a point, three digits: the fields convert to exactly these numbers.
    // A longer word (a field above 99 or 999) is read from its text, as any other.
    const bool wortform = befehl <= 99 && wert <= 999;
    m_befehl[adresse] = wortform ? qint64(befehl) : nichtBereit;
    m_wert[adresse] = wortform ? qint64(wert) : nichtBereit;
    emit zelleGeaendert(adresse);
}

const TZellfelder &TSpeicher::felder(quint16 adresse) const
{
    if (adresse >= anzahl) {
        // Converted afresh each time: rare, and so always in the current language.
        zelleUmwandeln(QStringView(), m_ausserhalb);
        return m_ausserhalb;
    }
    TZellfelder &f = m_felder[adresse];
    if (!m_umgewandelt[adresse]) {
        zelleUmwandeln(m_zellen[adresse], f);
        m_umgewandelt[adresse] = true;
        m_befehl[adresse] = f.befehl ? qint64(*f.befehl) : nichtBereit;
        m_wert[adresse] = f.wert ? qint64(*f.wert) : nichtBereit;
    }
    return f;
}

qint32 TSpeicher::befehlUmwandeln(quint16 adresse) const
{
    const TZellfelder &f = felder(adresse);
    if (!f.befehl)
        throw TKonvertierungsFehler(f.befehlFehler);
    return *f.befehl;
}

qint32 TSpeicher::wertUmwandeln(quint16 adresse) const
{
    const TZellfelder &f = felder(adresse);
    if (!f.wert)
        throw TKonvertierungsFehler(f.wertFehler);
    return *f.wert;
}

void TSpeicher::alleVeraltet()
{
    m_umgewandelt.fill(false);
    m_befehl.fill(nichtBereit);
    m_wert.fill(nichtBereit);
}

void TSpeicher::alleSetzen(const QStringList &zellen)
{
    for (int i = 0; i < anzahl; ++i)
        m_zellen[i] = i < zellen.size() ? zellen[i] : QString();
    alleVeraltet();
    emit alleGeaendert();
}

void TSpeicher::loeschen()
{
    for (QString &z : m_zellen)
        z = QStringLiteral("00.000");
    alleVeraltet();
    emit alleGeaendert();
}
