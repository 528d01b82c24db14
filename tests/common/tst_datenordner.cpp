// The data folder rule that every program uses for its documents: beside the program when
// the documents lie there (the build folder), else share/tk3 of an installed prefix, and
// the help path that follows it.
#include "datenordner.h"
#include "hilfe.h"
#include "skriptdialoge.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

#include <unistd.h>

class TstDatenordner : public QObject
{
    Q_OBJECT
private slots:
    void regel_data();
    void regel();
    void hilfeImInstalliertenOrdner();
    void hilfeWeg_data();
    void hilfeWeg();
    void tutorium_data();
    void tutorium();
    void speicherOrdner_data();
    void speicherOrdner();
    void schreibgeschuetzterOrdner();
};

namespace {

// The user's folders in a scratch home for the time of a test: HOME, and no user-dirs file
// that could move the documents folder elsewhere.
class TEigenesHeim
{
public:
    TEigenesHeim() : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral(".config"))));
    }
    ~TEigenesHeim()
    {
        qputenv("HOME", m_home);
        qputenv("XDG_CONFIG_HOME", m_config);
    }
    QString pfad(const QString &name = {}) const { return name.isEmpty() ? m_dir.path() : m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
};

} // namespace

void TstDatenordner::regel_data()
{
    // A prefix P with the program's folder P/bin; what lies where, and which folder wins.
    QTest::addColumn<QStringList>("ordner");   // folders to create below P
    QTest::addColumn<QStringList>("dateien");  // files to create below P
    QTest::addColumn<QString>("erwartet");     // the data folder, relative to P

    const QStringList installiert{"share/tk3"};
    QTest::newRow("Hilfe daneben") << (installiert + QStringList{"bin/Hilfe"}) << QStringList{} << "bin";
    QTest::newRow("Beispiele daneben") << (installiert + QStringList{"bin/Beispiele"}) << QStringList{} << "bin";
    QTest::newRow("mikrocode.dat daneben") << installiert << QStringList{"bin/mikrocode.dat"} << "bin";
    QTest::newRow("installiert") << installiert << QStringList{} << "share/tk3";
    QTest::newRow("installiert, anderes daneben") << installiert << QStringList{"bin/quarzo.ini", "bin/Hilfe.htm"}
                                                  << "share/tk3";
    // Nothing anywhere: the program's folder, so that a message names the file beside it.
    QTest::newRow("nichts") << QStringList{} << QStringList{} << "bin";
    QTest::newRow("share/tk3 ist eine Datei") << QStringList{"share"} << QStringList{"share/tk3"} << "bin";
}

void TstDatenordner::regel()
{
    QFETCH(QStringList, ordner);
    QFETCH(QStringList, dateien);
    QFETCH(QString, erwartet);
    QTemporaryDir p;
    QVERIFY(p.isValid());
    QDir wurzel(p.path());
    QVERIFY(wurzel.mkpath(QStringLiteral("bin")));
    for (const QString &o : ordner)
        QVERIFY(wurzel.mkpath(o));
    for (const QString &d : dateien) {
        QFile f(wurzel.filePath(d));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString bin = wurzel.filePath(QStringLiteral("bin"));
    QCOMPARE(datenOrdner(bin), wurzel.filePath(erwartet));
    // The program's folder as the programs pass it, with its trailing separator: the same
    // folder (given back as passed when it is the program's own).
    const QString mitTrenner = bin + QLatin1Char('/');
    QCOMPARE(QDir::cleanPath(datenOrdner(mitTrenner)), wurzel.filePath(erwartet));
    QCOMPARE(QDir::cleanPath(beispielOrdner(bin)), QDir::cleanPath(wurzel.filePath(erwartet) + QStringLiteral("/Beispiele")));
}

void TstDatenordner::hilfeImInstalliertenOrdner()
{
    // An installed prefix: the help opener finds the document in share/tk3/Hilfe from
    // the program's folder bin, and not beside the program.
    QTemporaryDir p;
    QVERIFY(p.isValid());
    QDir wurzel(p.path());
    QVERIFY(wurzel.mkpath(QStringLiteral("bin")));
    QVERIFY(wurzel.mkpath(QStringLiteral("share/tk3/Hilfe")));
    const QString dokument = wurzel.filePath(QStringLiteral("share/tk3/Hilfe/Quarzo.htm"));
    QFile f(dokument);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString programmPfad = wurzel.filePath(QStringLiteral("bin")) + QLatin1Char('/');
    QCOMPARE(hilfePfad(programmPfad, QStringLiteral("Quarzo.htm")), dokument);

    TSkriptDialoge dialoge;
    QStringList geoeffnet;
    const auto oeffnen = [&](const QString &pfad) { geoeffnet.append(pfad); };
    hilfeDokumentOeffnen(dialoge, programmPfad, QStringLiteral("Quarzo.htm"), QStringLiteral("fehlt"), oeffnen);
    QCOMPARE(geoeffnet, QStringList{dokument});
    QVERIFY(dialoge.gezeigt.isEmpty());
    // A document the installed folder lacks is reported, not looked for beside the program.
    hilfeDokumentOeffnen(dialoge, programmPfad, QStringLiteral("Lumbra.htm"), QStringLiteral("fehlt"), oeffnen);
    QCOMPARE(geoeffnet.size(), 1);
    QCOMPARE(dialoge.gezeigt.size(), 1);
    QCOMPARE(dialoge.gezeigt.first().text, QStringLiteral("fehlt"));

    // A document that is there but that no viewer takes: a box says so instead of nothing.
    hilfeDokumentOeffnen(dialoge, programmPfad, QStringLiteral("Quarzo.htm"), QStringLiteral("fehlt"),
                         [](const QString &) { return false; });
    QCOMPARE(dialoge.gezeigt.size(), 2);
    QCOMPARE(dialoge.gezeigt.last().art, TMeldungsArt::Fehler);
    QCOMPARE(dialoge.gezeigt.last().text,
             QStringLiteral("Die Datei %1 kann nicht angezeigt werden: Auf diesem Rechner ist kein Programm eingerichtet, "
                            "das sie öffnet (für .htm ein Webbrowser, für .pdf ein PDF-Betrachter).")
                 .arg(QDir::toNativeSeparators(dokument)));
}

void TstDatenordner::hilfeWeg_data()
{
    // Who shows a help document that exists: the desktop's viewer, the program's help
    // window, or nobody (the caller's box).
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("eingerichtet");  // the desktop has a program for the type (browser, PDF viewer)
    QTest::addColumn<bool>("desktopNimmt");  // the desktop starts a viewer when asked
    QTest::addColumn<QString>("erwartet");   // "desktop", "fenster" or ""
    QTest::addColumn<bool>("gezeigt");

    QTest::newRow("htm, Browser") << "Quarzo.htm" << true << true << "desktop" << true;
    // Without a browser the desktop is not even asked: it would open a terminal editor.
    QTest::newRow("htm, kein Browser") << "Quarzo.htm" << false << true << "fenster" << true;
    QTest::newRow("htm, Desktop scheitert") << "Lumbra.htm" << true << false << "fenster" << true;
    QTest::newRow("html") << "seite.HTML" << false << true << "fenster" << true;
    QTest::newRow("pdf, Betrachter") << "Quarzo.pdf" << true << true << "desktop" << true;
    // Without a PDF viewer the desktop is not asked either: its helper starts and fails
    // unseen.
    QTest::newRow("pdf, kein Betrachter") << "Quarzo.pdf" << false << true << "" << false;
    QTest::newRow("pdf, Betrachter startet nicht") << "Quarzo.pdf" << true << false << "" << false;
}

void TstDatenordner::hilfeWeg()
{
    QFETCH(QString, datei);
    QFETCH(bool, eingerichtet);
    QFETCH(bool, desktopNimmt);
    QFETCH(QString, erwartet);
    QFETCH(bool, gezeigt);
    QUrl adresse = QUrl::fromLocalFile(QStringLiteral("/usr/share/tk3/Hilfe/") + datei);
    adresse.setFragment(QStringLiteral("editor"));
    QStringList wege;
    QList<QUrl> adressen;
    const TAdressOeffner desktop = [&](const QUrl &a) {
        adressen.append(a);
        if (desktopNimmt)
            wege.append(QStringLiteral("desktop"));
        return desktopNimmt;
    };
    const TAdressOeffner fenster = [&](const QUrl &a) {
        adressen.append(a);
        wege.append(QStringLiteral("fenster"));
    };
    QCOMPARE(hilfeZeigen(adresse, eingerichtet, desktop, fenster), gezeigt);
    QCOMPARE(wege, erwartet.isEmpty() ? QStringList{} : QStringList{erwartet});
    // The section travels with the document, whoever shows it.
    for (const QUrl &a : adressen)
        QCOMPARE(a, adresse);
}

void TstDatenordner::tutorium_data()
{
    // Which of the tutorial's two forms lie in "Hilfe", whether the desktop's PDF viewer
    // takes the PDF, and who shows it then.
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("html");
    QTest::addColumn<bool>("betrachter");
    QTest::addColumn<QString>("erwartet"); // "desktop", "fenster", or the box: "fehlt", "nicht angezeigt"

    QTest::newRow("PDF-Betrachter") << true << true << true << "desktop";
    QTest::newRow("kein PDF-Betrachter") << true << true << false << "fenster";
    QTest::newRow("nur HTML") << false << true << true << "fenster";
    QTest::newRow("nur PDF, kein Betrachter") << true << false << false << "nicht angezeigt";
    QTest::newRow("beide fehlen") << false << false << true << "fehlt";
}

void TstDatenordner::tutorium()
{
    QFETCH(bool, pdf);
    QFETCH(bool, html);
    QFETCH(bool, betrachter);
    QFETCH(QString, erwartet);
    QTemporaryDir p;
    QVERIFY(p.isValid());
    QDir ordner(p.path());
    QVERIFY(ordner.mkpath(QStringLiteral("Hilfe")));
    const QString pdfPfad = ordner.filePath(QStringLiteral("Hilfe/Quarzo.pdf"));
    const QString htmlPfad = ordner.filePath(QStringLiteral("Hilfe/Quarzo-Tutorium.html"));
    for (const auto &[da, pfad] : {std::pair{pdf, pdfPfad}, std::pair{html, htmlPfad}}) {
        QFile f(pfad);
        if (da)
            QVERIFY(f.open(QIODevice::WriteOnly));
    }

    TSkriptDialoge dialoge;
    QStringList wege;
    const TDokumentOeffner desktop = [&](const QString &pfad) {
        if (pfad != pdfPfad)
            wege.append(QStringLiteral("desktop falsch: ") + pfad);
        else if (betrachter)
            wege.append(QStringLiteral("desktop"));
        return betrachter;
    };
    const TAdressOeffner fenster = [&](const QUrl &adresse) {
        wege.append(adresse == QUrl::fromLocalFile(htmlPfad) ? QStringLiteral("fenster")
                                                              : QStringLiteral("fenster falsch: ") + adresse.toString());
    };
    tutoriumZeigen(dialoge, p.path() + QLatin1Char('/'), QStringLiteral("fehlt"), desktop, fenster);

    QStringList boxen;
    for (const TMeldung &m : dialoge.gezeigt)
        boxen.append(m.text);
    if (erwartet == QLatin1String("fehlt")) {
        QCOMPARE(boxen, QStringList{QStringLiteral("fehlt")});
    } else if (erwartet == QLatin1String("nicht angezeigt")) {
        QCOMPARE(boxen, QStringList{hilfeNichtGeoeffnet(pdfPfad)});
    } else {
        // Shown: never a box as well.
        QCOMPARE(boxen, QStringList{});
        QCOMPARE(wege, QStringList{erwartet});
        return;
    }
    QCOMPARE(dialoge.gezeigt.first().art, TMeldungsArt::Fehler);
    QVERIFY(!wege.contains(QStringLiteral("fenster")));
}

void TstDatenordner::speicherOrdner_data()
{
    // Where a save dialog starts, from the open file's folder (relative to the home; "" for
    // no file), whether the user may write there, and whether a documents folder exists.
    QTest::addColumn<QString>("dateiOrdner");
    QTest::addColumn<bool>("beschreibbar");
    QTest::addColumn<bool>("dokumente");
    QTest::addColumn<QString>("erwartet"); // relative to the home; "." is the home itself

    QTest::newRow("Ordner der Datei") << "arbeit" << true << true << "arbeit";
    // The shipped examples: only the administrator may write there.
    QTest::newRow("schreibgeschützt") << "share/tk3/Beispiele" << false << true << "Documents";
    QTest::newRow("keine Datei") << "" << true << true << "Documents";
    QTest::newRow("ohne Dokumentenordner") << "share/tk3/Beispiele" << false << false << ".";
    QTest::newRow("keine Datei, ohne Dokumentenordner") << "" << true << false << ".";
}

void TstDatenordner::speicherOrdner()
{
    QFETCH(QString, dateiOrdner);
    QFETCH(bool, beschreibbar);
    QFETCH(bool, dokumente);
    QFETCH(QString, erwartet);
    const TEigenesHeim heim;
    QDir wurzel(heim.pfad());
    if (dokumente)
        QVERIFY(wurzel.mkpath(QStringLiteral("Documents")));
    const QString ordner = dateiOrdner.isEmpty() ? QString() : wurzel.filePath(dateiOrdner);
    if (!ordner.isEmpty())
        QVERIFY(wurzel.mkpath(dateiOrdner));
    QStringList gefragt;
    const QString start = ::speicherOrdner(ordner, [&](const QString &o) {
        gefragt.append(o);
        return beschreibbar;
    });
    QCOMPARE(QDir::cleanPath(start), QDir::cleanPath(wurzel.filePath(erwartet)));
    // Only the open file's folder is tested; without one nothing is.
    QCOMPARE(gefragt, ordner.isEmpty() ? QStringList{} : QStringList{ordner});
}

// The real test of a folder: one without write permission is passed over.
void TstDatenordner::schreibgeschuetzterOrdner()
{
    const TEigenesHeim heim;
    QDir wurzel(heim.pfad());
    QVERIFY(wurzel.mkpath(QStringLiteral("Documents")));
    QVERIFY(wurzel.mkpath(QStringLiteral("Beispiele")));
    const QString beispiele = wurzel.filePath(QStringLiteral("Beispiele"));
    QVERIFY(ordnerBeschreibbar(beispiele));
    QCOMPARE(::speicherOrdner(beispiele), beispiele);
    QVERIFY(!ordnerBeschreibbar(wurzel.filePath(QStringLiteral("fehlt"))));
    if (::geteuid() == 0)
        QSKIP("root may write into every folder");
    QVERIFY(QFile::setPermissions(beispiele, QFile::ReadOwner | QFile::ExeOwner));
    const bool geschuetzt = !ordnerBeschreibbar(beispiele);
    const QString start = ::speicherOrdner(beispiele);
    QFile::setPermissions(beispiele, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(geschuetzt);
    QCOMPARE(start, wurzel.filePath(QStringLiteral("Documents")));
}

QTEST_GUILESS_MAIN(TstDatenordner)
#include "tst_datenordner.moc"
