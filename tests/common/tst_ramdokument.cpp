// The RAM document as each program configures it: opening (cancelled, failed, the
// edited flag kept or cleared, the check after loading), saving (to the current file,
// as a new one, a failed write, a full disk at every step of the save), the caption
// with and without "[neu]", and the question before edited cells are discarded ("Neu",
// closing).
#include "abbruch.h"
#include "ramdokument.h"
#include "schreibstoerung.h"
#include "../aktionsmeldungen.h"
#include "skriptdialoge.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <optional>

#ifdef Q_OS_LINUX
#include "../support/kleinesdateisystem.h"
#endif

namespace {

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibeDatei(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// A document set up as a program sets it up.
struct TDokumentFixture
{
    TSkriptDialoge dialoge;
    TRamDokument dok{dialoge};
    int geladen = 0;

    explicit TDokumentFixture(bool oeffnenSichert = false, bool neuImTitel = true)
    {
        dok.titel = QStringLiteral("Prog 1.0");
        dok.sichernFrage = QStringLiteral("Sichern?");
        dok.oeffnenGiltAlsGesichert = oeffnenSichert;
        dok.neuImTitel = neuImTitel;
        dok.geladen = [this] { ++geladen; };
        dok.neu();
    }
    template<typename Aktion>
    QStringList aktion(Aktion &&a)
    {
        return meldungenBei(dialoge, std::forward<Aktion>(a));
    }
};

} // namespace

Q_DECLARE_METATYPE(TSchreibSchritt)

class TstRamDokument : public QObject
{
    Q_OBJECT
private slots:
    // A fresh folder for every case and row.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void titel_data();
    void titel();
    void oeffnen_data();
    void oeffnen();
    void speichernSetztDenNamenUndSichert();
    void fehlgeschlagenesSchreibenBleibtGeaendert();
    void speichernUnterStartordnerUndFehlschlag();
    void volleFestplatteBehaeltDatumUndFlag_data();
    void volleFestplatteBehaeltDatumUndFlag();
    void sichernFragen_data();
    void sichernFragen();
    void oeffnenFragtVorher_data();
    void oeffnenFragtVorher();
    void ohneSichernFrage();

private:
    QString pfad(const QString &name) { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstRamDokument::titel_data()
{
    QTest::addColumn<bool>("neuImTitel");
    QTest::addColumn<QString>("ohneDatei");
    QTest::addColumn<QString>("mitDatei");
    QTest::newRow("mit [neu]") << true << "Prog 1.0 [neu]" << "Prog 1.0 [a.obj]";
    QTest::newRow("ohne [neu]") << false << "Prog 1.0" << "Prog 1.0 [a.obj]";
}

void TstRamDokument::titel()
{
    QFETCH(bool, neuImTitel);
    QFETCH(QString, ohneDatei);
    QFETCH(QString, mitDatei);
    TDokumentFixture f(false, neuImTitel);
    QCOMPARE(f.dok.fensterTitel(), ohneDatei);
    QCOMPARE(f.dok.dateiName(), QStringLiteral("neu"));
    f.dialoge.dateiAntworten << pfad(QStringLiteral("a.obj"));
    f.aktion([&] { f.dok.speichernUnter(); });
    QCOMPARE(f.dok.fensterTitel(), mitDatei);
    f.dok.neu();
    QCOMPARE(f.dok.fensterTitel(), ohneDatei);
}

void TstRamDokument::oeffnen_data()
{
    // What the file is: "" cancels the dialog, "fehlt" names no file, "gut" a file.
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("oeffnenSichert");
    QTest::addColumn<bool>("geladen");
    QTest::addColumn<bool>("geaendertDanach");
    QTest::newRow("abgebrochen") << "" << true << false << true;
    QTest::newRow("fehlt, Flag bleibt (sichernd)") << "fehlt" << true << false << true;
    QTest::newRow("fehlt, Flag bleibt") << "fehlt" << false << false << true;
    QTest::newRow("gelesen, Flag bleibt") << "gut" << false << true << true;
    QTest::newRow("gelesen, gilt als gesichert") << "gut" << true << true << false;
}

void TstRamDokument::oeffnen()
{
    QFETCH(QString, datei);
    QFETCH(bool, oeffnenSichert);
    QFETCH(bool, geladen);
    QFETCH(bool, geaendertDanach);

    TDokumentFixture f(oeffnenSichert);
    schreibeDatei(pfad(QStringLiteral("gut.obj")), "01.002\r\n03.004\r\n");
    f.dok.speicher().speichern(0, QStringLiteral("09.009"));
    f.dok.setGeaendert(true);
    f.dialoge.dateiAntworten << (datei.isEmpty() ? QString() : pfad(datei + QStringLiteral(".obj")));
    // The edits are let go at the question before the dialog (oeffnenFragtVorher).
    f.dialoge.antworten << KnopfNein;

    QStringList gezeigt = f.aktion([&] { f.dok.oeffnen(); });
    QCOMPARE(gezeigt.value(0), QStringLiteral("Sichern?"));
    gezeigt.removeFirst();

    QCOMPARE(f.geladen, geladen ? 1 : 0);
    QCOMPARE(f.dok.geaendert(), geaendertDanach);
    QCOMPARE(f.dialoge.dateiDialoge.size(), 1);
    QCOMPARE(f.dialoge.dateiDialoge[0].filter, QStringLiteral("RAM-Datei (*.obj)|*.obj"));
    QCOMPARE(f.dialoge.dateiDialoge[0].standardEndung, QStringLiteral("obj"));
    QVERIFY(!f.dialoge.dateiDialoge[0].ueberschreibenFragen);
    if (geladen) {
        QVERIFY(gezeigt.isEmpty());
        QCOMPARE(f.dok.speicher().zelle(0), QStringLiteral("01.002"));
        QCOMPARE(f.dok.speicher().zelle(2), QString());
        QCOMPARE(f.dok.dateiName(), pfad(QStringLiteral("gut.obj")));
    } else {
        // Nothing changes: cells, name, caption.
        QCOMPARE(gezeigt.size(), datei.isEmpty() ? 0 : 1);
        if (!datei.isEmpty())
            QVERIFY(gezeigt[0].contains(QDir::toNativeSeparators(pfad(QStringLiteral("fehlt.obj")))));
        QCOMPARE(f.dok.speicher().zelle(0), QStringLiteral("09.009"));
        QCOMPARE(f.dok.dateiName(), QStringLiteral("neu"));
        QCOMPARE(f.dok.fensterTitel(), QStringLiteral("Prog 1.0 [neu]"));
    }
}

void TstRamDokument::speichernSetztDenNamenUndSichert()
{
    TDokumentFixture f;
    f.dok.setGeaendert(true);
    f.aktion([&] { f.dok.speichern(); }); // no file yet: the save dialog, cancelled
    QCOMPARE(f.dialoge.dateiDialoge.size(), 1);
    QVERIFY(f.dialoge.dateiDialoge[0].ueberschreibenFragen);
    QVERIFY(f.dok.geaendert());
    QVERIFY(!f.dok.hatDatei());

    f.dialoge.dateiAntworten << pfad(QStringLiteral("b.obj"));
    f.aktion([&] { f.dok.speichern(); });
    QVERIFY(!f.dok.geaendert());
    QCOMPARE(lesen(pfad(QStringLiteral("b.obj"))).left(8), QByteArray("00.000\r\n"));

    // Now the current file is written without a dialog.
    f.dok.speicher().speichern(0, QStringLiteral("05.005"));
    f.dok.setGeaendert(true);
    f.aktion([&] { f.dok.speichern(); });
    QCOMPARE(f.dialoge.dateiDialoge.size(), 2);
    QVERIFY(!f.dok.geaendert());
    QCOMPARE(lesen(pfad(QStringLiteral("b.obj"))).left(8), QByteArray("05.005\r\n"));
}

void TstRamDokument::fehlgeschlagenesSchreibenBleibtGeaendert()
{
    TDokumentFixture f;
    f.dok.setGeaendert(true);
    const QString ziel = pfad(QStringLiteral("gibtsnicht/c.obj"));
    f.dialoge.dateiAntworten << ziel;
    const QStringList gezeigt = f.aktion([&] { f.dok.speichernUnter(); });
    QCOMPARE(gezeigt.size(), 1);
    QVERIFY(gezeigt[0].contains(QDir::toNativeSeparators(ziel)));
    QVERIFY(f.dok.geaendert());
    // Nothing was written: the chosen name does not become the current file, and the
    // next "Speichern" asks for a name again.
    QCOMPARE(f.dok.dateiName(), QStringLiteral("neu"));
    QCOMPARE(f.dok.fensterTitel(), QStringLiteral("Prog 1.0 [neu]"));
    QCOMPARE(f.aktion([&] { f.dok.speichern(); }).size(), 0);
    QCOMPARE(f.dialoge.dateiDialoge.size(), 2);
    QVERIFY(f.dok.geaendert());
}

// "Speichern unter" starts where the file can be written: in the open file's folder, or,
// without a file, in the user's documents folder (never in the shipped examples' folder,
// which the administrator owns). A failed write leaves the current file, its caption and
// the edited flag as they were: the caption never names a file that was not written.
void TstRamDokument::speichernUnterStartordnerUndFehlschlag()
{
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(pfad(QStringLiteral("heim"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(pfad(QStringLiteral("heim/.config"))));
    const auto zurueck = qScopeGuard([&] {
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", config);
    });
    QVERIFY(QDir().mkpath(pfad(QStringLiteral("heim/Documents"))));
    QVERIFY(QDir().mkpath(pfad(QStringLiteral("arbeit"))));

    TDokumentFixture f;
    f.aktion([&] { f.dok.speichernUnter(); }); // no file: the documents folder
    QCOMPARE(f.dialoge.dateiDialoge.last().startOrdner, pfad(QStringLiteral("heim/Documents")));

    const QString datei = pfad(QStringLiteral("arbeit/prog.obj"));
    schreibeDatei(datei, "01.002\r\n");
    f.dialoge.dateiAntworten << datei;
    f.aktion([&] { f.dok.oeffnen(); });
    QCOMPARE(f.dialoge.dateiDialoge.last().startOrdner, QString()); // opening: where the last dialog ended
    f.dok.speicher().speichern(0, QStringLiteral("05.005"));
    f.dok.setGeaendert(true);
    QSignalSpy namen(&f.dok, &TRamDokument::dateiGeaendert);

    // The write is refused (as in a folder only the administrator may write).
    f.dialoge.dateiAntworten << pfad(QStringLiteral("arbeit/kopie.obj"));
    QStringList gezeigt;
    {
        const TSchreibStoerungAktiv stoerung({TSchreibSchritt::Oeffnen, EACCES});
        gezeigt = f.aktion([&] { f.dok.speichernUnter(); });
    }
    QCOMPARE(f.dialoge.dateiDialoge.last().startOrdner, pfad(QStringLiteral("arbeit")));
    QCOMPARE(gezeigt.size(), 1);
    QVERIFY(gezeigt[0].contains(QDir::toNativeSeparators(pfad(QStringLiteral("arbeit/kopie.obj")))));
    QVERIFY(gezeigt[0].contains(QStringLiteral("Der Ordner %1 ist schreibgeschützt.").arg(QDir::toNativeSeparators(pfad(QStringLiteral("arbeit"))))));
    QCOMPARE(f.dok.dateiName(), datei);
    QCOMPARE(f.dok.fensterTitel(), QStringLiteral("Prog 1.0 [prog.obj]"));
    QCOMPARE(namen.count(), 0);
    QVERIFY(f.dok.geaendert());
    QVERIFY(!QFile::exists(pfad(QStringLiteral("arbeit/kopie.obj"))));
    QCOMPARE(lesen(datei), QByteArray("01.002\r\n"));

    // Written, the new name is the current file.
    f.dialoge.dateiAntworten << pfad(QStringLiteral("arbeit/kopie.obj"));
    f.aktion([&] { f.dok.speichernUnter(); });
    QCOMPARE(f.dok.fensterTitel(), QStringLiteral("Prog 1.0 [kopie.obj]"));
    QCOMPARE(namen.count(), 1);
    QVERIFY(!f.dok.geaendert());
}

void TstRamDokument::volleFestplatteBehaeltDatumUndFlag_data()
{
    // Where the disk runs full: a real tmpfs (root only), or at a step of the save, as
    // the writer's test seam makes it fail for every user.
    QTest::addColumn<bool>("tmpfs");
    QTest::addColumn<TSchreibSchritt>("schritt");
    QTest::newRow("tmpfs") << true << TSchreibSchritt::Oeffnen;
    QTest::newRow("beim Öffnen") << false << TSchreibSchritt::Oeffnen;
    QTest::newRow("beim Schreiben") << false << TSchreibSchritt::Schreiben;
    QTest::newRow("beim Leeren") << false << TSchreibSchritt::Leeren;
    QTest::newRow("beim Sichern") << false << TSchreibSchritt::Sichern;
    QTest::newRow("beim Festschreiben") << false << TSchreibSchritt::Festschreiben;
}

void TstRamDokument::volleFestplatteBehaeltDatumUndFlag()
{
    QFETCH(bool, tmpfs);
    QFETCH(TSchreibSchritt, schritt);
    const QString ordner = pfad(QStringLiteral("klein"));
    QVERIFY(QDir().mkpath(ordner));
#ifdef Q_OS_LINUX
    std::optional<TKleinesDateisystem> fs;
    if (tmpfs) {
        if (::geteuid() != 0)
            QSKIP("mounting a small tmpfs needs root");
        fs.emplace(ordner);
        if (!fs->eingehaengt())
            QSKIP(qPrintable(QStringLiteral("tmpfs cannot be mounted: ") + fs->grund()));
    }
#else
    if (tmpfs)
        QSKIP("needs a tmpfs");
#endif

    TDokumentFixture f;
    const QString datei = ordner + QStringLiteral("/prog.obj");
    f.dialoge.dateiAntworten << datei;
    f.aktion([&] { f.dok.speichernUnter(); });
    const QByteArray vorher = lesen(datei);
    QCOMPARE(vorher.size(), 1024);

    // The save fails on the full disk: the old file stays, the message names it and the
    // full disk, and the memory still counts as edited, so closing asks again.
    f.dok.speicher().speichern(0, QStringLiteral("05.127"));
    f.dok.setGeaendert(true);
    QStringList gezeigt;
    if (tmpfs) {
#ifdef Q_OS_LINUX
        QVERIFY(fuellen(ordner + QStringLiteral("/fueller")));
#endif
        gezeigt = f.aktion([&] { f.dok.speichern(); });
    } else {
        const TSchreibStoerungAktiv stoerung({schritt, ENOSPC});
        gezeigt = f.aktion([&] { f.dok.speichern(); });
    }
    QCOMPARE(gezeigt, QStringList{QStringLiteral("Datei %1 kann nicht erstellt werden. Auf dem Datenträger ist kein "
                                                 "Platz mehr frei.")
                                      .arg(QDir::toNativeSeparators(datei))});
    QCOMPARE(lesen(datei), vorher);
    QVERIFY(f.dok.geaendert());
    f.dialoge.antworten << KnopfNein;
    QCOMPARE(f.aktion([&] { f.dok.sichernFragen(); }), QStringList{QStringLiteral("Sichern?")});
}

void TstRamDokument::sichernFragen_data()
{
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("ziel"); // the save dialog's answer
    QTest::addColumn<int>("boxen");
    QTest::addColumn<bool>("geschrieben");
    QTest::addColumn<bool>("weiter");  // the caller may discard the cells
    QTest::newRow("nichts geändert") << false << int(KnopfAbbrechen) << "z.obj" << 0 << false << true;
    QTest::newRow("Nein") << true << int(KnopfNein) << "z.obj" << 1 << false << true;
    QTest::newRow("Ja") << true << int(KnopfJa) << "z.obj" << 1 << true << true;
    // Nothing is lost: without a written file the edits stay, and the caller stops.
    QTest::newRow("Abbrechen") << true << int(KnopfAbbrechen) << "z.obj" << 1 << false << false;
    QTest::newRow("Schließfeld der Box") << true << int(KnopfKeiner) << "z.obj" << 1 << false << false;
    QTest::newRow("Ja, Dialog abgebrochen") << true << int(KnopfJa) << "" << 1 << false << false;
    QTest::newRow("Ja, Schreiben scheitert") << true << int(KnopfJa) << "fehlt/z.obj" << 2 << false << false;
}

void TstRamDokument::sichernFragen()
{
    QFETCH(bool, geaendert);
    QFETCH(int, antwort);
    QFETCH(QString, ziel);
    QFETCH(int, boxen);
    QFETCH(bool, geschrieben);
    QFETCH(bool, weiter);

    TDokumentFixture f;
    // A current file exists: "Ja" still asks for a name.
    f.dialoge.dateiAntworten << pfad(QStringLiteral("aktuell.obj"));
    f.aktion([&] { f.dok.speichernUnter(); });
    f.dok.speicher().speichern(7, QStringLiteral("07.007"));
    f.dok.setGeaendert(geaendert);
    f.dialoge.antworten << TKnopf(antwort);
    f.dialoge.dateiAntworten << (ziel.isEmpty() ? QString() : pfad(ziel));

    // The question and a failure of the save are shown; the question itself never fails.
    bool erlaubt = false;
    const QStringList gezeigt = f.aktion([&] { erlaubt = f.dok.sichernFragen(); });
    QCOMPARE(erlaubt, weiter);
    QCOMPARE(gezeigt.size(), boxen);
    if (boxen > 0) {
        QCOMPARE(gezeigt[0], QStringLiteral("Sichern?"));
        QCOMPARE(f.dialoge.gezeigt[0].art, TMeldungsArt::Warnung);
        QCOMPARE(f.dialoge.gezeigt[0].knoepfe, KnopfJa | KnopfNein | KnopfAbbrechen);
    }
    QCOMPARE(f.dialoge.dateiDialoge.size(), 1 + (antwort == KnopfJa && boxen > 0 ? 1 : 0));
    QCOMPARE(QFile::exists(pfad(QStringLiteral("z.obj"))), geschrieben);
    if (geschrieben)
        QCOMPARE(lesen(pfad(QStringLiteral("z.obj"))).mid(7 * 8, 8), QByteArray("07.007\r\n"));
    // The question changes no cell; the flag only by a written file.
    QCOMPARE(f.dok.speicher().zelle(7), QStringLiteral("07.007"));
    QCOMPARE(f.dok.geaendert(), geaendert && !geschrieben);
}

void TstRamDokument::oeffnenFragtVorher_data()
{
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("ziel");       // the save dialog's answer after "Ja"
    QTest::addColumn<int>("dateiDialoge");   // save and open dialogs shown
    QTest::addColumn<bool>("geoeffnet");
    QTest::addColumn<bool>("geschrieben");
    QTest::newRow("nichts geändert") << false << int(KnopfAbbrechen) << "" << 1 << true << false;
    QTest::newRow("Nein") << true << int(KnopfNein) << "" << 1 << true << false;
    QTest::newRow("Ja") << true << int(KnopfJa) << "z.obj" << 2 << true << true;
    // The edits stay where nothing was written; the open dialog does not even come.
    QTest::newRow("Abbrechen") << true << int(KnopfAbbrechen) << "" << 0 << false << false;
    QTest::newRow("Ja, Dialog abgebrochen") << true << int(KnopfJa) << "" << 1 << false << false;
    QTest::newRow("Ja, Schreiben scheitert") << true << int(KnopfJa) << "fehlt/z.obj" << 1 << false << false;
}

// "Öffnen" replaces the cells: edited ones are asked about first, exactly as before "Neu".
void TstRamDokument::oeffnenFragtVorher()
{
    QFETCH(bool, geaendert);
    QFETCH(int, antwort);
    QFETCH(QString, ziel);
    QFETCH(int, dateiDialoge);
    QFETCH(bool, geoeffnet);
    QFETCH(bool, geschrieben);

    TDokumentFixture f;
    schreibeDatei(pfad(QStringLiteral("gut.obj")), "01.002\r\n");
    f.dok.speicher().speichern(0, QStringLiteral("09.009"));
    f.dok.setGeaendert(geaendert);
    f.dialoge.antworten << TKnopf(antwort);
    if (antwort == KnopfJa)
        f.dialoge.dateiAntworten << (ziel.isEmpty() ? QString() : pfad(ziel));
    f.dialoge.dateiAntworten << pfad(QStringLiteral("gut.obj"));

    bool erfolg = true;
    const QStringList gezeigt = f.aktion([&] { erfolg = f.dok.oeffnen(); });

    QCOMPARE(erfolg, geoeffnet);
    QCOMPARE(gezeigt.isEmpty() ? QString() : gezeigt.first(), geaendert ? QStringLiteral("Sichern?") : QString());
    if (geaendert)
        QCOMPARE(f.dialoge.gezeigt.first().knoepfe, KnopfJa | KnopfNein | KnopfAbbrechen);
    QCOMPARE(f.dialoge.dateiDialoge.size(), dateiDialoge);
    QCOMPARE(QFile::exists(pfad(QStringLiteral("z.obj"))), geschrieben);
    if (geschrieben)
        QCOMPARE(lesen(pfad(QStringLiteral("z.obj"))).left(8), QByteArray("09.009\r\n"));
    QCOMPARE(f.geladen, geoeffnet ? 1 : 0);
    QCOMPARE(f.dok.speicher().zelle(0), geoeffnet ? QStringLiteral("01.002") : QStringLiteral("09.009"));
    if (geoeffnet)
        QCOMPARE(f.dok.dateiName(), pfad(QStringLiteral("gut.obj")));
    else
        QVERIFY(f.dok.geaendert());
}

// A user of the document with no one to answer (tk3) switches the question off.
void TstRamDokument::ohneSichernFrage()
{
    TDokumentFixture f;
    f.dok.mitSichernFrage = false;
    f.dok.setGeaendert(true);
    QVERIFY(f.dok.sichernFragen());
    QVERIFY(f.dialoge.gezeigt.isEmpty());
    QVERIFY(f.dialoge.dateiDialoge.isEmpty());
    // "Öffnen" goes straight to its dialog.
    f.dok.oeffnen();
    QVERIFY(f.dialoge.gezeigt.isEmpty());
    QCOMPARE(f.dialoge.dateiDialoge.size(), 1);
}

QTEST_GUILESS_MAIN(TstRamDokument)
#include "tst_ramdokument.moc"
