/*
 * Builds a box of fixed size from finished texts and a pixmap, its parts placed at pixel
 * positions. The constructor taking a program's raw texts first translates them and draws the
 * icon, then delegates to the one that creates the widgets. The version label starts with a
 * placeholder and is filled later from the template saved at construction.
 */
#include "infodialog.h"

#include "programmsymbol.h"
#include "schriften.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
// Marked here for the translation tools and looked up by tr(okText) in the same context.
const char *const okText = QT_TRANSLATE_NOOP("TInfoDialog", "OK");

TInfoAngaben angabenAus(const TInfoTexte &texte, const TProgrammSymbol &symbol)
{
    auto t = [&texte](const char *quelle) { return QCoreApplication::translate(texte.kontext, quelle); };
    TInfoAngaben a;
    a.titel = t(texte.titel);
    a.produkt = t(texte.produkt);
    // The placeholder goes into the label first; the real template keeps its %1 for versionZeigen.
    a.version = t(texte.versionUnbekannt);
    a.zusatz = t(texte.zusatz);
    a.kommentar = t(texte.kommentar);
    // Drawn at 64 pixels; the label scales it to 41 by 33.
    a.symbol = programmSymbolBild(symbol, 64);
    a.versionVorlage = t(texte.version);
    return a;
}
} // namespace

TInfoDialog::TInfoDialog(const TInfoTexte &texte, const TProgrammSymbol &symbol, const QString &name, QWidget *parent)
    : TInfoDialog(angabenAus(texte, symbol), parent)
{
    setObjectName(name);
}

TInfoDialog::TInfoDialog(const TInfoAngaben &angaben, QWidget *parent)
    : QDialog(parent), m_versionVorlage(angaben.versionVorlage)
{
    setWindowTitle(angaben.titel);
    setFixedSize(227, 213);
    // Set before the labels exist, since adjustSize below measures with the font they inherit.
    setFont(schriftArial(11, false));

    // A raised inner bevel inside a lowered outer one.
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 8, 209, 161);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    auto *innen = new QFrame(panel);
    // One pixel inside on each side: 209 - 2 = 207 and 161 - 2 = 159. Created before the labels,
    // it lies beneath them.
    innen->setGeometry(1, 1, 207, 159);
    innen->setFrameStyle(QFrame::Panel | QFrame::Raised);
    innen->setLineWidth(1);

    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 16, 41, 33);
    ProgramIcon->setPixmap(angaben.symbol);
    ProgramIcon->setScaledContents(true);

    ProductName = new QLabel(angaben.produkt, panel);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->move(88, 16);
    ProductName->adjustSize();

    Version = new QLabel(angaben.version, panel);
    Version->setObjectName(QStringLiteral("Version"));
    // A fixed size, unlike the product name: a text set later does not widen the label, so it has
    // to fit 113 pixels.
    Version->setGeometry(88, 40, 113, 16);

    Zusatz = new QLabel(angaben.zusatz, panel);
    Zusatz->setObjectName(QStringLiteral("Zusatz"));
    Zusatz->move(8, 80);
    Zusatz->adjustSize();
    Zusatz->setVisible(!angaben.zusatz.isEmpty());

    Comments = new QLabel(angaben.kommentar, panel);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setGeometry(8, 104, 148, 39);
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Comments->setVisible(!angaben.kommentar.isEmpty());

    auto *ok = new QPushButton(tr(okText), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(71, 180, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TInfoDialog::setVersion(const QString &text)
{
    Version->setText(text);
}

void TInfoDialog::versionZeigen(const QString &version)
{
    setVersion(m_versionVorlage.arg(version));
}
