// Runs the tk3 program and collects what it printed.
#pragma once

#include <QFile>
#include <QProcess>
#include <QStringList>

struct TTk3Ergebnis
{
    int status = -1;
    QStringList aus;  // standard output, one entry a line
    QString err;      // standard error
};

inline TTk3Ergebnis tk3(const QStringList &argumente)
{
    QProcess p;
    p.start(QStringLiteral(TK3_PROGRAMM), argumente);
    p.waitForFinished(120000);
    TTk3Ergebnis e;
    e.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    const QString aus = QString::fromUtf8(p.readAllStandardOutput());
    e.aus = aus.split(QLatin1Char('\n'));
    if (!e.aus.isEmpty() && e.aus.last().isEmpty())
        e.aus.removeLast();
    e.err = QString::fromUtf8(p.readAllStandardError());
    return e;
}

// Writes a fixture file with these bytes and returns its path.
inline QString dateiSchreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(inhalt);
    return pfad;
}
