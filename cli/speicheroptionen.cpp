/*
 * Defines the three memory options with help texts adapted to the subcommand, and carries out two
 * of them at the end of a run. The subcommand opens the image and performs its actions first;
 * abschliessen then saves and prints the cells as those actions left them.
 */
#include "speicheroptionen.h"

#include "benutzeraktion.h"
#include "datensatz.h"
#include "ramdokument.h"
#include "unterbefehl.h"

TSpeicherOptionen::TSpeicherOptionen(const QString &oeffnenZusatz, const QString &speicherName)
    : image(QStringLiteral("image"), QStringLiteral("vor der ersten Aktion DATEI öffnen wie \"Öffnen\"") + oeffnenZusatz,
            QStringLiteral("DATEI")),
      save(QStringLiteral("save"), QStringLiteral("nach der letzten Aktion %1 in DATEI sichern").arg(speicherName),
           QStringLiteral("DATEI")),
      dump(QStringLiteral("dump"), QStringLiteral("nach der letzten Aktion die 128 Zellen ausgeben (mem ADRESSE TEXT)"))
{
}

int TSpeicherOptionen::abschliessen(const QCommandLineParser &aufruf, IDialoge &dialoge, TRamDokument &dokument) const
{
    int status = ExitOk;
    const QString datei = aufruf.value(save);
    // A failed save only sets the status; the dump below still runs, so the cells can be seen even
    // when the file could not be written.
    if (!datei.isEmpty() && !benutzeraktion(dialoge, [&] { dokument.schreiben(datei); }))
        status = ExitFehlgeschlagen;
    if (aufruf.isSet(dump)) {
        for (int adr = 0; adr < TSpeicher::anzahl; ++adr)
            datensatz({QStringLiteral("mem"), QString::number(adr), dokument.speicher().zelle(quint16(adr))});
    }
    return status;
}
