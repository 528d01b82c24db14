/*
 * Gives the main windows their shared steps: building menu items, centring, opening the tutorial,
 * deciding on closing and muting children. Only the close decision carries state from one event to
 * the next. A refusal by either callback ignores the event and leaves that state unchanged, so the
 * next attempt asks again from the start.
 */
#include "fensterschale.h"

#include "benutzeraktion.h"
#include "hilfefenster.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

QAction *menuePunkt(QMenu *menue, const char *kontext, const char *name, const char *text)
{
    QAction *a = menue->addAction(QCoreApplication::translate(kontext, text));
    a->setObjectName(QLatin1String(name));
    return a;
}

void mittigStellen(QWidget &fenster)
{
    QScreen *bildschirm = fenster.screen();
    if (!bildschirm)
        return;
    const QRect frei = bildschirm->availableGeometry();
    const QRect rahmen = fenster.frameGeometry();
    // A frame 1200 wide on a free area 1024 wide from x = 0 gives 511 - 600 = -89, raised to 0
    // below.
    QPoint ort = frei.center() - QPoint(rahmen.width() / 2, rahmen.height() / 2);
    // A window larger than the screen keeps its title and menu bar on it: the top left
    // corner first.
    ort.setX(qMax(ort.x(), frei.left()));
    ort.setY(qMax(ort.y(), frei.top()));
    fenster.move(ort);
}

void tutoriumOeffnen(IDialoge &dialoge, const QString &programmPfad, const QString &fehltMeldung,
                     const TDokumentOeffner &oeffnen)
{
    tutoriumZeigen(dialoge, programmPfad, fehltMeldung, oeffnen, imHilfefensterZeigen);
}

TSchliessen::TSchliessen(IDialoge &dialoge, std::function<bool()> erlaubt, std::function<bool()> sichernFragen)
    : m_dialoge(dialoge), m_erlaubt(std::move(erlaubt)), m_sichernFragen(std::move(sichernFragen))
{
}

bool TSchliessen::entscheiden(QCloseEvent &ereignis)
{
    if (m_geschlossen) {
        ereignis.accept();
        return false;
    }
    bool erlaubt = true;
    benutzeraktion(m_dialoge, [this, &erlaubt] { erlaubt = m_erlaubt(); });
    if (!erlaubt) {
        ereignis.ignore();
        return false;
    }
    // The save question may keep the window open ("Abbrechen", or "Ja" without a save).
    bool schliessen = false;
    // schliessen starts false, unlike erlaubt, so a question that never delivers an answer keeps
    // the window open.
    benutzeraktion(m_dialoge, [this, &schliessen] { schliessen = m_sichernFragen(); });
    if (!schliessen) {
        ereignis.ignore();
        return false;
    }
    m_geschlossen = true;
    ereignis.accept();
    return true;
}

void kinderStilllegen(QWidget &fenster)
{
    // The search is recursive, so nested widgets are muted too; the window's own signals still go
    // out.
    for (QObject *kind : fenster.findChildren<QObject *>())
        kind->blockSignals(true);
}
