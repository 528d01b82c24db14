// TDFFileInfo on files of every shape: none, without block, damaged blocks, blocks with
// and without fixed part or translation, flag bits, the name tables, a block laid out by
// hand, and files too large to read whole.
#include "dffileinfo.h"
#include "versionsblockschreiber.h"

#include <QFile>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Text properties that pruefeLeer() reads by name. They must match the property names letter for
// letter: QObject::property() gives an invalid QVariant for an unknown name, whose toString() is
// empty just like a reset text. The last three are names looked up from numbers of the fixed part,
// not entries of the string table.
const char *const alleTexte[] = {"CompanyName", "FileDesciption", "FileVersion", "InternalName", "LegalCopyright",
                                 "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments",
                                 "SpecialBuild", "PrivateBuild", "FileTypeAsString", "FileSubTypeAsString",
                                 "FileOSAsString"};

// A block as the build stores it for quarzo, with every entry of the string table.
TVersionsangaben vollstaendigeAngaben()
{
    TVersionsangaben a;
    TFesterTeil f = festerTeilVorlage();
    f.dateiVersionMS = 0x00010003;
    f.dateiVersionLS = 0x00040000;
    f.produktVersionMS = 0x00020007;
    f.produktVersionLS = 0x00080009;
    f.flags = 0x02;
    f.betriebssystem = 4;
    f.dateiTyp = 1;
    // The four words 0x1234, 0x5678, 0x9ABC and 0xDEF0 all differ, so a reader that swaps halves
    // or words is noticed.
    f.dateiDatumMS = 0x12345678;
    f.dateiDatumLS = 0x9ABCDEF0;
    a.festerTeil = f;
    // The low word is the language (0x0407, German), the high word the code page (0x04E4 = 1252).
    // The table's key writes the language first, hence 040704e4.
    a.uebersetzungen = {0x04E40407};
    a.tabelle = QStringLiteral("040704e4");
    // The order matters to other tests. suche_data() and riesigeDatei() replace FileVersion as
    // texte[2], and beschaedigterEintrag() needs FileVersion before InternalName and ProductName
    // after it.
    a.texte = {
        {"FileDescription", "TK3-Simulator"},  {"CompanyName", "Lehrmittelwerkstatt Süd"},
        {"FileVersion", "1.3.4.0"},            {"InternalName", "quarzo"},
        {"LegalCopyright", "© die Autoren"},   {"LegalTrademarks", "keine"},
        {"OriginalFilename", "quarzo.exe"},    {"ProductName", "Quarzo"},
        {"ProductVersion", "2.7.8.9"},         {"Comments", "für den Unterricht"},
        {"SpecialBuild", "Sonderfassung"},     {"PrivateBuild", "eigene Fassung"},
    };
    return a;
}

QByteArray block(const TVersionsangaben &a = vollstaendigeAngaben())
{
    return versionsblockBauen(a);
}

// Overwrites two bytes, low byte first; p + 2 must not exceed the block's size. data() detaches
// the array, so a copy that shared its bytes keeps the old ones.
void setzeWort(QByteArray &b, qsizetype p, quint16 w)
{
    qToLittleEndian(w, b.data() + p);
}

// Where a key's node starts in a block: 6 bytes before the key in UTF-16.
qsizetype knotenVon(const QByteArray &b, const char *schluessel)
{
    // A zero byte after each ASCII character gives UTF-16 with the low byte first. The six bytes
    // in front of a key are three words; the tests change the node's length at +0 and the length
    // of its value at +2.
    QByteArray muster;
    for (const char *c = schluessel; *c; ++c)
        muster.append(*c).append('\0');
    const qsizetype p = b.indexOf(muster);
    // A missing key gives -1 and fails here too. The first hit counts, so the key must not occur
    // earlier as part of another key or text.
    Q_ASSERT(p >= 6);
    return p - 6;
}

} // namespace

// The reader's tests write bytes to a file, let TDFFileInfo read it and compare its properties.
// Most start from vollstaendigeAngaben() and change one thing, so that a failure points to that
// part. A slot whose name ends in _data supplies the rows for the slot of the same name without
// that ending, which then runs once for each row.
class TestDFFileInfo : public QObject
{
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed, so the tests need not clear
    // away their small files.
    QTemporaryDir m_ordner;
    // Counts on through all tests and rows, so two calls of schreiben() do not share a path.
    int m_nummer = 0;

    QString schreiben(const QByteArray &inhalt)
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("datei%1.exe").arg(++m_nummer));
        QFile f(pfad);
        // A short write counts as a failure too. qFatal() ends the whole run; QVERIFY does not fit
        // here, since on failure it returns without a value and this function returns a QString.
        if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
            qFatal("cannot write %s", qPrintable(pfad));
        // The QFile is destroyed on return, which flushes and closes it before the caller hands
        // the path to a reader.
        return pfad;
    }

    // A failing check leaves only this function, not the test that called it, so the call belongs
    // at the end of a test. Reading by name with toUInt() lets one loop cover the 16-bit and the
    // 32-bit numbers.
    static void pruefeLeer(const TDFFileInfo &info)
    {
        QVERIFY(!info.IsVersionInfo());
        for (const char *name : {"MajorFileVersionMS", "MinorFileVersionMS", "MajorFileVersionLS", "MinorFileVersionLS",
                                 "MajorProductVersionMS", "MinorProductVersionMS", "MajorProductVersionLS",
                                 "MinorProductVersionLS", "FileType", "FileSubType", "MajorFileDataMS",
                                 "MinorFileDataMS", "MajorFileDataLS", "MinorFileDataLS", "FileOS", "FileFlagsMask",
                                 "FileFlags"})
            QVERIFY2(info.property(name).toUInt() == 0, name);
        for (const char *name : {"IsFlagDebug", "IsFlagInfoinferred", "IsFlagPatched", "IsFlagPreRelease",
                                 "IsFlagPrivateBuild", "IsFlagSpecialBuild"})
            QVERIFY2(!info.property(name).toBool(), name);
        for (const char *name : alleTexte)
            QVERIFY2(info.property(name).toString().isEmpty(), name);
    }

private slots:
    // Runs before the other tests. If it fails, QTest skips them, as they would have no folder to
    // write to.
    void initTestCase() { QVERIFY(m_ordner.isValid()); }

    // Every property of a complete block, read through the property system so that a
    // misspelt property name fails as well as a wrong value.
    void vollerBlock_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("erwartet");
        // The property's name is also the row's name, so a failure report tells which property was
        // wrong.
        const auto zeile = [](const char *name, QVariant wert) { QTest::newRow(name) << QString::fromLatin1(name) << wert; };
        zeile("IsVersionInfo", true);
        zeile("MajorFileVersionMS", quint16(1));
        zeile("MinorFileVersionMS", quint16(3));
        zeile("MajorFileVersionLS", quint16(4));
        zeile("MinorFileVersionLS", quint16(0));
        zeile("MajorProductVersionMS", quint16(2));
        zeile("MinorProductVersionMS", quint16(7));
        zeile("MajorProductVersionLS", quint16(8));
        zeile("MinorProductVersionLS", quint16(9));
        zeile("FileType", quint32(1));
        zeile("FileSubType", quint32(0));
        zeile("MajorFileDataMS", quint16(0x1234));
        zeile("MinorFileDataMS", quint16(0x5678));
        zeile("MajorFileDataLS", quint16(0x9ABC));
        zeile("MinorFileDataLS", quint16(0xDEF0));
        zeile("FileOS", quint32(4));
        // vollstaendigeAngaben() does not set this: the mask 0x3F, like the subtype 0 above, is
        // what festerTeilVorlage() supplies.
        zeile("FileFlagsMask", quint32(0x3F));
        zeile("FileFlags", quint32(0x02));
        zeile("IsFlagPreRelease", true);
        zeile("IsFlagDebug", false);
        zeile("FileTypeAsString", QStringLiteral("VFT_APP"));
        // An application has no named subtypes, so the text is empty although the fixed part is
        // there.
        zeile("FileSubTypeAsString", QString());
        zeile("FileOSAsString", QStringLiteral("VOS__WINDOWS32"));
        // The property's name and the block's key are spelt differently: this value comes from the
        // entry "FileDescription".
        zeile("FileDesciption", QStringLiteral("TK3-Simulator"));
        zeile("CompanyName", QStringLiteral("Lehrmittelwerkstatt Süd"));
        zeile("FileVersion", QStringLiteral("1.3.4.0"));
        zeile("InternalName", QStringLiteral("quarzo"));
        zeile("LegalCopyright", QStringLiteral("© die Autoren"));
        zeile("LegalTrademarks", QStringLiteral("keine"));
        zeile("OriginalFilename", QStringLiteral("quarzo.exe"));
        zeile("ProductName", QStringLiteral("Quarzo"));
        zeile("ProductVersion", QStringLiteral("2.7.8.9"));
        zeile("Comments", QStringLiteral("für den Unterricht"));
        zeile("SpecialBuild", QStringLiteral("Sonderfassung"));
        zeile("PrivateBuild", QStringLiteral("eigene Fassung"));
    }
    void vollerBlock()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, erwartet);
        // Six bytes in front put the block at an offset that is not a multiple of four. The
        // padding inside a block therefore has to be counted from the block's start, not from the
        // file's.
        const QString pfad = schreiben(QByteArray("vorher") + block() + QByteArray("nachher"));
        TDFFileInfo info;
        // Twice: every assignment reads again from the reset and finds the same.
        for (int mal = 0; mal < 2; ++mal) {
            info.SetFileName(pfad);
            // indexOfProperty() gives -1 for an unknown name and property() then an invalid
            // QMetaProperty, so a wrong name is reported as such before any value is compared.
            const QMetaProperty p = info.metaObject()->property(info.metaObject()->indexOfProperty(qPrintable(name)));
            QVERIFY2(p.isValid(), qPrintable(name));
            QCOMPARE(p.read(&info), erwartet);
        }
    }

    void fileNameIstSchreibbar()
    {
        TDFFileInfo info;
        const QString pfad = schreiben(block());
        // setProperty() returns true only for a declared property that took the value; for an
        // unknown name it adds a dynamic property and returns false. The version compared next
        // shows that the assignment also read the file.
        QVERIFY(info.setProperty("FileName", pfad));
        QCOMPARE(info.FileVersion(), QStringLiteral("1.3.4.0"));
        QCOMPARE(info.FileName(), pfad);
    }

    // Whatever is missing or damaged leaves everything at the reset values, also after
    // a file that had a block (nothing of it may linger).
    void ohneBlockAllesLeer_data()
    {
        // A row carries just a number, and the test builds the matching path in its switch. Keep
        // both lists in step: a number without a case would leave pfad empty and silently repeat
        // case 0.
        QTest::addColumn<int>("fall");
        QTest::newRow("leerer Pfad") << 0;
        QTest::newRow("Datei fehlt") << 1;
        QTest::newRow("Ordner") << 2;
        QTest::newRow("leere Datei") << 3;
        QTest::newRow("Text ohne Block") << 4;
        QTest::newRow("Block um ein Byte gekürzt") << 5;
        QTest::newRow("nur der Wurzelschlüssel") << 6;
        QTest::newRow("Wurzel zu kurz für ihren Wert") << 7;
    }
    void ohneBlockAllesLeer()
    {
        QFETCH(int, fall);
        QString pfad;
        switch (fall) {
        case 0: break;
        case 1: pfad = m_ordner.filePath(QStringLiteral("gibtsnicht.exe")); break;
        case 2: pfad = m_ordner.path(); break;
        case 3: pfad = schreiben({}); break;
        case 4: pfad = schreiben(QByteArray("Ein Programm ohne Versionsblock.\r\n").repeated(100)); break;
        // The root's length word is unchanged and now reaches one byte past the end of the file.
        // The block must then be dropped as a whole, not read as far as it goes.
        case 5: pfad = schreiben(block().chopped(1)); break;
        // Six bytes of header and the root key VS_VERSION_INFO: 15 characters and the closing
        // zero, 16 * 2 = 32 bytes. The fixed part and all children are cut off.
        case 6: pfad = schreiben(block().left(6 + 32)); break;
        case 7: {
            QByteArray b = block();
            setzeWort(b, 2, quint16(b.size())); // value longer than the whole node
            pfad = schreiben(b);
            break;
        }
        }
        TDFFileInfo info;
        info.SetFileName(schreiben(block()));
        // Proves that there was something to clear; otherwise a reader that finds no block
        // anywhere would pass all these rows.
        QVERIFY(info.IsVersionInfo());
        info.SetFileName(pfad);
        pruefeLeer(info);
    }

    // The fixed part and the string table are independent of each other.
    void festerTeilFehltOderFalsch_data()
    {
        QTest::addColumn<bool>("mitFestemTeil");
        QTest::addColumn<quint32>("signatur");
        QTest::newRow("ohne festen Teil") << false << quint32(0);
        // The right signature is 0xFEEF04BD. This row differs from it in the lowest bit alone; the
        // next has the same four bytes in reverse order, which a reader with the wrong byte order
        // would accept.
        QTest::newRow("falsche Signatur") << true << quint32(0xFEEF04BC);
        QTest::newRow("Signatur verkehrt herum") << true << quint32(0xBD04EFFE);
    }
    void festerTeilFehltOderFalsch()
    {
        QFETCH(bool, mitFestemTeil);
        QFETCH(quint32, signatur);
        TVersionsangaben a = vollstaendigeAngaben();
        if (mitFestemTeil)
            a.festerTeil->signatur = signatur;
        else
            a.festerTeil.reset();
        TDFFileInfo info;
        info.SetFileName(schreiben(block(a)));
        // IsVersionInfo() speaks for the fixed part alone: it is false here although the texts at
        // the end of this test are found.
        QVERIFY(!info.IsVersionInfo());
        QCOMPARE(info.MajorFileVersionMS(), quint16(0));
        QCOMPARE(info.FileFlags(), quint32(0));
        QCOMPARE(info.FileOS(), quint32(0));
        // Empty, not VOS_UNKNOWN: that name belongs to a valid fixed part whose number is 0, as
        // betriebssystemNamen() checks.
        QVERIFY(info.FileOSAsString().isEmpty());
        QVERIFY(info.FileTypeAsString().isEmpty());
        QCOMPARE(info.FileVersion(), QStringLiteral("1.3.4.0"));
        QCOMPARE(info.ProductName(), QStringLiteral("Quarzo"));
    }

    // The first translation picks the string table; its key compares without case.
    void uebersetzung_data()
    {
        QTest::addColumn<QList<quint32>>("uebersetzungen");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("deutsch, 1252") << QList<quint32>{0x04E40407} << "040704e4" << "1.3.4.0";
        QTest::newRow("Tabelle in Großbuchstaben") << QList<quint32>{0x04E40407} << "040704E4" << "1.3.4.0";
        QTest::newRow("englisch, Unicode") << QList<quint32>{0x04B00409} << "040904b0" << "1.3.4.0";
        // The table fits the second translation, 0x04B00409, but the key is formed from the first
        // one, 040704e4, and finds nothing.
        QTest::newRow("nur die erste zählt") << QList<quint32>{0x04E40407, 0x04B00409} << "040904b0" << "";
        // Without a translation there is no key to look for, and the one table present is not
        // taken instead.
        QTest::newRow("keine Übersetzung") << QList<quint32>{} << "040704e4" << "";
        QTest::newRow("Tabelle fehlt") << QList<quint32>{0x04E40407} << "" << "";
        // The code page agrees and the language does not (0409 against 0407): both halves of the
        // key must match.
        QTest::newRow("Tabelle zu anderer Sprache") << QList<quint32>{0x04E40407} << "040904e4" << "";
    }
    void uebersetzung()
    {
        QFETCH(QList<quint32>, uebersetzungen);
        QFETCH(QString, tabelle);
        QFETCH(QString, erwartet);
        TVersionsangaben a = vollstaendigeAngaben();
        a.uebersetzungen = uebersetzungen;
        a.tabelle = tabelle;
        TDFFileInfo info;
        info.SetFileName(schreiben(block(a)));
        // Holds in all rows, because a table that is not found does not affect the fixed part.
        QVERIFY(info.IsVersionInfo());
        QCOMPARE(info.FileVersion(), erwartet);
    }

    void uebersetzungZuKurz()
    {
        QByteArray b = block();
        // Only the value length of this node changes. Fixed part and string table stay whole, so
        // the empty text below comes from the translation alone.
        const qsizetype var = knotenVon(b, "Translation");
        setzeWort(b, var + 2, 3); // three bytes cannot hold language and code page
        TDFFileInfo info;
        info.SetFileName(schreiben(b));
        QVERIFY(info.IsVersionInfo());
        QVERIFY(info.FileVersion().isEmpty());
    }

    // A flag counts only where the mask lets it through.
    void flags_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<quint32>("maske");
        // One letter for each flag expected to be set. Their order in a row is free, since flags()
        // only asks whether a letter occurs.
        QTest::addColumn<QString>("gesetzt"); // D ebug, R prerelease, P atched, V private, I nfoinferred, S pecial
        QTest::newRow("keine") << quint32(0) << quint32(0x3F) << "";
        QTest::newRow("0x01 Debug") << quint32(0x01) << quint32(0x3F) << "D";
        QTest::newRow("0x02 PreRelease") << quint32(0x02) << quint32(0x3F) << "R";
        QTest::newRow("0x04 Patched") << quint32(0x04) << quint32(0x3F) << "P";
        QTest::newRow("0x08 PrivateBuild") << quint32(0x08) << quint32(0x3F) << "V";
        QTest::newRow("0x10 Infoinferred") << quint32(0x10) << quint32(0x3F) << "I";
        QTest::newRow("0x20 SpecialBuild") << quint32(0x20) << quint32(0x3F) << "S";
        QTest::newRow("alle Bits") << quint32(0xFFFFFFFF) << quint32(0x3F) << "DRPVIS";
        QTest::newRow("Maske leer") << quint32(0x3F) << quint32(0) << "";
        // 0x3F & 0x21 = 0x21, which leaves the bits 0x01 and 0x20, so D and S.
        QTest::newRow("Maske nur Debug und Special") << quint32(0x3F) << quint32(0x21) << "DS";
        // 0xC0 passes the mask 0xFF whole, but holds none of the six named bits 0x01 to 0x20.
        QTest::newRow("Bits jenseits der Maske") << quint32(0xC0) << quint32(0xFF) << "";
    }
    void flags()
    {
        QFETCH(quint32, flags);
        QFETCH(quint32, maske);
        QFETCH(QString, gesetzt);
        TVersionsangaben a = vollstaendigeAngaben();
        a.festerTeil->flags = flags;
        a.festerTeil->flagsMaske = maske;
        TDFFileInfo info;
        info.SetFileName(schreiben(block(a)));
        // Both numbers are reported as stored; the mask acts on the IsFlag properties only. In the
        // row "Maske leer" FileFlags() is still 0x3F while all six flags are false.
        QCOMPARE(info.FileFlags(), flags);
        QCOMPARE(info.FileFlagsMask(), maske);
        QCOMPARE(info.IsFlagDebug(), gesetzt.contains(u'D'));
        QCOMPARE(info.IsFlagPreRelease(), gesetzt.contains(u'R'));
        QCOMPARE(info.IsFlagPatched(), gesetzt.contains(u'P'));
        QCOMPARE(info.IsFlagPrivateBuild(), gesetzt.contains(u'V'));
        QCOMPARE(info.IsFlagInfoinferred(), gesetzt.contains(u'I'));
        QCOMPARE(info.IsFlagSpecialBuild(), gesetzt.contains(u'S'));
    }

    void typNamen_data()
    {
        QTest::addColumn<quint32>("typ");
        QTest::addColumn<quint32>("untertyp");
        QTest::addColumn<QString>("typName");
        QTest::addColumn<QString>("untertypName");
        const auto zeile = [](quint32 typ, quint32 untertyp, const char *typName, const char *untertypName) {
            QTest::addRow("%u/%u", typ, untertyp) << typ << untertyp << QString::fromLatin1(typName)
                                                 << QString::fromLatin1(untertypName);
        };
        zeile(0, 0, "VFT_UNKNOWN", "");
        zeile(1, 0, "VFT_APP", "");
        zeile(1, 3, "VFT_APP", ""); // only drivers and fonts name their subtype
        zeile(2, 0, "VFT_DLL", "");
        // The index is the subtype, so the order is part of the test: treiber[9] is
        // VFT2_DRV_SOUND. The eleven entries match the loop's range 0 to 10; a new name needs both
        // changed.
        const char *treiber[] = {"VFT2_UNKNOWN",      "VFT2_DRV_PRINTER", "VFT2_DRV_KEYBOARD",    "VFT2_DRV_LANGUAGE",
                                 "VFT2_DRV_DISPLAY",  "VFT2_DRV_MOUSE",   "VFT2_DRV_NETWORK",     "VFT2_DRV_SYSTEM",
                                 "VFT2_DRV_INSTALLABLE", "VFT2_DRV_SOUND", "VFT2_DRV_COMM"};
        for (quint32 u = 0; u <= 10; ++u)
            zeile(3, u, "VFT_DRV", treiber[u]);
        // The first number after the driver names: it must give an empty text and not reach past
        // the end of a table.
        zeile(3, 11, "VFT_DRV", "");
        // Subtype 0 has no name for a font, whereas a driver with subtype 0 is VFT2_UNKNOWN.
        zeile(4, 0, "VFT_FONT", "");
        zeile(4, 1, "VFT_FONT", "VFT2_FONT_RASTER");
        zeile(4, 2, "VFT_FONT", "VFT2_FONT_VECTOR");
        zeile(4, 3, "VFT_FONT", "VFT2_FONT_TRUETYPE");
        zeile(4, 4, "VFT_FONT", "");
        zeile(5, 0, "VFT_VXD", "");
        // A gap between VFT_VXD (5) and VFT_STATIC_LIB (7). Unassigned types give an empty name,
        // not VFT_UNKNOWN, which stands for 0 only.
        zeile(6, 0, "", "");
        zeile(7, 0, "VFT_STATIC_LIB", "");
        zeile(8, 1, "", "");
    }
    void typNamen()
    {
        QFETCH(quint32, typ);
        QFETCH(quint32, untertyp);
        QFETCH(QString, typName);
        QFETCH(QString, untertypName);
        TVersionsangaben a = vollstaendigeAngaben();
        a.festerTeil->dateiTyp = typ;
        a.festerTeil->dateiUntertyp = untertyp;
        TDFFileInfo info;
        info.SetFileName(schreiben(block(a)));
        // The numbers must come through unchanged even in the rows where they have no name.
        QCOMPARE(info.FileType(), typ);
        QCOMPARE(info.FileSubType(), untertyp);
        QCOMPARE(info.FileTypeAsString(), typName);
        QCOMPARE(info.FileSubTypeAsString(), untertypName);
    }

    void betriebssystemNamen_data()
    {
        QTest::addColumn<quint32>("os");
        QTest::addColumn<QString>("name");
        // Names belong to whole numbers and are not put together from halves: 0x10004 has a name
        // of its own, while 0x10002 is expected to be empty although 0x10000 and 0x00002 are both
        // named.
        const std::pair<quint32, const char *> namen[] = {
            {0x00000, "VOS_UNKNOWN"},       {0x00001, "VOS__WINDOWS16"},    {0x00002, "VOS__PM16"},
            {0x00003, "VOS__PM32"},         {0x00004, "VOS__WINDOWS32"},    {0x10000, "VOS_DOS"},
            {0x10001, "VOS_DOS_WINDOWS16"}, {0x10004, "VOS_DOS_WINDOWS32"}, {0x20000, "VOS_OS216"},
            {0x20002, "VOS_OS216_PM16"},    {0x30000, "VOS_OS232"},         {0x30003, "VOS_OS232_PM32"},
            {0x40000, "VOS_NT"},            {0x40004, "VOS_NT_WINDOWS32"},  {0x00005, ""},
            {0x10002, ""},                  {0x50000, ""},                  {0xFFFFFFFF, ""},
        };
        for (const auto &[os, name] : namen)
            QTest::addRow("0x%x", os) << os << QString::fromLatin1(name);
    }
    void betriebssystemNamen()
    {
        QFETCH(quint32, os);
        QFETCH(QString, name);
        TVersionsangaben a = vollstaendigeAngaben();
        a.festerTeil->betriebssystem = os;
        TDFFileInfo info;
        info.SetFileName(schreiben(block(a)));
        QCOMPARE(info.FileOS(), os);
        QCOMPARE(info.FileOSAsString(), name);
    }

    // A block laid out by hand from the published layout, not by our writer.
    void handgeschriebenerBlock()
    {
        QFile hex(QStringLiteral(TK3_TESTDATEN "/versionsinfo/handblock.hex"));
        QVERIFY(hex.open(QIODevice::ReadOnly | QIODevice::Text));
        QString ziffern;
        // Everything from # on is a remark and has to go before decoding: fromHex() skips
        // characters that are not hex digits, but would take the digits and the letters a to f of
        // a remark as data.
        for (const QString &zeile : QString::fromUtf8(hex.readAll()).split(u'\n'))
            ziffern += zeile.section(u'#', 0, 0).remove(QRegularExpression(QStringLiteral("\\s")));
        const QByteArray bytes = QByteArray::fromHex(ziffern.toLatin1());
        // Checks the data file itself, 333 bytes in all, so that a digit lost there shows up here
        // and not as a puzzling property below.
        QCOMPARE(bytes.size(), 7 + 320 + 6);

        TDFFileInfo info;
        info.SetFileName(schreiben(bytes));
        QVERIFY(info.IsVersionInfo());
        QCOMPARE(info.MajorFileVersionMS(), quint16(2));
        QCOMPARE(info.MinorFileVersionMS(), quint16(5));
        QCOMPARE(info.MajorFileVersionLS(), quint16(7));
        QCOMPARE(info.MinorFileVersionLS(), quint16(11));
        QCOMPARE(info.MajorProductVersionMS(), quint16(3));
        QCOMPARE(info.MinorProductVersionLS(), quint16(1));
        QCOMPARE(info.MajorFileDataMS(), quint16(1));
        QCOMPARE(info.MinorFileDataMS(), quint16(2));
        QCOMPARE(info.MajorFileDataLS(), quint16(3));
        QCOMPARE(info.MinorFileDataLS(), quint16(4));
        QVERIFY(info.IsFlagDebug());
        QVERIFY(info.IsFlagPrivateBuild());
        QVERIFY(!info.IsFlagPatched());
        QCOMPARE(info.FileOSAsString(), QStringLiteral("VOS_NT_WINDOWS32"));
        QCOMPARE(info.FileTypeAsString(), QStringLiteral("VFT_DRV"));
        QCOMPARE(info.FileSubTypeAsString(), QStringLiteral("VFT2_DRV_SOUND"));
        QCOMPARE(info.CompanyName(), QStringLiteral("Müller"));
        // Agrees with the numbers of the fixed part checked above: 2, 5, 7, 11.
        QCOMPARE(info.FileVersion(), QStringLiteral("2.5.7.11"));
        QVERIFY(info.ProductName().isEmpty());
    }

    // Where the block sits in the file and what comes before it.
    void suche_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("erwartet");
        const QByteArray gut = block();
        // Differs from gut in its FileVersion text only, so the version read tells which of the
        // two blocks was used.
        TVersionsangaben anders = vollstaendigeAngaben();
        anders.texte[2].second = QStringLiteral("9.9.9.9");
        // A decoy: header and root key as in a real block, but nothing behind them. The search has
        // to reject it and go on to the next key.
        QByteArray koeder = gut.left(6 + 32);
        setzeWort(koeder, 0, 0xFFFF); // longer than the file

        QTest::newRow("am Anfang") << gut << "1.3.4.0";
        // 1001 is odd, so the block's 16-bit words lie at odd offsets in the file.
        QTest::newRow("am Ende") << QByteArray(1001, 'x') + gut << "1.3.4.0";
        // Twenty bytes of the block fall into the first piece: six of header and 14 of the key,
        // which are its first seven characters. The rest of the key comes with the next piece.
        QTest::newRow("über die Grenze zweier Lesestücke")
            << QByteArray(versionsblockStueckgroesse - 20, '\0') + gut << "1.3.4.0";
        // The first key stands at offset 0, so its six header bytes would lie before the start of
        // the file. It must be passed over in favour of the complete block behind it.
        QTest::newRow("Schlüssel ohne Platz für den Kopf") << gut.mid(6) + gut << "1.3.4.0";
        QTest::newRow("unpassender Schlüssel davor") << QByteArray("ab") + koeder + gut << "1.3.4.0";
        QTest::newRow("zwei Blöcke: der erste zählt") << gut + versionsblockBauen(anders) << "1.3.4.0";
    }
    void suche()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, erwartet);
        TDFFileInfo info;
        info.SetFileName(schreiben(inhalt));
        QCOMPARE(info.FileVersion(), erwartet);
        // The same search on the bytes in memory (the fuzz target reads so).
        TDFFileInfo imSpeicher;
        // Takes the bytes without any path, which is why FileName() must stay empty below.
        imSpeicher.dateiInhaltLesen(inhalt);
        QCOMPARE(imSpeicher.FileVersion(), erwartet);
        QVERIFY(imSpeicher.FileName().isEmpty());
    }

    // A damaged child hides itself and what follows it, not what came before.
    void beschaedigterEintrag_data()
    {
        QTest::addColumn<quint16>("laenge");
        // A reader that steps on by this length would stay on the same entry forever.
        QTest::newRow("Länge 0") << quint16(0);
        // The three words of the header alone take six bytes.
        QTest::newRow("Länge kleiner als der Kopf") << quint16(5);
        QTest::newRow("Länge über das Ende der Tabelle") << quint16(0xFFF0);
    }
    void beschaedigterEintrag()
    {
        QFETCH(quint16, laenge);
        QByteArray b = block();
        // Changes the length of this one entry; the lengths of the table and the root around it
        // stay right, so only the walk through the entries is disturbed.
        setzeWort(b, knotenVon(b, "InternalName"), laenge);
        TDFFileInfo info;
        info.SetFileName(schreiben(b));
        QVERIFY(info.IsVersionInfo());
        QCOMPARE(info.FileVersion(), QStringLiteral("1.3.4.0")); // stands before it
        QVERIFY(info.InternalName().isEmpty());
        QVERIFY(info.ProductName().isEmpty()); // stands after it
    }

    // Every cut and every overwritten byte of a block: the reader stays inside the
    // bytes it has (the sanitizer build checks that) and never hangs.
    void jedeBeschaedigungUeberlebt()
    {
        const QByteArray gut = block();
        TDFFileInfo info;
        // Each case in a new file: rewriting one file in place makes some file systems
        // flush it to disk every time.
        const auto lesen = [&](const QByteArray &inhalt) {
            const QString pfad = schreiben(inhalt);
            info.SetFileName(pfad);
            // Keeps thousands of files from piling up in the folder. The checks after lesen() rely
            // on SetFileName() having read everything it needs by then.
            QFile::remove(pfad);
        };
        // Stops one byte short of the full size, because the uncut block is valid and would fail
        // the check.
        for (qsizetype laenge = 0; laenge < gut.size(); ++laenge) {
            lesen(gut.left(laenge));
            QVERIFY2(!info.IsVersionInfo() && info.FileVersion().isEmpty(), qPrintable(QString::number(laenge)));
        }
        // No result is checked here, as a changed byte may well leave a valid block, for instance
        // inside a text. The test passes when all the reads return.
        for (qsizetype stelle = 0; stelle < gut.size(); ++stelle) {
            // In the high byte of a length, 0xff gives at least 0xFF00 = 65280, far more than the
            // block has; 0 and 1 give small lengths instead.
            for (char wert : {'\0', '\x01', '\xff'}) {
                // A fresh copy each time, so that one byte is damaged and the changes do not add
                // up.
                QByteArray b = gut;
                b[stelle] = wert;
                lesen(b);
            }
        }
    }

    // A huge file is searched only up to the limit, and not read whole into memory.
    void riesigeDatei()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("riesig.exe"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write(block()) > 0);
        // Sparse where the file system allows: no disk space for the zeros.
        QVERIFY(f.resize(versionsblockSuchgrenze + 1024));
        QVERIFY(f.seek(versionsblockSuchgrenze + 16));
        TVersionsangaben dahinter = vollstaendigeAngaben();
        dahinter.texte[2].second = QStringLiteral("9.9.9.9");
        QVERIFY(f.write(versionsblockBauen(dahinter)) > 0);
        // Flushes the data, since the reader opens the file by its path.
        f.close();

        TDFFileInfo info;
        info.SetFileName(pfad);
        QCOMPARE(info.FileVersion(), QStringLiteral("1.3.4.0"));

        // ReadWrite keeps the contents; WriteOnly alone would cut the file to nothing. The
        // position after opening is 0, where the first block starts.
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Eight bytes are the six of the header and the first character of the key.
        QVERIFY(f.write(QByteArray(8, '\0')) == 8); // spoil the first block's root key
        f.close();
        info.SetFileName(pfad);
        QVERIFY(info.FileVersion().isEmpty()); // the one beyond the limit is not reached
        QFile::remove(pfad);
    }

    // The version texts the build tool accepts.
    void versionZerlegen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<quint32>("ms");
        QTest::addColumn<quint32>("ls");
        // Two parts share one number, each in 16 bits: 1 and 3 give 0x00010003, 4 and 0 give
        // 0x00040000.
        QTest::newRow("1.3.4.0") << "1.3.4.0" << true << quint32(0x00010003) << quint32(0x00040000);
        QTest::newRow("1.0.2.0") << "1.0.2.0" << true << quint32(0x00010000) << quint32(0x00020000);
        // Parts left out at the end count as 0, unlike the empty part in "1..3", which makes the
        // text invalid.
        QTest::newRow("2") << "2" << true << quint32(0x00020000) << quint32(0);
        QTest::newRow("65535.65535.65535.65535") << "65535.65535.65535.65535" << true << quint32(0xFFFFFFFF)
                                                 << quint32(0xFFFFFFFF);
        // One more than fits into 16 bits; it must be refused rather than wrap to 0.
        QTest::newRow("65536") << "65536" << false << quint32(0) << quint32(0);
        QTest::newRow("fünf Teile") << "1.2.3.4.5" << false << quint32(0) << quint32(0);
        QTest::newRow("leerer Teil") << "1..3" << false << quint32(0) << quint32(0);
        QTest::newRow("leer") << "" << false << quint32(0) << quint32(0);
        QTest::newRow("Vorzeichen") << "+1.2" << false << quint32(0) << quint32(0);
        QTest::newRow("Buchstabe") << "1.3a" << false << quint32(0) << quint32(0);
    }
    void versionZerlegen()
    {
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        QFETCH(quint32, ms);
        QFETCH(quint32, ls);
        // The :: is needed: inside the class the plain name finds this slot, which takes no
        // argument, and hides the free function.
        const auto v = ::versionZerlegen(text);
        QCOMPARE(v.has_value(), gueltig);
        // A refused text has no value to read, so its ms and ls columns are not compared.
        if (v) {
            QCOMPARE(v->first, ms);
            QCOMPARE(v->second, ls);
        }
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc included after it holds the
// meta-object code of the class above; a Q_OBJECT class defined in a .cpp needs it there.
QTEST_GUILESS_MAIN(TestDFFileInfo)
#include "tst_dffileinfo.moc"
