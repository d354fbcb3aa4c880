#include "documentbuilder.h"

#include "checkpointformat.h"
#include "textproperties.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <algorithm>

namespace richtext {

namespace {

// Beyond these a table is laid out as paragraphs with tab-separated cells, so damaged input
// can never ask for a grid much larger than the cells it wrote.
constexpr int maxcolumns = 256;
constexpr qsizetype gridslack = 1024;

// A picture larger than this many pixels is not decoded. Compressed pictures expand by
// nature, so this is the one allocation not bounded by the input's size (128 MB at most).
constexpr qint64 maxpixels = 32LL * 1024 * 1024;
// Cell edges in twips beyond this (about 11 m) are cut to it.
constexpr int maxedge = 1 << 24;
// PNG's own limit on a side, as libpng applies it by default.
constexpr int maxside = 1000000;

// The borders a cell definition gives; a side it leaves out shows none.
QTextTableCellFormat cellborders(const celldefinition &d)
{
    QTextTableCellFormat f;
    f.setBorder(0);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    f.merge(d.look);
    return f;
}

} // namespace

documentbuilder::documentbuilder(QTextDocument *doc) : m_doc(doc), m_cursor(doc)
{
    m_cursor.movePosition(QTextCursor::End);
}

documentbuilder::~documentbuilder() = default;

QTextCursor &documentbuilder::cursor()
{
    if (m_intable) {
        begintableifneeded();
        return m_scratchcursor;
    }
    endtableifneeded();
    return m_cursor;
}

namespace {

// Characters that QTextDocument gives a meaning of its own (frame marks, the picture mark,
// paragraph ends) or that have no place in text: read input never gets to make structure.
QString cleaned(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0xFDD0 || u == 0xFDD1 || u == QChar::ObjectReplacementCharacter || u == 0xFEFF)
            continue;
        if (u == '\n' || u == '\r' || u == QChar::ParagraphSeparator || u == 0x0B || u == 0x0C)
            out.append(QChar(QChar::LineSeparator));
        else if (u >= 0x20 || u == '\t')
            out.append(c);
    }
    return out;
}

} // namespace

void documentbuilder::text(const QString &raw, const QTextCharFormat &format)
{
    const QString text = cleaned(raw);
    if (text.isEmpty()) {
        // An empty item still gives an empty paragraph its style.
        QTextCursor &c = cursor();
        if (c.block().length() == 1) {
            c.setBlockCharFormat(format);
            m_markgiven = true;
        }
        return;
    }
    QTextCursor &c = cursor();
    firstcontent(c, format);
    c.insertText(text, format);
    m_endedparagraph = false;
}

void documentbuilder::emptyrun(const QTextCharFormat &format)
{
    QTextCursor &c = cursor();
    if (c.block().length() == 1) {
        c.setBlockCharFormat(format);
        m_markgiven = true;
    }
    m_endedparagraph = false;
}

void documentbuilder::markformat(const QTextCharFormat &format)
{
    QTextCursor &c = cursor();
    if (c.block().length() != 1)
        return;
    c.setBlockCharFormat(mark(format));
    m_markgiven = true;
}

QTextCharFormat documentbuilder::mark(QTextCharFormat format)
{
    // A link or a picture is no look for a paragraph mark.
    format.clearProperty(QTextFormat::IsAnchor);
    format.clearProperty(QTextFormat::AnchorHref);
    format.clearProperty(QTextFormat::AnchorName);
    format.clearProperty(QTextFormat::ObjectType);
    return format;
}

void documentbuilder::firstcontent(QTextCursor &c, const QTextCharFormat &format)
{
    if (c.block().length() == 1 && !m_markgiven)
        c.setBlockCharFormat(mark(format));
    m_markgiven = false;
}

QString documentbuilder::addpicture(const QByteArray &bytes)
{
    const QString name = QStringLiteral("routello-picture-%1").arg(++m_picturecount);
    m_doc->addResource(QTextDocument::ImageResource, QUrl(name), bytes);
    return name;
}

bool documentbuilder::picture(const QByteArray &bytes, QSizeF size, const QTextCharFormat &format)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize own = reader.size();
    if (!own.isValid() || qint64(own.width()) * own.height() > maxpixels || own.width() > maxside
        || own.height() > maxside)
        return false;
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    // JPEG, PNG and BMP files stay as their own bytes so a writer can store them unchanged;
    // anything else (device-independent bitmaps, GIF) is kept as PNG. Pictures are kept as
    // bytes a writer can store: one that cannot be encoded is not taken.
    QByteArray kept = bytes;
    if (!bytes.startsWith("\xFF\xD8\xFF") && !bytes.startsWith("\x89PNG") && !bytes.startsWith("BM")) {
        kept.clear();
        QBuffer png(&kept);
        png.open(QIODevice::WriteOnly);
        if (!image.save(&png, "PNG"))
            return false;
    }
    QTextImageFormat imageformat;
    imageformat.merge(format);
    imageformat.setName(addpicture(kept));
    if (size.width() > 0 || size.height() > 0) {
        imageformat.setWidth(size.width() > 0 ? size.width() : own.width());
        imageformat.setHeight(size.height() > 0 ? size.height() : own.height());
    }
    QTextCursor &c = cursor();
    firstcontent(c, format);
    c.insertImage(imageformat);
    m_endedparagraph = false;
    return true;
}

namespace {

QTextBlockFormat withoutlist(QTextBlockFormat format)
{
    format.clearProperty(listkeyproperty);
    format.clearProperty(liststyleproperty);
    format.clearProperty(listindentproperty);
    return format;
}

} // namespace

void documentbuilder::placeinlist(QTextCursor &c)
{
    const QTextBlockFormat format = c.blockFormat();
    if (!format.hasProperty(listkeyproperty))
        return;
    c.setBlockFormat(withoutlist(format));
    const int style = format.intProperty(liststyleproperty);
    if (style >= 0 || style < QTextListFormat::ListUpperRoman)
        return;
    QMap<QString, QPointer<QTextList>> &lists = c.document() == m_doc ? m_lists : m_scratchlists;
    const QString key = format.stringProperty(listkeyproperty);
    QPointer<QTextList> &list = lists[key];
    if (list && list->document() == c.document()) {
        list->add(c.block());
        return;
    }
    if (lists.size() > 4096)
        lists.clear(); // damaged input naming ever new lists
    QTextListFormat lf;
    lf.setStyle(QTextListFormat::Style(style));
    lf.setIndent(std::clamp(format.intProperty(listindentproperty), 1, 9));
    list = c.createList(lf);
}

void documentbuilder::endparagraph(const QTextBlockFormat &format)
{
    QTextCursor &c = cursor();
    c.setBlockFormat(format);
    placeinlist(c);
    // The next paragraph starts in this one's last look (its own content gives it its own),
    // but a checkpoint of this one stays here.
    QTextCharFormat next = c.charFormat();
    next.clearProperty(QTextFormat::ObjectType);
    setparagraphcheckpoint(&next, std::nullopt);
    c.insertBlock(withoutlist(format), next);
    m_markgiven = false;
    m_endedparagraph = true;
}

void documentbuilder::begintableifneeded()
{
    if (m_scratch)
        return;
    m_scratch = std::make_unique<QTextDocument>();
    m_scratchcursor = QTextCursor(m_scratch.get());
    m_scratchlists.clear();
    m_rows.clear();
    m_cells.clear();
    m_cellstart = 0;
}

void documentbuilder::endcell(const QTextBlockFormat &format)
{
    begintableifneeded();
    m_scratchcursor.setBlockFormat(format);
    placeinlist(m_scratchcursor);
    m_cells.append({m_cellstart, m_scratchcursor.position()});
    m_scratchcursor.insertBlock();
    m_markgiven = false;
    m_cellstart = m_scratchcursor.position();
    m_endedparagraph = false;
}

void documentbuilder::endrow(const QVector<celldefinition> &cells)
{
    begintableifneeded();
    if (m_cells.isEmpty() && cells.isEmpty())
        return;
    m_rows.append({m_cells, cells});
    m_cells.clear();
}

void documentbuilder::endtableifneeded()
{
    if (!m_scratch)
        return;
    // Cells after the last row mark belong to one more row.
    if (!m_cells.isEmpty())
        endrow({});
    buildtable();
    m_scratch.reset();
    m_rows.clear();
}

void documentbuilder::firstlistitem(const QTextTableCell &cell, const QTextBlock &source,
    const QTextBlock &sourceend)
{
    int sourceblocks = 1;
    for (QTextBlock b = source; b.isValid() && b != sourceend; b = b.next())
        ++sourceblocks;
    int cellblocks = 0;
    const int end = cell.lastCursorPosition().position();
    for (QTextBlock b = cell.firstCursorPosition().block(); b.isValid() && b.position() <= end; b = b.next())
        ++cellblocks;
    const QTextBlock first = cell.firstCursorPosition().block();
    const QTextBlock item = first.next();
    if (cellblocks == sourceblocks + 1 && first.length() == 1 && item.textList()) {
        QTextCursor merge(first);
        merge.setBlockFormat(item.blockFormat());
        merge.deleteChar();
    } else if (cellblocks == sourceblocks && !first.textList()) {
        // The cell's paragraph took the empty item, but not its alignment, style or margins;
        // the list it named belongs to the scratch document.
        QTextBlockFormat own = source.blockFormat();
        own.clearProperty(QTextFormat::ObjectIndex);
        QTextCursor(first).setBlockFormat(own);
        // The cell's paragraphs match the fragment's one to one: the item joins the copy of
        // its list that a later item of the same list landed in, next to it or further on.
        const QTextListFormat wanted = source.textList()->format();
        QTextList *list = nullptr;
        QTextBlock from = source.next();
        for (QTextBlock to = item; to.isValid() && to.position() <= end && from.isValid();
             to = to.next(), from = from.next()) {
            if (from.textList() == source.textList()) {
                list = to.textList();
                break;
            }
        }
        if (list && list->format() == wanted)
            list->add(first);
        else
            QTextCursor(first).createList(wanted);
    }
}

void documentbuilder::buildtable()
{
    // Logical cells with their grid column, span and content.
    struct placed
    {
        int row, column, rowspan, colspan;
        cellcontent content;
        QTextTableCellFormat look;
    };
    QVector<int> edges;
    qsizetype cellcount = 0;
    for (rowcontent &row : m_rows) {
        // Edges missing from the definition continue at the last known width.
        int last = 0;
        // Edges far past any page are damage; kept small, the sums below cannot overflow.
        for (celldefinition &d : row.definitions)
            d.right = std::clamp(d.right, 0, maxedge);
        for (qsizetype i = 0; i < row.cells.size(); ++i) {
            if (i >= row.definitions.size())
                { celldefinition d; d.right = last + 1440; row.definitions.append(d); }
            if (row.definitions[i].right <= last)
                row.definitions[i].right = last + 1;
            last = row.definitions[i].right;
            edges.append(last);
        }
        cellcount += row.cells.size();
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    const int columns = int(edges.size());
    const bool griddable = columns > 0 && columns <= maxcolumns
        && qsizetype(columns) * m_rows.size() <= 8 * cellcount + gridslack;

    QTextCursor scratch(m_scratch.get());
    auto fragment = [&](const cellcontent &c) {
        scratch.setPosition(std::min(c.start, m_scratch->characterCount() - 1));
        scratch.setPosition(std::min(c.end, m_scratch->characterCount() - 1), QTextCursor::KeepAnchor);
        return QTextDocumentFragment(scratch);
    };

    if (!griddable) {
        for (const rowcontent &row : m_rows) {
            for (qsizetype i = 0; i < row.cells.size(); ++i) {
                if (i > 0)
                    m_cursor.insertText(QStringLiteral("\t"));
                m_cursor.insertFragment(fragment(row.cells[i]));
            }
            m_cursor.insertBlock();
        }
        m_endedparagraph = true;
        return;
    }

    QVector<placed> cells;
    bool bordered = false;
    // Per grid column: the logical cell that a vertical merge in the next row extends.
    QVector<int> above(columns, -1);
    for (int r = 0; r < m_rows.size(); ++r) {
        const rowcontent &row = m_rows[r];
        QVector<int> current(columns, -1);
        int left = 0;
        int previous = -1;
        for (qsizetype i = 0; i < row.cells.size(); ++i) {
            const celldefinition &d = row.definitions[i];
            const int first = int(std::upper_bound(edges.begin(), edges.end(), left) - edges.begin());
            const int end = int(std::upper_bound(edges.begin(), edges.end(), d.right) - edges.begin());
            left = d.right;
            const int span = std::max(1, end - first);
            if (first >= columns)
                continue;
            if (d.mergeprevious && previous == -2)
                continue; // part of a region merged from above
            if (d.mergeprevious && previous >= 0) {
                placed &p = cells[previous];
                p.colspan = std::min(columns - p.column, p.colspan + span);
                for (int c = first; c < first + span && c < columns; ++c)
                    current[c] = previous;
                continue;
            }
            if (d.vmergeabove && above[first] >= 0) {
                placed &p = cells[above[first]];
                if (p.row + p.rowspan == r)
                    ++p.rowspan;
                for (int c = first; c < first + span && c < columns; ++c)
                    current[c] = above[first];
                previous = -2;
                continue;
            }
            cells.append({r, first, 1, std::min(span, columns - first), row.cells[i], cellborders(d)});
            bordered = bordered || d.hasborders;
            previous = int(cells.size() - 1);
            for (int c = first; c < first + span && c < columns; ++c)
                current[c] = previous;
        }
        above = current;
    }

    QTextTableFormat tableformat;
    tableformat.setBorder(1);
    tableformat.setCellPadding(2);
    tableformat.setCellSpacing(0);
    tableformat.setBorderCollapse(true);
    tableformat.merge(m_tablelook);
    m_tablelook = QTextTableFormat();
    // Qt hangs a table after a paragraph. Our writer writes that paragraph, so the empty one
    // its closing mark opened goes, unless there is nothing before it to hang the table on.
    const QTextBlock previous = m_cursor.block().previous();
    if (m_cursor.block().length() == 1 && previous.isValid() && !QTextCursor(previous).currentTable())
        m_cursor.deletePreviousChar();
    QTextTable *table = m_cursor.insertTable(int(m_rows.size()), columns, tableformat);
    // Merged while still empty: merging moves the covered cells' paragraphs, and the
    // paragraph next to a moved one can lose its format.
    for (const placed &p : cells)
        if (p.rowspan > 1 || p.colspan > 1)
            table->mergeCells(p.row, p.column, p.rowspan, p.colspan);
    for (const placed &p : cells) {
        QTextCursor c = table->cellAt(p.row, p.column).firstCursorPosition();
        c.insertFragment(fragment(p.content));
        // Qt puts a fragment that starts with a list item after the cell's empty paragraph,
        // or, when the item is empty, into that paragraph without its list.
        const QTextBlock source = m_scratch->findBlock(p.content.start);
        if (source.textList())
            firstlistitem(table->cellAt(p.row, p.column), source, m_scratch->findBlock(p.content.end));
        else { // the fragment's first paragraph joins the cell's own and would take its formats
            QTextCursor first = table->cellAt(p.row, p.column).firstCursorPosition();
            first.setBlockFormat(source.blockFormat());
            // An empty paragraph keeps its style there. The cell keeps its own format (spans,
            // background) in the same place: merged into it, without a background.
            if (source.length() == 1) {
                QTextCharFormat style = source.charFormat();
                style.clearBackground();
                first.mergeBlockCharFormat(style);
            }
        }
    }
    for (const placed &p : cells) {
        // Borders only where some cell gives them; a background wherever a cell has one.
        const bool endmark = p.look.hasProperty(endcheckpointproperty);
        if (!bordered && p.look.background().style() == Qt::NoBrush && !endmark)
            continue;
        QTextTableCell cell = table->cellAt(p.row, p.column);
        QTextCharFormat f = cell.format();
        if (bordered) {
            f.merge(p.look);
        } else {
            if (p.look.background().style() != Qt::NoBrush)
                f.setBackground(p.look.background());
            setendcheckpoint(&f, endcheckpointof(p.look));
        }
        cell.setFormat(f);
    }
    m_cursor = table->lastCursorPosition();
    m_cursor.movePosition(QTextCursor::NextBlock);
    m_endedparagraph = true;
}

void documentbuilder::finish(const QTextBlockFormat &format)
{
    m_intable = false;
    endtableifneeded();
    QTextBlock last = m_cursor.block();
    const bool aftertable = QTextCursor(last.previous()).currentTable() != nullptr;
    if (m_endedparagraph && last.length() == 1 && m_doc->blockCount() > 1 && !aftertable) {
        // The closing paragraph mark of the last paragraph leaves an empty block behind.
        QTextCursor c(m_doc);
        c.movePosition(QTextCursor::End);
        c.deletePreviousChar();
        return;
    }
    if (!m_endedparagraph) {
        m_cursor.setBlockFormat(format);
        placeinlist(m_cursor);
    }
}

} // namespace richtext
