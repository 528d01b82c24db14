// The Info dialog of both programs: the program's icon, name and version, and what it is
// for. Each program gives its texts; the dialog is created once at start and shown
// modally from the menu.
#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;

struct TInfoAngaben
{
    QString titel;      // the window title
    QString produkt;    // the product name beside the icon
    QString version;    // shown until setVersion, e.g. "Version xxx"
    QString zusatz;     // a free line below the icon; empty: none
    QString kommentar;  // what the program is for, word-wrapped; empty: none
    QPixmap symbol;     // stretched into the icon's place
};

class TInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TInfoDialog(const TInfoAngaben &angaben, QWidget *parent = nullptr);

    void setVersion(const QString &text);

    QLabel *ProgramIcon;
    QLabel *ProductName;
    QLabel *Version;
    QLabel *Zusatz;
    QLabel *Comments;
};
