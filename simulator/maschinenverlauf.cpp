// The ring of the step-back history and the short forms of its texts.
#include "maschinenverlauf.h"

#include "zahlen.h"

#include <algorithm>

namespace {

// The forms of a packed text: the top three bits; the rest holds the number.
enum TForm : quint32 {
    Beiseite = 0,
    Wort = 1,      // "05.017"
    WortA = 2,     // "A05.017"
    WortC = 3,     // "C05.017"
    WortE = 4,     // "E05.017"
    AdresseP = 5,  // "P   ." and fix3 of a number
    AdresseF = 6,  // "F   ." and fix3 of a number
};
constexpr int formBits = 29;
constexpr quint32 zahlMaske = (1u << formBits) - 1;

constexpr quint32 gepackt(TForm form, quint32 zahl)
{
    return (quint32(form) << formBits) | zahl;
}

bool ziffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Two digits, a point, three digits from position ab: fix2 and fix3 give it back exactly.
bool wortForm(const QString &t, qsizetype ab, quint32 &zahl)
{
    if (t.size() != ab + 6 || t[ab + 2] != QLatin1Char('.'))
        return false;
    quint32 befehl = 0;
    quint32 wert = 0;
    for (qsizetype i = 0; i < 6; ++i) {
        if (i == 2)
            continue;
        const QChar c = t[ab + i];
        if (!ziffer(c))
            return false;
        (i < 2 ? befehl : wert) = (i < 2 ? befehl : wert) * 10 + quint32(c.unicode() - '0');
    }
    zahl = befehl * 1000 + wert;
    return true;
}

// fix3 of a 16-bit number from position ab: three digits, or four or five without a
// leading zero up to 65535.
bool adressForm(const QString &t, qsizetype ab, quint32 &zahl)
{
    const qsizetype n = t.size() - ab;
    if (n < 3 || n > 5 || (n > 3 && t[ab] == QLatin1Char('0')))
        return false;
    zahl = 0;
    for (qsizetype i = ab; i < t.size(); ++i) {
        if (!ziffer(t[i]))
            return false;
        zahl = zahl * 10 + quint32(t[i].unicode() - '0');
    }
    return zahl <= 65535;
}

} // namespace

quint32 TVerlaufText::packen(const QString &text)
{
    quint32 zahl = 0;
    if (text.size() == 6 && wortForm(text, 0, zahl))
        return gepackt(Wort, zahl);
    if (text.size() == 7 && wortForm(text, 1, zahl)) {
        switch (text[0].unicode()) {
        case 'A':
            return gepackt(WortA, zahl);
        case 'C':
            return gepackt(WortC, zahl);
        case 'E':
            return gepackt(WortE, zahl);
        default:
            return Beiseite;
        }
    }
    if (text.size() >= 8 && (text.startsWith(QLatin1String("P   .")) || text.startsWith(QLatin1String("F   ."))) &&
        adressForm(text, 5, zahl))
        return gepackt(text[0] == QLatin1Char('P') ? AdresseP : AdresseF, zahl);
    return Beiseite;
}

QString TVerlaufText::auspacken(quint32 wert)
{
    const auto form = TForm(wert >> formBits);
    const quint32 zahl = wert & zahlMaske;
    const auto wort = [zahl] { return speicherwort(quint16(zahl / 1000), quint16(zahl % 1000)); };
    switch (form) {
    case Wort:
        return wort();
    case WortA:
        return QLatin1Char('A') + wort();
    case WortC:
        return QLatin1Char('C') + wort();
    case WortE:
        return QLatin1Char('E') + wort();
    case AdresseP:
        return QLatin1String("P   .") + fix3(quint16(zahl));
    case AdresseF:
        return QLatin1String("F   .") + fix3(quint16(zahl));
    case Beiseite:
        break;
    }
    return {};
}

TMaschinenVerlauf::TAenderungen &TMaschinenVerlauf::aenderung(TVerlaufRegister::Merker art)
{
    const std::size_t i = letzter();
    TVerlaufRegister &r = m_ring[i];
    TAenderungen &a = m_aenderungen[i];
    if (!(r.merker & (TVerlaufEintrag::HatZelle | TVerlaufEintrag::HatAnzeige | TVerlaufEintrag::HatPin)))
        a.pin = 0;
    r.merker |= art;
    return a;
}

void TMaschinenVerlauf::zelleAufnehmen(quint16 adresse, const QString &alt)
{
    TAenderungen &a = aenderung(TVerlaufEintrag::HatZelle);
    a.zelle = quint8(adresse);
    a.zellText = TVerlaufText::packen(alt);
    if (a.zellText == 0)
        beiseiteLegen(alt);
}

void TMaschinenVerlauf::anzeigeAufnehmen(const QString &alt)
{
    const bool zelleBeiseite = (m_ring[letzter()].merker & TVerlaufEintrag::HatZelle) && m_aenderungen[letzter()].zellText == 0;
    TAenderungen &a = aenderung(TVerlaufEintrag::HatAnzeige);
    a.anzeigeText = TVerlaufText::packen(alt);
    if (a.anzeigeText == 0) {
        // Of two texts aside, the one that went first is taken back last.
        if (!zelleBeiseite)
            a.pin |= 0x80;
        beiseiteLegen(alt);
    }
}

void TMaschinenVerlauf::pinMerken(int nr, qint32 alt)
{
    if (m_anzahl == 0 || (m_ring[letzter()].merker & TVerlaufEintrag::HatPin))
        return;
    TAenderungen &a = aenderung(TVerlaufEintrag::HatPin);
    a.pin = quint8((a.pin & 0x80) | nr);
    a.pinAlt = alt;
}

void TMaschinenVerlauf::bearbeitungAufnehmen(const TMaschinenZustand &z, bool geaendert, const std::vector<TZellText> &alt)
{
    befehlBeginnt(z, geaendert);
    TVerlaufRegister &r = m_ring[letzter()];
    r.flag |= TVerlaufRegister::Bearbeitung;
    // Closed to what comes after it (a key that changes the display): only an
    // instruction's entry keeps such changes, and the texts aside here are the cells'.
    r.merker |= TVerlaufEintrag::HatZelle | TVerlaufEintrag::HatAnzeige | TVerlaufEintrag::HatPin;
    // All its texts go aside: an edit is rare, and may change every cell at once.
    for (const TZellText &t : alt)
        beiseiteLegen(t.text, t.zelle);
    m_aenderungen[letzter()].pinAlt = qint32(alt.size());
}

bool TMaschinenVerlauf::zuruecknehmen(TVerlaufEintrag &eintrag, QString &zelle, QString &anzeige,
                                      std::vector<TZellText> *bearbeitet)
{
    if (m_anzahl == 0)
        return false;
    m_kopf = (m_kopf == 0 ? m_ende : m_kopf) - 1;
    --m_anzahl;
    const TVerlaufRegister &r = m_ring[std::size_t(m_kopf)];
    const TAenderungen &a = m_aenderungen[std::size_t(m_kopf)];
    static_cast<TVerlaufRegister &>(eintrag) = r;
    if (bearbeitet)
        bearbeitet->clear();
    zelle.clear();
    anzeige.clear();
    if (r.bearbeitung()) {
        eintrag.flag &= quint8(~TVerlaufRegister::Bearbeitung);
        eintrag.zelle = 0;
        eintrag.pinAlt = 0;
        eintrag.pin = 0;
        for (qint32 i = 0; i < a.pinAlt; ++i) {
            if (bearbeitet)
                bearbeitet->push_back({m_beiseiteZellen.back(), m_beiseite.back()});
            m_beiseite.pop_back();
            m_beiseiteOrte.pop_back();
            m_beiseiteZellen.pop_back();
        }
        return true;
    }
    const bool hatZelle = r.merker & TVerlaufEintrag::HatZelle;
    const bool hatAnzeige = r.merker & TVerlaufEintrag::HatAnzeige;
    const bool hatPin = r.merker & TVerlaufEintrag::HatPin;
    eintrag.zelle = hatZelle ? a.zelle : 0;
    eintrag.pinAlt = hatPin ? a.pinAlt : 0;
    eintrag.pin = hatPin ? quint8(a.pin & 0x7f) : 0;
    const bool zelleBeiseite = hatZelle && a.zellText == 0;
    const bool anzeigeBeiseite = hatAnzeige && a.anzeigeText == 0;
    const auto nehmen = [this](QString &ziel) {
        ziel = m_beiseite.back();
        m_beiseite.pop_back();
        m_beiseiteOrte.pop_back();
        m_beiseiteZellen.pop_back();
    };
    // The last one aside comes back first.
    const bool anzeigeZuerstBeiseite = a.pin & 0x80;
    if (anzeigeBeiseite && !anzeigeZuerstBeiseite)
        nehmen(anzeige);
    if (zelleBeiseite)
        nehmen(zelle);
    if (anzeigeBeiseite && anzeigeZuerstBeiseite)
        nehmen(anzeige);
    if (hatZelle && !zelleBeiseite)
        zelle = TVerlaufText::auspacken(a.zellText);
    if (hatAnzeige && !anzeigeBeiseite)
        anzeige = TVerlaufText::auspacken(a.anzeigeText);
    return true;
}

void TMaschinenVerlauf::wachsenOderKreisen()
{
    const auto voll = std::size_t(groesse);
    if (m_ring.size() == voll) {
        m_kopf = 0;
        return;
    }
    // Grown in steps up to exactly the full size, never beyond it.
    if (m_ring.size() == m_ring.capacity()) {
        const std::size_t neu = std::min(voll, std::max<std::size_t>(256, m_ring.capacity() * 2));
        m_ring.reserve(neu);
        m_aenderungen.reserve(neu);
    }
    m_ring.emplace_back();
    m_aenderungen.emplace_back();
    m_ende = int(m_ring.size());
}

void TMaschinenVerlauf::leeren()
{
    m_anzahl = 0;
    m_kopf = 0;
    m_ende = 0;
    m_ring.clear();
    m_aenderungen.clear();
    m_beiseite.clear();
    m_beiseiteOrte.clear();
    m_beiseiteZellen.clear();
}

std::size_t TMaschinenVerlauf::bytes() const
{
    std::size_t summe = m_ring.capacity() * sizeof(TVerlaufRegister) + m_aenderungen.capacity() * sizeof(TAenderungen);
    for (const QString &t : m_beiseite) {
        // The string, and its characters unless another string shares them: a header
        // of about 16 bytes and two bytes a character with the closing zero.
        summe += sizeof(QString) + sizeof(int) + 16 + std::size_t(t.capacity() + 1) * 2;
    }
    return summe;
}
