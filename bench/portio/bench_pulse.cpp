// How exactly the upload's pulses come out on the real time base: sends bytes through
// TUpload and TCom onto fake serial lines that stamp every RTS change with the steady
// clock, then prints median, 99th percentile and maximum of the deviation of the
// 33.3 ms and 66.7 ms phases. Goal: median deviation below 20 µs.
//
// Aufruf: bench_pulse [BITZELLEN]   (Vorgabe 128, mindestens 100; 100 ms je Bitzelle)
#include "maschine.h"
#include "skriptdialoge.h"
#include "skriptleitungen.h"
#include "tcom.h"
#include "upload.h"
#include "zeitbasis.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct TKennzahlen
{
    double median, p99, max;
};

TKennzahlen kennzahlen(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const auto rang = [&](double anteil) {
        const size_t i = size_t(std::ceil(anteil * double(werte.size()))) - 1;
        return werte[std::min(i, werte.size() - 1)];
    };
    return {rang(0.5), rang(0.99), werte.back()};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream aus(stdout);
    int zellen = 128;
    if (argc > 1)
        zellen = std::max(100, QString::fromLocal8Bit(argv[1]).toInt());
    const int bytes = (zellen + 7) / 8;

    TEchtzeit zeit;
    TSkriptLeitungen leitungen(&zeit);
    TCom com(leitungen, zeit);
    TSkriptDialoge dialoge;
    TMaschine m(com, dialoge);
    m.pegelWaehlen(TPegel::RS232); // logical value = line state, easier to read
    com.openPort(1);
    leitungen.aenderungen.clear();
    leitungen.aenderungen.reserve(2 * 8 * bytes + 1);

    // A mix of ones and zeros, so both phase lengths come first and second.
    std::vector<int> bits;
    TUpload upload(m.uploadAnschluss());
    aus << "Sende " << bytes << " Bytes (" << 8 * bytes << " Bitzellen, etwa " << bytes * 0.8 << " s) ...\n";
    aus.flush();
    for (int i = 0; i < bytes; ++i) {
        const int byte = (i * 37 + 0x5A) & 0xFF;
        for (int b = 0; b < 8; ++b)
            bits.push_back((byte >> b) & 1);
        upload.bytesenden(qint16(byte));
    }
    com.setA0(m.port(0)); // ends the last phase

    const QList<TLeitungsAenderung> &a = leitungen.aenderungen;
    if (a.size() != qsizetype(2 * bits.size() + 1)) {
        aus << "Unerwartete Zahl von Leitungswechseln: " << a.size() << "\n";
        return 1;
    }
    std::vector<double> kurz, lang; // deviations in µs
    for (size_t zelle = 0; zelle < bits.size(); ++zelle) {
        const double tief = a[2 * zelle + 1].zeitMs - a[2 * zelle].zeitMs;
        const double hoch = a[2 * zelle + 2].zeitMs - a[2 * zelle + 1].zeitMs;
        const bool eins = bits[zelle] == 1;
        (eins ? kurz : lang).push_back(std::abs(tief - (eins ? 33.3 : 66.7)) * 1000.0);
        (eins ? lang : kurz).push_back(std::abs(hoch - (eins ? 66.7 : 33.3)) * 1000.0);
    }

    bool erreicht = true;
    aus.setRealNumberNotation(QTextStream::FixedNotation);
    aus.setRealNumberPrecision(1);
    aus << "Phase     Anzahl   Median µs   p99 µs   Max µs\n";
    for (const auto &[name, werte] : {std::pair{"33.3 ms", &kurz}, std::pair{"66.7 ms", &lang}}) {
        const TKennzahlen k = kennzahlen(*werte);
        erreicht = erreicht && k.median < 20.0;
        aus << qSetFieldWidth(9) << Qt::left << name << qSetFieldWidth(0) << qSetFieldWidth(6) << Qt::right
            << qsizetype(werte->size()) << qSetFieldWidth(12) << k.median << qSetFieldWidth(9) << k.p99
            << k.max << qSetFieldWidth(0) << "\n";
    }
    aus << "Ziel Median < 20 µs: " << (erreicht ? "erreicht" : "verfehlt") << "\n";
    // The busy wait loses the processor when other programs want it: the figures only
    // mean something on a machine that is otherwise idle.
    QFile last(QStringLiteral("/proc/loadavg"));
    if (last.open(QIODevice::ReadOnly))
        aus << "Systemlast (loadavg): " << QString::fromLatin1(last.readLine()).section(QLatin1Char(' '), 0, 2)
            << " bei " << QThread::idealThreadCount() << " Prozessoren\n";
    return 0;
}
