/*
 * Keeps one high-resolution QPrinter for the object's lifetime, so page setup, margins and the
 * document name carry across calls. Preview, print and quick print all end in paint, which lays a
 * clone of the document out on the printer's paint rectangle and draws it page by page. print and
 * quickprint go through printorreport, which shows an error dialog when painting fails. The
 * preview dialog instead calls render with the printer it hands out.
 */
#include "textprinter.h"

#include "widgets/messagedialog.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTextFrame>

#include <memory>

TextPrinter::TextPrinter()
    : m_printer(new QPrinter(QPrinter::HighResolution))
{
    // These are the starting margins, which the page-setup dialog can change on the same printer.
    m_printer->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
}

TextPrinter::~TextPrinter()
{
    delete m_printer;
}

QPrinter *TextPrinter::printer() const
{
    return m_printer;
}

void TextPrinter::settitle(const QString &title)
{
    m_printer->setDocName(title);
}

QString TextPrinter::title() const
{
    return m_printer->docName();
}

void TextPrinter::pagesetup(QWidget *parent)
{
    QPageSetupDialog dialog(m_printer, parent);
    dialog.exec();
}

void TextPrinter::preview(const QTextDocument &doc, QWidget *parent)
{
    QPrintPreviewDialog dialog(m_printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&doc](QPrinter *printer) { render(doc, printer); });
    dialog.exec();
}

bool TextPrinter::print(const QTextDocument &doc, QWidget *parent)
{
    QPrintDialog dialog(m_printer, parent);
    // A cancelled dialog returns false with no printing and no message.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return printorreport(doc, parent);
}

void TextPrinter::quickprint(const QTextDocument &doc)
{
    // With no parent the error dialog has no owner window, and the result is dropped.
    printorreport(doc, nullptr);
}

bool TextPrinter::printorreport(const QTextDocument &doc, QWidget *parent)
{
    if (paint(doc, m_printer))
        return true;
    // A print that went nowhere is not passed over in silence.
    const bool noprinter = m_printer->outputFormat() == QPrinter::PdfFormat
        ? m_printer->outputFileName().isEmpty()
        : QPrinterInfo::availablePrinterNames().isEmpty();
    MessageDialog::show(parent, MessageDialog::Error,
        noprinter ? QStringLiteral("Het document kan niet worden afgedrukt: er is geen printer beschikbaar.")
                  : QStringLiteral("Het document kan niet worden afgedrukt."));
    return false;
}

void TextPrinter::render(const QTextDocument &doc, QPrinter *printer)
{
    paint(doc, printer);
}

bool TextPrinter::paint(const QTextDocument &doc, QPrinter *printer)
{
    // A copy laid out for the printer's page inside its margins: the painter's origin is the
    // corner of that area, so the text sits exactly at the margins. QTextDocument::print would
    // add margins of its own on top of the printer's.
    std::unique_ptr<QTextDocument> copy(doc.clone());
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    QAbstractTextDocumentLayout *layout = copy->documentLayout();
    layout->setPaintDevice(printer);
    QTextFrameFormat root = copy->rootFrame()->frameFormat();
    // Only the clone's root frame loses its margin; the shown document keeps its own.
    root.setMargin(0);
    copy->rootFrame()->setFrameFormat(root);
    // The page is the paint rectangle in device pixels. At 1200 dpi, an A4 sheet with 20 mm
    // margins is 170 mm ≈ 8031 px wide.
    const QSizeF page = printer->pageLayout().paintRectPixels(printer->resolution()).size();
    copy->setPageSize(page);

    // At least one page, so an empty document still produces a sheet.
    const int pages = qMax(1, copy->pageCount());
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            printer->newPage();
        painter.save();
        // Page i is drawn by shifting the painter up i page heights and clipping to that band of
        // the layout. Example: with a height of 1000, i = 1 draws document y 1000 to 2000 at the
        // top of the sheet.
        painter.translate(0, -i * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * page.height(), page.width(), page.height());
        layout->draw(&painter, context);
        painter.restore();
    }
    // The result of ending the painter is what callers see as success.
    return painter.end();
}
