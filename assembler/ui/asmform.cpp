#include "asmform.h"

#include "asmdatei.h"
#include "asmformtexte.h"
#include "benutzeraktion.h"
#include "datenordner.h"
#include "dialoge.h"
#include "hilfe.h"
#include "quelltexteditor.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

namespace {

QString t(const char *quelle)
{
    return QCoreApplication::translate("Tasmform", quelle);
}

QFont fett(const QString &familie, QFont::StyleHint hinweis)
{
    QFont f(familie);
    f.setStyleHint(hinweis);
    f.setBold(true);
    return f;
}

// A message can hold a name of any length; the panel shows its start only, so a
// megabyte-long name cannot stall the window. The full text stays in the assembler.
constexpr qsizetype panelHoechstZeichen = 400;

QString gekuerzt(const QString &text)
{
    return text.size() > panelHoechstZeichen ? text.left(panelHoechstZeichen) + QChar(0x2026) : text;
}

// The fault list takes at most this height, and never more than a third of the editor's.
constexpr int listeHoechstens = 100;
constexpr int listeAbstand = 2;

} // namespace

Tasmform::Tasmform(IDialoge &dialoge, TSpeicher &speicher, const QString &programmPfad,
                   TDokumentOeffner dokumentOeffnen, QWidget *parent)
    : QDialog(parent), m_dialoge(dialoge), m_speicher(speicher), m_programmPfad(programmPfad),
      m_dokumentOeffnen(std::move(dokumentOeffnen))
{
    setObjectName(QStringLiteral("asmform"));

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->setIconSize(QSize(20, 20));
    ToolBar1->setMovable(false);
    OeffnenBtn = knopf(AsmFormTexte::oeffnen, AsmFormTexte::oeffnenHinweis, QStyle::SP_DialogOpenButton,
                       &Tasmform::OeffnenBtnClick);
    speichernBtn = knopf(AsmFormTexte::speichern, AsmFormTexte::speichernHinweis, QStyle::SP_DialogSaveButton,
                         &Tasmform::speichernBtnClick);
    assemBtn = knopf(AsmFormTexte::assemblieren, AsmFormTexte::assemblierenHinweis, QStyle::SP_MediaPlay,
                     &Tasmform::assemBtnClick);
    UebernehmenBtn = knopf(AsmFormTexte::uebernehmen, AsmFormTexte::uebernehmenHinweis, QStyle::SP_ArrowRight,
                           &Tasmform::UebernehmenBtnClick);
    HilfeBtn = knopf(AsmFormTexte::hilfe, AsmFormTexte::hilfeHinweis, QStyle::SP_DialogHelpButton,
                     &Tasmform::HilfeBtnClick);
    OeffnenBtn->setObjectName(QStringLiteral("OeffnenBtn"));
    speichernBtn->setObjectName(QStringLiteral("speichernBtn"));
    assemBtn->setObjectName(QStringLiteral("assemBtn"));
    UebernehmenBtn->setObjectName(QStringLiteral("UebernehmenBtn"));
    HilfeBtn->setObjectName(QStringLiteral("HilfeBtn"));

    SourceEdit = new TQuelltextEditor(this);
    SourceEdit->setObjectName(QStringLiteral("SourceEdit"));
    SourceEdit->setFont(fett(QStringLiteral("Courier New"), QFont::Monospace));
    SourceEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    SourceEdit->setTabChangesFocus(false);
    SourceEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SourceEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(SourceEdit, &TQuelltextEditor::tasteLosgelassen, this, &Tasmform::ZeigeZeile);
    connect(SourceEdit, &TQuelltextEditor::mausGedrueckt, this, &Tasmform::ZeigeZeile);

    DestEdit = new QPlainTextEdit(this);
    DestEdit->setObjectName(QStringLiteral("DestEdit"));
    DestEdit->setReadOnly(true);
    DestEdit->setFont(fett(QStringLiteral("Arial"), QFont::SansSerif));
    DestEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    DestEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DestEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    FehlerListe = new QListWidget(this);
    FehlerListe->setObjectName(QStringLiteral("FehlerListe"));
    FehlerListe->setFont(fett(QStringLiteral("Arial"), QFont::SansSerif));
    FehlerListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FehlerListe->hide();
    connect(FehlerListe, &QListWidget::itemClicked, this, &Tasmform::fehlerZeileWaehlen);
    connect(FehlerListe, &QListWidget::itemActivated, this, &Tasmform::fehlerZeileWaehlen);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFont(fett(QStringLiteral("Arial"), QFont::SansSerif));
    StatusBar1->setSizeGripEnabled(false);
    zeilenPanel = new QLabel(t(AsmFormTexte::zeile).arg(1), StatusBar1);
    zeilenPanel->setFixedWidth(80);
    statusPanel = new QLabel(m_assembler.status(), StatusBar1);
    // Plain text: a message such as "Falscher Befehl <ab> ..." is no markup. The panel
    // never widens the window, whatever the message's length.
    statusPanel->setTextFormat(Qt::PlainText);
    statusPanel->setMinimumWidth(200);
    statusPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    for (QLabel *panel : {zeilenPanel, statusPanel})
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusBar1->addWidget(zeilenPanel);
    StatusBar1->addWidget(statusPanel, 1);

    m_dateiName = t(AsmFormTexte::neu);
    titelSetzen(m_dateiName);

    resize(654, 480);
    if (const QScreen *bildschirm = QGuiApplication::primaryScreen())
        move(bildschirm->availableGeometry().center() - rect().center());
}

QAction *Tasmform::knopf(const char *text, const char *hinweis, int bild, void (Tasmform::*handler)())
{
    QAction *a = ToolBar1->addAction(style()->standardIcon(QStyle::StandardPixmap(bild)), t(text));
    a->setToolTip(t(hinweis));
    a->setStatusTip(t(hinweis));
    connect(a, &QAction::triggered, this, handler);
    // 69x40 as designed; a font wider than the designed one widens a button just
    // enough to show its whole caption instead of "Ass…ren".
    if (QWidget *w = ToolBar1->widgetForAction(a))
        w->setFixedSize(qMax(69, w->sizeHint().width()), 40);
    return a;
}

void Tasmform::titelSetzen(const QString &pfad)
{
    setWindowTitle(t(AsmFormTexte::titel).arg(QFileInfo(pfad).fileName()));
}

void Tasmform::statusZeigen()
{
    statusPanel->setText(gekuerzt(m_assembler.status()));
}

void Tasmform::fehlerListeZeigen()
{
    FehlerListe->clear();
    for (const TAsmFehler &f : m_assembler.fehlerListe()) {
        const QString text = f.zeile >= 0 ? t(AsmFormTexte::fehlerEintrag).arg(f.zeile + 1).arg(gekuerzt(f.text))
                                          : gekuerzt(f.text);
        auto *eintrag = new QListWidgetItem(text, FehlerListe);
        eintrag->setData(Qt::UserRole, f.zeile);
    }
    // The entry of the line the editor selects after the run: the first fault's.
    if (FehlerListe->count() > 0)
        FehlerListe->setCurrentRow(0);
    FormResize();
}

void Tasmform::fehlerZeileWaehlen(QListWidgetItem *eintrag)
{
    const int zeile = eintrag ? eintrag->data(Qt::UserRole).toInt() : -1;
    if (zeile < 0)
        return;
    SourceEdit->zeileWaehlen(zeile);
    SourceEdit->setFocus();
    ZeigeZeile();
}

QStringList Tasmform::quelltextZeilen() const
{
    // The raw text keeps no-break spaces as they are (plain text would turn them into
    // blanks, and blanks carry meaning to the assembler: they vanish).
    return editorZeilen(SourceEdit->document()->toRawText());
}

bool Tasmform::quelltextGeaendert() const
{
    return SourceEdit->document()->isModified();
}

bool Tasmform::sichernFragen()
{
    if (!quelltextGeaendert())
        return true;
    switch (m_dialoge.meldung({TMeldungsArt::Warnung, t(AsmFormTexte::sichernFrage), KnopfJa | KnopfNein | KnopfAbbrechen})) {
    case KnopfNein:
        return true;
    case KnopfJa:
        return speichern();
    default:
        return false;
    }
}

void Tasmform::reject()
{
    // Closing only hides the window, but an unsaved source is asked about all the same:
    // the window is where the user sees it last.
    if (sichernFragen())
        QDialog::reject();
}

void Tasmform::OeffnenBtnClick()
{
    if (!sichernFragen())
        return;
    // An empty start folder: where the last file dialog ended (the examples at first).
    const QString pfad = m_dialoge.dateiOeffnen({t(AsmFormTexte::dateiFilter), QStringLiteral("asm"), false, QString()});
    if (pfad.isEmpty())
        return;
    benutzeraktion(m_dialoge, [&] {
        const QStringList zeilen = quelltextLesen(pfad);
        m_dateiName = pfad;
        SourceEdit->setPlainText(editorText(zeilen));
        SourceEdit->document()->setModified(false);
        titelSetzen(pfad);
        // Listing, status and faults were the other source's.
        m_assembler.quelltextGewechselt();
        DestEdit->clear();
        statusZeigen();
        FehlerListe->clear();
        FormResize();
    });
}

void Tasmform::speichernBtnClick()
{
    speichern();
}

bool Tasmform::speichern()
{
    // Where the source can be written: beside the open source, or in the user's documents.
    const bool hatDatei = m_dateiName != t(AsmFormTexte::neu);
    const QString pfad = m_dialoge.dateiSpeichern({.filter = t(AsmFormTexte::dateiFilter),
                                                   .standardEndung = QStringLiteral("asm"),
                                                   .ueberschreibenFragen = true,
                                                   .startOrdner = speicherOrdner(hatDatei ? QFileInfo(m_dateiName).absolutePath()
                                                                                         : QString())});
    if (pfad.isEmpty())
        return false;
    // Only a written file becomes the window's file, and only it counts as saved.
    return benutzeraktion(m_dialoge, [&] {
        quelltextSchreiben(pfad, quelltextZeilen());
        m_dateiName = pfad;
        titelSetzen(pfad);
        SourceEdit->document()->setModified(false);
    });
}

void Tasmform::assemBtnClick()
{
    m_assembler.setQuelltext(quelltextZeilen());
    // An empty editor only gets the box "Kein Quelltext vorhanden!"; nothing else changes.
    const bool laeuft = !m_assembler.quelltext().isEmpty();
    m_assembler.assemblieren(m_dialoge);
    if (!laeuft)
        return;
    statusZeigen();
    fehlerListeZeigen();
    DestEdit->setPlainText(m_assembler.listing().join(QLatin1Char('\n')));
    DestEdit->moveCursor(QTextCursor::Start);
    DestEdit->verticalScrollBar()->setValue(0);
    // The first fault is shown where it is: its line selected and scrolled into view,
    // the caret there, so the panel names its number.
    if (m_assembler.fehlerZeile() >= 0) {
        SourceEdit->zeileWaehlen(m_assembler.fehlerZeile());
        SourceEdit->setFocus();
        ZeigeZeile();
    }
}

void Tasmform::UebernehmenBtnClick()
{
    m_assembler.uebernehmen(m_dialoge, m_speicher);
}

void Tasmform::HilfeBtnClick()
{
    hilfeDokumentOeffnen(m_dialoge, m_programmPfad, QString::fromLatin1(AsmFormTexte::hilfeDatei),
                         t(AsmFormTexte::hilfeFehlt), m_dokumentOeffnen);
}

void Tasmform::ZeigeZeile()
{
    zeilenPanel->setText(t(AsmFormTexte::zeile).arg(SourceEdit->textCursor().blockNumber() + 1));
}

void Tasmform::FormResize()
{
    // The window's outer size, as the layout rules are written for it.
    const QSize aussen = isVisible() ? frameGeometry().size() : size();
    m_rahmen = aussen - size();
    const int breite = aussen.width();
    const int hoehe = aussen.height();
    const int toolBarHoehe = ToolBar1->sizeHint().height();
    const int statusHoehe = StatusBar1->sizeHint().height();
    ToolBar1->setGeometry(0, 0, width(), toolBarHoehe);
    const int oben = toolBarHoehe + 1;

    const int destBreite = 120;
    const int quellBreite = breite - destBreite - 40;
    const int quellHoehe = hoehe - toolBarHoehe - statusHoehe - 46;
    // The fault list, when there is one, takes the editor's lower part.
    const bool liste = FehlerListe->count() > 0;
    const int listenHoehe = liste ? qMin(listeHoechstens, qMax(0, quellHoehe) / 3) : 0;
    SourceEdit->setGeometry(1, oben, qMax(0, quellBreite),
                            qMax(0, quellHoehe - (liste ? listenHoehe + listeAbstand : 0)));
    FehlerListe->setGeometry(1, oben + qMax(0, quellHoehe) - listenHoehe, qMax(0, quellBreite), listenHoehe);
    FehlerListe->setVisible(liste);
    DestEdit->setGeometry(breite - destBreite - 20, oben, destBreite, qMax(0, quellHoehe));
    StatusBar1->setGeometry(1, height() - statusHoehe - 4, width() - 2, statusHoehe);
}

void Tasmform::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    FormResize();
}

void Tasmform::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormResize();
}

void Tasmform::moveEvent(QMoveEvent *e)
{
    QDialog::moveEvent(e);
    // The frame arrives after the first showing, with a move of the window into it; the
    // layout is made again then, or the first one would differ from every later one.
    if (isVisible() && frameGeometry().size() - size() != m_rahmen)
        FormResize();
}
