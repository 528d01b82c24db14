/*
 * Passes values along one register: the input reaches the content while the load enable is on, and
 * a new content goes on to output and tag. Real differences in these values or the enable raise
 * the change count, which a tag or name written alone does not.
 */
#include "speichertk3.h"

TSpeicherTK3::TSpeicherTK3(QObject *parent) : QObject(parent) {}

void TSpeicherTK3::setEingang(quint16 wert)
{
    if (m_eingang != wert) {
        m_eingang = wert;
        gezaehlt();
    }
    // Outside the comparison on purpose: an unchanged input still replaces a content that was set
    // directly meanwhile.
    if (m_laden)
        setRegisterInhalt(wert);
}

void TSpeicherTK3::setRegisterInhalt(quint16 wert)
{
    if (wert == m_inhalt)
        return;
    m_inhalt = wert;
    m_ausgang = wert;
    gezaehlt();
    m_tag = wert;
    emit geaendert();
}

// Sends no notice, since the panel does not show the output.
void TSpeicherTK3::setAusgang(quint16 wert)
{
    if (m_ausgang != wert) {
        m_ausgang = wert;
        gezaehlt();
    }
}

void TSpeicherTK3::setRegisterName(const QString &name)
{
    m_name = name;
    emit geaendert();
}

void TSpeicherTK3::setLaden(bool laden)
{
    // Switching on takes the input over at once, even when the enable was on already.
    if (laden)
        setRegisterInhalt(m_eingang);
    if (laden == m_laden)
        return;
    m_laden = laden;
    gezaehlt();
    m_aussehen = laden ? TRegisterAussehen::Eingedrueckt : TRegisterAussehen::Erhaben;
    emit geaendert();
}

void TSpeicherTK3::zustandSetzen(const TZustand &z)
{
    if (z == zustand())
        return;
    // Fields are written directly because setLaden(true) would copy the input over the restored
    // content.
    m_eingang = z.eingang;
    m_inhalt = z.inhalt;
    m_ausgang = z.ausgang;
    m_laden = z.laden;
    m_tag = z.tag;
    m_aussehen = z.aussehen;
    gezaehlt();
    emit geaendert();
}

QString TSpeicherTK3::WertText(quint16 wert)
{
    // For 2600, the remainder 40 gives "040" and the quotient 10 makes it "10.040".
    const QString unten = QString::number(wert % 256).rightJustified(3, QLatin1Char('0'));
    const quint16 oben = wert / 256;
    if (oben == 0)
        return unten;
    return QString::number(oben).rightJustified(2, QLatin1Char('0')) + QLatin1Char('.') + unten;
}
