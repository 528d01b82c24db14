/*
 * Builds a fixed-size dialog entirely in its constructor: a bevelled panel holds the icon and four
 * texts, and a button below it accepts the dialog. Everything is placed by pixel coordinates
 * without a layout, so a longer translation does not move its neighbours. Qt's parent ownership
 * deletes the widgets with the dialog.
 */
#include "infobox.h"

#include "fenstertexte.h"
#include "programmsymbol.h"
#include "schriften.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

Tinfobox::Tinfobox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("infobox"));
    setWindowTitle(tr(FensterTexte::infoTitel));
    setFixedSize(227, 213);
    setFont(schriftArial(11, false));

    // Raised inner and lowered outer bevel, as drawn by the original frame.
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 8, 209, 161);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    auto *innen = new QFrame(panel);
    innen->setGeometry(1, 1, 207, 159);
    innen->setFrameStyle(QFrame::Panel | QFrame::Raised);
    innen->setLineWidth(1);

    // The icon and texts are children of panel, so their positions count from its corner; created
    // after innen, they stack above it.
    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 16, 41, 33);
    ProgramIcon->setPixmap(programmSymbolBild(64));
    // Stretches the picture to the label's 41 by 33 pixels, without keeping its proportions.
    ProgramIcon->setScaledContents(true);

    ProductName = new QLabel(tr(FensterTexte::produkt), panel);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->move(88, 16);
    ProductName->adjustSize();

    Version = new QLabel(tr(FensterTexte::versionUnbekannt), panel);
    Version->setObjectName(QStringLiteral("Version"));
    // Unlike the labels sized by adjustSize, this one keeps its width, so a text beyond 113 pixels
    // is cut off.
    Version->setGeometry(88, 40, 113, 16);

    Lernsystem = new QLabel(tr(FensterTexte::lernsystem), panel);
    Lernsystem->setObjectName(QStringLiteral("Lernsystem"));
    Lernsystem->move(8, 80);
    Lernsystem->adjustSize();

    Comments = new QLabel(tr(FensterTexte::kommentar), panel);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setGeometry(8, 104, 148, 39);
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *ok = new QPushButton(tr(FensterTexte::ok), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(71, 180, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
