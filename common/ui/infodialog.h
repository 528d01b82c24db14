// The Info dialog of both programs: the program's icon, name and version, and what it is
// for. Each program gives its texts; the dialog is created once at start and shown
// modally from the menu.
#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
struct TProgrammSymbol;

struct TInfoAngaben
{
    QString titel;      // the window title
    QString produkt;    // the product name beside the icon
    QString version;    // shown until setVersion, e.g. "Version xxx"
    QString zusatz;     // a free line below the icon; empty: none
    QString kommentar;  // what the program is for, word-wrapped; empty: none
    QPixmap symbol;     // stretched into the icon's place
    QString versionVorlage = QStringLiteral("%1"); // versionZeigen's text, e.g. "Version %1"
};

// A program's texts for its Info dialog: translation sources in the program's own
// context ("Tinfobox", "TAboutBox").
struct TInfoTexte
{
    const char *kontext;
    const char *titel;
    const char *produkt;
    const char *version;           // "Version %1"
    const char *versionUnbekannt;  // until the version is shown: "Version xxx"
    const char *zusatz;
    const char *kommentar;
};

class TInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TInfoDialog(const TInfoAngaben &angaben, QWidget *parent = nullptr);
    // The program's dialog from its texts (translated) and icon, under an object name.
    TInfoDialog(const TInfoTexte &texte, const TProgrammSymbol &symbol, const QString &name, QWidget *parent);

    void setVersion(const QString &text);
    // The version as Info1Click shows it: the program's version in its text.
    void versionZeigen(const QString &version);

    QLabel *ProgramIcon;
    QLabel *ProductName;
    QLabel *Version;
    QLabel *Zusatz;
    QLabel *Comments;

private:
    QString m_versionVorlage;
};
