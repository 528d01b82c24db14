/*
 * Maps action names to calls on a TLumbra object. Each row of one constant table holds a name, the
 * kind and range of its argument, and a function that runs the action; lookup, parsing and running
 * all go through that table. A typed argument such as STEP:25 is split at the colon, checked
 * against its row and turned into a TLumbraAktion, while program code builds the same object
 * directly by name. Running an action looks its name up again and hands the object to the row's
 * function. Nothing here keeps state between calls.
 */
#include "lumbraaktionen.h"

#include "lumbra.h"
#include "speicher.h"

#include <array>

namespace {

// STEP:N at most: ten million triggers take a few seconds; more is a typing error.
constexpr int hoechsteSchritte = 10'000'000;
constexpr int letzteZelle = TSpeicher::anzahl - 1;

using A = TLumbraAktion;
using E = TLumbraAktionsEintrag;
using Arg = TLumbraArgument;

// A plain handler of TLumbra, for an action without argument.
template<void (TLumbra::*handler)()>
void klick(TLumbra &l, const A &)
{
    (l.*handler)();
}

// The number range in a row is applied when lumbraAktionLesen parses text; an action built with
// lumbraAktion reaches its handler with whatever number the caller gave. Names must be unique,
// since the lookup stops at the first match.
constexpr std::array tabelle{
    // tk3 micro's actions.
    E{"STEP", Arg::Anzahl, 1, hoechsteSchritte,
      [](TLumbra &l, const A &a) {
          for (int i = 0; i < a.zahl; ++i)
              l.EinzelschrittBtnClick();
      },
      true},
    // The button "Reset"; the menu item "Reset" and its tool button do the same.
    E{"RESET", Arg::Keins, 0, 0, klick<&TLumbra::ResetBtnClick>, true},
    E{"ET", Arg::Keins, 0, 0, klick<&TLumbra::ETBtnClick>, true},
    E{"AT", Arg::Keins, 0, 0, klick<&TLumbra::ATBtnClick>, true},
    E{"PT", Arg::Keins, 0, 0, klick<&TLumbra::PTBtnClick>, true},
    E{"IT", Arg::Keins, 0, 0, klick<&TLumbra::ITBtnClick>, true},
    E{"ERGT", Arg::Keins, 0, 0, klick<&TLumbra::ErgTBtnClick>, true},
    E{"READ", Arg::Keins, 0, 0, klick<&TLumbra::ReadBtnClick>, true},
    E{"WRITE", Arg::Keins, 0, 0, klick<&TLumbra::WriteBtnClick>, true},
    E{"AKKU", Arg::Keins, 0, 0, klick<&TLumbra::AkkuClick>, true},
    E{"ERG", Arg::Keins, 0, 0, klick<&TLumbra::ErgClick>, true},
    E{"PC", Arg::Keins, 0, 0, klick<&TLumbra::PCClick>, true},
    E{"IR", Arg::Keins, 0, 0, klick<&TLumbra::IRClick>, true},
    E{"ANZ", Arg::Keins, 0, 0, klick<&TLumbra::AnzClick>, true},
    E{"PCPLUS", Arg::Keins, 0, 0, [](TLumbra &l, const A &) { l.PCMouseDown(true); }, true},
    E{"ALU", Arg::Zahl, 0, AluNEG, [](TLumbra &l, const A &a) { l.ALUBoxClick(quint16(a.zahl)); }, true},
    E{"SELECT", Arg::Zahl, 0, letzteZelle, [](TLumbra &l, const A &a) { l.zeileWaehlen(a.zahl); }, true},
    E{"EDIT", Arg::ZelleText, 0, letzteZelle, [](TLumbra &l, const A &a) { l.RAMGridSetEditText(a.zahl, a.text); },
      true},
    E{"ENTER", Arg::Keins, 0, 0, [](TLumbra &l, const A &) { l.RAMGridKeyPress(QLatin1Char('\r')); }, true},
    E{"BEFEHL", Arg::Keins, 0, 0, klick<&TLumbra::Befehlausfuehren1Click>, true},
    E{"BACK", Arg::Keins, 0, 0, klick<&TLumbra::Mikroschrittzurueck1Click>, true},
    // The window's own: the clock, the files, the table's focus and the editor.
    E{"START", Arg::Keins, 0, 0, klick<&TLumbra::StartBtnClick>, false},
    E{"STOPP", Arg::Keins, 0, 0, klick<&TLumbra::StopBtnClick>, false},
    E{"TAKTRATE", Arg::Zahl, 1, 20, [](TLumbra &l, const A &a) { l.TaktrateChange(a.zahl); }, false},
    E{"TAKT", Arg::Keins, 0, 0, klick<&TLumbra::tick>, false},
    E{"PROGRAMMSTARTEN", Arg::Keins, 0, 0, klick<&TLumbra::Programmstarten1Click>, false},
    E{"PROGRAMMBEENDEN", Arg::Keins, 0, 0, klick<&TLumbra::Programmbeenden1Click>, false},
    E{"OEFFNEN", Arg::Keins, 0, 0, klick<&TLumbra::ffnen1Click>, false},
    E{"SPEICHERN", Arg::Keins, 0, 0, klick<&TLumbra::Speichern1Click>, false},
    E{"SPEICHERNUNTER", Arg::Keins, 0, 0, klick<&TLumbra::Speichernunter1Click>, false},
    E{"VERLASSEN", Arg::Keins, 0, 0, klick<&TLumbra::RAMGridExit>, false},
    // Cancelling the editor changes nothing, so only its OK is an action.
    E{"MIKROCODE", Arg::Keins, 0, 0, [](TLumbra &l, const A &) { l.Mikrocodebearbeiten(true); }, false},
    // "Bearbeiten" > "Rückgängig" and "Wiederholen" (tk3 keeps edits out of the history).
    E{"RUECKGAENGIG", Arg::Keins, 0, 0, klick<&TLumbra::Rueckgaengig1Click>, false},
    E{"WIEDERHOLEN", Arg::Keins, 0, 0, klick<&TLumbra::Wiederholen1Click>, false},
    // A click on a cell's address in the RAM table.
    E{"HALTEPUNKT", Arg::Zahl, 0, letzteZelle, [](TLumbra &l, const A &a) { l.haltepunktUmschalten(a.zahl); }, false},
};

// A decimal number without sign or blanks, within von..bis.
std::optional<int> zahl(QStringView text, int von, int bis)
{
    // Nine digits are at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow. Leading zeros count too: ten characters are refused even if the value is small.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int wert = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // For "25" wert goes from 0 to 2 and then to 2 * 10 + 5 = 25.
        wert = wert * 10 + (c.unicode() - '0');
    }
    if (wert < von || wert > bis)
        return std::nullopt;
    return wert;
}

} // namespace

std::span<const TLumbraAktionsEintrag> lumbraAktionen()
{
    return tabelle;
}

// Compares exactly, so "step" does not find STEP. The returned pointer refers to the static table
// and stays valid for the whole run.
const TLumbraAktionsEintrag *lumbraAktionFinden(QStringView name)
{
    for (const TLumbraAktionsEintrag &e : tabelle) {
        if (name == QLatin1String(e.name))
            return &e;
    }
    return nullptr;
}

TLumbraAktion lumbraAktion(const char *name, int zahl, const QString &text)
{
    // The check exists only where Qt's assertions are compiled in; elsewhere a wrong name still
    // yields an action, which lumbraAktionAusfuehren then ignores.
    Q_ASSERT_X(lumbraAktionFinden(QString::fromLatin1(name)), "lumbraAktion", name);
    TLumbraAktion a;
    a.name = QString::fromLatin1(name);
    a.zahl = zahl;
    a.text = text;
    return a;
}

std::optional<TLumbraAktion> lumbraAktionLesen(QStringView argument, bool alle)
{
    // Only the first colon separates, so EDIT's text may contain further colons.
    const qsizetype doppelpunkt = argument.indexOf(QLatin1Char(':'));
    const QStringView name = doppelpunkt < 0 ? argument : argument.left(doppelpunkt);
    const QStringView rest = doppelpunkt < 0 ? QStringView() : argument.mid(doppelpunkt + 1);
    const TLumbraAktionsEintrag *e = lumbraAktionFinden(name);
    // START, for example, is in the table but counts as unknown here unless alle is set.
    if (!e || (!e->befehlszeile && !alle))
        return std::nullopt;
    TLumbraAktion a;
    a.name = name.toString();
    switch (e->argument) {
    case TLumbraArgument::Keins:
        // A bare colon is already an argument: "RESET:" is refused although nothing follows it.
        if (doppelpunkt >= 0)
            return std::nullopt;
        return a;
    case TLumbraArgument::Anzahl:
    case TLumbraArgument::Zahl: {
        // Without a colon only the kind Anzahl is accepted and keeps the default 1; "STEP:" goes
        // on to zahl(), which refuses the empty text.
        if (doppelpunkt < 0) {
            if (e->argument == TLumbraArgument::Zahl)
                return std::nullopt;
            return a;
        }
        const auto n = zahl(rest, e->von, e->bis);
        if (!n)
            return std::nullopt;
        a.zahl = *n;
        return a;
    }
    case TLumbraArgument::ZelleText: {
        const qsizetype gleich = rest.indexOf(QLatin1Char('='));
        // The number ends at the first "="; without one, rest.left must not be called with -1. For
        // EDIT:5=05.017 rest is "5=05.017", gleich is 1, n is 5 and the text is 05.017. "EDIT:5="
        // is accepted with an empty text.
        const auto n = gleich < 0 ? std::nullopt : zahl(rest.left(gleich), e->von, e->bis);
        if (doppelpunkt < 0 || !n)
            return std::nullopt;
        a.zahl = *n;
        a.text = rest.mid(gleich + 1).toString();
        return a;
    }
    }
    return std::nullopt;
}

void lumbraAktionAusfuehren(TLumbra &lumbra, const TLumbraAktion &aktion)
{
    const TLumbraAktionsEintrag *e = lumbraAktionFinden(aktion.name);
    Q_ASSERT_X(e, "lumbraAktionAusfuehren", "unknown action");
    // With assertions compiled out, an unknown name does nothing instead of following a null
    // pointer.
    if (e)
        e->ausfuehren(lumbra, aktion);
}
