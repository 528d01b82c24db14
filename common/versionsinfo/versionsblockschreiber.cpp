/*
 * Serialises a version block from the inside out: leaf nodes are built first as byte arrays, and
 * each parent copies its finished children in behind its own header, key and value.
 * versionsblockBauen arranges the tree, with a string table branch and a translation branch that
 * are each left out when their data is empty. Numbers and characters pass through little-endian
 * helpers, so the bytes don't depend on the host. versionZerlegen and festerTeilVorlage only
 * prepare values for the fixed part.
 */
#include "versionsblockschreiber.h"

#include <QStringList>
#include <QtEndian>

#include <algorithm>

namespace {

void wortAnhaengen(QByteArray &b, quint16 w)
{
    char roh[2];
    qToLittleEndian(w, roh);
    b.append(roh, 2);
}

void doppelwortAnhaengen(QByteArray &b, quint32 w)
{
    char roh[4];
    qToLittleEndian(w, roh);
    b.append(roh, 4);
}

// Pads by the size of b itself, so the alignment holds in the whole block only if each node starts
// at a multiple of four in its parent; knoten pads before each child for that reason.
void auffuellen(QByteArray &b)
{
    while (b.size() % 4 != 0)
        b.append('\0');
}

QByteArray utf16MitNull(const QString &text)
{
    QByteArray b;
    for (QChar c : text)
        wortAnhaengen(b, c.unicode());
    wortAnhaengen(b, 0);
    return b;
}

// One node: header, key, value, children. Its length counts no padding after the last
// byte; the parent pads before the next child.
QByteArray knoten(const QString &schluessel, bool istText, const QByteArray &wert, quint16 wertLaenge,
                  const QList<QByteArray> &kinder = {})
{
    // The six header bytes are reserved now and filled at the end, when the size is known.
    // textKnoten("A", "b") has 6 header and 4 key bytes, padded to 12, then 4 value bytes: length
    // 16, value length 2.
    QByteArray b(6, '\0');
    b += utf16MitNull(schluessel);
    auffuellen(b);
    b += wert;
    for (const QByteArray &kind : kinder) {
        auffuellen(b);
        b += kind;
    }
    qToLittleEndian(quint16(b.size()), b.data());
    qToLittleEndian(wertLaenge, b.data() + 2);
    qToLittleEndian(quint16(istText ? 1 : 0), b.data() + 4);
    return b;
}

QByteArray textKnoten(const QString &schluessel, const QString &text)
{
    // The value length of a text counts characters with the terminating zero.
    return knoten(schluessel, true, utf16MitNull(text), quint16(text.size() + 1));
}

QString latin1(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

QByteArray versionsblockBauen(const TVersionsangaben &angaben)
{
    QByteArray fest;
    if (const auto &f = angaben.festerTeil) {
        for (quint32 w : {f->signatur, f->strukturVersion, f->dateiVersionMS, f->dateiVersionLS,
                          f->produktVersionMS, f->produktVersionLS, f->flagsMaske, f->flags,
                          f->betriebssystem, f->dateiTyp, f->dateiUntertyp, f->dateiDatumMS, f->dateiDatumLS})
            doppelwortAnhaengen(fest, w);
    }

    QList<QByteArray> kinder;
    if (!angaben.tabelle.isEmpty()) {
        QList<QByteArray> eintraege;
        for (const auto &[schluessel, text] : angaben.texte)
            eintraege.append(textKnoten(schluessel, text));
        const QByteArray tabelle = knoten(angaben.tabelle, true, {}, 0, eintraege);
        kinder.append(knoten(latin1("StringFileInfo"), true, {}, 0, {tabelle}));
    }
    if (!angaben.uebersetzungen.isEmpty()) {
        QByteArray liste;
        for (quint32 u : angaben.uebersetzungen)
            doppelwortAnhaengen(liste, u);
        // A binary value counts bytes, not characters: two translations give 8.
        const QByteArray var = knoten(latin1("Translation"), false, liste, quint16(liste.size()));
        kinder.append(knoten(latin1("VarFileInfo"), true, {}, 0, {var}));
    }
    // The root key comes from Latin-1 text so that no UTF-16 copy of it sits in a
    // program that links this file (see the search in versionsblock.cpp).
    return knoten(latin1("VS_VERSION_INFO"), false, fest, quint16(fest.size()), kinder);
}

TFesterTeil festerTeilVorlage()
{
    TFesterTeil f;
    f.signatur = TFesterTeil::gueltigeSignatur;
    f.strukturVersion = 0x00010000;
    f.flagsMaske = 0x3F;
    return f;
}

std::optional<std::pair<quint32, quint32>> versionZerlegen(const QString &text)
{
    const QStringList teile = text.split(u'.');
    // More than four parts would run past w. An empty text still splits into one empty part, which
    // the digit test refuses.
    if (teile.size() > 4)
        return std::nullopt;
    quint32 w[4] = {0, 0, 0, 0};
    for (int i = 0; i < teile.size(); ++i) {
        const QString &t = teile[i];
        // Digits only: toUInt alone would take "+1" or " 1".
        const bool ziffern = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool ok = false;
        const uint zahl = t.toUInt(&ok);
        if (!ziffern || !ok || zahl > 0xFFFF)
            return std::nullopt;
        w[i] = zahl;
    }
    return std::pair{(w[0] << 16) | w[1], (w[2] << 16) | w[3]};
}
