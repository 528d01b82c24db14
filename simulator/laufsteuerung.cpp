// Run control: STEP, the RUN loop, STOP, the interrupt entry and menu, the refusals
// while a program runs.
#include "maschine.h"

#include "benutzeraktion.h"
#include "dialoge.h"
#include "pins.h"
#include "texte.h"
#include "zahlen.h"

#include <atomic>

void TMaschine::interruptEinstieg()
{
    if (irAnstehend) {
        pc = 0;
        irAnstehend = false;
        irGesperrt = true;
    }
}

void TMaschine::StepBtnClick()
{
    interruptEinstieg();
    ausfuehren(pc);
    pc = quint16(pc + 1);
    ruecksprung = pc;
    setAnzeige(QLatin1String("P   .") + fix3(pc));
    eingabeLaeuft = false;
}

void TMaschine::RunBtnClick()
{
    if (m_pins.comNr() != 0) {
        if (irGesperrt)
            setLabel2(tr(Texte::irAus));
        else if (irTyp == 2)
            setLabel2(tr(Texte::irLH));
        else if (irTyp == 1)
            setLabel2(tr(Texte::irHL));
    }
    if (com_noetig() && m_pins.comNr() == 0) {
        m_dialoge.fehler(tr(Texte::laufVerweigert));
        return;
    }
    irAnstehend = false;
    gestoppt = false;
    // RUN pressed while the loop already runs (from the event processing between two
    // instructions) restarts it in place: the loop below is already on the stack.
    if (m_laeuft)
        return;

    m_laeuft = true;
    qint64 ausgefuehrt = 0;
    try {
        do {
            if (laufGrenze >= 0 && ausgefuehrt >= laufGrenze) {
                grenzeErreicht();
                break;
            }
            if (irAnstehend) // tested here: a call per instruction costs more than the test
                interruptEinstieg();
            ausfuehren(pc);
            ++ausgefuehrt;
            if (!gestoppt) {
                pc = quint16(pc + 1);
                // A compiler barrier only: without it the two neighbouring stores become
                // one vector store, and the next step's load of pc waits longer behind
                // it (the RUN loop measured about a third slower).
                std::atomic_signal_fence(std::memory_order_seq_cst);
                ruecksprung = pc;
            }
            if (zwischenBefehlen)
                zwischenBefehlen();
        } while (!gestoppt);
    } catch (...) {
        // A cell that does not convert ends the run at once; the message is shown
        // at the boundary of the user action.
        gestoppt = true;
        m_laeuft = false;
        throw;
    }
    m_laeuft = false;
    eingabeLaeuft = false;
}

void TMaschine::grenzeErreicht()
{
    if (limitErreicht)
        limitErreicht();
    benutzeraktion(m_dialoge, [this] { StopBtnClick(); });
}

void TMaschine::StopBtnClick()
{
    gestoppt = true;
    const auto befehl = quint16(befehllesen(0));
    const auto wert = quint16(wertlesen(0));
    setAnzeige(QLatin1Char('C') + speicherwort(befehl, wert));
}

void TMaschine::keinInterrupt1Click()
{
    m_fenster.interruptWahl = TInterruptWahl::Kein;
    irGesperrt = true;
    setLabel2(tr(Texte::irAus));
}

void TMaschine::InterruptHLClick()
{
    if (gewaehlterPort == 0)
        return;
    m_fenster.interruptWahl = TInterruptWahl::HL;
    irGesperrt = false;
    irTyp = 1;
    setLabel2(tr(Texte::irHL));
}

void TMaschine::InterruptLHClick()
{
    if (gewaehlterPort == 0)
        return;
    m_fenster.interruptWahl = TInterruptWahl::LH;
    irGesperrt = false;
    irTyp = 2;
    setLabel2(tr(Texte::irLH));
}

bool TMaschine::RAMGridClick()
{
    if (gestoppt)
        return true;
    m_dialoge.warnung(tr(Texte::tabelleWaehrendLauf));
    StopBtnClick();
    return false;
}

bool TMaschine::assemblerErlaubt()
{
    if (gestoppt)
        return true;
    m_dialoge.fehler(tr(Texte::assemblerWaehrendLauf));
    return false;
}

bool TMaschine::schliessenErlaubt()
{
    if (gestoppt)
        return true;
    m_dialoge.warnung(tr(Texte::schliessenWaehrendLauf));
    return false;
}
