#include "hilfefenster.h"

#include "hilfe.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

THilfefenster::THilfefenster(QWidget *parent)
    : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)), m_zurueck(new QToolButton(this)),
      m_vor(new QToolButton(this))
{
    setObjectName(QStringLiteral("Hilfefenster"));
    setWindowTitle(tr("Hilfe"));
    // Closing the help does not end the program, nor does an open help keep it running.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_zurueck->setText(tr("Zurück"));
    m_zurueck->setObjectName(QStringLiteral("Zurueck"));
    m_zurueck->setEnabled(false);
    m_vor->setText(tr("Vor"));
    m_vor->setObjectName(QStringLiteral("Vor"));
    m_vor->setEnabled(false);
    m_browser->setObjectName(QStringLiteral("Dokument"));
    // Every link comes through folgen: a help page stays here, the rest goes to the desktop.
    m_browser->setOpenLinks(false);

    auto *leiste = new QHBoxLayout;
    leiste->addWidget(m_zurueck);
    leiste->addWidget(m_vor);
    leiste->addStretch();
    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(leiste);
    spalte->addWidget(m_browser);

    connect(m_zurueck, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_vor, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_zurueck, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_vor, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &THilfefenster::folgen);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString titel = m_browser->documentTitle();
        setWindowTitle(titel.isEmpty() ? tr("Hilfe") : titel);
    });

    // Most of the screen's height, as wide as the help pages are laid out for.
    resize(900, 700);
    if (const QScreen *bildschirm = screen()) {
        const QRect frei = bildschirm->availableGeometry();
        resize(qMin(900, frei.width()), qMin(frei.height() * 9 / 10, 900));
    }
}

void THilfefenster::zeigen(const QUrl &adresse)
{
    // The same page with another section only scrolls; setSource does both.
    m_browser->setSource(adresse, QTextDocument::HtmlResource);
}

void THilfefenster::folgen(const QUrl &link)
{
    const QUrl ziel = m_browser->source().resolved(link);
    if (imHilfefensterLesbar(ziel))
        zeigen(ziel);
    else
        QDesktopServices::openUrl(ziel);
}

THilfefenster &THilfefenster::programmweit()
{
    static QPointer<THilfefenster> fenster;
    if (!fenster) {
        fenster = new THilfefenster;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete fenster; });
    }
    return *fenster;
}

bool imHilfefensterZeigen(const QUrl &adresse)
{
    THilfefenster &fenster = THilfefenster::programmweit();
    // A modal dialog (lumbra's microcode editor with its "Hilfe") blocks every window but
    // its own: the help becomes its window while it is open, so the reader can scroll it.
    QWidget *modal = QApplication::activeModalWidget();
    if (fenster.parentWidget() != modal) {
        const QRect lage = fenster.geometry();
        fenster.setParent(modal, Qt::Window);
        fenster.setGeometry(lage);
    }
    fenster.zeigen(adresse);
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
    return true;
}
