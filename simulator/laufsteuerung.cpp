// Run control: STEP, the RUN loop with its breakpoints and tempo, STOP, step back, the
// interrupt entry and menu, the refusals while a program runs.
#include "maschine.h"

#include "benutzeraktion.h"
#include "dialoge.h"
#include "pins.h"
#include "texte.h"
#include "zahlen.h"

#include <QScopedValueRollback>

#include <atomic>
#include <chrono>
#include <limits>

void TMaschine::interruptEinstieg()
{
    if (m_zustand.irAnstehend) {
        m_zustand.pc = 0;
        m_zustand.irAnstehend = false;
        m_zustand.irGesperrt = true;
    }
}

void TMaschine::verlaufBeenden()
{
    const bool hatte = !m_verlauf.leer();
    const bool wiederholen = !m_wiederholen.empty();
    m_verlauf.leeren();
    m_wiederholen.clear();
    m_offeneBearbeitung = -1;
    if (hatte)
        emit verlaufBeendet();
    else if (wiederholen)
        emit verlaufGeaendert();
}

void TMaschine::neuerEintrag()
{
    m_offeneBearbeitung = -1;
    m_wiederholen.clear();
}

void TMaschine::zellenBearbeiten(const std::function<void()> &schreiben)
{
    if (!bearbeitungenImVerlauf) {
        // The write ends the history (the constructor's handler).
        schreiben();
        return;
    }
    // A copy that shares the texts: it costs nothing until a cell changes.
    const QStringList vorher = m_speicher.zellen();
    const bool geaendertVorher = m_ram.geaendert();
    m_maschineSchreibt = true;
    try {
        schreiben();
    } catch (...) {
        // What was written before the failure stays written, and can be taken back.
        m_maschineSchreibt = false;
        bearbeitungMerken(vorher, geaendertVorher);
        throw;
    }
    m_maschineSchreibt = false;
    bearbeitungMerken(vorher, geaendertVorher);
}

void TMaschine::bearbeitungMerken(const QStringList &vorher, bool geaendertVorher)
{
    std::vector<TZellText> alt;
    const QStringList &jetzt = m_speicher.zellen();
    for (int a = 0; a < TSpeicher::anzahl; ++a) {
        if (vorher[a] != jetzt[a])
            alt.push_back({quint8(a), vorher[a]});
    }
    if (alt.empty())
        return;
    const bool dieselbeZelle = alt.size() == 1 && alt.front().zelle == m_offeneBearbeitung;
    if (dieselbeZelle && m_verlauf.neuesteIstBearbeitung()) {
        // Typing on in the same cell: the entry keeps what the cell held before the edit.
        m_wiederholen.clear();
        if (jetzt[m_offeneBearbeitung] == m_offeneBearbeitungAlt) {
            // Back to that text (Escape in the editor): the edit is no edit at all.
            TVerlaufEintrag e;
            QString zelle;
            QString anzeige;
            m_verlauf.zuruecknehmen(e, zelle, anzeige);
            m_ram.setGeaendert(e.merker & TVerlaufEintrag::Geaendert);
            m_offeneBearbeitung = -1;
            emit verlaufGeaendert();
        }
        return;
    }
    const bool warLeer = m_verlauf.leer() && m_wiederholen.empty();
    neuerEintrag();
    m_verlauf.bearbeitungAufnehmen(m_zustand, geaendertVorher, alt);
    m_offeneBearbeitung = alt.size() == 1 ? alt.front().zelle : -1;
    if (alt.size() == 1)
        m_offeneBearbeitungAlt = alt.front().text;
    if (warLeer)
        emit verlaufGeaendert();
}

void TMaschine::Wiederholen1Click()
{
    if (arbeitet() || m_wiederholen.empty())
        return;
    std::vector<TZellText> zellen = std::move(m_wiederholen.back());
    m_wiederholen.pop_back();
    auto rest = std::move(m_wiederholen);
    zellenBearbeiten([&] {
        for (const TZellText &z : zellen)
            m_speicher.speichern(z.zelle, z.text);
    });
    m_ram.setGeaendert(true);
    // The edit made again is an entry of its own, and what was taken back before it can
    // still be made again.
    m_offeneBearbeitung = -1;
    m_wiederholen = std::move(rest);
    emit verlaufGeaendert();
}

void TMaschine::Schrittzurueck1Click()
{
    // While a program runs (or a delay waits) there is no instruction to go back to:
    // the item is disabled then.
    if (arbeitet())
        return;
    TVerlaufEintrag e;
    QString zelle;
    QString anzeige;
    std::vector<TZellText> bearbeitet;
    if (!m_verlauf.zuruecknehmen(e, zelle, anzeige, &bearbeitet))
        return;
    m_offeneBearbeitung = -1;
    if (!bearbeitet.empty()) {
        // An edit: its cells and the edited flag as they were; the registers stay.
        std::vector<TZellText> wieder;
        const QScopedValueRollback schreibt(m_maschineSchreibt, true);
        for (const TZellText &z : bearbeitet) {
            wieder.push_back({z.zelle, m_speicher.zelle(z.zelle)});
            m_speicher.speichern(z.zelle, z.text);
        }
        m_ram.setGeaendert(e.merker & TVerlaufEintrag::Geaendert);
        m_wiederholen.push_back(std::move(wieder));
        emit verlaufGeaendert();
        return;
    }
    // An instruction cannot be made again here: what was taken back before it neither.
    m_wiederholen.clear();
    haltTextLoeschen();
    TMaschinenZustand &z = m_zustand;
    z.pc = e.pc;
    z.ruecksprung = e.ruecksprung;
    z.akkuBefehl = e.akkuBefehl;
    z.akkuWert = e.akkuWert;
    z.e1Alt = e.e1Alt;
    z.e1Neu = e.e1Neu;
    z.flag = e.flag;
    // Interrupts stay off while "kein Interrupt" is ticked (chosen since, or "COM aus"):
    // the menu decides whether they may be on, as it does for ret.
    z.irGesperrt = (e.merker & TVerlaufEintrag::IrGesperrt) || m_fenster.interruptWahl == TInterruptWahl::Kein;
    z.irAnstehend = e.merker & TVerlaufEintrag::IrAnstehend;
    z.eingabeLaeuft = e.merker & TVerlaufEintrag::EingabeLaeuft;
    z.weiterZeigen = e.merker & TVerlaufEintrag::WeiterZeigen;
    m_ram.setGeaendert(e.merker & TVerlaufEintrag::Geaendert);
    if (e.merker & TVerlaufEintrag::HatZelle) {
        m_maschineSchreibt = true;
        m_speicher.speichern(e.zelle, zelle);
        m_maschineSchreibt = false;
    }
    if ((e.merker & TVerlaufEintrag::HatAnzeige) && anzeige != m_anzeige) {
        // Not through setAnzeige: the entry before this one must not take this text
        // for what its own instruction found.
        m_anzeige = anzeige;
        emit anzeigeGeaendert(m_anzeige);
    }
    // The line is given again what it had been given before (the level already mapped).
    if (e.merker & TVerlaufEintrag::HatPin)
        ausgangSchreiben(e.pin, e.pinAlt);
}

void TMaschine::haltepunktSetzen(quint16 adresse, bool gesetzt)
{
    if (adresse >= TSpeicher::anzahl || m_haltepunkte.test(adresse) == gesetzt)
        return;
    m_haltepunkte.set(adresse, gesetzt);
    emit haltepunkteGeaendert();
}

void TMaschine::haltepunktUmschalten(quint16 adresse)
{
    haltepunktSetzen(adresse, !haltepunkt(adresse));
}

void TMaschine::haltepunkteLoeschen()
{
    if (m_haltepunkte.none())
        return;
    m_haltepunkte.reset();
    emit haltepunkteGeaendert();
}

bool TMaschine::haltepunktPruefen()
{
    // The first instruction of a RUN is exempt: RUN from a marked cell goes on.
    if (m_ausgefuehrt == 0)
        return false;
    // A pending interrupt would send the next instruction to address 0.
    const quint16 naechste = m_zustand.irAnstehend ? 0 : m_zustand.pc;
    if (!haltepunkt(naechste))
        return false;
    m_fenster.haltText = tr(Texte::haltepunktErreicht).arg(fix3(naechste));
    fensterMelden();
    if (haltepunktErreicht)
        haltepunktErreicht(naechste);
    benutzeraktion(m_dialoge, [this] { StopBtnClick(); });
    return true;
}

void TMaschine::tempoWaehlen(int befehleProSekunde)
{
    m_fenster.tempo = qMax(0, befehleProSekunde);
    // The next instruction of a RUN in progress is due at once; the new tempo follows.
    m_naechsterBefehl = m_pins.elapsedMs();
    fensterMelden();
}

bool TMaschine::tempoWarten(double &bis)
{
    const double jetzt = m_pins.elapsedMs();
    if (jetzt < m_naechsterBefehl) {
        bis = qMin(m_naechsterBefehl, zeitGrenze());
        return true;
    }
    const double abstand = 1000.0 / m_fenster.tempo;
    // Later than a whole interval (a box held the run): the tempo starts afresh here
    // rather than catch up in a burst. Otherwise the instruction counts as begun when it
    // was due, so that the timer's lateness does not add up.
    const double beginn = jetzt - m_naechsterBefehl > abstand ? jetzt : m_naechsterBefehl;
    m_naechsterBefehl = beginn + abstand;
    return false;
}

void TMaschine::haltTextLoeschen()
{
    if (m_fenster.haltText.isEmpty())
        return;
    m_fenster.haltText.clear();
    fensterMelden();
}

void TMaschine::StepBtnClick()
{
    haltTextLoeschen();
    neuerEintrag();
    verlaufBeginnen();
    interruptEinstieg();
    m_schrittBefehl = true;
    try {
        befehlBeginnen(m_zustand.pc);
    } catch (...) {
        m_schrittBefehl = false;
        throw;
    }
    if (!m_verzoegerung.aktiv) {
        schrittAbschliessen();
        return;
    }
    if (selbstAntreiben) {
        verzoegerungAbwarten();
        schrittAbschliessen();
    }
}

void TMaschine::schrittAbschliessen()
{
    m_schrittBefehl = false;
    m_zustand.pc = quint16(m_zustand.pc + 1);
    m_zustand.ruecksprung = m_zustand.pc;
    setAnzeige(QLatin1String("P   .") + fix3(m_zustand.pc));
    m_zustand.eingabeLaeuft = false;
}

void TMaschine::RunBtnClick()
{
    if (m_pins.comNr() != 0) {
        if (m_zustand.irGesperrt)
            setLabel2(tr(Texte::irAus));
        else if (m_zustand.irTyp == 2)
            setLabel2(tr(Texte::irLH));
        else if (m_zustand.irTyp == 1)
            setLabel2(tr(Texte::irHL));
    }
    if (com_noetig() && m_pins.comNr() == 0) {
        m_dialoge.fehler(tr(Texte::laufVerweigert));
        return;
    }
    haltTextLoeschen();
    m_zustand.irAnstehend = false;
    m_zustand.gestoppt = false;
    // RUN pressed while a program runs restarts it in place: the run goes on.
    if (m_laeuft)
        return;

    m_laeuft = true;
    neuerEintrag();
    m_schrittBefehl = false;
    m_ausgefuehrt = 0;
    m_laufStart = m_pins.elapsedMs();
    m_naechsterBefehl = m_laufStart;
    if (selbstAntreiben)
        bisZumHalt();
}

qint64 TMaschine::bisZumHalt()
{
    qint64 befehle = 0;
    while (arbeitet()) {
        const TScheibe s = scheibe(std::numeric_limits<double>::infinity());
        befehle += s.befehle;
        if (s.ende == TScheibenEnde::Warten)
            m_pins.warteBis(s.bisMs);
    }
    return befehle;
}

TMaschine::TScheibe TMaschine::scheibe(double budgetMs)
{
    if (m_verzoegerung.aktiv) {
        double bis = 0;
        if (!verzoegerungBeenden(bis))
            return {TScheibenEnde::Warten, bis};
        if (m_schrittBefehl) {
            schrittAbschliessen();
        } else {
            nachLaufBefehl();
            if (m_zustand.gestoppt)
                laufAbschliessen();
        }
        // The instruction that waited has ended: input that came meanwhile runs now,
        // before the next instruction, as it would have between the two.
        return {m_laeuft ? TScheibenEnde::Budget : TScheibenEnde::Fertig, 0, 1};
    }
    if (!m_laeuft)
        return {};
    return laufScheibe(budgetMs);
}

TMaschine::TScheibe TMaschine::laufScheibe(double budgetMs)
{
    using Uhr = std::chrono::steady_clock;
    const bool einzeln = budgetMs <= 0;
    const bool mitBudget = budgetMs < std::numeric_limits<double>::infinity();
    const Uhr::time_point ende = mitBudget ? Uhr::now() + std::chrono::duration_cast<Uhr::duration>(
                                                               std::chrono::duration<double, std::milli>(budgetMs))
                                           : Uhr::time_point::max();
    // The instructions run in blocks: the tests that a plain RUN passes every time (the
    // limits, the budget's clock) are made between two blocks, not for each instruction.
    // A block ends early when the machine stops or a delay begins. At a tempo, with
    // breakpoints, for a single instruction, and with a time limit on a real clock (which
    // moves during an instruction), a block is one instruction. A simulated clock moves
    // only in a delay, which ends its block: there the time limit tested between blocks
    // is tested before every instruction.
    constexpr qint64 befehleJeBlock = 256;
    // The budget's clock is read after so many instructions: reading it costs more than
    // one (single instructions at a tempo or with breakpoints would otherwise read it
    // every time).
    qint64 bisZumBlick = befehleJeBlock;
    const bool zeitJeBefehl = laufZeitGrenze >= 0 && !m_pins.zeitSimuliert();
    const qint64 anfang = m_ausgefuehrt;
    try {
        while (!m_zustand.gestoppt) {
            if (laufGrenze >= 0 && m_ausgefuehrt >= laufGrenze) {
                grenzeErreicht();
                break;
            }
            if (laufZeitGrenze >= 0 && m_pins.elapsedMs() >= zeitGrenze()) {
                grenzeErreicht();
                break;
            }
            qint64 block = befehleJeBlock;
            if (einzeln || zeitJeBefehl || m_fenster.tempo > 0 || m_haltepunkte.any()) {
                block = 1;
                if (m_fenster.tempo > 0) {
                    double bis = 0;
                    if (tempoWarten(bis))
                        return {TScheibenEnde::Warten, bis, m_ausgefuehrt - anfang};
                }
                if (m_haltepunkte.any() && haltepunktPruefen())
                    break;
            } else if (laufGrenze >= 0) {
                block = qMin(block, laufGrenze - m_ausgefuehrt);
            }
            const qint64 gelaufen = befehlsBlock(block);
            m_ausgefuehrt += gelaufen;
            if (m_verzoegerung.aktiv) {
                double bis = 0;
                if (!verzoegerungBeenden(bis))
                    return {TScheibenEnde::Warten, bis, m_ausgefuehrt - anfang - 1};
                nachLaufBefehl();
            }
            if (einzeln && !m_zustand.gestoppt)
                return {TScheibenEnde::Budget, 0, 1};
            if (mitBudget && (bisZumBlick -= gelaufen) <= 0) {
                bisZumBlick = befehleJeBlock;
                if (!m_zustand.gestoppt && Uhr::now() >= ende)
                    return {TScheibenEnde::Budget, 0, m_ausgefuehrt - anfang};
            }
        }
    } catch (...) {
        // A cell that does not convert ends the run at once; the message is shown
        // at the boundary of the user action.
        m_zustand.gestoppt = true;
        m_laeuft = false;
        throw;
    }
    laufAbschliessen();
    return {TScheibenEnde::Fertig, 0, m_ausgefuehrt - anfang};
}

void TMaschine::laufAbschliessen()
{
    m_laeuft = false;
    m_zustand.eingabeLaeuft = false;
}

void TMaschine::grenzeErreicht()
{
    if (limitErreicht)
        limitErreicht();
    benutzeraktion(m_dialoge, [this] { StopBtnClick(); });
}

void TMaschine::StopBtnClick()
{
    m_zustand.gestoppt = true;
    const auto befehl = quint16(befehllesen(0));
    const auto wert = quint16(wertlesen(0));
    setAnzeige(QLatin1Char('C') + speicherwort(befehl, wert));
}

void TMaschine::keinInterrupt1Click()
{
    m_fenster.interruptWahl = TInterruptWahl::Kein;
    m_zustand.irGesperrt = true;
    setLabel2(tr(Texte::irAus));
}

void TMaschine::InterruptHLClick()
{
    if (m_zustand.gewaehlterPort == 0)
        return;
    m_fenster.interruptWahl = TInterruptWahl::HL;
    m_zustand.irGesperrt = false;
    m_zustand.irTyp = 1;
    setLabel2(tr(Texte::irHL));
}

void TMaschine::InterruptLHClick()
{
    if (m_zustand.gewaehlterPort == 0)
        return;
    m_fenster.interruptWahl = TInterruptWahl::LH;
    m_zustand.irGesperrt = false;
    m_zustand.irTyp = 2;
    setLabel2(tr(Texte::irLH));
}

bool TMaschine::RAMGridClick()
{
    if (m_zustand.gestoppt)
        return true;
    m_dialoge.warnung(tr(Texte::tabelleWaehrendLauf));
    StopBtnClick();
    return false;
}

bool TMaschine::assemblerErlaubt()
{
    if (m_zustand.gestoppt)
        return true;
    m_dialoge.fehler(tr(Texte::assemblerWaehrendLauf));
    return false;
}

bool TMaschine::schliessenErlaubt()
{
    if (m_zustand.gestoppt)
        return true;
    m_dialoge.warnung(tr(Texte::schliessenWaehrendLauf));
    return false;
}
