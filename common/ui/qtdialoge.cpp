#include "qtdialoge.h"

#include "zeilenumbruch.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QtMath>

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

void TQtDialoge::textSetzen(QMessageBox &box, const QString &boxText)
{
    // The kit's texts are plain: a "<" in a file name shows as it is.
    box.setTextFormat(Qt::PlainText);
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label) {
        // A Qt whose box is built otherwise: its own wrapping.
        box.setText(boxText);
        return;
    }
    const QFont schrift = label->font();
    const QFontMetricsF masse(schrift);
    // About 90 characters of German text on every font tried, wide enough for the
    // upload's longest instruction; at most what the box can show beside its icon: past
    // that width QMessageBox breaks lines anywhere.
    qreal breite = masse.horizontalAdvance(QString(75, QLatin1Char('n')));
    if (const QScreen *bildschirm = box.screen()) {
        const int frei = bildschirm->availableGeometry().width();
        const int grenze = frei <= 1024 ? frei : qMin(frei - 480, 1000);
        box.layout()->activate();
        breite = qMin(breite, qreal(grenze - box.layout()->totalMinimumSize().width()));
    }
    const QStringList zeilen = zeilenUmbrechen(boxText, schrift, breite);
    box.setText(zeilen.join(QLatin1Char('\n')));
    // The label gets the width of the widest line, so the box's own wrapping finds
    // nothing more to break; only a single word wider than that is left to it.
    qreal breitest = 0;
    for (const QString &zeile : zeilen)
        breitest = qMax(breitest, masse.horizontalAdvance(zeile));
    label->setMinimumWidth(qCeil(qMin(breitest, breite)) + 1);
}

TKnopf TQtDialoge::box(const QString &titel_, TMeldungsArt art, const QString &text, int knoepfe)
{
    QMessageBox box(symbol(art), titel_, QString(), QMessageBox::NoButton, m_eltern);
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
    textSetzen(box, boxText(text));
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
    if (const QString ordner = d.startOrdner.isEmpty() ? naechsterOrdner() : d.startOrdner;
        !ordner.isEmpty() && QFileInfo(ordner).isDir())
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
