#include "upload.h"

#include "dialoge.h"
#include "pins.h"
#include "speicher.h"
#include "virtuellertrainer.h"
#include "zahlen.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The instruction box, spelled exactly as the user sees it.
const char *const anleitung[] = {
    QT_TRANSLATE_NOOP("TUpload", "TTL: GND an Masse ; RTS an PA1-Pin 8 (RS232 s. Hilfe!)"),
    QT_TRANSLATE_NOOP("TUpload", "Zuerst die CAL-Taste am TK3 betätigen und anschließend die OK-Schaltfläche!"),
    QT_TRANSLATE_NOOP("TUpload", "Auf dem Display des TK3 erscheint das Zeichen u mit einem blinkenden Punkt."),
    QT_TRANSLATE_NOOP("TUpload", "Warten bis aus dem u ein o geworden ist! Das dauert etwa 3,5 Minuten."),
};

// The same for the virtual trainer: no wires, its CAL already pressed, no display.
const char *const anleitungVirtuell[] = {
    QT_TRANSLATE_NOOP("TUpload", "Virtueller TK3: Die CAL-Taste ist schon betätigt, der Trainer wartet auf den Upload."),
    QT_TRANSLATE_NOOP("TUpload", "Der Pegel des Trainers (TTL/RS232) muss zur Wahl in Quarzo passen."),
    QT_TRANSLATE_NOOP("TUpload", "Nach der OK-Schaltfläche zeigt das Fenster „Virtueller TK3“ die empfangenen Zellen."),
    QT_TRANSLATE_NOOP("TUpload", "Warten bis dort „Fertig“ steht! Das dauert etwa 3,5 Minuten."),
};

// The box when the virtual trainer's receiver gives up; %1 is its reason.
const char *const empfangsAbbruch = QT_TRANSLATE_NOOP(
    "TUpload", "Der Upload wurde abgebrochen: Der virtuelle TK3 hat den Empfang aufgegeben.\r%1");

// Why a cell cannot arrive as it stands; %1 the address, %2 the word.
const char *const zuGross = QT_TRANSLATE_NOOP("TUpload", "Zelle %1: %2 passt nicht in ein Byte des TK3");
const char *const negativ =
    QT_TRANSLATE_NOOP("TUpload", "Zelle %1: %2 ist negativ und passt nicht in ein Byte des TK3");
const char *const keineZahl = QT_TRANSLATE_NOOP("TUpload", "Zelle %1: %2 ist keine Zahl, der Upload bricht dort ab");
// The box before sending.
const char *const hindernisKopf =
    QT_TRANSLATE_NOOP("TUpload", "Diese Zellen kommen nicht so beim TK3 an, wie sie im Speicher stehen:");
const char *const hindernisMehr = QT_TRANSLATE_NOOP("TUpload", "… und %1 weitere");
const char *const hindernisFrage = QT_TRANSLATE_NOOP("TUpload", "Trotzdem senden?");
// The box lists this many cells at most.
constexpr int hindernisZeilen = 12;

constexpr double kurzMs = 33.3;
constexpr double langMs = 66.7;

} // namespace

TUpload::TUpload(TUploadAnschluss anschluss) : m(std::move(anschluss)) {}

QString TUpload::anleitungsText(bool calGedrueckt)
{
    QStringList zeilen;
    for (const char *zeile : calGedrueckt ? anleitungVirtuell : anleitung)
        zeilen.append(QCoreApplication::translate("TUpload", zeile));
    return zeilen.join(QLatin1Char('\r'));
}

QString TUpload::empfangsAbbruchText(const QString &grund)
{
    return QCoreApplication::translate("TUpload", empfangsAbbruch).arg(grund);
}

void TUpload::Upload1Click()
{
    m.ende = false;
    m_takt.reset();
    m_aufgegeben.clear();
    // The line rests at logical 1 while the user reads the instructions.
    m.pins.schreibeA(0, m.pegel(1));
    const bool calGedrueckt = calDruecken && calDruecken();
    if (m.dialoge.meldung({TMeldungsArt::Information, anleitungsText(calGedrueckt), KnopfOk}) != KnopfOk)
        return;

    // The pulse train's clock starts with its first bit.
    m_takt = m.pins.elapsedMs();
    bytesenden(qint16(m.speicher.befehllesen(0)));
    for (int a = 127; a >= 1 && !m.ende && !aufgegeben(); --a) {
        // Each field is read afresh when the upload reaches it.
        bytesenden(qint16(m.speicher.wertlesen(quint16(a))));
        bytesenden(qint16(m.speicher.befehllesen(quint16(a))));
        if (aufgegeben())
            break;
        m.anzeige(QLatin1String("P   .") + fix3(quint16(a)));
        if (zwischenZellen) {
            // The pause between cells belongs to the pulse train as it lasts.
            const double vorher = m.pins.elapsedMs();
            zwischenZellen();
            if (m_takt)
                *m_takt += m.pins.elapsedMs() - vorher;
        }
    }
    if (aufgegeben()) {
        abbrechen();
        return;
    }
    // Cell 0's operand goes out after an abort too: the trainer gets a shortened frame.
    bytesenden(qint16(m.speicher.wertlesen(0)));
    if (aufgegeben()) {
        abbrechen();
        return;
    }
    schreiben(0);
    m.ende = true;
    m.anzeige(QStringLiteral("      ."));
}

void TUpload::bytesenden(qint16 v)
{
    if (aufgegeben())
        return;
    if (byteGesendet)
        byteGesendet(quint8(v & 0xFF));
    for (int maske = 1; maske <= 128 && !aufgegeben(); maske <<= 1)
        bitsenden((v & maske) == maske ? 1 : 0);
}

void TUpload::bitsenden(int b)
{
    schreiben(0);
    warten(b == 1 ? kurzMs : langMs);
    schreiben(1);
    warten(b == 1 ? langMs : kurzMs);
}

void TUpload::schreiben(qint32 logisch)
{
    // Bytes sent without the menu's start begin the clock at their first write.
    if (!m_takt)
        m_takt = m.pins.elapsedMs();
    m.pins.schreibeAFuer(0, m.pegel(logisch), *m_takt);
}

void TUpload::warten(double ms)
{
    m.pins.waitMs(ms);
    if (m_takt)
        *m_takt += ms;
}

bool TUpload::aufgegeben()
{
    if (m_aufgegeben.isEmpty() && empfangAufgegeben)
        m_aufgegeben = empfangAufgegeben();
    return !m_aufgegeben.isEmpty();
}

void TUpload::abbrechen()
{
    m.pins.schreibeA(0, m.pegel(0));
    m.ende = true;
    m.anzeige(QStringLiteral("      ."));
    m.dialoge.meldung({TMeldungsArt::Fehler, empfangsAbbruchText(m_aufgegeben), KnopfOk});
}

QString TUpload::hindernisText(const QStringList &hindernisse)
{
    QStringList zeilen{QCoreApplication::translate("TUpload", hindernisKopf)};
    zeilen += hindernisse.mid(0, hindernisZeilen);
    if (hindernisse.size() > hindernisZeilen)
        zeilen << QCoreApplication::translate("TUpload", hindernisMehr).arg(hindernisse.size() - hindernisZeilen);
    zeilen << QCoreApplication::translate("TUpload", hindernisFrage);
    return zeilen.join(QLatin1Char('\r'));
}

bool TUpload::hindernisseBestaetigen()
{
    QStringList hindernisse;
    for (const TUploadZelle &z : uploadSpeicher(m.speicher)) {
        if (!z.hindernis.isEmpty())
            hindernisse << z.hindernis;
    }
    if (hindernisse.isEmpty())
        return true;
    return m.dialoge.meldung({TMeldungsArt::Warnung, hindernisText(hindernisse), KnopfJa | KnopfNein}) == KnopfJa;
}

TUploadSpeicher uploadSpeicher(const TSpeicher &speicher)
{
    TUploadSpeicher zellen;
    for (int c = 0; c < TSpeicher::anzahl; ++c) {
        TUploadZelle &z = zellen[size_t(c)];
        z.wort = speicher.zelle(quint16(c));
        const TZellfelder &f = speicher.felder(quint16(c));
        const char *grund = nullptr;
        if (!f.befehl || !f.wert)
            grund = keineZahl;
        else if (*f.befehl < 0 || *f.wert < 0)
            grund = negativ;
        else if (*f.befehl > 255 || *f.wert > 255)
            grund = zuGross;
        if (grund)
            z.hindernis = QCoreApplication::translate("TUpload", grund).arg(fix3(quint16(c)), z.wort);
        else
            z.bytes = std::array<quint8, 2>{quint8(*f.befehl), quint8(*f.wert)};
    }
    return zellen;
}

void anTrainerKoppeln(TUpload &upload, TVirtuellerTrainer &trainer)
{
    // The instruction box is modal and would keep the user from the trainer's CAL key,
    // so CAL is pressed for the user as the box comes up: after the line has gone to
    // logical 1, as on a real trainer whose user follows the box. The box then does not
    // ask for it; on a real port it keeps its text.
    upload.calDruecken = [&trainer] {
        if (!trainer.offen())
            return false;
        trainer.cal();
        return true;
    };
    upload.empfangAufgegeben = [&trainer] {
        const TUploadEmpfaenger &e = trainer.empfaenger();
        return trainer.offen() && e.zustand() == TUploadEmpfaenger::TZustand::Fehler ? e.meldung() : QString();
    };
}

TUploadZellen uploadZellen(const TSpeicher &speicher)
{
    TUploadZellen zellen;
    for (int c = 0; c < TSpeicher::anzahl; ++c) {
        const TZellfelder &f = speicher.felder(quint16(c));
        // As bytesenden: only the low 8 bits of each number go out.
        if (f.befehl && f.wert)
            zellen[size_t(c)] = std::array<quint8, 2>{quint8(*f.befehl & 0xFF), quint8(*f.wert & 0xFF)};
    }
    return zellen;
}
