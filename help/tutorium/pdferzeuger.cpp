// Build tool: turns the tutorial's HTML source into Quarzo.pdf (A4, with page numbers)
// with Qt's own PDF writer. Usage: tutorium_pdf QUELLE.html ZIEL.pdf
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() != 3) {
        std::fprintf(stderr, "Aufruf: tutorium_pdf QUELLE.html ZIEL.pdf\n");
        return 2;
    }
    QFile quelle(argumente[1]);
    if (!quelle.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tutorium_pdf: %s kann nicht gelesen werden\n", qPrintable(argumente[1]));
        return 1;
    }
    QTextDocument dokument;
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    schrift.setPointSize(11);
    dokument.setDefaultFont(schrift);
    // The pictures in the folder "bilder" beside the source, named "bilder/NAME.png" in it.
    const QDir bilder(QFileInfo(argumente[1]).absolutePath() + QStringLiteral("/bilder"));
    for (const QString &name : bilder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        const QImage bild(bilder.filePath(name));
        if (bild.isNull()) {
            std::fprintf(stderr, "tutorium_pdf: Bild %s kann nicht gelesen werden\n", qPrintable(bilder.filePath(name)));
            return 1;
        }
        dokument.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("bilder/") + name), bild);
    }
    dokument.setHtml(QString::fromUtf8(quelle.readAll()));

    QPdfWriter pdf(argumente[2]);
    pdf.setTitle(QStringLiteral("Quarzo – Tutorium"));
    pdf.setCreator(QStringLiteral("Quarzo"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                  QPageLayout::Millimeter));
    // QTextDocument::print lays the text out on the writer's pages and numbers them.
    dokument.print(&pdf);
    if (!QFile::exists(argumente[2])) {
        std::fprintf(stderr, "tutorium_pdf: %s wurde nicht geschrieben\n", qPrintable(argumente[2]));
        return 1;
    }
    return 0;
}
