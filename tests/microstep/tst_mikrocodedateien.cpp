// The microcode's files without a window: which file start-up reads (named, the user's own
// copy, the shipped one), OK writing to the own copy when the file in use cannot be
// written (one information box), opening and saving another file from the editor, and
// going back to the shipped microcode.
#include "lumbrafixture.h"
#include "mikrocodedateien.h"
#include "textdatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList zeilen(const QString &pfad)
{
    return zeilenTrennen(textDekodieren(dateiLesen(pfad, 1 << 20)));
}

// A program folder with the shipped file (klein.dat) and a user's data folder, empty.
struct TOrdner
{
    QTemporaryDir dir;
    QString ausgeliefert = dir.filePath(QStringLiteral("share/mikrocode.dat"));
    QString eigene = dir.filePath(QStringLiteral("benutzer/tk3/mikrocode.dat"));
    TOrdner()
    {
        QDir(dir.path()).mkpath(QStringLiteral("share"));
        QFile::copy(testMikrocode(), ausgeliefert);
        QFile::setPermissions(ausgeliefert, QFile::ReadOwner | QFile::WriteOwner);
    }
    QString datei(const QString &name, const QString &vorlage = testMikrocode()) const
    {
        const QString pfad = dir.filePath(name);
        QFile::copy(vorlage, pfad);
        QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner);
        return pfad;
    }
};

// lumbra set up as the program does, started; the shipped file counts as not writable
// when schreibgeschuetzt (as once installed).
struct TDateienFixture
{
    TOrdner o;
    TLumbraFixture f{QString(), false};
    TMikrocodeDateien &d = f.l.mikrocodeDateien();
    explicit TDateienFixture(bool schreibgeschuetzt = true, const QString &genannt = {})
    {
        d.ausgeliefert = o.ausgeliefert;
        d.eigene = o.eigene;
        if (schreibgeschuetzt)
            d.schreibbar = [this](const QString &pfad) { return pfad != o.ausgeliefert && mikrocodeSchreibbar(pfad); };
        d.startDateiWaehlen(genannt);
        f.l.FormActivate();
    }
    // The editor: open, take over a mnemonic for code 1, OK.
    bool mnemonicAendern(const QString &mnemonic)
    {
        f.l.mikrocodeEditorOeffnen();
        f.l.editor().setCode(1);
        f.l.editor().mnemonic = mnemonic;
        f.l.editor().MCSpeichernBtnClick();
        const bool ok = f.l.mikrocodeEditorSpeichern();
        if (ok)
            f.l.Mikrocodebearbeiten(true);
        return ok;
    }
};

} // namespace

class TstMikrocodeDateien : public QObject
{
    Q_OBJECT
private slots:
    void startDatei_data();
    void startDatei();
    void schreibbar();
    void okSchreibtDieEigeneDatei();
    void okSchreibtEineSchreibbareDateiSelbst();
    void wiederherstellen();
    void oeffnenUndSpeichernUnter();
    void okOhneAenderungSchreibtNichts();
    void eigeneKopieErsetzen_data();
    void eigeneKopieErsetzen();
};

void TstMikrocodeDateien::startDatei_data()
{
    QTest::addColumn<bool>("eigeneDa");
    QTest::addColumn<bool>("genannt");
    QTest::addColumn<QString>("gelesen"); // "ausgeliefert", "eigene", "genannt"
    QTest::newRow("nur die ausgelieferte") << false << false << "ausgeliefert";
    QTest::newRow("die eigene vor der ausgelieferten") << true << false << "eigene";
    QTest::newRow("--microcode vor allen") << true << true << "genannt";
}

void TstMikrocodeDateien::startDatei()
{
    QFETCH(bool, eigeneDa);
    QFETCH(bool, genannt);
    QFETCH(QString, gelesen);
    TOrdner o;
    QDir().mkpath(QFileInfo(o.eigene).absolutePath());
    if (eigeneDa)
        QFile::copy(testMikrocode(), o.eigene);
    const QString andere = o.datei(QStringLiteral("andere.dat"));
    const QHash<QString, QString> pfade{{"ausgeliefert", o.ausgeliefert}, {"eigene", o.eigene}, {"genannt", andere}};

    TLumbraFixture f(QString(), false);
    TMikrocodeDateien &d = f.l.mikrocodeDateien();
    d.ausgeliefert = o.ausgeliefert;
    d.eigene = o.eigene;
    d.startDateiWaehlen(genannt ? andere : QString());
    QCOMPARE(f.l.mikrocodeDatei, pfade.value(gelesen));
    QCOMPARE(d.editorDatei(), pfade.value(gelesen));
    // The caption: the shipped file by its name, any other by its whole path.
    QCOMPARE(d.editorName(), gelesen == "ausgeliefert" ? QStringLiteral("mikrocode.dat")
                                                       : QDir::toNativeSeparators(pfade.value(gelesen)));
    f.l.FormActivate();
    QVERIFY(f.dialoge.gezeigt.isEmpty());
    QVERIFY(f.sw.mikrocodeDa());
}

void TstMikrocodeDateien::schreibbar()
{
    TOrdner o;
    QVERIFY(mikrocodeSchreibbar(o.ausgeliefert));
    QVERIFY(mikrocodeSchreibbar(o.dir.filePath(QStringLiteral("neu.dat"))));
    // No folder to put it in: a missing one, or a file in the folder's place.
    QVERIFY(!mikrocodeSchreibbar(o.dir.filePath(QStringLiteral("fehlt/mikrocode.dat"))));
    QVERIFY(!mikrocodeSchreibbar(o.ausgeliefert + QStringLiteral("/mikrocode.dat")));
    if (geteuid() == 0)
        QSKIP("root may write read-only files and folders");
    QFile::setPermissions(o.ausgeliefert, QFile::ReadOwner);
    QVERIFY(!mikrocodeSchreibbar(o.ausgeliefert));
    QFile::setPermissions(o.ausgeliefert, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(o.dir.filePath(QStringLiteral("share")), QFile::ReadOwner | QFile::ExeOwner);
    QVERIFY(!mikrocodeSchreibbar(o.ausgeliefert));
    QFile::setPermissions(o.dir.filePath(QStringLiteral("share")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The shipped file cannot be written: OK writes the own copy (its folder made), says so
// once, and from then on the own copy is the file in use, also at the next start.
void TstMikrocodeDateien::okSchreibtDieEigeneDatei()
{
    TDateienFixture t;
    const QByteArray ausgeliefert = dateiLesen(t.o.ausgeliefert, 1 << 20);
    QVERIFY(t.mnemonicAendern(QStringLiteral("meins")));
    QCOMPARE(dateiLesen(t.o.ausgeliefert, 1 << 20), ausgeliefert);
    QCOMPARE(zeilen(t.o.eigene).value(1 + 11), QStringLiteral("meins"));
    QCOMPARE(t.f.dialoge.gezeigt.size(), 1);
    QCOMPARE(t.f.dialoge.gezeigt[0].art, TMeldungsArt::Information);
    QCOMPARE(t.f.dialoge.gezeigt[0].text,
             QStringLiteral("Die Datei %1 kann nicht geschrieben werden. Der Mikrocode wurde deshalb in Ihrer eigenen "
                            "Datei %2 gespeichert; Lumbra liest ihn von nun an beim Start.\rDen ausgelieferten "
                            "Mikrocode holt Mikrocode → Ausgelieferten Mikrocode wiederherstellen zurück.")
                 .arg(QDir::toNativeSeparators(t.o.ausgeliefert), QDir::toNativeSeparators(t.o.eigene)));
    QCOMPARE(t.f.l.mikrocodeDatei, t.o.eigene);
    QCOMPARE(t.d.editorName(), QDir::toNativeSeparators(t.o.eigene));
    QCOMPARE(t.f.l.mikrocode().mnemonics[1], QStringLiteral("meins"));

    // The next OK writes the own copy without a word.
    QVERIFY(t.mnemonicAendern(QStringLiteral("noch")));
    QCOMPARE(t.f.dialoge.gezeigt.size(), 1);
    QCOMPARE(zeilen(t.o.eigene).value(1 + 11), QStringLiteral("noch"));

    // A new start reads the own copy.
    TLumbraFixture g(QString(), false);
    g.l.mikrocodeDateien().ausgeliefert = t.o.ausgeliefert;
    g.l.mikrocodeDateien().eigene = t.o.eigene;
    g.l.mikrocodeDateien().startDateiWaehlen();
    g.l.FormActivate();
    QCOMPARE(g.l.mikrocode().mnemonics[1], QStringLiteral("noch"));
}

// Where the file in use can be written (a build folder, a named file), OK writes it and
// no own copy appears; without an own folder (tk3) the old error stays the answer.
void TstMikrocodeDateien::okSchreibtEineSchreibbareDateiSelbst()
{
    TDateienFixture t(false);
    QVERIFY(t.mnemonicAendern(QStringLiteral("hier")));
    QCOMPARE(zeilen(t.o.ausgeliefert).value(1 + 11), QStringLiteral("hier"));
    QVERIFY(!QFileInfo::exists(t.o.eigene));
    QVERIFY(t.f.dialoge.gezeigt.isEmpty());

    TDateienFixture ohne;
    ohne.d.eigene.clear();
    ohne.d.schreibbar = [](const QString &) { return false; };
    QFile::remove(ohne.o.ausgeliefert);
    QDir(ohne.o.dir.path()).mkpath(QStringLiteral("share/mikrocode.dat")); // a folder in its place
    QVERIFY(!ohne.mnemonicAendern(QStringLiteral("nie")));
    // The opening's read error, then OK's write error.
    QCOMPARE(ohne.f.dialoge.gezeigt.size(), 2);
    QCOMPARE(ohne.f.dialoge.gezeigt[1].art, TMeldungsArt::Fehler);
    QVERIFY(ohne.f.dialoge.gezeigt[1].text.contains(QStringLiteral("kann nicht erstellt werden")));
}

void TstMikrocodeDateien::wiederherstellen()
{
    TDateienFixture t;
    QVERIFY(t.mnemonicAendern(QStringLiteral("meins")));
    t.f.dialoge.gezeigt.clear();
    t.f.tasten(QStringLiteral("STEP STEP"));
    QCOMPARE(t.f.l.verlauf().anzahl(), 2);

    // "Nein": nothing changes, the way back included.
    t.f.dialoge.antworten = {KnopfNein};
    QVERIFY(!t.d.wiederherstellen());
    QCOMPARE(t.f.l.verlauf().anzahl(), 2);
    QVERIFY(QFileInfo::exists(t.o.eigene));
    QCOMPARE(t.f.l.mikrocodeDatei, t.o.eigene);
    QCOMPARE(t.f.dialoge.gezeigt.size(), 1);
    QCOMPARE(t.f.dialoge.gezeigt[0].art, TMeldungsArt::Warnung);
    QCOMPARE(t.f.dialoge.gezeigt[0].knoepfe, KnopfJa | KnopfNein);
    QCOMPARE(t.f.dialoge.gezeigt[0].text,
             QStringLiteral("Ihre eigene Mikrocode-Datei %1 wird gelöscht, und Lumbra arbeitet wieder mit dem "
                            "ausgelieferten Mikrocode.\rFortfahren?")
                 .arg(QDir::toNativeSeparators(t.o.eigene)));

    // "Ja": the own copy is gone, the shipped microcode is in the editor and the sequencer;
    // the states before it cannot be stepped back to.
    t.f.dialoge.antworten = {KnopfJa};
    QVERIFY(t.d.wiederherstellen());
    QVERIFY(t.f.l.verlauf().leer());
    QVERIFY(!t.f.l.fenster().zurueckAktiv);
    QVERIFY(!QFileInfo::exists(t.o.eigene));
    QCOMPARE(t.f.l.mikrocodeDatei, t.o.ausgeliefert);
    QCOMPARE(t.d.editorName(), QStringLiteral("mikrocode.dat"));
    const QString shipped = zeilen(t.o.ausgeliefert).value(1 + 11);
    QCOMPARE(t.f.l.mikrocode().mnemonics[1], shipped);
    TMikrocode m;
    m.AllesLaden(t.o.ausgeliefert);
    for (int a = 0; a < Mikrocode::adressen; ++a)
        QCOMPARE(t.f.sw.steuerTabelle0[a], m.flag0Schritte[a].left(18));

    // Without an own copy there is nothing to ask: it only reloads.
    t.f.dialoge.gezeigt.clear();
    QVERIFY(t.d.wiederherstellen());
    QVERIFY(t.f.dialoge.gezeigt.isEmpty());
}

// "Mikrocode öffnen…" reads another file into the editor only; OK then writes that file
// and hands it to the sequencer. "Mikrocode speichern unter…" writes the table elsewhere.
void TstMikrocodeDateien::oeffnenUndSpeichernUnter()
{
    TDateienFixture t(false);
    const QString andere = t.o.datei(QStringLiteral("andere.dat"));
    {
        QStringList z = zeilen(andere);
        z[1 + 11] = QStringLiteral("anders");
        zeilenSchreiben(andere, z);
    }
    t.f.l.mikrocodeEditorOeffnen();
    // Cancelled: nothing.
    t.f.dialoge.dateiAntworten = {QString()};
    QVERIFY(!t.d.oeffnen());
    QCOMPARE(t.d.editorDatei(), t.o.ausgeliefert);
    // An unreadable file: its box, nothing else.
    t.f.dialoge.dateiAntworten = {t.o.dir.filePath(QStringLiteral("fehlt.dat"))};
    QVERIFY(!t.d.oeffnen());
    QCOMPARE(t.f.dialoge.gezeigt.size(), 1);
    QCOMPARE(t.d.editorDatei(), t.o.ausgeliefert);
    // Read: the editor shows it, the sequencer does not have it yet.
    t.f.dialoge.dateiAntworten = {andere};
    QVERIFY(t.d.oeffnen());
    QCOMPARE(t.f.dialoge.dateiDialoge.last().filter, QStringLiteral("Mikrocode-Datei (*.dat)|*.dat"));
    QCOMPARE(t.d.editorDatei(), andere);
    QCOMPARE(t.d.editorName(), QDir::toNativeSeparators(andere));
    QCOMPARE(t.f.l.mikrocode().mnemonics[1], QStringLiteral("anders"));
    QCOMPARE(t.f.l.mikrocodeDatei, t.o.ausgeliefert);

    // Save as: the table in a new file, which becomes the editor's.
    const QString kopie = t.o.dir.filePath(QStringLiteral("kopie.dat"));
    t.f.dialoge.dateiAntworten = {kopie};
    QVERIFY(t.d.speichernUnter());
    QVERIFY(t.f.dialoge.dateiDialoge.last().ueberschreibenFragen);
    // It started beside the editor's file, a folder the user may write.
    QCOMPARE(t.f.dialoge.dateiDialoge.last().startOrdner, QFileInfo(andere).absolutePath());
    QCOMPARE(zeilen(kopie), t.f.l.mikrocode().zeilen());
    QCOMPARE(zeilen(kopie).value(1 + 11), QStringLiteral("anders"));
    QCOMPARE(t.d.editorDatei(), kopie);

    // OK: the editor's file is written and is the file in use.
    QVERIFY(t.f.l.mikrocodeEditorSpeichern());
    t.f.l.Mikrocodebearbeiten(true);
    QCOMPARE(t.f.l.mikrocodeDatei, kopie);
    QVERIFY(!QFileInfo::exists(t.o.eigene));
    // The next opening reads that file.
    t.f.l.mikrocodeEditorOeffnen();
    QCOMPARE(t.d.editorDatei(), kopie);
}

// OK without a change writes nothing: not the own copy in place of a named file that
// cannot be written, not the file itself (its LF line ends stay).
void TstMikrocodeDateien::okOhneAenderungSchreibtNichts()
{
    TOrdner o;
    QDir().mkpath(QFileInfo(o.eigene).absolutePath());
    QFile::copy(testMikrocode(), o.eigene);
    QStringList z = zeilen(o.eigene);
    z[1 + 11] = QStringLiteral("meins");
    zeilenSchreiben(o.eigene, z);
    const QByteArray eigeneVorher = dateiLesen(o.eigene, 1 << 20);
    const QString andere = o.datei(QStringLiteral("andere.dat"));
    QByteArray lf = dateiLesen(andere, 1 << 20);
    lf.replace("\r\n", "\n");
    {
        QFile f(andere);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lf);
    }

    for (const bool schreibbar : {false, true}) {
        TLumbraFixture f(QString(), false);
        TMikrocodeDateien &d = f.l.mikrocodeDateien();
        d.ausgeliefert = o.ausgeliefert;
        d.eigene = o.eigene;
        d.schreibbar = [&](const QString &pfad) { return schreibbar || pfad != andere; };
        d.startDateiWaehlen(andere);
        f.l.FormActivate();
        f.l.mikrocodeEditorOeffnen();
        f.l.editor().setCode(1); // looking is no change
        QVERIFY(f.l.mikrocodeEditorSpeichern());
        f.l.Mikrocodebearbeiten(true);
        QCOMPARE(dateiLesen(o.eigene, 1 << 20), eigeneVorher);
        QCOMPARE(dateiLesen(andere, 1 << 20), lf);
        QVERIFY(f.dialoge.gezeigt.isEmpty());
        QCOMPARE(f.l.mikrocodeDatei, andere);
        QCOMPARE(f.l.mikrocode().mnemonics[1], zeilen(andere).value(1 + 11));
    }
}

void TstMikrocodeDateien::eigeneKopieErsetzen_data()
{
    QTest::addColumn<int>("antwort");
    QTest::newRow("Ja ersetzt, die alte bleibt daneben") << int(KnopfJa);
    QTest::newRow("Nein schreibt nichts") << int(KnopfNein);
    QTest::newRow("Abbrechen zurueck zum Editor") << int(KnopfAbbrechen);
}

// A change to a named file that cannot be written goes to the own copy; an own copy with
// other content is replaced only after a question, and its old version is kept beside it.
void TstMikrocodeDateien::eigeneKopieErsetzen()
{
    QFETCH(int, antwort);
    TOrdner o;
    const QString andere = o.datei(QStringLiteral("andere.dat"));
    TDateienFixture t(true, andere);
    t.d.schreibbar = [&](const QString &pfad) { return pfad != andere && pfad != t.o.ausgeliefert; };
    // The own copy of an earlier lesson.
    QDir().mkpath(QFileInfo(t.o.eigene).absolutePath());
    QFile::copy(testMikrocode(), t.o.eigene);
    QStringList z = zeilen(t.o.eigene);
    z[1 + 11] = QStringLiteral("meins");
    zeilenSchreiben(t.o.eigene, z);
    const QByteArray eigeneVorher = dateiLesen(t.o.eigene, 1 << 20);
    const QString sicherung = QFileInfo(t.o.eigene).absolutePath() + QStringLiteral("/mikrocode-alt.dat");

    t.f.dialoge.antworten = {TKnopf(antwort)};
    const bool ok = t.mnemonicAendern(QStringLiteral("neu"));
    QCOMPARE(ok, antwort == KnopfJa);
    QVERIFY(t.f.dialoge.gezeigt.size() >= 1);
    const TMeldung frage = t.f.dialoge.gezeigt[0];
    QCOMPARE(frage.art, TMeldungsArt::Warnung);
    QCOMPARE(frage.knoepfe, KnopfJa | KnopfNein | KnopfAbbrechen);
    QVERIFY2(frage.text.contains(QDir::toNativeSeparators(andere)), qPrintable(frage.text));
    QVERIFY(frage.text.contains(QDir::toNativeSeparators(t.o.eigene)));
    QVERIFY(frage.text.contains(QDir::toNativeSeparators(sicherung)));
    if (antwort == KnopfJa) {
        QCOMPARE(zeilen(t.o.eigene).value(1 + 11), QStringLiteral("neu"));
        QCOMPARE(dateiLesen(sicherung, 1 << 20), eigeneVorher);
        QCOMPARE(t.f.dialoge.gezeigt.size(), 2);
        QCOMPARE(t.f.dialoge.gezeigt[1].art, TMeldungsArt::Information);
        QVERIFY(t.f.dialoge.gezeigt[1].text.contains(QDir::toNativeSeparators(sicherung)));
        QCOMPARE(t.f.l.mikrocodeDatei, t.o.eigene);
    } else {
        // Nothing written; the editor stays open with the change in its table.
        QCOMPARE(dateiLesen(t.o.eigene, 1 << 20), eigeneVorher);
        QVERIFY(!QFileInfo::exists(sicherung));
        QCOMPARE(t.f.dialoge.gezeigt.size(), 1);
        QCOMPARE(t.f.l.mikrocodeDatei, andere);
        QCOMPARE(t.f.l.mikrocode().mnemonics[1], QStringLiteral("neu"));
    }
}

QTEST_GUILESS_MAIN(TstMikrocodeDateien)
#include "tst_mikrocodedateien.moc"
