// Rich-text documents on disk: opened by content (RVF, RTF, text) into the editor's document
// as a whole, refused without harm, saved as RTF through the safe write and read back equal,
// exported as HTML with link targets, and pictures inserted from files.
#include "picturebytes.h"
#include "richtext/documentfile.h"
#include "richtext/imagebytes.h"
#include "richtext/itemtext.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"
#include "richtext/textproperties.h"
#include "tempguide.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace richtext;

// Registers the enum with Qt's meta-type system, so that it can serve as a QTest data column and
// be read back with QFETCH.
Q_DECLARE_METATYPE(richtext::fileformat)

namespace {

// An RVF block that the tests expect to read as "Koplink", with style 1 on its first fragment and
// the link target on its second.
const QByteArray rvfblock = "-8 1 3\r\n1 1 0 0 0 0\r\nKop\r\n4 1 -1 1 0 \"http://a.nl/\"\r\nlink\r\n";

// The document's pictures: their names in order.
QStringList picturenames(const QTextDocument &doc)
{
    // Collects the image-format names in document order. Walking every block reaches table cells
    // too, and each fragment with an image format adds one entry, so a repeated picture appears
    // twice.
    QStringList names;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                names.append(it.fragment().charFormat().toImageFormat().name());
    return names;
}

// Decodes the picture's stored bytes, as imagebytes returns them, and samples the pixel at (1, 1),
// which lies inside the 8x8 test pictures. That lets a test tell a red picture from a green one
// without knowing its encoding.
QColor pixel(const QTextDocument &doc, const QString &name)
{
    QByteArray kind;
    return QImage::fromData(imagebytes(doc, name, &kind, nullptr)).pixelColor(1, 1);
}

// Always sets the style property, even for 0. The helper in tst_itemtext leaves it out for 0.
QTextCharFormat styled(int n)
{
    QTextCharFormat f;
    f.setProperty(textstyleproperty, n);
    return f;
}

// A document as the editor holds one after opening: text, a picture, a background, the
// style names, and an edit that can be undone.
void fillold(QTextDocument *doc)
{
    // The RTF gives the root frame a background fill, the text "oud" and a red 8x8 PNG. Because
    // each part is present, the open tests can show that each one is replaced or kept.
    QVERIFY(rtfreader::read("{\\rtf1{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn fillColor}{\\sv 65535}}}}}oud{\\pict\\pngblip "
                                + picturebytes(Qt::red, "PNG", QSize(8, 8)).toHex() + "}}",
                            doc));
    // A style-name list that the document does not get from the RTF, so that an open which resets
    // the document can be seen to drop it.
    doc->setProperty(textstylenamesproperty, QStringList{QStringLiteral("Oud")});
    // A typed edit after reading leaves an undo step. An open that replaces the document must
    // clear it, and a refused open must keep it.
    QTextCursor(doc).insertText(QStringLiteral("!"));
    QVERIFY(doc->isUndoAvailable());
}

} // namespace

// QTest runs each private slot as a test function; a slot with a _data companion runs once per row
// of that companion.
class tst_documentfile : public QObject
{
    Q_OBJECT

private slots:
    void openbycontent_data();
    void openbycontent();
    void openreplaceseverything();
    void openrefused_data();
    void openrefused();
    void saveandreopen();
    void savefails_data();
    void savefails();
    void exporthtmllinks();
    void proposedsavename_data();
    void proposedsavename();
    void insertpicturefile_data();
    void insertpicturefile();
};

// The file name's extension never decides the format in these rows; only the bytes do. The
// expected text is what QTextDocument::toPlainText gives, with a newline between blocks.
void tst_documentfile::openbycontent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<fileformat>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("rvf") << "tekst.rvf" << rvfblock << fileformat::rvf << "Koplink";
    QTest::newRow("rtf") << "brief.rtf" << QByteArray("{\\rtf1\\ansi {\\b Kop}\\par tekst}") << fileformat::rtf << "Kop\ntekst";
    // Each table cell is its own block, so the cells add "a" and "b" as separate lines. The
    // picture shows up as U+FFFC after "b".
    QTest::newRow("rtf with table, picture and background")
        << "tabel.rtf"
        << QByteArray("{\\rtf1{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn fillColor}{\\sv 255}}}}}\\qc x\\par"
                      "\\trowd\\cellx1000\\cellx2000 \\pard\\intbl\\qr a\\cell b{\\pict\\pngblip "
                      + picturebytes(Qt::green, "PNG", QSize(8, 8)).toHex() + "}\\cell\\row\\pard een\\par}")
        << fileformat::rtf << "x\na\nb\uFFFC\neen";
    // Named .rvf, but the content is RTF, and the format reported is RTF.
    QTest::newRow("rtf under another name") << "brief.rvf" << QByteArray("{\\rtf1 Kop}") << fileformat::rtf << "Kop";
    // CRLF and LF both become a newline, and the final newline is kept.
    QTest::newRow("utf-8 text") << "notities.txt" << QByteArray("\xC3\xA9\xC3\xA9n\r\ntwee\n") << fileformat::text << "\u00e9\u00e9n\ntwee\n";
    QTest::newRow("utf-8 with byte-order mark") << "a.txt" << QByteArray("\xEF\xBB\xBFz\xE2\x82\xAC") << fileformat::text << "z\u20ac";
    // The length has to be given explicitly, since a QByteArray built from a char pointer alone
    // stops at the first zero byte. FF FE marks little-endian UTF-16.
    QTest::newRow("utf-16 with byte-order mark") << "a.txt" << QByteArray("\xFF\xFEh\0i\0", 6) << fileformat::text << "hi";
    // Bytes that are not valid UTF-8 are expected to be read as Windows-1252, in which 0xE9 is é
    // and 0x80 is the euro sign.
    QTest::newRow("windows-1252 text") << "oud.txt" << QByteArray("caf\xE9 \x80 5") << fileformat::text << "caf\u00e9 \u20ac 5";
    // Leading digits must not be enough to make the content count as RVF.
    QTest::newRow("text that starts with a number") << "lijst.txt" << QByteArray("12 appels\r\nen peren") << fileformat::text
                                                    << "12 appels\nen peren";
    // An empty file opens as an empty text document and is not refused.
    QTest::newRow("empty file") << "leeg.txt" << QByteArray() << fileformat::text << "";
}

void tst_documentfile::openbycontent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(fileformat, format);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(writebytes(path, bytes));
    QTextDocument doc;
    // Preset to a value that the text rows must overwrite.
    fileformat found = fileformat::rvf;
    QString error;
    // On failure, the error text becomes the test's message.
    QVERIFY2(openfile(path, &doc, &found, &error), qPrintable(error));
    QCOMPARE(found, format);
    QCOMPARE(doc.toPlainText(), text);
    if (format != fileformat::text) {
        // The same document as the reader makes.
        QTextDocument direct;
        // QTextDocument has no equality operator. Both documents are therefore written with the
        // same RTF writer, and equal bytes stand for equal documents.
        QVERIFY(loadbytes(bytes, &direct));
        QCOMPARE(rtfwriter::write(doc), rtfwriter::write(direct));
    }
    if (format == fileformat::rvf) {
        // Style numbers and the link's target arrive with the text.
        QCOMPARE(textstyleof(doc.begin().begin().fragment().charFormat()), 1);
        // The second fragment of the first block is the link, "link".
        auto it = doc.begin().begin();
        ++it;
        QCOMPARE(it.fragment().charFormat().anchorHref(), QStringLiteral("http://a.nl/"));
    }
}

// Opening a file must replace the whole previous document: text, pictures, background, style names
// and undo history.
void tst_documentfile::openreplaceseverything()
{
    QTemporaryDir dir;
    QTextDocument doc;
    fillold(&doc);
    // Checks that fillold's background took effect, so the NoBrush check below proves a reset
    // rather than a background that was never set.
    QVERIFY(doc.rootFrame()->frameFormat().background().style() != Qt::NoBrush);

    const QString text = dir.filePath(QStringLiteral("a.txt"));
    QVERIFY(writebytes(text, "nieuw"));
    QString error;
    // A null format pointer is allowed when the caller does not need the format.
    QVERIFY(openfile(text, &doc, nullptr, &error));
    QCOMPARE(doc.toPlainText(), QStringLiteral("nieuw"));
    QCOMPARE(doc.rootFrame()->frameFormat().background().style(), Qt::NoBrush);
    QVERIFY(!doc.property(textstylenamesproperty).isValid());
    // The undo history is cleared, but undo stays enabled for the edits that follow, and the
    // freshly opened document counts as unmodified.
    QVERIFY(!doc.isUndoAvailable());
    QVERIFY(doc.isUndoRedoEnabled());
    QVERIFY(!doc.isModified());

    // An RTF file with its own picture under the same name as the old one: the new picture.
    fillold(&doc);
    const QString rtf = dir.filePath(QStringLiteral("b.rtf"));
    // The old red picture and the new green one end up under the same name in the same document.
    // Only one picture may remain, and it must be the green one.
    QVERIFY(writebytes(rtf, "{\\rtf1 nieuw{\\pict\\pngblip " + picturebytes(Qt::green, "PNG", QSize(8, 8)).toHex() + "}}"));
    QVERIFY(openfile(rtf, &doc, nullptr, &error));
    QCOMPARE(picturenames(doc).size(), 1);
    QCOMPARE(pixel(doc, picturenames(doc).at(0)), QColor(Qt::green));
    QVERIFY(!doc.property(textstylenamesproperty).toStringList().contains(QStringLiteral("Oud")));
}

void tst_documentfile::openrefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // -1 creates nothing at the path.
    QTest::addColumn<qint64>("size"); // > 0: a file of that many zero bytes, -2: a folder
    QTest::addColumn<QString>("message");
    QTest::newRow("picture") << "foto.rtf" << picturebytes(Qt::blue, "PNG", QSize(8, 8)) << qint64(0) << "geen RTF-, RVF- of tekstbestand";
    QTest::newRow("binary") << "data.bin" << QByteArray("\x01\x02\x03\x04\x05\x06", 6) << qint64(0) << "geen RTF-, RVF- of tekstbestand";
    // The "missing" row only checks the start of the error text.
    QTest::newRow("missing") << "weg.rtf" << QByteArray() << qint64(-1) << "Kan";
    QTest::newRow("folder") << "map.rtf" << QByteArray() << qint64(-2) << "geen bestand";
    // One byte over the limit. QFile::resize makes the file that large without writing its
    // contents, so the size alone must cause the refusal.
    QTest::newRow("too large") << "groot.txt" << QByteArray() << maxdocumentbytes + 1 << "te groot";
}

void tst_documentfile::openrefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (size == 0) {
        QVERIFY(writebytes(path, bytes));
    } else if (size == -2) {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (size > 0) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Resizing an empty file fills it with zero bytes up to the given size.
        QVERIFY(f.resize(size));
    }
    QTextDocument doc;
    // The document holds content before the open, so the refusal can be shown to leave all of it
    // untouched.
    fillold(&doc);
    const QString oldtext = doc.toPlainText();
    QString error;
    // A refused open must not write the format out-parameter either.
    fileformat format = fileformat::rvf;
    QVERIFY(!openfile(path, &doc, &format, &error));
    // The error must name both the path and the reason.
    QVERIFY2(error.contains(path) && error.contains(message), qPrintable(error));
    QCOMPARE(doc.toPlainText(), oldtext);
    // The old picture resource survives, still red.
    QCOMPARE(pixel(doc, picturenames(doc).at(0)), QColor(Qt::red));
    QVERIFY(doc.rootFrame()->frameFormat().background().style() != Qt::NoBrush);
    QVERIFY(doc.isUndoAvailable());
    QCOMPARE(format, fileformat::rvf);
}

// Builds a document with a centred heading in style 1, a styled link, a JPEG picture and a blank.
// It saves it as RTF, reopens it and checks each part. It then saves again and expects identical
// bytes.
void tst_documentfile::saveandreopen()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    c.insertText(QStringLiteral("Kop"), styled(1));
    // The new block's character format carries style 0, so the second paragraph does not inherit
    // style 1.
    c.insertBlock(QTextBlockFormat(), styled(0));
    QTextCharFormat link = styled(4);
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("http://a.nl/"));
    c.insertText(QStringLiteral("link"), link);
    c.insertText(QStringLiteral(" "), styled(0));
    const QByteArray jpeg = picturebytes(Qt::blue, "JPEG", QSize(8, 8));
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("foto")), jpeg);
    QTextImageFormat image;
    image.setName(QStringLiteral("foto"));
    c.insertImage(image);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Brief.rtf"));
    QString error;
    QVERIFY2(savertf(doc, path, &error), qPrintable(error));
    QVERIFY(readbytes(path).contains("\\jpegblip"));

    QTextDocument back;
    // Preset to text, so that reading back RTF proves the format was set.
    fileformat format = fileformat::text;
    QVERIFY2(openfile(path, &back, &format, &error), qPrintable(error));
    QCOMPARE(format, fileformat::rtf);
    QCOMPARE(back.toPlainText(), doc.toPlainText());
    // The picture sits inline in the second paragraph and adds no block of its own.
    QCOMPARE(back.blockCount(), 2);
    QTextBlock b = back.begin();
    // The alignment is masked to its horizontal part before it is compared with AlignHCenter.
    QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(textstyleof(b.begin().fragment().charFormat()), 1);
    b = b.next();
    QCOMPARE(b.begin().fragment().charFormat().anchorHref(), QStringLiteral("http://a.nl/"));
    QCOMPARE(textstyleof(b.begin().fragment().charFormat()), 4);
    QCOMPARE(picturenames(back).size(), 1);
    QByteArray kind;
    // The JPEG comes back byte for byte, without re-encoding, and is reported as kind "jpeg".
    QCOMPARE(imagebytes(back, picturenames(back).at(0), &kind, nullptr), jpeg);
    QCOMPARE(kind, QByteArray("jpeg"));
    // Saved again unchanged: the same bytes.
    const QString again = dir.filePath(QStringLiteral("Opnieuw.rtf"));
    QVERIFY(savertf(back, again, &error));
    // Saving the reopened document must give the same bytes as the first save.
    QCOMPARE(readbytes(again), readbytes(path));

    // A text of one empty paragraph in a style other than 0 is not empty, and stays so.
    QVERIFY(writebytes(path, "-8 1 3\r\n1 1 0 0 0 0\r\n\r\n"));
    QVERIFY(openfile(path, &back, &format, &error));
    QCOMPARE(format, fileformat::rvf);
    QCOMPARE(back.toPlainText(), QString());
    // The block has no fragments, so the style sits on the block's character format.
    QCOMPARE(textstyleof(back.begin().charFormat()), 1);
}

// Each row makes the save fail in a different way. In every case the existing file must stay as it
// was.
void tst_documentfile::savefails_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("missing folder") << "missing folder";
    QTest::newRow("disk full") << "disk full";
    // Root writes into read-only folders; the file size limit stops everyone.
    if (geteuid() != 0)
        QTest::newRow("read-only folder") << "read-only folder";
}

void tst_documentfile::savefails()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Brief.rtf"));
    const QByteArray old = "{\\rtf1 oud}";
    QVERIFY(writebytes(path, old));
    QTextDocument doc;
    // 4000 characters, far beyond the 1000-byte file size limit used in the disk-full row.
    doc.setPlainText(QString(4000, QLatin1Char('x')));

    QString error;
    bool saved = true;
    if (how == QLatin1String("missing folder")) {
        path = dir.filePath(QStringLiteral("weg/Brief.rtf"));
        saved = savertf(doc, path, &error);
    } else if (how == QLatin1String("disk full")) {
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit small{rlim_t(1000), limit.rlim_max};
        // With SIGXFSZ ignored, writing past the limit fails with an error instead of ending the
        // process.
        const auto oldhandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        saved = savertf(doc, path, &error);
        // Limit and signal handler are restored before any check, so a failing QVERIFY cannot
        // return with them still in place.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, oldhandler);
    } else {
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        saved = savertf(doc, path, &error);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QVERIFY(!saved);
    // The path in the message uses native separators.
    QVERIFY2(error.contains(QStringLiteral("Kan bestand")) && error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    // The original file at the original path, even in the missing-folder row, whose save went
    // elsewhere.
    QCOMPARE(readbytes(dir.filePath(QStringLiteral("Brief.rtf"))), old);
    // No extra file is left in the folder after the failed save.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Brief.rtf")});
}

// The ampersand in the link target must be escaped in the href attribute. The page title is the
// file's base name without its extension.
void tst_documentfile::exporthtmllinks()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Zie "));
    QTextCharFormat link = styled(4);
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://www.voorbeeld.nl/?a=1&b=2"));
    c.insertText(QStringLiteral("hier"), link);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Brief.html"));
    QString error;
    QVERIFY2(exporthtml(doc, path, &error), qPrintable(error));
    const QByteArray html = readbytes(path);
    QVERIFY(html.contains("href=\"https://www.voorbeeld.nl/?a=1&amp;b=2\""));
    QVERIFY(html.contains(">hier<"));
    QVERIFY(html.contains("<title>Brief</title>"));

    const QString nowhere = dir.filePath(QStringLiteral("weg/Brief.html"));
    // Writing into a folder that does not exist fails, and the error names the full path.
    QVERIFY(!exporthtml(doc, nowhere, &error));
    QVERIFY(error.contains(nowhere));
}

// .rvf and .rtf are kept whatever their case; any other extension becomes .rvf. An empty name
// gives "Untitled.rvf". A dot in a folder name is not an extension, and only the last suffix is
// replaced.
void tst_documentfile::proposedsavename_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("new document") << "" << "Untitled.rvf";
    QTest::newRow("rvf stays") << "/home/juf/Teksten/Brief.rvf" << "/home/juf/Teksten/Brief.rvf";
    QTest::newRow("rtf stays") << "/home/juf/Brief.RTF" << "/home/juf/Brief.RTF";
    QTest::newRow("text") << "/home/juf/notities.txt" << "/home/juf/notities.rvf";
    QTest::newRow("no extension, dotted folder") << "/home/juf/v1.2/Brief" << "/home/juf/v1.2/Brief.rvf";
    QTest::newRow("two dots") << "/home/juf/Brief.oud.txt" << "/home/juf/Brief.oud.rvf";
}

void tst_documentfile::proposedsavename()
{
    QFETCH(QString, opened);
    QFETCH(QString, proposed);
    QCOMPARE(richtext::proposedsavename(opened), proposed);
}

// The bytes decide whether a file is a picture, whatever its name. JPEG is stored as it is, other
// pictures as PNG, and an empty kind means the insert is refused.
void tst_documentfile::insertpicturefile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("kind"); // empty: refused
    QTest::newRow("jpeg keeps its bytes") << "foto.jpg" << picturebytes(Qt::blue, "JPEG", QSize(8, 8)) << QByteArray("jpeg");
    QTest::newRow("png under another name") << "plaatje.txt" << picturebytes(Qt::green, "PNG", QSize(8, 8)) << QByteArray("png");
    QTest::newRow("bitmap stored as png") << "plaatje.bmp" << picturebytes(Qt::green, "BMP", QSize(8, 8)) << QByteArray("png");
    QTest::newRow("text") << "tekst.png" << QByteArray("geen plaatje") << QByteArray();
    // An empty name stands for a path, weg.jpg, that is never written.
    QTest::newRow("missing") << "" << QByteArray() << QByteArray();
}

void tst_documentfile::insertpicturefile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(name.isEmpty() ? QStringLiteral("weg.jpg") : name);
    if (!name.isEmpty())
        QVERIFY(writebytes(path, bytes));

    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("voorna"));
    // Position 4 lies between "voor" and "na", so the expected text shows exactly where the
    // picture went in.
    c.setPosition(4);
    QString error;
    // The return value must be true exactly when a kind is expected.
    QCOMPARE(richtext::insertpicturefile(c, path, &error), !kind.isEmpty());
    if (kind.isEmpty()) {
        QVERIFY2(error.contains(path), qPrintable(error));
        // A refused insert leaves the text unchanged.
        QCOMPARE(doc.toPlainText(), QStringLiteral("voorna"));
        return;
    }
    // The picture becomes one object replacement character at the cursor.
    QCOMPARE(doc.toPlainText(), QStringLiteral("voor") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("na"));
    // Through our RTF and back, the picture is the same.
    QTextDocument back;
    // Writing to RTF and reading back shows that the picture survives storage, not only that it
    // was inserted.
    QVERIFY(rtfreader::read(rtfwriter::write(doc), &back));
    QByteArray found;
    // value(0) yields an empty name instead of failing on an index out of range when no picture
    // came back.
    const QByteArray stored = imagebytes(back, picturenames(back).value(0), &found, nullptr);
    QCOMPARE(found, kind);
    // JPEG bytes must be identical. Other pictures are re-encoded as PNG, so only a decoded pixel
    // is compared.
    if (kind == "jpeg")
        QCOMPARE(stored, bytes);
    else
        QCOMPARE(QImage::fromData(stored).pixelColor(1, 1), QColor(Qt::green));
}

QTEST_MAIN(tst_documentfile)
#include "tst_documentfile.moc"
