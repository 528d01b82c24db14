// lumbra as the program wires it, on simulated time and scripted dialogs, in a program
// folder of its own (program file with its version block, mikrocode.dat, Hilfe), shown
// offscreen and started. Modal dialogs are not run: a test script plays the user's part
// while the dialog is shown, and its result is what the dialog was closed with.
#pragma once

#include "../kindfinden.h"
#include "form1.h"
#include "lumbraprogramm.h"
#include "skriptdialoge.h"
#include "versionsblockschreiber.h"
#include "zeitbasis.h"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <memory>

namespace LumbraTest {

inline QString testdatei(const QString &name)
{
    return QStringLiteral(TK3_TESTDATEN "/microstep/") + name;
}

// The program file of a lumbra build: only its version block matters here.
inline void programmDateiSchreiben(const QString &pfad)
{
    TVersionsangaben a;
    TFesterTeil fest = festerTeilVorlage();
    const auto version = versionZerlegen(QStringLiteral("1.0.2.0"));
    fest.dateiVersionMS = version->first;
    fest.dateiVersionLS = version->second;
    a.festerTeil = fest;
    a.uebersetzungen = {0x04E40407};
    a.tabelle = QStringLiteral("040704e4");
    a.texte = {{QStringLiteral("FileVersion"), QStringLiteral("1.0.2.0")}};
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(pfad));
    datei.write(QByteArray("Programmcode ") + versionsblockBauen(a) + QByteArray(" Programmcode"));
}

inline QByteArray dateiInhalt(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

inline QStringList dateiZeilen(const QString &pfad)
{
    QStringList zeilen = QString::fromLatin1(dateiInhalt(pfad)).split(QStringLiteral("\r\n"));
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

struct TFenster
{
    TSimulierteZeit zeit;
    TSkriptDialoge dialoge;
    QTemporaryDir ordner;
    QList<QUrl> geoeffnet;          // documents handed to the desktop's viewer
    bool desktopNimmt = true;       // whether a viewer takes them
    QStringList modalGezeigt;       // object names of the dialogs shown modally
    // Plays the user's part while a dialog is shown; returns how it ends (without one:
    // the dialog is closed with OK, as its OK button would).
    std::function<void(QDialog &)> imDialog;
    std::unique_ptr<TLumbraProgramm> p;

    // mikrocode: the file copied beside the program as mikrocode.dat (empty: none).
    explicit TFenster(const QString &mikrocode = testdatei(QStringLiteral("klein.dat")), bool zeigen = true)
    {
        programmDateiSchreiben(datei(QStringLiteral("lumbra")));
        if (!mikrocode.isEmpty() && !QFile::copy(mikrocode, mikrocodeDatei()))
            qFatal("cannot copy %s", qPrintable(mikrocode));
        QFile::setPermissions(mikrocodeDatei(), QFile::ReadOwner | QFile::WriteOwner);
        p = std::make_unique<TLumbraProgramm>(TLumbraUmgebung{
            zeit, dialoge, datei(QStringLiteral("lumbra")), [this](const QUrl &adresse) {
                geoeffnet.append(adresse);
                return desktopNimmt;
            }});
        form().modalZeigen = [this](QDialog &dialog) {
            modalGezeigt.append(dialog.objectName());
            dialog.setResult(QDialog::Rejected);
            if (!imDialog) {
                dialog.accept();
                return dialog.result();
            }
            dialog.show();
            imDialog(dialog);
            // A script that left the dialog open ends it as its close box would.
            if (dialog.isVisible())
                dialog.reject();
            return dialog.result();
        };
        if (zeigen)
            starten();
    }

    void starten()
    {
        form().show();
        QElapsedTimer uhr;
        uhr.start();
        while (!form().gestartet() || l().pausiert()) {
            QCoreApplication::processEvents();
            if (uhr.elapsed() > 5000)
                qFatal("lumbra did not start");
        }
    }
    // Lets the event loop run until lumbra has left its pause (the reset's) and what
    // waited for it has run.
    void pauseAbwarten()
    {
        QElapsedTimer uhr;
        uhr.start();
        while (l().pausiert()) {
            QCoreApplication::processEvents();
            if (uhr.elapsed() > 5000)
                qFatal("lumbra stayed in its pause");
        }
        QCoreApplication::processEvents();
    }

    TLumbra &l() const { return p->lumbra; }
    TForm1 &form() const { return p->form(); }
    QString datei(const QString &name) const { return ordner.filePath(name); }
    QString mikrocodeDatei() const { return datei(QStringLiteral("mikrocode.dat")); }

    template<typename T = QWidget>
    T *kind(const char *name) const
    {
        return kindFinden<T>(form(), name);
    }
    QAction *aktion(const QString &name) const
    {
        auto *a = form().findChild<QAction *>(name);
        if (!a)
            qFatal("no action %s", qPrintable(name));
        return a;
    }
    // Runs a menu item or tool button as a click would (a disabled one does nothing).
    void ausloesen(const QString &name) const
    {
        QAction *a = aktion(name);
        auto *leiste = qobject_cast<QWidget *>(a->parent());
        if (a->isEnabled() && (!leiste || leiste->isEnabled()))
            a->trigger();
    }
    bool werkzeugAktiv(const QString &name) const
    {
        return kind<QToolBar>("ToolBar2")->isEnabled() && aktion(name)->isEnabled();
    }
    QStringList meldungsTexte() const
    {
        QStringList texte;
        for (const TMeldung &m : dialoge.gezeigt)
            texte.append(m.text);
        return texte;
    }
};

} // namespace LumbraTest
