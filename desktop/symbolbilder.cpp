// Build tool: draws the programs' icons into PNG files for the desktop's icon theme, with
// the same function and definitions as the windows' own icon, so launcher and window agree.
//   symbolbilder ORDNER PRAEFIX GROESSE...
// writes ORDNER/<g>x<g>/apps/PRAEFIX.quarzo.png and PRAEFIX.lumbra.png for every size g.
#include "programmsymbol.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() < 4) {
        std::fprintf(stderr, "Aufruf: symbolbilder ORDNER PRAEFIX GROESSE...\n");
        return 2;
    }
    const QString ordner = argumente.at(1);
    const QString praefix = argumente.at(2);
    const std::pair<const char *, const TProgrammSymbol &> programme[] = {{"quarzo", quarzoSymbol},
                                                                          {"lumbra", lumbraSymbol}};
    for (const QString &g : argumente.mid(3)) {
        bool ok = false;
        const int groesse = g.toInt(&ok);
        if (!ok || groesse < 8 || groesse > 1024) {
            std::fprintf(stderr, "symbolbilder: falsche Größe '%s'\n", qPrintable(g));
            return 2;
        }
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(ordner).arg(groesse);
        if (!QDir().mkpath(apps)) {
            std::fprintf(stderr, "symbolbilder: Ordner %s kann nicht angelegt werden\n", qPrintable(apps));
            return 1;
        }
        for (const auto &[name, symbol] : programme) {
            const QString datei = QStringLiteral("%1/%2.%3.png").arg(apps, praefix, QLatin1String(name));
            if (!programmSymbolBild(symbol, groesse).save(datei, "PNG")) {
                std::fprintf(stderr, "symbolbilder: %s kann nicht geschrieben werden\n", qPrintable(datei));
                return 1;
            }
        }
    }
    return 0;
}
