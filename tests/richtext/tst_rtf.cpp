// RTF written by our writer reads back with its text, formats, styles, links, pictures and
// tables; RTF of other writers reads with the right text and formats; damage never crashes.
#include "picturebytes.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"
#include "richtext/textproperties.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

using namespace richtext;

namespace {

// Builds the character format every test run uses: Arial at 10 points, with the text style number
// set only when it is non-zero. A format from styled(0) carries no style property at all, and the
// expected runs still show it as "|0" once read back.
QTextCharFormat styled(int style)
{
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(10);
    if (style != 0)
        f.setProperty(textstyleproperty, style);
    return f;
}

// Every run of the document: text, style number, link target, bold, italic.
QStringList runs(const QTextDocument &doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Each run is written as "text|style", then any link target and b, i, u or s flags in
            // that fixed order. For example, a bold link run "voorbeeld" of style 4 becomes
            // "voorbeeld|4|href=...|b".
            QString run = it.fragment().text() + QLatin1Char('|') + QString::number(textstyleof(f));
            if (f.isAnchor())
                run += QStringLiteral("|href=") + f.anchorHref();
            // DemiBold is the threshold, so any weight from DemiBold up counts as bold, whatever
            // exact weight the reader chose.
            if (f.fontWeight() >= QFont::DemiBold)
                run += QStringLiteral("|b");
            if (f.fontItalic())
                run += QStringLiteral("|i");
            if (f.fontUnderline())
                run += QStringLiteral("|u");
            if (f.fontStrikeOut())
                run += QStringLiteral("|s");
            out.append(run);
        }
        // Every block ends with "¶", the last one included, so the expected lists show where each
        // paragraph ends.
        out.append(QStringLiteral("¶"));
    }
    return out;
}

// Writes doc to RTF, reads that RTF into a new document owned by parent, and returns it. It
// returns nullptr when the reader reports failure. Callers pass no parent and hold the result in a
// QScopedPointer.
QTextDocument *readback(const QTextDocument &doc, QObject *parent)
{
    auto *back = new QTextDocument(parent);
    const QByteArray rtf = rtfwriter::write(doc);
    if (!rtfreader::read(rtf, back))
        return nullptr;
    return back;
}

} // namespace

// Tests writing, reading back and reading foreign or damaged RTF. QTest runs the private slots in
// the order declared, and each _data slot supplies the rows for the slot of the same name.
class tst_rtf : public QObject
{
    Q_OBJECT

private slots:
    void roundtripstylesandlinks();
    void roundtriplinktargets_data();
    void roundtriplinktargets();
    void roundtripoddstylenames_data();
    void roundtripoddstylenames();
    void roundtripformats_data();
    void roundtripformats();
    void roundtripparagraphs();
    void listnumberlook_data();
    void listnumberlook();
    void roundtrippicture();
    void roundtriptable();
    void roundtripbackground();
    void rewritingisstable_data();
    void rewritingisstable();
    void readforeign_data();
    void readforeign();
    void readforeignstyles();
    void readpicturekinds();
    void readmergedtable();
    void cellparagraphformats();
    void truncatedeverywhere();
    void damagedinput_data();
    void damagedinput();
};

void tst_rtf::roundtripstylesandlinks()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    // Four paragraphs mix a heading style, plain text, a link of style 4 and a run of style 3. The
    // last paragraph uses style numbers with no names.
    c.insertText(QStringLiteral("Kop"), styled(1));
    c.insertBlock();
    c.insertText(QStringLiteral("Zie "), styled(0));
    QTextCharFormat link = styled(4);
    link.setAnchor(true);
    // The target holds an ampersand and double quotes, so it must pass through the quoted
    // HYPERLINK field argument unchanged.
    link.setAnchorHref(QStringLiteral("http://example.com/a?b=1&c=\"2\""));
    c.insertText(QStringLiteral("voorbeeld"), link);
    // Braces and a backslash must be escaped in RTF. The non-ASCII letters, signs and CJK
    // characters must come back as the same text.
    c.insertText(QStringLiteral(". Über € ½ ☺ 中文 {x} \\ y"), styled(3));
    c.insertBlock();
    // A tab and a line separator inside one run must stay inside that run, not split it or become
    // a paragraph break.
    c.insertText(QStringLiteral("a\tb") + QChar(QChar::LineSeparator) + QStringLiteral("c"), styled(2));
    // Numbers beyond the style sheet's names survive too.
    QTextBlockFormat unnamed;
    // Paragraph style 7 and text style 9 lie past the names in the style sheet. The test checks
    // that the bare numbers still come back.
    unnamed.setProperty(parastyleproperty, 7);
    c.insertBlock(unnamed);
    c.insertText(QStringLiteral("x"), styled(9));

    QScopedPointer<QTextDocument> back(readback(doc, nullptr));
    QVERIFY(back);
    QString expectedhref = QStringLiteral("http://example.com/a?b=1&c=\"2\"");
    // The link and the style 3 run stay separate runs inside the second paragraph, with no "¶"
    // between them.
    QCOMPARE(runs(*back), (QStringList{
        QStringLiteral("Kop|1"), QStringLiteral("¶"),
        QStringLiteral("Zie |0"), QStringLiteral("voorbeeld|4|href=") + expectedhref,
        QStringLiteral(". Über € ½ ☺ 中文 {x} \\ y|3"), QStringLiteral("¶"),
        QStringLiteral("a\tb") + QChar(QChar::LineSeparator) + QStringLiteral("c|2"), QStringLiteral("¶"),
        QStringLiteral("x|9"), QStringLiteral("¶")}));
    QCOMPARE(back->lastBlock().blockFormat().intProperty(parastyleproperty), 7);
    // Text style 4, the style of the link, reads back with the name "Jump 1" in the document's
    // text style names.
    QCOMPARE(back->property(textstylenamesproperty).toStringList().value(4), QStringLiteral("Jump 1"));
}

void tst_rtf::roundtriplinktargets_data()
{
    // A target and the RTF of its quoted field argument: in the field a quote is \" and a
    // backslash stays single unless a quote follows it; RTF then doubles every backslash.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("field");
    // Worked example: say="hi" becomes say=\"hi\" inside the field, and RTF then doubles each
    // backslash. That gives the bytes "say=\\"hi\\"".
    QTest::newRow("quotes") << QStringLiteral("say=\"hi\"") << QByteArray("\"say=\\\\\"hi\\\\\"\"");
    QTest::newRow("blanks") << QStringLiteral(" mijn les.rvf ") << QByteArray("\" mijn les.rvf \"");
    QTest::newRow("percent and hash") << QStringLiteral("100%22#stap 2")
                                      << QByteArray("\"100%22#stap 2\"");
    QTest::newRow("path") << QStringLiteral("C:\\Les\\opgave.rvf")
                          << QByteArray("\"C:\\\\Les\\\\opgave.rvf\"");
    QTest::newRow("network path") << QStringLiteral("\\\\server\\les")
                                  << QByteArray("\"\\\\\\\\server\\\\les\"");
    QTest::newRow("backslash at the end") << QStringLiteral("C:\\Les\\")
                                          << QByteArray("\"C:\\\\Les\\\\\\\\\"");
    // Worked example: in a\"b the backslash is followed by a quote and is doubled, and the quote
    // becomes \". That gives a\\\"b, which RTF doubling turns into six backslashes before the
    // quote.
    QTest::newRow("backslash before a quote") << QStringLiteral("a\\\"b")
                                              << QByteArray("\"a\\\\\\\\\\\\\"b\"");
    QTest::newRow("letters") << QStringLiteral("http://é.nl/例") << QByteArray("\"http://\\'e9.nl/\\u20363?\"");
    // Found by fuzzing: running text drops control characters, a target must not.
    QTest::newRow("control characters") << QStringLiteral("http://l\u00ff\x12.n\tx\ny")
                                        << QByteArray("\"http://l\\'ff\\'12.n\\'09x\\'0ay\"");
}

void tst_rtf::roundtriplinktargets()
{
    // RTF export carries each link's target as the document holds it, and reads it back so.
    QFETCH(QString, target);
    QFETCH(QByteArray, field);
    QTextDocument doc;
    QTextCharFormat link = styled(4);
    link.setAnchor(true);
    link.setAnchorHref(target);
    QTextCursor(&doc).insertText(QStringLiteral("link"), link);
    const QByteArray rtf = rtfwriter::write(doc);
    // The field instruction must appear in exactly this form. On failure the whole RTF is printed
    // as the message.
    QVERIFY2(rtf.contains("{\\*\\fldinst{HYPERLINK " + field + "}}"), rtf.constData());
    QScopedPointer<QTextDocument> back(readback(doc, nullptr));
    QVERIFY(back);
    // The target read back must equal the one written, character for character, whatever escaping
    // the field needed.
    QCOMPARE(runs(*back), (QStringList { QStringLiteral("link|4|href=") + target, QStringLiteral("¶") }));
}

// Names a style sheet entry cannot hold as they are (found by fuzzing: a name of control
// characters was written blank, and the style was lost on reading back).
void tst_rtf::roundtripoddstylenames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Index 2 is the only entry set in a three-entry name list. "Style 2" is the name the reader
    // shows when the written name could not be kept.
    QTest::newRow("control characters") << QStringLiteral("\x01\x0e") << QStringLiteral("Style 2");
    QTest::newRow("blank") << QStringLiteral("  ") << QStringLiteral("Style 2");
    QTest::newRow("semicolon") << QStringLiteral(";") << QStringLiteral("Style 2");
    // Here only the semicolon and the control character are dropped, so the remaining "ab" is kept
    // as the name.
    QTest::newRow("semicolon inside") << QStringLiteral("a;b\x02") << QStringLiteral("ab");
}

void tst_rtf::roundtripoddstylenames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTextDocument doc;
    // Three empty names, so style number 2 is the last one and its name is the only one being
    // tested.
    QStringList names(3);
    names[2] = name;
    doc.setProperty(parastylenamesproperty, names);
    doc.setProperty(textstylenamesproperty, names);
    QTextBlockFormat para;
    para.setProperty(parastyleproperty, 2);
    // The paragraph style and the text style share number 2, so one name checks both style sheets.
    QTextCursor(&doc).setBlockFormat(para);
    QTextCursor(&doc).insertText(QStringLiteral("x"), styled(2));

    QScopedPointer<QTextDocument> back(readback(doc, nullptr));
    QVERIFY(back);
    // The style number itself must survive even when its name has to be replaced.
    QCOMPARE(back->firstBlock().blockFormat().intProperty(parastyleproperty), 2);
    QCOMPARE(runs(*back).value(0), QStringLiteral("x|2"));
    QCOMPARE(back->property(parastylenamesproperty).toStringList().value(2), expected);
    QCOMPARE(back->property(textstylenamesproperty).toStringList().value(2), expected);
}

void tst_rtf::roundtripformats_data()
{
    QTest::addColumn<QString>("what");
    // Each row turns on one character property for the middle run only, so a property that leaks
    // into the plain runs or is lost shows up alone.
    QTest::newRow("bold") << "bold";
    QTest::newRow("italic") << "italic";
    QTest::newRow("underline") << "underline";
    QTest::newRow("strike") << "strike";
    QTest::newRow("size") << "size";
    QTest::newRow("colour") << "colour";
    QTest::newRow("background") << "background";
    QTest::newRow("family") << "family";
    QTest::newRow("superscript") << "superscript";
}

void tst_rtf::roundtripformats()
{
    QFETCH(QString, what);
    QTextCharFormat f = styled(0);
    if (what == "bold")
        f.setFontWeight(QFont::Bold);
    else if (what == "italic")
        f.setFontItalic(true);
    else if (what == "underline")
        f.setFontUnderline(true);
    else if (what == "strike")
        f.setFontStrikeOut(true);
    else if (what == "size")
        f.setFontPointSize(17.5);
    else if (what == "colour")
        f.setForeground(QColor(12, 200, 99));
    else if (what == "background")
        f.setBackground(QColor(250, 240, 10));
    else if (what == "family")
        f.setFontFamilies({QStringLiteral("Liberation Serif")});
    else if (what == "superscript")
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    QTextDocument doc;
    // The document is "plain ", "formatted", " plain" as three runs. The reader must split its
    // fragments at the same places for the iterator steps below to land on each run.
    QTextCursor(&doc).insertText(QStringLiteral("plain "), styled(0));
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("formatted"), f);
    c.insertText(QStringLiteral(" plain"), styled(0));

    QScopedPointer<QTextDocument> back(readback(doc, nullptr));
    QVERIFY(back);
    const QTextBlock b = back->begin();
    QCOMPARE(b.text(), QStringLiteral("plain formatted plain"));
    auto it = b.begin();
    QCOMPARE(it.fragment().text(), QStringLiteral("plain "));
    const QTextCharFormat plain = it.fragment().charFormat();
    ++it;
    QCOMPARE(it.fragment().text(), QStringLiteral("formatted"));
    const QTextCharFormat r = it.fragment().charFormat();
    // Bold is compared through the DemiBold threshold, not by exact weight, as in runs().
    QCOMPARE(r.fontWeight() >= QFont::DemiBold, f.fontWeight() >= QFont::DemiBold);
    QCOMPARE(r.fontItalic(), f.fontItalic());
    QCOMPARE(r.fontUnderline(), f.fontUnderline());
    QCOMPARE(r.fontStrikeOut(), f.fontStrikeOut());
    QCOMPARE(r.fontPointSize(), f.fontPointSize());
    // Only the first family is compared, since the reader may give back a longer family list.
    QCOMPARE(r.fontFamilies().toStringList().value(0), f.fontFamilies().toStringList().value(0));
    QCOMPARE(r.verticalAlignment(), f.verticalAlignment());
    // A colour is compared only when the written run had a brush. Otherwise it is only checked
    // that the read run has no brush either.
    QCOMPARE(r.foreground().style() != Qt::NoBrush, f.foreground().style() != Qt::NoBrush);
    if (f.foreground().style() != Qt::NoBrush)
        QCOMPARE(r.foreground().color(), f.foreground().color());
    QCOMPARE(r.background().style() != Qt::NoBrush, f.background().style() != Qt::NoBrush);
    if (f.background().style() != Qt::NoBrush)
        QCOMPARE(r.background().color(), f.background().color());
    // The run before the formatted one must not pick up bold or italic from it.
    QVERIFY(plain.fontWeight() < QFont::DemiBold && !plain.fontItalic());
}

void tst_rtf::roundtripparagraphs()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setProperty(parastyleproperty, 1);
    c.setBlockFormat(centred);
    c.insertText(QStringLiteral("midden"), styled(0));
    QTextBlockFormat indented;
    indented.setAlignment(Qt::AlignJustify);
    indented.setLeftMargin(40);
    indented.setRightMargin(20);
    // A negative first-line indent gives a hanging paragraph and must come back as negative.
    indented.setTextIndent(-12);
    indented.setTopMargin(6);
    indented.setBottomMargin(8);
    // ProportionalHeight 150 means one and a half times the normal line spacing. The type and the
    // value are both checked.
    indented.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    indented.setTabPositions({QTextOption::Tab(100, QTextOption::LeftTab), QTextOption::Tab(200, QTextOption::RightTab)});
    c.insertBlock(indented);
    c.insertText(QStringLiteral("ingesprongen"), styled(0));
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    c.insertBlock(right);
    c.insertText(QStringLiteral("rechts"), styled(0));
    // The trailing empty paragraph is kept, so the document has four blocks and the last one has
    // no text.
    c.insertBlock(QTextBlockFormat());

    QScopedPointer<QTextDocument> back(readback(doc, nullptr));
    QVERIFY(back);
    QCOMPARE(back->blockCount(), 4); // the last empty paragraph stays
    QTextBlock b = back->begin();
    // Alignment is masked to its horizontal bits, so vertical flags the reader may add do not fail
    // the comparison.
    QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(b.blockFormat().intProperty(parastyleproperty), 1);
    b = b.next();
    const QTextBlockFormat f = b.blockFormat();
    QCOMPARE(f.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    QCOMPARE(f.leftMargin(), 40.0);
    QCOMPARE(f.rightMargin(), 20.0);
    QCOMPARE(f.textIndent(), -12.0);
    QCOMPARE(f.topMargin(), 6.0);
    QCOMPARE(f.bottomMargin(), 8.0);
    QCOMPARE(f.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
    QCOMPARE(f.lineHeight(), 150.0);
    QCOMPARE(f.tabPositions().size(), 2);
    // Only the second tab is checked in detail: position 200 and right alignment must both
    // survive.
    QCOMPARE(f.tabPositions()[1].position, 200.0);
    QCOMPARE(f.tabPositions()[1].type, QTextOption::RightTab);
    QCOMPARE(b.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(b.next().text(), QStringLiteral("rechts"));
    QVERIFY(b.next().next().text().isEmpty());
}

// A list's number shows in the look of its paragraph's mark (the block's character format).
// It goes through the writer and back as it is, and never comes from the run that ended the
// paragraph before.
void tst_rtf::listnumberlook_data()
{
    // An empty rtf value makes the test build the document itself and write it, with marknumber
    // choosing the mark's weight.
    QTest::addColumn<QByteArray>("rtf"); // empty: our writer's of a bold heading and a list
    QTest::addColumn<bool>("marknumber"); // the number made bold, or italic, in the document
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // The heading before the list is bold, and the list paragraph's mark must still come back
    // plain.
    QTest::newRow("plain number after a bold heading") << QByteArray() << false << false << false;
    QTest::newRow("bold number") << QByteArray() << true << true << false;
    // A one-level decimal list with list id 1 and override 1, shared by the foreign rows. Their
    // paragraphs name it with \ls1.
    const QByteArray lists = "{\\*\\listtable{\\list\\listtemplateid1\\listsimple{\\listlevel"
                             "\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers"
                             "\\'01;}}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1"
                             "\\listoverridecount0\\ls1}}";
    QTest::newRow("foreign: marker in italics")
        << QByteArray("{\\rtf1" + lists + "{\\b Kop}\\par\\pard\\ls1{\\listtext\\i 1.\\tab}een\\par}")
        << false << false << true;
    QTest::newRow("foreign: bullet in a font of signs")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}" + lists
               + "{\\b Kop}\\par\\pard\\ls1{\\listtext\\pard\\plain\\f1\\i \\'b7\\tab}\\f0 een\\par}")
        << false << false << true;
    QTest::newRow("foreign: no marker, the first run's look")
        << QByteArray("{\\rtf1" + lists + "{\\b Kop}\\par\\pard\\ls1 {\\i een}\\par}")
        << false << false << true;
}

void tst_rtf::listnumberlook()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, marknumber);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QTextDocument doc;
    if (rtf.isEmpty()) {
        QTextCursor c(&doc);
        QTextCharFormat heading = styled(0);
        heading.setFontWeight(QFont::Bold);
        c.insertText(QStringLiteral("Kop"), heading);
        QTextCharFormat mark = styled(0);
        if (marknumber)
            mark.setFontWeight(QFont::Bold);
        // The block's character format, the mark, is set with the new block, apart from the runs
        // typed into it.
        c.insertBlock(QTextBlockFormat(), mark);
        QTextListFormat numbers;
        numbers.setStyle(QTextListFormat::ListDecimal);
        // createList turns the current block, the second one, into a decimal list item. That is
        // why block 1 is checked below.
        c.createList(numbers);
        c.insertText(QStringLiteral("een"), styled(0));
        rtf = rtfwriter::write(doc);
    }
    QTextDocument back;
    QVERIFY(rtfreader::read(rtf, &back));
    const QTextBlock listed = back.findBlockByNumber(1);
    QVERIFY(listed.textList());
    QCOMPARE(listed.text(), QStringLiteral("een"));
    // Bold here means a weight of at least QFont::Bold, not just DemiBold.
    QCOMPARE(listed.charFormat().fontWeight() >= QFont::Bold, bold);
    QCOMPARE(listed.charFormat().fontItalic(), italic);
    QVERIFY(!listed.charFormat().fontFamilies().toStringList().contains(QStringLiteral("Symbol")));
    // The heading's own run must stay bold, so the plain mark did not come from clearing the
    // heading.
    QVERIFY(back.begin().begin().fragment().charFormat().fontWeight() >= QFont::Bold);
}

void tst_rtf::roundtrippicture()
{
    QTextDocument doc;
    // One image is stored as PNG bytes and one as a QImage, so the writer must handle both kinds
    // of resource.
    const QByteArray png = picturebytes(Qt::red, "PNG", QSize(7, 5));
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("a.png")), png);
    QImage bitmap(3, 4, QImage::Format_RGB32);
    bitmap.fill(Qt::blue);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("b.bmp")), bitmap);
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("voor "), styled(0));
    QTextImageFormat a;
    a.setName(QStringLiteral("a.png"));
    // Only the first image has an explicit size, and that 70 by 50 is checked after reading back.
    a.setWidth(70);
    a.setHeight(50);
    c.insertImage(a);
    QTextImageFormat b;
    b.setName(QStringLiteral("b.bmp"));
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://plaatje.nl/"));
    // Merging the anchor format makes the second image itself a link.
    b.merge(link);
    c.insertImage(b);

    QScopedPointer<QTextDocument> back(readback(doc, nullptr));
    QVERIFY(back);
    QVector<QTextImageFormat> images;
    // Only the first block is scanned, since both images were inserted into it.
    for (auto it = back->begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            images.append(it.fragment().charFormat().toImageFormat());
    QCOMPARE(images.size(), 2);
    QCOMPARE(images[0].width(), 70.0);
    QCOMPARE(images[0].height(), 50.0);
    // The PNG keeps its own bytes.
    QCOMPARE(back->resource(QTextDocument::ImageResource, QUrl(images[0].name())).toByteArray(), png);
    const QImage second = back->resource(QTextDocument::ImageResource, QUrl(images[1].name())).value<QImage>();
    const QByteArray secondbytes = back->resource(QTextDocument::ImageResource, QUrl(images[1].name())).toByteArray();
    // The bitmap may come back as a QImage or as encoded bytes, so both are decoded before its 3
    // by 4 size and blue pixel are checked.
    QImage decoded = second.isNull() ? QImage::fromData(secondbytes) : second;
    QCOMPARE(decoded.size(), QSize(3, 4));
    QCOMPARE(decoded.pixelColor(1, 1), QColor(Qt::blue));
    QCOMPARE(images[1].anchorHref(), QStringLiteral("https://plaatje.nl/"));
}

void tst_rtf::roundtriptable()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("voor"), styled(0));
    QTextTable *t = c.insertTable(3, 3);
    // Cell (0,0) spans columns 0 and 1, and cell (1,2) spans rows 1 and 2.
    t->mergeCells(0, 0, 1, 2); // "00" over two columns
    t->mergeCells(1, 2, 2, 1); // "12" over two rows
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            if (t->cellAt(r, col).row() == r && t->cellAt(r, col).column() == col)
                t->cellAt(r, col).firstCursorPosition().insertText(QStringLiteral("%1%2").arg(r).arg(col), styled(r == 0 ? 1 : 0));
    QTextCursor second = t->cellAt(2, 0).lastCursorPosition();
    // Cell (2,0) gets a second paragraph, which celltext shows as "20/tweede regel".
    second.insertBlock();
    second.insertText(QStringLiteral("tweede regel"), styled(3));
    c = t->lastCursorPosition();
    // The position after the table's last cell is inside the table, so NextBlock moves to the
    // paragraph after it.
    c.movePosition(QTextCursor::NextBlock);
    c.insertText(QStringLiteral("na"), styled(0));

    QScopedPointer<QTextDocument> back(readback(doc, nullptr));
    QVERIFY(back);
    QTextTable *table = nullptr;
    // The table is looked for among the root frame's child frames. If there are several, the last
    // one found is kept.
    for (auto it = back->rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto *found = qobject_cast<QTextTable *>(it.currentFrame()))
            table = found;
    QVERIFY(table);
    QCOMPARE(table->rows(), 3);
    QCOMPARE(table->columns(), 3);
    const auto celltext = [&](int r, int col) {
        QTextCursor s = table->cellAt(r, col).firstCursorPosition();
        s.setPosition(table->cellAt(r, col).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        // selectedText joins a cell's paragraphs with QChar::ParagraphSeparator. It is turned into
        // '/' so a cell reads as one string.
        return s.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('/'));
    };
    QCOMPARE(celltext(0, 0), QStringLiteral("00"));
    QCOMPARE(table->cellAt(0, 0).columnSpan(), 2);
    QCOMPARE(celltext(0, 2), QStringLiteral("02"));
    QCOMPARE(table->cellAt(1, 2).rowSpan(), 2);
    QCOMPARE(celltext(1, 2), QStringLiteral("12"));
    QCOMPARE(celltext(2, 0), QStringLiteral("20/tweede regel"));
    QCOMPARE(textstyleof(table->cellAt(0, 0).firstCursorPosition().charFormat()), 1);
    QCOMPARE(back->begin().text(), QStringLiteral("voor"));
    QCOMPARE(back->lastBlock().text(), QStringLiteral("na"));
}

void tst_rtf::roundtripbackground()
{
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("x"));
    QTextFrameFormat f = doc.rootFrame()->frameFormat();
    // The root frame's background is the page colour of the document, checked after reading back.
    f.setBackground(QColor(255, 255, 0));
    doc.rootFrame()->setFrameFormat(f);
    QScopedPointer<QTextDocument> back(readback(doc, nullptr));
    QVERIFY(back);
    QCOMPARE(back->rootFrame()->frameFormat().background().color(), QColor(255, 255, 0));
}

void tst_rtf::rewritingisstable_data()
{
    QTest::addColumn<QByteArray>("rtf");
    // A table that is both the first and the last content, with no paragraph before or after it.
    QTest::newRow("table first and last") << QByteArray("{\\rtf1 \\trowd\\cellx1000\\cellx2000 \\pard\\intbl a\\cell b\\cell\\row}");
    // Two tables separated only by one empty paragraph must stay two tables, with that paragraph
    // between them each time.
    QTest::newRow("table after an empty paragraph") << QByteArray("{\\rtf1 a\\par\\par\\trowd\\cellx1000 \\pard\\intbl b\\cell\\row"
        "\\trowd\\cellx1000 \\pard\\intbl c\\cell\\row\\pard\\par\\trowd\\cellx1000 \\pard\\intbl d\\cell\\row}");
    QTest::newRow("empty paragraphs") << QByteArray("{\\rtf1 \\par\\par x\\par\\par}");
    // A link whose result has two runs, bold and italic, followed by a PNG written as hex.
    QTest::newRow("link and picture") << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"u\"}{\\fldrslt {\\b l}{\\i k}}}{\\pict\\pngblip "
        + picturebytes(Qt::red, "PNG", QSize(2, 2)).toHex() + "}}");
    // Found by fuzzing: a cell's first paragraph, an empty list item, lost its centring when
    // read back.
    QTest::newRow("centred empty list item first in a merged cell")
        << QByteArray("{\\rtf\\qc\\ls6\\intbl a\\par\\cell\\row\\cell\\clvmrg\\cellx0c\\cell\\row");
}

void tst_rtf::rewritingisstable()
{
    // Our RTF read and written again gives the same bytes: nothing grows or drifts.
    QFETCH(QByteArray, rtf);
    QTextDocument first;
    // The first read turns foreign input into our own form. Only the second write is compared with
    // the first one.
    QVERIFY(rtfreader::read(rtf, &first));
    const QByteArray once = rtfwriter::write(first);
    QTextDocument second;
    QVERIFY(rtfreader::read(once, &second));
    QCOMPARE(QString::fromLatin1(rtfwriter::write(second)), QString::fromLatin1(once));
}

void tst_rtf::readforeign_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("runs");

    QTest::newRow("code page 1250")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1250 \\'8a\\'e8 \\'9e}") << QStringLiteral("Šč ž") << QStringList();
    QTest::newRow("font charset 1251")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Times;}}\\f1 \\'cf\\'f0\\f0 \\'e9}")
        << QStringLiteral("Пр\u00e9") << QStringList();
    QTest::newRow("shift-jis double bytes")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 \\'93\\'fa\\'96\\'7b}")
        << QStringLiteral("日本") << QStringList();
    QTest::newRow("unicode with fallback")
        << QByteArray("{\\rtf1\\ansi\\uc2 a\\u8364\\'80\\'80 b\\uc1\\u-3913?c{\\uc0\\u65 }}")
        << QStringLiteral("a€ b\uF0B7cA") << QStringList();
    // Found by fuzzing: a code page past the integer range overflowed and lost the charset.
    QTest::newRow("code page out of range keeps the charset")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f1\\fcharset204\\cpg99999999999 Times;}}\\f1 \\'cf}")
        << QStringLiteral("П") << QStringList();
    QTest::newRow("surrogate pair")
        << QByteArray("{\\rtf1\\ansi\\u-10179?\\u-8704?}") << QStringLiteral("\U0001F600") << QStringList();
    QTest::newRow("skipped destinations")
        << QByteArray("{\\rtf1{\\info{\\title T}}{\\*\\unknownthing zz}{\\*\\bkmkstart b}x{\\header H}y\\~z}")
        << QStringLiteral("xy\u00a0z") << QStringList();
    QTest::newRow("formatting toggles")
        << QByteArray("{\\rtf1 a\\b b\\b0 c{\\i d}e\\ul f\\ulnone g\\strike h\\strike0}")
        << QStringLiteral("abcdefgh")
        << QStringList{"a|0", "b|0|b", "c|0", "d|0|i", "e|0", "f|0|u", "g|0", "h|0|s", "¶"};
    QTest::newRow("hyperlink with bookmark and plain field")
        << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://a.nl/x\" \\\\l \"p2\"}{\\fldrslt link}}"
                      " {\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}}")
        << QStringLiteral("link 3") << QStringList{"link|0|href=http://a.nl/x#p2", " 3|0", "¶"};
    // Older writers escape nothing in a target: backslashes stay, even one before the closing
    // quote; Word's doubled ones stay doubled, as they always were read.
    QTest::newRow("hyperlink targets of older writers")
        << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"C:\\\\Les\\\\\"}{\\fldrslt a}}"
                      "{\\field{\\*\\fldinst HYPERLINK \"\\\\\\\\server\\\\x\" }{\\fldrslt b}}"
                      "{\\field{\\*\\fldinst HYPERLINK \"c:\\\\\\\\x.doc\"}{\\fldrslt c}}"
                      "{\\field{\\*\\fldinst HYPERLINK http://a.nl/%22x%22 }{\\fldrslt d}}}")
        << QStringLiteral("abcd")
        << QStringList{"a|0|href=C:\\Les\\", "b|0|href=\\\\server\\x", "c|0|href=c:\\\\x.doc",
                       "d|0|href=http://a.nl/%22x%22", "¶"};
    QTest::newRow("paragraphs and line breaks")
        << QByteArray("{\\rtf1 een\\par twee\\line drie\\tab vier\\par}")
        << QStringLiteral("een\ntwee\u2028drie\tvier") << QStringList();
    QTest::newRow("characters with a meaning in Qt")
        << QByteArray("{\\rtf1 a\\u64976?b\\u64977?c\\u65532?d\\u8233?e\\u10?f\\u0?g\\u65279?h}")
        << QStringLiteral("ab") + QStringLiteral("cd\u2028e\u2028fgh") << QStringList();
    QTest::newRow("code page bytes before a control word")
        << QByteArray("{\\rtf1 \\'80 x\\line y\\'e9\\tab z}") << QStringLiteral("\u20ac x\u2028y\u00e9\tz") << QStringList();
    QTest::newRow("list numbers are text")
        << QByteArray("{\\rtf1 {\\listtext\\pard\\plain \\u8226\\'95\\tab}een\\par{\\pntext 2.\\tab}twee}")
        << QStringLiteral("\u2022\teen\n2.\ttwee") << QStringList();
    QTest::newRow("blanks before the opening brace")
        << QByteArray(" \r\n{\\rtf1 Kop}") << QStringLiteral("Kop") << QStringList();
    QTest::newRow("page break")
        << QByteArray("{\\rtf1 een\\page twee\\par}") << QStringLiteral("een\ntwee") << QStringList();
    QTest::newRow("deep nesting")
        << QByteArray("{\\rtf1 a" + QByteArray(5000, '{') + "b" + QByteArray(5000, '}') + "c}")
        << QStringLiteral("ac") << QStringList();
}

void tst_rtf::readforeign()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(QStringList, runs);
    QTextDocument doc;
    QVERIFY(rtfreader::read(rtf, &doc));
    // Paragraph separators become '\n' so each row can give its expected text as one plain string.
    QCOMPARE(doc.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), text);
    if (!runs.isEmpty())
        QCOMPARE(::runs(doc), runs);
    if (QTest::currentDataTag() == QLatin1String("page break"))
        QVERIFY(doc.lastBlock().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
}

void tst_rtf::readforeignstyles()
{
    // Styles of another writer are matched by name or added after the editor's six.
    const QByteArray rtf = "{\\rtf1{\\stylesheet{\\s0 Normal;}{\\s1 Heading 1;}{\\*\\cs15 Keywords;}{\\*\\cs16 Strong;}}"
                           "\\pard\\s1 {\\cs15 a}{\\cs16 b}\\par}";
    QTextDocument doc;
    QVERIFY(rtfreader::read(rtf, &doc));
    // Worked example: "Keywords" matches the existing text style 3 by name. "Strong" has no match
    // and becomes the new style 6.
    QCOMPARE(runs(doc), (QStringList{"a|3", "b|6", "¶"}));
    QCOMPARE(doc.property(textstylenamesproperty).toStringList().value(6), QStringLiteral("Strong"));
    // "Heading 1" lands at paragraph style 2, not at its RTF number 1, because styles are matched
    // by name.
    QCOMPARE(doc.begin().blockFormat().intProperty(parastyleproperty), 2);
    QCOMPARE(doc.property(parastylenamesproperty).toStringList().value(2), QStringLiteral("Heading 1"));
}

void tst_rtf::readpicturekinds()
{
    // A device-independent bitmap (no file header) and a \bin JPEG.
    const QByteArray dib = picturebytes(Qt::green, "BMP", QSize(2, 2)).mid(14);
    const QByteArray jpeg = picturebytes(Qt::green, "JPEG", QSize(2, 2));
    const QByteArray rtf = "{\\rtf1 {\\pict\\dibitmap0\\picw2\\pich2 " + dib.toHex() + "}"
        + "{\\pict\\jpegblip\\bin" + QByteArray::number(jpeg.size()) + " " + jpeg + "}"
        + "{\\pict\\wmetafile8 0100090000}x}";
    QTextDocument doc;
    QVERIFY(rtfreader::read(rtf, &doc));
    int images = 0;
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it) {
        if (!it.fragment().charFormat().isImageFormat())
            continue;
        ++images;
        const QVariant r = doc.resource(QTextDocument::ImageResource, QUrl(it.fragment().charFormat().toImageFormat().name()));
        // A resource may be a QImage or encoded bytes, and either way it must decode to 2 by 2.
        const QImage i = r.userType() == QMetaType::QImage ? r.value<QImage>() : QImage::fromData(r.toByteArray());
        QCOMPARE(i.size(), QSize(2, 2));
    }
    QCOMPARE(images, 2);
    QVERIFY(doc.toPlainText().endsWith(QLatin1Char('x')));
}

void tst_rtf::readmergedtable()
{
    // LibreOffice's way: a merged cell is one cell with a wider edge.
    const QByteArray rtf = "{\\rtf1 \\trowd\\cellx1000\\cellx2000\\cellx3000 \\pard\\intbl a\\cell b\\cell c\\cell\\row"
                           "\\trowd\\cellx2000\\cellx3000 \\pard\\intbl de\\cell f\\cell\\row\\pard na\\par}";
    QTextDocument doc;
    QVERIFY(rtfreader::read(rtf, &doc));
    QTextTable *table = qobject_cast<QTextTable *>(doc.rootFrame()->childFrames().value(0));
    QVERIFY(table);
    QCOMPARE(table->rows(), 2);
    QCOMPARE(table->columns(), 3);
    QCOMPARE(table->cellAt(1, 0).columnSpan(), 2);
    QCOMPARE(table->cellAt(1, 2).firstCursorPosition().block().text(), QStringLiteral("f"));
    QCOMPARE(doc.lastBlock().text(), QStringLiteral("na"));
}

void tst_rtf::cellparagraphformats()
{
    // Every paragraph of a cell keeps its alignment, the first included, beside a merged
    // cell too; a merged cell gains no paragraphs. Read, then read back our own writing.
    const QByteArray rtf = "{\\rtf1 \\trowd\\clvmgf\\cellx1000\\cellx2000 "
                           "\\pard\\intbl\\qc a\\cell\\pard\\intbl\\qc b\\par\\pard\\intbl\\qr c\\cell\\row"
                           "\\trowd\\clvmrg\\cellx1000\\cellx2000 \\pard\\intbl\\cell\\pard\\intbl\\qc \\cell\\row}";
    QTextDocument doc;
    QVERIFY(rtfreader::read(rtf, &doc));
    QScopedPointer<QTextDocument> back(readback(doc, nullptr));
    QVERIFY(back);
    // The same checks run on the document read from foreign RTF and on the one read back from our
    // own writing.
    for (QTextDocument *d : {&doc, back.data()}) {
        QTextTable *table = qobject_cast<QTextTable *>(d->rootFrame()->childFrames().value(0));
        QVERIFY(table);
        QCOMPARE(table->cellAt(0, 0).rowSpan(), 2);
        QStringList seen;
        for (int r = 0; r < 2; ++r) {
            for (int col = 0; col < 2; ++col) {
                const QTextTableCell cell = table->cellAt(r, col);
                // Skips positions covered by the merged cell above, so the merged cell's
                // paragraphs are counted once.
                if (cell.row() != r)
                    continue;
                for (QTextBlock b = cell.firstCursorPosition().block();
                     b.isValid() && b.position() <= cell.lastCursorPosition().position(); b = b.next()) {
                    const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
                    seen << b.text() + (a == Qt::AlignHCenter ? QStringLiteral(":c")
                                        : a == Qt::AlignRight ? QStringLiteral(":r") : QStringLiteral(":l"));
                }
            }
        }
        // Only four paragraphs are expected, so the merged cell must not gain an empty paragraph
        // for its covered row.
        QCOMPARE(seen, (QStringList{QStringLiteral("a:c"), QStringLiteral("b:c"), QStringLiteral("c:r"),
                                    QStringLiteral(":c")}));
    }
}

void tst_rtf::truncatedeverywhere()
{
    // A document with every kind of content, cut after each byte: no crash, and never a
    // document larger than the bytes it came from.
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat link = styled(4);
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("http://a.nl/"));
    c.insertText(QStringLiteral("Kop €"), styled(1));
    c.insertText(QStringLiteral("link"), link);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("p")), picturebytes(Qt::red, "PNG", QSize(3, 3)));
    QTextImageFormat image;
    image.setName(QStringLiteral("p"));
    c.insertImage(image);
    // The table is inserted after the image. Its top row is one merged cell, and only cell (1,1)
    // has text.
    QTextTable *t = c.insertTable(2, 2);
    t->mergeCells(0, 0, 1, 2);
    t->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("cel"));
    const QByteArray whole = rtfwriter::write(doc);
    for (qsizetype n = 0; n < whole.size(); ++n) {
        QTextDocument part;
        // The result of read is ignored, since a cut document may fail. Only a crash or a bloated
        // document fails the test.
        rtfreader::read(whole.left(n), &part);
        // characterCount counts the final paragraph separator, so an empty document already has 1.
        // The bound n + 2 still allows that for n = 0.
        QVERIFY(part.characterCount() <= n + 2);
    }
}

void tst_rtf::damagedinput_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::newRow("truncated") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Ari");
    QTest::newRow("stray braces") << QByteArray("{\\rtf1 }}}}a{{{");
    QTest::newRow("huge parameters") << QByteArray("{\\rtf1\\fs99999999999999\\uc99999\\u99999999 \\bin99999999999 x}");
    QTest::newRow("negative bin") << QByteArray("{\\rtf1 {\\pict\\bin-5 abc}x}");
    // The picture has an odd number of hex digits. \' is followed by a letter that is not hex,
    // then by nothing.
    QTest::newRow("odd hex") << QByteArray("{\\rtf1 {\\pict\\pngblip 89504e470}\\'z\\'}");
    // Cells and rows with no \trowd before them, a negative edge and rows with no cells.
    QTest::newRow("table without rows") << QByteArray("{\\rtf1 \\intbl a\\cell\\cell\\cellx-5\\row\\row\\row");
    // Three thousand \cellx words make three thousand columns of equal edge in one row.
    QTest::newRow("many columns") << QByteArray("{\\rtf1 \\trowd" + QByteArray("\\cellx1").repeated(3000) + "\\intbl a\\cell\\row}");
    QTest::newRow("cell edges at the integer limit")
        << QByteArray("{\\rtf1 \\trowd\\cellx2147483647\\intbl a\\cell b\\cell c\\cell\\row\\trowd\\cellx-99999999999\\intbl d\\cell\\row x}");
    QTest::newRow("code page at the integer limit") << QByteArray("{\\rtf\\fonttbl\\f\\cpg9999999999");
    // A control word of 100 letters followed by a parameter.
    QTest::newRow("long word") << QByteArray("{\\rtf1 \\" + QByteArray(100, 'a') + "99 x}");
    QTest::newRow("not rtf") << QByteArray("hello");
}

void tst_rtf::damagedinput()
{
    QFETCH(QByteArray, rtf);
    QTextDocument doc;
    // The result of read is ignored here too. Whatever the reader makes of the damage must be
    // bounded and writable.
    rtfreader::read(rtf, &doc);
    // The same bound as in truncatedeverywhere: no more characters than input bytes, plus room for
    // the final separator.
    QVERIFY(doc.characterCount() <= rtf.size() + 2);
    // The document is whole enough to write again.
    QVERIFY(rtfwriter::write(doc).startsWith("{\\rtf1"));
}

QTEST_MAIN(tst_rtf)
#include "tst_rtf.moc"
