// The operations the windows call on item texts: loading by flag and by content, the
// empty-text rule and the write-back, the font and background adjustments, and routello text.
#include "richtext/itemtext.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"
#include "richtext/rvfreader.h"
#include "richtext/textproperties.h"

#include "model/tstarter.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace richtext;

namespace {

// The same RVF block as in tst_documentfile: it reads as "Koplink", with a link target on "link".
const QByteArray rvfblock = "-8 1 3\r\n1 1 0 0 0 0\r\nKop\r\n4 1 -1 1 0 \"http://a.nl/\"\r\nlink\r\n";
const QByteArray rtfblock = "{\\rtf1\\ansi {\\b Kop}\\par}";

// Style 0 is expressed by leaving the property out entirely. The emptiness rule has to treat that
// the same as an explicit 0.
QTextCharFormat style(int n)
{
    QTextCharFormat f;
    if (n != 0)
        f.setProperty(textstyleproperty, n);
    return f;
}

} // namespace

class tst_itemtext : public QObject
{
    Q_OBJECT

private slots:
    void loadblockbyflag_data();
    void loadblockbyflag();
    void loadfilebycontent();
    void emptytext_data();
    void emptytext();
    void storeitemtext();
    void fontandbackground();
    void routellotext();
};

// The flag is only a hint: a block flagged wrongly is still read by its content. Content that is
// neither format fails and leaves the document empty.
void tst_itemtext::loadblockbyflag_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isrtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("rvf") << rvfblock << false << "Koplink" << true;
    QTest::newRow("rtf") << rtfblock << true << "Kop" << true;
    // Mislabelled blocks are read as what they are.
    QTest::newRow("rtf flagged as rvf") << rtfblock << false << "Kop" << true;
    QTest::newRow("rvf flagged as rtf") << rvfblock << true << "Koplink" << true;
    QTest::newRow("neither") << QByteArray("garbage") << false << "" << false;
    QTest::newRow("empty") << QByteArray() << false << "" << false;
}

void tst_itemtext::loadblockbyflag()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isrtf);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QTextDocument doc;
    QCOMPARE(loadblock(bytes, isrtf, &doc), ok);
    QCOMPARE(doc.toPlainText(), text);
}

void tst_itemtext::loadfilebycontent()
{
    QTemporaryDir dir;
    // The name does not decide: an RVF file called .rtf still reads as RVF.
    const QString misnamed = dir.filePath(QStringLiteral("tekst.rtf"));
    // Writes the RVF bytes under an .rtf name.
    QFile f(misnamed);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(rvfblock);
    f.close();
    QTextDocument doc;
    QString error;
    QVERIFY(loadfile(misnamed, &doc, &error));
    QCOMPARE(doc.toPlainText(), QStringLiteral("Koplink"));
    QTextDocument missing;
    // A missing file fails, and the error names the file.
    QVERIFY(!loadfile(dir.filePath(QStringLiteral("weg.rvf")), &missing, &error));
    QVERIFY(error.contains(QStringLiteral("weg.rvf")));
}

// Only a document that is a single empty paragraph in style 0 counts as empty. A blank, a second
// paragraph, a picture, a table or a style other than 0 makes it non-empty.
void tst_itemtext::emptytext_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("empty");
    QTest::newRow("new document") << "new" << true;
    QTest::newRow("one empty paragraph in style 0") << "style0" << true;
    QTest::newRow("typed and deleted again") << "deleted" << true;
    QTest::newRow("one empty paragraph in style 1") << "style1" << false;
    QTest::newRow("two empty paragraphs") << "two" << false;
    QTest::newRow("a single picture") << "picture" << false;
    QTest::newRow("a table") << "table" << false;
    QTest::newRow("a blank") << "blank" << false;
    QTest::newRow("rvf: one empty item of style 0") << "rvf0" << true;
    QTest::newRow("rvf: one empty item of style 1") << "rvf1" << false;
}

void tst_itemtext::emptytext()
{
    QFETCH(QString, what);
    QFETCH(bool, empty);
    QTextDocument doc;
    QTextCursor c(&doc);
    if (what == "style0") {
        c.setBlockCharFormat(style(0));
    } else if (what == "deleted") {
        c.insertText(QStringLiteral("abc"), style(2));
        c.select(QTextCursor::Document);
        c.removeSelectedText();
        c.setBlockCharFormat(style(0));
    } else if (what == "style1") {
        c.setBlockCharFormat(style(1));
    } else if (what == "two") {
        c.insertBlock();
    } else if (what == "picture") {
        QImage image(2, 2, QImage::Format_RGB32);
        doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("p")), image);
        QTextImageFormat f;
        f.setName(QStringLiteral("p"));
        c.insertImage(f);
    } else if (what == "table") {
        c.insertTable(1, 1);
    } else if (what == "blank") {
        c.insertText(QStringLiteral(" "));
    } else if (what == "rvf0") {
        QVERIFY(rvfreader::read("-8 1 3\r\n0 1 0 0 0 0\r\n\r\n", &doc));
    } else if (what == "rvf1") {
        QVERIFY(rvfreader::read("-8 1 3\r\n1 1 0 0 0 0\r\n\r\n", &doc));
    }
    QCOMPARE(isemptytext(doc), empty);
    // Stored as RTF and read back, the text is still what it was.
    if (!what.startsWith(QLatin1String("rvf"))) {
        QTextDocument back;
        QVERIFY(rtfreader::read(rtfwriter::write(doc), &back));
        QCOMPARE(isemptytext(back), empty);
    }
}

// Writing an edited document back into an item: the text is stored as RTF with the flag set, and
// an empty document removes the item text.
void tst_itemtext::storeitemtext()
{
    tstarter item;
    // The item starts with an RVF block and the RTF flag cleared, so the store has to switch both.
    item.itemtext = std::make_unique<tRVF>(rvfblock);
    item.hasitemtext = true;
    item.itemtextisrtf = false;

    // An edit: stored as RTF with the flag set, and it reads back the same.
    QTextDocument doc;
    QVERIFY(loadblock(item.itemtext->bytes(), item.itemtextisrtf, &doc));
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral(" extra"), style(3));
    richtext::storeitemtext(doc, &item);
    QVERIFY(item.itemtext && item.itemtextisrtf && item.hasitemtext);
    QVERIFY(rtfreader::looksrtf(item.itemtext->bytes()));
    QTextDocument back;
    QVERIFY(loadblock(item.itemtext->bytes(), item.itemtextisrtf, &back));
    QCOMPARE(back.toPlainText(), QStringLiteral("Koplink extra"));
    // Style 1 on the heading survives the change from RVF to RTF.
    QCOMPARE(textstyleof(back.begin().begin().fragment().charFormat()), 1);

    // Emptied: the block goes, hasitemtext is cleared.
    QTextDocument blank;
    // An empty document counts as empty text, so the item loses its text block and its flag.
    richtext::storeitemtext(blank, &item);
    QVERIFY(!item.itemtext);
    QVERIFY(!item.hasitemtext);
}

void tst_itemtext::fontandbackground()
{
    QTextDocument doc;
    // An extra empty paragraph in style 1 is added, so that the block's own character format, not
    // only its fragments, must take the new font.
    QVERIFY(rvfreader::read(rvfblock + "1 1 0 0 0 0\r\n\r\n", &doc));
    applyfontname(&doc, QStringLiteral("Liberation Serif"));
    applybackground(&doc, QColor(10, 20, 30));
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // The block's character format is checked as well as its fragments, since it applies to
        // text typed into an empty block.
        QCOMPARE(b.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Liberation Serif"));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            QCOMPARE(f.fontFamilies().toStringList().value(0), QStringLiteral("Liberation Serif"));
            QVERIFY(textstyleof(f) != 0); // the styles stay
        }
    }
    QCOMPARE(doc.rootFrame()->frameFormat().background().color(), QColor(10, 20, 30));
}

// Runs the command-line tool named by ROUTELLO_CLI with "text". Exit code 0 prints plain text, or
// HTML with --html; 1 is returned for a file it cannot read and 2 for wrong usage.
void tst_itemtext::routellotext()
{
    QTemporaryDir dir;
    const QString rvf = dir.filePath(QStringLiteral("blok.rvf"));
    QFile f(rvf);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The heading and the link target contain &, < and >, so both output modes can be checked for
    // escaping.
    f.write("-8 1 3\r\n1 1 0 0 0 0\r\nKop & <titel>\r\n0 1 0 0 0 0\r\nZie \r\n4 1 -1 1 0 \"http://a.nl/?x=1&y=2\"\r\nhier\r\n");
    f.close();
    QProcess p;
    p.start(QStringLiteral(ROUTELLO_CLI), {QStringLiteral("text"), rvf});
    // Waits up to 60 seconds for the tool to finish.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    // Plain output puts a newline after each paragraph and leaves &, < and > as they are.
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("Kop & <titel>\nZie hier\n"));
    p.start(QStringLiteral(ROUTELLO_CLI), {QStringLiteral("text"), QStringLiteral("--html"), rvf});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY(html.contains(QStringLiteral("Kop &amp; &lt;titel&gt;")));
    QVERIFY(html.contains(QStringLiteral("<a href=\"http://a.nl/?x=1&amp;y=2\">")));
    // The exported HTML carries the styling as inline CSS.
    QVERIFY(html.contains(QStringLiteral("font-weight:bold;color:#0000ff")));
    // A file that is neither format, a missing file and wrong usage.
    const QString junk = dir.filePath(QStringLiteral("junk.rtf"));
    QFile j(junk);
    QVERIFY(j.open(QIODevice::WriteOnly));
    j.write("not rich text");
    j.close();
    p.start(QStringLiteral(ROUTELLO_CLI), {QStringLiteral("text"), junk});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    // The error output names the file that could not be read.
    QVERIFY(p.readAllStandardError().contains("junk.rtf"));
    p.start(QStringLiteral(ROUTELLO_CLI), {QStringLiteral("text"), dir.filePath(QStringLiteral("weg.rtf"))});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    p.start(QStringLiteral(ROUTELLO_CLI), {QStringLiteral("text")});
    QVERIFY(p.waitForFinished(60000));
    // Calling "text" without a file is wrong usage and gives exit code 2.
    QCOMPARE(p.exitCode(), 2);
}

QTEST_MAIN(tst_itemtext)
#include "tst_itemtext.moc"
