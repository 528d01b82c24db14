/*
 * Works through a queue of steps with a single-shot timer: at each timeout weiter() looks at the
 * front step and either runs it or sets the timer to look again. Steps are queued first, then
 * ausfuehren() starts timer and event loop. The loop ends when the queue is empty, a picture
 * failed or a wait took too long.
 */
#include "werkzeugschritte.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {
// A condition that does not hold in this time will not hold (no display, a hung program).
constexpr qint64 hoechstensWartenMs = 10'000;
// How often a condition is looked at while it does not hold.
constexpr int nachsehenMs = 10;
} // namespace

TWerkzeugSchritte::TWerkzeugSchritte(QString werkzeug) : m_werkzeug(std::move(werkzeug))
{
    m_uhr.setSingleShot(true);
    QObject::connect(&m_uhr, &QTimer::timeout, [this] { weiter(); });
}

void TWerkzeugSchritte::dann(std::function<void()> schritt, std::function<bool()> bereit)
{
    m_schritte.push_back({std::move(schritt), std::move(bereit)});
}

void TWerkzeugSchritte::wennGezeigt(const QWidget &fenster, std::function<void()> schritt)
{
    // Holds fenster by reference, so the widget must live until this step's turn is over.
    dann(std::move(schritt), [&fenster] {
        const QWidget *oben = fenster.window();
        return oben->windowHandle() && oben->windowHandle()->isExposed();
    });
}

void TWerkzeugSchritte::bildSpeichern(QWidget &w, const QString &datei)
{
    if (w.grab().save(datei))
        return;
    std::fprintf(stderr, "%s: %s nicht geschrieben\n", qPrintable(m_werkzeug), qPrintable(datei));
    // Only noted here: weiter() sees it at the next timeout and drops the remaining steps.
    m_status = 1;
}

int TWerkzeugSchritte::ausfuehren()
{
    m_uhr.start(0);
    return QCoreApplication::exec();
}

void TWerkzeugSchritte::weiter()
{
    if (m_schritte.empty() || m_status != 0) {
        beenden(m_status);
        return;
    }
    TSchritt &schritt = m_schritte.front();
    if (schritt.bereit && !schritt.bereit()) {
        // The clock starts at the first failed check and is invalidated once the condition holds,
        // so each step has the full limit to itself.
        if (!m_wartet.isValid())
            m_wartet.start();
        if (m_wartet.elapsed() > hoechstensWartenMs) {
            std::fprintf(stderr, "%s: das Fenster kam nicht in den erwarteten Zustand\n", qPrintable(m_werkzeug));
            beenden(1);
            return;
        }
        m_uhr.start(nachsehenMs);
        return;
    }
    m_wartet.invalidate();
    // Moved out first, because pop_front() destroys the entry that schritt refers to.
    const std::function<void()> tun = std::move(schritt.tun);
    m_schritte.pop_front();
    tun();
    // The next step after the events this one caused.
    m_uhr.start(0);
}

void TWerkzeugSchritte::beenden(int status)
{
    m_schritte.clear();
    QCoreApplication::exit(status);
}
