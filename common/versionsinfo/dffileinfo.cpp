#include "dffileinfo.h"

#include "versionsblock.h"
#include "versionsnamen.h"

#include <QBuffer>
#include <QFileInfo>
#include <QtEndian>

const std::array<const char *, TDFFileInfo::TextAnzahl> TDFFileInfo::textSchluessel = {
    "FileDescription", "CompanyName",   "FileVersion", "InternalName",  "LegalCopyright", "LegalTrademarks",
    "OriginalFilename", "ProductName", "ProductVersion", "Comments", "SpecialBuild", "PrivateBuild",
};

TDFFileInfo::TDFFileInfo(QObject *owner)
    : QObject(owner)
{
    zuruecksetzen();
}

void TDFFileInfo::zuruecksetzen()
{
    m_dateiName.clear();
    m_istVersionsInfo = false;
    m_fest = {};
    // The names go with the numbers: a name left over from the previous file would
    // describe a file that is no longer read.
    m_typName.clear();
    m_untertypName.clear();
    m_betriebssystemName.clear();
    for (QString &t : m_texte)
        t.clear();
}

void TDFFileInfo::SetFileName(const QString &pfad)
{
    zuruecksetzen();
    m_dateiName = pfad;
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return;
    if (const auto bytes = versionsblockLesen(pfad))
        blockAuswerten(*bytes);
}

void TDFFileInfo::dateiInhaltLesen(const QByteArray &inhalt)
{
    zuruecksetzen();
    QBuffer puffer;
    puffer.setData(inhalt);
    if (!puffer.open(QIODevice::ReadOnly))
        return;
    if (const auto bytes = versionsblockSuchen(puffer))
        blockAuswerten(*bytes);
}

void TDFFileInfo::blockAuswerten(const QByteArray &bytes)
{
    const TVersionsblock block(bytes);

    // The fixed part and the string table are read independently: a block with a
    // damaged fixed part still gives its texts.
    if (const auto f = block.festerTeil(); f && f->signatur == TFesterTeil::gueltigeSignatur) {
        m_fest.dateiVersionMS = f->dateiVersionMS;
        m_fest.dateiVersionLS = f->dateiVersionLS;
        m_fest.produktVersionMS = f->produktVersionMS;
        m_fest.produktVersionLS = f->produktVersionLS;
        m_fest.flagsMaske = f->flagsMaske;
        m_fest.flags = f->flags;
        m_fest.betriebssystem = f->betriebssystem;
        m_fest.dateiTyp = f->dateiTyp;
        m_fest.dateiUntertyp = f->dateiUntertyp;
        m_fest.dateiDatumMS = f->dateiDatumMS;
        m_fest.dateiDatumLS = f->dateiDatumLS;
        if (const auto n = dateiTypName(f->dateiTyp))
            m_typName = *n;
        if (const auto n = dateiUntertypName(f->dateiTyp, f->dateiUntertyp))
            m_untertypName = *n;
        if (const auto n = betriebssystemName(f->betriebssystem))
            m_betriebssystemName = *n;
        m_istVersionsInfo = true;
    }

    // The first translation names the string table: language in the low word, code
    // page in the high word, as eight lower-case hex digits ("040704e4").
    const auto uebersetzung = block.wert(u"\\VarFileInfo\\Translation");
    if (!uebersetzung || uebersetzung->size() < 4)
        return;
    const quint32 erste = qFromLittleEndian<quint32>(uebersetzung->constData());
    const QString tabelle = QString::asprintf("%.4x%.4x", erste & 0xFFFFu, erste >> 16);
    const QString weg = QStringLiteral("\\StringFileInfo\\") + tabelle + u'\\';
    for (int i = 0; i < TextAnzahl; ++i) {
        if (const auto t = block.text(weg + QLatin1StringView(textSchluessel[i])))
            m_texte[i] = *t;
    }
}
