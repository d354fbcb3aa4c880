// The HTML export of the RVF editor window: a stand-alone page whose links keep their targets,
// whose pictures travel inside it, and whose tables keep their merged cells. Qt's own HTML
// reader reads it back as a check that the page holds together.
#include "richtext/htmlwriter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace richtext;

class tst_html : public QObject
{
    Q_OBJECT

private slots:
    void exportreadsback();
};

// Builds a document with escaping-sensitive text, a link, a line break, a picture, a merged table
// and a root background. It checks the exported HTML text, then reads it back with
// QTextDocument::setHtml.
void tst_html::exportreadsback()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setForeground(QColor(0, 0, 255));
    // The heading contains every character that must be escaped in HTML text: <, >, & and ".
    c.insertText(QStringLiteral("Kop <1> & \"2\""), heading);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.insertBlock(centred);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://a.nl/?x=1&y=2"));
    c.insertText(QStringLiteral("link"), link);
    // U+2028 breaks the line inside the paragraph. After reading back, it must still be a line
    // separator in the same block and not a new block.
    c.insertText(QStringLiteral(" en ") + QChar(QChar::LineSeparator) + QStringLiteral("meer"), QTextCharFormat());
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::green);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("p")), image);
    QTextImageFormat picture;
    picture.setName(QStringLiteral("p"));
    c.insertImage(picture);
    QTextTable *t = c.insertTable(2, 2);
    // Merges the first row into a single cell spanning both columns, which the export must write
    // as colspan="2".
    t->mergeCells(0, 0, 1, 2);
    t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("breed"));
    t->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("d"));
    QTextFrameFormat root = doc.rootFrame()->frameFormat();
    // The root frame's yellow background must appear as background-color:#ffff00.
    root.setBackground(QColor(255, 255, 0));
    doc.rootFrame()->setFrameFormat(root);

    // The title passed in contains an ampersand and must come out escaped.
    const QString html = QString::fromUtf8(htmlwriter::write(doc, QStringLiteral("Blad & co")));
    QVERIFY(html.contains(QStringLiteral("<title>Blad &amp; co</title>")));
    QVERIFY(html.contains(QStringLiteral("Kop &lt;1&gt; &amp; &quot;2&quot;")));
    QVERIFY(html.contains(QStringLiteral("<a href=\"https://a.nl/?x=1&amp;y=2\">")));
    QVERIFY(html.contains(QStringLiteral("colspan=\"2\"")));
    QVERIFY(html.contains(QStringLiteral("background-color:#ffff00")));
    // Captures the base64 payload of the embedded PNG, so it can be decoded and checked for the
    // green fill.
    const QRegularExpression data(QStringLiteral("src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\""));
    const QRegularExpressionMatch m = data.match(html);
    QVERIFY(m.hasMatch());
    QCOMPARE(QImage::fromData(QByteArray::fromBase64(m.captured(1).toLatin1())).pixelColor(1, 1), QColor(Qt::green));

    QTextDocument back;
    back.setHtml(html);
    QCOMPARE(back.begin().text(), QStringLiteral("Kop <1> & \"2\""));
    // Any weight from DemiBold up counts as bold, so the exact number the HTML reader gives for
    // bold does not matter.
    QVERIFY(back.begin().begin().fragment().charFormat().fontWeight() >= QFont::DemiBold);
    const QTextBlock second = back.begin().next();
    QCOMPARE(second.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(second.begin().fragment().charFormat().anchorHref(), QStringLiteral("https://a.nl/?x=1&y=2"));
    QVERIFY(second.text().contains(QChar(QChar::LineSeparator)));
    QTextTable *table = nullptr;
    // Scans the blocks for the first one inside a table, because the table's position among the
    // blocks is not fixed.
    for (QTextBlock b = back.begin(); b.isValid() && !table; b = b.next())
        table = QTextCursor(b).currentTable();
    QVERIFY(table);
    QCOMPARE(table->cellAt(0, 0).columnSpan(), 2);
}

QTEST_MAIN(tst_html)
#include "tst_html.moc"
