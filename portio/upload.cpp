#include "upload.h"

#include "dialoge.h"
#include "pins.h"
#include "speicher.h"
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

void TUpload::Upload1Click()
{
    m.ende = false;
    // The line rests at logical 1 while the user reads the instructions.
    m.pins.schreibeA(0, m.pegel(1));
    const bool calGedrueckt = calDruecken && calDruecken();
    if (m.dialoge.meldung({TMeldungsArt::Information, anleitungsText(calGedrueckt), KnopfOk}) != KnopfOk)
        return;

    bytesenden(qint16(m.speicher.befehllesen(0)));
    for (int a = 127; a >= 1 && !m.ende; --a) {
        // Each field is read afresh when the upload reaches it.
        bytesenden(qint16(m.speicher.wertlesen(quint16(a))));
        bytesenden(qint16(m.speicher.befehllesen(quint16(a))));
        m.anzeige(QLatin1String("P   .") + fix3(quint16(a)));
        if (zwischenZellen)
            zwischenZellen();
    }
    // Cell 0's operand goes out after an abort too: the trainer gets a shortened frame.
    bytesenden(qint16(m.speicher.wertlesen(0)));
    m.pins.schreibeA(0, m.pegel(0));
    m.ende = true;
    m.anzeige(QStringLiteral("      ."));
}

void TUpload::bytesenden(qint16 v)
{
    if (byteGesendet)
        byteGesendet(quint8(v & 0xFF));
    for (int maske = 1; maske <= 128; maske <<= 1)
        bitsenden((v & maske) == maske ? 1 : 0);
}

void TUpload::bitsenden(int b)
{
    m.pins.schreibeA(0, m.pegel(0));
    m.pins.waitMs(b == 1 ? kurzMs : langMs);
    m.pins.schreibeA(0, m.pegel(1));
    m.pins.waitMs(b == 1 ? langMs : kurzMs);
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
