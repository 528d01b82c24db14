// Which device stands behind the menu item "COM n". On Windows it is the device COMn.
// Elsewhere the default is the n-th USB serial adapter, /dev/ttyUSB(n-1), because USB
// adapters are what schools use; the environment variable TK3_COM and the command-line
// option --com point any "COM n" at another device. The kit never picks a device from
// the system's list of ports by itself.
#pragma once

#include <QCommandLineOption>
#include <QMap>
#include <QString>
#include <QStringList>

class QCommandLineParser;

class TPortNamen
{
public:
    static constexpr const char *umgebungsVariable = "TK3_COM";

    // The device for "COM n"; empty for n < 1 (no such item, so opening fails).
    QString geraet(qint32 n) const;
    static QString standardGeraet(qint32 n);

    // Takes assignments "N=GERAET", several separated by commas ("1=/dev/ttyACM0,2=COM7").
    // A later assignment of the same N wins. On a malformed entry nothing is taken and
    // fehler says why.
    bool zuordnungLesen(const QString &text, QString *fehler = nullptr);

    // For a program's main(): the option --com (repeatable) and its help text.
    static QCommandLineOption befehlszeilenOption();
    // Reads TK3_COM first, then every --com value, so the command line wins.
    bool einrichten(const QCommandLineParser &parser, QString *fehler = nullptr);

    const QMap<qint32, QString> &zuordnung() const { return m_zuordnung; }

private:
    QMap<qint32, QString> m_zuordnung;
};
