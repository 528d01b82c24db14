// The dialogs seam on real windows: QMessageBox for the boxes (German captions, a
// carriage return inside a text is a line break) and QFileDialog for the file dialogs.
#pragma once

#include "dialoge.h"

#include <QString>

class QMessageBox;
class QWidget;

class TQtDialoge : public IDialoge
{
public:
    // eltern: the window the boxes are centred on (may be set later).
    explicit TQtDialoge(QWidget *eltern = nullptr) : m_eltern(eltern) {}
    void setEltern(QWidget *eltern) { m_eltern = eltern; }
    // A file dialog starts in the folder its caller names (a save dialog: where the file
    // can be written); otherwise in the folder of the last file chosen in one of them, and
    // before any in this folder (the examples). Nothing is kept beyond the session.
    void setStartOrdner(const QString &ordner) { m_startOrdner = ordner; }
    QString naechsterOrdner() const { return m_letzterOrdner.isEmpty() ? m_startOrdner : m_letzterOrdner; }
    // A file was chosen: its folder is where the next dialog starts.
    void gewaehlt(const QString &datei);

    TKnopf meldung(const TMeldung &m) override;
    void unbehandelt(const QString &text) override;
    QString dateiOeffnen(const TDateiDialog &d) override;
    QString dateiSpeichern(const TDateiDialog &d) override;

    // "RAM-Datei (*.obj)|*.obj" (pairs of description and patterns) in Qt's form
    // "RAM-Datei (*.obj)"; pairs become separate filters joined by ";;".
    static QString qtFilter(const QString &filter);
    // The box text: a carriage return inside (alone or before a line feed) is one line break.
    static QString boxText(const QString &text);
    // Puts the box text into the box, broken into lines at blanks only (never inside
    // "/dev/pts/1" or "usermod -aG", where QMessageBox's own wrapping breaks too): its own
    // line breaks stay, and a line wider than about 90 characters (75 letters n of the
    // box's font, or less where the screen is narrow) breaks at its last blank that fits.
    // So the upload's four instructions stay four lines.
    static void textSetzen(QMessageBox &box, const QString &boxText);

private:
    TKnopf box(const QString &titel, TMeldungsArt art, const QString &text, int knoepfe);
    QString dateiDialog(const TDateiDialog &d, bool speichern);

    QWidget *m_eltern;
    QString m_startOrdner;
    QString m_letzterOrdner;
};
