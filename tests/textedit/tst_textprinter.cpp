// Printing into real PDF files: the page layout keeps 20 mm margins on every side, documents
// come out with the pages their breaks and length ask for, and the job carries the title.
#include "textedit/textprinter.h"

#include "widgets/messagedialog.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

class tst_textprinter : public QObject
{
    Q_OBJECT

private slots:
    void margins();
    void title();
    void textatmargins_data();
    void textatmargins();
    void pages_data();
    void pages();
    void documentleftalone();
    void nowheretoprint();
};

namespace {

// The number of page objects in a PDF file.
int pdfpages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(bytes).count(page));
}

// A document of `lines` paragraphs; every `breakevery`th one starts a new page.
void filldocument(QTextDocument *doc, int lines, int breakevery)
{
    QTextCursor cursor(doc);
    for (int i = 0; i < lines; ++i) {
        if (i > 0) {
            QTextBlockFormat format;
            if (breakevery > 0 && i % breakevery == 0)
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(format);
        }
        cursor.insertText(QStringLiteral("Regel %1 van het document").arg(i + 1));
    }
}

// Where the first glyph of a printed PDF page stands, in millimetres from the paper's left
// and top edges (its baseline), read from the page's content: the page transform ("cm")
// applied to the first text position ("Tm" then "Td").
bool firstglyph(const QString &path, double *left, double *baseline)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pdf = file.readAll();
    static const QRegularExpression mediabox(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"));
    const QRegularExpressionMatch box = mediabox.match(QString::fromLatin1(pdf));
    if (!box.hasMatch())
        return false;
    const double height = box.captured(2).toDouble();
    static const QRegularExpression stream(QStringLiteral("stream\r?\n"));
    static const QString number = QStringLiteral("(-?[\\d.]+)");
    static const QRegularExpression cm(QStringList(6, number).join(u' ') + QStringLiteral(" cm"));
    static const QRegularExpression td(QStringLiteral("Tm\\s+") + number + u' ' + number + QStringLiteral(" Td"));
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream", at)) >= 0) {
        at += 6;
        while (at < pdf.size() && (pdf.at(at) == '\r' || pdf.at(at) == '\n'))
            ++at;
        const qsizetype end = pdf.indexOf("endstream", at);
        if (end < 0)
            break;
        QByteArray packed = pdf.mid(at, end - at);
        // qUncompress wants the expected size in front of the zlib stream.
        packed.prepend(QByteArray("\x00\x10\x00\x00", 4));
        const QString content = QString::fromLatin1(qUncompress(packed));
        const QRegularExpressionMatch m = cm.match(content);
        const QRegularExpressionMatch t = td.match(content, m.capturedEnd());
        if (m.hasMatch() && t.hasMatch()) {
            const double a = m.captured(1).toDouble(), d = m.captured(4).toDouble();
            const double e = m.captured(5).toDouble(), f = m.captured(6).toDouble();
            // The text matrix flips y back: Td's y is negated.
            const double x = a * t.captured(1).toDouble() + e;
            const double y = d * -t.captured(2).toDouble() + f;
            *left = x / 72 * 25.4;
            *baseline = (height - y) / 72 * 25.4;
            return true;
        }
        at = end;
    }
    return false;
}

} // namespace

void tst_textprinter::margins()
{
    TextPrinter printer;
    QPrinter *p = printer.printer();
    const QMarginsF m = p->pageLayout().margins(QPageLayout::Millimeter);
    QCOMPARE(m, QMarginsF(20, 20, 20, 20));
    QCOMPARE(p->pageLayout().units(), QPageLayout::Millimeter);
    // High resolution: the printer's own dots, not the screen's.
    QVERIFY(p->resolution() > 96);
    // The paintable area is the paper less 20 mm on each side.
    const QRectF paper = p->pageLayout().fullRect(QPageLayout::Millimeter);
    const QRectF area = p->pageLayout().paintRect(QPageLayout::Millimeter);
    QCOMPARE(area.left() - paper.left(), 20.0);
    QCOMPARE(area.top() - paper.top(), 20.0);
    QCOMPARE(paper.right() - area.right(), 20.0);
    QCOMPARE(paper.bottom() - area.bottom(), 20.0);
}

void tst_textprinter::title()
{
    TextPrinter printer;
    printer.settitle(QStringLiteral("Brief.rtf"));
    QCOMPARE(printer.title(), QStringLiteral("Brief.rtf"));
    QCOMPARE(printer.printer()->docName(), QStringLiteral("Brief.rtf"));
}

void tst_textprinter::textatmargins_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");

    QTest::newRow("as set up") << 0.0 << 0.0;
    QTest::newRow("after page setup") << 35.0 << 15.0;
}

void tst_textprinter::textatmargins()
{
    // The text starts at the printer's margins, with no margins of the document's own.
    QFETCH(double, left);
    QFETCH(double, top);
    QTemporaryDir dir;
    QTextDocument doc;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    doc.setDefaultFont(font);
    doc.setPlainText(QStringLiteral("Hallo wereld"));
    TextPrinter printer;
    QPrinter *p = printer.printer();
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(dir.filePath(QStringLiteral("marge.pdf")));
    p->setPageSize(QPageSize(QPageSize::A4));
    if (left > 0)
        p->setPageMargins(QMarginsF(left, top, 20, 20), QPageLayout::Millimeter);
    else
        left = top = 20;
    printer.quickprint(doc);
    double x = 0, baseline = 0;
    QVERIFY2(firstglyph(dir.filePath(QStringLiteral("marge.pdf")), &x, &baseline),
        "no text position found in the PDF");
    QVERIFY2(qAbs(x - left) < 0.5, qPrintable(QString::number(x)));
    // The baseline of the first line lies one ascent (of a 12 point font, about 4 mm) below
    // the top margin.
    QVERIFY2(baseline > top + 2 && baseline < top + 7, qPrintable(QString::number(baseline)));
}

void tst_textprinter::pages_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("breakevery");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    QTest::newRow("empty") << 0 << 0 << 1 << 1;
    QTest::newRow("one line") << 1 << 0 << 1 << 1;
    QTest::newRow("page breaks") << 4 << 1 << 4 << 4;
    // A4 less the margins holds some 50 lines of 12 point text: 300 lines need several pages.
    QTest::newRow("long") << 300 << 0 << 4 << 12;
}

void tst_textprinter::pages()
{
    QFETCH(int, lines);
    QFETCH(int, breakevery);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QTextDocument doc;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    doc.setDefaultFont(font);
    filldocument(&doc, lines, breakevery);

    TextPrinter printer;
    const QString path = dir.filePath(QStringLiteral("uit.pdf"));
    printer.printer()->setOutputFormat(QPrinter::PdfFormat);
    printer.printer()->setOutputFileName(path);
    printer.printer()->setPageSize(QPageSize(QPageSize::A4));
    printer.quickprint(doc);
    const int n = pdfpages(path);
    QVERIFY2(n >= minimum && n <= maximum, qPrintable(QString::number(n)));
}

void tst_textprinter::documentleftalone()
{
    // Printing lays out a copy: the document on screen keeps its layout and margins.
    QTemporaryDir dir;
    QTextDocument doc;
    filldocument(&doc, 20, 0);
    doc.setDocumentMargin(7);
    doc.setModified(false);
    const QSizeF size = doc.size();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("kopie.pdf")));
    TextPrinter::render(doc, &printer);
    QCOMPARE(doc.documentMargin(), 7.0);
    QCOMPARE(doc.size(), size);
    QVERIFY(!doc.isModified());
    QCOMPARE(pdfpages(dir.filePath(QStringLiteral("kopie.pdf"))), 1);
}

void tst_textprinter::nowheretoprint()
{
    // A PDF printer without a file to write (where no printer is installed) cannot start:
    // the author is told so.
    MessageDialog::setInteractive(false);
    MessageDialog::clearshown();
    TextPrinter printer;
    printer.printer()->setOutputFormat(QPrinter::PdfFormat);
    printer.printer()->setOutputFileName(QString());
    QTextDocument doc(QStringLiteral("tekst"));
    printer.quickprint(doc);
    QCOMPARE(MessageDialog::shown().size(), 1);
    QCOMPARE(MessageDialog::shown().first().type, MessageDialog::Error);
    QVERIFY(MessageDialog::shown().first().text.contains(QStringLiteral("geen printer")));
}

QTEST_MAIN(tst_textprinter)
#include "tst_textprinter.moc"
