// Build tool: translates the readable microcode source into mikrocode.dat beside the
// programs. Usage: mikrocode_erzeuger QUELLE ZIEL. Errors go to standard error as
// "QUELLE:ZEILE: Meldung" and end the build.
#include "mikrocodequelle.h"
#include "textdatei.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() != 3) {
        std::fputs("Aufruf: mikrocode_erzeuger QUELLE ZIEL\n", stderr);
        return 2;
    }
    const QString quelle = argumente[1];
    const QString ziel = argumente[2];
    const auto melden = [&](const QString &text) {
        std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
    };
    try {
        // The source is a file of the repository: UTF-8 (plain ASCII in practice).
        const QByteArray bytes = dateiLesen(quelle, 1024 * 1024);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        if (utf8.hasError()) {
            melden(QStringLiteral("%1: Die Quelle ist kein UTF-8-Text.").arg(quelle));
            return 1;
        }
        // CR LF and lone CR count as line ends like LF.
        QString zeilen = text;
        zeilen.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        zeilenSchreiben(ziel, mikrocodeDateiZeilen(mikrocodeUebersetzen(zeilen)));
    } catch (const TQuellFehler &f) {
        if (f.zeile() > 0)
            melden(QStringLiteral("%1:%2: %3").arg(quelle).arg(f.zeile()).arg(f.meldung()));
        else
            melden(QStringLiteral("%1: %2").arg(quelle, f.meldung()));
        return 1;
    } catch (const TAbbruch &f) {
        melden(f.meldung());
        return 1;
    }
    return 0;
}
