// tk3 micro: state records, meldung records, options and exit status, run on the small
// microcode of tests/data/tk3micro (its end says what each code does).
#include "tk3aufruf.h"

#include <QDir>
#include <QRandomGenerator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString mikrocode = QStringLiteral(TK3_TESTDATEN "/tk3micro/mikrocode.dat");
const QString microAufruf =
    QStringLiteral("Aufruf: tk3 micro [--microcode DATEI] [--image DATEI] [--save DATEI] [--dump] AKTION...");
const QString toreWarnung = QStringLiteral("Warnung: Zu viele Tore geöffnet!");

// The fixture's control words by address.
const QString wortHolen = QStringLiteral("000010000000100000");   // 0: PT, RamRead
const QString wortLaden = QStringLiteral("000010000001100000");   // 1 and 10: PT, RamRead, MPCLoad

// One state record with its fields named; the defaults are the state after start-up
// with the fixture: micro-step 0 opened PT and Read, the counter stands at 1.
struct TZustand
{
    QString aktion = {};
    int mpc = 1;
    int flag = 0;
    int akku = 0, erg = 0, pc = 0, ir = 0, anz = 0;
    int externerBus = 0, internerBus = 0;
    int ramAdresse = 0, zeile = 0;
    int aluErgebnis = 0;
    QString tore = QStringLiteral("0010010"); // ET AT PT IT ErgT Read Write
    QString laden = QStringLiteral("00000");  // Akku Erg PC IR Anz
    int alu = 0;
    QString mikroCode = wortHolen;
    QString anzeige = QStringLiteral("00.000");
    QString status = {};

    operator QString() const
    {
        const auto z = [](int n) { return QString::number(n); };
        return QStringList{aktion, z(mpc), z(flag), z(akku), z(erg), z(pc), z(ir), z(anz), z(externerBus),
                           z(internerBus), z(ramAdresse), z(zeile), z(aluErgebnis), tore, laden, z(alu),
                           mikroCode, anzeige, status}
            .join(QLatin1Char('\t'));
    }
};

QString meldung(const QString &text)
{
    return QStringLiteral("meldung\t") + text;
}

// A RAM image of 128 lines: the given cells first, "00.000" after them.
QByteArray abbild(QStringList zellen)
{
    while (zellen.size() < 128)
        zellen.append(QStringLiteral("00.000"));
    return (zellen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// A small program for the fixture: lda 017 (cell 17 holds 07.123), anz, then code 1,
// which dispatches to itself without end.
QStringList programm()
{
    QStringList zellen{"05.017", "02.000", "01.000"};
    while (zellen.size() < 17)
        zellen.append(QStringLiteral("00.000"));
    zellen.append(QStringLiteral("07.123"));
    return zellen;
}

} // namespace

class TstTk3Micro : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void ablauf_data();
    void ablauf();
    void aufrufFehler_data();
    void aufrufFehler();
    void dateiFehler_data();
    void dateiFehler();
    void abbildLadenSpeichernAusgeben();
    void zurueckNachZufallsaktionen_data();
    void zurueckNachZufallsaktionen();
    void mikrocodeNebenTk3();

private:
    QString datei(const QString &name, const QByteArray &inhalt) { return dateiSchreiben(m_dir.filePath(name), inhalt); }
    QTemporaryDir m_dir;
};

void TstTk3Micro::ablauf_data()
{
    QTest::addColumn<QStringList>("zellen");    // the RAM image opened with --image; none when empty
    QTest::addColumn<QStringList>("aktionen");
    QTest::addColumn<QStringList>("erwartet");

    QTest::newRow("keine Aktion") << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("Zustand nach dem Start") << QStringList{} << QStringList{"ALU:0"}
                                            << QStringList{TZustand{.aktion = "ALU:0"}};

    // Micro-step 0 after the Reset that follows the image put lda 017 on the bus; the
    // fetch dispatches to code 5, whose steps load the IR with the operand and the Akku
    // from cell 17; MPCClear returns to the fetch with PC 1; anz shows the Akku.
    QTest::newRow("Holen, lda und anz")
        << programm() << QStringList{"STEP", "STEP", "STEP", "STEP", "STEP", "STEP", "STEP", "STEP"}
        << QStringList{
               TZustand{.aktion = "STEP", .mpc = 51, .ir = 17, .externerBus = 1297, .laden = "00010",
                        .mikroCode = "000011000000100000"},
               TZustand{.aktion = "STEP", .mpc = 52, .ir = 17, .externerBus = 1297},
               TZustand{.aktion = "STEP", .mpc = 53, .akku = 1915, .ir = 17, .externerBus = 1915, .internerBus = 1915,
                        .ramAdresse = 17, .zeile = 17, .tore = "1001010", .laden = "10000",
                        .mikroCode = "100000110000100000"},
               TZustand{.aktion = "STEP", .mpc = 54, .akku = 1915, .ir = 17, .externerBus = 1915, .internerBus = 1915,
                        .ramAdresse = 17, .zeile = 17, .tore = "1001010", .mikroCode = "100000100000100000"},
               TZustand{.aktion = "STEP", .akku = 1915, .pc = 1, .ir = 17, .externerBus = 512, .ramAdresse = 1,
                        .zeile = 1},
               TZustand{.aktion = "STEP", .mpc = 21, .akku = 1915, .pc = 1, .ir = 17, .anz = 1915, .externerBus = 1915,
                        .ramAdresse = 1, .zeile = 1, .tore = "0110000", .laden = "00001",
                        .mikroCode = "010010000000000001", .anzeige = "07.123"},
               TZustand{.aktion = "STEP", .mpc = 22, .akku = 1915, .pc = 1, .ir = 17, .anz = 1915, .externerBus = 1915,
                        .ramAdresse = 1, .zeile = 1, .tore = "0110000", .mikroCode = "010010000000000000",
                        .anzeige = "07.123"},
               TZustand{.aktion = "STEP", .akku = 1915, .pc = 2, .ir = 17, .anz = 1915, .externerBus = 256,
                        .ramAdresse = 2, .zeile = 2, .anzeige = "07.123"}};

    // STEP:8 is the same run with one record; in the ninth trigger code 1 dispatches to
    // itself until the dispatch is refused, and the remaining eleven never run.
    const TZustand nachAnz{.akku = 1915, .pc = 2, .ir = 17, .anz = 1915, .externerBus = 256, .ramAdresse = 2,
                           .zeile = 2, .anzeige = "07.123"};
    TZustand nachSchritt8 = nachAnz;
    nachSchritt8.aktion = "STEP:8";
    TZustand abgebrochen = nachAnz;
    abgebrochen.aktion = "STEP:20";
    abgebrochen.mpc = 10;
    abgebrochen.mikroCode = wortLaden;
    QTest::newRow("STEP:N endet beim Fehler")
        << programm() << QStringList{"STEP:8", "STEP:20"}
        << QStringList{nachSchritt8, meldung("Der Mikrocode von Code 01 lädt den Mikroschrittzähler ohne Ende."),
                       abgebrochen};

    // "Befehl ausführen" runs the five triggers of lda and the three of anz; BACK goes
    // back trigger by trigger.
    TZustand nachBefehl1{.aktion = "BEFEHL", .akku = 1915, .pc = 1, .ir = 17, .externerBus = 512, .ramAdresse = 1,
                         .zeile = 1};
    TZustand nachBefehl2 = nachAnz;
    nachBefehl2.aktion = "BEFEHL";
    QTest::newRow("BEFEHL und BACK")
        << programm() << QStringList{"BEFEHL", "BEFEHL", "BACK", "BACK", "BACK", "BACK"}
        << QStringList{nachBefehl1, nachBefehl2,
                       TZustand{.aktion = "BACK", .mpc = 22, .akku = 1915, .pc = 1, .ir = 17, .anz = 1915,
                                .externerBus = 1915, .ramAdresse = 1, .zeile = 1, .tore = "0110000",
                                .mikroCode = "010010000000000000", .anzeige = "07.123"},
                       TZustand{.aktion = "BACK", .mpc = 21, .akku = 1915, .pc = 1, .ir = 17, .anz = 1915,
                                .externerBus = 1915, .ramAdresse = 1, .zeile = 1, .tore = "0110000",
                                .laden = "00001", .mikroCode = "010010000000000001", .anzeige = "07.123"},
                       [&] { TZustand z = nachBefehl1; z.aktion = "BACK"; return z; }(),
                       TZustand{.aktion = "BACK", .mpc = 54, .akku = 1915, .ir = 17, .externerBus = 1915,
                                .internerBus = 1915, .ramAdresse = 17, .zeile = 17, .tore = "1001010",
                                .mikroCode = "100000100000100000"}};
    // The ninth trigger fails in the dispatch without end: BEFEHL ends there, and BACK
    // undoes the part of it that ran.
    TZustand befehlAbgebrochen = abgebrochen;
    befehlAbgebrochen.aktion = "BEFEHL";
    TZustand zurueckVorAbbruch = nachAnz;
    zurueckVorAbbruch.aktion = "BACK";
    QTest::newRow("BEFEHL endet beim Fehler")
        << programm() << QStringList{"STEP:8", "BEFEHL", "BACK"}
        << QStringList{nachSchritt8, meldung("Der Mikrocode von Code 01 lädt den Mikroschrittzähler ohne Ende."),
                       befehlAbgebrochen, zurueckVorAbbruch};
    // Nothing to undo at start, after typing into a cell, and after Reset.
    QTest::newRow("BACK ohne Verlauf")
        << QStringList{} << QStringList{"BACK", "ET", "EDIT:5=01.000", "BACK", "AKKU", "RESET", "BACK"}
        << QStringList{TZustand{.aktion = "BACK"}, TZustand{.aktion = "ET", .tore = "1010010"},
                       TZustand{.aktion = "EDIT:5=01.000", .tore = "1010010"},
                       TZustand{.aktion = "BACK", .tore = "1010010"},
                       TZustand{.aktion = "AKKU", .tore = "1010010", .laden = "10000"},
                       TZustand{.aktion = "RESET"}, TZustand{.aktion = "BACK"}};
    // Clicks are undone one by one; WRITE's cell comes back too (SELECT shows it).
    QTest::newRow("BACK nach Klicks")
        << programm() << QStringList{"PCPLUS", "PCPLUS", "WRITE", "SELECT:2", "BACK", "BACK", "SELECT:2"}
        << QStringList{TZustand{.aktion = "PCPLUS", .pc = 1, .externerBus = 1297, .ramAdresse = 1, .zeile = 1},
                       TZustand{.aktion = "PCPLUS", .pc = 2, .externerBus = 512, .ramAdresse = 2, .zeile = 2},
                       TZustand{.aktion = "WRITE", .pc = 2, .externerBus = 512, .ramAdresse = 2, .zeile = 2,
                                .tore = "0010011", .status = toreWarnung},
                       TZustand{.aktion = "SELECT:2", .pc = 2, .externerBus = 512, .ramAdresse = 2, .zeile = 2,
                                .tore = "0010011", .status = " anz 000"},
                       TZustand{.aktion = "BACK", .pc = 2, .externerBus = 512, .ramAdresse = 2, .zeile = 2,
                                .tore = "0010011", .status = toreWarnung},
                       TZustand{.aktion = "BACK", .pc = 2, .externerBus = 512, .ramAdresse = 2, .zeile = 2},
                       TZustand{.aktion = "SELECT:2", .pc = 2, .externerBus = 512, .ramAdresse = 2, .zeile = 2,
                                .status = " kreis 000"}};

    QTest::newRow("Tore mit Warnung")
        << QStringList{} << QStringList{"IT", "AT", "IT", "AT"}
        << QStringList{TZustand{.aktion = "IT", .tore = "0011010", .status = toreWarnung},
                       TZustand{.aktion = "AT", .tore = "0111010", .status = toreWarnung},
                       TZustand{.aktion = "IT", .tore = "0110010", .status = toreWarnung},
                       TZustand{.aktion = "AT"}};

    // Registers, the ALU and the right click on PC with lda 017 on the external bus.
    QTest::newRow("Register und ALU von Hand")
        << programm() << QStringList{"ET", "AKKU", "ALU:1", "ERG", "PCPLUS", "ANZ", "ALU:7"}
        << QStringList{
               TZustand{.aktion = "ET", .externerBus = 1297, .internerBus = 1297, .tore = "1010010"},
               TZustand{.aktion = "AKKU", .akku = 1297, .externerBus = 1297, .internerBus = 1297, .tore = "1010010",
                        .laden = "10000"},
               TZustand{.aktion = "ALU:1", .akku = 1297, .externerBus = 1297, .internerBus = 1297, .aluErgebnis = 34,
                        .tore = "1010010", .laden = "10000", .alu = 1},
               TZustand{.aktion = "ERG", .akku = 1297, .erg = 34, .externerBus = 1297, .internerBus = 1297,
                        .aluErgebnis = 34, .tore = "1010010", .laden = "11000", .alu = 1},
               // The pass reads the cell of the old row before PT moves the row to 1.
               TZustand{.aktion = "PCPLUS", .akku = 1297, .erg = 34, .pc = 1, .externerBus = 1297,
                        .internerBus = 1297, .ramAdresse = 1, .zeile = 1, .aluErgebnis = 34, .tore = "1010010",
                        .laden = "11000", .alu = 1},
               // The loading Akku takes cell 1 from the bus: A and B are 0 now, and so is the sum.
               TZustand{.aktion = "ANZ", .akku = 512, .pc = 1, .anz = 512, .externerBus = 512,
                        .internerBus = 512, .ramAdresse = 1, .zeile = 1, .tore = "1010010",
                        .laden = "11001", .alu = 1, .anzeige = "02.000"},
               TZustand{.aktion = "ALU:7", .akku = 512, .erg = 1, .pc = 1, .anz = 512, .externerBus = 512,
                        .internerBus = 512, .ramAdresse = 1, .zeile = 1, .aluErgebnis = 1, .tore = "1010010",
                        .laden = "11001", .alu = 7, .anzeige = "02.000"}};

    // Reset closes the gates and clears the registers; the internal bus keeps its value.
    QTest::newRow("Reset behält die Busse")
        << programm() << QStringList{"ET", "AKKU", "RESET"}
        << QStringList{TZustand{.aktion = "ET", .externerBus = 1297, .internerBus = 1297, .tore = "1010010"},
                       TZustand{.aktion = "AKKU", .akku = 1297, .externerBus = 1297, .internerBus = 1297,
                                .tore = "1010010", .laden = "10000"},
                       TZustand{.aktion = "RESET", .externerBus = 1297, .internerBus = 1297}};

    // The select handler decodes the cell with the microcode's mnemonic; a code without
    // one (7 lies above the fixture's six codes) shows an empty mnemonic.
    QTest::newRow("SELECT zeigt die Zelle")
        << programm() << QStringList{"SELECT:0", "SELECT:2", "SELECT:17"}
        << QStringList{TZustand{.aktion = "SELECT:0", .externerBus = 1297, .status = " lda 017"},
                       TZustand{.aktion = "SELECT:2", .externerBus = 1297, .zeile = 2, .status = " kreis 000"},
                       TZustand{.aktion = "SELECT:17", .externerBus = 1297, .zeile = 17, .status = "  123"}};

    // Typing changes the cell only; Enter checks every cell and moves to the next row.
    QTest::newRow("EDIT und ENTER")
        << QStringList{} << QStringList{"EDIT:3=abc", "ENTER", "EDIT:3=00.003", "ENTER"}
        << QStringList{TZustand{.aktion = "EDIT:3=abc"}, meldung("Inhalt der Zelle 003 ist nicht korrekt."),
                       TZustand{.aktion = "ENTER", .zeile = 1, .status = " hol 000"},
                       TZustand{.aktion = "EDIT:3=00.003", .zeile = 1, .status = " hol 000"},
                       TZustand{.aktion = "ENTER", .zeile = 2, .status = " hol 000"}};
    QTest::newRow("Tabulator in EDIT")
        << QStringList{} << QStringList{"EDIT:5=a\tb", "ENTER"}
        << QStringList{TZustand{.aktion = "EDIT:5=a\\tb"}, meldung("Inhalt der Zelle 005 ist nicht korrekt."),
                       TZustand{.aktion = "ENTER", .zeile = 1, .status = " hol 000"}};

    // Code 3's first word closes every gate (a file holds no other characters than 0 and
    // 1 in a word, see dateiFehler); the cell has no mnemonic.
    QTest::newRow("Code 3 schliesst alle Tore")
        << QStringList{"03.000"} << QStringList{"STEP", "SELECT:0"}
        << QStringList{TZustand{.aktion = "STEP", .mpc = 31, .tore = "0000000", .mikroCode = "000000000000000000"},
                       TZustand{.aktion = "SELECT:0", .mpc = 31, .tore = "0000000",
                                .mikroCode = "000000000000000000", .status = "  000"}};

    // PC loads 200 from the bus while PT is open: the address path refuses it, row and
    // ramAdresse stay; the next trigger fails in its first pass and the counter stays.
    const QString adresse200 = meldung("Adresse 200 liegt außerhalb des RAMs (000 bis 127).");
    QTest::newRow("Adresse ab 128")
        << QStringList{"00.200"} << QStringList{"PC", "STEP"}
        << QStringList{adresse200,
                       TZustand{.aktion = "PC", .pc = 200, .externerBus = 200, .laden = "00100"},
                       adresse200,
                       TZustand{.aktion = "STEP", .pc = 200, .externerBus = 200, .laden = "00100",
                                .mikroCode = wortLaden}};

    // A click that would open PT onto PC 200 is refused before anything moves: PT stays
    // closed, address and the row chosen by hand stay, and so does the decoded cell.
    const TZustand ptZu{.aktion = "PT", .externerBus = 200, .tore = "0000010"};
    TZustand pcLaedt = ptZu;
    pcLaedt.aktion = "PC";
    pcLaedt.pc = 200;
    pcLaedt.laden = "00100";
    TZustand pcHaelt = pcLaedt;
    pcHaelt.laden = "00000";
    TZustand zeile9 = pcHaelt;
    zeile9.aktion = "SELECT:9";
    zeile9.zeile = 9;
    zeile9.status = " hol 000";
    TZustand verweigert = zeile9;
    verweigert.aktion = "PT";
    QTest::newRow("PT auf Adresse ab 128 bleibt zu")
        << QStringList{"00.200"} << QStringList{"PT", "PC", "PC", "SELECT:9", "PT"}
        << QStringList{ptZu, pcLaedt, pcHaelt, zeile9, adresse200, verweigert};

    // Two bad cells: one box each from the check, then the Reset executes micro-step 0
    // on the loaded cells.
    QTest::newRow("Abbild mit zwei falschen Zeilen")
        << QStringList{"05.017", "x", "00.000", "00.000", "00.000", "30.000"} << QStringList{"ALU:0"}
        << QStringList{meldung("Inhalt der Zelle 001 ist nicht korrekt."),
                       meldung("Inhalt der Zelle 005 ist nicht korrekt."),
                       TZustand{.aktion = "ALU:0", .externerBus = 1297}};
    // A bad cell 0 also fails the Reset's micro-step 0 when Read opens on it, and every
    // later pass with Read open on it; the file was read, so the actions run.
    const QString zelle0 = meldung("Inhalt der Zelle 000 ist nicht korrekt.");
    QTest::newRow("Abbild mit falscher Zelle 0")
        << QStringList{"5.17"} << QStringList{"ALU:0", "STEP"}
        << QStringList{zelle0, zelle0, zelle0, TZustand{.aktion = "ALU:0", .mpc = 0}, zelle0,
                       TZustand{.aktion = "STEP", .mpc = 0}};
}

void TstTk3Micro::ablauf()
{
    QFETCH(QStringList, zellen);
    QFETCH(QStringList, aktionen);
    QFETCH(QStringList, erwartet);
    QStringList argumente{"micro", "--microcode", mikrocode};
    if (!zellen.isEmpty())
        argumente << "--image" << datei(QStringLiteral("abbild.obj"), abbild(zellen));
    const TTk3Ergebnis e = tk3(argumente + aktionen);
    QCOMPARE(e.err, QString());
    QCOMPARE(e.aus, erwartet);
    QCOMPARE(e.status, 0);
}

void TstTk3Micro::aufrufFehler_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("meldung"); // the first line on standard error

    const auto aktion = [](const char *a) {
        return QStringLiteral("tk3 micro: unbekannte Aktion oder falsches Argument '%1'").arg(QLatin1String(a));
    };
    QTest::newRow("unbekannte Aktion") << QStringList{"STEP", "FOO"} << aktion("FOO");
    QTest::newRow("klein geschrieben") << QStringList{"step"} << aktion("step");
    QTest::newRow("STEP:0") << QStringList{"STEP:0"} << aktion("STEP:0");
    QTest::newRow("STEP ohne Zahl") << QStringList{"STEP:"} << aktion("STEP:");
    QTest::newRow("STEP mit Vorzeichen") << QStringList{"STEP:+2"} << aktion("STEP:+2");
    QTest::newRow("STEP über zehn Millionen") << QStringList{"STEP:10000001"} << aktion("STEP:10000001");
    QTest::newRow("ALU:8") << QStringList{"ALU:8"} << aktion("ALU:8");
    QTest::newRow("ALU ohne Zahl") << QStringList{"ALU"} << aktion("ALU");
    QTest::newRow("SELECT:128") << QStringList{"SELECT:128"} << aktion("SELECT:128");
    QTest::newRow("SELECT:-1") << QStringList{"SELECT:-1"} << aktion("SELECT:-1");
    QTest::newRow("EDIT ohne =") << QStringList{"EDIT:5"} << aktion("EDIT:5");
    QTest::newRow("EDIT:128") << QStringList{"EDIT:128=00.000"} << aktion("EDIT:128=00.000");
    QTest::newRow("RESET mit Argument") << QStringList{"RESET:1"} << aktion("RESET:1");
    QTest::newRow("leere Aktion") << QStringList{""} << aktion("");
    QTest::newRow("leerer Mikrocode") << QStringList{"--microcode", "", "STEP"}
                                      << QStringLiteral("tk3 micro: leerer Wert für --microcode");
    QTest::newRow("Abbild ohne Wert") << QStringList{"STEP", "--image"}
                                      << QStringLiteral("tk3 micro: fehlender Wert nach '--image'");
    QTest::newRow("unbekannte Option") << QStringList{"--limit", "3", "STEP"}
                                       << QStringLiteral("tk3 micro: unbekannte Option '--limit'");
}

void TstTk3Micro::aufrufFehler()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    // The microcode given does not exist: a usage error is found before it is read.
    const TTk3Ergebnis e = tk3(QStringList{"micro", "--microcode", m_dir.filePath(QStringLiteral("fehlt.dat"))} + argumente);
    QCOMPARE(e.status, 2);
    QCOMPARE(e.aus, QStringList{});
    const QStringList fehler = e.err.split(QLatin1Char('\n'));
    QCOMPARE(fehler.value(0), meldung);
    QCOMPARE(fehler.value(1), microAufruf);
}

void TstTk3Micro::dateiFehler_data()
{
    // In the arguments and the expected lines, DIR stands for the test's folder. An
    // expected line ending in "*" is the start of the line (the system's reason follows).
    QTest::addColumn<QByteArray>("mikrocodeInhalt"); // written to DIR/m.dat
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("erwartet");

    const QByteArray gut = [] {
        QFile f(mikrocode);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QTest::newRow("Mikrocode fehlt") << gut << QStringList{"--microcode", "DIR/fehlt.dat", "STEP"}
                                     << QStringList{"meldung\tDatei DIR/fehlt.dat kann nicht geöffnet werden. *"};
    QTest::newRow("Mikrocode ist ein Ordner")
        << gut << QStringList{"--microcode", "DIR", "STEP"}
        << QStringList{"meldung\tDatei DIR kann nicht geöffnet werden. Die Datei ist keine gewöhnliche Datei."};
    QTest::newRow("erste Zeile keine Zahl")
        << QByteArray("sechs\r\nhol\r\n") << QStringList{"--microcode", "DIR/m.dat", "STEP"}
        << QStringList{"meldung\tDatei DIR/m.dat ist keine Mikrocode-Datei: Die erste Zeile 'sechs' ist keine Anzahl von Codes."};
    QTest::newRow("leerer Mikrocode")
        << QByteArray() << QStringList{"--microcode", "DIR/m.dat", "STEP"}
        << QStringList{"meldung\tDatei DIR/m.dat ist keine Mikrocode-Datei: Die erste Zeile '' ist keine Anzahl von Codes."};
    QTest::newRow("Anzahl 31")
        << QByteArray("31\r\n") << QStringList{"--microcode", "DIR/m.dat", "STEP"}
        << QStringList{"meldung\tDatei DIR/m.dat ist keine Mikrocode-Datei: Die Anzahl der Codes 31 liegt nicht zwischen 1 und 30."};
    // A damaged microcode is refused like an unreadable one, naming the line; a huge line
    // is quoted with 60 characters.
    const QList<QByteArray> gutZeilen = gut.split('\n');
    QTest::newRow("Mikrocode nach 100 Zeilen abgeschnitten")
        << gutZeilen.mid(0, 100).join('\n') + '\n' << QStringList{"--microcode", "DIR/m.dat", "STEP"}
        << QStringList{"meldung\tDatei DIR/m.dat ist keine Mikrocode-Datei: Sie endet nach Zeile 100; für 6 Codes "
                       "braucht sie 133 Zeilen."};
    QList<QByteArray> riesig = gutZeilen;
    riesig[35] = QByteArray(1000000, '1') + '\r';
    QTest::newRow("Steuerwort von 1 MB")
        << riesig.join('\n') << QStringList{"--microcode", "DIR/m.dat", "STEP"}
        << QStringList{QStringLiteral("meldung\tDatei DIR/m.dat ist keine Mikrocode-Datei: Zeile 36 '%1…' ist kein "
                                      "Steuerwort: Sie hat 1000000 statt 18 Zeichen.")
                           .arg(QString(60, QLatin1Char('1')))};
    // The microcode is read first: with it missing, the image is not even opened.
    QTest::newRow("Mikrocode fehlt vor Abbild")
        << gut << QStringList{"--microcode", "DIR/fehlt.dat", "--image", "DIR/fehlt.obj", "STEP"}
        << QStringList{"meldung\tDatei DIR/fehlt.dat kann nicht geöffnet werden. *"};
    QTest::newRow("Abbild fehlt") << gut << QStringList{"--microcode", "DIR/m.dat", "--image", "DIR/fehlt.obj", "STEP"}
                                  << QStringList{"meldung\tDatei DIR/fehlt.obj kann nicht geöffnet werden. *"};
    // The actions ran; the save fails after them, --dump still prints.
    QStringList gespeichert{TZustand{.aktion = "EDIT:0=x"}, "meldung\tDatei DIR/fehlt/neu.obj kann nicht erstellt werden. *",
                            "mem\t0\tx"};
    for (int adr = 1; adr < 128; ++adr)
        gespeichert.append(QStringLiteral("mem\t%1\t00.000").arg(adr));
    QTest::newRow("Speichern scheitert")
        << gut << QStringList{"--microcode", "DIR/m.dat", "--save", "DIR/fehlt/neu.obj", "--dump", "EDIT:0=x"}
        << gespeichert;
}

void TstTk3Micro::dateiFehler()
{
    QFETCH(QByteArray, mikrocodeInhalt);
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, erwartet);
    datei(QStringLiteral("m.dat"), mikrocodeInhalt);
    const QString ordner = QDir::toNativeSeparators(m_dir.path());
    for (QString &a : argumente)
        a.replace(QLatin1String("DIR"), m_dir.path());
    const TTk3Ergebnis e = tk3(QStringList{"micro"} + argumente);
    QCOMPARE(e.err, QString());
    QCOMPARE(e.status, 1);
    QCOMPARE(e.aus.size(), erwartet.size());
    for (qsizetype i = 0; i < erwartet.size(); ++i) {
        QString zeile = erwartet[i];
        zeile.replace(QLatin1String("DIR"), ordner);
        if (zeile.endsWith(QLatin1Char('*')))
            QVERIFY2(e.aus[i].startsWith(zeile.chopped(1)), qPrintable(e.aus[i]));
        else
            QCOMPARE(e.aus[i], zeile);
    }
}

void TstTk3Micro::abbildLadenSpeichernAusgeben()
{
    // PC moves to 2 by hand, the Write gate stores the bus (cell 1's 02.000) there; the
    // typed cell keeps its TAB as the dump's last field.
    const QString quelle = datei(QStringLiteral("prog.obj"), abbild(programm()));
    const QString ziel = m_dir.filePath(QStringLiteral("gesichert.obj"));
    const TTk3Ergebnis e = tk3({"micro", "--microcode", mikrocode, "--image", quelle, "--save", ziel, "--dump", "EDIT:4=x\ty",
                                "PCPLUS", "PCPLUS", "WRITE"});
    QCOMPARE(e.err, QString());
    QCOMPARE(e.status, 0);
    QCOMPARE(e.aus.size(), 4 + 128);
    QCOMPARE(e.aus[3], QString(TZustand{.aktion = "WRITE", .pc = 2, .externerBus = 512, .ramAdresse = 2, .zeile = 2,
                                        .tore = "0010011", .status = toreWarnung}));
    QCOMPARE(e.aus[4], QStringLiteral("mem\t0\t05.017"));
    QCOMPARE(e.aus[6], QStringLiteral("mem\t2\t02.000"));
    QCOMPARE(e.aus[8], QStringLiteral("mem\t4\tx\ty"));
    QCOMPARE(e.aus[4 + 17], QStringLiteral("mem\t17\t07.123"));

    QStringList zellen = programm();
    zellen[2] = QStringLiteral("02.000");
    zellen.append(QStringLiteral("00.000"));
    zellen[4] = QStringLiteral("x\ty");
    QFile f(ziel);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), abbild(zellen));
}

void TstTk3Micro::mikrocodeNebenTk3()
{
    // Without --microcode, tk3 reads mikrocode.dat from its own folder: a copy of tk3 in
    // a folder of its own shows which file it looked for, and takes the fixture there.
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString programm = ordner.filePath(QStringLiteral("tk3"));
    QVERIFY(QFile::copy(QStringLiteral(TK3_PROGRAMM), programm));
    const auto starten = [&](const QStringList &argumente) {
        QProcess p;
        p.start(programm, argumente);
        p.waitForFinished(60000);
        return std::make_pair(p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()));
    };

    const QString daneben = QDir::toNativeSeparators(ordner.filePath(QStringLiteral("mikrocode.dat")));
    const auto [status, aus] = starten({"micro", "ALU:0"});
    QCOMPARE(status, 1);
    QVERIFY2(aus.startsWith(QStringLiteral("meldung\tDatei %1 kann nicht geöffnet werden.").arg(daneben)), qPrintable(aus));
    QCOMPARE(aus.count(QLatin1Char('\n')), 1);

    QVERIFY(QFile::copy(mikrocode, ordner.filePath(QStringLiteral("mikrocode.dat"))));
    const auto [status2, aus2] = starten({"micro", "ALU:0"});
    QCOMPARE(status2, 0);
    QCOMPARE(aus2, QString(TZustand{.aktion = "ALU:0"}) + QLatin1Char('\n'));
}

void TstTk3Micro::zurueckNachZufallsaktionen_data()
{
    QTest::addColumn<quint32>("saat");
    for (quint32 saat : {11u, 12u, 13u, 14u})
        QTest::newRow(qPrintable(QStringLiteral("Saat %1").arg(saat))) << saat;
}

// k random actions, then k BACKs: each BACK prints the state before the last action
// still recorded. A trigger is always recorded (unless it failed before changing
// anything); a click only when it changed what the record shows.
void TstTk3Micro::zurueckNachZufallsaktionen()
{
    QFETCH(quint32, saat);
    QRandomGenerator zufall(saat);
    const QStringList auswahl{"STEP", "STEP", "STEP", "STEP", "ET", "AT", "PT", "IT", "ERGT", "READ", "WRITE",
                              "AKKU", "ERG", "PC", "IR", "ANZ", "PCPLUS", "ALU:1", "ALU:3", "SELECT:17", "SELECT:0"};
    QStringList aktionen;
    for (int i = 0; i < 40; ++i)
        aktionen << auswahl[zufall.bounded(int(auswahl.size()))];
    QStringList argumente{"micro", "--microcode", mikrocode, "--image", datei(QStringLiteral("z.obj"), abbild(programm()))};
    const TTk3Ergebnis start = tk3(argumente + QStringList{"ALU:0"});
    QCOMPARE(start.status, 0);
    const QString gezogen = aktionen.join(QLatin1Char(' '));
    for (int i = 0; i < 40; ++i)
        aktionen << QStringLiteral("BACK");
    const TTk3Ergebnis e = tk3(argumente + aktionen);
    QCOMPARE(e.status, 0);

    // The fields of a record without its action, and whether a box came before it.
    const auto felder = [](const QString &satz) { return satz.section(QLatin1Char('\t'), 1); };
    QStringList stapel;
    QString vorher = felder(start.aus.last());
    bool meldung = false;
    int n = 0;
    for (const QString &zeile : e.aus) {
        if (zeile.startsWith(QLatin1String("meldung\t"))) {
            meldung = true;
            continue;
        }
        const QString aktion = zeile.section(QLatin1Char('\t'), 0, 0);
        const QString jetzt = felder(zeile);
        if (aktion == QLatin1String("BACK")) {
            const QString erwartet = stapel.isEmpty() ? vorher : stapel.takeLast();
            QVERIFY2(jetzt == erwartet, qPrintable(gezogen));
        } else if (jetzt != vorher || (aktion == QLatin1String("STEP") && !meldung)) {
            stapel << vorher;
        }
        vorher = jetzt;
        meldung = false;
        ++n;
    }
    QCOMPARE(n, aktionen.size());
}

QTEST_GUILESS_MAIN(TstTk3Micro)
#include "tst_tk3micro.moc"
