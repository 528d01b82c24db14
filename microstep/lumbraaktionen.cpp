#include "lumbraaktionen.h"

#include "lumbra.h"

#include <array>

namespace {

struct TEinfach
{
    const char *name;
    void (*ausfuehren)(TLumbra &);
};

constexpr std::array einfache{
    TEinfach{"RESET", [](TLumbra &l) { l.ResetBtnClick(); }},
    TEinfach{"ET", [](TLumbra &l) { l.ETBtnClick(); }},
    TEinfach{"AT", [](TLumbra &l) { l.ATBtnClick(); }},
    TEinfach{"PT", [](TLumbra &l) { l.PTBtnClick(); }},
    TEinfach{"IT", [](TLumbra &l) { l.ITBtnClick(); }},
    TEinfach{"ERGT", [](TLumbra &l) { l.ErgTBtnClick(); }},
    TEinfach{"READ", [](TLumbra &l) { l.ReadBtnClick(); }},
    TEinfach{"WRITE", [](TLumbra &l) { l.WriteBtnClick(); }},
    TEinfach{"AKKU", [](TLumbra &l) { l.AkkuClick(); }},
    TEinfach{"ERG", [](TLumbra &l) { l.ErgClick(); }},
    TEinfach{"PC", [](TLumbra &l) { l.PCClick(); }},
    TEinfach{"IR", [](TLumbra &l) { l.IRClick(); }},
    TEinfach{"ANZ", [](TLumbra &l) { l.AnzClick(); }},
    TEinfach{"PCPLUS", [](TLumbra &l) { l.PCMouseDown(true); }},
    TEinfach{"ENTER", [](TLumbra &l) { l.RAMGridKeyPress(QLatin1Char('\r')); }},
};

// STEP:N at most: ten million triggers take a few seconds; more is a typing error.
constexpr int hoechsteSchritte = 10'000'000;

// A decimal number without sign or blanks, within 0..hoechstens.
std::optional<int> zahl(QStringView text, int hoechstens)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int wert = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        wert = wert * 10 + (c.unicode() - '0');
    }
    if (wert > hoechstens)
        return std::nullopt;
    return wert;
}

} // namespace

std::optional<TLumbraAktion> lumbraAktionLesen(QStringView argument)
{
    const qsizetype doppelpunkt = argument.indexOf(QLatin1Char(':'));
    const QStringView name = doppelpunkt < 0 ? argument : argument.left(doppelpunkt);
    const QStringView rest = doppelpunkt < 0 ? QStringView() : argument.mid(doppelpunkt + 1);
    TLumbraAktion a;
    a.name = name.toString();
    if (name == QLatin1String("STEP")) {
        if (doppelpunkt < 0)
            return a;
        const auto n = zahl(rest, hoechsteSchritte);
        if (!n || *n < 1)
            return std::nullopt;
        a.zahl = *n;
        return a;
    }
    if (name == QLatin1String("ALU") || name == QLatin1String("SELECT")) {
        const auto n = zahl(rest, name == QLatin1String("ALU") ? 7 : 127);
        if (doppelpunkt < 0 || !n)
            return std::nullopt;
        a.zahl = *n;
        return a;
    }
    if (name == QLatin1String("EDIT")) {
        const qsizetype gleich = rest.indexOf(QLatin1Char('='));
        const auto n = gleich < 0 ? std::nullopt : zahl(rest.left(gleich), 127);
        if (doppelpunkt < 0 || !n)
            return std::nullopt;
        a.zahl = *n;
        a.text = rest.mid(gleich + 1).toString();
        return a;
    }
    if (doppelpunkt >= 0)
        return std::nullopt;
    for (const TEinfach &e : einfache) {
        if (name == QLatin1String(e.name))
            return a;
    }
    return std::nullopt;
}

void lumbraAktionAusfuehren(TLumbra &lumbra, const TLumbraAktion &aktion)
{
    if (aktion.name == QLatin1String("STEP")) {
        for (int i = 0; i < aktion.zahl; ++i)
            lumbra.EinzelschrittBtnClick();
        return;
    }
    if (aktion.name == QLatin1String("ALU")) {
        lumbra.ALUBoxClick(quint16(aktion.zahl));
        return;
    }
    if (aktion.name == QLatin1String("SELECT")) {
        lumbra.zeileWaehlen(aktion.zahl);
        return;
    }
    if (aktion.name == QLatin1String("EDIT")) {
        lumbra.RAMGridSetEditText(aktion.zahl, aktion.text);
        return;
    }
    for (const TEinfach &e : einfache) {
        if (aktion.name == QLatin1String(e.name)) {
            e.ausfuehren(lumbra);
            return;
        }
    }
    Q_ASSERT_X(false, "lumbraAktionAusfuehren", "unknown action");
}
