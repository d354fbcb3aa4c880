#pragma once

#include <QString>

class QPrinter;
class QTextDocument;
class QWidget;

// Printing a rich-text document: 20 mm margins on every side, a page-setup dialog, a print
// preview and printing with or without the print dialog. One per editor window, keeping the
// page settings between calls.
class TextPrinter
{
public:
    TextPrinter();
    ~TextPrinter();

    QPrinter *printer() const;
    // The title the print job carries.
    void settitle(const QString &title);
    QString title() const;

    void pagesetup(QWidget *parent);
    void preview(const QTextDocument &doc, QWidget *parent);
    // The print dialog first; false when cancelled.
    bool print(const QTextDocument &doc, QWidget *parent);
    // Straight to the printer as set up (quick print).
    void quickprint(const QTextDocument &doc);
    // Lays the document out on the printer's pages with the margins; tests print into a PDF.
    static void render(const QTextDocument &doc, QPrinter *printer);

private:
    // False when the printer could not be started.
    static bool paint(const QTextDocument &doc, QPrinter *printer);
    // Prints, or tells the author why it could not be done.
    bool printorreport(const QTextDocument &doc, QWidget *parent);

    QPrinter *m_printer;
};
