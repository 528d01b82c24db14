// The checking engine: one fresh machine per case, on simulated time, with the virtual
// port open at level "TTL"; what the run shows and leaves is compared with the case's
// expectations in a fixed order, and the first difference is the verdict's text.
#include "pruefer.h"

#include "abbruch.h"
#include "asmdatei.h"
#include "assembler.h"
#include "dialoge.h"
#include "lumbra.h"
#include "maschine.h"
#include "pruefungstexte.h"
#include "ramdatei.h"
#include "simulierteleitungen.h"
#include "tcom.h"
#include "zahlen.h"
#include "zeitbasis.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

QString t(const char *text)
{
    return QString::fromUtf8(text);
}

// Nobody answers a box during a check: each is kept, the first one is what the user
// would have seen.
class TStilleDialoge : public IDialoge
{
public:
    TKnopf meldung(const TMeldung &m) override
    {
        meldungen.append(m.text);
        return KnopfOk;
    }
    QString dateiOeffnen(const TDateiDialog &) override { return {}; }
    QString dateiSpeichern(const TDateiDialog &) override { return {}; }
    QStringList meldungen;
};

// Up to hoechstens entries of a sequence, and how many there were: a blinker that runs
// to its limit must not fill the memory with its changes.
struct TFolge
{
    QStringList eintraege;
    qsizetype hoechstens = 0;
    void dazu(const QString &e)
    {
        if (eintraege.size() < hoechstens)
            eintraege.append(e);
    }
};

// The first difference between an expected and a recorded sequence, empty when equal.
QString folgeVergleichen(const QStringList &erwartet, const QStringList &erhalten, const char *anders,
                         const char *fehlt, const char *zuViel)
{
    for (qsizetype i = 0; i < erwartet.size(); ++i) {
        if (i >= erhalten.size())
            return t(fehlt).arg(i + 1).arg(erwartet[i]);
        if (erwartet[i] != erhalten[i])
            return t(anders).arg(i + 1).arg(erwartet[i], erhalten[i]);
    }
    if (erhalten.size() > erwartet.size())
        return t(zuViel).arg(erwartet.size() + 1).arg(erhalten[erwartet.size()]);
    return {};
}

TModemStatus leitungenAus(const QString &eingaben)
{
    // Under "TTL" cpe reads a line inverted: the case gives what cpe reads.
    const auto leitung = [&](int nr) { return pegelAbbilden(TPegel::TTL, eingaben[nr] == QLatin1Char('1')) != 0; };
    return TModemStatus{leitung(0), leitung(1), leitung(2), leitung(3)};
}

QString zellText(const TAufgabenWort &w)
{
    return w.istText ? w.text : QStringLiteral("00.") + fix3(quint16(w.zahl));
}

// The expected cells against a memory at the end: a text word compares opcode and operand
// as numbers, an integer the value as lda reads it. The verdict of the first that differs
// (falsch, or fehler for a cell whose value does not convert); nothing when all hold.
std::optional<TErgebnis> zellenPruefen(const QList<TZellWert> &erwartet, const TSpeicher &speicher)
{
    for (const TZellWert &z : erwartet) {
        const TZellfelder &felder = speicher.felder(z.adresse);
        const QString wo = fix3(z.adresse);
        if (z.wort.istText) {
            if (felder.befehl != z.wort.text.left(2).toInt() || felder.wert != z.wort.text.mid(3).toInt())
                return TErgebnis{TErgebnisArt::Falsch, 0, 0,
                                 t(PruefTexte::zelleAnders).arg(wo, z.wort.text, speicher.zelle(z.adresse))};
        } else {
            if (!felder.wert)
                return TErgebnis{TErgebnisArt::Fehler, 0, 0, felder.wertFehler};
            if (*felder.wert != z.wort.zahl)
                return TErgebnis{TErgebnisArt::Falsch, 0, 0,
                                 t(PruefTexte::zellenwertAnders).arg(wo).arg(z.wort.zahl).arg(*felder.wert)};
        }
    }
    return std::nullopt;
}

} // namespace

QString ergebnisName(TErgebnisArt art)
{
    switch (art) {
    case TErgebnisArt::Ok:
        return QStringLiteral("ok");
    case TErgebnisArt::Falsch:
        return QStringLiteral("falsch");
    case TErgebnisArt::Grenze:
        return QStringLiteral("grenze");
    case TErgebnisArt::Fehler:
        break;
    }
    return QStringLiteral("fehler");
}

int belegteZellen(const QStringList &zellen)
{
    return int(std::count_if(zellen.cbegin(), zellen.cend(),
                             [](const QString &z) { return !z.isEmpty() && z != QLatin1String("00.000"); }));
}

namespace {

// A fresh instruction machine for one run of a case: no question, no history, driven by
// the caller on simulated time, with the task's limits; grenze is set when one ends the run.
void maschineEinrichten(TMaschine &m, const TAufgabe &aufgabe, bool &grenze)
{
    m.ram().mitSichernFrage = false;
    m.verlaufAufzeichnen = false;
    m.selbstAntreiben = false;
    m.laufGrenze = aufgabe.befehleHoechstens;
    m.laufZeitGrenze = double(aufgabe.zeitHoechstensMs);
    m.limitErreicht = [&grenze] { grenze = true; };
    m.FormActivate();
}

// A fresh lumbra on simulated time with the microcode file read as at start-up; the
// reader's box (a damaged file) is kept in dialoge.
struct TLumbraPruefling
{
    explicit TLumbraPruefling(const QString &mikrocode)
    {
        zeit.aufzeichnen = false;
        lumbra.ram().mitSichernFrage = false;
        lumbra.versionLesen = [] { return QString(); };
        lumbra.mikrocodeDatei = mikrocode;
        lumbra.FormActivate();
    }
    QString fehler() const
    {
        if (lumbra.steuerwerk().mikrocodeDa())
            return {};
        return dialoge.meldungen.isEmpty() ? t(PruefTexte::keineEinreichung).arg(QFileInfo(lumbra.mikrocodeDatei).fileName())
                                           : dialoge.meldungen.first();
    }
    TSimulierteZeit zeit;
    TStilleDialoge dialoge;
    TLumbra lumbra{dialoge, zeit};
};

} // namespace

TEinreichung einreichungLesen(const QString &pfad, TAufgabenArt art)
{
    TEinreichung e;
    e.datei = pfad;
    if (art == TAufgabenArt::Mikrocode) {
        const TLumbraPruefling pruefling(pfad);
        e.fehler = pruefling.fehler();
        return e;
    }
    const QString endung = QFileInfo(pfad).suffix().toLower();
    try {
        if (endung == QLatin1String("asm")) {
            TStilleDialoge dialoge;
            TAssembler assembler;
            assembler.setQuelltext(quelltextLesen(pfad));
            if (!assembler.assemblieren(dialoge)) {
                // An error box (an empty source) is what the user saw; else the status panel.
                e.fehler = dialoge.meldungen.isEmpty() ? assembler.status() : dialoge.meldungen.first();
                return e;
            }
            e.zellen = assembler.maschinencode;
        } else if (endung == QLatin1String("obj")) {
            e.zellen = ramDateiLesen(pfad);
        } else {
            e.fehler = t(PruefTexte::keineEinreichung).arg(QFileInfo(pfad).fileName());
            return e;
        }
    } catch (const TAbbruch &a) {
        e.fehler = a.meldung();
        return e;
    }
    e.laenge = belegteZellen(e.zellen);
    return e;
}

TErgebnis fallPruefen(const TAufgabe &aufgabe, const TFall &fall, const QStringList &zellen)
{
    TErgebnis ergebnis;
    if (aufgabe.art == TAufgabenArt::Mikrocode) {
        ergebnis.text = t(PruefTexte::mikrocodeNochNicht);
        return ergebnis;
    }
    if (aufgabe.laengeHoechstens && belegteZellen(zellen) > *aufgabe.laengeHoechstens) {
        ergebnis.art = TErgebnisArt::Falsch;
        ergebnis.text = t(PruefTexte::zuLang).arg(belegteZellen(zellen)).arg(*aufgabe.laengeHoechstens);
        return ergebnis;
    }
    const TErwartung &erwartet = fall.erwartet;

    // The virtual port as tk3 keys COM opens it: the pin component on lines in memory.
    TSimulierteZeit zeit;
    zeit.aufzeichnen = false;
    TSimulierteLeitungen leitungen(&zeit);
    leitungen.eingaenge = leitungenAus(fall.eingaben);
    double laufStart = 0;
    if (!fall.eingabenAb.isEmpty()) {
        QList<TModemStatus> stufen;
        for (const TEingabeStufe &s : fall.eingabenAb)
            stufen.append(leitungenAus(s.eingaben));
        const QList<TEingabeStufe> ab = fall.eingabenAb;
        const TModemStatus vorher = leitungen.eingaenge;
        // The steps count from the run's start, not from the port's opening.
        const auto stufeNach = [ab, &laufStart](double zeitMs) {
            return std::upper_bound(ab.cbegin(), ab.cend(), zeitMs - laufStart,
                                    [](double x, const TEingabeStufe &s) { return x < s.ab; }) -
                   ab.cbegin();
        };
        leitungen.eingangsVerlauf = [stufeNach, stufen, vorher](double zeitMs) {
            const qsizetype i = stufeNach(zeitMs);
            return i == 0 ? vorher : stufen[i - 1];
        };
        leitungen.naechsteAenderung = [stufeNach, ab, &laufStart](double zeitMs) {
            const qsizetype i = stufeNach(zeitMs);
            return i == ab.size() ? std::numeric_limits<double>::infinity() : ab[i].ab + laufStart;
        };
    }
    TCom pins(leitungen, zeit);
    TStilleDialoge dialoge;
    TMaschine m(pins, dialoge);
    bool grenze = false;
    maschineEinrichten(m, aufgabe, grenze);

    // Recorded only during the run, one entry more than expected at most. What the display
    // shows once the machine has stopped (hlt's, STOP's or a limit's "P   .NNN") is the
    // machine's report of the end, not the program's output: it depends on where the
    // program stops, and `anzeige` can check it.
    bool imLauf = false;
    TFolge anzeigen{{}, erwartet.anzeigen ? erwartet.anzeigen->size() + 1 : 0};
    TFolge lampenfolge{{}, erwartet.lampenfolge ? erwartet.lampenfolge->size() + 1 : 0};
    QString lampen = QStringLiteral("000");
    QString letzteAnzeige;
    QObject::connect(&m, &TMaschine::anzeigeGeaendert, [&](const QString &text) {
        if (imLauf && !m.zustand().gestoppt && text != letzteAnzeige) {
            letzteAnzeige = text;
            anzeigen.dazu(text);
        }
    });
    pins.beimSchreiben = [&](int nr, qint32 wert) {
        if (!imLauf || nr < 0 || nr > 2)
            return;
        const QChar an = pegelAbbilden(TPegel::TTL, wert) != 0 ? QLatin1Char('1') : QLatin1Char('0');
        if (lampen[nr] != an) {
            lampen[nr] = an;
            lampenfolge.dazu(lampen);
        }
    };

    try {
        m.COM11Click(1);
        if (fall.interrupt == TFallInterrupt::LH)
            m.InterruptLHClick();
        else if (fall.interrupt == TFallInterrupt::HL)
            m.InterruptHLClick();
        m.speicher().alleSetzen(zellen);
        for (const TZellWert &z : fall.zellen)
            m.speichern(z.adresse, zellText(z.wort));
        m.zustandEinrichten([&](TMaschinenZustand &z) { z.pc = fall.pc; });
        dialoge.meldungen.clear();
        laufStart = zeit.elapsedMs();
        letzteAnzeige = m.anzeige();
        imLauf = true;
        m.RunBtnClick();
        ergebnis.befehle = m.bisZumHalt();
        imLauf = false;
    } catch (const TAbbruch &a) {
        ergebnis.art = TErgebnisArt::Fehler;
        ergebnis.text = a.meldung();
        return ergebnis;
    }
    // A box during the run (RUN refused, a conversion at STOP): what the user would see.
    if (!dialoge.meldungen.isEmpty()) {
        ergebnis.art = TErgebnisArt::Fehler;
        ergebnis.text = dialoge.meldungen.first();
        return ergebnis;
    }

    const auto falsch = [&](const QString &text) {
        ergebnis.art = TErgebnisArt::Falsch;
        ergebnis.text = text;
        return ergebnis;
    };
    // How the run ended.
    static const QRegularExpression fehlerAnzeige(QStringLiteral("^F   \\.[0-9]{3}$"));
    if (!grenze && fehlerAnzeige.match(m.anzeige()).hasMatch() && erwartet.anzeige != m.anzeige()) {
        ergebnis.art = TErgebnisArt::Fehler;
        ergebnis.text = t(PruefTexte::fehlerAnzeige).arg(m.anzeige());
        return ergebnis;
    }
    if (grenze && erwartet.angehalten) {
        ergebnis.art = TErgebnisArt::Grenze;
        ergebnis.text = t(PruefTexte::nichtAngehalten).arg(aufgabe.befehleHoechstens).arg(aufgabe.zeitHoechstensMs);
        return ergebnis;
    }
    if (!grenze && !erwartet.angehalten)
        return falsch(t(PruefTexte::angehaltenStattLauf));

    // The expectations, in a fixed order; the first difference is the verdict.
    if (erwartet.anzeige && *erwartet.anzeige != m.anzeige())
        return falsch(t(PruefTexte::anzeigeAnders).arg(*erwartet.anzeige, m.anzeige()));
    if (erwartet.anzeigen) {
        const QString d = folgeVergleichen(*erwartet.anzeigen, anzeigen.eintraege, PruefTexte::anzeigenAnders,
                                           PruefTexte::anzeigenFehlt, PruefTexte::anzeigenZuViel);
        if (!d.isEmpty())
            return falsch(d);
    }
    if (erwartet.akku && *erwartet.akku != m.zustand().akkuWert)
        return falsch(t(PruefTexte::akkuAnders).arg(*erwartet.akku).arg(m.zustand().akkuWert));
    if (std::optional<TErgebnis> z = zellenPruefen(erwartet.zellen, m.speicher())) {
        z->befehle = ergebnis.befehle;
        return *z;
    }
    if (erwartet.lampen) {
        for (int i = 0; i < 3; ++i) {
            if (erwartet.lampen->at(i) != QLatin1Char('?') && erwartet.lampen->at(i) != lampen[i])
                return falsch(t(PruefTexte::lampenAnders).arg(*erwartet.lampen, lampen));
        }
    }
    if (erwartet.lampenfolge) {
        const QString d = folgeVergleichen(*erwartet.lampenfolge, lampenfolge.eintraege, PruefTexte::lampenfolgeAnders,
                                           PruefTexte::lampenfolgeFehlt, PruefTexte::lampenfolgeZuViel);
        if (!d.isEmpty())
            return falsch(d);
    }
    ergebnis.art = TErgebnisArt::Ok;
    ergebnis.punkte = fall.punkte;
    return ergebnis;
}

TErgebnis mikrocodeFallPruefen(const TAufgabe &aufgabe, const TFall &fall, const QString &mikrocode)
{
    TErgebnis ergebnis;
    const auto fehler = [&](const QString &text) {
        ergebnis.art = TErgebnisArt::Fehler;
        ergebnis.text = text;
        return ergebnis;
    };
    const auto falsch = [&](const QString &text) {
        ergebnis.art = TErgebnisArt::Falsch;
        ergebnis.text = text;
        return ergebnis;
    };
    const TErwartung &erwartet = fall.erwartet;
    if (erwartet.anzeige || erwartet.anzeigen || erwartet.lampen || erwartet.lampenfolge)
        return fehler(t(PruefTexte::mikroNichtPruefbar));
    const bool vergleichen = !erwartet.akku && erwartet.zellen.isEmpty();

    // The case's program with its cells written over it.
    QStringList zellen;
    try {
        zellen = fall.programm.isEmpty() ? QStringList(TSpeicher::anzahl, QStringLiteral("00.000"))
                                         : ramDateiLesen(fall.programm);
    } catch (const TAbbruch &a) {
        return fehler(a.meldung());
    }
    for (const TZellWert &z : fall.zellen)
        zellen[z.adresse] = zellText(z.wort);

    // The instruction machine's end, as a program task's run finds it.
    std::optional<quint16> hltAdresse;
    QStringList quarzoZellen;
    quint16 quarzoAkku = 0;
    if (vergleichen) {
        TSimulierteZeit zeit;
        zeit.aufzeichnen = false;
        TSimulierteLeitungen leitungen(&zeit);
        TCom pins(leitungen, zeit);
        TStilleDialoge dialoge;
        TMaschine m(pins, dialoge);
        bool grenze = false;
        maschineEinrichten(m, aufgabe, grenze);
        try {
            m.speicher().alleSetzen(zellen);
            m.zustandEinrichten([&](TMaschinenZustand &z) { z.pc = fall.pc; });
            dialoge.meldungen.clear();
            m.RunBtnClick();
            m.bisZumHalt();
        } catch (const TAbbruch &a) {
            return fehler(a.meldung());
        }
        if (!dialoge.meldungen.isEmpty())
            return fehler(dialoge.meldungen.first());
        if (grenze)
            return fehler(t(PruefTexte::quarzoHaeltNicht).arg(aufgabe.befehleHoechstens).arg(aufgabe.zeitHoechstensMs));
        const quint16 pc = m.zustand().pc;
        if (pc >= TSpeicher::anzahl || m.speicher().felder(pc).befehl != 1)
            return fehler(t(PruefTexte::quarzoEndet).arg(m.anzeige()));
        hltAdresse = pc;
        quarzoZellen = m.speicher().zellen();
        quarzoAkku = m.zustand().akkuWert;
    }

    // Lumbra from a Reset, micro-step by micro-step, to the fetch of the hlt.
    TLumbraPruefling pruefling(mikrocode);
    if (!pruefling.fehler().isEmpty())
        return fehler(pruefling.fehler());
    TLumbra &l = pruefling.lumbra;
    TSteuerwerk &sw = l.steuerwerk();
    const auto amEnde = [&] {
        if (sw.mpcZaehler() != 1)
            return false;
        const quint16 pc = l.datenpfad().PC.registerInhalt();
        if (hltAdresse)
            return pc == *hltAdresse;
        return pc < TSpeicher::anzahl && l.speicher().felder(pc).befehl == 1;
    };
    try {
        l.speicher().alleSetzen(zellen);
        l.ResetBtnClick();
        if (!pruefling.dialoge.meldungen.isEmpty())
            return fehler(pruefling.dialoge.meldungen.first());
        while (!amEnde()) {
            if (ergebnis.befehle >= aufgabe.mikroschritteHoechstens) {
                ergebnis.art = TErgebnisArt::Grenze;
                ergebnis.text = hltAdresse
                    ? t(PruefTexte::mikroGrenze).arg(fix3(*hltAdresse)).arg(aufgabe.mikroschritteHoechstens)
                    : t(PruefTexte::mikroKeinHlt).arg(aufgabe.mikroschritteHoechstens);
                return ergebnis;
            }
            sw.EinzelschrittBtnClick();
            ++ergebnis.befehle;
        }
    } catch (const TAbbruch &a) {
        return fehler(a.meldung());
    }

    const QStringList lumbraZellen = l.speicher().zellen();
    const quint16 lumbraAkku = l.datenpfad().Akku.registerInhalt();
    if (vergleichen) {
        for (quint16 a = 0; a < TSpeicher::anzahl; ++a) {
            if (quarzoZellen.value(a) != lumbraZellen.value(a))
                return falsch(t(PruefTexte::zelleAnders).arg(fix3(a), quarzoZellen.value(a), lumbraZellen.value(a)));
        }
        if (quarzoAkku != lumbraAkku)
            return falsch(t(PruefTexte::akkuAnders).arg(quarzoAkku).arg(lumbraAkku));
    } else {
        if (erwartet.akku && *erwartet.akku != lumbraAkku)
            return falsch(t(PruefTexte::akkuAnders).arg(*erwartet.akku).arg(lumbraAkku));
        if (std::optional<TErgebnis> z = zellenPruefen(erwartet.zellen, l.speicher())) {
            z->befehle = ergebnis.befehle;
            return *z;
        }
    }
    ergebnis.art = TErgebnisArt::Ok;
    ergebnis.punkte = fall.punkte;
    return ergebnis;
}

QList<TErgebnis> einreichungPruefen(const TAufgabe &aufgabe, const TEinreichung &einreichung)
{
    QList<TErgebnis> ergebnisse;
    for (const TFall &fall : aufgabe.faelle) {
        if (!einreichung.fehler.isEmpty())
            ergebnisse.append(TErgebnis{TErgebnisArt::Fehler, 0, 0, einreichung.fehler});
        else if (aufgabe.art == TAufgabenArt::Mikrocode)
            ergebnisse.append(mikrocodeFallPruefen(aufgabe, fall, einreichung.datei));
        else
            ergebnisse.append(fallPruefen(aufgabe, fall, einreichung.zellen));
    }
    return ergebnisse;
}
