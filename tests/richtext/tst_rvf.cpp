// RVF blocks written by hand from the format's grammar: version line, text and paragraph
// styles in Delphi component streams, Unicode and ANSI items, links by tag, pictures, tabs,
// breaks and unknown records; damaged blocks never crash and stay within their size.
#include "richtext/rvfreader.h"
#include "richtext/textproperties.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QtEndian>

using namespace richtext;

namespace {

// Pieces of a Delphi binary component stream.
QByteArray shortstr(const QByteArray &s) { return char(s.size()) + s; }
QByteArray prop(const QByteArray &name, const QByteArray &value) { return shortstr(name) + value; }
QByteArray vastring(const QByteArray &s) { return '\x06' + shortstr(s); }
QByteArray vaident(const QByteArray &s) { return '\x07' + shortstr(s); }
QByteArray vaset(const QList<QByteArray> &elements)
{
    QByteArray out("\x0B");
    for (const QByteArray &e : elements)
        out += shortstr(e);
    return out + '\0';
}
QByteArray vaint8(int v) { return QByteArray("\x02") + char(v); }
const QByteArray vatrue("\x09");

QByteArray item(const QByteArray &properties) { return '\x01' + properties + '\0'; }

QByteArray component(const QByteArray &property, const QList<QByteArray> &items)
{
    QByteArray out = "TPF0" + shortstr("TRVStyle") + '\0' + shortstr(property) + '\x0E';
    for (const QByteArray &i : items)
        out += i;
    return out + '\0' + '\0' + '\0';
}

// The editor's sheet as the legacy program streams it; `unicodeheading` makes style 1 Unicode
// and `russian` gives style 3 the Cyrillic charset.
QByteArray textstyles(bool unicodeheading = false, bool russian = false)
{
    const QByteArray arial = prop("FontName", vastring("Arial"));
    return component("TextStyles", {
        item(prop("StyleName", vastring("Normal text")) + arial),
        item(prop("StyleName", vastring("Heading")) + arial + prop("Style", vaset({"fsBold"}))
             + prop("Color", vaident("clBlue")) + (unicodeheading ? prop("Unicode", vatrue) : QByteArray())),
        item(prop("StyleName", vastring("Subheading")) + arial + prop("Style", vaset({"fsBold"}))
             + prop("Color", vaident("clNavy"))),
        item(prop("StyleName", vastring("Keywords")) + arial + prop("Style", vaset({"fsItalic"}))
             + prop("Color", vaident("clMaroon")) + (russian ? prop("Charset", vaident("RUSSIAN_CHARSET")) : QByteArray())),
        item(prop("StyleName", vastring("Jump 1")) + arial + prop("Style", vaset({"fsUnderline"}))
             + prop("Color", vaident("clGreen")) + prop("Jump", vatrue)),
        item(prop("StyleName", vastring("Jump 2")) + arial + prop("Style", vaset({"fsUnderline"}))
             + prop("Color", vaident("clGreen")) + prop("Jump", vatrue) + prop("SizeDouble", vaint8(28))),
    });
}

QByteArray parastyles()
{
    return component("ParaStyles", {
        item(prop("StyleName", vastring("Paragraph Style")) + prop("Tabs", QByteArray("\x0E\x00", 2))),
        item(prop("StyleName", vastring("Centered")) + prop("Alignment", vaident("rvaCenter"))
             + prop("Tabs", QByteArray("\x0E\x00", 2))),
    });
}

QByteArray le32(quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

// A payload in one of the framings the reader accepts.
QByteArray framed(const QByteArray &payload, const QString &framing)
{
    if (framing == "length32")
        return le32(quint32(payload.size())) + payload;
    if (framing == "decimal")
        return QByteArray::number(payload.size()) + "\r\n" + payload;
    if (framing == "hex") {
        const QByteArray hex = payload.toHex().toUpper();
        QByteArray out;
        for (qsizetype i = 0; i < hex.size(); i += 64)
            out += hex.mid(i, 64) + "\r\n";
        return out;
    }
    return payload; // raw: the format knows its own size
}

QByteArray bmp()
{
    return QByteArray::fromHex("424D3A0000000000000036000000280000000100000001000000010018000000000004"
                               "000000130B0000130B000000000000000000000000FF00");
}

QByteArray utf16(const QString &s)
{
    QByteArray out;
    for (QChar c : s + QChar(0x2029)) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

// The worked example: a heading, a paragraph with a link, a picture.
QByteArray example(const QString &framing)
{
    QByteArray b = "-8 1 3\r\n";
    b += "-9 1 0 0 2 \"\"\r\n" + framed(textstyles(), framing);
    if (framing != "hex")
        b += "\r\n";
    b += "-9 1 0 0 2 \"\"\r\n" + framed(parastyles(), framing);
    if (framing != "hex")
        b += "\r\n";
    b += "1 1 0 0 0 \"\"\r\nHeading\r\n";
    b += "0 1 0 0 0 \"\"\r\nSee \r\n";
    b += "4 1 -1 1 0 \"http://example.com/?q=\"\"x\"\"\"\r\nexample\r\n";
    b += "0 1 -1 1 0 \"\"\r\n.\r\n";
    b += "-3 3 1 0 2 \"\"\r\n\r\nTBitmap\r\n" + framed(bmp(), framing);
    return b;
}

struct run
{
    QString text;
    int style;
    QString href;
};

QList<QStringList> paragraphs(const QTextDocument &doc)
{
    QList<QStringList> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QStringList runs;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            QString r = f.isImageFormat() ? QStringLiteral("[picture]") : it.fragment().text();
            r += QLatin1Char('|') + QString::number(textstyleof(f));
            if (f.isAnchor())
                r += QStringLiteral("|") + f.anchorHref();
            runs.append(r);
        }
        out.append(runs);
    }
    return out;
}

} // namespace

class tst_rvf : public QObject
{
    Q_OBJECT

private slots:
    void workedexample_data();
    void workedexample();
    void stylesandalignment();
    void unicodeitems_data();
    void unicodeitems();
    void ansicharset();
    void withoutstylesorversion();
    void tabsbreaksandflags();
    void unknownrecordsskipped();
    void ownstylesheetcolour();
    void truncatedanddamaged();
};

void tst_rvf::workedexample_data()
{
    QTest::addColumn<QString>("framing");
    QTest::newRow("32-bit length") << "length32";
    QTest::newRow("decimal length line") << "decimal";
    QTest::newRow("hex lines") << "hex";
    QTest::newRow("self-sized") << "raw";
}

void tst_rvf::workedexample()
{
    QFETCH(QString, framing);
    QTextDocument doc;
    QVERIFY(rvfreader::read(example(framing), &doc));
    const QList<QStringList> expected{
        {"Heading|1"},
        // A quote in a link target is kept as %22, as an RTF field instruction needs it.
        {"See |0", "example|4|http://example.com/?q=%22x%22", ".|0"},
        {"[picture]|0"},
    };
    QCOMPARE(paragraphs(doc), expected);
    const QTextCharFormat heading = doc.begin().begin().fragment().charFormat();
    QVERIFY(heading.fontWeight() >= QFont::DemiBold);
    QCOMPARE(heading.foreground().color(), QColor(0, 0, 255));
    QCOMPARE(heading.fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
    const QTextImageFormat picture = doc.lastBlock().begin().fragment().charFormat().toImageFormat();
    const QVariant r = doc.resource(QTextDocument::ImageResource, QUrl(picture.name()));
    QCOMPARE(QImage::fromData(r.toByteArray()).pixelColor(0, 0), QColor(255, 0, 0));
}

void tst_rvf::stylesandalignment()
{
    // A block's own styles replace the editor's: style 5 here is 14 point and paragraph
    // style 1 is centred.
    QByteArray b = "-8 1 3\r\n-9 1 0 0 2 \"\"\r\n" + textstyles() + "\r\n-9 1 0 0 2 \"\"\r\n" + parastyles() + "\r\n";
    b += "5 1 1 0 0 \"doel\"\r\nmidden\r\n";
    QTextDocument doc;
    QVERIFY(rvfreader::read(b, &doc));
    const QTextBlock block = doc.begin();
    QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(block.blockFormat().intProperty(parastyleproperty), 1);
    const QTextCharFormat f = block.begin().fragment().charFormat();
    QCOMPARE(f.fontPointSize(), 14.0);
    QVERIFY(f.fontUnderline());
    QCOMPARE(f.anchorHref(), QStringLiteral("doel"));
    QCOMPARE(doc.property(textstylenamesproperty).toStringList(),
             (QStringList{"Normal text", "Heading", "Subheading", "Keywords", "Jump 1", "Jump 2"}));
}

void tst_rvf::unicodeitems_data()
{
    QTest::addColumn<QByteArray>("block");
    const QByteArray styles = "-8 1 3\r\n-9 1 0 0 2 \"\"\r\n" + textstyles(true) + "\r\n";
    QTest::newRow("unicode style") << styles + "1 1 0 0 0 \"\"\r\n" + utf16(QStringLiteral("Über ☺")) + "\r\n0 1 0 0 0 \"\"\r\nna\r\n";
    QTest::newRow("unicode option bit") << QByteArray("-8 1 3\r\n1 1 0 8 0 \"\"\r\n") + utf16(QStringLiteral("Über ☺")) + "0 1 0 0 0 \"\"\r\nna\r\n";
    QTest::newRow("sniffed without a flag") << QByteArray("-8 1 3\r\n1 1 0 0 0 \"\"\r\n") + utf16(QStringLiteral("Über ☺")) + "\r\n0 1 0 0 0 \"\"\r\nna";
}

void tst_rvf::unicodeitems()
{
    QFETCH(QByteArray, block);
    QTextDocument doc;
    QVERIFY(rvfreader::read(block, &doc));
    QCOMPARE(paragraphs(doc), (QList<QStringList>{{QStringLiteral("Über ☺|1")}, {"na|0"}}));
}

void tst_rvf::ansicharset()
{
    // ANSI text is in its style's charset: Windows-1251 for style 3, Windows-1252 otherwise.
    QByteArray b = "-8 1 3\r\n-9 1 0 0 2 \"\"\r\n" + textstyles(false, true) + "\r\n";
    b += "3 1 0 0 0 \"\"\r\n\xcf\xf0\xe8\r\n0 1 -1 1 0 \"\"\r\n \xe9\x80\r\n";
    QTextDocument doc;
    QVERIFY(rvfreader::read(b, &doc));
    QCOMPARE(doc.toPlainText(), QStringLiteral("При é€"));
}

void tst_rvf::withoutstylesorversion()
{
    // Version 1.0 has no item options; without style records the editor's sheet applies.
    const QByteArray b = "1 1 0 0 \"\"\r\nKop\r\n4 1 -1 0 \"http://a.nl/\"\r\nlink\r\n0 1 0 0 7\r\ntekst\r\n";
    QTextDocument doc;
    QVERIFY(rvfreader::read(b, &doc));
    QCOMPARE(paragraphs(doc), (QList<QStringList>{{"Kop|1", "link|4|http://a.nl/"}, {"tekst|0"}}));
    const QTextCharFormat link = doc.begin().begin().fragment().charFormat();
    QCOMPARE(link.foreground().color(), QColor(0, 0, 255)); // the editor's heading blue
}

void tst_rvf::tabsbreaksandflags()
{
    QByteArray b = "-8 1 3\r\n";
    b += "0 1 0 0 0 \"\"\r\nvoor\r\n";
    b += "-12 0 -1 1 0 \"\"\r\n";          // a tab in the same paragraph
    b += "0 1 -1 5 0 \"\"\r\nna\r\n";       // continues, on a new line
    b += "-1 1 0 0 0 \"\"\r\n0 1\r\n";      // a horizontal line with its data line
    b += "0 1 0 2 0 \"\"\r\nnieuwe pagina\r\n";
    QTextDocument doc;
    QVERIFY(rvfreader::read(b, &doc));
    QTextBlock block = doc.begin();
    QCOMPARE(block.text(), QStringLiteral("voor\t") + QChar(QChar::LineSeparator) + QStringLiteral("na"));
    block = block.next();
    QVERIFY(block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
    block = block.next();
    QCOMPARE(block.text(), QStringLiteral("nieuwe pagina"));
    QVERIFY(block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
}

void tst_rvf::unknownrecordsskipped()
{
    QByteArray b = "-8 1 3\r\n0 1 0 0 0 \"\"\r\neen\r\n";
    b += "-200 2 0 0 0 \"\"\r\nline one\r\nline two\r\n";                     // unknown, text lines
    b += "-60 1 0 0 2 \"\"\r\n" + le32(6) + QByteArray("\x00\x01\x02\r\n\x03\x04", 6) + "\r\n"; // binary
    b += "-7 1 0 0 0 \"\"\r\n16777215\r\n";
    b += "0 1 0 0 0 \"\"\r\ntwee\r\n";
    QTextDocument doc;
    QVERIFY(rvfreader::read(b, &doc));
    QCOMPARE(paragraphs(doc), (QList<QStringList>{{"een|0"}, {"twee|0"}}));
}

void tst_rvf::ownstylesheetcolour()
{
    // The component's Color property in the style stream is the document background.
    QByteArray styles = textstyles();
    styles.insert(4 + 9 + 1, prop("Color", vaident("clYellow")));
    QByteArray b = "-8 1 3\r\n-9 1 0 0 2 \"\"\r\n" + styles + "\r\n0 1 0 0 0 \"\"\r\nx\r\n";
    QTextDocument doc;
    QVERIFY(rvfreader::read(b, &doc));
    QCOMPARE(doc.rootFrame()->frameFormat().background().color(), QColor(255, 255, 0));
    QCOMPARE(doc.toPlainText(), QStringLiteral("x"));
    // Without one the block has no colour of its own.
    QTextDocument plain;
    QVERIFY(rvfreader::read("-8 1 3\r\n0 1 0 0 0 \"\"\r\nx\r\n", &plain));
    QCOMPARE(plain.rootFrame()->frameFormat().background().style(), Qt::NoBrush);
}

void tst_rvf::truncatedanddamaged()
{
    const QByteArray whole = example("length32");
    for (qsizetype n = 0; n <= whole.size(); ++n) {
        QTextDocument doc;
        rvfreader::read(whole.left(n), &doc);
        QVERIFY(doc.characterCount() <= n + 2);
    }
    // Lengths that point past the end, and bytes flipped one at a time.
    QByteArray lying = "-8 1 3\r\n-9 1 0 0 2 \"\"\r\n" + le32(0x7FFFFFF0) + "TPF0\x08TRVStyle\x00\x0ATextStyles\x0E\x01\x09StyleName\x0C\xF0\xFF\xFF\x7F";
    QTextDocument doc;
    rvfreader::read(lying, &doc);
    for (qsizetype i = 0; i < whole.size(); i += 7) {
        QByteArray flipped = whole;
        flipped[i] = char(flipped[i] ^ 0x5A);
        QTextDocument d;
        rvfreader::read(flipped, &d);
        QVERIFY(d.characterCount() <= flipped.size() + 2);
    }
}

QTEST_MAIN(tst_rvf)
#include "tst_rvf.moc"
