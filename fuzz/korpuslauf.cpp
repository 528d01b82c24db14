// Replays a fuzz target's corpus with any compiler and without libFuzzer: every file of
// the folders (and every file) named on the command line goes once through the target,
// in name order. The tests run it on the seeds and regression inputs in fuzz/corpus.
#include "fuzzziel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

bool einspielen(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kann %s nicht lesen\n", qPrintable(pfad));
        return false;
    }
    const QByteArray inhalt = datei.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(inhalt.constData()), size_t(inhalt.size()));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int anzahl = 0;
    for (int i = 1; i < argc; ++i) {
        const QString pfad = QString::fromLocal8Bit(argv[i]);
        QStringList dateien;
        if (QFileInfo(pfad).isDir()) {
            const QDir ordner(pfad);
            for (const QString &name : ordner.entryList(QDir::Files, QDir::Name))
                dateien.append(ordner.filePath(name));
        } else {
            dateien.append(pfad);
        }
        for (const QString &datei : dateien) {
            if (!einspielen(datei))
                return 1;
            ++anzahl;
        }
    }
    // An empty corpus would pass without checking anything.
    if (anzahl == 0) {
        std::fprintf(stderr, "keine Eingaben gefunden\n");
        return 1;
    }
    std::printf("%d Eingaben ohne Befund\n", anzahl);
    return 0;
}
