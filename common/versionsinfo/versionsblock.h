// The version block as a program file stores it (the layout Windows keeps in its version
// resources): finding it among a file's bytes and looking values up in it by path.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

class QIODevice;

// The fixed part of the block: thirteen 32-bit words, little-endian, in this order.
struct TFesterTeil
{
    static constexpr quint32 gueltigeSignatur = 0xFEEF04BD;
    static constexpr qsizetype groesse = 13 * 4;

    quint32 signatur = 0;
    quint32 strukturVersion = 0;
    quint32 dateiVersionMS = 0;
    quint32 dateiVersionLS = 0;
    quint32 produktVersionMS = 0;
    quint32 produktVersionLS = 0;
    quint32 flagsMaske = 0;
    quint32 flags = 0;
    quint32 betriebssystem = 0;
    quint32 dateiTyp = 0;
    quint32 dateiUntertyp = 0;
    quint32 dateiDatumMS = 0;
    quint32 dateiDatumLS = 0;
};

// A whole block, root node first. Every look-up checks each length against the bytes
// it has, so a damaged block gives "not found", never a read outside.
class TVersionsblock
{
public:
    explicit TVersionsblock(QByteArray bytes);

    // The value bytes of the node at weg, a path of keys separated by backslashes as
    // Windows writes them: "\" is the root, "\VarFileInfo\Translation" a node below.
    // Keys compare without regard to case. nullopt when a node is missing or damaged.
    std::optional<QByteArray> wert(QStringView weg) const;

    // The node's value read as text up to its terminating zero.
    std::optional<QString> text(QStringView weg) const;

    // The root's value as fixed part, whatever its signature says; nullopt when the
    // root carries fewer than its 52 bytes.
    std::optional<TFesterTeil> festerTeil() const;

private:
    struct Knoten;
    std::optional<Knoten> knotenLesen(qsizetype anfang, qsizetype grenze) const;
    std::optional<Knoten> knotenSuchen(QStringView weg) const;

    QByteArray m_bytes;
};

// How far into a file the search for a block goes. A program of the kit is a few
// megabytes; the limit keeps a huge file from stalling the window that asks.
constexpr qint64 versionsblockSuchgrenze = qint64(256) * 1024 * 1024;

// The search reads the file in pieces of this size. A program's block sits in its
// constant data, near the start, so the first piece usually holds it.
constexpr qint64 versionsblockStueckgroesse = 64 * 1024;

// Searches the file for the first well-formed block (its root key "VS_VERSION_INFO"
// and lengths that fit) within versionsblockSuchgrenze bytes and returns its bytes.
// Reads in pieces, so memory stays small whatever the size of the file. nullopt when
// the file cannot be read or holds no block.
std::optional<QByteArray> versionsblockLesen(const QString &pfad);
// The same search on an open device that can seek: versionsblockLesen runs it on the
// file, a caller with the bytes in memory on a QBuffer.
std::optional<QByteArray> versionsblockSuchen(QIODevice &geraet);
