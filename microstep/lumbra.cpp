#include "lumbra.h"

#include "abbruch.h"
#include "benutzeraktion.h"
#include "dialoge.h"
#include "lumbratexte.h"
#include "speicher.h"
#include "wortregeln.h"
#include "zeitbasis.h"

#include <QScopeGuard>

#include <optional>

using namespace LumbraTexte;

TLumbra::TLumbra(IDialoge &dialoge, IZeitbasis &zeit, QObject *parent)
    : QObject(parent),
      m_dialoge(dialoge),
      m_zeit(zeit),
      m_ram(dialoge),
      m_datenpfad(m_ram.speicher()),
      m_steuerwerk(m_datenpfad),
      m_verlauf(m_datenpfad, m_steuerwerk),
      m_editor(m_mikrocode)
{
    m_ram.titel = text(titel);
    m_ram.sichernFrage = text(sichernFrage);
    m_ram.neuImTitel = false;
    m_ram.oeffnenGiltAlsGesichert = true;
    // A file just loaded is checked cell by cell, then the machine starts afresh.
    m_ram.geladen = [this] {
        // New cells: the marks of the old ones go.
        m_haltepunkte.reset();
        emit haltepunkteGeaendert();
        RAMGridExit();
        ResetBtnClick();
    };
    m_datenpfad.zellenPruefen = [this] { RAMGridExit(); };
    m_datenpfad.zeileGewaehlt = [this](int zelle) { RAMGridSelectCell(zelle); };

    connect(&m_ram, &TRamDokument::dateiGeaendert, this, &TLumbra::fensterMelden);
    connect(&m_datenpfad, &TDatenpfad::geaendert, this, &TLumbra::anzeigeGeaendert);
    connect(&m_steuerwerk, &TSteuerwerk::geaendert, this, &TLumbra::anzeigeGeaendert);
    // A register's change reaches the window through the pass that follows it (every
    // change of the data path ends in one); its panel hears the register itself.
    connect(&m_ram.speicher(), &TSpeicher::zelleGeaendert, this, &TLumbra::anzeigeGeaendert);
    connect(&m_ram.speicher(), &TSpeicher::alleGeaendert, this, &TLumbra::anzeigeGeaendert);
    fensterMelden();
}

void TLumbra::pauseBeginnen(double ms)
{
    m_pause = true;
    m_pauseBis = m_zeit.elapsedMs() + ms;
    if (!selbstAntreiben)
        return;
    m_zeit.warteBis(m_pauseBis);
    pauseWeiter();
}

bool TLumbra::pauseWeiter()
{
    if (!m_pause)
        return true;
    if (m_zeit.elapsedMs() < m_pauseBis)
        return false;
    m_pause = false;
    m_steuerwerk.Grundschritt();
    return true;
}

void TLumbra::fensterMelden()
{
    const bool da = m_steuerwerk.mikrocodeDa();
    m_fenster.titel = m_ram.fensterTitel();
    m_fenster.mikrocodeDa = da;
    m_fenster.werkzeugleisteAktiv = m_werkzeugleiste;
    m_fenster.mikroschrittAktiv = m_mikroschritt && da;
    m_fenster.startAktiv = m_start && da;
    m_fenster.resetAktiv = m_reset && da;
    m_fenster.resetMenueAktiv = da;
    m_fenster.programmStartenAktiv = da;
    m_fenster.befehlAktiv = m_mikroschritt && da;
    m_fenster.zurueckAktiv = !m_verlauf.leer() && !m_fenster.taktLaeuft;
    m_fenster.wiederholenAktiv = !m_wiederholen.empty() && !m_fenster.taktLaeuft;
    m_fenster.eigenerMikrocode = m_mikrocodeDateien.eigeneDa();
    if (m_fenster == m_gemeldet)
        return;
    m_gemeldet = m_fenster;
    emit fensterGeaendert();
}

// ---- start-up ------------------------------------------------------------------------

void TLumbra::FormActivate()
{
    TSteuerwerk::TSammeln b(m_steuerwerk);
    m_version = versionLesen ? versionLesen() : QString();
    m_ram.titel = text(titel) + m_version;
    m_ram.setGeaendert(false);
    m_datenpfad.flag = 0;
    MikrocodeLaden();
    m_datenpfad.internerBus = 0;
    m_datenpfad.externerBus = 0;
    m_datenpfad.ramAdresse = 127;
    m_datenpfad.aluOperation = AluKeine;
    // No file, nothing edited, "00.000" in every cell, no marks, no history.
    m_ram.neu();
    m_haltepunkte.reset();
    emit haltepunkteGeaendert();
    verlaufBeenden();
    m_fenster.haltText.clear();
    fensterMelden();
    pauseBeginnen(2000);
}

void TLumbra::MikrocodeLaden()
{
    const bool gelesen = benutzeraktion(m_dialoge, [this] { m_mikrocode.AllesLaden(mikrocodeDatei); });
    if (gelesen) {
        m_steuerwerk.tabellenFuellen(m_mikrocode);
        // Another microcode: the states before it cannot be reached with it.
        verlaufBeenden();
    }
    fensterMelden();
}

// ---- data path ----------------------------------------------------------------------

template<typename F>
void TLumbra::gemerkt(F &&handlung)
{
    if (m_merkTiefe > 0) {
        handlung();
        return;
    }
    ++m_merkTiefe;
    neuerEintrag();
    haltTextLoeschen();
    const bool warLeer = m_verlauf.leer();
    m_verlauf.aufnehmen();
    m_datenpfad.wegeBeginnen();
    const auto ende = qScopeGuard([this, warLeer] {
        m_verlauf.verwerfenWennUnveraendert();
        --m_merkTiefe;
        if (warLeer != m_verlauf.leer())
            fensterMelden();
    });
    handlung();
}

void TLumbra::ETBtnClick() { gemerkt([this] { m_datenpfad.ETBtnClick(); }); }
void TLumbra::ATBtnClick() { gemerkt([this] { m_datenpfad.ATBtnClick(); }); }
void TLumbra::PTBtnClick() { gemerkt([this] { m_datenpfad.PTBtnClick(); }); }
void TLumbra::ITBtnClick() { gemerkt([this] { m_datenpfad.ITBtnClick(); }); }
void TLumbra::ErgTBtnClick() { gemerkt([this] { m_datenpfad.ErgTBtnClick(); }); }
void TLumbra::ReadBtnClick() { gemerkt([this] { m_datenpfad.ReadBtnClick(); }); }
void TLumbra::WriteBtnClick() { gemerkt([this] { m_datenpfad.WriteBtnClick(); }); }
void TLumbra::AkkuClick() { gemerkt([this] { m_datenpfad.AkkuClick(); }); }
void TLumbra::ErgClick() { gemerkt([this] { m_datenpfad.ErgClick(); }); }
void TLumbra::PCClick() { gemerkt([this] { m_datenpfad.PCClick(); }); }
void TLumbra::IRClick() { gemerkt([this] { m_datenpfad.IRClick(); }); }
void TLumbra::AnzClick() { gemerkt([this] { m_datenpfad.AnzClick(); }); }
void TLumbra::PCMouseDown(bool rechteTaste) { gemerkt([&] { m_datenpfad.PCMouseDown(rechteTaste); }); }
void TLumbra::ALUBoxClick(quint16 operation) { gemerkt([&] { m_datenpfad.ALUBoxClick(operation); }); }

// ---- sequencer and clock -------------------------------------------------------------

void TLumbra::trigger()
{
    if (!m_steuerwerk.mikrocodeDa())
        return;
    // Every trigger is recorded on its own, also within STEP:N and "Befehl ausführen".
    neuerEintrag();
    haltTextLoeschen();
    const bool warLeer = m_verlauf.leer();
    m_verlauf.aufnehmen();
    try {
        m_steuerwerk.EinzelschrittBtnClick();
    } catch (const TAbbruch &) {
        m_verlauf.verwerfenWennUnveraendert();
        if (warLeer != m_verlauf.leer())
            fensterMelden();
        // A failing trigger would fail again at every tick: the clock stops first.
        if (m_fenster.taktLaeuft)
            StopBtnClick();
        throw;
    }
    if (warLeer)
        fensterMelden();
}

bool TLumbra::amHaltepunkt()
{
    // The fetch begins: MPCClear (or a dispatch to code 0) left the counter at 1.
    const quint16 pc = m_datenpfad.PC.registerInhalt();
    if (m_steuerwerk.mpcZaehler() != 1 || !haltepunkt(pc))
        return false;
    m_fenster.haltText = text(haltepunktBei).arg(Dreistellig(pc));
    fensterMelden();
    return true;
}

void TLumbra::Befehlausfuehren1Click()
{
    if (!m_steuerwerk.mikrocodeDa())
        return;
    // In the window a machine that comes back to the state it had one or two triggers
    // before stays in that loop for ever (the shipped microcode dispatches a hlt to itself,
    // two micro-steps a round): it stops there instead of running on to the limit. tk3
    // keeps the limit, so that its records and BACK stay as they were.
    struct TStand
    {
        TDatenpfad::TZustand dp;
        TSteuerwerk::TZustand sw;
        bool operator==(const TStand &) const = default;
    };
    const auto stand = [this] {
        TStand s{m_datenpfad.zustand(), m_steuerwerk.zustand()};
        s.dp.toreAktiv = 0; // which gates count as active is the drawing's, not the machine's
        return s;
    };
    std::optional<TStand> zuvor[2];
    bool kreist = false;
    for (int i = 0; i < befehlHoechstens && !kreist; ++i) {
        trigger();
        if (m_steuerwerk.mpcZaehler() == 1) {
            amHaltepunkt();
            return;
        }
        if (ausfuehrlicheMeldungen) {
            const TStand jetzt = stand();
            kreist = jetzt == zuvor[0] || jetzt == zuvor[1];
            zuvor[1] = zuvor[0];
            zuvor[0] = jetzt;
        }
    }
    if (!ausfuehrlicheMeldungen)
        return;
    const quint16 pc = m_datenpfad.PC.registerInhalt();
    const bool hlt = m_datenpfad.zelleGueltig(pc) && *speicher().felder(pc).befehl == 1;
    const QString meldung = hlt      ? text(befehlHlt).arg(Dreistellig(pc))
                            : kreist ? text(befehlKreist).arg(Dreistellig(pc))
                                     : text(befehlOhneEnde).arg(befehlHoechstens).arg(Dreistellig(pc));
    m_dialoge.meldung({TMeldungsArt::Information, meldung, KnopfOk});
}

void TLumbra::Mikroschrittzurueck1Click()
{
    const int zelle = m_verlauf.neuesteBearbeitung();
    const QString text = zelle >= 0 ? speicher().zelle(quint16(zelle)) : QString();
    if (!m_verlauf.zurueck())
        return;
    m_offeneBearbeitung = -1;
    haltTextLoeschen();
    if (zelle >= 0) {
        // An edit: it can be made again. The edited flag stays: the cells still differ
        // from the file as far as anyone knows.
        m_wiederholen.push_back({quint16(zelle), text});
    } else {
        // A step cannot be made again here: what was taken back before it neither.
        m_wiederholen.clear();
    }
    fensterMelden();
}

void TLumbra::Wiederholen1Click()
{
    if (m_wiederholen.empty() || m_pause || m_fenster.taktLaeuft)
        return;
    const TWiederholung w = m_wiederholen.back();
    m_wiederholen.pop_back();
    m_verlauf.bearbeitungAufnehmen(w.zelle, speicher().zelle(w.zelle));
    speicher().speichern(w.zelle, w.text);
    m_ram.setGeaendert(true);
    m_offeneBearbeitung = -1;
    fensterMelden();
}

void TLumbra::verlaufBeenden()
{
    const bool hatte = !m_verlauf.leer() || !m_wiederholen.empty();
    m_verlauf.leeren();
    m_wiederholen.clear();
    m_offeneBearbeitung = -1;
    if (hatte)
        fensterMelden();
}

void TLumbra::neuerEintrag()
{
    m_offeneBearbeitung = -1;
    if (!m_wiederholen.empty()) {
        m_wiederholen.clear();
        fensterMelden();
    }
}

void TLumbra::haltTextLoeschen()
{
    if (m_fenster.haltText.isEmpty())
        return;
    m_fenster.haltText.clear();
    fensterMelden();
}

bool TLumbra::haltepunkt(int zelle) const
{
    return zelle >= 0 && zelle < int(m_haltepunkte.size()) && m_haltepunkte.test(size_t(zelle));
}

void TLumbra::haltepunktUmschalten(int zelle)
{
    if (zelle < 0 || zelle >= int(m_haltepunkte.size()))
        return;
    m_haltepunkte.flip(size_t(zelle));
    emit haltepunkteGeaendert();
}

void TLumbra::EinzelschrittBtnClick()
{
    trigger();
}

void TLumbra::tick()
{
    // A tick inside a pause is dropped: the clock ticks again.
    if (!m_fenster.taktLaeuft || m_pause)
        return;
    trigger();
    if (amHaltepunkt()) {
        // The clock stops the way it was started: "Start" disabled the tool bar.
        if (!m_werkzeugleiste)
            StopBtnClick();
        else
            Programmbeenden1Click();
    }
}

void TLumbra::ResetBtnClick()
{
    verlaufBeenden();
    haltTextLoeschen();
    m_steuerwerk.ResetBeginnen();
    pauseBeginnen(300);
}

void TLumbra::StartBtnClick()
{
    m_fenster.taktLaeuft = true;
    m_werkzeugleiste = false;
    m_mikroschritt = false;
    m_reset = false;
    m_start = false;
    fensterMelden();
}

void TLumbra::StopBtnClick()
{
    m_fenster.taktLaeuft = false;
    m_werkzeugleiste = true;
    m_mikroschritt = true;
    m_reset = true;
    m_start = true;
    fensterMelden();
}

void TLumbra::TaktrateChange(int rate)
{
    m_fenster.taktrate = qBound(1, rate, 20);
    m_fenster.taktIntervall = 1000 / m_fenster.taktrate;
    fensterMelden();
}

void TLumbra::Programmstarten1Click()
{
    m_fenster.taktLaeuft = true;
    fensterMelden();
}

void TLumbra::Programmbeenden1Click()
{
    m_fenster.taktLaeuft = false;
    fensterMelden();
}

// ---- RAM table -----------------------------------------------------------------------

void TLumbra::zeileWaehlen(int zelle)
{
    gemerkt([&] { m_datenpfad.zeileWaehlen(zelle); });
}

void TLumbra::RAMGridSelectCell(int zelle)
{
    if (!m_datenpfad.zelleGueltig(zelle))
        return;
    const qint32 code = *speicher().felder(quint16(zelle)).befehl;
    // A negative opcode names no code: it shows an empty mnemonic, as a code the
    // microcode file has no entry for. The text is made only when the panel is shown:
    // the address path selects a row in nearly every pass of a running sequencer.
    m_datenpfad.setStatusZelle(code >= 0 ? m_mikrocode.mnemonics.value(code) : QString(), m_datenpfad.zellText(zelle));
}

void TLumbra::RAMGridExit()
{
    m_datenpfad.setStatusText(QString());
    bool alleGut = true;
    for (int n = 0; n < TSpeicher::anzahl; ++n) {
        if (!m_datenpfad.zelleGueltig(n)) {
            alleGut = false;
            QString meldung = text(zelleFalsch).arg(Dreistellig(quint16(n)));
            if (ausfuehrlicheMeldungen)
                meldung += QLatin1Char('\r') + text(zelleGrenzen);
            m_dialoge.fehler(meldung);
        }
    }
    m_mikroschritt = alleGut;
    m_start = alleGut;
    fensterMelden();
}

void TLumbra::RAMGridSetEditText(int zelle, const QString &text)
{
    // Inside a pause the machine is inside a step: the text is not taken (the table
    // then shows the cell's text again).
    if (m_pause || zelle < 0 || zelle >= TSpeicher::anzahl)
        return;
    const auto adresse = quint16(zelle);
    if (!bearbeitungenImVerlauf) {
        speicher().speichern(adresse, text);
        m_ram.setGeaendert(true);
        verlaufBeenden();
        return;
    }
    const QString alt = speicher().zelle(adresse);
    if (alt == text)
        return;
    if (zelle == m_offeneBearbeitung && m_verlauf.neuesteBearbeitung() == zelle) {
        // Typing on in the same cell joins its entry, which keeps the text from before.
        if (!m_wiederholen.empty()) {
            m_wiederholen.clear();
            fensterMelden();
        }
        if (text == m_offeneBearbeitungAlt) {
            // Back to that text (Escape in the editor): the edit is no edit at all.
            m_verlauf.zurueck();
            m_offeneBearbeitung = -1;
            fensterMelden();
            return;
        }
        speicher().speichern(adresse, text);
        m_ram.setGeaendert(true);
        return;
    }
    neuerEintrag();
    m_verlauf.bearbeitungAufnehmen(adresse, alt);
    m_offeneBearbeitung = zelle;
    m_offeneBearbeitungAlt = alt;
    speicher().speichern(adresse, text);
    m_ram.setGeaendert(true);
    fensterMelden();
}

void TLumbra::RAMGridKeyPress(QChar taste)
{
    if (taste != QLatin1Char('\r'))
        return;
    gemerkt([this] {
        RAMGridExit();
        if (m_datenpfad.zeile() < TSpeicher::anzahl - 1)
            m_datenpfad.zeileWaehlen(m_datenpfad.zeile() + 1);
    });
}

// ---- files and closing -----------------------------------------------------------------

void TLumbra::ffnen1Click()
{
    m_ram.oeffnen();
}

void TLumbra::dateiOeffnen(const QString &pfad)
{
    m_ram.laden(pfad);
}

void TLumbra::Speichern1Click()
{
    m_ram.speichern();
}

void TLumbra::Speichernunter1Click()
{
    m_ram.speichernUnter();
}

bool TLumbra::FormCloseQuery()
{
    if (m_fenster.taktLaeuft || m_pause) {
        m_dialoge.warnung(text(schliessenVerweigert));
        return false;
    }
    return true;
}

bool TLumbra::FormClose()
{
    return m_ram.sichernFragen();
}

// ---- microcode editor ------------------------------------------------------------------

void TLumbra::mikrocodeEditorOeffnen()
{
    m_mikrocodeDateien.editorOeffnen();
}

bool TLumbra::mikrocodeEditorSpeichern()
{
    return m_mikrocodeDateien.speichern();
}

void TLumbra::Mikrocodebearbeiten(bool ok)
{
    if (!ok)
        return;
    m_steuerwerk.tabellenFuellen(m_mikrocode);
    verlaufBeenden();
    fensterMelden();
}

// ---- hints -------------------------------------------------------------------------------

QString TLumbra::hinweisText(THinweisElement element)
{
    switch (element) {
    case THinweisElement::Fenster: return QString();
    case THinweisElement::ETBtn: return text(hinweisET);
    case THinweisElement::ATBtn: return text(hinweisAT);
    case THinweisElement::PTBtn: return text(hinweisPT);
    case THinweisElement::ITBtn: return text(hinweisIT);
    case THinweisElement::ErgTBtn: return text(hinweisErgT);
    case THinweisElement::ReadBtn: return text(hinweisRead);
    case THinweisElement::WriteBtn: return text(hinweisWrite);
    case THinweisElement::Akku: return text(hinweisAkku);
    case THinweisElement::Erg: return text(hinweisErg);
    case THinweisElement::PC: return text(hinweisPC);
    case THinweisElement::IR: return text(hinweisIR);
    case THinweisElement::Anz: return text(hinweisAnz);
    case THinweisElement::ALU: return text(hinweisALU);
    case THinweisElement::Zaehler: return text(hinweisZaehler);
    case THinweisElement::MikroCodeEdit: return text(hinweisMikroCode);
    case THinweisElement::Mikroschritt: return text(hinweisMikroschritt);
    case THinweisElement::Reset: return text(hinweisReset);
    case THinweisElement::Start: return text(hinweisStart);
    case THinweisElement::Stopp: return text(hinweisStopp);
    }
    return QString();
}

void TLumbra::Hinweis(THinweisElement element)
{
    m_fenster.hinweis = hinweisText(element);
    fensterMelden();
}
