#include "mikrocodedateien.h"

#include "benutzeraktion.h"
#include "datenordner.h"
#include "dialoge.h"
#include "lumbra.h"
#include "lumbratexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace LumbraTexte;

namespace {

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
    benutzeraktion(m_lumbra.dialoge(), [this] { m_lumbra.mikrocode().AllesLaden(m_editorDatei); });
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
    m_editorDatei = pfad;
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
    m_editorDatei = pfad;
    return true;
}

bool TMikrocodeDateien::speichern()
{
    QString ziel = m_editorDatei.isEmpty() ? m_lumbra.mikrocodeDatei : m_editorDatei;
    // The shipped file, once installed, belongs to the administrator: a student's change
    // goes to the student's own copy, which is read from then on.
    const bool umgeleitet = !eigene.isEmpty() && gleicherPfad(ziel) != gleicherPfad(eigene) && !schreibbar(ziel);
    const QString urspruenglich = ziel;
    if (umgeleitet) {
        ziel = eigene;
        QDir().mkpath(QFileInfo(eigene).absolutePath());
    }
    if (!benutzeraktion(m_lumbra.dialoge(), [&] { m_lumbra.mikrocode().AllesSpeichern(ziel); }))
        return false;
    m_editorDatei = ziel;
    m_lumbra.mikrocodeDatei = ziel;
    if (umgeleitet) {
        m_lumbra.dialoge().meldung({TMeldungsArt::Information,
                                    text(eigeneKopie).arg(QDir::toNativeSeparators(urspruenglich),
                                                          QDir::toNativeSeparators(ziel)),
                                    KnopfOk});
    }
    return true;
}

bool TMikrocodeDateien::wiederherstellen()
{
    IDialoge &dialoge = m_lumbra.dialoge();
    if (eigeneDa()) {
        const QString name = QDir::toNativeSeparators(eigene);
        if (dialoge.meldung({TMeldungsArt::Warnung, text(eigeneLoeschen).arg(name), KnopfJa | KnopfNein}) != KnopfJa)
            return false;
        if (!QFile::remove(eigene)) {
            dialoge.fehler(text(eigeneBleibt).arg(name));
            return false;
        }
    }
    m_lumbra.mikrocodeDatei = ausgeliefert;
    m_editorDatei = ausgeliefert;
    m_lumbra.MikrocodeLaden();
    return true;
}
