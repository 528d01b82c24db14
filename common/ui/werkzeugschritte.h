// The steps of the tools that take the pictures for the README and the help. Each step
// runs from the application's event loop, one after the other and never inside another:
// a step waits until its condition holds (a window is on the screen, a program has run
// to its end), checked whenever the loop comes round, and by the time it runs the events
// that the steps before it caused (painting, the windows' queued updates) have been
// delivered. No step processes events itself.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>

class QWidget;

class TWerkzeugSchritte
{
public:
    // werkzeug: the tool's name for its messages.
    explicit TWerkzeugSchritte(QString werkzeug);

    // The next step; it runs once bereit() holds (without a condition: when the loop
    // comes round).
    void dann(std::function<void()> schritt, std::function<bool()> bereit = {});
    // The next step, once the widget's window is on the screen (exposed: it has been
    // painted).
    void wennGezeigt(const QWidget &fenster, std::function<void()> schritt);

    // Saves the widget as a PNG; a failure is reported and ends the tool with status 1
    // after the running step.
    void bildSpeichern(QWidget &w, const QString &datei);

    // Runs the steps under the application's event loop. Returns 0 when every step ran,
    // 1 when a picture could not be written or a condition did not hold within ten
    // seconds.
    int ausfuehren();

private:
    struct TSchritt
    {
        std::function<void()> tun;
        std::function<bool()> bereit;
    };
    void weiter();
    void beenden(int status);

    QString m_werkzeug;
    std::deque<TSchritt> m_schritte;
    QTimer m_uhr;
    QElapsedTimer m_wartet; // since the first step began to wait for its condition
    int m_status = 0;
};
