#include "uploadempfaenger.h"

#include "zahlen.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr double kurzMs = 33.3;
constexpr double langMs = 66.7;
constexpr int rahmenBytes = 256;
constexpr int zellenAnzahl = 128;

// Where the byte that arrives as the i-th of the frame belongs in the memory image
// (2c cell c's opcode, 2c+1 its operand): the frame runs 0, 255, 254, ..., 2, 1.
int abbildIndex(int ankunft)
{
    return ankunft == 0 ? 0 : rahmenBytes - ankunft;
}

// A length in milliseconds as the messages write it: "52,0".
QString msText(double ms)
{
    return QString::number(ms, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

// "005, 017, 100"; three or more neighbouring cells as one range "001 bis 070".
QString zellenListe(const QList<int> &zellen)
{
    QStringList teile;
    for (qsizetype i = 0; i < zellen.size();) {
        qsizetype j = i;
        while (j + 1 < zellen.size() && zellen[j + 1] == zellen[j] + 1)
            ++j;
        if (j - i >= 2) {
            teile << fix3(quint16(zellen[i])) + QStringLiteral(" bis ") + fix3(quint16(zellen[j]));
        } else {
            for (qsizetype k = i; k <= j; ++k)
                teile << fix3(quint16(zellen[k]));
        }
        i = j + 1;
    }
    return teile.join(QStringLiteral(", "));
}

const char pegelHinweis[] = " Stimmen die Pegel (TTL/RS232) von Sender und Trainer überein?";

} // namespace

TUploadEmpfaenger::TUploadEmpfaenger(TEmpfangsToleranz toleranz)
    : m_toleranz(toleranz), m_gegenprobe(new TUploadEmpfaenger(toleranz, TGegenprobe{}))
{
}

TUploadEmpfaenger::TUploadEmpfaenger(TEmpfangsToleranz toleranz, TGegenprobe) : m_toleranz(toleranz) {}

TUploadEmpfaenger::~TUploadEmpfaenger() = default;

void TUploadEmpfaenger::melden()
{
    if (geaendert)
        geaendert();
}

void TUploadEmpfaenger::bereit(double zeitMs, bool logisch1)
{
    m_zustand = TZustand::Bereit;
    m_bytes.clear();
    m_abbild.fill(std::nullopt);
    m_meldung.clear();
    m_pegel = logisch1;
    m_seit = zeitMs;
    m_wert = 0;
    m_bit = 0;
    m_letztesBit = false;
    m_bereitBeiNull = !logisch1;
    m_gegenprobePasst = false;
    if (m_gegenprobe)
        m_gegenprobe->bereit(zeitMs, !logisch1);
    melden();
}

void TUploadEmpfaenger::gegenpruefen(double zeitMs, bool logisch1)
{
    m_gegenprobePasst = false;
    if (!m_gegenprobe)
        return;
    TUploadEmpfaenger &g = *m_gegenprobe;
    // Only a phase inside its frame counts: the phase before its first bit cell is a rest
    // of any length and says nothing about the levels.
    const bool imRahmen = g.m_zustand == TZustand::Empfaengt;
    g.pegel(zeitMs, !logisch1);
    m_gegenprobePasst = imRahmen && g.m_zustand != TZustand::Fehler;
}

bool TUploadEmpfaenger::gegenprobeLaeuft() const
{
    return m_gegenprobe
           && (m_gegenprobe->m_zustand == TZustand::Empfaengt || m_gegenprobe->m_zustand == TZustand::Fertig);
}

void TUploadEmpfaenger::aus()
{
    if (m_zustand == TZustand::Aus)
        return;
    m_zustand = TZustand::Aus;
    melden();
}

double TUploadEmpfaenger::einsPhaseHoechstens() const
{
    const double soll = m_letztesBit ? langMs : kurzMs;
    // After each looped cell (its two bytes: an odd count of bytes from the third on)
    // the sender lets its window process events, which lengthens this 1 phase.
    const qsizetype n = m_bytes.size();
    if (m_bit == 0 && n >= 3 && n % 2 == 1)
        return std::max(soll + m_toleranz.spaet, m_toleranz.zellenPause);
    return soll + m_toleranz.spaet;
}

void TUploadEmpfaenger::pegel(double zeitMs, bool logisch1)
{
    if (logisch1 == m_pegel)
        return;
    if (m_zustand == TZustand::Bereit || m_zustand == TZustand::Empfaengt)
        gegenpruefen(zeitMs, logisch1);
    const double dauer = zeitMs - m_seit;
    m_pegel = logisch1;
    m_seit = zeitMs;

    if (m_zustand == TZustand::Bereit) {
        if (logisch1)
            return;
        // The first fall to logical 0 opens the first bit cell. The sender rests at 1
        // while its box waits for OK, far longer than a phase; a 1 phase after CAL at 0
        // that the inverted reading takes for a bit is the other level convention's first
        // bit (whose frame would otherwise arrive whole, every bit turned round, when all
        // bits are 0).
        if (m_bereitBeiNull && m_gegenprobePasst) {
            fehler(QStringLiteral("Die Leitung war vor dem ersten Bit nur %1 ms auf 1, so lang wie eine Phase "
                                  "einer Bitzelle: der Trainer sieht die Pegel vertauscht.")
                       .arg(msText(dauer)),
                   1);
            return;
        }
        m_zustand = TZustand::Empfaengt;
        melden();
        return;
    }
    if (m_zustand != TZustand::Empfaengt)
        return;

    // The byte and bit the phase belongs to, 1-based byte for the message.
    const int byteNr = int(m_bytes.size()) + 1;
    if (logisch1) {
        // A 0 phase ended: its length is the bit.
        if (dauer >= kurzMs - m_toleranz.frueh && dauer <= kurzMs + m_toleranz.spaet) {
            bitEmpfangen(true);
        } else if (dauer >= langMs - m_toleranz.frueh && dauer <= langMs + m_toleranz.spaet) {
            bitEmpfangen(false);
        } else {
            fehler(QStringLiteral("Puls außerhalb der Toleranz: Byte %1 von 256, Bit %2, 0-Phase %3 ms "
                                  "(erwartet 33,3 oder 66,7 ms).")
                       .arg(byteNr)
                       .arg(m_bit)
                       .arg(msText(dauer)),
                   byteNr);
        }
        return;
    }

    // A 1 phase ended: it must fit the bit before it.
    const double soll = m_letztesBit ? langMs : kurzMs;
    const double hoechstens = einsPhaseHoechstens();
    if (dauer < soll - m_toleranz.frueh || dauer > hoechstens) {
        const int bitByte = m_bit == 0 ? byteNr - 1 : byteNr;
        const int bit = m_bit == 0 ? 7 : m_bit - 1;
        const QString erwartet = hoechstens > soll + m_toleranz.spaet
                                     ? QStringLiteral("%1 bis %2 ms").arg(msText(soll), msText(hoechstens))
                                     : QStringLiteral("%1 ms").arg(msText(soll));
        fehler(QStringLiteral("Puls außerhalb der Toleranz: Byte %1 von 256, Bit %2, 1-Phase %3 ms (erwartet %4).")
                   .arg(bitByte)
                   .arg(bit)
                   .arg(msText(dauer), erwartet),
               bitByte);
    }
}

void TUploadEmpfaenger::bitEmpfangen(bool eins)
{
    if (eins)
        m_wert = quint8(m_wert | (1u << m_bit));
    m_letztesBit = eins;
    if (++m_bit < 8)
        return;
    const int ankunft = int(m_bytes.size());
    m_bytes.append(m_wert);
    m_abbild[size_t(abbildIndex(ankunft))] = m_wert;
    m_wert = 0;
    m_bit = 0;
    // The frame is complete with its last byte; the 1 phase that ends its last bit
    // carries nothing more.
    if (m_bytes.size() == rahmenBytes)
        m_zustand = TZustand::Fertig;
    melden();
}

void TUploadEmpfaenger::fehler(const QString &text, int byteNr)
{
    m_zustand = TZustand::Fehler;
    m_meldung = text;
    // The other level convention shows in the first byte already (its phases fit only
    // while neighbouring bits are equal), or as CAL at logical 0; and only if the bad
    // phase, read inverted, belongs to a valid bit cell. A phase that is wrong either way
    // (a late pulse of a loaded machine) gets no guess about the levels.
    if ((byteNr == 1 || m_bereitBeiNull) && m_gegenprobePasst)
        m_meldung += QString::fromUtf8(pegelHinweis);
    melden();
}

void TUploadEmpfaenger::zeit(double zeitMs)
{
    if (m_zustand != TZustand::Empfaengt)
        return;
    const double dauer = zeitMs - m_seit;
    if (!m_pegel) {
        if (dauer > m_toleranz.ende)
            rahmenVerkuerzt();
        return;
    }
    const double hoechstens = einsPhaseHoechstens();
    if (dauer <= hoechstens)
        return;
    // The line stays at logical 1: a sender stops there only between two bytes (a cell
    // that does not convert); in the middle of a byte it is the other level convention,
    // whose frame ends one bit early (the trainer misses the first bit).
    m_zustand = TZustand::Fehler;
    m_meldung = QStringLiteral("Der Sender hat mitten im Rahmen aufgehört: nach %1 von 256 Bytes bleibt die Leitung "
                               "länger als %2 ms auf 1.")
                    .arg(m_bytes.size())
                    .arg(msText(hoechstens));
    if ((m_bit != 0 || m_bytes.isEmpty() || m_bereitBeiNull) && gegenprobeLaeuft())
        m_meldung += QString::fromUtf8(pegelHinweis);
    melden();
}

void TUploadEmpfaenger::rahmenVerkuerzt()
{
    m_zustand = TZustand::Fertig;
    const int n = int(m_bytes.size());
    // A sender stopped by CLR ends with the operand of cell 0 after whole cells, so its
    // frame holds an even number of bytes and its last byte belongs to cell 0.
    if (m_bit == 0 && n >= 2 && n % 2 == 0) {
        m_abbild[size_t(abbildIndex(n - 1))].reset();
        m_abbild[1] = m_bytes.last();
        m_meldung = QStringLiteral("Verkürzter Rahmen (Upload abgebrochen): %1 von 256 Bytes empfangen, "
                                   "das letzte als Operand von Zelle 000.")
                        .arg(n);
    } else {
        m_meldung = QStringLiteral("Verkürzter Rahmen: %1 von 256 Bytes empfangen").arg(n);
        if (m_bit != 0)
            m_meldung += QStringLiteral(", dazu %1 Bits eines unvollständigen Bytes").arg(m_bit);
        m_meldung += QLatin1Char('.');
    }
    melden();
}

TUploadEmpfaenger::TZustand TUploadEmpfaenger::zustand() const
{
    return m_zustand;
}

const QList<quint8> &TUploadEmpfaenger::bytes() const
{
    return m_bytes;
}

const std::array<std::optional<quint8>, 256> &TUploadEmpfaenger::abbild() const
{
    return m_abbild;
}

int TUploadEmpfaenger::zellen() const
{
    int n = 0;
    for (int c = 0; c < zellenAnzahl; ++c)
        n += m_abbild[size_t(2 * c)] && m_abbild[size_t(2 * c + 1)] ? 1 : 0;
    return n;
}

QString TUploadEmpfaenger::wort(int zelle) const
{
    if (zelle < 0 || zelle >= zellenAnzahl)
        return QString();
    const auto &befehl = m_abbild[size_t(2 * zelle)];
    const auto &wert = m_abbild[size_t(2 * zelle + 1)];
    if (!befehl || !wert)
        return QString();
    return speicherwort(*befehl, *wert);
}

QString TUploadEmpfaenger::meldung() const
{
    return m_meldung;
}

TUploadEmpfaenger::TVergleich TUploadEmpfaenger::vergleichen(const TUploadSpeicher &speicher) const
{
    TVergleich v;
    for (int c = 0; c < zellenAnzahl; ++c) {
        const auto &befehl = m_abbild[size_t(2 * c)];
        const auto &wert = m_abbild[size_t(2 * c + 1)];
        if (!befehl || !wert) {
            v.fehlend.append(c);
            continue;
        }
        ++v.empfangen;
        const TUploadZelle &soll = speicher[size_t(c)];
        if (soll.bytes && (*soll.bytes)[0] == *befehl && (*soll.bytes)[1] == *wert)
            continue;
        v.verschieden.append(c);
        // A word that cannot arrive as it is says why; any other was received otherwise.
        v.gruende.append(!soll.hindernis.isEmpty()
                             ? soll.hindernis
                             : QStringLiteral("Zelle %1: empfangen %2, im Speicher %3")
                                   .arg(fix3(quint16(c)), speicherwort(*befehl, *wert), soll.wort));
    }
    v.text = QStringLiteral("%1 Zellen empfangen").arg(v.empfangen);
    if (v.verschieden.isEmpty()) {
        if (v.empfangen > 0)
            v.text += QStringLiteral(", alle gleich");
    } else
        v.text += QStringLiteral(", %1 verschieden: %2").arg(v.verschieden.size()).arg(zellenListe(v.verschieden));
    if (!v.fehlend.isEmpty())
        v.text += QStringLiteral("; %1 fehlen: %2").arg(v.fehlend.size()).arg(zellenListe(v.fehlend));
    return v;
}
