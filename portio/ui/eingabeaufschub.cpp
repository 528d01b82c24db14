#include "eingabeaufschub.h"

#include <QApplication>
#include <QScopeGuard>
#include <QWidget>
#include <QWindow>

TEingabeAufschub::TEingabeAufschub(QObject *parent) : QObject(parent)
{
    // Installed once; it does nothing outside the pump (one comparison per event).
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

TEingabeAufschub::~TEingabeAufschub()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void TEingabeAufschub::pumpen()
{
    // Something the pump delivers might read the lines again; events are not processed
    // twice over.
    if (m_tiefe > 0 || !innerePumpe)
        return;
    ++m_tiefe;
    const auto ende = qScopeGuard([this] { --m_tiefe; });
    innerePumpe();
}

bool TEingabeAufschub::istEingabe(QEvent::Type typ)
{
    switch (typ) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Close:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool TEingabeAufschub::eventFilter(QObject *ziel, QEvent *ereignis)
{
    if (m_tiefe == 0 || !istEingabe(ereignis->type()) || gehoertZumFreienFenster(ziel))
        return false;
    m_warteschlange.push_back({ziel, std::unique_ptr<QEvent>(ereignis->clone())});
    // A window-system close asks whether the window went away: not yet.
    if (ereignis->type() == QEvent::Close)
        ereignis->ignore();
    wiedergabeAnstossen();
    return true;
}

bool TEingabeAufschub::gehoertZumFreienFenster(QObject *ziel) const
{
    if (!m_frei || !ziel)
        return false;
    QObject *o = ziel;
    // Input from the window system arrives first at the window-system window of a
    // top-level widget; its widget decides.
    if (auto *fenster = qobject_cast<QWindow *>(o)) {
        o = nullptr;
        const QWidgetList oben = QApplication::topLevelWidgets();
        for (QWidget *w : oben) {
            if (w->windowHandle() == fenster) {
                o = w;
                break;
            }
        }
    }
    // A menu item or a shortcut belongs to the widget that owns it.
    while (o && !o->isWidgetType())
        o = o->parent();
    // parentWidget() also leads out of a pop-up to the widget that opened it.
    for (auto *w = static_cast<QWidget *>(o); w; w = w->parentWidget()) {
        if (w == m_frei)
            return true;
    }
    return false;
}

void TEingabeAufschub::wiedergabeAnstossen()
{
    if (m_wiedergabeAngestossen)
        return;
    m_wiedergabeAngestossen = true;
    QMetaObject::invokeMethod(this, &TEingabeAufschub::wiedergeben, Qt::QueuedConnection);
}

void TEingabeAufschub::wiedergeben()
{
    m_wiedergabeAngestossen = false;
    if (m_tiefe > 0) {
        // Delivered by the pump itself: the machine is still inside its instruction.
        wiedergabeAnstossen();
        return;
    }
    while (!m_warteschlange.empty()) {
        TZurueckgehalten naechstes = std::move(m_warteschlange.front());
        m_warteschlange.pop_front();
        // One replayed key may start a RUN that does not return soon; the RUN's own
        // event processing between instructions then goes on with the rest, in order.
        if (!m_warteschlange.empty())
            wiedergabeAnstossen();
        if (naechstes.ziel)
            QCoreApplication::sendEvent(naechstes.ziel, naechstes.ereignis.get());
    }
}
