#include "qtdialoge.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

const char *const kontext = "TQtDialoge";

// Notices a box closed by its close box (the window system's close), which answers
// "no button" rather than the box's OK.
class TSchliessWaechter : public QObject
{
public:
    bool geschlossen = false;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Close && ereignis->spontaneous())
            geschlossen = true;
        return QObject::eventFilter(objekt, ereignis);
    }
};

QMessageBox::Icon symbol(TMeldungsArt art)
{
    switch (art) {
    case TMeldungsArt::Fehler:
        return QMessageBox::Critical;
    case TMeldungsArt::Warnung:
        return QMessageBox::Warning;
    case TMeldungsArt::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QString titel(TMeldungsArt art)
{
    switch (art) {
    case TMeldungsArt::Fehler:
        return QCoreApplication::translate(kontext, "Fehler");
    case TMeldungsArt::Warnung:
        return QCoreApplication::translate(kontext, "Warnung");
    case TMeldungsArt::Information:
        return QCoreApplication::translate(kontext, "Informationen");
    }
    return QString();
}

} // namespace

QString TQtDialoge::boxText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QString TQtDialoge::qtFilter(const QString &filter)
{
    const QStringList teile = filter.split(QLatin1Char('|'));
    QStringList filter_;
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        // Qt reads the patterns from the description's parentheses, so any shown
        // pattern list is replaced by the real one.
        QString beschreibung = teile[i].trimmed();
        beschreibung.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        QString muster = teile[i + 1];
        muster.replace(QLatin1Char(';'), QLatin1Char(' '));
        filter_.append(beschreibung + QLatin1String(" (") + muster + QLatin1Char(')'));
    }
    return filter_.join(QLatin1String(";;"));
}

QString TQtDialoge::zeilenHalten(const QString &boxText)
{
    if (!boxText.contains(QLatin1Char('\n')))
        return boxText;
    QString t = boxText;
    return t.replace(QLatin1Char(' '), QChar(0x00A0));
}

TKnopf TQtDialoge::box(const QString &titel_, TMeldungsArt art, const QString &text, int knoepfe)
{
    QMessageBox box(symbol(art), titel_, zeilenHalten(boxText(text)), QMessageBox::NoButton, m_eltern);
    const struct
    {
        TKnopf knopf;
        QMessageBox::StandardButton qt;
    } zuordnung[] = {{KnopfJa, QMessageBox::Yes},
                     {KnopfNein, QMessageBox::No},
                     {KnopfOk, QMessageBox::Ok},
                     {KnopfAbbrechen, QMessageBox::Cancel}};
    QMessageBox::StandardButtons qtKnoepfe;
    for (const auto &z : zuordnung) {
        if (knoepfe & z.knopf)
            qtKnoepfe |= z.qt;
    }
    if (!qtKnoepfe)
        qtKnoepfe = QMessageBox::Ok;
    box.setStandardButtons(qtKnoepfe);
    // The first button (OK or Yes) is the default: Enter answers a box with it.
    for (const auto &z : zuordnung) {
        if (qtKnoepfe & z.qt) {
            box.setDefaultButton(z.qt);
            break;
        }
    }
    TSchliessWaechter waechter;
    box.installEventFilter(&waechter);
    const auto antwort = static_cast<QMessageBox::StandardButton>(box.exec());
    if (waechter.geschlossen)
        return KnopfKeiner;
    for (const auto &z : zuordnung) {
        if (antwort == z.qt)
            return z.knopf;
    }
    return KnopfKeiner;
}

TKnopf TQtDialoge::meldung(const TMeldung &m)
{
    return box(titel(m.art), m.art, m.text, m.knoepfe);
}

void TQtDialoge::unbehandelt(const QString &text)
{
    box(QCoreApplication::applicationName(), TMeldungsArt::Fehler, text, KnopfOk);
}

QString TQtDialoge::dateiDialog(const TDateiDialog &d, bool speichern)
{
    QFileDialog dialog(m_eltern);
    dialog.setWindowTitle(speichern ? QCoreApplication::translate(kontext, "Speichern unter")
                                    : QCoreApplication::translate(kontext, "Öffnen"));
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(qtFilter(d.filter));
    dialog.setDefaultSuffix(d.standardEndung);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !d.ueberschreibenFragen);
    if (const QString ordner = naechsterOrdner(); !ordner.isEmpty() && QFileInfo(ordner).isDir())
        dialog.setDirectory(ordner);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString datei = dialog.selectedFiles().constFirst();
    gewaehlt(datei);
    return datei;
}

void TQtDialoge::gewaehlt(const QString &datei)
{
    m_letzterOrdner = QFileInfo(datei).absolutePath();
}

QString TQtDialoge::dateiOeffnen(const TDateiDialog &d)
{
    return dateiDialog(d, false);
}

QString TQtDialoge::dateiSpeichern(const TDateiDialog &d)
{
    return dateiDialog(d, true);
}
