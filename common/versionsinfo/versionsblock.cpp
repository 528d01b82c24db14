// Node layout (all little-endian, every node starts on a 4-byte boundary counted from
// the start of the block): length of the node in bytes (16 bit), length of its value
// (16 bit; in characters for a text value), type (16 bit: 0 binary, 1 text), the key
// in UTF-16 with a terminating zero, padding to 4, the value, padding to 4, the child
// nodes up to the node's length.
#include "versionsblock.h"

#include <QByteArrayMatcher>
#include <QFile>
#include <QtEndian>

#include <cstring>

struct TVersionsblock::Knoten
{
    qsizetype ende = 0;         // first byte after the node
    quint16 wertLaenge = 0;     // as stored: bytes, or characters for a text value
    bool istText = false;
    qsizetype wertAnfang = 0;
    qsizetype kinderAnfang = 0;
    QString schluessel;
};

namespace {

constexpr qsizetype kopfGroesse = 6; // length, value length, type

qsizetype ausrichten(qsizetype p)
{
    return (p + 3) & ~qsizetype(3);
}

quint16 wort(const QByteArray &b, qsizetype p)
{
    return qFromLittleEndian<quint16>(b.constData() + p);
}

quint32 doppelwort(const QByteArray &b, qsizetype p)
{
    return qFromLittleEndian<quint32>(b.constData() + p);
}

// The root key as it stands in the file, UTF-16 with its zero. Built at run time on
// purpose: as a UTF-16 literal it would sit in this program's own file and look like
// the start of a block to the search.
QByteArray wurzelMuster()
{
    QByteArray muster;
    for (char c : QByteArrayView("VS_VERSION_INFO")) {
        muster.append(c);
        muster.append('\0');
    }
    muster.append(2, '\0');
    return muster;
}

} // namespace

TVersionsblock::TVersionsblock(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
}

std::optional<TVersionsblock::Knoten> TVersionsblock::knotenLesen(qsizetype anfang, qsizetype grenze) const
{
    if (anfang < 0 || grenze > m_bytes.size() || grenze - anfang < kopfGroesse)
        return std::nullopt;
    const quint16 laenge = wort(m_bytes, anfang);
    if (laenge < kopfGroesse || laenge > grenze - anfang)
        return std::nullopt;

    Knoten k;
    k.ende = anfang + laenge;
    k.wertLaenge = wort(m_bytes, anfang + 2);
    k.istText = wort(m_bytes, anfang + 4) == 1;
    qsizetype p = anfang + kopfGroesse;
    for (;; p += 2) {
        if (p + 2 > k.ende)
            return std::nullopt; // key without its zero
        const quint16 zeichen = wort(m_bytes, p);
        if (zeichen == 0)
            break;
        k.schluessel.append(QChar(zeichen));
    }
    k.wertAnfang = ausrichten(p + 2);
    const qsizetype wertBytes = k.istText ? 2 * qsizetype(k.wertLaenge) : k.wertLaenge;
    k.kinderAnfang = ausrichten(k.wertAnfang + wertBytes);
    return k;
}

std::optional<TVersionsblock::Knoten> TVersionsblock::knotenSuchen(QStringView weg) const
{
    auto knoten = knotenLesen(0, m_bytes.size());
    for (QStringView teil : weg.split(u'\\', Qt::SkipEmptyParts)) {
        if (!knoten)
            return std::nullopt;
        const Knoten eltern = *knoten;
        knoten.reset();
        // Each child is at least a header long, so the walk always moves on and ends.
        for (qsizetype p = eltern.kinderAnfang; p + kopfGroesse <= eltern.ende;) {
            const auto kind = knotenLesen(p, eltern.ende);
            if (!kind)
                break; // a damaged child hides its siblings: their place is unknown
            if (kind->schluessel.compare(teil, Qt::CaseInsensitive) == 0) {
                knoten = kind;
                break;
            }
            p = ausrichten(kind->ende);
        }
    }
    return knoten;
}

std::optional<QByteArray> TVersionsblock::wert(QStringView weg) const
{
    const auto k = knotenSuchen(weg);
    if (!k)
        return std::nullopt;
    const qsizetype bytes = k->istText ? 2 * qsizetype(k->wertLaenge) : k->wertLaenge;
    if (bytes > k->ende - k->wertAnfang)
        return std::nullopt;
    return m_bytes.mid(k->wertAnfang, bytes);
}

std::optional<QString> TVersionsblock::text(QStringView weg) const
{
    const auto k = knotenSuchen(weg);
    if (!k)
        return std::nullopt;
    // The stored value length is not trusted here: some tools count bytes instead of
    // characters. The text runs to its zero or to the end of the node.
    QString t;
    for (qsizetype p = k->wertAnfang; p + 2 <= k->ende; p += 2) {
        const quint16 zeichen = wort(m_bytes, p);
        if (zeichen == 0)
            break;
        t.append(QChar(zeichen));
    }
    return t;
}

std::optional<TFesterTeil> TVersionsblock::festerTeil() const
{
    const auto wurzel = wert(u"\\");
    if (!wurzel || wurzel->size() < TFesterTeil::groesse)
        return std::nullopt;
    const QByteArray &b = *wurzel;
    TFesterTeil f;
    f.signatur = doppelwort(b, 0);
    f.strukturVersion = doppelwort(b, 4);
    f.dateiVersionMS = doppelwort(b, 8);
    f.dateiVersionLS = doppelwort(b, 12);
    f.produktVersionMS = doppelwort(b, 16);
    f.produktVersionLS = doppelwort(b, 20);
    f.flagsMaske = doppelwort(b, 24);
    f.flags = doppelwort(b, 28);
    f.betriebssystem = doppelwort(b, 32);
    f.dateiTyp = doppelwort(b, 36);
    f.dateiUntertyp = doppelwort(b, 40);
    f.dateiDatumMS = doppelwort(b, 44);
    f.dateiDatumLS = doppelwort(b, 48);
    return f;
}

namespace {

// A hit of the root key at anfang + 6 is a block when its length fits into the file
// and the root node reads cleanly. Leaves the file position anywhere.
std::optional<QByteArray> kandidatLesen(QIODevice &datei, qint64 anfang)
{
    const qsizetype mindestens = kopfGroesse + wurzelMuster().size() + 2; // header, key, padding
    if (!datei.seek(anfang))
        return std::nullopt;
    const QByteArray kopf = datei.read(kopfGroesse);
    if (kopf.size() < kopfGroesse)
        return std::nullopt;
    const quint16 laenge = wort(kopf, 0);
    const quint16 wertLaenge = wort(kopf, 2);
    if (laenge < mindestens || wertLaenge > laenge - mindestens)
        return std::nullopt;
    if (!datei.seek(anfang))
        return std::nullopt;
    QByteArray block = datei.read(laenge);
    if (block.size() < laenge)
        return std::nullopt; // the file ends inside the block
    if (!TVersionsblock(block).wert(u"\\"))
        return std::nullopt;
    return block;
}

} // namespace

std::optional<QByteArray> versionsblockLesen(const QString &pfad)
{
    QFile datei(pfad);
    // Unbuffered: the search reads in its own pieces and seeks back for each candidate.
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    return versionsblockSuchen(datei);
}

std::optional<QByteArray> versionsblockSuchen(QIODevice &datei)
{
    const QByteArray muster = wurzelMuster();
    const QByteArrayMatcher sucher(muster);
    const qsizetype ueberlappung = muster.size() - 1;

    // One buffer for the whole search. Each piece is read in behind the last
    // ueberlappung bytes of the previous one, so a key split between two pieces is
    // still found, and no key is found twice.
    QByteArray puffer(ueberlappung + versionsblockStueckgroesse, Qt::Uninitialized);
    qsizetype behalten = 0; // bytes kept at the start of puffer
    qint64 position = 0;    // offset in the file of puffer[0]
    qint64 gelesen = 0;     // offset in the file of the next piece
    while (gelesen < versionsblockSuchgrenze) {
        if (!datei.seek(gelesen)) // a candidate check moves the file position
            return std::nullopt;
        const qint64 wunsch = qMin(versionsblockStueckgroesse, versionsblockSuchgrenze - gelesen);
        const qint64 neu = datei.read(puffer.data() + behalten, wunsch);
        if (neu <= 0)
            break; // end of file or a read error
        gelesen += neu;
        const qsizetype fuellung = behalten + qsizetype(neu);

        for (qsizetype treffer = sucher.indexIn(puffer.constData(), fuellung); treffer >= 0;
             treffer = sucher.indexIn(puffer.constData(), fuellung, treffer + 1)) {
            const qint64 anfang = position + treffer - kopfGroesse;
            if (anfang < 0)
                continue;
            if (auto block = kandidatLesen(datei, anfang))
                return block;
        }
        behalten = qMin(fuellung, ueberlappung);
        std::memmove(puffer.data(), puffer.constData() + fuellung - behalten, size_t(behalten));
        position += fuellung - behalten;
    }
    return std::nullopt;
}
