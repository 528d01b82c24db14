/*
 * Keeps two paths in step: the file in use, held by m_lumbra, and m_editorDatei, the file the
 * editor shows, with m_gelesen as the table's lines last read from or written to it. Reading and
 * writing the table here runs inside benutzeraktion, and a newly chosen file is taken over only
 * after that returned true. Choosing a file in a dialog moves the editor's path alone; speichern
 * and wiederherstellen move both. The public paths ausgeliefert and eigene have to be set before
 * startDateiWaehlen picks between them.
 */
#include "mikrocodedateien.h"

#include "benutzeraktion.h"
#include "datenordner.h"
#include "dialoge.h"
#include "lumbra.h"
#include "lumbratexte.h"
#include "textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace LumbraTexte;

namespace {

// The form in which paths are compared, so that a relative and an absolute spelling of one file
// match. Links are not resolved: a link and its target count as different.
QString gleicherPfad(const QString &pfad)
{
    return QFileInfo(pfad).absoluteFilePath();
}

TDateiDialog mikrocodeDialog(bool speichern)
{
    return {text(mikrocodeFilter), QStringLiteral("dat"), speichern, QString()};
}

} // namespace

bool mikrocodeSchreibbar(const QString &pfad)
{
    const QFileInfo datei(pfad);
    // Through a link the file it names is written: its folder counts.
    const QFileInfo ziel(datei.isSymLink() ? datei.symLinkTarget() : datei.absoluteFilePath());
    const QFileInfo ordner(ziel.absolutePath());
    if (!ordner.isDir() || !ordner.isWritable())
        return false;
    // A missing file passes, because the folder check above already covers creating it.
    return !ziel.exists() || ziel.isWritable();
}

TMikrocodeDateien::TMikrocodeDateien(TLumbra &lumbra) : m_lumbra(lumbra) {}

bool TMikrocodeDateien::eigeneDa() const
{
    return !eigene.isEmpty() && QFileInfo::exists(eigene);
}

void TMikrocodeDateien::startDateiWaehlen(const QString &genannt)
{
    if (!genannt.isEmpty())
        m_lumbra.mikrocodeDatei = genannt;
    else if (eigeneDa())
        m_lumbra.mikrocodeDatei = eigene;
    else
        m_lumbra.mikrocodeDatei = ausgeliefert;
    // Both paths start equal, so editorName and speichern have a file to work with before the
    // editor was first opened.
    m_editorDatei = m_lumbra.mikrocodeDatei;
}

QString TMikrocodeDateien::editorName() const
{
    if (m_editorDatei.isEmpty() || gleicherPfad(m_editorDatei) == gleicherPfad(ausgeliefert))
        return m_editorDatei.isEmpty() ? QString::fromLatin1(Mikrocode::dateiName) : QFileInfo(m_editorDatei).fileName();
    return QDir::toNativeSeparators(gleicherPfad(m_editorDatei));
}

void TMikrocodeDateien::editorOeffnen()
{
    m_editorDatei = m_lumbra.mikrocodeDatei;
    // Cleared before the read, since these lines belong to the previous file. If they stayed after
    // a failed read, speichern could find them equal to the table and skip the write.
    m_gelesen.clear();
    if (benutzeraktion(m_lumbra.dialoge(), [this] { m_lumbra.mikrocode().AllesLaden(m_editorDatei); }))
        m_gelesen = m_lumbra.mikrocode().zeilen();
    // Runs after a failed read too: the grids are then rebuilt from the table as it stood, and
    // marks not taken over are dropped.
    m_lumbra.editor().MikrocodeAnzeigen();
}

bool TMikrocodeDateien::oeffnen()
{
    const QString pfad = m_lumbra.dialoge().dateiOeffnen(mikrocodeDialog(false));
    if (pfad.isEmpty())
        return false;
    // A file that cannot be read changes nothing: the table and the editor's file stay.
    if (!benutzeraktion(m_lumbra.dialoge(), [&] { m_lumbra.mikrocode().AllesLaden(pfad); }))
        return false;
    // Only the editor's file moves here. The file in use follows when speichern succeeds, so
    // closing the editor without OK leaves it as it was.
    m_editorDatei = pfad;
    // Taken from zeilen(), not from the file's text, because speichern compares with zeilen() as
    // well. Parts that loading ignores, such as surplus lines, therefore never look like a change.
    m_gelesen = m_lumbra.mikrocode().zeilen();
    m_lumbra.editor().MikrocodeAnzeigen();
    return true;
}

bool TMikrocodeDateien::speichernUnter()
{
    // Beside the editor's file where the user may write there (not beside the shipped one
    // of an installed kit), else in the user's documents.
    TDateiDialog dialog = mikrocodeDialog(true);
    const QString datei = m_editorDatei.isEmpty() ? m_lumbra.mikrocodeDatei : m_editorDatei;
    dialog.startOrdner = speicherOrdner(datei.isEmpty() ? QString() : QFileInfo(datei).absolutePath());
    const QString pfad = m_lumbra.dialoge().dateiSpeichern(dialog);
    if (pfad.isEmpty())
        return false;
    if (!benutzeraktion(m_lumbra.dialoge(), [&] { m_lumbra.mikrocode().AllesSpeichern(pfad); }))
        return false;
    // The file in use stays the old one here as well.
    m_editorDatei = pfad;
    m_gelesen = m_lumbra.mikrocode().zeilen();
    return true;
}

QString TMikrocodeDateien::sicherung() const
{
    return QFileInfo(eigene).absoluteDir().filePath(QString::fromLatin1(Mikrocode::sicherungName));
}

bool TMikrocodeDateien::speichern()
{
    QString ziel = m_editorDatei.isEmpty() ? m_lumbra.mikrocodeDatei : m_editorDatei;
    const QStringList neu = m_lumbra.mikrocode().zeilen();
    // Only looked at: the file holds the table already, whoever may write it.
    if (!m_gelesen.isEmpty() && neu == m_gelesen) {
        // Even without a write the shown file becomes the file in use: opening another file and
        // pressing OK at once switches to it.
        m_editorDatei = ziel;
        m_lumbra.mikrocodeDatei = ziel;
        return true;
    }
    // The shipped file, once installed, belongs to the administrator: a student's change
    // goes to the student's own copy, which is read from then on.
    const bool umgeleitet = !eigene.isEmpty() && gleicherPfad(ziel) != gleicherPfad(eigene) && !schreibbar(ziel);
    // ziel may change below, while the question and the closing message still name the file that
    // could not be written.
    const QString urspruenglich = ziel;
    bool gesichert = false;
    if (umgeleitet) {
        ziel = eigene;
        // Asked before the folder is made or anything is written, so a refusal leaves the paths
        // and the own copy alone.
        if (!eigeneUeberschreiben(urspruenglich, neu, gesichert))
            return false;
        // On the first redirected save the folder of the own copy may not exist yet.
        QDir().mkpath(QFileInfo(eigene).absolutePath());
    }
    if (!benutzeraktion(m_lumbra.dialoge(), [&] { m_lumbra.mikrocode().AllesSpeichern(ziel); }))
        return false;
    // The paths and m_gelesen move only after the write succeeded. After an error the next OK
    // still sees a changed table and tries the same file again.
    m_editorDatei = ziel;
    m_lumbra.mikrocodeDatei = ziel;
    m_gelesen = neu;
    if (umgeleitet) {
        QString meldung = text(eigeneKopie).arg(QDir::toNativeSeparators(urspruenglich), QDir::toNativeSeparators(ziel));
        // Set only when this call made the backup, so an older one lying there is not announced as
        // new.
        if (gesichert)
            meldung += QLatin1Char('\r') + text(sicherungAngelegt).arg(QDir::toNativeSeparators(sicherung()));
        m_lumbra.dialoge().meldung({TMeldungsArt::Information, meldung, KnopfOk});
    }
    return true;
}

// Leaves gesichert alone unless a backup was made, so the caller has to start it at false.
bool TMikrocodeDateien::eigeneUeberschreiben(const QString &urspruenglich, const QStringList &zeilen, bool &gesichert)
{
    if (!QFileInfo::exists(eigene))
        return true;
    // The same microcode (as lumbra reads it) loses nothing; an unreadable own copy counts
    // as another microcode.
    try {
        // Compared as text over the whole file: an own copy that differs only in its second set of
        // mnemonics, which loading ignores, still leads to the question.
        if (zeilenTrennen(textDekodieren(dateiLesen(eigene, Mikrocode::hoechstBytes))) == zeilen)
            return true;
    } catch (const TDateiFehler &) {
    }
    IDialoge &dialoge = m_lumbra.dialoge();
    const QString frage = text(eigeneErsetzen).arg(QDir::toNativeSeparators(urspruenglich),
                                                   QDir::toNativeSeparators(eigene),
                                                   QDir::toNativeSeparators(sicherung()));
    if (dialoge.meldung({TMeldungsArt::Warnung, frage, KnopfJa | KnopfNein | KnopfAbbrechen}) != KnopfJa)
        return false;
    // The old version byte for byte, so that it comes back exactly as it was.
    const QString alt = sicherung();
    // QFile::copy does not overwrite, so an earlier backup has to go first. It is a copy and not a
    // rename, so the own copy stays in place until the new table is written.
    if ((QFileInfo::exists(alt) && !QFile::remove(alt)) || !QFile::copy(eigene, alt)) {
        dialoge.fehler(text(sicherungFehlt).arg(QDir::toNativeSeparators(eigene), QDir::toNativeSeparators(alt)));
        return false;
    }
    gesichert = true;
    return true;
}

bool TMikrocodeDateien::wiederherstellen()
{
    IDialoge &dialoge = m_lumbra.dialoge();
    if (eigeneDa()) {
        const QString name = QDir::toNativeSeparators(eigene);
        if (dialoge.meldung({TMeldungsArt::Warnung, text(eigeneLoeschen).arg(name), KnopfJa | KnopfNein}) != KnopfJa)
            return false;
        // A failed deletion returns before any path changes; otherwise the next start would choose
        // the own copy again.
        if (!QFile::remove(eigene)) {
            dialoge.fehler(text(eigeneBleibt).arg(name));
            return false;
        }
    }
    m_lumbra.mikrocodeDatei = ausgeliefert;
    m_editorDatei = ausgeliefert;
    // The remembered lines belong to the file just left and must not be matched against the
    // shipped table.
    m_gelesen.clear();
    m_lumbra.MikrocodeLaden();
    return true;
}
