// What the menus "Datei", "Bearbeiten" and "Ansicht" do to the machine: the reset (at start-up and
// after "Neu"), "RAM löschen", "RAM anzeigen", the port items with the level's radio
// group, the upload's hold on the machine, and closing the program. The file items are
// the RAM document's; "Interrupttyp" belongs to the run control.
#include "maschine.h"

#include "benutzeraktion.h"
#include "dialoge.h"
#include "pins.h"
#include "texte.h"

#include <QCoreApplication>

void TMaschine::FormActivate()
{
    // A new start: nothing to take back, no breakpoint, no breakpoint's text.
    verlaufBeenden();
    haltepunkteLoeschen();
    m_fenster.haltText.clear();
    m_zustand.irGesperrt = true;
    m_zustand.gewaehlterPort = 0;
    m_fenster.ramSichtbar = false;
    m_zustand.letzteAdresse = 127;
    m_zustand.versionText = versionLesen ? versionLesen() : QString();
    m_ram.titel = QLatin1String("Quarzo ") + m_zustand.versionText;
    setAnzeige(QStringLiteral("P   .000"));
    m_zustand.eingabeLaeuft = false;
    m_zustand.gestoppt = true;
    m_zustand.weiterZeigen = true;
    emit fokusAufPC();
    m_zustand.pc = 0;
    m_zustand.ruecksprung = 0;
    m_zustand.akkuBefehl = 0;
    m_zustand.akkuWert = 0;
    m_zustand.flag = 0;
    // No file, nothing edited, "00.000" in every cell. The reset itself never asks:
    // "Neu" has asked before (Neu1Click), the start-up has nothing to lose.
    m_ram.neu();
    fensterMelden();
}

void TMaschine::Neu1Click()
{
    if (m_ram.sichernFragen())
        FormActivate();
}

void TMaschine::RAMLschen1Click()
{
    if (!m_ram.sichernFragen())
        return;
    // An edit of every cell: the history's entry when the window keeps edits there,
    // otherwise its end (see the constructor).
    zellenBearbeiten([this] { m_speicher.loeschen(); });
    haltepunkteLoeschen();
}

void TMaschine::RAManzeigen1Click()
{
    m_fenster.ramSichtbar = !m_fenster.ramSichtbar;
    fensterMelden();
}

void TMaschine::BefehleAnzeigen1Click()
{
    m_fenster.befehleSichtbar = !m_fenster.befehleSichtbar;
    fensterMelden();
}

void TMaschine::pegelWaehlen(TPegel pegel)
{
    m_fenster.pegel = pegel;
    fensterMelden();
}

TUploadAnschluss TMaschine::uploadAnschluss()
{
    return {m_speicher, m_pins, m_dialoge, [this](qint32 v) { return port(v); },
            [this](const QString &text) { setAnzeige(text); }, m_zustand.uploadEnde};
}

void TMaschine::COM11Click(qint32 n)
{
    if (m_zustand.gewaehlterPort != 0)
        m_pins.closePort();
    m_fenster.portHaken = 0;
    if (m_pins.openPort(n) == 0) {
        fensterMelden();
        // The box's text stays as it is; where the port can say why (no right to the
        // device, the device busy), that follows on a line of its own.
        QString text = tr(Texte::portFehlt).arg(n);
        if (const QString grund = m_pins.oeffnenFehlgrund(); !grund.isEmpty())
            text += QLatin1Char('\r') + grund;
        m_dialoge.fehler(text);
        return;
    }
    m_fenster.portHaken = n;
    m_zustand.gewaehlterPort = quint16(n);
    m_fenster.portSichtbar = true;
    m_fenster.interruptMenuAktiv = true;
    m_fenster.uploadAktiv = true;
    fensterMelden();
    for (int nr = 0; nr < 3; ++nr)
        ausgangSchreiben(nr, port(0));
}

void TMaschine::COMaus1Click()
{
    m_pins.closePort();
    m_fenster.portHaken = 0;
    m_fenster.portSichtbar = false;
    m_fenster.interruptMenuAktiv = false;
    m_fenster.interruptWahl = TInterruptWahl::Kein;
    m_zustand.irGesperrt = true;
    m_fenster.uploadAktiv = false;
    setLabel2(QString());
}

void TMaschine::programmEnde()
{
    if (m_zustand.gewaehlterPort == 0)
        return;
    for (int nr = 0; nr < 3; ++nr)
        ausgangSchreiben(nr, port(0));
    m_pins.closePort();
}

bool TMaschine::FormClose()
{
    if (!m_ram.sichernFragen())
        return false;
    // Closing from the event processing of an upload ends the upload after its current
    // cell, as CLR does; otherwise the loop would go on for minutes after the window
    // has gone, holding the program alive.
    m_zustand.uploadEnde = true;
    programmEnde();
    return true;
}
