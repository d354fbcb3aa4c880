// Pasting and dropping: each kind of clipboard content arrives with its text, styles, links
// and pictures; pictures survive into our RTF; nothing is fetched and nothing oversized or
// broken is taken.
#include "richtext/documentfile.h"
#include "richtext/imagebytes.h"
#include "picturebytes.h"
#include "richtext/mimecontent.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"
#include "richtext/textproperties.h"
#include "tempguide.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QtEndian>

using namespace richtext;

namespace {

// The 32-bit length before a binary block of RVF.
QByteArray le32(qsizetype n)
{
    // The length is narrowed to quint32 and stored low byte first. For example, 300 becomes the
    // bytes 2C 01 00 00.
    char b[4];
    qToLittleEndian(quint32(n), b);
    return QByteArray(b, 4);
}

QByteArray rtfpicture(const QByteArray &png)
{
    // The PNG goes into a \pict\pngblip group as hex, two characters per byte, which the RTF
    // reader is expected to decode again.
    return "{\\pict\\pngblip " + png.toHex() + "}";
}

struct picture
{
    // name is the image format's resource name, image is the decoded picture, and kind is what
    // imagebytes reports for the stored bytes (for example "jpeg").
    QString name;
    QImage image;
    QByteArray kind;
};

// The document's pictures in order, decoded from the bytes it keeps for them.
QVector<picture> picturesof(const QTextDocument &doc)
{
    // The scan walks every block and every fragment. Image fragments become entries, and all other
    // fragments are skipped.
    QVector<picture> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                picture p;
                p.name = it.fragment().charFormat().toImageFormat().name();
                // imagebytes returns the bytes the document keeps under the name and fills in
                // their kind. Bytes that fail to decode give a null image, which the tests reject.
                p.image = QImage::fromData(imagebytes(doc, p.name, &p.kind, nullptr));
                // Neighbouring identical pictures can share one fragment, one character each.
                // Appending once per character counts each of them.
                for (int i = 0; i < it.fragment().length(); ++i)
                    out.append(p);
            }
    return out;
}

// The first link's target and its run's text style.
QString firstlink(const QTextDocument &doc, int *style = nullptr)
{
    // The first anchor in document order wins. With no link the result is an empty string, which
    // matches rows that expect "".
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor()) {
                if (style)
                    *style = textstyleof(it.fragment().charFormat());
                return it.fragment().charFormat().anchorHref();
            }
    return QString();
}

QTextCharFormat linkstyle()
{
    // Style 4 with an underline is the format handed to insertmimedata for addresses and files.
    // insertkinds checks that such links arrive in style 4.
    QTextCharFormat f;
    f.setProperty(textstyleproperty, 4);
    f.setFontUnderline(true);
    return f;
}

// toPlainText shows each picture as this object replacement character, so the expected texts
// contain one per picture.
const QString obj(QChar::ObjectReplacementCharacter);

} // namespace

class tst_mimecontent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void insertkinds_data();
    void insertkinds();
    void caninsert_data();
    void caninsert();
    void stylesandlinksinmidtext();
    void picturessurviveintortf();
    void copiedselectionpastesback();
    void damageddata();

private:
    // The folder and its files are made once in initTestCase and shared by every row. "DIR" in row
    // data is replaced with its path.
    QTemporaryDir m_dir;
};

void tst_mimecontent::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(writebytes(m_dir.filePath(QStringLiteral("foto.jpg")), picturebytes(Qt::blue, "JPEG")));
    // Named as something else: pictures and rich text are known by their content.
    QVERIFY(writebytes(m_dir.filePath(QStringLiteral("plaatje.dat")), picturebytes(Qt::green, "PNG")));
    // The ".txt" file holds RTF. The "local rtf file" row expects it to be read as rich text,
    // giving "Brief".
    QVERIFY(writebytes(m_dir.filePath(QStringLiteral("brief.txt")), "{\\rtf1\\ansi {\\b Brief}\\par}"));
    // The PDF file is not something to read. The "other local file" row expects its file name as
    // text, linked to its path.
    QVERIFY(writebytes(m_dir.filePath(QStringLiteral("notities.pdf")), "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n"));
    // The space in this name is written as %20 in the uri-list row. The row expects the decoded
    // name as linked text, not the file's lines.
    QVERIFY(writebytes(m_dir.filePath(QStringLiteral("12 appels.txt")), "12 appels\r\nen peren\r\n"));
    // This picture is named only by HTML paths and backgrounds. The rows expect it never to be
    // loaded.
    QVERIFY(writebytes(m_dir.filePath(QStringLiteral("geheim.png")), picturebytes(Qt::red, "PNG")));
}

void tst_mimecontent::insertkinds_data()
{
    // Rows give formats and their bytes; "DIR" stands for the test's folder.
    QTest::addColumn<QStringList>("types");
    // The payloads pair with types by index: payloads[i] is the data for types[i].
    QTest::addColumn<QByteArrayList>("payloads");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QString>("href");

    const QByteArray rvf = "-8 1 3\r\n1 1 0 0 0 0\r\nKop\r\n4 1 -1 1 0 \"http://a.nl/\"\r\nlink\r\n";
    const QByteArray png = picturebytes(Qt::green, "PNG");
    // The HTML carries one embedded data: picture plus a web address, a path and a file URL to
    // geheim.png, and table backgrounds. The row expects one picture only and no background URL.
    const QByteArray html = "<p>Hallo <a href=\"http://a.nl/\">link</a><img src=\"data:image/png;base64," + png.toBase64()
        + "\"><img src=\"http://voorbeeld.invalid/x.png\"><img src=\"DIR/geheim.png\"><img src=\"file://DIR/geheim.png\"></p>"
          "<table background=\"DIR/geheim.png\"><tr><td background=\"DIR/geheim.png\"></td></tr></table>";

    QTest::newRow("rvf") << QStringList{"application/x-routello-rvf"} << QByteArrayList{rvf} << true << "Koplink" << 0 << "http://a.nl/";
    QTest::newRow("rvf from a windows program") << QStringList{"application/x-qt-windows-mime;value=\"RichView Format\""}
                                                << QByteArrayList{rvf} << true << "Koplink" << 0 << "http://a.nl/";
    QTest::newRow("rtf with link and picture")
        << QStringList{"text/rtf", "text/plain"}
        << QByteArrayList{"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://a.nl/\"}{\\fldrslt link}} a" + rtfpicture(png) + "b}", "link ab"}
        << true << "link a" + obj + "b" << 1 << "http://a.nl/";
    // HTML is listed first here, yet the RTF is the one taken, so the choice follows the format
    // and not the order.
    QTest::newRow("rtf preferred over html") << QStringList{"text/html", "application/rtf"}
                                             << QByteArrayList{"<b>html</b>", "{\\rtf1 rtf}"} << true << "rtf" << 0 << "";
    QTest::newRow("html: only pictures it carries") << QStringList{"text/html"} << QByteArrayList{html} << true
                                                    << "Hallo link" + obj + "\n\n" << 1 << "http://a.nl/";
    // An HTML whose only picture is a web address gives way to the image/png data in the same
    // drop, which yields one picture.
    QTest::newRow("html naming a web picture gives way to the picture")
        << QStringList{"text/html", "image/png"}
        << QByteArrayList{"<img src=\"https://voorbeeld.invalid/foto.png\">", png} << true << obj << 1 << "";
    QTest::newRow("png") << QStringList{"image/png"} << QByteArrayList{png} << true << obj << 1 << "";
    QTest::newRow("jpeg") << QStringList{"image/jpeg"} << QByteArrayList{picturebytes(Qt::blue, "JPEG")} << true << obj << 1 << "";
    QTest::newRow("bmp") << QStringList{"image/bmp"} << QByteArrayList{picturebytes(Qt::blue, "BMP")} << true << obj << 1 << "";
    // A web address arrives as its own text and as the link target.
    QTest::newRow("web address") << QStringList{"text/uri-list"} << QByteArrayList{"https://www.voorbeeld.nl/pagina?a=1\r\n"}
                                 << true << "https://www.voorbeeld.nl/pagina?a=1" << 0 << "https://www.voorbeeld.nl/pagina?a=1";
    // The two files give two pictures, one per line. "plaatje.dat" counts as a picture because of
    // its content, not its name.
    QTest::newRow("local picture files") << QStringList{"text/uri-list"}
                                         << QByteArrayList{"file://DIR/foto.jpg\r\nfile://DIR/plaatje.dat\r\n"}
                                         << true << obj + "\n" + obj << 2 << "";
    QTest::newRow("local rtf file") << QStringList{"text/uri-list"} << QByteArrayList{"file://DIR/brief.txt\r\n"}
                                    << true << "Brief" << 0 << "";
    // After "DIR" is replaced, the expected link target is the file's plain path, and its file
    // name is the text.
    QTest::newRow("other local file") << QStringList{"text/uri-list"} << QByteArrayList{"file://DIR/notities.pdf\r\n"}
                                      << true << "notities.pdf" << 0 << "DIR/notities.pdf";
    QTest::newRow("text file that starts with a number") << QStringList{"text/uri-list"}
                                                         << QByteArrayList{"file://DIR/12%20appels.txt\r\n"}
                                                         << true << "12 appels.txt" << 0 << "DIR/12 appels.txt";
    // The expected text shows "\r\n" becoming "\n", the tab kept and the \x01 control character
    // dropped.
    QTest::newRow("text") << QStringList{"text/plain"} << QByteArrayList{"een\r\ntwee\x01\tdrie"} << true << "een\ntwee\tdrie" << 0 << "";
    QTest::newRow("broken rtf falls back to text") << QStringList{"text/rtf", "text/plain"}
                                                   << QByteArrayList{"{\\rtf1 {\\*\\gone}}", "tekst"} << true << "tekst" << 0 << "";
    // maxdocumentbytes characters of filler plus the RTF wrapper go over the limit, so the
    // plain-text alternative "klein" is inserted.
    QTest::newRow("oversized rtf falls back to text")
        << QStringList{"text/rtf", "text/plain"}
        << QByteArrayList{"{\\rtf1 " + QByteArray(maxdocumentbytes, 'x') + "}", "klein"} << true << "klein" << 0 << "";
    // Bad RTF with no alternative is refused: the call returns false and the document stays empty.
    QTest::newRow("garbage rtf") << QStringList{"text/rtf"} << QByteArrayList{"geen rtf"} << false << "" << 0 << "";
    QTest::newRow("garbage picture") << QStringList{"image/png"} << QByteArrayList{"\x89PNG\r\n\x1a\nkapot"} << false << "" << 0 << "";
    // Shown as text, never made a link.
    QTest::newRow("script address") << QStringList{"text/uri-list"} << QByteArrayList{"javascript:alert(1)\r\n"}
                                    << true << "javascript:alert(1)" << 0 << "";
    QTest::newRow("unknown") << QStringList{"application/octet-stream"} << QByteArrayList{"\x01\x02"} << false << "" << 0 << "";
}

void tst_mimecontent::insertkinds()
{
    QFETCH(QStringList, types);
    QFETCH(QByteArrayList, payloads);
    QFETCH(bool, taken);
    QFETCH(QString, text);
    QFETCH(int, pictures);
    QFETCH(QString, href);

    QMimeData data;
    for (qsizetype i = 0; i < types.size(); ++i)
        data.setData(types[i], QByteArray(payloads[i]).replace("DIR", m_dir.path().toUtf8()));
    // The expected href is the raw path, not percent-encoded. For example, "DIR/12 appels.txt"
    // keeps its space.
    href.replace(QLatin1String("DIR"), m_dir.path());

    QTextDocument doc;
    QTextCursor cursor(&doc);
    // The return value tells whether any content was taken. The rows compare it with "taken".
    QCOMPARE(insertmimedata(cursor, data, linkstyle()), taken);
    QCOMPARE(doc.toPlainText(), text);
    const QVector<picture> found = picturesof(doc);
    QCOMPARE(found.size(), pictures);
    for (const picture &p : found)
        QVERIFY2(!p.image.isNull(), qPrintable(p.name));
    // No picture is named that would be loaded from elsewhere when the text is drawn.
    for (const QTextFormat &f : doc.allFormats())
        QVERIFY(!f.hasProperty(QTextFormat::BackgroundImageUrl));
    // The value starts at -1, so a row whose link reports no style is still told apart from style
    // 0.
    int style = -1;
    QCOMPARE(firstlink(doc, &style), href);
    // Addresses and files arrive in the link style; a link read from rich text keeps its own.
    if (types == QStringList{"text/uri-list"} && !href.isEmpty())
        QCOMPARE(style, 4);
    // Refused content must leave no undo step, so the document is untouched, not merely emptied
    // again.
    if (!taken)
        QVERIFY(doc.isUndoAvailable() == false);
}

void tst_mimecontent::caninsert_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("rvf") << "application/x-routello-rvf" << true;
    QTest::newRow("rtf") << "text/rtf" << true;
    QTest::newRow("html") << "text/html" << true;
    QTest::newRow("jpeg") << "image/jpeg" << true;
    QTest::newRow("addresses") << "text/uri-list" << true;
    QTest::newRow("text") << "text/plain" << true;
    QTest::newRow("other") << "application/octet-stream" << false;
}

void tst_mimecontent::caninsert()
{
    QFETCH(QString, type);
    QFETCH(bool, accepted);
    QMimeData data;
    // The payload "x" does not matter. Acceptance depends on the type alone and must agree with
    // acceptedmimetypes.
    data.setData(type, "x");
    QCOMPARE(richtext::caninsert(data), accepted);
    QCOMPARE(acceptedmimetypes().contains(type), accepted);
}

void tst_mimecontent::stylesandlinksinmidtext()
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertText(QStringLiteral("voorna"));
    // Position 4 lies between "voor" and "na", so the pasted text must land in the middle: "voor"
    // + "Koplink" + "na".
    cursor.setPosition(4);
    QMimeData data;
    // Style numbers come from RTF character styles \cs(10 + n).
    data.setData(QStringLiteral("text/rtf"),
                 "{\\rtf1{\\stylesheet{\\*\\cs11 Heading;}{\\*\\cs14 Jump 1;}}{\\cs11 Kop}"
                 "{\\field{\\*\\fldinst HYPERLINK \"http://a.nl/\"}{\\fldrslt {\\cs14 link}}}}");
    QVERIFY(insertmimedata(cursor, data, linkstyle()));
    QCOMPARE(doc.toPlainText(), QStringLiteral("voorKoplinkna"));
    QTextCursor at(&doc);
    // A cursor's charFormat is that of the character before it. Position 6 gives the "o" of "Kop",
    // whose \cs11 maps to style 1.
    at.setPosition(6);
    QCOMPARE(textstyleof(at.charFormat()), 1);
    int style = 0;
    QCOMPARE(firstlink(doc, &style), QStringLiteral("http://a.nl/"));
    QCOMPARE(style, 4);

    // One paste is one undo step.
    doc.undo();
    // A single undo removes the whole paste, heading and link together.
    QCOMPARE(doc.toPlainText(), QStringLiteral("voorna"));

    // Typing after a dropped address is plain text again.
    QMimeData address;
    // setUrls puts the address on the clipboard as a text/uri-list.
    address.setUrls({QUrl(QStringLiteral("https://a.nl/"))});
    QTextCursor end(&doc);
    end.movePosition(QTextCursor::End);
    QVERIFY(insertmimedata(end, address, linkstyle()));
    // insertText uses the format the cursor has after the drop. The check below shows that this
    // format is neither a link nor styled.
    end.insertText(QStringLiteral(" verder"));
    QTextCursor last(&doc);
    last.movePosition(QTextCursor::End);
    QVERIFY(!last.charFormat().isAnchor());
    QCOMPARE(textstyleof(last.charFormat()), 0);
}

void tst_mimecontent::picturessurviveintortf()
{
    // The document already has a picture under the name our reader gives a first picture.
    QTextDocument doc;
    // The red picture gets the name the reader gives a document's first picture. The pasted
    // pictures, whose own reads would give that same name, must not replace it.
    QVERIFY(rtfreader::read("{\\rtf1 oud" + rtfpicture(picturebytes(Qt::red, "PNG")) + "}", &doc));
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);

    QMimeData rtf;
    rtf.setData(QStringLiteral("text/rtf"), "{\\rtf1 " + rtfpicture(picturebytes(Qt::green, "PNG")) + "}");
    QVERIFY(insertmimedata(cursor, rtf, linkstyle()));
    QMimeData html;
    // The width of 30 asked for here is checked again after the RTF round trip.
    html.setHtml(QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"30\" height=\"20\">")
                     .arg(QString::fromLatin1(picturebytes(Qt::blue, "PNG").toBase64())));
    QVERIFY(insertmimedata(cursor, html, linkstyle()));
    QMimeData jpeg;
    // A 16x16 JPEG is used. Its exact bytes are compared after the round trip below.
    const QByteArray jpegbytes = picturebytes(Qt::yellow, "JPEG", QSize(16, 16));
    jpeg.setData(QStringLiteral("image/jpeg"), jpegbytes);
    QVERIFY(insertmimedata(cursor, jpeg, linkstyle()));

    QTextDocument back;
    // Writing to RTF and reading back proves that every picture's bytes reach the written file.
    QVERIFY(rtfreader::read(rtfwriter::write(doc), &back));
    const QVector<picture> pictures = picturesof(back);
    QCOMPARE(pictures.size(), 4);
    QCOMPARE(pictures[0].image.pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(pictures[1].image.pixelColor(1, 1), QColor(Qt::green));
    QCOMPARE(pictures[2].image.pixelColor(1, 1), QColor(Qt::blue));
    // The JPEG keeps its kind and its exact bytes, so it is stored as it came and is not encoded
    // again.
    QCOMPARE(pictures[3].kind, QByteArray("jpeg"));
    QByteArray kind;
    QCOMPARE(imagebytes(back, pictures[3].name, &kind, nullptr), jpegbytes);
    // The size the HTML asked for is kept.
    for (auto it = back.begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().toImageFormat().name() == pictures[2].name)
            QCOMPARE(it.fragment().charFormat().toImageFormat().width(), 30.0);
}

void tst_mimecontent::copiedselectionpastesback()
{
    QTextDocument source;
    QVERIFY(rtfreader::read("{\\rtf1{\\stylesheet{\\*\\cs11 Heading;}}{\\cs11 Kop} "
                            "{\\field{\\*\\fldinst HYPERLINK \"http://a.nl/\"}{\\fldrslt link}}"
                            + rtfpicture(picturebytes(Qt::green, "PNG")) + " staart}",
                            &source));
    QTextCursor selection(&source);
    selection.setPosition(0);
    // The selection runs from the start to just before " staart", so it covers "Kop link" and the
    // picture.
    selection.setPosition(source.toPlainText().indexOf(QStringLiteral(" staart")), QTextCursor::KeepAnchor);
    const std::unique_ptr<QMimeData> data = mimedatafromselection(selection);
    QVERIFY(data->hasFormat(QStringLiteral("text/rtf")));
    // The plain-text form has the picture's object character left out.
    QCOMPARE(data->text(), QStringLiteral("Kop link"));

    // Into another document, and from its HTML alone (as another program would take it).
    for (const bool htmlonly : {false, true}) {
        QMimeData taken;
        if (htmlonly)
            taken.setHtml(data->html());
        else
            taken.setData(QStringLiteral("text/rtf"), data->data(QStringLiteral("text/rtf")));
        QTextDocument target;
        QTextCursor cursor(&target);
        QVERIFY(insertmimedata(cursor, taken, linkstyle()));
        // Qt reads the line end before </body> of a pre-wrap page as a blank.
        QCOMPARE(target.toPlainText().trimmed(), QStringLiteral("Kop link") + obj);
        const QVector<picture> pictures = picturesof(target);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures[0].image.pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(firstlink(target), QStringLiteral("http://a.nl/"));
        // Only the RTF pass expects style 1 on "Kop", since the HTML is not expected to carry
        // style numbers.
        if (!htmlonly)
            QCOMPARE(textstyleof(target.begin().begin().fragment().charFormat()), 1);
    }

    // Qt's own copy gives HTML that names the document's pictures: pasted into the same
    // document they are kept, into another they are left out and nothing is looked up.
    QMimeData qtcopy;
    // Qt's own HTML refers to pictures by their resource names in the source document, not by
    // embedded bytes.
    qtcopy.setHtml(selection.selection().toHtml());
    QTextCursor end(&source);
    end.movePosition(QTextCursor::End);
    QVERIFY(insertmimedata(end, qtcopy, linkstyle()));
    const QVector<picture> pictures = picturesof(source);
    // Pasted back into the source, the named resource exists, so there are now two green pictures.
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(pictures[1].image.pixelColor(0, 0), QColor(Qt::green));
    QTextDocument other;
    QTextCursor cursor(&other);
    QVERIFY(insertmimedata(cursor, qtcopy, linkstyle()));
    // In another document the name matches nothing, so only the text arrives and no object
    // character appears.
    QCOMPARE(other.toPlainText(), QStringLiteral("Kop link"));
}

void tst_mimecontent::damageddata()
{
    // Every format we take, with cut-off and scrambled versions of real content: whatever is
    // taken leaves a sound document, and nothing crashes.
    const QByteArray png = picturebytes(Qt::green, "PNG");
    const QByteArray rtf = "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://a.nl/\"}{\\fldrslt link}}" + rtfpicture(png)
        + "\\trowd\\cellx1000 \\pard\\intbl a\\cell\\row}";
    // The backgrounds point at a local system file. Damaged versions of this HTML must not load it
    // either.
    const QByteArray html = "<table><tr><td background=\"/etc/hostname\">a<img src=\"data:image/png;base64," + png.toBase64()
        + "\"></td></tr></table><p style=\"background-image:url(/etc/hostname)\">b</p>";
    const QByteArray uris = "file://" + m_dir.path().toUtf8() + "/foto.jpg\r\nhttps://a.nl/\r\n";
    const QByteArray jpeg = picturebytes(Qt::blue, "JPEG");
    const QList<QPair<QString, QByteArray>> samples{
        {QString::fromLatin1(rvfmimetype), "-8 1 3\r\n1 1 0 0 0 0\r\nKop\r\n-3 3 -1 1 2 0 0\r\n\r\nTPNGObject\r\n" + le32(png.size()) + png},
        {"text/rtf", rtf}, {"text/html", html}, {"image/png", png}, {"image/jpeg", jpeg},
        {"text/uri-list", uris}, {"text/plain", "een\r\ntwee"}};
    // A fixed seed makes each damaged sample the same on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (const auto &[type, bytes] : samples) {
        for (int round = 0; round < 40; ++round) {
            // bounded(size + 1) yields 0 to size. The prefix therefore ranges from empty to the
            // whole sample.
            QByteArray damaged = bytes.left(random.bounded(bytes.size() + 1));
            // Odd rounds also overwrite 8 random bytes. Empty data is skipped, since it has no
            // position to pick.
            if (round % 2 == 1 && !damaged.isEmpty())
                for (int k = 0; k < 8; ++k)
                    damaged[random.bounded(damaged.size())] = char(random.bounded(256));
            QMimeData data;
            data.setData(type, damaged);
            QTextDocument doc;
            QTextCursor cursor(&doc);
            // With the cursor between "a" and "b", anything inserted must stay between them, which
            // the startsWith and endsWith checks verify.
            cursor.insertText(QStringLiteral("ab"));
            cursor.setPosition(1);
            // Whether the content was taken is not checked. Only the resulting document is judged.
            insertmimedata(cursor, data, linkstyle());
            const QString text = doc.toPlainText();
            QVERIFY2(text.startsWith(QLatin1Char('a')) && text.endsWith(QLatin1Char('b')), qPrintable(type));
            for (const picture &p : picturesof(doc))
                QVERIFY2(!p.image.isNull(), qPrintable(type));
            // The writer must still produce output for whatever document the damaged input left.
            QVERIFY(!rtfwriter::write(doc).isEmpty());
        }
    }
}

QTEST_MAIN(tst_mimecontent)
#include "tst_mimecontent.moc"
