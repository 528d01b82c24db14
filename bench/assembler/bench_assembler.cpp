// Prints the time to assemble the largest legal source: 100 constants, 128 program
// lines (all memory cells), 100 labels, every operand a name that the lookup has to
// search through all tables. Goal: under 1 ms per run.
#include "assembler.h"
#include "skriptdialoge.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

QStringList groessterQuelltext()
{
    QStringList q;
    q << QStringLiteral("// Der größte zulässige Quelltext") << QStringLiteral("konst:");
    for (int i = 0; i < 100; ++i)
        q << QStringLiteral("    Konstante_%1 = %2   // Wert").arg(i).arg(i * 7 % 1000);
    q << QStringLiteral("ende") << QString() << QStringLiteral("progr:");
    const char *befehle[] = {"ako", "vzg", "spu", "spb", "lda", "add"};
    for (int i = 0; i < 128; ++i) {
        const QString marke = i < 100 ? QStringLiteral("Marke_%1: ").arg(i) : QStringLiteral("        ");
        // Even lines use a constant, odd ones jump to a label (forward and backward).
        const QString operand = i % 2 == 0 ? QStringLiteral("Konstante_%1").arg(99 - i % 100)
                                           : QStringLiteral("Marke_%1").arg((i * 37) % 100);
        q << marke + QLatin1String(befehle[i % 6]) + QLatin1Char(' ') + operand + QStringLiteral("   // Kommentar");
    }
    q << QStringLiteral("ende");
    return q;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream aus(stdout);
    const QStringList quelle = groessterQuelltext();
    TAssembler assembler;
    TSkriptDialoge dialoge;
    assembler.setQuelltext(quelle);
    if (!assembler.assemblieren(dialoge)) {
        aus << "Quelltext nicht assemblierbar: " << assembler.status() << "\n";
        return 1;
    }

    constexpr int laeufe = 2000;
    std::vector<double> zeiten;
    zeiten.reserve(laeufe);
    QElapsedTimer uhr;
    for (int i = 0; i < laeufe; ++i) {
        uhr.start();
        assembler.assemblieren(dialoge);
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    double summe = 0;
    for (double z : zeiten)
        summe += z;
    aus << "Assembler: größter zulässiger Quelltext (" << quelle.size() << " Zeilen, 100 Konstanten, "
        << "128 Programmzeilen, 100 Marken)\n";
    aus << QStringLiteral("  Mittel %1 ms, Median %2 ms, 99%-Wert %3 ms, Ziel < 1 ms: %4\n")
               .arg(summe / laeufe, 0, 'f', 3)
               .arg(zeiten[laeufe / 2], 0, 'f', 3)
               .arg(zeiten[laeufe * 99 / 100], 0, 'f', 3)
               .arg(zeiten[laeufe / 2] < 1.0 ? QStringLiteral("erreicht") : QStringLiteral("verfehlt"));
    return 0;
}
