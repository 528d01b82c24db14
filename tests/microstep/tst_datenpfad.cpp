// lumbra's data path by hand: the gates and their warning, the ALU, the order of the
// update pass, the address path at the end of the RAM, the Read gate on a cell that is
// no memory word, the program counter's right click and the memory-word conversions.
#include "lumbrafixture.h"
#include "wortregeln.h"

#include <QTest>

namespace {
const QString warnText = QStringLiteral("Warnung: Zu viele Tore geöffnet!");
// Marks a text as not to be checked. It can't be the empty string, because an empty status is a
// real expectation, as in row "14 TorePruefen zuletzt".
const QString ungeprueft = QStringLiteral("?");
} // namespace

// A prepared data path, one update pass, and what it must show. Values left at -1
// (texts at "?") are not checked.
struct TPassFall
{
    // Rows fill the fields by designated initializers, which C++ accepts only in the order
    // declared here; a new field has to be placed with the existing rows in mind.
    QString tore = QStringLiteral("0000000");   // ET AT PT IT ErgT Read Write
    QString laden = QStringLiteral("00000");    // Akku Erg PC IR Anz
    int akku = 0, erg = 0, pc = 0, ir = 0, anz = 0;
    int externerBus = 0, internerBus = 0;
    quint16 alu = AluKeine;
    int flag = 0;
    QStringList zellen = {};
    // -1 can stand for "not checked" because the registers and buses are set as quint16 and never
    // compare as negative; 0 stays usable as an expectation.
    int nachExtern = -1, nachIntern = -1;
    int nachAkku = -1, nachErg = -1, nachPC = -1, nachIR = -1, nachAnz = -1;
    int nachAdresse = -1, nachAluA = -1, nachAluB = -1, nachErgebnis = -1, nachFlag = -1;
    QString aluText = ungeprueft, flagText = ungeprueft, display = ungeprueft, status = ungeprueft;
};
// Lets addColumn and QFETCH carry the struct as a column. The macro has to stand at global scope,
// so the struct is outside the anonymous namespace too.
Q_DECLARE_METATYPE(TPassFall)

// A gate clicked open and clicked closed again, with what each click leaves.
struct TTorFall
{
    // Spelled as lumbraAktionLesen expects it ("ERGT", not "ErgT"); an unknown name ends the run
    // through qFatal.
    QString tor;                 // action name
    QString tore = QStringLiteral("0000000"); // other gates, moved before without actions
    int akku = 0, erg = 0, pc = 0, ir = 0;
    int externerBus = 0;
    QStringList zellen = {};
    // The selected row before the click. It supplies the cell for Read and differs from the
    // expected address where a row must show that the selection moves.
    int zeile = 0;
    // "offen" holds after the first click, "zu" after the second; -1 is not checked.
    int offenExtern = -1, offenIntern = -1, offenAdresse = -1;
    int zuExtern = -1, zuIntern = -1, zuAdresse = -1;
};
Q_DECLARE_METATYPE(TTorFall)

struct TAluFall
{
    quint16 operation;
    int a, b;
    // The 9 is a leftover result. The comparison rows expect it back, which shows that they change
    // only the flag.
    int flag = 0, ergebnis = 9;  // before
    int nachErgebnis, nachFlag;
};
Q_DECLARE_METATYPE(TAluFall)

class TstDatenpfad : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs a slot with its "_data" partner by name and runs it once per row, so renaming
    // one means renaming the other.
    void durchgang_data();
    void durchgang();
    void tor_data();
    void tor();
    void ergTWirktNurBeimSchalten();
    void schreibtorSchreibtNurBeimOeffnen();
    void warnung_data();
    void warnung();
    void alu_data();
    void alu();
    void adresseAusserhalbDesRams();
    void lesetorAufFalscherZelle();
    void registerKlickSchaltetLaden();
    void pcRechtsklick_data();
    void pcRechtsklick();
    void wortGueltig_data();
    void wortGueltig();
    void wortTexte();
};

// Each row shows that one step of the pass comes before or after another.
void TstDatenpfad::durchgang_data()
{
    QTest::addColumn<TPassFall>("fall");
    // Cell 0 holds 5 * 256 + 17 = 1297, the number the rows below look for on the buses and in the
    // registers.
    const QStringList lda = {"0:05.017"};
    // Both buses start at 0. If ET acted before Read, the internal bus would still be 0 after the
    // pass.
    QTest::newRow("1 Read vor ET") << TPassFall{.tore = "1000010", .zellen = lda, .nachExtern = 1297, .nachIntern = 1297};
    // ET hands on the old 1297 before AT puts 300 on the external bus; in the other order both
    // buses would end at 300. ET and AT together also raise the warning.
    QTest::newRow("2 ET vor AT")
        << TPassFall{.tore = "1100000", .akku = 300, .externerBus = 1297, .nachExtern = 300, .nachIntern = 1297,
                     .status = warnText};
    // Both gates drive the external bus and the later one wins: 300 from Akku replaces the 1297
    // that Read put there.
    QTest::newRow("3 AT nach Read")
        << TPassFall{.tore = "0100010", .akku = 300, .zellen = lda, .nachExtern = 300, .status = warnText};
    // Anz picks up the 300 that AT has just put on the bus, and the display splits it into 1 * 256
    // + 44.
    QTest::newRow("3 AT vor Anz")
        << TPassFall{.tore = "0100000", .laden = "00001", .akku = 300, .nachAnz = 300, .display = "01.044"};
    // Akku loads 1297 first, so both ALU inputs see its low byte: 17 + 17 = 34. With the ALU
    // first, A would still be 0 and the result 17.
    QTest::newRow("4 Akku vor ALU")
        << TPassFall{.tore = "1000010", .laden = "10000", .alu = AluADD, .zellen = lda, .nachAkku = 1297,
                     .nachAluA = 17, .nachAluB = 17, .nachErgebnis = 34};
    // The address comes from the old IR content 3, and only then does IR load 9 from the bus. The
    // reverse order would address cell 9.
    QTest::newRow("5 IT vor dem Eingang von IR")
        << TPassFall{.tore = "0001000", .laden = "00010", .ir = 3, .externerBus = 9, .nachIR = 9, .nachAdresse = 3};
    QTest::newRow("6 PT nach IT") << TPassFall{.tore = "0011000", .pc = 9, .ir = 4, .nachAdresse = 9, .status = warnText};
    QTest::newRow("6 PT vor dem Eingang von PC")
        << TPassFall{.tore = "0010000", .laden = "00100", .pc = 3, .externerBus = 9, .nachPC = 9, .nachAdresse = 3};
    QTest::newRow("7 Anz nach Read") << TPassFall{.tore = "0000010", .laden = "00001", .zellen = lda, .nachAnz = 1297};
    // 260 is 256 + 4, so input B gets 4, and only if ET has already filled the internal bus, which
    // starts at 0.
    QTest::newRow("8 aluB nach ET")
        << TPassFall{.tore = "1000000", .externerBus = 260, .alu = AluADD, .nachAluB = 4, .nachErgebnis = 4};
    // Akku loads 7 and compares equal to the 7 on the internal bus. Its old content 0 would leave
    // the flag at 0.
    QTest::newRow("9 VGL sieht den neuen Akku")
        << TPassFall{.tore = "1000000", .laden = "10000", .externerBus = 7, .alu = AluVGL, .nachFlag = 1};
    QTest::newRow("10 Anzeigen nach der ALU")
        << TPassFall{.tore = "1000000", .laden = "10000", .externerBus = 7, .alu = AluVGL, .flag = 0,
                     .flagText = "F=1"};
    QTest::newRow("10 ALU-Ergebnis dreistellig")
        << TPassFall{.akku = 20, .internerBus = 5, .alu = AluADD, .aluText = "025", .flagText = "F=0"};
    // 20 + 5 = 25. The test presets the result to 9, so an Erg that loaded before the ALU would
    // show 9.
    QTest::newRow("11 Erg nach der ALU")
        << TPassFall{.laden = "01000", .akku = 20, .internerBus = 5, .alu = AluADD, .nachErg = 25};
    // 1297 modulo 256 is 17. Anz, in contrast, keeps the whole word, as the next row shows.
    QTest::newRow("12 PC und IR nehmen das Low-Byte")
        << TPassFall{.laden = "00110", .externerBus = 1297, .nachPC = 17, .nachIR = 17};
    QTest::newRow("13 Display nach Anz") << TPassFall{.laden = "00001", .externerBus = 1297, .display = "05.017"};
    // The expected empty status is checked: the pass has to replace the "vorher" that the test
    // puts there.
    QTest::newRow("14 TorePruefen zuletzt")
        << TPassFall{.tore = "0010000", .zellen = lda, .nachAdresse = 0, .status = ""};
}

// Sets up gates, registers, buses and ALU without triggering any action, so that all changes seen
// afterwards come from the single call of Aktualisiere.
void TstDatenpfad::durchgang()
{
    QFETCH(TPassFall, fall);
    TLumbraFixture f(QString(), false);
    f.zellen(fall.zellen);
    f.tore(fall.tore);
    // Must keep the order of werte and of the characters in laden (Akku Erg PC IR Anz), since one
    // index serves all three.
    const TRegister regs[] = {TRegister::Akku, TRegister::Erg, TRegister::PC, TRegister::IR, TRegister::Anz};
    const int werte[] = {fall.akku, fall.erg, fall.pc, fall.ir, fall.anz};
    for (int i = 0; i < 5; ++i)
        f.setzen(regs[i], quint16(werte[i]), fall.laden[i] == QLatin1Char('1'));
    f.dp.externerBus = quint16(fall.externerBus);
    f.dp.internerBus = quint16(fall.internerBus);
    f.dp.aluOperation = fall.alu;
    f.dp.flag = quint16(fall.flag);
    // Leftovers from an imagined earlier pass: a step that fails to write its result or status
    // becomes visible as 9 or "vorher".
    f.dp.aluErgebnis = 9;
    f.dp.setStatusText(QStringLiteral("vorher"));

    f.dp.Aktualisiere();

    // QFAIL leaves only this lambda, so the comparisons after it still run and one row can report
    // several differences.
    const auto pruefe = [](int erwartet, int ist, const char *was) {
        if (erwartet >= 0 && erwartet != ist)
            QFAIL(qPrintable(QStringLiteral("%1: %2 statt %3").arg(QLatin1String(was)).arg(ist).arg(erwartet)));
    };
    pruefe(fall.nachExtern, f.dp.externerBus, "externerBus");
    pruefe(fall.nachIntern, f.dp.internerBus, "internerBus");
    pruefe(fall.nachAkku, f.inhalt(TRegister::Akku), "Akku");
    pruefe(fall.nachErg, f.inhalt(TRegister::Erg), "Erg");
    pruefe(fall.nachPC, f.inhalt(TRegister::PC), "PC");
    pruefe(fall.nachIR, f.inhalt(TRegister::IR), "IR");
    pruefe(fall.nachAnz, f.inhalt(TRegister::Anz), "Anz");
    pruefe(fall.nachAdresse, f.dp.ramAdresse, "ramAdresse");
    // The selected row has to follow the address, so one expectation serves both. Without an
    // expected address the row isn't queried.
    pruefe(fall.nachAdresse, fall.nachAdresse >= 0 ? f.dp.zeile() : -1, "Zeile");
    pruefe(fall.nachAluA, f.dp.aluA, "aluA");
    pruefe(fall.nachAluB, f.dp.aluB, "aluB");
    pruefe(fall.nachErgebnis, f.dp.aluErgebnis, "aluErgebnis");
    pruefe(fall.nachFlag, f.dp.flag, "flag");
    if (fall.aluText != ungeprueft)
        QCOMPARE(f.dp.aluText(), fall.aluText);
    if (fall.flagText != ungeprueft) {
        QCOMPARE(f.dp.flagText(), fall.flagText);
        // The second flag label shows the digit alone: "F=1" without its first two characters is
        // "1".
        QCOMPARE(f.dp.mpcFlagText(), fall.flagText.mid(2));
    }
    if (fall.display != ungeprueft)
        QCOMPARE(f.dp.displayText(), fall.display);
    if (fall.status != ungeprueft)
        QCOMPARE(f.dp.statusText(), fall.status);
}

void TstDatenpfad::tor_data()
{
    QTest::addColumn<TTorFall>("fall");
    QTest::newRow("ET") << TTorFall{.tor = "ET", .externerBus = 1297, .offenIntern = 1297, .zuIntern = 0};
    QTest::newRow("AT") << TTorFall{.tor = "AT", .akku = 300, .offenExtern = 300, .zuExtern = 0};
    QTest::newRow("ErgT") << TTorFall{.tor = "ERGT", .erg = 77, .offenIntern = 77, .zuIntern = 0};
    // With no address gate left open the address falls back to 0, not to row 5, which was selected
    // before.
    QTest::newRow("PT allein: zu macht Zelle 0 aktuell")
        << TTorFall{.tor = "PT", .pc = 9, .zeile = 5, .offenAdresse = 9, .zuAdresse = 0};
    // PC's 9 covers IR's 4 only while PT is open; closing PT brings the address of the still open
    // IT back.
    QTest::newRow("PT mit IT: zu laesst IT die Adresse")
        << TTorFall{.tor = "PT", .tore = "0001000", .pc = 9, .ir = 4, .offenAdresse = 9, .zuAdresse = 4};
    QTest::newRow("IT allein") << TTorFall{.tor = "IT", .ir = 6, .offenAdresse = 6, .zuAdresse = 0};
    // Opening IT second doesn't help it: PT is applied after IT, so 9 stands both with IT open and
    // after it closes.
    QTest::newRow("IT mit PT: PC gewinnt")
        << TTorFall{.tor = "IT", .tore = "0010000", .pc = 9, .ir = 6, .offenAdresse = 9, .zuAdresse = 9};
    // The cell comes from the selected row 3, and its 1297 replaces the 5 on the bus. Closing the
    // gate clears the bus to 0 instead of restoring the 5.
    QTest::newRow("Read auf Zelle der Zeile")
        << TTorFall{.tor = "READ", .externerBus = 5, .zellen = {"3:05.017"}, .zeile = 3, .offenExtern = 1297,
                    .zuExtern = 0};
    // 2 * 256 + 1 = 513 passes through the open ET to the internal bus; when Read closes, the 0
    // follows the same way.
    QTest::newRow("Read mit ET")
        << TTorFall{.tor = "READ", .tore = "1000000", .zellen = {"0:02.001"}, .offenExtern = 513,
                    .offenIntern = 513, .zuExtern = 0, .zuIntern = 0};
}

// Clicks the gate twice through the same action path as the user and checks buses and address
// after each click.
void TstDatenpfad::tor()
{
    QFETCH(TTorFall, fall);
    TLumbraFixture f(QString(), false);
    f.zellen(fall.zellen);
    f.dp.zeileWaehlen(fall.zeile);
    f.tore(fall.tore);
    f.setzen(TRegister::Akku, quint16(fall.akku));
    f.setzen(TRegister::Erg, quint16(fall.erg));
    f.setzen(TRegister::PC, quint16(fall.pc));
    f.setzen(TRegister::IR, quint16(fall.ir));
    f.dp.externerBus = quint16(fall.externerBus);

    // QCOMPARE returns only from this lambda. The caller therefore asks currentTestFailed before
    // it goes on to the second click.
    const auto pruefe = [&](int extern_, int intern, int adresse) {
        if (extern_ >= 0)
            QCOMPARE(int(f.dp.externerBus), extern_);
        if (intern >= 0)
            QCOMPARE(int(f.dp.internerBus), intern);
        if (adresse >= 0) {
            QCOMPARE(int(f.dp.ramAdresse), adresse);
            QCOMPARE(f.dp.zeile(), adresse);
        }
    };
    // The empty list means that the click showed no message box.
    QCOMPARE(f.tasten(fall.tor), QStringList());
    QVERIFY(f.tore() != fall.tore);
    pruefe(fall.offenExtern, fall.offenIntern, fall.offenAdresse);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(f.tasten(fall.tor), QStringList());
    // The second click must restore the whole gate setting, including the gates that were open
    // from the start.
    QCOMPARE(f.tore(), fall.tore);
    pruefe(fall.zuExtern, fall.zuIntern, fall.zuAdresse);
}

// ErgT puts Erg on the internal bus at the moment it opens; later passes don't refresh the bus,
// even though the gate stays open.
void TstDatenpfad::ergTWirktNurBeimSchalten()
{
    TLumbraFixture f(QString(), false);
    f.setzen(TRegister::Erg, 77, true);
    f.setzen(TRegister::Akku, 5);
    f.tasten(QStringLiteral("ERGT"));
    QCOMPARE(int(f.dp.internerBus), 77);
    // Erg follows the ALU while ErgT stays open; the bus does not.
    f.tasten(QStringLiteral("ALU:1"));
    // Akku's 5 plus the 77 still on the internal bus. Erg has its load enable set, so it takes the
    // sum within the same pass.
    QCOMPARE(int(f.inhalt(TRegister::Erg)), 82);
    QCOMPARE(int(f.dp.internerBus), 77);
}

// Write stores the external bus at ramAdresse when it opens. Passes that run while it stays open
// must leave the cell alone.
void TstDatenpfad::schreibtorSchreibtNurBeimOeffnen()
{
    TLumbraFixture f(QString(), false);
    f.dp.ramAdresse = 20;
    f.dp.externerBus = 1297;
    f.tasten(QStringLiteral("WRITE"));
    QCOMPARE(f.l.speicher().zelle(20), QStringLiteral("05.017"));
    f.dp.externerBus = 7;
    // Two clicks that each run a pass with 7 on the bus and Write still open; a write per pass
    // would turn the cell into "00.007".
    f.tasten(QStringLiteral("AKKU PC"));
    QCOMPARE(f.l.speicher().zelle(20), QStringLiteral("05.017"));
    f.dp.externerBus = 65535;
    f.tasten(QStringLiteral("WRITE WRITE")); // closed and opened again
    // Both bytes are stored in full, although 255 is far above the largest opcode a valid cell may
    // hold.
    QCOMPARE(f.l.speicher().zelle(20), QStringLiteral("255.255"));
    // The Write gate is no edit by the user.
    QVERIFY(!f.l.ram().geaendert());
}

// Builds each unordered pair of the seven gates once, 7 * 6 / 2 = 21 rows, of which the five
// listed pairs must warn.
void TstDatenpfad::warnung_data()
{
    QTest::addColumn<int>("erstes");
    QTest::addColumn<int>("zweites");
    QTest::addColumn<bool>("warnt");
    // Indexed by the gate's number, so the order must match TTor.
    const char *namen[] = {"ET", "AT", "PT", "IT", "ErgT", "Read", "Write"};
    const QList<QPair<TTor, TTor>> paare = {{TTor::ET, TTor::AT}, {TTor::ErgT, TTor::ET}, {TTor::PT, TTor::IT},
                                            {TTor::Read, TTor::Write}, {TTor::Read, TTor::AT}};
    for (int a = 0; a < anzahlTore; ++a) {
        for (int b = a + 1; b < anzahlTore; ++b) {
            bool warnt = false;
            // Compares both ways round, because a pair may be listed with the higher gate first,
            // as ErgT and ET are.
            for (const auto &p : paare)
                warnt |= (int(p.first) == a && int(p.second) == b) || (int(p.first) == b && int(p.second) == a);
            QTest::addRow("%s+%s", namen[a], namen[b]) << a << b << warnt;
        }
    }
}

void TstDatenpfad::warnung()
{
    QFETCH(int, erstes);
    QFETCH(int, zweites);
    QFETCH(bool, warnt);
    TLumbraFixture f(QString(), false);
    f.dp.setTor(TTor(erstes), true);
    f.dp.setTor(TTor(zweites), true);
    f.dp.Aktualisiere();
    QCOMPARE(f.dp.statusText(), warnt ? warnText : QString());
    // It blocks nothing: both gates stay open, and closing one clears it.
    QVERIFY(f.dp.tor(TTor(erstes)) && f.dp.tor(TTor(zweites)));
    // The verdict is formed anew in every completed pass, so the warning disappears with the next
    // one after a gate closes.
    f.dp.setTor(TTor(zweites), false);
    f.dp.Aktualisiere();
    QCOMPARE(f.dp.statusText(), QString());
}

void TstDatenpfad::alu_data()
{
    QTest::addColumn<TAluFall>("fall");
    QTest::newRow("keine") << TAluFall{.operation = AluKeine, .a = 3, .b = 5, .nachErgebnis = 0, .nachFlag = 0};
    // 200 + 100 = 300, less 256 is 44. The flag stays 1: arithmetic neither sets nor clears it,
    // and the overflow isn't reported there.
    QTest::newRow("ADD modulo 256") << TAluFall{.operation = AluADD, .a = 200, .b = 100, .flag = 1, .nachErgebnis = 44, .nachFlag = 1};
    // 3 - 5 = -2 wraps to 254 in eight bits.
    QTest::newRow("SUB 3-5") << TAluFall{.operation = AluSUB, .a = 3, .b = 5, .nachErgebnis = 254, .nachFlag = 0};
    QTest::newRow("SUB 5-3") << TAluFall{.operation = AluSUB, .a = 5, .b = 3, .flag = 1, .nachErgebnis = 2, .nachFlag = 1};
    QTest::newRow("VGL gleich") << TAluFall{.operation = AluVGL, .a = 7, .b = 7, .nachErgebnis = 9, .nachFlag = 1};
    QTest::newRow("VGL ungleich") << TAluFall{.operation = AluVGL, .a = 7, .b = 8, .flag = 1, .nachErgebnis = 9, .nachFlag = 0};
    QTest::newRow("VGR groesser") << TAluFall{.operation = AluVGR, .a = 8, .b = 7, .nachErgebnis = 9, .nachFlag = 1};
    QTest::newRow("VGR gleich") << TAluFall{.operation = AluVGR, .a = 7, .b = 7, .flag = 1, .nachErgebnis = 9, .nachFlag = 0};
    // Read as signed, 255 would be -1 and 1 < 255 would fail; the flag of 1 shows an unsigned
    // comparison.
    QTest::newRow("VKL kleiner ohne Vorzeichen") << TAluFall{.operation = AluVKL, .a = 1, .b = 255, .nachErgebnis = 9, .nachFlag = 1};
    QTest::newRow("VKL groesser") << TAluFall{.operation = AluVKL, .a = 200, .b = 100, .flag = 1, .nachErgebnis = 9, .nachFlag = 0};
    QTest::newRow("UND") << TAluFall{.operation = AluUND, .a = 12, .b = 10, .nachErgebnis = 8, .nachFlag = 0};
    // The 1 is neither the inverted byte (249) nor the two's complement (250); together with 7
    // giving 0 below, the result is 1 for the even and 0 for the odd operand. B plays no part.
    QTest::newRow("NEG 6") << TAluFall{.operation = AluNEG, .a = 6, .b = 99, .flag = 1, .nachErgebnis = 1, .nachFlag = 1};
    QTest::newRow("NEG 7") << TAluFall{.operation = AluNEG, .a = 7, .b = 0, .nachErgebnis = 0, .nachFlag = 0};
    // 1283 is 5 * 256 + 3; only the 3 reaches the ALU, so the result is 3 + 1 = 4.
    QTest::newRow("Low-Byte des Akkus") << TAluFall{.operation = AluADD, .a = 1283, .b = 1, .nachErgebnis = 4, .nachFlag = 0};
}

void TstDatenpfad::alu()
{
    QFETCH(TAluFall, fall);
    TLumbraFixture f(QString(), false);
    f.setzen(TRegister::Akku, quint16(fall.a));
    // Can be set directly because all gates are closed, so the pass started by the ALU action
    // doesn't overwrite it.
    f.dp.internerBus = quint16(fall.b);
    f.dp.flag = quint16(fall.flag);
    f.dp.aluErgebnis = quint16(fall.ergebnis);
    f.tasten(QStringLiteral("ALU:%1").arg(fall.operation));
    QCOMPARE(int(f.dp.aluOperation), int(fall.operation));
    QCOMPARE(int(f.dp.aluErgebnis), fall.nachErgebnis);
    QCOMPARE(int(f.dp.flag), fall.nachFlag);
    QCOMPARE(f.dp.aluText(), Dreistellig(quint16(fall.nachErgebnis)));
}

// Follows one data path through refused and accepted addresses; each block relies on the gates and
// registers the one before it left.
void TstDatenpfad::adresseAusserhalbDesRams()
{
    TLumbraFixture f(QString(), false);
    f.setzen(TRegister::IR, 5);
    f.setzen(TRegister::PC, 200);
    f.tasten(QStringLiteral("IT"));
    QCOMPARE(int(f.dp.ramAdresse), 5);
    // PT opens onto 200: refused before its button, ramAdresse or the row change; the
    // status panel keeps the pass's verdict (no warning: PT stayed closed).
    f.dp.setStatusText(QStringLiteral("vorher"));
    QCOMPARE(f.tasten(QStringLiteral("PT")),
             QStringList{QStringLiteral("Adresse 200 liegt außerhalb des RAMs (000 bis 127).")});
    QVERIFY(!f.dp.tor(TTor::PT));
    QCOMPARE(int(f.dp.ramAdresse), 5);
    QCOMPARE(f.dp.zeile(), 5);
    QCOMPARE(f.dp.statusText(), QStringLiteral("vorher"));
    // The same from the sequencer's signal; IR's gate likewise.
    QVERIFY_THROWS_EXCEPTION(TAbbruch, f.dp.torSchalten(TTor::PT, true));
    QVERIFY(!f.dp.tor(TTor::PT));
    f.tasten(QStringLiteral("IT"));
    // 128 is the first address past the RAM, whose last cell is 127.
    f.setzen(TRegister::IR, 128);
    QCOMPARE(f.tasten(QStringLiteral("IT")),
             QStringList{QStringLiteral("Adresse 128 liegt außerhalb des RAMs (000 bis 127).")});
    QVERIFY(!f.dp.tor(TTor::IT));
    QCOMPARE(int(f.dp.ramAdresse), 0); // from closing IT just before
    // A PC that grows past 127 while PT is open: every later pass meets it ...
    f.setzen(TRegister::IR, 5);
    f.tasten(QStringLiteral("IT"));
    // The last valid address, so PT opens without a box even though IT is open too; PC's address
    // wins.
    f.setzen(TRegister::PC, 127);
    QCOMPARE(f.tasten(QStringLiteral("PT")), QStringList());
    QCOMPARE(int(f.dp.ramAdresse), 127);
    // Anz is set to load and 9 waits on the bus, so its content tells whether a pass got as far as
    // Anz's step.
    f.setzen(TRegister::Anz, 0, true);
    f.dp.externerBus = 9;
    QCOMPARE(f.tasten(QStringLiteral("PCPLUS")),
             QStringList{QStringLiteral("Adresse 128 liegt außerhalb des RAMs (000 bis 127).")});
    QCOMPARE(int(f.inhalt(TRegister::Anz)), 0); // the pass ended at step 6
    QCOMPARE(int(f.dp.ramAdresse), 5);          // step 5 put IR's address, step 6 refused PC's
    // ... until PT is closed again.
    QCOMPARE(f.tasten(QStringLiteral("PT")), QStringList());
    QCOMPARE(int(f.dp.ramAdresse), 5);
    // This pass runs to its end and Anz finally takes the 9. PC is still past the RAM, but with PT
    // closed its value no longer reaches the address.
    QCOMPARE(int(f.inhalt(TRegister::Anz)), 9);
}

void TstDatenpfad::lesetorAufFalscherZelle()
{
    TLumbraFixture f(QString(), false);
    // Two ways to be no memory word: cell 0 has five characters instead of six, cell 2 an opcode
    // above 29.
    f.zellen({"0:5.017", "2:30.000"});
    f.dp.externerBus = 1297;
    // The gate's own action ignores the cell, without a pass.
    f.dp.setTor(TTor::Read, true);
    f.dp.LeseTorSchalten(true);
    QCOMPARE(int(f.dp.externerBus), 1297);
    f.dp.setTor(TTor::Read, false);

    // The click: the cell check's boxes, then the pass refuses to take the cell.
    const QStringList boxen = f.tasten(QStringLiteral("READ"));
    // Cell 002 is reported although it isn't the one being read, and cell 000 appears a second
    // time when the pass tries to take it.
    QCOMPARE(boxen, (QStringList{"Inhalt der Zelle 000 ist nicht korrekt.", "Inhalt der Zelle 002 ist nicht korrekt.",
                                 "Inhalt der Zelle 000 ist nicht korrekt."}));
    // Unlike PT and IT with an address past the RAM, Read stays open after the refusal; only the
    // bus keeps its old value.
    QVERIFY(f.dp.tor(TTor::Read));
    QCOMPARE(int(f.dp.externerBus), 1297);
}

// A click on a register toggles its load enable and runs a pass, so a newly enabled register takes
// the bus at once.
void TstDatenpfad::registerKlickSchaltetLaden()
{
    TLumbraFixture f(QString(), false);
    f.dp.externerBus = 1297;
    f.tasten(QStringLiteral("ANZ"));
    QCOMPARE(f.laden(), QStringLiteral("00001"));
    QCOMPARE(int(f.inhalt(TRegister::Anz)), 1297);
    QCOMPARE(f.dp.displayText(), QStringLiteral("05.017"));
    f.tasten(QStringLiteral("AKKU ERG PC IR ANZ"));
    // Anz is clicked for the second time and stops loading, while the other four start.
    QCOMPARE(f.laden(), QStringLiteral("11110"));
    QCOMPARE(int(f.inhalt(TRegister::PC)), 17);
}

void TstDatenpfad::pcRechtsklick_data()
{
    QTest::addColumn<int>("vorher");
    QTest::addColumn<bool>("rechts");
    QTest::addColumn<int>("nachher");
    QTest::addColumn<QString>("beschriftung");
    // The increment works on the full 16 bits, not on the low byte that PC loads from the bus.
    // From 256 on the label changes from three digits to the word form.
    QTest::newRow("255 wird 01.000") << 255 << true << 256 << "01.000";
    QTest::newRow("65535 laeuft um") << 65535 << true << 0 << "000";
    QTest::newRow("linke Taste") << 4 << false << 4 << "004";
}

void TstDatenpfad::pcRechtsklick()
{
    QFETCH(int, vorher);
    QFETCH(bool, rechts);
    QFETCH(int, nachher);
    QFETCH(QString, beschriftung);
    TLumbraFixture f(QString(), false);
    f.setzen(TRegister::PC, quint16(vorher));
    f.l.PCMouseDown(rechts);
    QCOMPARE(int(f.inhalt(TRegister::PC)), nachher);
    QCOMPARE(f.dp.PC.beschriftung(), beschriftung);
}

void TstDatenpfad::wortGueltig_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<int>("wert");
    QTest::newRow("05.017") << "05.017" << true << 1297;
    QTest::newRow("29.255 Grenzen") << "29.255" << true << 7679;
    QTest::newRow("30.000 Opcode zu gross") << "30.000" << false << 0;
    QTest::newRow("05.256 Operand zu gross") << "05.256" << false << 0;
    // -1 * 256 + 17 = -239, which as a 16-bit value is 65536 - 239 = 65297. Only the upper limit
    // of the opcode is tested.
    QTest::newRow("-1.017 negativer Opcode") << "-1.017" << true << 65297;
    // The negative operand is added as it is: 5 * 256 - 12 = 1268.
    QTest::newRow("05.-12 negativer Operand") << "05.-12" << true << 1268;
    QTest::newRow("Blank vorne") << " 5.017" << true << 1297;
    // Both parts are read as integers with a hexadecimal prefix, "$" or "0x": 1 * 256 + 1 = 257.
    // The text still has to be six characters long.
    QTest::newRow("hexadezimal") << "$1.0x1" << true << 257;
    QTest::newRow("fuenf Zeichen") << "5.017" << false << 0;
    QTest::newRow("sieben Zeichen") << "05.0170" << false << 0;
    QTest::newRow("Komma") << "05,017" << false << 0;
    QTest::newRow("kein Integer") << "ab.017" << false << 0;
    QTest::newRow("leer") << "" << false << 0;
}

// Checks the rule on the text and on the stored cell, whose fields the memory has already
// converted; both ways must agree on validity and value.
void TstDatenpfad::wortGueltig()
{
    QFETCH(QString, text);
    QFETCH(bool, gueltig);
    QFETCH(int, wert);
    QCOMPARE(WortGueltig(text), gueltig);
    // The cell test through the memory's converted fields agrees.
    TLumbraFixture f(QString(), false);
    f.l.speicher().speichern(4, text);
    QCOMPARE(f.dp.zelleGueltig(4), gueltig);
    if (gueltig) {
        QCOMPARE(int(WortWert(text)), wert);
        QCOMPARE(int(WortWert(f.l.speicher().felder(4))), wert);
    }
}

void TstDatenpfad::wortTexte()
{
    QCOMPARE(Dreistellig(7), QStringLiteral("007"));
    // Three digits are a minimum: longer numbers aren't cut.
    QCOMPARE(Dreistellig(1000), QStringLiteral("1000"));
    QCOMPARE(WortText(0), QStringLiteral("00.000"));
    QCOMPARE(WortText(17), QStringLiteral("00.017"));
    QCOMPARE(WortText(1297), QStringLiteral("05.017"));
    // The high byte isn't limited to valid opcodes, so the text can grow to seven characters.
    QCOMPARE(WortText(65535), QStringLiteral("255.255"));
}

// Supplies a main without a GUI application. The moc file is included below because the Q_OBJECT
// class is defined in this source rather than in a header.
QTEST_GUILESS_MAIN(TstDatenpfad)
#include "tst_datenpfad.moc"
