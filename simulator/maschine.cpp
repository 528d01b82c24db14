// The machine's state and what the window shows of it (display, fenster()), and the
// machine step: ausfuehren with its 22 instructions, Fehler and the edge test.
#include "maschine.h"

#include "dialoge.h"
#include "pins.h"
#include "texte.h"
#include "zahlen.h"


TMaschine::TMaschine(IPins &pins, IDialoge &dialoge, QObject *parent)
    : QObject(parent), m_ram(dialoge), m_speicher(m_ram.speicher()), m_pins(pins), m_dialoge(dialoge)
{
    m_ram.sichernFrage = tr(Texte::sichernFrage);
    // Opening a file leaves the edited flag as it was: the question at closing still
    // comes for edits made before.
    m_ram.oeffnenGiltAlsGesichert = false;
    m_ram.neuImTitel = true;
    connect(&m_ram, &TRamDokument::dateiGeaendert, this, &TMaschine::fensterMelden);
    // Cells written by anyone but the instructions and step back (the table, INP, a
    // file, "RAM löschen", the assembler) end the history: what came before no longer
    // leads to this memory.
    const auto fremdGeschrieben = [this] {
        if (!m_maschineSchreibt)
            verlaufBeenden();
    };
    connect(&m_speicher, &TSpeicher::zelleGeaendert, this, fremdGeschrieben);
    connect(&m_speicher, &TSpeicher::alleGeaendert, this, fremdGeschrieben);
    // The breakpoints belong to the program that was in the cells.
    m_ram.geladen = [this] { haltepunkteLoeschen(); };
}

void TMaschine::zustandEinrichten(const std::function<void(TMaschinenZustand &)> &aenderung)
{
    aenderung(m_zustand);
}

void TMaschine::setAnzeige(const QString &text)
{
    if (m_anzeige == text)
        return;
    m_verlauf.anzeigeMerken(m_anzeige);
    m_anzeige = text;
    emit anzeigeGeaendert(m_anzeige);
}

void TMaschine::setLabel2(const QString &text)
{
    m_fenster.label2 = text;
    fensterMelden();
}

void TMaschine::fensterMelden()
{
    m_fenster.titel = m_ram.fensterTitel();
    if (m_fenster == m_gemeldet)
        return;
    m_gemeldet = m_fenster;
    emit fensterGeaendert();
}

void TMaschine::Fehler(quint16 code)
{
    setAnzeige(QLatin1String("F   .") + fix3(code));
    m_zustand.gestoppt = true;
    m_zustand.eingabeLaeuft = false;
}

// Inline (only this file calls it): most instructions check an address, and the call
// cost as much as the rest of the check.
inline bool TMaschine::adresseGueltig(quint16 a)
{
    if (a > m_zustand.letzteAdresse) {
        Fehler(3);
        return false;
    }
    return true;
}

void TMaschine::befehlSpeichern(quint16 adresse, const QString &text)
{
    if (!m_verlauf.leer())
        m_verlauf.zelleMerken(adresse, m_speicher.zelle(adresse));
    m_maschineSchreibt = true;
    m_speicher.speichern(adresse, text);
    m_maschineSchreibt = false;
}

void TMaschine::akkuSpeichern(quint16 adresse)
{
    if (!m_verlauf.leer())
        m_verlauf.zelleMerken(adresse, m_speicher.zelle(adresse));
    m_maschineSchreibt = true;
    m_speicher.wortSpeichern(adresse, m_zustand.akkuBefehl, m_zustand.akkuWert);
    m_maschineSchreibt = false;
}

void TMaschine::ausgangSchreiben(int nr, qint32 wert)
{
    m_ausgaenge[std::size_t(nr)] = wert;
    m_pins.schreibeA(nr, wert);
}

void TMaschine::springen(quint16 ziel)
{
    // The caller advances pc after the instruction, so a jump lands one before.
    m_zustand.pc = quint16(ziel - 1);
}

void TMaschine::flankeTesten()
{
    TMaschinenZustand &z = m_zustand;
    if ((z.e1Alt > z.e1Neu && z.irTyp == 2) || (z.e1Alt < z.e1Neu && z.irTyp == 1)) {
        z.irAnstehend = true;
        z.e1Alt = z.e1Neu;
    }
}

void TMaschine::ausfuehren(quint16 adresse)
{
    befehlBeginnen(adresse);
    if (m_verzoegerung.aktiv)
        verzoegerungAbwarten();
}

// Inlined into its two callers below: the block of a RUN then calls nothing for the
// common instructions.
Q_ALWAYS_INLINE void TMaschine::befehlKern(quint16 adresse)
{
    TMaschinenZustand &z = m_zustand;
    if (!z.irGesperrt)
        z.e1Alt = quint16(m_pins.leseE(1));

    // Both fields are converted before the instruction is chosen.
    const auto befehl = quint16(befehllesen(adresse));
    const auto a = quint16(wertlesen(adresse));

    switch (befehl) {
    case 1: // hlt
        z.gestoppt = true;
        setAnzeige(QLatin1String("P   .") + fix3(quint16(z.pc + 1)));
        break;
    case 2: // anz
        setAnzeige(QLatin1Char('A') + speicherwort(z.akkuBefehl, z.akkuWert));
        break;
    case 3: // vzg: the instruction ends with its delay (befehlBeenden)
        verzoegerungBeginnen(a);
        if (m_verzoegerung.aktiv)
            return;
        break;
    case 4: // ako
        z.akkuWert = a;
        z.akkuBefehl = 0;
        break;
    case 5: // lda: the value part is loaded even when the opcode field then fails
        if (adresseGueltig(a)) {
            z.akkuWert = quint16(wertlesen(a));
            z.akkuBefehl = quint16(befehllesen(a));
        }
        break;
    case 6: // abs
        if (adresseGueltig(a))
            akkuSpeichern(a);
        break;
    case 7: // add: the overflow test runs after an address error too
        if (adresseGueltig(a))
            z.akkuWert = quint16(z.akkuWert + quint16(wertlesen(a)));
        if (z.akkuWert > 255) {
            Fehler(6);
            z.akkuWert = 0;
        }
        break;
    case 8: // sub: the cell is read twice
        if (adresseGueltig(a)) {
            if (quint16(wertlesen(a)) > z.akkuWert) {
                Fehler(6);
                z.akkuWert = 0;
            } else {
                z.akkuWert = quint16(z.akkuWert - quint16(wertlesen(a)));
            }
        }
        break;
    case 9: // spu
        if (adresseGueltig(a)) {
            springen(a);
            z.ruecksprung = z.pc;
        }
        break;
    case 10: // vgl
        if (adresseGueltig(a))
            z.flag = quint16(wertlesen(a)) == z.akkuWert ? 1 : 0;
        break;
    case 11: // spb
        if (adresseGueltig(a) && z.flag == 1) {
            springen(a);
            z.ruecksprung = z.pc;
        }
        break;
    case 12: // vgr
        if (adresseGueltig(a))
            z.flag = quint16(wertlesen(a)) < z.akkuWert ? 1 : 0;
        break;
    case 13: // vkl
        if (adresseGueltig(a))
            z.flag = quint16(wertlesen(a)) > z.akkuWert ? 1 : 0;
        break;
    case 14: // neg
        if (z.akkuWert == 1)
            z.akkuWert = 0;
        else if (z.akkuWert == 0)
            z.akkuWert = 1;
        else
            Fehler(5);
        break;
    case 15: // und
        if (adresseGueltig(a)) {
            const auto v = quint16(wertlesen(a));
            if (z.akkuWert >= 2 || v >= 2)
                Fehler(5);
            else
                z.akkuWert = z.akkuWert & v;
        }
        break;
    case 16: // cpe
        if (a <= 3)
            z.akkuWert = quint16(port(m_pins.leseE(a)));
        else
            Fehler(5);
        break;
    case 17: // cpa
        if (z.akkuWert > 1)
            Fehler(5);
        else if (a <= 2) {
            m_verlauf.pinMerken(a, m_ausgaenge[a]);
            ausgangSchreiben(a, port(z.akkuWert));
        } else
            Fehler(5);
        break;
    case 19: // lia: only the value part changes
        if (adresseGueltig(a)) {
            const auto p = quint16(wertlesen(a));
            if (p > 127)
                Fehler(3);
            else
                z.akkuWert = quint16(wertlesen(p));
        }
        break;
    case 20: // ais
        if (adresseGueltig(a)) {
            const auto p = quint16(wertlesen(a));
            if (p > 127)
                Fehler(3);
            else
                akkuSpeichern(p);
        }
        break;
    case 23: // ret: interrupts back on first, then exactly siu
        if (m_fenster.interruptWahl != TInterruptWahl::Kein)
            z.irGesperrt = false;
        [[fallthrough]];
    case 21: // siu
        if (adresseGueltig(a)) {
            const auto p = quint16(wertlesen(a));
            if (p > 127)
                Fehler(3);
            else
                springen(p);
        }
        break;
    case 22: // rpc
        if (adresseGueltig(a))
            befehlSpeichern(a, QLatin1String("00.") + fix3(z.ruecksprung));
        break;
    default: // 0, 18, 24 and above
        Fehler(2);
        break;
    }

    befehlBeenden();
}

void TMaschine::befehlBeginnen(quint16 adresse)
{
    befehlKern(adresse);
}

qint64 TMaschine::befehlsBlock(qint64 hoechstens)
{
    // Read once: a member would be read again for every instruction.
    const bool aufzeichnen = verlaufAufzeichnen;
    qint64 n = 0;
    do {
        if (aufzeichnen)
            m_verlauf.befehlBeginnt(m_zustand, m_ram.geaendert());
        if (m_zustand.irAnstehend) // tested here: a call per instruction costs more than the test
            interruptEinstieg();
        befehlKern(m_zustand.pc);
        ++n;
        // A delay ends the block: its instruction ends in the caller.
        if (m_verzoegerung.aktiv)
            break;
        nachLaufBefehl();
    } while (n < hoechstens && !m_zustand.gestoppt);
    return n;
}

void TMaschine::befehlBeenden()
{
    // Tested again: ret may just have switched interrupts on.
    if (!m_zustand.irGesperrt) {
        m_zustand.e1Neu = quint16(m_pins.leseE(1));
        flankeTesten();
    }
}

bool TMaschine::com_noetig() const
{
    bool ergebnis = false;
    for (int a = 0; a <= m_zustand.letzteAdresse; ++a) {
        const QString zelle = m_speicher.zelle(quint16(a));
        const QStringView feld = befehlsfeld(zelle);
        if (feld == QLatin1String("16") || feld == QLatin1String("17") || feld == QLatin1String("22"))
            ergebnis = true;
    }
    return ergebnis;
}
