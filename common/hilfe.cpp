/*
 * Help documents are looked up under the data folder and offered to openers that the caller passes
 * in. Each opener's result decides the next step: the desktop comes first, then the help window
 * for HTML, and an error box where the function was given the dialogs. hilfeZeigen has no dialogs
 * and reports failure through its return value.
 */
#include "hilfe.h"

#include "datenordner.h"
#include "dialoge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString hilfePfad(const QString &programmPfad, const QString &dateiName)
{
    return QDir(datenOrdner(programmPfad)).filePath(QStringLiteral("Hilfe/") + dateiName);
}

QString hilfeNichtGeoeffnet(const QString &pfad)
{
    return QCoreApplication::translate("Hilfe",
                                       "Die Datei %1 kann nicht angezeigt werden: Auf diesem Rechner ist kein Programm "
                                       "eingerichtet, das sie öffnet (für .htm ein Webbrowser, für .pdf ein PDF-Betrachter).")
        .arg(QDir::toNativeSeparators(pfad));
}

void hilfeDokumentOeffnen(IDialoge &dialoge, const QString &programmPfad, const QString &dateiName,
                          const QString &fehltMeldung, const TDokumentOeffner &oeffnen)
{
    const QString pfad = hilfePfad(programmPfad, dateiName);
    if (!QFileInfo(pfad).isFile())
        dialoge.fehler(fehltMeldung);
    else if (!oeffnen(pfad))
        dialoge.fehler(hilfeNichtGeoeffnet(pfad));
}

bool imHilfefensterLesbar(const QUrl &adresse)
{
    if (!adresse.isLocalFile())
        return false;
    // toLocalFile leaves out the section and the case is levelled, so Seite.HTM#teil2 yields
    // "htm".
    const QString endung = QFileInfo(adresse.toLocalFile()).suffix().toLower();
    return endung == QLatin1String("htm") || endung == QLatin1String("html");
}

bool hilfeZeigen(const QUrl &adresse, bool programmEingerichtet, const TAdressOeffner &desktop,
                 const TAdressOeffner &hilfefenster)
{
    // The order matters: without a program set up, desktop is not even called.
    if (programmEingerichtet && desktop(adresse))
        return true;
    return imHilfefensterLesbar(adresse) && hilfefenster(adresse);
}

void tutoriumZeigen(IDialoge &dialoge, const QString &programmPfad, const QString &fehltMeldung,
                    const TDokumentOeffner &desktop, const TAdressOeffner &hilfefenster)
{
    const QString pdf = hilfePfad(programmPfad, QLatin1String(tutoriumPdf));
    const QString html = hilfePfad(programmPfad, QLatin1String(tutoriumHtml));
    // Remembered for the final message, which must tell a missing PDF from one that no viewer
    // took.
    const bool pdfDa = QFileInfo(pdf).isFile();
    if (pdfDa && desktop(pdf))
        return;
    if (QFileInfo(html).isFile() && hilfefenster(QUrl::fromLocalFile(html)))
        return;
    // Also reached when the HTML page exists but the help window refused it.
    dialoge.fehler(pdfDa ? hilfeNichtGeoeffnet(pdf) : fehltMeldung);
}
