#include "steuerwerk.h"

#include "abbruch.h"
#include "datenpfad.h"
#include "lumbratexte.h"
#include "wortregeln.h"
#include "zahlen.h"

#include <QScopeGuard>

using namespace LumbraTexte;

namespace {

using namespace Mikrocode;

// The order in which a micro-step applies its signals: gates and load enables first,
// then MPCClear, then MPCLoad last.
constexpr int reihenfolge[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 11, 12};

// A character the word lacks acts as "0": a short word closes and switches off.
QChar zeichenBei(const QString &wort, int position)
{
    return position <= wort.size() ? wort[position - 1] : QLatin1Char('0');
}

// At the ALU positions only "1" counts as a set bit.
int bit(const QString &wort, int position)
{
    return zeichenBei(wort, position) == QLatin1Char('1') ? 1 : 0;
}

const QString leer;

} // namespace

TSteuerwerk::TSteuerwerk(TDatenpfad &datenpfad, QObject *parent) : QObject(parent), m_dp(datenpfad)
{
}

void TSteuerwerk::tabellenFuellen(const TMikrocode &mikrocode)
{
    for (int a = 0; a < Mikrocode::adressen; ++a) {
        steuerTabelle0[a] = mikrocode.flag0Schritte.value(a).left(Mikrocode::signale);
        steuerTabelle1[a] = mikrocode.flag1Schritte.value(a).left(Mikrocode::signale);
    }
    m_mikrocodeDa = true;
}

QString TSteuerwerk::mpcText() const
{
    return Dreistellig(m_mpcGezeigt);
}

const QString &TSteuerwerk::wortBei(quint16 adresse) const
{
    if (adresse >= Mikrocode::adressen)
        return leer;
    return m_dp.flag == 0 ? steuerTabelle0[adresse] : steuerTabelle1[adresse];
}

TSteuerwerk::TSammeln::TSammeln(TSteuerwerk &s) : m_s(s)
{
    m_s.m_dp.meldungenSammeln(true);
    ++m_s.m_sammeln;
}

TSteuerwerk::TSammeln::~TSammeln()
{
    m_s.m_dp.meldungenSammeln(false);
    if (--m_s.m_sammeln == 0 && m_s.m_vorgemerkt) {
        m_s.m_vorgemerkt = false;
        emit m_s.geaendert();
    }
}

void TSteuerwerk::aendern()
{
    // Inside a micro-step the notice goes out once, at its end.
    if (m_sammeln > 0)
        m_vorgemerkt = true;
    else
        emit geaendert();
}

void TSteuerwerk::pruefeAdresse() const
{
    if (m_mpcZaehler >= Mikrocode::adressen)
        throw TAbbruch(text(zaehlerAmEnde).arg(Dreistellig(m_mpcZaehler)));
}

void TSteuerwerk::EinzelschrittBtnClick()
{
    if (!m_mikrocodeDa)
        return;
    // A counter past the table's end is refused before anything changes.
    pruefeAdresse();
    TSammeln b(*this);
    m_dp.wegeBeginnen();
    m_mpcGezeigt = m_mpcZaehler;
    aendern();
    MikroschrittAusfuehren();
    ++m_mpcZaehler;
}

void TSteuerwerk::MikroschrittAusfuehren()
{
    pruefeAdresse();
    TSammeln b(*this);
    // The dispatches are counted from the outermost micro-step on (the trigger's, the
    // reset's or one run directly); MPCLoad's nested ones add to it.
    if (m_tiefe == 0)
        m_ladungen = 0;
    ++m_tiefe;
    const auto zurueck = qScopeGuard([this] { --m_tiefe; });
    // The flag chooses the word when the micro-step begins; a comparison within it
    // acts on the following micro-steps only.
    const QString wort = wortBei(m_mpcZaehler);
    m_mikroCodeText = wort;
    aendern();
    m_dp.aluOperation = quint16(bit(wort, sALU0) + 2 * bit(wort, sALU1) + 4 * bit(wort, sALU2));
    m_dp.Aktualisiere();
    for (const int position : reihenfolge)
        SignalAusfuehren(position, zeichenBei(wort, position));
}

void TSteuerwerk::SignalAusfuehren(int position, QChar zeichen)
{
    const bool eins = zeichen == QLatin1Char('1');
    const bool null = zeichen == QLatin1Char('0');

    const auto tor = [&](TTor t) {
        m_dp.Aktualisiere();
        if ((eins && !m_dp.tor(t)) || (null && m_dp.tor(t))) {
            m_dp.torSchalten(t, !m_dp.tor(t));
            m_dp.Aktualisiere();
        }
    };
    const auto laden = [&](TRegister r) {
        m_dp.Aktualisiere();
        TSpeicherTK3 &s = m_dp.reg(r);
        if ((eins && !s.laden()) || (null && s.laden())) {
            s.setLaden(!s.laden());
            m_dp.Aktualisiere();
        }
    };

    switch (position) {
    case sET: tor(TTor::ET); break;
    case sAT: tor(TTor::AT); break;
    case sPT: tor(TTor::PT); break;
    case sIT: tor(TTor::IT); break;
    case sErgT: tor(TTor::ErgT); break;
    case sRamRead: tor(TTor::Read); break;
    case sRamWrite: tor(TTor::Write); break;
    case sPC: laden(TRegister::PC); break;
    case sIR: laden(TRegister::IR); break;
    case sAkku: laden(TRegister::Akku); break;
    case sErg: laden(TRegister::Erg); break;
    case sAnz: laden(TRegister::Anz); break;
    case sPCI:
        m_dp.Aktualisiere();
        if (eins) {
            m_dp.PC.setRegisterInhalt(quint16(m_dp.PC.registerInhalt() + 1));
            m_dp.Aktualisiere();
        }
        break;
    case sALU0:
    case sALU1:
    case sALU2:
        // Used when the micro-step chose the ALU operation; no pass here.
        break;
    case sMPCClear:
        m_dp.Aktualisiere();
        if (eins) {
            SetzeMPC(0);
            // The fetch: PC onto the address path, the cell onto the external bus, from
            // the next passes on; the buttons go down without their actions.
            m_dp.setTor(TTor::PT, true);
            m_dp.setTor(TTor::Read, true);
        }
        m_dp.Aktualisiere();
        break;
    case sMPCLoad:
        m_dp.Aktualisiere();
        if (eins) {
            // One dispatch per code is the most a sensible microcode needs within one
            // trigger; more means a code loads the counter without end.
            if (m_ladungen >= Mikrocode::codes)
                throw TAbbruch(text(ladenOhneEnde).arg(fix2(quint16(m_mpcZaehler / 10))));
            ++m_ladungen;
            SetzeMPC(quint16((m_dp.externerBus / 256) * 10));
            m_dp.Aktualisiere();
            MikroschrittAusfuehren();
            m_dp.Aktualisiere();
        }
        break;
    default:
        break;
    }
}

void TSteuerwerk::SetzeMPC(quint16 adresse)
{
    m_mpcZaehler = adresse;
    m_mpcGezeigt = adresse;
    m_mikroCodeText = wortBei(adresse);
    aendern();
}

void TSteuerwerk::ResetBeginnen()
{
    TSammeln b(*this);
    for (int t = anzahlTore - 1; t >= 0; --t)
        m_dp.setTor(TTor(t), false);
    for (int r = int(TRegister::Anz); r >= int(TRegister::Akku); --r) {
        TSpeicherTK3 &s = m_dp.reg(TRegister(r));
        s.setLaden(false);
        s.setRegisterInhalt(0);
    }
    m_dp.flag = 0;
    m_dp.aluOperation = AluKeine;
    m_dp.Aktualisiere();
}

void TSteuerwerk::Grundschritt()
{
    TSammeln b(*this);
    m_dp.wegeBeginnen();
    SetzeMPC(0);
    if (m_mikrocodeDa) {
        MikroschrittAusfuehren();
        ++m_mpcZaehler;
    }
    m_dp.Aktualisiere();
}

void TSteuerwerk::zustandSetzen(const TZustand &z)
{
    m_mpcZaehler = z.mpcZaehler;
    m_mpcGezeigt = z.mpcGezeigt;
    m_mikroCodeText = z.mikroCodeText;
    aendern();
}
