/*
 * Moves values between buses, registers, ALU and RAM cells: a gate's action drives its bus once,
 * then an update pass carries the values on in a fixed order. A click or control signal goes
 * through torSchalten or a register or ALU setting and ends in Aktualisiere, which skips passes
 * once the state has settled. That skipping rests on m_stand, a counter which gates, row, shown
 * values, cells and registers share, so a new kind of change must be counted there too or be part
 * of durchgang(). An invalid cell or address abandons the action by throwing TAbbruch. Listeners
 * hear of changes through melden, which can be held back over many passes.
 */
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
    // The registers get the address of the counter, so their changes unsettle the pass just as a
    // gate's do.
    for (TSpeicherTK3 *r : {&Akku, &Erg, &PC, &IR, &Anz})
        r->mitzaehlen(&m_stand);
    // Cells can change without any operation of this class. Uncounted, such a change would let a
    // settled pass be skipped, and an open Read gate would leave the old word on the external bus.
    connect(&m_ram, &TSpeicher::zelleGeaendert, this, [this] { ++m_stand; });
    connect(&m_ram, &TSpeicher::alleGeaendert, this, [this] { ++m_stand; });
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
    if (tor(t) == offen)
        return;
    // The state is known to differ here, so flipping the bit sets it as wanted: Read is 5, so its
    // mask is 32.
    m_tore ^= quint8(1u << int(t));
    // Only adds bits: a gate that closes again still counts as active until wegeBeginnen.
    m_toreAktiv |= m_tore;
    ++m_stand;
    melden();
}

void TDatenpfad::zeileWaehlen(int zelle)
{
    if (zelle < 0 || zelle >= 128)
        return;
    // Every pass with PT or IT open comes through here. Counting only a real change of row lets
    // those passes settle; the select handler below runs even when the row is the same.
    if (m_zeile != zelle) {
        m_zeile = zelle;
        ++m_stand;
    }
    melden();
    if (zeileGewaehlt)
        zeileGewaehlt(zelle);
}

void TDatenpfad::setStatusText(const QString &text)
{
    // The status setters leave m_stand alone, because durchgang() already holds the panel's kind
    // and whether its text is empty.
    if (m_status == TStatus::Text && m_statusText == text)
        return;
    m_status = TStatus::Text;
    m_statusText = text;
    melden();
}

void TDatenpfad::setStatusZelle(const QString &mnemonic, const QString &wort)
{
    if (m_status == TStatus::Zelle && m_statusMnemonic == mnemonic && m_statusWort == wort)
        return;
    m_status = TStatus::Zelle;
    m_statusMnemonic = mnemonic;
    m_statusWort = wort;
    melden();
}

QString TDatenpfad::statusText() const
{
    switch (m_status) {
    case TStatus::Warnung: return text(toreWarnung);
    // The operands follow the two digits and the point: "00.017" gives "017" from position 3.
    case TStatus::Zelle: return QLatin1Char(' ') + m_statusMnemonic + QLatin1Char(' ') + m_statusWort.mid(3, 3);
    case TStatus::Text: break;
    }
    return m_statusText;
}

void TDatenpfad::melden()
{
    if (m_sammeln > 0)
        m_gesammelt = true;
    else
        emit geaendert();
}

// Each call with true needs one with false; the change held back is sent when the count returns to
// 0.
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
    // Cleared before the signal goes out, so a change that a slot makes while collecting is still
    // on is noted for the next report.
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
    // Tested before the cast, which would turn -1 into 65535.
    if (zelle < 0 || zelle >= TSpeicher::anzahl)
        return false;
    return WortGueltig(m_ram.felder(quint16(zelle)));
}

// A pass counts as settled only after it has run and changed nothing. So after a change at least
// one pass moves values, a further one confirms that nothing moves, and the next is skipped.
void TDatenpfad::Aktualisiere()
{
    // A running sequencer makes some twenty passes per micro-step, most of them over a
    // data path that the pass before has already settled.
    const TDurchgang vorher = durchgang();
    if (m_ruhig && vorher == m_ruhe)
        return;
    // Cleared before the work, since durchgangRechnen can throw: an abandoned pass must not leave
    // the state marked as settled.
    m_ruhig = false;
    durchgangRechnen();
    const TDurchgang nachher = durchgang();
    if (nachher == vorher) {
        m_ruhig = true;
        m_ruhe = nachher;
    }
}

// The order decides the result. With ET and AT both open, the internal bus takes the external
// bus's value from before AT replaces it with the Akku's output.
void TDatenpfad::durchgangRechnen()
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
    // The ALU works on low bytes only: an output of 300 enters as 44.
    aluA = Akku.ausgang() % 256;
    aluB = internerBus % 256;
    aluRechnen();
    // 10.
    if (m_aluGezeigt != aluErgebnis || m_flagGezeigt != flag) {
        m_aluGezeigt = aluErgebnis;
        m_flagGezeigt = flag;
        ++m_stand;
    }
    // 11.-13. PC and IR take their input after the address path has used their outputs.
    Erg.setEingang(aluErgebnis);
    PC.setEingang(externerBus % 256);
    IR.setEingang(externerBus % 256);
    // Counted only when the value differs; otherwise no pass would ever compare equal to the one
    // before.
    if (m_anzGezeigt != Anz.ausgang()) {
        m_anzGezeigt = Anz.ausgang();
        ++m_stand;
    }
    // 14.
    TorePruefen();
    melden();
}

// Comparisons set only the flag and leave the last result standing; the other operations set only
// the result and leave the flag. With no operation selected the result is 0.
void TDatenpfad::aluRechnen()
{
    const quint16 a = aluA;
    const quint16 b = aluB;
    switch (aluOperation) {
    // Wraps within a byte: 200 + 100 gives 44.
    case AluADD: aluErgebnis = (a + b) % 256; break;
    // Adding 256 first keeps the difference positive: 5 - 7 becomes 254, where the remainder of -2
    // would stay negative.
    case AluSUB: aluErgebnis = quint16((a + 256 - b) % 256); break;
    case AluVGL: flag = a == b ? 1 : 0; break;
    case AluVGR: flag = a > b ? 1 : 0; break;
    case AluVKL: flag = a < b ? 1 : 0; break;
    case AluUND: aluErgebnis = a & b; break;
    // Negates the lowest bit alone, as a truth value: 6 gives 1 and 7 gives 0.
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
        // Also replaces a decoded cell, so setStatusZelle's text lasts only until the next pass
        // that is not skipped.
        setStatusText(QString());
        return;
    }
    if (m_status == TStatus::Warnung)
        return;
    m_status = TStatus::Warnung;
    melden();
}

void TDatenpfad::ETSchalten(bool offen)
{
    // The 0 on closing is needed here, because a pass copies values over open gates but never
    // clears a bus.
    internerBus = offen ? externerBus : 0;
    Aktualisiere();
}

void TDatenpfad::ATSchalten(bool offen)
{
    // If Read is still open when AT closes, the following pass puts the cell's word back in place
    // of this 0.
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
    // Address 0 is set only while IT is closed, so closing PT leaves IR's address standing. On
    // opening, row 0 is selected briefly before PC's row, and the select handler runs for both.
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
        // Handed over before the cell is overwritten, while the old text can still be read. The
        // target is ramAdresse, not the selected row, which may have been chosen separately.
        if (vorZellSchreiben)
            vorZellSchreiben(ramAdresse, m_ram.zelle(ramAdresse));
        m_ram.speichern(ramAdresse, WortText(externerBus));
    }
    Aktualisiere();
}

void TDatenpfad::torSchalten(TTor t, bool offen)
{
    // PT or IT opening onto an address the RAM table has no row for is refused before
    // its button moves or the address path changes: the gate stays closed, address and
    // selected row stay as they were.
    if (offen && (t == TTor::PT || t == TTor::IT))
        adressePruefen((t == TTor::PT ? PC : IR).ausgang());
    // The button moves before the action, because the action's pass reads the gate states.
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

void TDatenpfad::adressePruefen(quint16 adresse)
{
    if (adresse >= TSpeicher::anzahl)
        throw TAbbruch(text(adresseAusserhalb).arg(Dreistellig(adresse)));
}

void TDatenpfad::SetzeAdresse(quint16 adresse)
{
    // The RAM table has no row for it: refused before anything changes.
    adressePruefen(adresse);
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
    // The values stand in the order in which TZustand declares its members, and the registers in
    // the order of TRegister, by which zustandSetzen puts them back.
    TZustand z {externerBus, internerBus, ramAdresse, aluA, aluB, aluErgebnis, flag, aluOperation,
                m_aluGezeigt, m_flagGezeigt, m_anzGezeigt, m_tore, m_toreAktiv, m_zeile,
                {Akku.zustand(), Erg.zustand(), PC.zustand(), IR.zustand(), Anz.zustand()},
                quint8(m_status), {}, {}, {}};
    // Only the texts of the panel's present kind: equal states compare equal.
    if (m_status == TStatus::Text) {
        z.statusText = m_statusText;
    } else if (m_status == TStatus::Zelle) {
        z.statusMnemonic = m_statusMnemonic;
        z.statusWort = m_statusWort;
    }
    return z;
}

// The RAM cells are not part of the state and must be put back separately, with the old texts that
// vorZellSchreiben hands out.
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
    m_tore = z.tore;
    m_toreAktiv = z.toreAktiv;
    m_zeile = z.zeile;
    for (int r = 0; r < int(z.register_.size()); ++r)
        reg(TRegister(r)).zustandSetzen(z.register_[r]);
    m_status = TStatus(z.status);
    m_statusText = z.statusText;
    m_statusMnemonic = z.statusMnemonic;
    m_statusWort = z.statusWort;
    // Written past the setters: counted here, or a pass that must run would be skipped
    // as settled.
    ++m_stand;
    m_ruhig = false;
    melden();
}

void TDatenpfad::torKlick(TTor t)
{
    // Runs on closing as well as on opening, and before the gate moves.
    if (t == TTor::Read && zellenPruefen)
        zellenPruefen();
    torSchalten(t, !tor(t));
    // For a Read gate opened on an invalid cell this is the first pass to run, since
    // LeseTorSchalten returned early; it abandons the action with the cell's message while the
    // gate stays open.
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
    // Numbers above 7 count as no operation, so 8 selects 0 and the result becomes 0.
    aluOperation = operation <= AluNEG ? operation : quint16(AluKeine);
    Aktualisiere();
}
