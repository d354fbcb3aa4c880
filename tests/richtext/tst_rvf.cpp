// RVF blocks as the component writes them: the fixtures of tests/fixtures/richtext/rvf and
// blocks built here from the same grammar (header lines, binary blocks of a 32-bit length,
// style records of a name line and a bare collection), each compared with the document the
// component builds from it; damaged blocks keep what was read before the damage.
#include "richtext/rvfreader.h"
#include "richtext/textproperties.h"

#include "testpaths.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QtEndian>

using namespace richtext;

namespace {

// Pieces of Delphi's binary streaming.
QByteArray shortstr(const QByteArray &s) { return char(s.size()) + s; }
// A property is its name as a short string followed by value bytes that already carry their own
// tag, so prop adds no encoding of its own. Because shortstr writes a single length byte, names
// and strings must stay under 256 bytes.
QByteArray prop(const QByteArray &name, const QByteArray &value) { return shortstr(name) + value; }
// vastring and vaident differ only in the leading tag byte. Here vastring carries StyleName and
// FontName text, and vaident carries named constants such as clBlue, rvaCenter and
// RUSSIAN_CHARSET.
QByteArray vastring(const QByteArray &s) { return '\x06' + shortstr(s); }
QByteArray vaident(const QByteArray &s) { return '\x07' + shortstr(s); }
// A set is its tag, each element as a short string, then a zero byte that ends it. vaset({}) would
// be just the tag and the terminator.
QByteArray vaset(const QList<QByteArray> &elements)
{
    QByteArray out("\x0B");
    for (const QByteArray &e : elements)
        out += shortstr(e);
    return out + '\0';
}
// char(v) keeps only the low 8 bits, so callers pass small values such as 28, 3, 24, row and
// column counts, and spans.
QByteArray vaint8(int v) { return QByteArray("\x02") + char(v); }
// A single tag byte with no payload, used as the value of Jump.
const QByteArray vatrue("\x09");

// Writes little-endian whatever the host order is; le32(25), for example, is the bytes 19 00 00
// 00.
QByteArray le32(quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

// A binary block: 32-bit length and the bytes, nothing after.
QByteArray binary(const QByteArray &bytes) { return le32(quint32(bytes.size())) + bytes; }

// A bare collection as TWriter.WriteCollection writes it.
QByteArray collection(const QList<QByteArray> &items)
{
    // Each item is a marker byte, its properties and a closing zero, and one more zero ends the
    // list. collection({}) is therefore the two bytes 0E 00, the same bytes used directly for
    // empty Tabs and for the default empty list collection.
    QByteArray out("\x0E");
    for (const QByteArray &i : items)
        out += '\x01' + i + '\0';
    return out + '\0';
}

// This font property is appended to every text style record, so each style names Arial.
const QByteArray arial = prop("FontName", vastring("Arial"));

// The legacy editor's text styles; `extra` is appended to style 1's properties.
QByteArray textstyles(const QByteArray &extra = {})
{
    // Six styles, indexed 0 to 5, match the {N} numbers in the expected strings. Style 1 is bold
    // blue, style 3 carries RUSSIAN_CHARSET, and styles 4 and 5 are jumps. Style 5's SizeDouble of
    // 28 shows up as 14 points in stylesheets().
    return collection({
        prop("StyleName", vastring("Normal text")) + arial,
        prop("StyleName", vastring("Heading")) + arial + prop("Style", vaset({"fsBold"}))
            + prop("Color", vaident("clBlue")) + extra,
        prop("StyleName", vastring("Subheading")) + arial + prop("Style", vaset({"fsBold"}))
            + prop("Color", vaident("clNavy")),
        prop("StyleName", vastring("Keywords")) + arial + prop("Style", vaset({"fsItalic"}))
            + prop("Color", vaident("clMaroon")) + prop("Charset", vaident("RUSSIAN_CHARSET")),
        prop("StyleName", vastring("Jump 1")) + arial + prop("Style", vaset({"fsUnderline"}))
            + prop("Color", vaident("clGreen")) + prop("Jump", vatrue),
        prop("StyleName", vastring("Jump 2")) + arial + prop("Style", vaset({"fsUnderline"}))
            + prop("Color", vaident("clGreen")) + prop("Jump", vatrue) + prop("SizeDouble", vaint8(28)),
    });
}

// Paragraph style 1 is centred and its default text style is 3.
QByteArray parastyles()
{
    // The Tabs value is an empty collection written inline, identical to collection({}).
    const QByteArray tabs = prop("Tabs", QByteArray("\x0E\x00", 2));
    // Paragraph style 0 sets nothing. Paragraph style 1's DefStyleNo of 3 is why items of style
    // 2147483647 in paragraph 1 come out as {3} in the DefStyleNo row.
    return collection({
        prop("StyleName", vastring("Paragraph Style")) + tabs,
        prop("StyleName", vastring("Centered")) + prop("Alignment", vaident("rvaCenter")) + tabs
            + prop("DefStyleNo", vaint8(3)),
    });
}

// A style record of `kind`: the style component's name, then the collection.
QByteArray stylerecord(int kind, const QByteArray &styles, bool binarymode = true)
{
    // In binary mode the fifth header field is 2 and the collection follows as a length-prefixed
    // block. Otherwise it is 0 and the bytes follow as one uppercase hex line ending in CRLF. The
    // last field is the kind: preamble uses 1 for text, 2 for paragraph and 4 for list styles.
    if (binarymode)
        return "-9 2 0 0 2 0 " + QByteArray::number(kind) + "\r\nRVStyle1\r\n" + binary(styles);
    return "-9 2 0 0 0 0 " + QByteArray::number(kind) + "\r\nRVStyle1\r\n" + styles.toHex().toUpper() + "\r\n";
}

// The body is two 32-bit values (0 and 25), six 32-bit margins and a trailing zero byte, 33 bytes
// in all. binary() therefore prefixes it with le32(33).
QByteArray layout()
{
    QByteArray body = le32(0) + le32(25);
    for (int m : {5, 5, 5, 5, 0, 0})
        body += le32(quint32(m));
    return "-9 2 0 0 2 0 3\r\n\r\n" + binary(body + '\0');
}

// What the legacy editor writes before the items.
QByteArray preamble(const QByteArray &version = "-8 1 3", const QByteArray &texts = textstyles(),
                    const QByteArray &lists = QByteArray("\x0E\x00", 2))
{
    // The order is the version line, a -7 background line, then text, paragraph and list style
    // records, then the layout record. Callers vary only the version, the text collection and the
    // list collection.
    return version + "\r\n-7 0 -1 0 0 0 0 16777215\r\n" + stylerecord(1, texts) + stylerecord(2, parastyles())
        + stylerecord(4, lists) + layout();
}

// Each UTF-16 unit is written low byte first, and U+2029 is appended as the terminator. "één" thus
// becomes 8 bytes: three characters plus the separator, two bytes each.
QByteArray utf16(const QString &s)
{
    QByteArray out;
    for (QChar c : s + QChar(0x2029)) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

// Dropping the two terminator bytes before hex-encoding leaves a bare hex line; "ü" (U+00FC)
// becomes "FC00".
QByteArray hexutf16(const QString &s)
{
    QByteArray u = utf16(s);
    u.chop(2);
    return u.toHex().toUpper();
}

// A fixed picture payload, used raw inside binary blocks and hex-encoded in the text-mode row.
QByteArray bmp()
{
    return QByteArray::fromHex("424D3A0000000000000036000000280000000100000001000000010018000000000004"
                               "000000130B0000130B000000000000000000000000FF00");
}

// A table wrapper stream: `cells` of colspan, rowspan and nested RVF, row-major.
struct tablecell
{
    // A value of 3 here also makes tablestream drop the inner length before the nested document.
    int colspan;
    int rowspan;
    // The cell's nested RVF document, written with or without its own version line as each caller
    // chooses.
    QByteArray rvf;
};

// Builds a serialized table component that tablerecord wraps in a binary block. The tables test
// cuts its tail to check recovery from damage inside it.
QByteArray tablestream(int rows, int columns, const QList<tablecell> &cells)
{
    // The stream opens with the TPF0 signature, the class name and an empty component name, so a
    // component header comes before any table property.
    QByteArray s = "TPF0" + shortstr("TRVTableSW") + shortstr("") + prop("T.BorderWidth", vaint8(1));
    // The C property carries the row and column counts as int8 values, then a byte that opens the
    // cell list ended below.
    s += shortstr("C") + vaint8(rows) + vaint8(columns) + '\x01';
    for (const tablecell &c : cells) {
        // Cells are listed row-major. Each starts with its spans, then TD as the class name and an
        // empty name.
        s += vaint8(c.colspan) + vaint8(c.rowspan) + shortstr("TD") + shortstr("");
        // After the colour, C.Data is a tagged binary value. For ordinary cells its payload is
        // binary(rvf), so two lengths precede the nested document.
        s += prop("C.Color", vaident("clWhite"));
        // The nested document after its own length, or (a cell of colspan 3) without it.
        s += prop("C.Data", '\x0A' + binary(c.colspan == 3 ? c.rvf : binary(c.rvf)));
        // Two zero bytes close each cell record before the next one starts.
        s += QByteArray(2, '\0');
    }
    s += '\0';                               // end of the cell list
    s += prop("RowVAlign", QByteArray("\x01\x02\x00\x02\x00\x02\x00\x00", 8)); // a list after C
    // Two final zero bytes close the stream after RowVAlign. They are the bytes the tables test's
    // truncation removes among others.
    return s + QByteArray(2, '\0');
}

// The table record is a -60 header, an empty line, a line holding 1, then the stream as one binary
// block. Its length is computed from whatever stream is passed, so a pre-truncated stream still
// has a consistent outer length.
QByteArray tablerecord(const QByteArray &stream)
{
    return "-60 3 0 0 2 0 \r\n\r\n1\r\n" + binary(stream);
}

// qFatal stops the whole test run rather than failing one row, since a missing fixture means the
// build tree is wrong.
QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(FIXTURES_DIR "/richtext/rvf/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

// The document in the fixtures' notation: paragraphs joined by " ¶ ", "<pN>" for paragraph
// style N, "[hr]" for a horizontal line; runs as text{style} or text{style>href}, "#name" for
// an anchor name, ⏎ for a line break, → for a tab, [img] or [img WxH] for a picture.
QString describe(const QTextDocument &doc)
{
    QStringList paragraphs;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString p;
        // intProperty returns 0 when the property is absent, so paragraph style 0 and blocks
        // without a style both print no <pN> tag.
        if (const int para = b.blockFormat().intProperty(parastyleproperty))
            p += QStringLiteral("<p%1>").arg(para);
        // [hr] comes from this block property alone, so a block that holds only the ruler prints
        // as "[hr]".
        if (b.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            p += QStringLiteral("[hr]");
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // A size is printed only when the width is positive. A picture read without size hints
            // prints just [img], as in fixture 01.
            if (f.isImageFormat()) {
                const QTextImageFormat image = f.toImageFormat();
                p += image.width() > 0 ? QStringLiteral("[img %1x%2]").arg(image.width()).arg(image.height())
                                       : QStringLiteral("[img]");
            } else {
                QString text = it.fragment().text();
                // Line breaks inside a paragraph appear as U+2028 in the fragment text, and tabs
                // as '\t'. Mapping them to visible symbols keeps expected strings on one line.
                text.replace(QChar::LineSeparator, QChar(0x23CE));
                text.replace(QLatin1Char('\t'), QChar(0x2192));
                // Every text run prints its style number, even 0. Adjacent text with equal formats
                // is one fragment, so "midden nog{3}" is one run, not two.
                p += text + QLatin1Char('{') + QString::number(textstyleof(f));
                // A link needs both the anchor flag and a non-empty href, so a bare 0 tag prints
                // as "nergens{4}" with no arrow.
                if (f.isAnchor() && !f.anchorHref().isEmpty())
                    p += QLatin1Char('>') + f.anchorHref();
                p += QLatin1Char('}');
            }
            // Anchor names follow the fragment they sit on, image or text, as in "Heading{1}#top"
            // and "spring{4>#doel}#hier".
            for (const QString &name : f.anchorNames())
                p += QLatin1Char('#') + name;
        }
        paragraphs.append(p);
    }
    // An empty block contributes an empty string, giving two spaces between separators, as in
    // "before{0} ¶  ¶ after{0}".
    return paragraphs.join(QStringLiteral(" ¶ "));
}

// The reader's return value is ignored here, for tests where only the partial document matters.
QString read(const QByteArray &block)
{
    QTextDocument doc;
    rvfreader::read(block, &doc);
    return describe(doc);
}

// NoBrush maps to an invalid QColor, so comparing with QColor() checks that no background was set.
QColor background(const QTextDocument &doc)
{
    const QBrush b = doc.rootFrame()->frameFormat().background();
    return b.style() == Qt::NoBrush ? QColor() : b.color();
}

} // namespace

// The slots with a _data partner are data-driven. The others each build their inputs inline.
class tst_rvf : public QObject
{
    Q_OBJECT

private slots:
    void fixtures_data();
    void fixtures();
    void fixturelooks();
    void items_data();
    void items();
    void stylesheets();
    void tables();
    void lists();
    void damaged_data();
    void damaged();
    void truncatedandflipped();
};

void tst_rvf::fixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    QTest::newRow("01 preamble, link, picture") << "01-basic-link-picture.rvf"
        << "Heading{1} ¶ See {0}example{4>http://example.com/}.{0} ¶ [img]";
    // The middle line of this fixture yields an empty paragraph.
    QTest::newRow("02 three lines, three paragraphs") << "02-grouped-paragraphs.rvf"
        << "First paragraph{0} ¶  ¶ Third paragraph{0}";
    QTest::newRow("03 line break in the paragraph") << "03-soft-line-break.rvf"
        << "first line⏎second line{0} ¶ <p1>next paragraph{0}";
    // In the last paragraph, the tab and y form one run in style 3 apart from x in style 0.
    QTest::newRow("04 tabs by ParaNo, in their own style") << "04-tabs.rvf"
        << "before{0} ¶ →tab started this paragraph{0} ¶ x{0}→y{3}";
    QTest::newRow("05 picture with extra lines") << "05-picture-extra-lines.rvf"
        << "before{0} ¶ [img 20x20] ¶ after{0}";
    QTest::newRow("06 UTF-16 strings, version 1.3.1") << "06-unicode-binary-mode.rvf"
        << "Über{1} ¶ Ωmega{1} ansi after{0}";
    QTest::newRow("07 hex UTF-16 in text mode") << "07-unicode-text-mode.rvf" << "Über{1} ¶ ansi{0}";
    QTest::newRow("08 control skipped by its extent") << "08-control-binary.rvf" << "before{0} ¶  ¶ after{0}";
    QTest::newRow("09 table without cells skipped") << "09-table-skip.rvf" << "before{0} ¶  ¶ after{0}";
    // The checkpoint becomes an anchor name on the heading run, and the break becomes its own [hr]
    // paragraph.
    QTest::newRow("10 checkpoint, break, hex styles") << "10-checkpoint-break-hex-styles.rvf"
        << "Heading{1}#top ¶ [hr] ¶ below the line{0}";
    // Text that looks like hex digits is still read as text after the background record.
    QTest::newRow("11 background of no lines") << "11-background-then-hexlike-text.rvf" << "ABBA{0} ¶ second{0}";
}

void tst_rvf::fixtures()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QTextDocument doc;
    // Fixtures are well formed, so read must report success here, unlike in damaged().
    QVERIFY(rvfreader::read(fixture(file), &doc));
    QCOMPARE(describe(doc), expected);
}

void tst_rvf::fixturelooks()
{
    // 01: styles and background from the block's own records, the picture's pixel, margins.
    QTextDocument doc;
    QVERIFY(rvfreader::read(fixture("01-basic-link-picture.rvf"), &doc));
    const QTextCharFormat heading = doc.begin().begin().fragment().charFormat();
    // Weight is compared with >= DemiBold rather than equal to Bold, so any bold-like weight
    // passes.
    QVERIFY(heading.fontWeight() >= QFont::DemiBold);
    QCOMPARE(heading.foreground().color(), QColor(0, 0, 255));
    QCOMPARE(heading.fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
    QCOMPARE(background(doc), QColor(255, 255, 255));
    QCOMPARE(doc.rootFrame()->frameFormat().leftMargin(), 5.0);
    // The image format's name is the resource URL. The resource holds the picture's bytes, which
    // QImage::fromData decodes to check the top-left pixel.
    const QTextImageFormat picture = doc.lastBlock().begin().fragment().charFormat().toImageFormat();
    const QVariant bytes = doc.resource(QTextDocument::ImageResource, QUrl(picture.name()));
    QCOMPARE(QImage::fromData(bytes.toByteArray()).pixelColor(0, 0), QColor(255, 0, 0));
    QCOMPARE(doc.property(textstylenamesproperty).toStringList(),
             (QStringList{"Normal text", "Heading", "Subheading", "Keywords", "Jump 1", "Jump 2"}));

    // 03: paragraph style 1 of the block's own sheet is centred.
    QTextDocument centred;
    rvfreader::read(fixture("03-soft-line-break.rvf"), &centred);
    // Masking keeps only the horizontal part, so a vertical alignment flag would not break the
    // comparison.
    QCOMPARE(centred.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // 11: the background record's colour; a block without one names none.
    QTextDocument red;
    rvfreader::read(fixture("11-background-then-hexlike-text.rvf"), &red);
    QCOMPARE(background(red), QColor(255, 0, 0));
    QTextDocument plain;
    rvfreader::read(fixture("07-unicode-text-mode.rvf"), &plain);
    // Fixture 07 has no background record, so no brush is set.
    QCOMPARE(background(plain), QColor());
    // With a bitmap the record has two lines, the last a binary block; clWindow is the
    // system's window colour, no colour of the document's own.
    QTextDocument tiled;
    // Line count 2 in the -7 header covers the TBitmap line and the binary block that follows.
    rvfreader::read("-8 1 3\r\n-7 2 0 0 2 0 2 -16777211\r\nTBitmap\r\n" + binary(bmp()) + "0 1 0 0 0 0\r\nna\r\n", &tiled);
    QCOMPARE(background(tiled), QColor());
    // "na" being read shows that the bitmap's binary block was consumed by its length and the next
    // record parsed.
    QCOMPARE(describe(tiled), QStringLiteral("na{0}"));
}

void tst_rvf::items_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("expected");
    // Built once and shared by the rows that need the standard styles.
    const QByteArray pre = preamble();

    // Styles and the picture come as hex lines here. The picture's extra line height=7 shows in
    // the [img 1x7] size.
    QTest::newRow("text mode: hex styles and picture")
        << "-8 1 3\r\n-7 0 -1 0 0 0 0 16777215\r\n" + stylerecord(1, textstyles(), false)
               + stylerecord(2, parastyles(), false) + "1 1 0 0 0 0\r\nHeading\r\n"
               + "-3 4 0 0 0 0 0\r\n\r\nTBitmap\r\nheight=7\r\n" + bmp().toHex().toUpper() + "\r\n"
        << "Heading{1} ¶ [img 1x7]";
    // describe prints no href for images, so items() checks this row's link separately.
    QTest::newRow("hot picture links to its tag")
        << pre + "-10 3 0 0 2 \"http://a.nl/\" 0\r\n\r\nTBitmap\r\n" + binary(bmp())
        << "[img]";
    // The picture record's lines cover only its name and width=5, without picture data, yet it
    // still yields an empty paragraph between a and b.
    QTest::newRow("picture without body keeps its paragraph")
        << pre + "0 1 0 0 0 0\r\na\r\n-3 2 0 0 1 0 0\r\nplaatje\r\nwidth=5\r\n0 1 0 0 0 0\r\nb\r\n"
        << "a{0} ¶  ¶ b{0}";
    // Doubled quotes collapse to one, and a quoted "0" is a real link target, unlike the bare 0 in
    // the next row. Under version 1.3.1 the tag bytes C3 A9 read as UTF-8 é.
    QTest::newRow("quoted tags: doubled quotes, a literal 0, 1.3.1 UTF-8")
        << preamble("-8 1 3 1") + "4 1 0 0 0 \"http://a.nl/?q=\"\"x\"\"\"\r\neen\r\n"
               + "4 1 -1 1 0 \"0\"\r\ntwee\r\n" + "5 1 -1 1 0 \"http://\xc3\xa9.nl/\"\r\ndrie\r\n"
        << "een{4>http://a.nl/?q=\"x\"}twee{4>0}drie{5>http://é.nl/}";
    QTest::newRow("empty tag: no link")
        << pre + "4 1 0 0 0 0\r\nnergens\r\n" << "nergens{4}";
    // A second quoted field after the tag does not change the link or the text.
    QTest::newRow("text item hint after the tag")
        << pre + "4 1 0 0 0 \"http://a.nl/\" \"uitleg met \"\"quotes\"\"\"\r\nlink\r\n"
        << "link{4>http://a.nl/}";
    // Style 2147483647 takes the paragraph's DefStyleNo. Paragraph 1 gives 3, and paragraph 0,
    // which has none, gives 0.
    QTest::newRow("default style by the paragraph's DefStyleNo")
        << pre + "2147483647 1 1 0 0 0\r\nmidden\r\n2147483647 1 -1 1 0 0\r\n nog\r\n2147483647 1 0 0 0 0\r\nlinks\r\n"
        << "<p1>midden nog{3} ¶ links{0}";
    // A fourth field of 2 still starts a paragraph. The following -1 ParaNo continues it, so "twee
    // drie" is one block and the page break leaves no trace in describe.
    QTest::newRow("page break and continuation by ParaNo alone")
        << pre + "0 1 0 0 0 0\r\neen\r\n0 1 0 2 0 0\r\ntwee\r\n0 1 -1 0 0 0\r\n drie\r\n"
        << "een{0} ¶ twee drie{0}";
    // Two UTF-16 strings in a single record become one paragraph joined by a line break.
    QTest::newRow("Unicode and line break in one record")
        << pre + "1 2 1 12 0 0\r\n" + utf16(QStringLiteral("één")) + utf16(QStringLiteral("twee ☺"))
        << "<p1>één⏎twee ☺{1}";
    // The same two-line layout in text mode yields two paragraphs, each in style 1.
    QTest::newRow("Unicode in text mode, two lines")
        << pre + "1 2 0 8 3 0\r\n" + hexutf16(QStringLiteral("Ωmega")) + "\r\n" + hexutf16(QStringLiteral("ü"))
               + "\r\n"
        << "Ωmega{1} ¶ ü{1}";
    // The expected text shows the bytes decoded per style: style 3 carries RUSSIAN_CHARSET and
    // style 0 none.
    QTest::newRow("ANSI text in its style's charset")
        << pre + "3 1 0 0 0 0\r\n\xcf\xf0\xe8\r\n0 1 -1 1 0 0\r\n \xe9\x80\r\n" << "При{3} é€{0}";
    // Although "na" has ParaNo -1, the item after a horizontal line starts a new paragraph.
    QTest::newRow("item after a horizontal line starts a paragraph")
        << pre + "0 1 0 0 0 0\r\nvoor\r\n-1 0 0 0 0 0 255 0 2\r\n0 1 -1 1 0 0\r\nna\r\n"
        << "voor{0} ¶ [hr] ¶ na{0}";
    // A ruler at the end adds no empty paragraph after it.
    QTest::newRow("horizontal line as the last item")
        << pre + "0 1 0 0 0 0\r\nvoor\r\n-1 0 0 0 0 0 255 0 2\r\n" << "voor{0} ¶ [hr]";
    // The label's text is taken from its record lines and keeps its own style 2 in the same
    // paragraph.
    QTest::newRow("label text in its own style")
        << pre + "0 1 0 0 0 0\r\nzie \r\n-200 6 -1 1 0 0 0\r\nlabeltekst\r\n2\r\n0\r\n0\r\nno-protect\r\n\r\n"
        << "zie {0}labeltekst{2}";
    // Each record is skipped by its line count and binary length. The control's stream embeds text
    // shaped like an item header, the -203 block embeds a whole RVF document, and the 30-byte size
    // keeps the NUL bytes in the literal. Only een and twee may appear.
    QTest::newRow("records we do not show, skipped by their extent")
        << pre + "0 1 0 0 0 0\r\neen\r\n"
               + "-5 4 -1 1 2 0 0\r\nknop\r\nTButton\r\nwidth=20\r\n" + binary(QByteArray("TPF0\x07TButton\x00\x00\x00\r\n0 1 0 0 0 0\r\n", 30))
               + "-201 3 0 0 2 0\r\n\r\n\r\n" + binary("\r\n9 9 9 9 9 9\r\n")
               + "-203 8 -1 1 2 0 0\r\n0\r\n0\r\n0\r\nno-protect\r\n0\r\n1\r\n\r\n" + binary("-8 1 3\r\n0 1 0 0 0 0\r\nnoot\r\n")
               + "-11 0 0 0 0 0 0 0 1 0\r\n0 1 -1 1 0 0\r\ntwee\r\n"
               + "-6 1 -1 1 0 0 0 3\r\n\r\n"
               + "-9 0 0 0 0 0 7\r\n"
        << "een{0} ¶ twee{0}";
    // A list collection with nested Levels sits in the preamble, and kop must still get text style
    // 1's number.
    QTest::newRow("list styles do not replace text styles")
        << preamble("-8 1 3", textstyles(),
                    collection({prop("StyleName", vastring("List Style"))
                                + prop("Levels", collection({prop("ListType", vaident("rvlstDecimal"))}))}))
               + "1 1 0 0 0 0\r\nkop\r\n"
        << "kop{1}";
    // With no version line, headers have five fields and tags are bare. The fourth field decides
    // whether tekst starts a new paragraph.
    QTest::newRow("version 1.0: no options, bare tags")
        << QByteArray("1 1 0 0 0\r\nKop\r\n4 1 -1 0 http://a.nl/\r\nlink\r\n0 1 0 0 7\r\ntekst\r\n")
        << "Kop{1}link{4>http://a.nl/} ¶ tekst{0}";
    QTest::newRow("version 1.2: options, bare tags")
        << QByteArray("-8 1 2\r\n0 1 0 0 0 0\r\na\r\n4 1 -1 1 0 http://b.nl/\r\nb\r\n")
        << "a{0}b{4>http://b.nl/}";
    // Quoted names resolve to indexes: Keywords gives text style 3 and Centered gives paragraph
    // style 1.
    QTest::newRow("styles by quoted name")
        << pre + "\"Keywords\" 1 \"Centered\" 0 0 0\r\nwoord\r\n" << "<p1>woord{3}";
    // The checkpoint's name hier lands on the following link item, not on a text of its own.
    QTest::newRow("checkpoint before a link")
        << pre + "-2 1 0 0 0 0 0 0\r\nhier\r\n4 1 0 0 0 \"#doel\"\r\nspring\r\n"
        << "spring{4>#doel}#hier";
}

void tst_rvf::items()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, expected);
    QTextDocument doc;
    // All rows are well formed, so read must succeed even for rows that skip records.
    QVERIFY(rvfreader::read(block, &doc));
    QCOMPARE(describe(doc), expected);
    // The hot picture is a link.
    if (QTest::currentDataTag() == QLatin1String("hot picture links to its tag"))
        QCOMPARE(doc.begin().begin().fragment().charFormat().anchorHref(), QStringLiteral("http://a.nl/"));
}

void tst_rvf::stylesheets()
{
    // Without collections the item-text editor's sheet applies: style 1 bold blue, 14 points
    // nowhere; style numbers stay on the formats.
    QTextDocument editor;
    // No style records are present, so styles come from the built-in sheet.
    QVERIFY(rvfreader::read("-8 1 3\r\n1 1 0 0 0 0\r\nKop\r\n5 1 -1 1 0 0\r\nx\r\n", &editor));
    const QTextCharFormat kop = editor.begin().begin().fragment().charFormat();
    QCOMPARE(kop.foreground().color(), QColor(0, 0, 255));
    QCOMPARE(textstyleof(kop), 1);
    // The built-in sheet also fills the names list; index 5 is Jump 2.
    QCOMPARE(editor.property(textstylenamesproperty).toStringList().value(5), QStringLiteral("Jump 2"));

    // The block's own collections win: style 1 italic red, style 5 in 14 points.
    QTextDocument own;
    const QByteArray italic = prop("Style", vaset({"fsItalic"})) + prop("Color", vaident("clRed"));
    QByteArray styles = textstyles();
    QByteArray heading = collection({prop("StyleName", vastring("Normal text")) + arial,
                                     prop("StyleName", vastring("Eigen")) + arial + italic});
    // The block's own text collection has only two styles, so style 1 is now Eigen, italic red.
    QVERIFY(rvfreader::read(preamble("-8 1 3", heading) + "1 1 0 0 0 0\r\nKop\r\n", &own));
    const QTextCharFormat eigen = own.begin().begin().fragment().charFormat();
    QVERIFY(eigen.fontItalic());
    // Not bold: nothing from the built-in Heading style leaks into the block's own style 1.
    QVERIFY(eigen.fontWeight() < QFont::DemiBold);
    QCOMPARE(eigen.foreground().color(), QColor(255, 0, 0));
    QCOMPARE(own.property(textstylenamesproperty).toStringList(), (QStringList{"Normal text", "Eigen"}));
    QTextDocument big;
    // Style 5's SizeDouble of 28 is halved to 14 points.
    QVERIFY(rvfreader::read(preamble() + "5 1 0 0 0 0\r\ngroot\r\n", &big));
    QCOMPARE(big.begin().begin().fragment().charFormat().fontPointSize(), 14.0);
}

void tst_rvf::tables()
{
    // A heading cell over two columns, then a cell two rows high beside two single ones.
    const QByteArray cell = "-8 1 3\r\n";
    // The grid is 3×2. Cell 1 spans row 0, cell 2 spans rows 1–2 in column 0, and cells 3 and 4
    // fill (1,1) and (2,1).
    const QByteArray stream = tablestream(3, 2, {
        {2, 1, cell + "1 1 0 0 0 0\r\nkop\r\n"},
        {1, 2, cell + "0 2 0 0 0 0\r\nhoog\r\ntwee regels\r\n"},
        {1, 1, cell + "4 1 0 0 0 \"http://a.nl/\"\r\nlink\r\n"},
        {1, 1, cell + "0 1 0 0 0 0\r\nlaatste\r\n"},
    });
    QTextDocument doc;
    QVERIFY(rvfreader::read(preamble() + "0 1 0 0 0 0\r\nvoor\r\n" + tablerecord(stream) + "0 1 -1 1 0 0\r\nna\r\n", &doc));
    QTextTable *table = nullptr;
    // Takes the first child frame that is a QTextTable; later frames leave the choice unchanged.
    for (QTextFrame *f : doc.rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable *>(f);
    QVERIFY(table);
    QCOMPARE(table->rows(), 3);
    QCOMPARE(table->columns(), 2);
    // Selects from the cell's first to last cursor position. Paragraph separators become | so
    // multi-line cells compare as one string.
    const auto text = [&](int r, int c) {
        QTextCursor cursor = table->cellAt(r, c).firstCursorPosition();
        cursor.setPosition(table->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('|'));
    };
    // A covered position reports the spanning cell, so (0,1) answers column 0.
    QCOMPARE(table->cellAt(0, 1).column(), 0); // merged across
    QCOMPARE(text(0, 0), QStringLiteral("kop"));
    QCOMPARE(table->cellAt(2, 0).row(), 1); // merged down
    QCOMPARE(text(1, 0), QStringLiteral("hoog|twee regels"));
    QCOMPARE(text(1, 1), QStringLiteral("link"));
    QCOMPARE(text(2, 1), QStringLiteral("laatste"));
    const QTextCharFormat link = table->cellAt(1, 1).firstCursorPosition().block().begin().fragment().charFormat();
    QCOMPARE(link.anchorHref(), QStringLiteral("http://a.nl/"));
    QCOMPARE(doc.begin().text(), QStringLiteral("voor"));
    // After a table even a continuing item starts a paragraph.
    QCOMPARE(doc.lastBlock().text(), QStringLiteral("na"));

    // A damaged table body still takes its paragraph and what follows is read.
    QByteArray broken = stream;
    // Cutting the stream before tablerecord keeps the outer length consistent, so the damage lies
    // inside the table body only. The table still leaves an empty paragraph.
    broken.truncate(broken.size() - 20);
    QCOMPARE(read(preamble() + "0 1 0 0 0 0\r\nvoor\r\n" + tablerecord(broken) + "0 1 0 0 0 0\r\nna\r\n"),
             QStringLiteral("voor{0} ¶  ¶ na{0}"));

    // Cell data without the length before the nested document.
    QTextDocument bare;
    // A single cell spanning three columns takes the colspan-3 path without the inner length.
    rvfreader::read("-8 1 3\r\n" + tablerecord(tablestream(1, 3, {{3, 1, "-8 1 3\r\n0 1 0 0 0 0\r\nbreed\r\n"}})), &bare);
    // Trimmed because the table's frame adds empty blocks around the cell text.
    QCOMPARE(bare.toPlainText().trimmed(), QStringLiteral("breed"));
}

void tst_rvf::lists()
{
    // List style 0 numbers; list style 1 has a bullet level and a lower-alpha level.
    const QByteArray liststyles = collection({
        prop("StyleName", vastring("Nummers")) + prop("Levels", collection({prop("ListType", vaident("rvlstDecimal"))})),
        prop("StyleName", vastring("Punten"))
            + prop("Levels", collection({prop("LeftIndent", vaint8(24)), prop("ListType", vaident("rvlstLowerAlpha"))})),
    });
    // Each -11 marker record is followed by a text item with ParaNo -1, so markers add no visible
    // text to the paragraph.
    const QByteArray marker = "0 1 -1 1 0 0\r\n";
    QTextDocument doc;
    QVERIFY(rvfreader::read(preamble("-8 1 3", textstyles(), liststyles) + "-11 0 0 0 0 0 0 0 1 0\r\n" + marker
                                + "een\r\n-11 0 0 0 0 0 0 0 1 0\r\n" + marker + "twee\r\n0 1 0 0 0 0\r\ntussen\r\n"
                                + "-11 0 0 0 0 0 1 1 1 0\r\n" + marker + "sub\r\n-11 0 0 0 0 0 1 0 1 0\r\n" + marker
                                + "punt\r\n",
                            &doc));
    // The lists must not change the text content: five plain paragraphs in style 0.
    QCOMPARE(describe(doc), QStringLiteral("een{0} ¶ twee{0} ¶ tussen{0} ¶ sub{0} ¶ punt{0}"));
    QTextBlock b = doc.begin();
    QTextList *numbers = b.textList();
    QVERIFY(numbers);
    QCOMPARE(numbers->format().style(), QTextListFormat::ListDecimal);
    // Consecutive items of list style 0 share one QTextList, and tussen breaks the run.
    QCOMPARE(b.next().textList(), numbers);
    QCOMPARE(numbers->count(), 2);
    b = b.next().next();
    QVERIFY(!b.textList());
    b = b.next();
    QVERIFY(b.textList());
    QCOMPARE(b.textList()->format().style(), QTextListFormat::ListLowerAlpha);
    // The lower-alpha item gets indent 2.
    QCOMPARE(b.textList()->format().indent(), 2);
    // The punt item's level has LeftIndent but no ListType and comes out as a disc.
    QCOMPARE(b.next().textList()->format().style(), QTextListFormat::ListDisc);
}

void tst_rvf::damaged_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("expected");
    // Every row begins with the Kop paragraph, so every expectation keeps at least "Kop{1}".
    const QByteArray pre = preamble() + "1 1 0 0 0 0\r\nKop\r\n";
    // A length far beyond the data must drop the picture without reading past the end.
    QTest::newRow("picture length past the end")
        << pre + "-3 3 0 0 2 0 0\r\n\r\nTBitmap\r\n" + le32(0x7FFFFFF0) + bmp() << "Kop{1}";
    // 0xFFFFFFF0 is negative as a signed 32-bit value, so the length is rejected either way.
    QTest::newRow("negative length")
        << pre + "-3 3 0 0 2 0 0\r\n\r\nTBitmap\r\n" + le32(0xFFFFFFF0) + bmp() << "Kop{1}";
    // Keeping only 30 bytes leaves the 4-byte length promising more than remains.
    QTest::newRow("truncated binary block")
        << pre + "-3 3 0 0 2 0 0\r\n\r\nTBitmap\r\n" + binary(bmp()).left(30) << "Kop{1}";
    // A bare LF before the binary block stops reading there, so even the "na" after it is lost.
    QTest::newRow("binary block after a bare LF")
        << pre + "-3 3 0 0 2 0 0\r\n\r\nTBitmap\n" + binary(bmp()) + "0 1 0 0 0 0\r\nna\r\n" << "Kop{1}";
    // The line count claims five lines but only two follow, and both are still read as paragraphs.
    QTest::newRow("LineCount past the last record")
        << pre + "0 5 0 0 0 0\r\neen\r\ntwee\r\n" << "Kop{1} ¶ een{0} ¶ twee{0}";
    // left(5) keeps "ha" (4 bytes) plus one byte of 'l', so only "ha" survives.
    QTest::newRow("Unicode string without terminator")
        << pre + "1 1 0 8 0 0\r\n" + utf16(QStringLiteral("half")).left(5) << "Kop{1} ¶ ha{1}";
    // "480" has an odd number of hex digits, so the record is dropped and reading stops before
    // "na".
    QTest::newRow("odd hex line")
        << pre + "1 1 0 8 3 0\r\n480\r\n0 1 0 0 0 0\r\nna\r\n" << "Kop{1}";
    // A non-numeric field means the line is not a header, and reading stops there.
    QTest::newRow("header that is no header")
        << pre + "0 1 x 0 0 0\r\nna\r\n" << "Kop{1}";
    // The style record is cut to 40 bytes and followed by an oversized length, yet voor, read
    // before it, stays.
    QTest::newRow("style record length past the end")
        << "-8 1 3\r\n0 1 0 0 0 0\r\nvoor\r\n" + stylerecord(1, textstyles()).left(40) + le32(0x7FFFFFF0)
        << "voor{0}";
    // The text collection is cut at 60 bytes, and Kop still gets style number 1.
    QTest::newRow("damaged collection keeps the editor's styles")
        << "-8 1 3\r\n" + stylerecord(1, textstyles().left(60)) + "1 1 0 0 0 0\r\nKop\r\n" << "Kop{1}";
}

void tst_rvf::damaged()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, expected);
    QTextDocument doc;
    // No check on the return value: only the partial document is compared.
    rvfreader::read(block, &doc);
    QCOMPARE(describe(doc), expected);
    // The document may hold at most the input size plus two characters; even an empty
    // QTextDocument counts one.
    QVERIFY(doc.characterCount() <= block.size() + 2);
}

void tst_rvf::truncatedandflipped()
{
    // Every prefix of a full block and every seventh byte flipped: never more document than
    // input, and never a crash (the fuzzer goes further).
    const QByteArray whole = fixture("01-basic-link-picture.rvf") + fixture("06-unicode-binary-mode.rvf").mid(10)
        + tablerecord(tablestream(1, 2, {{1, 1, "-8 1 3\r\n0 1 0 0 0 0\r\na\r\n"}, {1, 1, "0 1 0 0 0 0\r\nb\r\n"}}));
    // n runs from 0 to the full size inclusive, covering both empty input and the complete block.
    for (qsizetype n = 0; n <= whole.size(); ++n) {
        QTextDocument doc;
        rvfreader::read(whole.left(n), &doc);
        QVERIFY(doc.characterCount() <= n + 2);
    }
    // Each flip works on a fresh copy, so exactly one byte differs from the whole block per read.
    for (qsizetype i = 0; i < whole.size(); i += 7) {
        QByteArray flipped = whole;
        flipped[i] = char(flipped[i] ^ 0x5A);
        QTextDocument d;
        rvfreader::read(flipped, &d);
        QVERIFY(d.characterCount() <= flipped.size() + 2);
    }
}

// With QGuiApplication included, QTEST_MAIN runs the tests under a GUI application object, which
// fonts and image decoding use.
QTEST_MAIN(tst_rvf)
#include "tst_rvf.moc"
