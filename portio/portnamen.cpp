/*
 * Turns a port number into a device name: an assignment wins, otherwise a default built from the
 * number applies. Assignments arrive as text from the environment and the command line, pass
 * through one parser and end in one map, where later ones overwrite earlier ones.
 */
#include "portnamen.h"

#include <QCommandLineParser>
#include <QCoreApplication>

QString TPortNamen::standardGeraet(qint32 n)
{
    if (n < 1)
        return QString();
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(n);
#else
    // The adapters count from 0, so n = 1 gives /dev/ttyUSB0.
    return QStringLiteral("/dev/ttyUSB%1").arg(n - 1);
#endif
}

QString TPortNamen::geraet(qint32 n) const
{
    if (n < 1)
        return QString();
    return m_zuordnung.value(n, standardGeraet(n));
}

bool TPortNamen::zuordnungLesen(const QString &text, QString *fehler)
{
    // Entries go into a copy that replaces the map only after the whole text has passed: with
    // "1=a,2" the second entry fails and 1 keeps its old device.
    QMap<qint32, QString> neu = m_zuordnung;
    const QStringList eintraege = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &roh : eintraege) {
        const QString eintrag = roh.trimmed();
        const qsizetype gleich = eintrag.indexOf(QLatin1Char('='));
        bool ok = false;
        // Only the first "=" splits, so " 2 = COM7" gives 2 and "COM7". With no "=" or nothing
        // before it, ok stays false and the entry is refused.
        const qint32 n = gleich > 0 ? eintrag.left(gleich).trimmed().toInt(&ok) : 0;
        const QString geraet = gleich > 0 ? eintrag.mid(gleich + 1).trimmed() : QString();
        if (!ok || n < 1 || geraet.isEmpty()) {
            if (fehler)
                *fehler = QCoreApplication::translate("TPortNamen",
                                                      "Ungültige Port-Zuordnung '%1' (erwartet: N=GERÄT, z. B. 1=/dev/ttyACM0)")
                              .arg(eintrag);
            return false;
        }
        neu.insert(n, geraet);
    }
    m_zuordnung = neu;
    return true;
}

QCommandLineOption TPortNamen::befehlszeilenOption()
{
    return QCommandLineOption(
        QStringList{QStringLiteral("com")},
        QCoreApplication::translate("TPortNamen",
                                    "Legt fest, welches Gerät hinter dem Menüpunkt \"COM N\" steht, z. B. "
                                    "--com 1=/dev/ttyACM0 (mehrfach oder mit Kommas: 1=...,2=...). Vorgabe: "
                                    "unter Linux /dev/ttyUSB(N-1), unter Windows COMN. Die Umgebungsvariable "
                                    "TK3_COM nimmt dieselbe Form an; die Option hat Vorrang. Das Gerät \"virtuell\" ist der "
                                    "eingebaute virtuelle TK3 (Lampen, Schalter, Upload-Empfänger)."),
        QCoreApplication::translate("TPortNamen", "N=GERÄT"));
}

bool TPortNamen::einrichten(const QCommandLineParser &parser, QString *fehler)
{
    const QString umgebung = qEnvironmentVariable(umgebungsVariable);
    if (!umgebung.isEmpty() && !zuordnungLesen(umgebung, fehler))
        return false;
    // Values taken before a bad one stay in force. The parser must know the option from
    // befehlszeilenOption and have parsed the arguments already.
    for (const QString &wert : parser.values(QStringLiteral("com"))) {
        if (!zuordnungLesen(wert, fehler))
            return false;
    }
    return true;
}
