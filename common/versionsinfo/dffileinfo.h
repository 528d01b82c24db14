// TDFFileInfo: the version block of a file (usually the running program's own) as
// properties: the fixed part's numbers and flags, their names, the string table.
// Each program's main window holds one, FileInfo1, to show its own version text.
#pragma once

#include <QObject>
#include <QString>

#include <array>

class TDFFileInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
    Q_PROPERTY(bool IsVersionInfo READ IsVersionInfo)
    Q_PROPERTY(quint16 MajorFileVersionMS READ MajorFileVersionMS)
    Q_PROPERTY(quint16 MinorFileVersionMS READ MinorFileVersionMS)
    Q_PROPERTY(quint16 MajorFileVersionLS READ MajorFileVersionLS)
    Q_PROPERTY(quint16 MinorFileVersionLS READ MinorFileVersionLS)
    Q_PROPERTY(quint16 MajorProductVersionMS READ MajorProductVersionMS)
    Q_PROPERTY(quint16 MinorProductVersionMS READ MinorProductVersionMS)
    Q_PROPERTY(quint16 MajorProductVersionLS READ MajorProductVersionLS)
    Q_PROPERTY(quint16 MinorProductVersionLS READ MinorProductVersionLS)
    Q_PROPERTY(quint32 FileType READ FileType)
    Q_PROPERTY(quint32 FileSubType READ FileSubType)
    Q_PROPERTY(quint16 MajorFileDataMS READ MajorFileDataMS)
    Q_PROPERTY(quint16 MinorFileDataMS READ MinorFileDataMS)
    Q_PROPERTY(quint16 MajorFileDataLS READ MajorFileDataLS)
    Q_PROPERTY(quint16 MinorFileDataLS READ MinorFileDataLS)
    Q_PROPERTY(quint32 FileOS READ FileOS)
    Q_PROPERTY(bool IsFlagDebug READ IsFlagDebug)
    Q_PROPERTY(bool IsFlagInfoinferred READ IsFlagInfoinferred)
    Q_PROPERTY(bool IsFlagPatched READ IsFlagPatched)
    Q_PROPERTY(bool IsFlagPreRelease READ IsFlagPreRelease)
    Q_PROPERTY(bool IsFlagPrivateBuild READ IsFlagPrivateBuild)
    Q_PROPERTY(bool IsFlagSpecialBuild READ IsFlagSpecialBuild)
    Q_PROPERTY(quint32 FileFlagsMask READ FileFlagsMask)
    Q_PROPERTY(quint32 FileFlags READ FileFlags)
    Q_PROPERTY(QString FileTypeAsString READ FileTypeAsString)
    Q_PROPERTY(QString FileSubTypeAsString READ FileSubTypeAsString)
    Q_PROPERTY(QString FileOSAsString READ FileOSAsString)
    Q_PROPERTY(QString CompanyName READ CompanyName)
    Q_PROPERTY(QString FileDesciption READ FileDesciption)
    Q_PROPERTY(QString FileVersion READ FileVersion)
    Q_PROPERTY(QString InternalName READ InternalName)
    Q_PROPERTY(QString LegalCopyright READ LegalCopyright)
    Q_PROPERTY(QString LegalTrademarks READ LegalTrademarks)
    Q_PROPERTY(QString OriginalFilename READ OriginalFilename)
    Q_PROPERTY(QString ProductName READ ProductName)
    Q_PROPERTY(QString ProductVersion READ ProductVersion)
    Q_PROPERTY(QString Comments READ Comments)
    Q_PROPERTY(QString SpecialBuild READ SpecialBuild)
    Q_PROPERTY(QString PrivateBuild READ PrivateBuild)

public:
    explicit TDFFileInfo(QObject *owner = nullptr);

    // Resets every property, then reads the block of the file at pfad. Every call
    // reads again, also for the same path. Nothing is reported: whatever is missing or
    // damaged stays at its reset value (0, false, empty).
    void SetFileName(const QString &pfad);
    // The same on a file's content held in memory: resets every property (FileName
    // becomes empty), then reads the block found in inhalt by the same rules.
    void dateiInhaltLesen(const QByteArray &inhalt);
    // The path of the last assignment (kept for whoever debugs a caption).
    QString FileName() const { return m_dateiName; }

    bool IsVersionInfo() const { return m_istVersionsInfo; }

    quint16 MajorFileVersionMS() const { return hoch(m_fest.dateiVersionMS); }
    quint16 MinorFileVersionMS() const { return tief(m_fest.dateiVersionMS); }
    quint16 MajorFileVersionLS() const { return hoch(m_fest.dateiVersionLS); }
    quint16 MinorFileVersionLS() const { return tief(m_fest.dateiVersionLS); }
    quint16 MajorProductVersionMS() const { return hoch(m_fest.produktVersionMS); }
    quint16 MinorProductVersionMS() const { return tief(m_fest.produktVersionMS); }
    quint16 MajorProductVersionLS() const { return hoch(m_fest.produktVersionLS); }
    quint16 MinorProductVersionLS() const { return tief(m_fest.produktVersionLS); }
    quint32 FileType() const { return m_fest.dateiTyp; }
    quint32 FileSubType() const { return m_fest.dateiUntertyp; }
    quint16 MajorFileDataMS() const { return hoch(m_fest.dateiDatumMS); }
    quint16 MinorFileDataMS() const { return tief(m_fest.dateiDatumMS); }
    quint16 MajorFileDataLS() const { return hoch(m_fest.dateiDatumLS); }
    quint16 MinorFileDataLS() const { return tief(m_fest.dateiDatumLS); }
    quint32 FileOS() const { return m_fest.betriebssystem; }

    // The flags count only where the mask lets them through.
    bool IsFlagDebug() const { return flag(0x01); }
    bool IsFlagInfoinferred() const { return flag(0x10); }
    bool IsFlagPatched() const { return flag(0x04); }
    bool IsFlagPreRelease() const { return flag(0x02); }
    bool IsFlagPrivateBuild() const { return flag(0x08); }
    bool IsFlagSpecialBuild() const { return flag(0x20); }
    quint32 FileFlagsMask() const { return m_fest.flagsMaske; }
    quint32 FileFlags() const { return m_fest.flags; }

    QString FileTypeAsString() const { return m_typName; }
    QString FileSubTypeAsString() const { return m_untertypName; }
    QString FileOSAsString() const { return m_betriebssystemName; }

    // The string table's entries. FileDesciption (spelled so by the component's users)
    // holds the entry "FileDescription".
    QString CompanyName() const { return m_texte[CompanyNameNr]; }
    QString FileDesciption() const { return m_texte[FileDescriptionNr]; }
    QString FileVersion() const { return m_texte[FileVersionNr]; }
    QString InternalName() const { return m_texte[InternalNameNr]; }
    QString LegalCopyright() const { return m_texte[LegalCopyrightNr]; }
    QString LegalTrademarks() const { return m_texte[LegalTrademarksNr]; }
    QString OriginalFilename() const { return m_texte[OriginalFilenameNr]; }
    QString ProductName() const { return m_texte[ProductNameNr]; }
    QString ProductVersion() const { return m_texte[ProductVersionNr]; }
    QString Comments() const { return m_texte[CommentsNr]; }
    QString SpecialBuild() const { return m_texte[SpecialBuildNr]; }
    QString PrivateBuild() const { return m_texte[PrivateBuildNr]; }

private:
    // The string table's keys in the order they are read.
    enum TextNr {
        FileDescriptionNr, CompanyNameNr, FileVersionNr, InternalNameNr, LegalCopyrightNr,
        LegalTrademarksNr, OriginalFilenameNr, ProductNameNr, ProductVersionNr, CommentsNr,
        SpecialBuildNr, PrivateBuildNr, TextAnzahl
    };
    static const std::array<const char *, TextAnzahl> textSchluessel;

    static quint16 hoch(quint32 w) { return quint16(w >> 16); }
    static quint16 tief(quint32 w) { return quint16(w & 0xFFFF); }
    bool flag(quint32 bit) const { return (m_fest.flags & m_fest.flagsMaske & bit) != 0; }

    void zuruecksetzen();
    // Takes the properties from the block that the search found.
    void blockAuswerten(const QByteArray &bytes);

    QString m_dateiName;
    bool m_istVersionsInfo = false;
    struct Zahlen
    {
        quint32 dateiVersionMS = 0, dateiVersionLS = 0, produktVersionMS = 0, produktVersionLS = 0;
        quint32 flagsMaske = 0, flags = 0, betriebssystem = 0, dateiTyp = 0, dateiUntertyp = 0;
        quint32 dateiDatumMS = 0, dateiDatumLS = 0;
    } m_fest;
    QString m_typName, m_untertypName, m_betriebssystemName;
    std::array<QString, TextAnzahl> m_texte;
};
