// The main window's own actions without the window: the reset, "RAM löschen", the
// RAM image files, the port menu and closing the program.
#include "maschine.h"

#include "benutzeraktion.h"
#include "dialoge.h"
#include "pins.h"
#include "ramdatei.h"
#include "texte.h"

#include <QCoreApplication>

namespace {

TDateiDialog ramDateiDialog(bool speichern)
{
    TDateiDialog d;
    d.filter = QCoreApplication::translate("TMaschine", Texte::ramDateiFilter);
    d.standardEndung = QStringLiteral("obj");
    d.ueberschreibenFragen = speichern;
    return d;
}

} // namespace

void TMaschine::FormActivate()
{
    irGesperrt = true;
    gewaehlterPort = 0;
    ramSichtbar = false;
    letzteAdresse = 127;
    versionText = versionLesen ? versionLesen() : QString();
    titelText = QLatin1String("Quarzo ") + versionText;
    ramDateiName = QStringLiteral("neu");
    setAnzeige(QStringLiteral("P   .000"));
    eingabeLaeuft = false;
    gestoppt = true;
    weiterZeigen = true;
    ramGeaendert = false;
    emit fokusAufPC();
    pc = 0;
    ruecksprung = 0;
    akkuBefehl = 0;
    akkuWert = 0;
    flag = 0;
    m_speicher.loeschen();
    emit geaendert();
}

void TMaschine::RAMLschen1Click()
{
    m_speicher.loeschen();
}

void TMaschine::oeffnen(const QString &pfad)
{
    m_speicher.alleSetzen(ramDateiLesen(pfad));
    ramDateiName = pfad;
    emit geaendert();
}

void TMaschine::schreiben(const QString &pfad)
{
    ramDateiSchreiben(pfad, m_speicher.zellen());
}

void TMaschine::ffnen1Click()
{
    const QString pfad = m_dialoge.dateiOeffnen(ramDateiDialog(false));
    if (pfad.isEmpty())
        return;
    oeffnen(pfad);
}

void TMaschine::Speichern1Click()
{
    if (ramDateiName == QLatin1String("neu")) {
        Speichernunter1Click();
        return;
    }
    schreiben(ramDateiName);
    // Only a written file counts as saved, so a failed write still asks at closing.
    ramGeaendert = false;
}

void TMaschine::Speichernunter1Click()
{
    const QString pfad = m_dialoge.dateiSpeichern(ramDateiDialog(true));
    if (pfad.isEmpty())
        return;
    ramDateiName = pfad;
    emit geaendert();
    schreiben(ramDateiName);
    ramGeaendert = false;
}

void TMaschine::COM11Click(qint32 n)
{
    if (gewaehlterPort != 0)
        m_pins.closePort();
    portHaken = 0;
    if (m_pins.openPort(n) == 0) {
        emit geaendert();
        m_dialoge.fehler(tr(Texte::portFehlt).arg(n));
        return;
    }
    portHaken = n;
    gewaehlterPort = quint16(n);
    portSichtbar = true;
    interruptMenuAktiv = true;
    uploadAktiv = true;
    emit geaendert();
    for (int nr = 0; nr < 3; ++nr)
        m_pins.schreibeA(nr, port(0));
}

void TMaschine::COMaus1Click()
{
    m_pins.closePort();
    portHaken = 0;
    portSichtbar = false;
    interruptMenuAktiv = false;
    interruptWahl = TInterruptWahl::Kein;
    irGesperrt = true;
    uploadAktiv = false;
    setLabel2(QString());
}

void TMaschine::programmEnde()
{
    if (gewaehlterPort == 0)
        return;
    for (int nr = 0; nr < 3; ++nr)
        m_pins.schreibeA(nr, port(0));
    m_pins.closePort();
}

void TMaschine::FormClose()
{
    if (ramGeaendert) {
        const TKnopf antwort = m_dialoge.meldung({TMeldungsArt::Warnung, tr(Texte::sichernFrage), KnopfJa | KnopfNein});
        if (antwort == KnopfJa) // always with the dialog, even when a current file exists
            benutzeraktion(m_dialoge, [this] { Speichernunter1Click(); });
    }
    // Closing from the event processing of an upload ends the upload after its current
    // cell, as CLR does; otherwise the loop would go on for minutes after the window
    // has gone, holding the program alive.
    uploadEnde = true;
    programmEnde();
}
