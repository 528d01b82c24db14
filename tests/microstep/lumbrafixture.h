// lumbra on simulated time and scripted dialogs, started with the small microcode of
// tests/data/microstep (or another file), plus helpers that prepare the data path.
#pragma once

#include "../aktionsmeldungen.h"
#include "abbruch.h"
#include "benutzeraktion.h"
#include "lumbra.h"
#include "lumbraaktionen.h"
#include "skriptdialoge.h"
#include "speicher.h"
#include "zeitbasis.h"

#include <QStringList>

inline QString testMikrocode(const QString &name = QStringLiteral("klein.dat"))
{
    return QStringLiteral(TK3_TESTDATEN "/microstep/") + name;
}

struct TLumbraFixture
{
    TSimulierteZeit zeit;
    TSkriptDialoge dialoge;
    TLumbra l{dialoge, zeit};
    TDatenpfad &dp = l.datenpfad();
    TSteuerwerk &sw = l.steuerwerk();

    // starten false: only configured, FormActivate not yet run.
    explicit TLumbraFixture(const QString &mikrocode = testMikrocode(), bool starten = true)
    {
        l.mikrocodeDatei = mikrocode;
        l.versionLesen = [] { return QStringLiteral("1.3.4.0"); };
        if (starten)
            l.FormActivate();
    }

    // Puts a control word into both halves of the editor's table and hands the table to
    // the sequencer, as the editor's OK does: the short, long and odd words that no file
    // may hold but a table can.
    void wortEinsetzen(int adresse, const QString &wort)
    {
        l.mikrocode().flag0Schritte[adresse] = wort;
        l.mikrocode().flag1Schritte[adresse] = wort;
        sw.tabellenFuellen(l.mikrocode());
    }

    // Runs a user action as the window does; returns the texts of the boxes it showed.
    template<typename Aktion>
    QStringList aktion(Aktion &&a)
    {
        return meldungenBei(dialoge, std::forward<Aktion>(a));
    }
    // Runs actions named as tk3 micro names them, each as its own user action.
    QStringList tasten(const QString &folge)
    {
        QStringList texte;
        for (const QString &t : folge.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const auto a = lumbraAktionLesen(t);
            if (!a)
                qFatal("unknown action %s", qPrintable(t));
            texte << aktion([&] { lumbraAktionAusfuehren(l, *a); });
        }
        return texte;
    }
    // Cells given as "ADR:TEXT".
    void zellen(const QStringList &belegung)
    {
        for (const QString &z : belegung)
            l.speicher().speichern(quint16(z.section(QLatin1Char(':'), 0, 0).toUInt()), z.section(QLatin1Char(':'), 1));
    }
    // Gates as seven characters 0/1 (ET AT PT IT ErgT Read Write), moved without actions.
    void tore(const QString &stellung)
    {
        for (int t = 0; t < anzahlTore; ++t)
            dp.setTor(TTor(t), t < stellung.size() && stellung[t] == QLatin1Char('1'));
    }
    QString tore() const
    {
        QString s;
        for (int t = 0; t < anzahlTore; ++t)
            s += dp.tor(TTor(t)) ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // Load enables as five characters 0/1 (Akku Erg PC IR Anz).
    QString laden() const
    {
        QString s;
        for (int r = 0; r < 5; ++r)
            s += dp.reg(TRegister(r)).laden() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // A register holding wert at input and content, loading or not.
    void setzen(TRegister r, quint16 wert, bool laedt = false)
    {
        TSpeicherTK3 &s = dp.reg(r);
        s.setLaden(false);
        s.setEingang(wert);
        s.setRegisterInhalt(wert);
        if (laedt)
            s.setLaden(true);
    }
    quint16 inhalt(TRegister r) { return dp.reg(r).registerInhalt(); }

    // Everything a user sees of the machine in one line (as tk3 micro prints it), and
    // the cells: two runs that show the same did the same.
    QString zustand() const
    {
        const TDatenpfad &d = dp;
        QStringList felder = {QString::number(sw.mpcZaehler()), sw.mpcText(), QString::number(d.flag)};
        for (int r = 0; r < 5; ++r)
            felder << QString::number(d.reg(TRegister(r)).registerInhalt());
        felder << QString::number(d.externerBus) << QString::number(d.internerBus) << QString::number(d.ramAdresse)
               << QString::number(d.zeile()) << QString::number(d.aluErgebnis) << tore() << laden()
               << QString::number(d.aluOperation) << sw.mikroCodeText() << d.displayText() << d.statusText()
               << l.speicher().zellen().join(QLatin1Char(','));
        return felder.join(QLatin1Char('\t'));
    }
};
