// Prints the time the task engine takes for a class: 30 submissions (each a source that
// is assembled first) × 10 cases, every case a loop that runs into the limit of 100,000
// instructions — the longest a case may take with the default limit. Goal: under 1 s on
// one core (the engine runs on one thread).
#include "aufgabe.h"
#include "pruefer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>

namespace {

QByteArray aufgabeText()
{
    QByteArray t = "titel = \"Zaehlen ohne Ende\"\n"
                   "text = \"Eine Schleife, die nie anhält.\"\n"
                   "befehle_hoechstens = 100000\n";
    for (int i = 1; i <= 10; ++i)
        t += "\n[[fall]]\nname = \"Fall " + QByteArray::number(i) + "\"\nzellen = { 100 = " + QByteArray::number(i) +
             " }\nerwartet = { angehalten = false }\n";
    return t;
}

// Reads and writes memory and compares in every round, and never overflows.
const char *quelltext = "var:\n    zaehler\n    schritt = 1\nende\n\nprogr:\n"
                        "weiter: lda zaehler\n        abs zaehler\n        vgl schritt\n"
                        "        spu weiter\nende\n";

double cpuSekunden()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream aus(stdout);
    QTemporaryDir ordner;
    const QString aufgabeDatei = ordner.filePath(QStringLiteral("bank.aufgabe"));
    {
        QFile f(aufgabeDatei);
        if (!f.open(QIODevice::WriteOnly) || f.write(aufgabeText()) < 0)
            return 1;
    }
    QStringList einreichungen;
    for (int i = 0; i < 30; ++i) {
        const QString datei = ordner.filePath(QStringLiteral("schueler%1.asm").arg(i, 2, 10, QLatin1Char('0')));
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly) || f.write(quelltext) < 0)
            return 1;
        einreichungen << datei;
    }

    for (int runde = 0; runde < 3; ++runde) {
        QElapsedTimer uhr;
        uhr.start();
        const double cpuAnfang = cpuSekunden();
        const TAufgabe aufgabe = aufgabeLesen(aufgabeDatei);
        qint64 befehle = 0;
        int ok = 0;
        for (const QString &datei : einreichungen) {
            for (const TErgebnis &e : einreichungPruefen(aufgabe, einreichungLesen(datei))) {
                befehle += e.befehle;
                ok += e.art == TErgebnisArt::Ok ? 1 : 0;
            }
        }
        const double wand = double(uhr.nsecsElapsed()) / 1e9;
        const double cpu = cpuSekunden() - cpuAnfang;
        aus << QStringLiteral("Klasse 30 x 10 Faelle: %1 s Wand, %2 s CPU, %3 Befehle, %4 von 300 Faellen ok (Ziel: unter 1 s)\n")
                   .arg(wand, 0, 'f', 3)
                   .arg(cpu, 0, 'f', 3)
                   .arg(befehle)
                   .arg(ok);
        aus.flush();
    }
    return 0;
}
