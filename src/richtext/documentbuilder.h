#pragma once

#include <QByteArray>
#include <QImage>
#include <QTextCursor>
#include <QMap>
#include <QPointer>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QVector>

#include <memory>

namespace richtext {

// One cell definition of a table row as RTF gives it: right edge and merge marks.
struct celldefinition
{
    int right = 0; // twips from the row's left edge
    bool mergefirst = false;
    bool mergeprevious = false;
    bool vmergefirst = false;
    bool vmergeabove = false;
    // Cell borders (\clbrdr...): when any cell of a table has them, every cell shows only
    // the sides its own definition gives; otherwise the table's grid shows.
    bool hasborders = false;
    QTextTableCellFormat look;
};

// A paragraph that belongs to a list carries these in the format given to endparagraph() or
// endcell(); the builder turns them into a QTextList and removes them. Paragraphs with the
// same key form one list.
constexpr int listkeyproperty = QTextFormat::UserProperty + 100;   // QString
constexpr int liststyleproperty = QTextFormat::UserProperty + 101; // QTextListFormat::Style
constexpr int listindentproperty = QTextFormat::UserProperty + 102;

// Builds a QTextDocument from runs, paragraphs, pictures and table cells in reading order;
// shared by the RTF and RVF readers so both make the same kind of document.
class documentbuilder
{
public:
    explicit documentbuilder(QTextDocument *doc);
    ~documentbuilder();

    // Whether what comes next belongs to a table cell (RTF \intbl).
    void setintable(bool intable) { m_intable = intable; }
    // Lays out the table collected so far now, so that a table right after it is its own;
    // `look` adds to the table's format.
    void endtable(const QTextTableFormat &look = QTextTableFormat())
    {
        m_intable = false;
        m_tablelook = look;
        endtableifneeded();
        m_tablelook = QTextTableFormat();
    }

    void text(const QString &text, const QTextCharFormat &format);
    // An empty run that is all its paragraph holds: the paragraph stays, in `format`.
    void emptyrun(const QTextCharFormat &format);
    // The look of the paragraph's mark, which its list number shows in, given before any of
    // its content. Without it (or an empty run) a paragraph takes the look of its first
    // content, never that of the paragraph before.
    void markformat(const QTextCharFormat &format);
    // A picture from its file bytes (JPEG, PNG, BMP...); size in pixels, or empty for its own;
    // a side of 0 beside a given one keeps the picture's own length.
    // Returns false when the bytes are no picture Qt can read.
    bool picture(const QByteArray &bytes, QSizeF size, const QTextCharFormat &format);
    // Ends the current paragraph, giving it `format`.
    void endparagraph(const QTextBlockFormat &format);
    // Ends a table cell; its last paragraph gets `format`.
    void endcell(const QTextBlockFormat &format);
    // Ends a table row with the cell definitions in force.
    void endrow(const QVector<celldefinition> &cells);
    // Ends the document; the last paragraph gets `format` when it has any content or is the
    // only one. A last empty paragraph left by a closing paragraph mark is removed.
    void finish(const QTextBlockFormat &format);

    int picturecount() const { return m_picturecount; }

private:
    struct cellcontent
    {
        int start = 0;
        int end = 0;
    };
    struct rowcontent
    {
        QVector<cellcontent> cells;
        QVector<celldefinition> definitions;
    };

    QTextCursor &cursor();
    void begintableifneeded();
    void endtableifneeded();
    void buildtable();
    QString addpicture(const QByteArray &bytes);
    void placeinlist(QTextCursor &cursor);
    // Before the first content of a paragraph: the mark takes its look unless it has one.
    void firstcontent(QTextCursor &cursor, const QTextCharFormat &format);
    static QTextCharFormat mark(QTextCharFormat format);
    void firstlistitem(const QTextTableCell &cell, const QTextBlock &source, const QTextBlock &sourceend);

    QTextDocument *m_doc;
    QTextCursor m_cursor;
    bool m_intable = false;
    bool m_endedparagraph = false;
    // The paragraph still empty has its mark's look from markformat() or an empty run.
    bool m_markgiven = false;
    int m_picturecount = 0;
    // A table is collected in a scratch document, then laid out when its last row is known,
    // because the column grid comes from all rows' cell edges.
    std::unique_ptr<QTextDocument> m_scratch;
    QTextCursor m_scratchcursor;
    QVector<rowcontent> m_rows;
    QVector<cellcontent> m_cells;
    int m_cellstart = 0;
    QTextTableFormat m_tablelook;
    // The lists made so far by key, in the document and in the scratch table.
    QMap<QString, QPointer<QTextList>> m_lists;
    QMap<QString, QPointer<QTextList>> m_scratchlists;
};

} // namespace richtext
