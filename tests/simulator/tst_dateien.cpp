// Opening and saving RAM image files from the machine's menu actions, the current file
// name in the title, and the save question at closing.
#include "maschinenfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The comparison is exact, including the carriage return that separates the two sentences.
const QString sichernFrage = QStringLiteral("Das RAM wurde vermutlich geändert!\rWollen Sie den RAM-Inhalt sichern?");

// A file that cannot be opened reads as empty, so the size and content checks below fail for it
// without a separate test.
QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TstDateien : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so none of them works without a usable
    // directory.
    void init() { QVERIFY(m_dir.isValid()); }
    void speichernNachStartFragtNachDemNamen();
    void oeffnenUndZurueckschreiben();
    void fehlgeschlagenesOeffnenAendertNichts();
    void fehlgeschlagenesSpeichernGiltNichtAlsGesichert();
    void schliessenFragtNurNachAenderung_data();
    void schliessenFragtNurNachAenderung();

private:
    QString pfad(const QString &name) { return m_dir.filePath(name); }
    // Belongs to the test object and is shared by its tests and rows; files left by one are still
    // there for the next, so names must not clash. It is removed together with the object.
    QTemporaryDir m_dir;
};

void TstDateien::speichernNachStartFragtNachDemNamen()
{
    TMaschinenFixture f;
    // No file name is queued in dateiAntworten, so the dialog counts as cancelled, and the title
    // keeps "[neu]".
    f.aktion([&] { f.m.Speichern1Click(); }); // cancelled
    QCOMPARE(f.dialoge.dateiDialoge.size(), 1);
    QCOMPARE(f.dialoge.dateiDialoge[0].filter, QStringLiteral("RAM-Datei (*.obj)|*.obj"));
    QCOMPARE(f.dialoge.dateiDialoge[0].standardEndung, QStringLiteral("obj"));
    QVERIFY(f.dialoge.dateiDialoge[0].ueberschreibenFragen);
    QCOMPARE(f.m.fensterTitel(), QStringLiteral("Quarzo 1.3.4.0 [neu]"));

    f.m.ram().setGeaendert(true);
    f.dialoge.dateiAntworten << pfad(QStringLiteral("eins.obj"));
    f.aktion([&] { f.m.Speichern1Click(); });
    QCOMPARE(f.m.fensterTitel(), QStringLiteral("Quarzo 1.3.4.0 [eins.obj]"));
    QVERIFY(!f.m.ram().geaendert());
    // 128 cells of six characters, "00.000", plus carriage return and line feed: 128 * 8 = 1024
    // bytes.
    QCOMPARE(lesen(pfad(QStringLiteral("eins.obj"))).size(), 1024);
}

void TstDateien::oeffnenUndZurueckschreiben()
{
    TMaschinenFixture f;
    // Makes erste.obj the current file first, so that the later save can show it goes to the
    // opened file and not to this one.
    f.dialoge.dateiAntworten << pfad(QStringLiteral("erste.obj"));
    f.aktion([&] { f.m.Speichernunter1Click(); });

    QFile zweite(pfad(QStringLiteral("zweite.obj")));
    QVERIFY(zweite.open(QIODevice::WriteOnly));
    // Plain line feeds and only two of 128 cells, to show how loading copes with both.
    zweite.write("04.005\n01.000\n");
    zweite.close();

    f.m.zustandEinrichten([](TMaschinenZustand &z) {
        z.pc = 9;
        z.akkuWert = 3;
    });
    f.m.ram().setGeaendert(true);
    f.dialoge.antworten << KnopfNein; // the save question before opening: the edits are let go
    f.dialoge.dateiAntworten << zweite.fileName();
    f.aktion([&] { f.m.ffnen1Click(); });
    QCOMPARE(f.m.speicher().zelle(1), QStringLiteral("01.000"));
    // Cells past the end of the file become empty text; they do not keep the "00.000" of the
    // reset.
    QCOMPARE(f.m.speicher().zelle(2), QString());
    QCOMPARE(f.m.fensterTitel(), QStringLiteral("Quarzo 1.3.4.0 [zweite.obj]"));
    QCOMPARE(int(f.m.zustand().pc), 9); // loading leaves the machine alone
    QCOMPARE(int(f.m.zustand().akkuWert), 3);
    // The mark set before opening survives the load, so opening a file does not count as saving.
    QVERIFY(f.m.ram().geaendert());

    const QByteArray ersteVorher = lesen(pfad(QStringLiteral("erste.obj")));
    f.aktion([&] { f.m.Speichern1Click(); }); // back to the opened file, no dialog
    // The two dialogs are the one of Speichernunter1Click and the one for opening; the save just
    // made added none.
    QCOMPARE(f.dialoge.dateiDialoge.size(), 2);
    // Line ends come back as CR LF. The 126 empty cells give one line end each: 252 line feeds,
    // replaced in pairs, become 126 times CR LF. Together with the two words that is 8 + 8 + 252 =
    // 268 bytes.
    QCOMPARE(lesen(zweite.fileName()), QByteArray("04.005\r\n01.000\r\n") + QByteArray(126 * 2, '\n').replace("\n\n", "\r\n"));
    QCOMPARE(lesen(pfad(QStringLiteral("erste.obj"))), ersteVorher);
}

void TstDateien::fehlgeschlagenesOeffnenAendertNichts()
{
    TMaschinenFixture f;
    f.m.speichern(4, QStringLiteral("02.000"));
    f.dialoge.dateiAntworten << pfad(QStringLiteral("fehlt.obj"));
    const QStringList gezeigt = f.aktion([&] { f.m.ffnen1Click(); });
    // The one box is the error itself. speichern() on the machine does not bring up the save
    // question; the other tests set the mark with setGeaendert or use keys.
    QCOMPARE(gezeigt.size(), 1);
    QVERIFY(gezeigt[0].startsWith(QStringLiteral("Datei %1 kann nicht geöffnet werden. ")
                                      .arg(QDir::toNativeSeparators(pfad(QStringLiteral("fehlt.obj"))))));
    QCOMPARE(f.m.speicher().zelle(4), QStringLiteral("02.000"));
    QCOMPARE(f.m.ram().dateiName(), QStringLiteral("neu"));
    QCOMPARE(f.m.fensterTitel(), QStringLiteral("Quarzo 1.3.4.0 [neu]"));
}

void TstDateien::fehlgeschlagenesSpeichernGiltNichtAlsGesichert()
{
    TMaschinenFixture f;
    f.m.ram().setGeaendert(true);
    // The directory does not exist, so the file cannot be created.
    f.dialoge.dateiAntworten << pfad(QStringLiteral("gibtsnicht/x.obj"));
    const QStringList gezeigt = f.aktion([&] { f.m.Speichernunter1Click(); });
    QCOMPARE(gezeigt.size(), 1);
    QVERIFY(gezeigt[0].contains(QStringLiteral("kann nicht erstellt werden")));
    QVERIFY(f.m.ram().geaendert());
    // Saving again must not clear the mark either, since the contents have still not reached a
    // file.
    f.aktion([&] { f.m.Speichern1Click(); });
    QVERIFY(f.m.ram().geaendert());
}

void TstDateien::schliessenFragtNurNachAenderung_data()
{
    QTest::addColumn<QString>("vorher");  // keys before closing, or "NEU"
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("gefragt");
    QTest::addColumn<bool>("gespeichert");
    QTest::newRow("unveraendert") << "" << int(KnopfJa) << false << false;
    QTest::newRow("INP, Nein") << "0 1 0 0 0 INP" << int(KnopfNein) << true << false;
    QTest::newRow("INP, Ja") << "0 1 0 0 0 INP" << int(KnopfJa) << true << true;
    QTest::newRow("INP, dann Neu") << "0 1 0 0 0 INP NEU" << int(KnopfJa) << false << false;
    QTest::newRow("Tabelle getippt") << "TABELLE" << int(KnopfNein) << true << false;
}

void TstDateien::schliessenFragtNurNachAenderung()
{
    QFETCH(QString, vorher);
    QFETCH(int, antwort);
    QFETCH(bool, gefragt);
    QFETCH(bool, gespeichert);

    TMaschinenFixture f;
    // A current file exists: "Ja" still asks for a name with the dialog.
    f.dialoge.dateiAntworten << pfad(QStringLiteral("aktuell.obj"));
    f.aktion([&] { f.m.Speichernunter1Click(); });
    const int dialogeVorher = f.dialoge.dateiDialoge.size();

    // NEU is split off because its own question needs an answer queued after the other keys and
    // before it is pressed.
    const bool neu = vorher.endsWith(QLatin1String("NEU"));
    if (vorher == QLatin1String("TABELLE"))
        f.m.RAMGridKeyPress();
    else
        f.tasten(QString(vorher).remove(QStringLiteral("NEU")));
    if (neu) {
        f.dialoge.antworten << KnopfNein; // "Neu" asks first
        f.tasten(QStringLiteral("NEU"));
    }

    // Queued for every row. Where no question is expected the answer simply stays unused, and the
    // count of boxes shows that nothing was asked.
    f.dialoge.antworten << TKnopf(antwort);
    // Named after the row, because the directory outlives it: with a shared name, the file saved
    // by "INP, Ja" would make the exists check fail in the next row.
    const QString ziel = pfad(QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".obj"));
    f.dialoge.dateiAntworten << ziel;
    const qsizetype meldungenVorher = f.dialoge.gezeigt.size();
    // Closing goes ahead in every row, whether nothing was asked, the contents were saved or they
    // were given up.
    QVERIFY(f.m.FormClose());
    QCOMPARE(f.dialoge.gezeigt.size() > meldungenVorher, gefragt);
    if (gefragt) {
        QCOMPARE(f.dialoge.gezeigt.last().text, sichernFrage);
        QCOMPARE(f.dialoge.gezeigt.last().art, TMeldungsArt::Warnung);
        QCOMPARE(f.dialoge.gezeigt.last().knoepfe, KnopfJa | KnopfNein | KnopfAbbrechen);
    }
    // Counted from after the first save. "INP, Ja" expects one more dialog although aktuell.obj is
    // already the current file.
    QCOMPARE(f.dialoge.dateiDialoge.size() - dialogeVorher, gespeichert ? 1 : 0);
    QCOMPARE(QFile::exists(ziel), gespeichert);
}

QTEST_GUILESS_MAIN(TstDateien)
#include "tst_dateien.moc"
