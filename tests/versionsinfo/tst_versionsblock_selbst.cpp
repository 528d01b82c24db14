// The build stores a version block in this test program (tk3_versionsblock in the
// CMakeLists beside it), and TDFFileInfo reads it back from the program's own file,
// exactly as the main windows learn their version text.
#include "dffileinfo.h"

#include <QCoreApplication>
#include <QtTest>

class TestVersionsblockSelbst : public QObject
{
    Q_OBJECT

private slots:
    void eigenerBlock()
    {
        TDFFileInfo FileInfo1;
        for (int mal = 0; mal < 2; ++mal) {
            FileInfo1.SetFileName(QCoreApplication::applicationFilePath());
            QCOMPARE(FileInfo1.FileVersion(), QStringLiteral("1.3.4.0"));
            QVERIFY(FileInfo1.IsVersionInfo());
            QCOMPARE(FileInfo1.MajorFileVersionMS(), quint16(1));
            QCOMPARE(FileInfo1.MinorFileVersionMS(), quint16(3));
            QCOMPARE(FileInfo1.MajorFileVersionLS(), quint16(4));
            QCOMPARE(FileInfo1.MinorFileVersionLS(), quint16(0));
            QCOMPARE(FileInfo1.MajorProductVersionMS(), quint16(1));
            QCOMPARE(FileInfo1.MinorProductVersionMS(), quint16(3));
            QCOMPARE(FileInfo1.FileOSAsString(), QStringLiteral("VOS__WINDOWS32"));
            QCOMPARE(FileInfo1.FileTypeAsString(), QStringLiteral("VFT_APP"));
            QCOMPARE(FileInfo1.FileFlagsMask(), quint32(0x3F));
            QVERIFY(FileInfo1.IsFlagPreRelease());
            QVERIFY(!FileInfo1.IsFlagDebug());
            QCOMPARE(FileInfo1.ProductName(), QStringLiteral("Quarzo"));
            QCOMPARE(FileInfo1.ProductVersion(), QStringLiteral("1.3.4.0"));
            QCOMPARE(FileInfo1.CompanyName(), QStringLiteral("Lehrmittelwerkstatt Süd"));
            QCOMPARE(FileInfo1.LegalCopyright(), QStringLiteral("© die Autoren; „frei“ für Schulen"));
            QCOMPARE(FileInfo1.FileDesciption(), QStringLiteral("Prüfprogramm für den Versionsblock"));
            QVERIFY(FileInfo1.Comments().isEmpty()); // not given, so not in the table
        }
    }
};

QTEST_GUILESS_MAIN(TestVersionsblockSelbst)
#include "tst_versionsblock_selbst.moc"
