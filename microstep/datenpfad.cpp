#include "datenpfad.h"

#include "abbruch.h"
#include "lumbratexte.h"
#include "speicher.h"
#include "wortregeln.h"

using namespace LumbraTexte;

TDatenpfad::TDatenpfad(TSpeicher &ram, QObject *parent) : QObject(parent), m_ram(ram)
{
    Akku.setRegisterName(QStringLiteral("Akku"));
    Erg.setRegisterName(QStringLiteral("Erg"));
    PC.setRegisterName(QStringLiteral("PC"));
    IR.setRegisterName(QStringLiteral("IR"));
    Anz.setRegisterName(QStringLiteral("Anz"));
}

TSpeicherTK3 &TDatenpfad::reg(TRegister r)
{
    switch (r) {
    case TRegister::Akku: return Akku;
    case TRegister::Erg: return Erg;
    case TRegister::PC: return PC;
    case TRegister::IR: return IR;
    case TRegister::Anz: break;
    }
    return Anz;
}

void TDatenpfad::setTor(TTor t, bool offen)
{
    if (m_tore[int(t)] == offen)
        return;
    m_tore[int(t)] = offen;
    const quint8 bit = quint8(1u << int(t));
    m_toreMaske = offen ? quint8(m_toreMaske | bit) : quint8(m_toreMaske & ~bit);
    m_toreAktiv |= m_toreMaske;
    melden();
}

void TDatenpfad::zeileWaehlen(int zelle)
{
    if (zelle < 0 || zelle >= 128)
        return;
    m_zeile = zelle;
    melden();
    if (zeileGewaehlt)
        zeileGewaehlt(zelle);
}

void TDatenpfad::setStatusText(const QString &text)
{
    if (m_statusText == text)
        return;
    m_statusText = text;
    melden();
}

void TDatenpfad::melden()
{
    if (m_sammeln > 0)
        m_gesammelt = true;
    else
        emit geaendert();
}

void TDatenpfad::meldungenSammeln(bool an)
{
    m_sammeln += an ? 1 : -1;
    if (m_sammeln == 0)
        gesammelteMelden();
}

void TDatenpfad::gesammelteMelden()
{
    if (!m_gesammelt)
        return;
    m_gesammelt = false;
    emit geaendert();
}

QString TDatenpfad::aluText() const
{
    return Dreistellig(m_aluGezeigt);
}

QString TDatenpfad::flagText() const
{
    return QLatin1String("F=") + mpcFlagText();
}

QString TDatenpfad::mpcFlagText() const
{
    return QString::number(m_flagGezeigt);
}

QString TDatenpfad::displayText() const
{
    return WortText(m_anzGezeigt);
}

QString TDatenpfad::zellText(int zelle) const
{
    return m_ram.zelle(quint16(zelle));
}

bool TDatenpfad::zelleGueltig(int zelle) const
{
    if (zelle < 0 || zelle >= TSpeicher::anzahl)
        return false;
    return WortGueltig(m_ram.felder(quint16(zelle)));
}

void TDatenpfad::Aktualisiere()
{
    // 1. Nothing ever takes a word the cell check rejects onto the bus: the action is
    //    abandoned here, the bus keeps its value.
    if (tor(TTor::Read)) {
        if (!zelleGueltig(m_zeile))
            throw TAbbruch(text(zelleFalsch).arg(Dreistellig(quint16(m_zeile))));
        externerBus = WortWert(m_ram.felder(quint16(m_zeile)));
    }
    // 2.-4.
    if (tor(TTor::ET))
        internerBus = externerBus;
    if (tor(TTor::AT))
        externerBus = Akku.ausgang();
    Akku.setEingang(internerBus);
    // 5.-6. With PT and IT both open, the PC's address wins because it comes second.
    if (tor(TTor::IT))
        SetzeAdresse(IR.ausgang());
    if (tor(TTor::PT))
        SetzeAdresse(PC.ausgang());
    // 7.-9.
    Anz.setEingang(externerBus);
    aluA = Akku.ausgang() % 256;
    aluB = internerBus % 256;
    aluRechnen();
    // 10.
    m_aluGezeigt = aluErgebnis;
    m_flagGezeigt = flag;
    // 11.-13. PC and IR take their input after the address path has used their outputs.
    Erg.setEingang(aluErgebnis);
    PC.setEingang(externerBus % 256);
    IR.setEingang(externerBus % 256);
    m_anzGezeigt = Anz.ausgang();
    // 14.
    TorePruefen();
    melden();
}

void TDatenpfad::aluRechnen()
{
    const quint16 a = aluA;
    const quint16 b = aluB;
    switch (aluOperation) {
    case AluADD: aluErgebnis = (a + b) % 256; break;
    case AluSUB: aluErgebnis = quint16((a + 256 - b) % 256); break;
    case AluVGL: flag = a == b ? 1 : 0; break;
    case AluVGR: flag = a > b ? 1 : 0; break;
    case AluVKL: flag = a < b ? 1 : 0; break;
    case AluUND: aluErgebnis = a & b; break;
    case AluNEG: aluErgebnis = (a & 1) == 0 ? 1 : 0; break;
    default: aluErgebnis = 0; break;
    }
}

void TDatenpfad::TorePruefen()
{
    const auto offen = [this](TTor t) { return tor(t); };
    const bool zuViele = (offen(TTor::ET) && offen(TTor::AT)) || (offen(TTor::ErgT) && offen(TTor::ET))
                         || (offen(TTor::PT) && offen(TTor::IT)) || (offen(TTor::Read) && offen(TTor::Write))
                         || (offen(TTor::Read) && offen(TTor::AT));
    if (!zuViele) {
        setStatusText(QString());
        return;
    }
    if (m_warnung.isEmpty())
        m_warnung = text(toreWarnung);
    setStatusText(m_warnung);
}

void TDatenpfad::ETSchalten(bool offen)
{
    internerBus = offen ? externerBus : 0;
    Aktualisiere();
}

void TDatenpfad::ATSchalten(bool offen)
{
    externerBus = offen ? Akku.ausgang() : 0;
    Aktualisiere();
}

void TDatenpfad::ErgTSchalten(bool offen)
{
    // The update pass has no step for ErgT: it drives the bus only here.
    internerBus = offen ? Erg.ausgang() : 0;
    Aktualisiere();
}

void TDatenpfad::PTSchalten(bool offen)
{
    if (!tor(TTor::IT))
        SetzeAdresse(0);
    if (offen)
        SetzeAdresse(PC.ausgang());
    Aktualisiere();
}

void TDatenpfad::ITSchalten(bool offen)
{
    if (!tor(TTor::PT))
        SetzeAdresse(0);
    if (offen)
        SetzeAdresse(IR.ausgang());
    Aktualisiere();
}

void TDatenpfad::LeseTorSchalten(bool offen)
{
    // A cell that is no accepted word leaves the gate's action without any effect.
    if (!zelleGueltig(m_zeile))
        return;
    externerBus = offen ? WortWert(m_ram.felder(quint16(m_zeile))) : 0;
    Aktualisiere();
}

void TDatenpfad::SchreibTorSchalten(bool offen)
{
    // Written only at the moment the gate opens.
    if (offen) {
        if (vorZellSchreiben)
            vorZellSchreiben(ramAdresse, m_ram.zelle(ramAdresse));
        m_ram.speichern(ramAdresse, WortText(externerBus));
    }
    Aktualisiere();
}

void TDatenpfad::torSchalten(TTor t, bool offen)
{
    setTor(t, offen);
    switch (t) {
    case TTor::ET: ETSchalten(offen); break;
    case TTor::AT: ATSchalten(offen); break;
    case TTor::PT: PTSchalten(offen); break;
    case TTor::IT: ITSchalten(offen); break;
    case TTor::ErgT: ErgTSchalten(offen); break;
    case TTor::Read: LeseTorSchalten(offen); break;
    case TTor::Write: SchreibTorSchalten(offen); break;
    }
}

void TDatenpfad::SetzeAdresse(quint16 adresse)
{
    // The RAM table has no row for it: refused before anything changes.
    if (adresse >= TSpeicher::anzahl)
        throw TAbbruch(text(adresseAusserhalb).arg(Dreistellig(adresse)));
    ramAdresse = adresse;
    zeileWaehlen(adresse);
}

bool TDatenpfad::busAktiv(TBus b) const
{
    switch (b) {
    case TBus::Intern: return torAktiv(TTor::ET) || torAktiv(TTor::ErgT);
    case TBus::Extern: return torAktiv(TTor::Read) || torAktiv(TTor::AT);
    case TBus::Adresse: break;
    }
    return torAktiv(TTor::PT) || torAktiv(TTor::IT);
}

quint16 TDatenpfad::busWert(TBus b) const
{
    switch (b) {
    case TBus::Intern: return internerBus;
    case TBus::Extern: return externerBus;
    case TBus::Adresse: break;
    }
    return ramAdresse;
}

TDatenpfad::TZustand TDatenpfad::zustand() const
{
    return {externerBus, internerBus, ramAdresse, aluA, aluB, aluErgebnis, flag, aluOperation,
            m_aluGezeigt, m_flagGezeigt, m_anzGezeigt, m_toreMaske, m_toreAktiv, m_zeile,
            {Akku.zustand(), Erg.zustand(), PC.zustand(), IR.zustand(), Anz.zustand()}, m_statusText};
}

void TDatenpfad::zustandSetzen(const TZustand &z)
{
    externerBus = z.externerBus;
    internerBus = z.internerBus;
    ramAdresse = z.ramAdresse;
    aluA = z.aluA;
    aluB = z.aluB;
    aluErgebnis = z.aluErgebnis;
    flag = z.flag;
    aluOperation = z.aluOperation;
    m_aluGezeigt = z.aluGezeigt;
    m_flagGezeigt = z.flagGezeigt;
    m_anzGezeigt = z.anzGezeigt;
    m_toreMaske = z.tore;
    m_toreAktiv = z.toreAktiv;
    for (int t = 0; t < anzahlTore; ++t)
        m_tore[t] = (z.tore >> t) & 1u;
    m_zeile = z.zeile;
    for (int r = 0; r < int(z.register_.size()); ++r)
        reg(TRegister(r)).zustandSetzen(z.register_[r]);
    m_statusText = z.statusText;
    melden();
}

void TDatenpfad::torKlick(TTor t)
{
    if (t == TTor::Read && zellenPruefen)
        zellenPruefen();
    torSchalten(t, !tor(t));
    Aktualisiere();
}

void TDatenpfad::ETBtnClick() { torKlick(TTor::ET); }
void TDatenpfad::ATBtnClick() { torKlick(TTor::AT); }
void TDatenpfad::PTBtnClick() { torKlick(TTor::PT); }
void TDatenpfad::ITBtnClick() { torKlick(TTor::IT); }
void TDatenpfad::ErgTBtnClick() { torKlick(TTor::ErgT); }
void TDatenpfad::ReadBtnClick() { torKlick(TTor::Read); }
void TDatenpfad::WriteBtnClick() { torKlick(TTor::Write); }

void TDatenpfad::registerKlick(TRegister r)
{
    TSpeicherTK3 &s = reg(r);
    s.setLaden(!s.laden());
    Aktualisiere();
}

void TDatenpfad::AkkuClick() { registerKlick(TRegister::Akku); }
void TDatenpfad::ErgClick() { registerKlick(TRegister::Erg); }
void TDatenpfad::PCClick() { registerKlick(TRegister::PC); }
void TDatenpfad::IRClick() { registerKlick(TRegister::IR); }
void TDatenpfad::AnzClick() { registerKlick(TRegister::Anz); }

void TDatenpfad::PCMouseDown(bool rechteTaste)
{
    if (!rechteTaste)
        return;
    PC.setRegisterInhalt(quint16(PC.registerInhalt() + 1));
    Aktualisiere();
}

void TDatenpfad::ALUBoxClick(quint16 operation)
{
    aluOperation = operation <= AluNEG ? operation : quint16(AluKeine);
    Aktualisiere();
}
