// The program's own window for the HTML help, for a desktop without a web browser: the
// document with its pictures, links between the help pages and sections (Lumbra.htm#editor).
// Links to anything but a help page (the PDF tutorial, a web address) go to the desktop.
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

class THilfefenster : public QWidget
{
    Q_OBJECT
public:
    explicit THilfefenster(QWidget *parent = nullptr);

    // Shows the document at adresse (a local HTML file) and scrolls to its section, the
    // fragment of adresse, if it has one.
    void zeigen(const QUrl &adresse);
    QTextBrowser *browser() const { return m_browser; }

    // The one help window of the program, created on first use; it does not keep the
    // program running when the main window closes.
    static THilfefenster &programmweit();

private:
    void folgen(const QUrl &link);

    QTextBrowser *m_browser;
    QToolButton *m_zurueck;
    QToolButton *m_vor;
};

// What the program's help opener does with a document the desktop does not take: shows
// it in the program's help window, raised. Always true.
bool imHilfefensterZeigen(const QUrl &adresse);
