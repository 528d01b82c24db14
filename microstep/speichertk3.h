// One register of lumbra's data path as a model: its input, content, output, name and
// load enable (a transparent latch), the caption it shows and the look of its panel.
// The window's register panel only draws what this object holds.
#pragma once

#include <QObject>
#include <QString>

// The look of a register panel.
enum class TRegisterAussehen {
    Anfang,       // never switched: outer bevel raised, no inner bevel, button face
    Eingedrueckt, // loading: both bevels lowered, white face
    Erhaben,      // switched off again: both bevels raised, button face
};

class TSpeicherTK3 : public QObject
{
    Q_OBJECT
public:
    // Content, input and output 0, name "Reg", caption "000", load enable off.
    explicit TSpeicherTK3(QObject *parent = nullptr);

    // The value present at the input. With the load enable on, writing it also writes
    // the content (the latch is transparent while it loads).
    quint16 eingang() const { return m_eingang; }
    void setEingang(quint16 wert);

    // The content. Writing the value it already holds does nothing at all (caption,
    // output and Tag stay, even when the output was written directly before); any other
    // value becomes content, caption WertText(wert), output and Tag.
    quint16 registerInhalt() const { return m_inhalt; }
    void setRegisterInhalt(quint16 wert);

    // The output: equals the content after every content change. Writing it directly is
    // a plain store that changes neither content nor caption.
    quint16 ausgang() const { return m_ausgang; }
    void setAusgang(quint16 wert);

    // The name shown in the panel's corner ("Akku", "PC", ...).
    const QString &registerName() const { return m_name; }
    void setRegisterName(const QString &name);

    // The load enable. Writing true first copies the current input into the content,
    // even when the enable was on already; then, if the state changes, the look changes
    // (on: Eingedrueckt, off: Erhaben).
    bool laden() const { return m_laden; }
    void setLaden(bool laden);

    // The general-purpose number of the component; follows every content change.
    qint32 tag() const { return m_tag; }
    void setTag(qint32 tag) { m_tag = tag; }

    // The caption of the panel: "000" at first, then WertText of the last content set,
    // which is always the content. Made when asked: a running sequencer changes contents
    // far more often than anyone looks.
    QString beschriftung() const { return WertText(m_inhalt); }
    TRegisterAussehen aussehen() const { return m_aussehen; }

    // The caption text of a value: the low byte as three digits; when the high byte is
    // not 0, the high byte (at least two digits), a point and the low byte before it.
    // 17 gives "017", 256 "01.000", 1297 "05.017", 65535 "255.255".
    static QString WertText(quint16 wert);

    // Everything of the register that changes while the machine runs (the name does
    // not), for stepping back: taken as it is and put back as it was, with one notice.
    struct TZustand
    {
        quint16 eingang = 0;
        quint16 inhalt = 0;
        quint16 ausgang = 0;
        bool laden = false;
        qint32 tag = 0;
        TRegisterAussehen aussehen = TRegisterAussehen::Anfang;
        bool operator==(const TZustand &) const = default;
    };
    TZustand zustand() const { return {m_eingang, m_inhalt, m_ausgang, m_laden, m_tag, m_aussehen}; }
    // Counts as one change when anything differs, so that a pass after it is not skipped.
    void zustandSetzen(const TZustand &z);

    // Counts the changes of input, content, output and load enable: equal counts mean an
    // unchanged register (the data path's pass looks at it to skip settled passes).
    quint32 stand() const { return m_stand; }
    // Counts every change into *zaehler as well (the data path's count of its own).
    void mitzaehlen(quint32 *zaehler) { m_mitzaehlen = zaehler; }

signals:
    // Something the panel shows changed: content, caption, name or look.
    void geaendert();

private:
    quint16 m_eingang = 0;
    quint16 m_inhalt = 0;
    quint16 m_ausgang = 0;
    QString m_name = QStringLiteral("Reg");
    bool m_laden = false;
    qint32 m_tag = 0;
    TRegisterAussehen m_aussehen = TRegisterAussehen::Anfang;
    quint32 m_stand = 0;
    quint32 *m_mitzaehlen = nullptr;
    void gezaehlt()
    {
        ++m_stand;
        if (m_mitzaehlen)
            ++*m_mitzaehlen;
    }
};
