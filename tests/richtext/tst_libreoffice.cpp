// A real word processor and our RTF: LibreOffice opens what we write (its text export shows
// our text), and RTF that LibreOffice writes reads here with its text, bold, italic,
// alignment, links and pictures. The committed fixture covers the second part where
// LibreOffice is not installed; with soffice present the test makes it afresh.
#include "picturebytes.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"
#include "richtext/textproperties.h"
#include "testpaths.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace richtext;

namespace {

// Heading, a centred bold/italic paragraph with a link, a picture, a table.
void builddocument(QTextDocument *doc)
{
    // The cursor starts in the document's only block, so the heading text fills that first block
    // with the default block format. Each later insertBlock call starts a new block carrying the
    // format it is given.
    QTextCursor c(doc);
    QTextCharFormat heading;
    heading.setFontFamilies({QStringLiteral("Arial")});
    heading.setFontPointSize(14);
    heading.setFontWeight(QFont::Bold);
    heading.setForeground(QColor(0, 0, 255));
    heading.setProperty(textstyleproperty, 1);
    c.insertText(QStringLiteral("Opdracht één"), heading);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // The block made here holds the "Lees ... de site." line. checkreadback later finds it by
    // "Lees" and expects AlignHCenter for it.
    c.insertBlock(centred);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Arial")});
    plain.setFontPointSize(10);
    c.insertText(QStringLiteral("Lees "), plain);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("vet"), bold);
    c.insertText(QStringLiteral(" en "), plain);
    QTextCharFormat italic = plain;
    italic.setFontItalic(true);
    c.insertText(QStringLiteral("schuin"), italic);
    c.insertText(QStringLiteral(" op "), plain);
    // The link copies the plain format and adds the anchor, target and underline. checkreadback
    // reads the target from the fragment holding "de site".
    QTextCharFormat link = plain;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://example.com/les"));
    link.setFontUnderline(true);
    link.setProperty(textstyleproperty, 4);
    c.insertText(QStringLiteral("de site"), link);
    c.insertText(QStringLiteral("."), plain);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    // This right-aligned block holds the picture. checkreadback takes the alignment of the block
    // in which it meets the image and expects AlignRight.
    c.insertBlock(right);
    // The resource is registered under "plaatje" before insertImage names it. checkreadback
    // expects a 40x20 picture whose pixel (20,10) has colour (200,0,0) after the round trip.
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("plaatje")),
                     picturebytes(QColor(200, 0, 0), "PNG", QSize(40, 20)));
    QTextImageFormat picture;
    picture.setName(QStringLiteral("plaatje"));
    picture.setWidth(40);
    picture.setHeight(20);
    c.insertImage(picture);
    c.insertBlock(QTextBlockFormat());
    QTextTable *table = c.insertTable(2, 2);
    const QStringList cells{QStringLiteral("rij 1 a"), QStringLiteral("rij 1 b"), QStringLiteral("rij 2 a"), QStringLiteral("rij 2 b")};
    // Here i/2 gives the row and i%2 the column. For example, i=2 gives cell (1,0), which holds
    // "rij 2 a".
    for (int i = 0; i < 4; ++i)
        table->cellAt(i / 2, i % 2).firstCursorPosition().insertText(cells[i], plain);
    // lastCursorPosition lies inside the table. NextBlock moves past the table's end, so "Einde"
    // lands in the block that follows the table.
    c = table->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    c.insertText(QStringLiteral("Einde"), plain);
}

// Runs soffice once on one file; false with a message when it fails.
bool convert(const QString &file, const QString &format, const QString &outdir, const QString &profile)
{
    QProcess p;
    // Merging the two output channels lets readAll below also carry soffice's error output into
    // the warning.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("soffice"),
            {QStringLiteral("-env:UserInstallation=file://") + profile, QStringLiteral("--headless"),
             QStringLiteral("--norestore"), QStringLiteral("--convert-to"), format,
             QStringLiteral("--outdir"), outdir, file});
    // The limit is 60000 ms. On timeout the process is killed and waited for, so the QProcess is
    // not destroyed while soffice still runs.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        qWarning("soffice did not finish within a minute");
        return false;
    }
    const QByteArray output = p.readAll();
    if (p.exitCode() != 0)
        qWarning("soffice: %s", output.constData());
    return p.exitCode() == 0;
}

struct found
{
    QString text;
    bool bold = false, italic = false, link = false;
    QString href;
    Qt::Alignment alignment;
    int pictures = 0;
};

// What our reader makes of LibreOffice's RTF of the built document.
void checkreadback(const QByteArray &rtf)
{
    // QVERIFY returns from this helper on failure. The caller then goes on, but the test is
    // already marked failed.
    QTextDocument doc;
    QVERIFY(rtfreader::read(rtf, &doc));
    QString text;
    bool bold = false, italic = false;
    QString href;
    int pictures = 0;
    // An empty Qt::Alignment starts both values. If the reader loses the paragraph or the picture,
    // the later QCOMPAREs against AlignHCenter and AlignRight fail.
    Qt::Alignment centred, right;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // Every block adds its text and a '\n'. Table cells are blocks of their own, so each cell
        // text ends up on its own line.
        text += b.text() + QLatin1Char('\n');
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                const QTextImageFormat image = f.toImageFormat();
                const QVariant r = doc.resource(QTextDocument::ImageResource, QUrl(image.name()));
                // The resource can come back either as a decoded QImage or as raw bytes. Both
                // cases are handled before the size and colour checks.
                const QImage decoded = r.userType() == QMetaType::QImage ? r.value<QImage>() : QImage::fromData(r.toByteArray());
                QCOMPARE(decoded.size(), QSize(40, 20));
                QCOMPARE(decoded.pixelColor(20, 10), QColor(200, 0, 0));
                // The width may differ from 40 by less than 2 units, because it passes through
                // another program's RTF.
                QVERIFY(qAbs(image.width() - 40) < 2);
                ++pictures;
                // Masking with AlignHorizontal_Mask drops any vertical flags, so only the
                // horizontal alignment is compared.
                right = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
            }
            if (it.fragment().text() == QLatin1String("vet"))
                bold = f.fontWeight() >= QFont::DemiBold && !f.fontItalic();
            if (it.fragment().text() == QLatin1String("schuin"))
                italic = f.fontItalic() && f.fontWeight() < QFont::DemiBold;
            // The test uses contains here, not equality, because a fragment can hold neighbouring
            // text that shares its format.
            if (it.fragment().text().contains(QLatin1String("de site")) && f.isAnchor())
                href = f.anchorHref();
            if (it.fragment().text().contains(QLatin1String("Lees")))
                centred = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        }
    }
    // The heading and the paragraph must come out as two consecutive lines, with accents intact.
    QVERIFY2(text.contains(QStringLiteral("Opdracht één\nLees vet en schuin op de site.\n")), qPrintable(text));
    for (const char *cell : {"rij 1 a", "rij 1 b", "rij 2 a", "rij 2 b", "Einde"})
        QVERIFY2(text.contains(QLatin1String(cell)), cell);
    QVERIFY(bold);
    QVERIFY(italic);
    QCOMPARE(href, QStringLiteral("https://example.com/les"));
    QCOMPARE(centred, Qt::AlignHCenter);
    QCOMPARE(right, Qt::AlignRight);
    QCOMPARE(pictures, 1);
    // The table must be the root frame's first child frame. value(0) yields null when there is
    // none, and QVERIFY then fails the test.
    QTextTable *table = qobject_cast<QTextTable *>(doc.rootFrame()->childFrames().value(0));
    QVERIFY(table);
    QCOMPARE(table->rows(), 2);
    QCOMPARE(table->columns(), 2);
    // Cell (1,1) holding "rij 2 b" shows that the row and column order survived.
    QCOMPARE(table->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("rij 2 b"));
}

} // namespace

class tst_libreoffice : public QObject
{
    Q_OBJECT

private slots:
    void committedfixturereads();
    void ourrtfopensinlibreoffice();
};

void tst_libreoffice::committedfixturereads()
{
    // The fixture holds soffice's RTF of the built document, so the read-back half of the test
    // also runs without soffice.
    QFile f(QStringLiteral(FIXTURES_DIR "/richtext/libreoffice.rtf"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    checkreadback(f.readAll());
}

void tst_libreoffice::ourrtfopensinlibreoffice()
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        QSKIP("soffice (Debian package libreoffice-writer-nogui, installed by scripts/setup) is not installed");
    QTemporaryDir dir;
    QTextDocument doc;
    builddocument(&doc);
    // Our writer's RTF of the built document is the one input to both conversions.
    const QString ours = dir.filePath(QStringLiteral("ours.rtf"));
    QFile f(ours);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(rtfwriter::write(doc));
    f.close();
    // Both conversions share one profile folder, and each writes into its own output folder inside
    // the temporary directory.
    const QString profile = dir.filePath(QStringLiteral("profile"));
    const QString txtdir = dir.filePath(QStringLiteral("txt"));
    const QString rtfdir = dir.filePath(QStringLiteral("rtf"));
    // LibreOffice's text export of our RTF shows our text...
    QVERIFY(convert(ours, QStringLiteral("txt:Text (encoded):UTF8"), txtdir, profile));
    // soffice names its output after the input with the new extension, so "ours.rtf" becomes
    // "txt/ours.txt".
    QFile txt(txtdir + QStringLiteral("/ours.txt"));
    QVERIFY(txt.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(txt.readAll());
    QVERIFY2(text.contains(QStringLiteral("Opdracht één")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Lees vet en schuin op de site.")), qPrintable(text));
    for (const char *cell : {"rij 1 a", "rij 2 b", "Einde"})
        QVERIFY2(text.contains(QLatin1String(cell)), qPrintable(text));
    // ...and the RTF it writes of it reads here with formats, link, picture and table.
    QVERIFY(convert(ours, QStringLiteral("rtf"), rtfdir, profile));
    // The RTF export keeps the name "ours.rtf" but goes into rtfdir, so it cannot overwrite our
    // own file.
    QFile theirs(rtfdir + QStringLiteral("/ours.rtf"));
    QVERIFY(theirs.open(QIODevice::ReadOnly));
    checkreadback(theirs.readAll());
}

QTEST_MAIN(tst_libreoffice)
#include "tst_libreoffice.moc"
