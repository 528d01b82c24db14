// The task file's reader: TOML through toml++, then every rule of the format, each failure
// a German sentence with the file's name, the line and the key.
#include "aufgabe.h"

#include "pruefungstexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <string_view>

#include <toml++/toml.h>

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Walks the parsed table top down: aufgabe calls fall for a case, fall calls erwartung, and these
// use the small typed readers. A broken rule leaves through fehler as an exception, so a caller
// gets a complete task or none. The kontext handed down ends up in the messages and names the
// case; at the top level it is empty.
class TLeser
{
public:
    // Only the path's text is used, so content in memory can be read under the name of a file that
    // need not exist. A relative path is resolved against the current directory.
    explicit TLeser(const QString &pfad)
        : m_name(QFileInfo(pfad).fileName()), m_ordner(QFileInfo(pfad).absoluteDir())
    {
    }

    [[noreturn]] void fehler(int zeile, const QString &text) const
    {
        const QString ort = zeile > 0 ? QString::fromUtf8(PruefTexte::ortZeile).arg(m_name).arg(zeile)
                                      : QString::fromUtf8(PruefTexte::ortDatei).arg(m_name);
        // The text is joined on after arg has filled in the place, so a "%1" quoted from the task
        // file is not taken for a placeholder.
        throw TAufgabenFehler(ort + text);
    }
    [[noreturn]] void fehler(const toml::node &n, const QString &text) const { fehler(zeile(n), text); }

    // toml++ counts lines from 1; a node without a source position gives 0, which fehler
    // understands.
    static int zeile(const toml::node &n) { return int(n.source().begin.line); }

    // Refuses a key not in erlaubt; praefix is put before the key's name ("erwartet.").
    void nurBekannte(const toml::table &t, std::initializer_list<std::string_view> erlaubt, const QString &praefix,
                     const QString &kontext) const
    {
        // toml++ walks a table in the order of its keys' text, so with two unknown keys the
        // alphabetically first is reported, not the one higher up in the file.
        for (auto &&[schluessel, wert] : t) {
            if (std::find(erlaubt.begin(), erlaubt.end(), schluessel.str()) == erlaubt.end()) {
                int z = int(schluessel.source().begin.line);
                // A key without a position of its own is reported at the line of its value.
                if (z == 0)
                    z = zeile(wert);
                fehler(z, QString::fromUtf8(PruefTexte::unbekannt).arg(praefix + q(schluessel.str()), kontext));
            }
        }
    }

    // The art is the phrase for what was expected, so one sentence serves wrong types and wrong
    // patterns alike.
    [[noreturn]] void falscheArt(const toml::node &n, const QString &schluessel, const char *art,
                                 const QString &kontext) const
    {
        fehler(n, QString::fromUtf8(PruefTexte::mussSein).arg(schluessel, QString::fromUtf8(art), kontext));
    }

    // An empty text passes; a caller that needs more, such as datei, checks that itself.
    QString text(const toml::node &n, const QString &schluessel, const QString &kontext) const
    {
        if (!n.is_string())
            falscheArt(n, schluessel, PruefTexte::einText, kontext);
        return q(n.as_string()->get());
    }
    bool wahrheit(const toml::node &n, const QString &schluessel, const QString &kontext) const
    {
        if (!n.is_boolean())
            falscheArt(n, schluessel, PruefTexte::einWahrheitswert, kontext);
        return n.as_boolean()->get();
    }
    qint64 zahl(const toml::node &n, const QString &schluessel, const QString &kontext) const
    {
        // There is no conversion between number types: 5 passes, 5.0 is a TOML float and is
        // refused.
        if (!n.is_integer())
            falscheArt(n, schluessel, PruefTexte::eineZahl, kontext);
        return n.as_integer()->get();
    }
    // Both bounds are inclusive: with 0 and 127, 127 passes and 128 is refused. Callers narrow the
    // result to quint16 or int, so their bounds must fit the smaller type.
    qint64 zahlVonBis(const toml::node &n, const QString &schluessel, qint64 von, qint64 bis,
                      const QString &kontext) const
    {
        const qint64 z = zahl(n, schluessel, kontext);
        if (z < von || z > bis)
            fehler(n, QString::fromUtf8(PruefTexte::bereich).arg(schluessel).arg(von).arg(bis).arg(kontext));
        return z;
    }
    // There is no upper bound here, so the result has to stay a qint64.
    qint64 zahlAb(const toml::node &n, const QString &schluessel, qint64 von, const QString &kontext) const
    {
        const qint64 z = zahl(n, schluessel, kontext);
        if (z < von)
            fehler(n, QString::fromUtf8(PruefTexte::mindestens).arg(schluessel).arg(von).arg(kontext));
        return z;
    }
    // The reference points into the parsed tree and is valid only as long as the root table in
    // aufgabeAusText lives.
    const toml::table &tabelle(const toml::node &n, const QString &schluessel, const QString &kontext) const
    {
        if (!n.is_table())
            falscheArt(n, schluessel, PruefTexte::eineTabelle, kontext);
        return *n.as_table();
    }
    // A text of the given length whose characters are all in zeichen.
    QString muster(const toml::node &n, const QString &schluessel, int laenge, const QString &zeichen,
                   const char *art, const QString &kontext) const
    {
        // The type is tested here rather than through text(), so that a number in place of a
        // pattern also gets the message naming the pattern.
        if (!n.is_string())
            falscheArt(n, schluessel, art, kontext);
        const QString t = q(n.as_string()->get());
        // The length must match exactly. With length 3 and "01?", the text "1?0" passes, while
        // "1?" fails on its length and "1x0" on the x.
        if (t.size() != laenge || std::any_of(t.begin(), t.end(), [&](QChar c) { return !zeichen.contains(c); }))
            falscheArt(n, schluessel, art, kontext);
        return t;
    }
    QStringList textliste(const toml::node &n, const QString &schluessel, const QString &kontext) const
    {
        if (!n.is_array())
            falscheArt(n, schluessel, PruefTexte::eineTextliste, kontext);
        QStringList liste;
        // An empty array gives an empty list, which is still an expectation: the comparison then
        // rejects the first recorded entry as one too many. A wrong element is reported at its own
        // line.
        for (const toml::node &e : *n.as_array()) {
            if (!e.is_string())
                falscheArt(e, schluessel, PruefTexte::eineTextliste, kontext);
            liste.append(q(e.as_string()->get()));
        }
        return liste;
    }
    // A file name relative to the task's folder; the file must exist.
    QString datei(const toml::node &n, const QString &schluessel, const QString &kontext) const
    {
        const QString name = text(n, schluessel, kontext);
        // An absolute name is kept as it is; a relative one starts at the task file's folder, not
        // at the current directory, and its "." and ".." parts are resolved.
        const QString pfad = QDir::cleanPath(m_ordner.absoluteFilePath(name));
        // An empty name would resolve to the folder itself. isFile also refuses a directory.
        if (name.isEmpty() || !QFileInfo(pfad).isFile())
            fehler(n, QString::fromUtf8(PruefTexte::dateiFehlt).arg(schluessel, name, kontext));
        return pfad;
    }
    // A table address → word, in address order. mitZahlbereich: an integer word is 0..255.
    QList<TZellWert> zellen(const toml::node &n, const QString &schluessel, bool geschrieben,
                            const QString &kontext) const
    {
        const toml::table &t = tabelle(n, schluessel, kontext);
        static const QRegularExpression adressMuster(QStringLiteral("^[0-9]{1,3}$"));
        static const QRegularExpression wortMuster(QStringLiteral("^[0-9]{2}\\.[0-9]{3}$"));
        QList<TZellWert> liste;
        for (auto &&[k, wert] : t) {
            const QString adresse = q(k.str());
            const int z = k.source().begin.line ? int(k.source().begin.line) : zeile(wert);
            // The pattern comes first, so toInt sees one to three digits and cannot fail. "007" is
            // address 7; "128" fits the pattern but lies beyond the last address, 127.
            if (!adressMuster.match(adresse).hasMatch() || adresse.toInt() > 127)
                fehler(z, QString::fromUtf8(PruefTexte::keineAdresse).arg(schluessel, adresse, kontext));
            // The full key for the messages, for example "zellen.5" or "erwartet.zellen.5".
            const QString name = schluessel + QLatin1Char('.') + adresse;
            const char *art = geschrieben ? PruefTexte::einWort : PruefTexte::einErwartetesWort;
            TAufgabenWort w;
            if (wert.is_string()) {
                w.istText = true;
                w.text = q(wert.as_string()->get());
                // The checking engine cuts the word at fixed places, two characters for the opcode
                // and from the fourth on for the operand, so "5.17" must not get through.
                if (!wortMuster.match(w.text).hasMatch())
                    falscheArt(wert, name, art, kontext);
            } else if (wert.is_integer()) {
                w.zahl = wert.as_integer()->get();
                // A number to be written is turned into a word with opcode 00 and a quint16
                // operand, so 300 or -1 is refused before that cast.
                if (geschrieben && (w.zahl < 0 || w.zahl > 255))
                    falscheArt(wert, name, art, kontext);
                // An expected number is compared with the cell's value rather than written, so it
                // may be negative and has the wider 32-bit range.
                if (!geschrieben && (w.zahl < INT32_MIN || w.zahl > INT32_MAX))
                    falscheArt(wert, name, art, kontext);
            } else {
                falscheArt(wert, name, art, kontext);
            }
            liste.append(TZellWert{quint16(adresse.toInt()), w});
        }
        // The table comes in text order, with "10" before "9"; this puts 9 first. "05" and "5" are
        // different TOML keys for the same address: both entries stay, in text order, so when the
        // cells are written "5" comes last and wins.
        std::stable_sort(liste.begin(), liste.end(),
                         [](const TZellWert &a, const TZellWert &b) { return a.adresse < b.adresse; });
        return liste;
    }

    // A key that is absent leaves its optional unset, which means "not checked"; akku = 0 is
    // therefore a different thing from no akku at all. For zellen an empty list means the same,
    // and angehalten keeps its default, true.
    TErwartung erwartung(const toml::node &n, const QString &kontext) const
    {
        const QString s = QStringLiteral("erwartet");
        const toml::table &t = tabelle(n, s, kontext);
        nurBekannte(t, {"angehalten", "anzeige", "anzeigen", "akku", "zellen", "lampen", "lampenfolge"},
                    s + QLatin1Char('.'), kontext);
        // Although angehalten has a default, an empty table is refused: a case that expects
        // nothing but a halt has to say angehalten = true.
        if (t.empty())
            fehler(n, QString::fromUtf8(PruefTexte::keineErwartung).arg(kontext));
        TErwartung e;
        const auto name = [&](const char *k) { return s + QLatin1Char('.') + QLatin1String(k); };
        if (const toml::node *w = t.get("angehalten"))
            e.angehalten = wahrheit(*w, name("angehalten"), kontext);
        if (const toml::node *w = t.get("anzeige"))
            e.anzeige = text(*w, name("anzeige"), kontext);
        if (const toml::node *w = t.get("anzeigen"))
            e.anzeigen = textliste(*w, name("anzeigen"), kontext);
        if (const toml::node *w = t.get("akku"))
            e.akku = zahl(*w, name("akku"), kontext);
        // The false selects the rule for expected words, with the 32-bit range instead of 0..255.
        if (const toml::node *w = t.get("zellen"))
            e.zellen = zellen(*w, name("zellen"), false, kontext);
        // "?" marks a lamp that is not compared. It is allowed here but not in lampenfolge, whose
        // entries are compared as whole texts.
        if (const toml::node *w = t.get("lampen"))
            e.lampen = muster(*w, name("lampen"), 3, QStringLiteral("01?"), PruefTexte::lampenMuster, kontext);
        if (const toml::node *w = t.get("lampenfolge")) {
            // textliste must run first: it makes sure that the node is an array, which the loop
            // below dereferences without a test. The loop then holds each entry to three
            // characters of 0 or 1.
            const QStringList folge = textliste(*w, name("lampenfolge"), kontext);
            for (const toml::node &x : *w->as_array())
                muster(x, name("lampenfolge"), 3, QStringLiteral("01"), PruefTexte::dreiBits, kontext);
            e.lampenfolge = folge;
        }
        return e;
    }

    // The art must already be settled by the caller, because programm is accepted for microcode
    // tasks only. The first broken rule ends the reading, so the order of the checks decides which
    // one is reported.
    TFall fall(const toml::table &t, int nr, TAufgabenArt art) const
    {
        TFall f;
        f.zeile = zeile(t);
        // Until the name is known, messages identify the case by its number, counted from 1. The
        // name is read before the check for unknown keys so that their message can already carry
        // it.
        QString kontext = QString::fromUtf8(PruefTexte::imFallNr).arg(nr);
        if (const toml::node *w = t.get("name")) {
            f.name = text(*w, QStringLiteral("name"), kontext);
            kontext = QString::fromUtf8(PruefTexte::imFall).arg(f.name);
        } else {
            fehler(f.zeile, QString::fromUtf8(PruefTexte::fehlt).arg(QStringLiteral("name"), kontext));
        }
        nurBekannte(t, {"name", "zellen", "programm", "pc", "eingaben", "eingaben_ab", "interrupt", "erwartet",
                        "versteckt", "punkte"},
                    QString(), kontext);
        if (const toml::node *w = t.get("zellen"))
            f.zellen = zellen(*w, QStringLiteral("zellen"), true, kontext);
        if (const toml::node *w = t.get("programm")) {
            if (art != TAufgabenArt::Mikrocode)
                fehler(*w, QString::fromUtf8(PruefTexte::nurBei).arg(QStringLiteral("programm"),
                                                                     QStringLiteral("mikrocode"), kontext));
            f.programm = datei(*w, QStringLiteral("programm"), kontext);
        }
        // The range is checked before the cast, so the narrowing to quint16 loses nothing.
        if (const toml::node *w = t.get("pc"))
            f.pc = quint16(zahlVonBis(*w, QStringLiteral("pc"), 0, 127, kontext));
        if (const toml::node *w = t.get("eingaben"))
            f.eingaben = muster(*w, QStringLiteral("eingaben"), 4, QStringLiteral("01"), PruefTexte::vierBits, kontext);
        if (const toml::node *w = t.get("eingaben_ab")) {
            const QString s = QStringLiteral("eingaben_ab");
            // Digits with an optional fraction, without sign or exponent. A time with a fraction
            // has to be a quoted key: a bare 12.5 is a dotted key in TOML and would arrive as key
            // 12 holding a table, which the check for four bits refuses.
            static const QRegularExpression zeit(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
            for (auto &&[k, bits] : tabelle(*w, s, kontext)) {
                const QString ms = q(k.str());
                if (!zeit.match(ms).hasMatch())
                    fehler(k.source().begin.line ? int(k.source().begin.line) : zeile(bits),
                           QString::fromUtf8(PruefTexte::keineZeit).arg(s, ms, kontext));
                f.eingabenAb.append(TEingabeStufe{
                    ms.toDouble(),
                    muster(bits, s + QLatin1Char('.') + ms, 4, QStringLiteral("01"), PruefTexte::vierBits, kontext)});
            }
            // In text order "100" comes before "20". The checking engine finds the current step by
            // binary search, which needs ascending times.
            std::stable_sort(f.eingabenAb.begin(), f.eingabenAb.end(),
                             [](const TEingabeStufe &a, const TEingabeStufe &b) { return a.ab < b.ab; });
        }
        // The values are compared exactly, so "lh" is refused; without the key the case keeps Aus.
        if (const toml::node *w = t.get("interrupt")) {
            const QString i = text(*w, QStringLiteral("interrupt"), kontext);
            if (i == QLatin1String("aus"))
                f.interrupt = TFallInterrupt::Aus;
            else if (i == QLatin1String("LH"))
                f.interrupt = TFallInterrupt::LH;
            else if (i == QLatin1String("HL"))
                f.interrupt = TFallInterrupt::HL;
            else
                falscheArt(*w, QStringLiteral("interrupt"), PruefTexte::interruptWerte, kontext);
        }
        if (const toml::node *w = t.get("erwartet"))
            f.erwartet = erwartung(*w, kontext);
        else
            fehler(f.zeile, QString::fromUtf8(PruefTexte::fehlt).arg(QStringLiteral("erwartet"), kontext));
        if (const toml::node *w = t.get("versteckt"))
            f.versteckt = wahrheit(*w, QStringLiteral("versteckt"), kontext);
        // Zero is allowed, for a case that is checked but earns nothing; without the key a case is
        // worth 1.
        if (const toml::node *w = t.get("punkte"))
            f.punkte = zahlAb(*w, QStringLiteral("punkte"), 0, kontext);
        return f;
    }

    // Keys that are absent keep the defaults of TAufgabe. The art is read early because two of the
    // limits and the cases depend on it.
    TAufgabe aufgabe(const toml::table &t) const
    {
        TAufgabe a;
        nurBekannte(t, {"titel", "text", "art", "vorlage", "befehle_hoechstens", "mikroschritte_hoechstens",
                        "zeit_hoechstens_ms", "laenge_hoechstens", "fall"},
                    QString(), QString());
        // The explicit return type keeps this a reference into the table; deduction would drop it.
        // A missing key has no place in the file, so the message carries no line.
        const auto pflicht = [&](const char *k) -> const toml::node & {
            const toml::node *w = t.get(k);
            if (!w)
                fehler(0, QString::fromUtf8(PruefTexte::fehlt).arg(QLatin1String(k), QString()));
            return *w;
        };
        a.titel = text(pflicht("titel"), QStringLiteral("titel"), QString());
        a.text = text(pflicht("text"), QStringLiteral("text"), QString());
        if (const toml::node *w = t.get("art")) {
            const QString art = text(*w, QStringLiteral("art"), QString());
            if (art == QLatin1String("programm"))
                a.art = TAufgabenArt::Programm;
            else if (art == QLatin1String("mikrocode"))
                a.art = TAufgabenArt::Mikrocode;
            else
                falscheArt(*w, QStringLiteral("art"), PruefTexte::artWerte, QString());
        }
        if (const toml::node *w = t.get("vorlage"))
            a.vorlage = datei(*w, QStringLiteral("vorlage"), QString());
        if (const toml::node *w = t.get("befehle_hoechstens"))
            a.befehleHoechstens = zahlAb(*w, QStringLiteral("befehle_hoechstens"), 1, QString());
        if (const toml::node *w = t.get("mikroschritte_hoechstens")) {
            // The key itself is refused in a program task, whatever its value, so a limit that
            // would have no effect does not go unnoticed.
            if (a.art != TAufgabenArt::Mikrocode)
                fehler(*w, QString::fromUtf8(PruefTexte::nurBei).arg(QStringLiteral("mikroschritte_hoechstens"),
                                                                     QStringLiteral("mikrocode"), QString()));
            a.mikroschritteHoechstens = zahlAb(*w, QStringLiteral("mikroschritte_hoechstens"), 1, QString());
        }
        if (const toml::node *w = t.get("zeit_hoechstens_ms"))
            a.zeitHoechstensMs = zahlVonBis(*w, QStringLiteral("zeit_hoechstens_ms"), 0, INT32_MAX, QString());
        if (const toml::node *w = t.get("laenge_hoechstens")) {
            if (a.art != TAufgabenArt::Programm)
                fehler(*w, QString::fromUtf8(PruefTexte::nurBei).arg(QStringLiteral("laenge_hoechstens"),
                                                                     QStringLiteral("programm"), QString()));
            // At most 128, so the cast to int is exact.
            a.laengeHoechstens = int(zahlVonBis(*w, QStringLiteral("laenge_hoechstens"), 1, 128, QString()));
        }
        const toml::node &faelle = pflicht("fall");
        // This has to precede the next test: toml++ does not count an empty array as an array of
        // tables, so fall = [] would otherwise be reported as the wrong type.
        if (faelle.is_array() && faelle.as_array()->empty())
            fehler(faelle, QString::fromUtf8(PruefTexte::keineFaelle));
        // A single [fall] is a plain table and is refused; cases are written as [[fall]]. The
        // as_table() in the loop below relies on this test.
        if (!faelle.is_array() || !faelle.as_array()->is_array_of_tables())
            falscheArt(faelle, QStringLiteral("fall"), PruefTexte::eineFallListe, QString());
        const toml::array &liste = *faelle.as_array();
        // Exactly aufgabeHoechstFaelle cases still pass. The count is tested before the first case
        // is read.
        if (liste.size() > size_t(aufgabeHoechstFaelle))
            fehler(0, QString::fromUtf8(PruefTexte::zuVieleFaelle));
        int nr = 0;
        for (const toml::node &f : liste)
            a.faelle.append(fall(*f.as_table(), ++nr, a.art));
        return a;
    }

private:
    QString m_name;
    QDir m_ordner;
};

} // namespace

// The size is tested before parsing and the rules are applied after it. Empty content is valid
// TOML and fails later, at the missing titel.
TAufgabe aufgabeAusText(const QByteArray &inhalt, const QString &pfad)
{
    const TLeser leser(pfad);
    // A file of exactly the limit passes. The extra byte that aufgabeLesen asks for is what trips
    // this test for a larger one.
    if (inhalt.size() > aufgabeHoechstBytes)
        leser.fehler(0, QString::fromUtf8(PruefTexte::zuGross));
    // Declared outside the try block because the reader works on references into it until aufgabe
    // has returned.
    toml::table wurzel;
    try {
        wurzel = toml::parse(std::string_view(inhalt.constData(), size_t(inhalt.size())));
    } catch (const toml::parse_error &e) {
        // The parser's own exception is turned into a TAufgabenFehler, so callers have one type to
        // catch for bad syntax and broken rules.
        leser.fehler(int(e.source().begin.line), QString::fromUtf8(PruefTexte::keinToml).arg(q(e.description())));
    }
    TAufgabe a = leser.aufgabe(wurzel);
    a.datei = QFileInfo(pfad).absoluteFilePath();
    return a;
}

// Opening and reading errors are reported here with the file's name and the system's reason; the
// content is then judged by aufgabeAusText.
TAufgabe aufgabeLesen(const QString &pfad)
{
    QFile datei(pfad);
    const QString name = QFileInfo(pfad).fileName();
    if (!datei.open(QIODevice::ReadOnly))
        throw TAufgabenFehler(QString::fromUtf8(PruefTexte::ortDatei).arg(name) +
                              QString::fromUtf8(PruefTexte::nichtLesbar).arg(datei.errorString()));
    // One byte more than allowed tells a file that is too large without reading all of it.
    const QByteArray inhalt = datei.read(aufgabeHoechstBytes + 1);
    // A failed read can return fewer bytes or none, which looks like a short or empty file.
    // Without this test such a file would be reported as a breach of the format instead of as
    // unreadable.
    if (datei.error() != QFileDevice::NoError)
        throw TAufgabenFehler(QString::fromUtf8(PruefTexte::ortDatei).arg(name) +
                              QString::fromUtf8(PruefTexte::nichtLesbar).arg(datei.errorString()));
    return aufgabeAusText(inhalt, pfad);
}
