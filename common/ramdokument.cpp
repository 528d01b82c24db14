#include "ramdokument.h"

#include "benutzeraktion.h"
#include "datenordner.h"
#include "dialoge.h"
#include "ramdatei.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const char *const ramDateiFilter = QT_TRANSLATE_NOOP("TRamDokument", "RAM-Datei (*.obj)|*.obj");

TDateiDialog ramDateiDialog(bool speichern)
{
    TDateiDialog d;
    d.filter = QCoreApplication::translate("TRamDokument", ramDateiFilter);
    d.standardEndung = QStringLiteral("obj");
    d.ueberschreibenFragen = speichern;
    return d;
}

const QString keineDatei = QStringLiteral("neu");

} // namespace

TRamDokument::TRamDokument(IDialoge &dialoge, QObject *parent) : QObject(parent), m_dialoge(dialoge) {}

bool TRamDokument::hatDatei() const
{
    return m_dateiName != keineDatei;
}

QString TRamDokument::fensterTitel() const
{
    if (!hatDatei())
        return neuImTitel ? titel + QLatin1String(" [") + keineDatei + QLatin1Char(']') : titel;
    return titel + QLatin1String(" [") + QFileInfo(m_dateiName).fileName() + QLatin1Char(']');
}

void TRamDokument::neu()
{
    m_dateiName = keineDatei;
    m_geaendert = false;
    m_speicher.loeschen();
    emit dateiGeaendert();
}

bool TRamDokument::oeffnen()
{
    if (!sichernFragen())
        return false;
    const QString pfad = m_dialoge.dateiOeffnen(ramDateiDialog(false));
    if (pfad.isEmpty())
        return false;
    laden(pfad);
    return true;
}

void TRamDokument::laden(const QString &pfad)
{
    // Read first: a file that cannot be read changes nothing, the edited flag included,
    // so edits are never taken for saved.
    const QStringList zellen = ramDateiLesen(pfad);
    m_speicher.alleSetzen(zellen);
    m_dateiName = pfad;
    if (oeffnenGiltAlsGesichert)
        m_geaendert = false;
    emit dateiGeaendert();
    if (geladen)
        geladen();
}

void TRamDokument::speichern()
{
    if (!hatDatei()) {
        speichernUnter();
        return;
    }
    schreibenUndSichern();
}

void TRamDokument::speichernUnter()
{
    TDateiDialog dialog = ramDateiDialog(true);
    dialog.startOrdner = speicherOrdner(hatDatei() ? QFileInfo(m_dateiName).absolutePath() : QString());
    const QString pfad = m_dialoge.dateiSpeichern(dialog);
    if (pfad.isEmpty())
        return;
    // Write first: only a written file becomes the current one, so after a failure the
    // caption and "Speichern" still name the file that holds the last save.
    schreiben(pfad);
    m_dateiName = pfad;
    m_geaendert = false;
    emit dateiGeaendert();
}

void TRamDokument::schreiben(const QString &pfad) const
{
    ramDateiSchreiben(pfad, m_speicher.zellen());
}

void TRamDokument::schreibenUndSichern()
{
    schreiben(m_dateiName);
    // Only a written file counts as saved: after a failed write closing still asks.
    m_geaendert = false;
}

bool TRamDokument::sichernFragen()
{
    if (!m_geaendert || !mitSichernFrage)
        return true;
    const TKnopf antwort =
        m_dialoge.meldung({TMeldungsArt::Warnung, sichernFrage, KnopfJa | KnopfNein | KnopfAbbrechen});
    switch (antwort) {
    case KnopfNein:
        return true;
    case KnopfJa:
        // Always with the dialog, even when a current file exists. A failed write is
        // reported here; only a written file clears the flag.
        benutzeraktion(m_dialoge, [this] { speichernUnter(); });
        return !m_geaendert;
    default:
        return false;
    }
}
