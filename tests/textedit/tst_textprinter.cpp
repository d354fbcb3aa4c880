// Printing into real PDF files: the page layout keeps 20 mm margins on every side, documents
// come out with the pages their breaks and length ask for, and the job carries the title.
#include "textedit/textprinter.h"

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
    void pages_data();
    void pages();
    void documentleftalone();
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

QTEST_MAIN(tst_textprinter)
#include "tst_textprinter.moc"
