/*
 * Editing commands that a QTextCursor drives: lists, indent, paragraph and text colours, tables
 * (insert, delete, rows, columns, merge, split, cell borders and properties) and links. The
 * helpers in the anonymous namespace turn the cursor into what the commands act on: selectedblocks
 * gives the paragraphs, and selectedrange and selectedcells give a grid rectangle that is widened
 * so merged cells come in whole. The commands that edit group their changes between beginEditBlock
 * and endEditBlock, so each is one undo step. The table commands return false when the cursor is
 * not in a table or there is nothing to act on. linkat reads the href at or just before a
 * position, and selectlinkat widens that to the run of text in the paragraph carrying the same
 * href.
 */
#include "textcommands.h"

#include "cleanedhref.h"
#include "documentcopy.h"
#include "textproperties.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

namespace richtext {

namespace {

// Tables larger than this are not made by a command; the toolbars ask for a few cells.
constexpr int maxtablecells = 10000;

// Bullets map to the disc style and every other kind to decimal; haslist compares against this, so
// a list of another style (circle, say) counts as neither kind.
QTextListFormat::Style styleof(listkind kind)
{
    return kind == listkind::bullets ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal;
}

// The paragraphs that the selection touches, or the cursor's paragraph.
QVector<QTextBlock> selectedblocks(const QTextCursor &cursor)
{
    QVector<QTextBlock> blocks;
    const QTextDocument *doc = cursor.document();
    QTextBlock b = doc->findBlock(cursor.selectionStart());
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    // Walks forward with next() until it reaches the block holding selectionEnd; with no
    // selection, start and end fall in the same block and exactly one paragraph is returned.
    for (; b.isValid(); b = b.next()) {
        blocks.append(b);
        if (b == last)
            break;
    }
    return blocks;
}

// Takes a paragraph out of its list; the list's own indent goes back to the paragraph, so
// switching a list on and off leaves the paragraph where it was.
void leavelist(const QTextBlock &block)
{
    QTextList *list = block.textList();
    if (!list)
        return;
    // The list's indent counts one level for the list itself, so that level is taken off before
    // the paragraph's own indent is added: a list indent of 2 and a block indent of 0 give 1. The
    // max keeps a list with indent 0 from giving -1.
    const int indent = std::max(0, list->format().indent() - 1) + block.blockFormat().indent();
    QTextBlockFormat f = block.blockFormat();
    // An object index of -1 detaches the block from the list object.
    f.setObjectIndex(-1);
    f.setIndent(indent);
    QTextCursor(block).setBlockFormat(f);
}

bool hasbrush(const QBrush &brush) { return brush.style() != Qt::NoBrush; }

// Removes a property from the selected text, or from the format that typing will use.
void clearcharproperty(QTextCursor &cursor, int property)
{
    // With no selection the property is cleared from the cursor's own char format, which is the
    // format the next typed text gets.
    if (!cursor.hasSelection()) {
        QTextCharFormat f = cursor.charFormat();
        f.clearProperty(property);
        cursor.setCharFormat(f);
        return;
    }
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // The runs first: changing a format merges and splits the fragments being walked.
    struct run
    {
        int from, to;
        QTextCharFormat format;
    };
    QVector<run> runs;
    const QTextDocument *doc = cursor.document();
    // Every block from the one holding start whose position is before end; each fragment is
    // clipped to [start, end) and skipped when nothing of it is left or it lacks the property.
    for (QTextBlock b = doc->findBlock(start); b.isValid() && b.position() < end; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from >= to || !fragment.charFormat().hasProperty(property))
                continue;
            QTextCharFormat f = fragment.charFormat();
            f.clearProperty(property);
            runs.append({from, to, f});
        }
    }
    // Each recorded format is the run's whole format minus the property, so setCharFormat puts
    // back the run's other properties unchanged.
    for (const run &r : runs) {
        QTextCursor c(cursor.document()->begin());
        c.setPosition(r.from);
        c.setPosition(r.to, QTextCursor::KeepAnchor);
        c.setCharFormat(r.format);
    }
}

void setcharbrush(QTextCursor &cursor, int property, const QColor &colour)
{
    cursor.beginEditBlock();
    // A valid colour is merged in as a brush; an invalid QColor removes the property instead, so
    // the same call both sets and clears.
    if (colour.isValid()) {
        QTextCharFormat f;
        f.setProperty(property, QBrush(colour));
        cursor.mergeCharFormat(f);
    } else {
        clearcharproperty(cursor, property);
    }
    cursor.endEditBlock();
}

// The rectangle of cells that the selection covers, merged cells included whole.
struct cellrange
{
    // The defaults make an empty range (last before first), which callers read as nothing
    // selected.
    int firstrow = 0, lastrow = -1, firstcolumn = 0, lastcolumn = -1;
};

cellrange selectedrange(const QTextCursor &cursor, QTextTable *table)
{
    int row = 0, rows = 0, column = 0, columns = 0;
    // A complex selection spans cells and gives its rectangle; otherwise the rectangle is the
    // single cell at the cursor, or empty when there is none.
    if (cursor.hasComplexSelection()) {
        cursor.selectedTableCells(&row, &rows, &column, &columns);
    } else {
        const QTextTableCell cell = table->cellAt(cursor);
        if (!cell.isValid())
            return {};
        row = cell.row(), rows = 1, column = cell.column(), columns = 1;
    }
    // The rectangle is widened in one pass over the first rectangle's grid positions: selecting
    // (0,0)–(0,1) where cell (0,1) spans two rows gives lastrow 1.
    cellrange range{row, row + rows - 1, column, column + columns - 1};
    for (int r = row; r < row + rows; ++r) {
        for (int c = column; c < column + columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (!cell.isValid())
                continue;
            range.firstrow = std::min(range.firstrow, cell.row());
            range.lastrow = std::max(range.lastrow, cell.row() + cell.rowSpan() - 1);
            range.firstcolumn = std::min(range.firstcolumn, cell.column());
            range.lastcolumn = std::max(range.lastcolumn, cell.column() + cell.columnSpan() - 1);
        }
    }
    return range;
}

// Every selected cell once, merged cells by their first grid position.
QVector<QTextTableCell> selectedcells(const QTextCursor &cursor, QTextTable *table)
{
    QVector<QTextTableCell> cells;
    const cellrange range = selectedrange(cursor, table);
    for (int r = range.firstrow; r <= range.lastrow; ++r) {
        for (int c = range.firstcolumn; c <= range.lastcolumn; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // cellAt returns the same merged cell for each position it covers; only the position
            // that is its top-left keeps it, so it appears once.
            if (cell.isValid() && cell.row() == r && cell.column() == c)
                cells.append(cell);
        }
    }
    return cells;
}

// The cell format a new cell takes from its neighbour: borders, padding, background, not
// the neighbour's spans.
QTextCharFormat newcellformat(const QTextTableCell &neighbour)
{
    // The neighbour's spans and object index are cleared, so the new cell keeps its own size of
    // one and only the look is copied.
    QTextCharFormat f = neighbour.format();
    f.clearProperty(QTextFormat::TableCellRowSpan);
    f.clearProperty(QTextFormat::TableCellColumnSpan);
    f.clearProperty(QTextFormat::ObjectIndex);
    return f;
}

// The four sides in the order the border loops walk them; each is a bit tested against the
// caller's `which` mask.
const cellborder sides[] = {borderleft, borderright, bordertop, borderbottom};

// Hiding sets width 0 and style None. Showing keeps any width, style and brush the side already
// has and fills in only what is missing: width 1, solid, black. A dashed side of width 2 stays as
// it is; a side of width 0 becomes 1.
void setside(QTextFormat &cell, const cellside &p, bool shown)
{
    if (!shown) {
        cell.setProperty(p.width, 0.0);
        cell.setProperty(p.style, int(QTextFrameFormat::BorderStyle_None));
        return;
    }
    if (!(cell.doubleProperty(p.width) > 0))
        cell.setProperty(p.width, 1.0);
    const int style = cell.hasProperty(p.style) ? cell.intProperty(p.style)
                                                : int(QTextFrameFormat::BorderStyle_None);
    if (style == QTextFrameFormat::BorderStyle_None)
        cell.setProperty(p.style, int(QTextFrameFormat::BorderStyle_Solid));
    if (!hasbrush(cell.brushProperty(p.brush)))
        cell.setProperty(p.brush, QBrush(Qt::black));
}

// Sets the chosen sides of every selected cell shown or hidden, in one undo step.
bool setborders(QTextCursor &cursor, int which, bool shown)
{
    // Outside a table this returns false; inside it returns true even when no cell is found.
    QTextTable *table = cursor.currentTable();
    if (!table)
        return false;
    cursor.beginEditBlock();
    for (QTextTableCell cell : selectedcells(cursor, table)) {
        QTextCharFormat f = cell.format();
        for (cellborder side : sides)
            if (which & side)
                setside(f, cellsideof(side), shown);
        cell.setFormat(f);
    }
    cursor.endEditBlock();
    return true;
}

// Removes rows or columns. Qt's own removal breaks merged cells that it cuts through, so
// those are split first and merged again over what is left of them.
void removelines(QTextTable *table, bool rows, int first, int count)
{
    struct span
    {
        int row, column, rows, columns;
    };
    QVector<span> spans;
    // Collects each merged cell, by its top-left, whose span along the removed axis overlaps
    // [first, first + count): removing row 2 catches a cell at row 1 spanning 3 rows, since 1 < 3
    // and 4 > 2.
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.row() != r || cell.column() != c || (cell.rowSpan() == 1 && cell.columnSpan() == 1))
                continue;
            const int from = rows ? r : c;
            const int length = rows ? cell.rowSpan() : cell.columnSpan();
            if (from < first + count && from + length > first)
                spans.append({r, c, cell.rowSpan(), cell.columnSpan()});
        }
    }
    // Every recorded cell is split back to single cells before Qt removes anything.
    for (const span &s : spans)
        table->splitCell(s.row, s.column, 1, 1);
    if (rows)
        table->removeRows(first, count);
    else
        table->removeColumns(first, count);
    for (const span &s : spans) {
        const int from = rows ? s.row : s.column;
        const int length = rows ? s.rows : s.columns;
        // What is left is the span minus its overlap with the removed lines. For a cell at row 1
        // spanning 3 with row 2 removed: 3 − (min(4,3) − max(1,2)) = 2, merged again from row 1.
        // Removing rows 0–1 gives 3 − (2 − 1) = 2, starting at min(1,0) = 0 because the rows below
        // moved up.
        const int left = length - (std::min(from + length, first + count) - std::max(from, first));
        const int start = std::min(from, first);
        // A remnant is merged again only when it still covers more than one grid position; one row
        // of a one-column cell needs nothing.
        if (rows && left > 0 && (left > 1 || s.columns > 1))
            table->mergeCells(start, s.column, left, s.columns);
        else if (!rows && left > 0 && (left > 1 || s.rows > 1))
            table->mergeCells(s.row, start, s.rows, left);
    }
}

} // namespace

// True only when the cursor's paragraph is in a list whose style is the one the kind maps to.
bool haslist(const QTextCursor &cursor, listkind kind)
{
    const QTextList *list = cursor.currentList();
    return list && list->format().style() == styleof(kind);
}

void togglelist(QTextCursor &cursor, listkind kind)
{
    // Decided from the cursor's paragraph before anything changes: if it is already in a list of
    // this kind, the command only takes the selected paragraphs out.
    const bool off = haslist(cursor, kind);
    const QVector<QTextBlock> blocks = selectedblocks(cursor);
    if (blocks.isEmpty())
        return;
    cursor.beginEditBlock();
    // Out of whatever list they were in first; switching kind makes a list of its own.
    for (const QTextBlock &b : blocks)
        leavelist(b);
    if (!off) {
        // A list is one level deeper than the paragraph stood; the paragraphs' own indent
        // moves into the list, as leavelist gives it back.
        const QTextBlock first = cursor.document()->findBlock(blocks.first().position());
        QTextListFormat lf;
        lf.setStyle(styleof(kind));
        // A paragraph at indent 1 gets a list at indent 2; leavelist later gives back 2 − 1 + 0 =
        // 1.
        lf.setIndent(first.blockFormat().indent() + 1);
        // Right after a list of the same kind and depth the paragraphs join it, so numbers
        // go on.
        QTextList *list = nullptr;
        const QTextBlock previous = first.previous();
        // Only the paragraph right before the first one is checked; a list of the same style and
        // indent is continued instead of starting a new one.
        if (QTextList *before = previous.isValid() ? previous.textList() : nullptr) {
            const QTextListFormat bf = before->format();
            if (bf.style() == lf.style() && bf.indent() == lf.indent())
                list = before;
        }
        for (const QTextBlock &stale : blocks) {
            const QTextBlock b = cursor.document()->findBlock(stale.position());
            QTextBlockFormat f = b.blockFormat();
            // The paragraph's own indent goes to 0 because the list now carries it.
            f.setIndent(0);
            QTextCursor c(b);
            c.setBlockFormat(f);
            // The first paragraph creates the list when none was found to join; each after it is
            // added to that list.
            if (!list)
                list = c.createList(lf);
            else
                list->add(b);
        }
    }
    cursor.endEditBlock();
}

void removelists(QTextCursor &cursor)
{
    cursor.beginEditBlock();
    // Paragraphs that are in no list are left as they are, since leavelist returns early for them.
    for (const QTextBlock &b : selectedblocks(cursor))
        leavelist(b);
    cursor.endEditBlock();
}

void changeindent(QTextCursor &cursor, int delta)
{
    cursor.beginEditBlock();
    for (const QTextBlock &b : selectedblocks(cursor)) {
        QTextBlockFormat f = b.blockFormat();
        // The indent never goes below 0: at indent 0 a delta of −1 leaves it at 0. This is the
        // paragraph's own indent, not its list's.
        f.setIndent(std::max(0, f.indent() + delta));
        QTextCursor(b).setBlockFormat(f);
    }
    cursor.endEditBlock();
}

void setparagraphbackground(QTextCursor &cursor, const QColor &colour)
{
    cursor.beginEditBlock();
    for (const QTextBlock &b : selectedblocks(cursor)) {
        QTextBlockFormat f = b.blockFormat();
        // An invalid colour clears the background rather than setting one.
        if (colour.isValid())
            f.setBackground(colour);
        else
            f.clearBackground();
        QTextCursor(b).setBlockFormat(f);
    }
    cursor.endEditBlock();
}

void settextcolour(QTextCursor &cursor, const QColor &colour)
{
    setcharbrush(cursor, QTextFormat::ForegroundBrush, colour);
}

void settextbackground(QTextCursor &cursor, const QColor &colour)
{
    setcharbrush(cursor, QTextFormat::BackgroundBrush, colour);
}

QTextTable *inserttable(QTextCursor &cursor, int rows, int columns)
{
    // Rejects sizes below one and more than maxtablecells; the product is taken in qint64 so large
    // counts such as 100000 × 100000 cannot overflow. The caller gets nullptr.
    if (rows < 1 || columns < 1 || qint64(rows) * columns > maxtablecells)
        return nullptr;
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::black);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(4);
    QList<QTextLength> widths;
    // Columns share the width equally: three columns get 33.33% each of a table that is 100% wide.
    for (int c = 0; c < columns; ++c)
        widths.append(QTextLength(QTextLength::PercentageLength, 100.0 / columns));
    format.setColumnWidthConstraints(widths);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    cursor.beginEditBlock();
    QTextTable *table = cursor.insertTable(rows, columns, format);
    // Every cell shows its own grid, so the border buttons find each side set.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            QTextTableCell cell = table->cellAt(r, c);
            QTextCharFormat f = cell.format();
            for (cellborder side : sides)
                setside(f, cellsideof(side), true);
            cell.setFormat(f);
        }
    }
    cursor.endEditBlock();
    return table;
}

namespace {

// A row (or column) before the first or after the last selected one; its cells look like
// those of the row beside it.
bool insertline(QTextCursor &cursor, bool rows, bool after)
{
    QTextTable *table = cursor.currentTable();
    if (!table)
        return false;
    const cellrange range = selectedrange(cursor, table);
    const int first = rows ? range.firstrow : range.firstcolumn;
    const int last = rows ? range.lastrow : range.lastcolumn;
    if (last < first)
        return false;
    // Inserting before the selection pushes the first selected line to first + 1, which is why the
    // source is first + 1 then; inserting after leaves last in place.
    const int at = after ? last + 1 : first;
    const int source = after ? last : first + 1; // the line the new one copies, once moved
    cursor.beginEditBlock();
    if (rows)
        table->insertRows(at, 1);
    else
        table->insertColumns(at, 1);
    const int across = rows ? table->columns() : table->rows();
    for (int i = 0; i < across; ++i) {
        const int r = rows ? at : i;
        const int c = rows ? i : at;
        QTextTableCell cell = table->cellAt(r, c);
        if (cell.row() != r || cell.column() != c)
            continue; // a merged cell that now spans the new line
        cell.setFormat(newcellformat(rows ? table->cellAt(source, c) : table->cellAt(r, source)));
    }
    // Percentage widths no longer add up; the columns share the width again.
    QTextTableFormat tf = table->format();
    // Only for columns that had width constraints, and the old proportions are dropped: after the
    // insert four columns get 25% each.
    if (!rows && !tf.columnWidthConstraints().isEmpty()) {
        QList<QTextLength> widths;
        for (int c = 0; c < table->columns(); ++c)
            widths.append(QTextLength(QTextLength::PercentageLength, 100.0 / table->columns()));
        tf.setColumnWidthConstraints(widths);
        table->setFormat(tf);
    }
    cursor.endEditBlock();
    return true;
}

} // namespace

bool insertrow(QTextCursor &cursor, bool below)
{
    // The flag picks after the last selected row, otherwise before the first.
    return insertline(cursor, true, below);
}

bool insertcolumn(QTextCursor &cursor, bool right)
{
    return insertline(cursor, false, right);
}

bool deletetable(QTextCursor &cursor)
{
    QTextTable *table = cursor.currentTable();
    // Outside a table this is false and nothing is changed.
    if (!table)
        return false;
    cursor.beginEditBlock();
    // Removing every row takes the table out whole.
    table->removeRows(0, table->rows());
    cursor.endEditBlock();
    return true;
}

// The rows (or columns) that hold selected cells, for the delete commands: false without a
// table or a selection in it.
bool selectedlines(const QTextCursor &cursor, bool rows, QTextTable **table, int *first, int *last)
{
    *table = cursor.currentTable();
    if (!*table)
        return false;
    // An empty range (no valid cell at the cursor) makes last smaller than first and the result
    // false.
    const cellrange range = selectedrange(cursor, *table);
    *first = rows ? range.firstrow : range.firstcolumn;
    *last = rows ? range.lastrow : range.lastcolumn;
    return *last >= *first;
}

bool deleterows(QTextCursor &cursor)
{
    QTextTable *table = nullptr;
    int first = 0, last = -1;
    if (!selectedlines(cursor, true, &table, &first, &last))
        return false;
    // A selection from the first row through the last takes the whole table out.
    if (first == 0 && last >= table->rows() - 1)
        return deletetable(cursor);
    cursor.beginEditBlock();
    removelines(table, true, first, last - first + 1);
    cursor.endEditBlock();
    return true;
}

bool deletecolumns(QTextCursor &cursor)
{
    QTextTable *table = nullptr;
    int first = 0, last = -1;
    if (!selectedlines(cursor, false, &table, &first, &last))
        return false;
    if (first == 0 && last >= table->columns() - 1)
        return deletetable(cursor);
    cursor.beginEditBlock();
    QTextTableFormat tf = table->format();
    // The widths are read before removal so the same columns can be cut from the list afterwards.
    QList<QTextLength> widths = tf.columnWidthConstraints();
    removelines(table, false, first, last - first + 1);
    if (!widths.isEmpty()) {
        // The list may be shorter than the columns; only the entries it has are erased.
        if (first < widths.size())
            widths.erase(widths.begin() + first,
                widths.begin() + std::min<qsizetype>(widths.size(), last + 1));
        // Percentages of the columns left are scaled to fill the table again.
        double total = 0;
        for (const QTextLength &w : widths)
            total += w.type() == QTextLength::PercentageLength ? w.rawValue() : 0;
        // Percentages are scaled to the remaining total, and other kinds of width are left as they
        // are: 25, 25, 50 with the first removed gives 25, 50 (total 75), then 33.33, 66.67.
        for (QTextLength &w : widths)
            if (w.type() == QTextLength::PercentageLength && total > 0)
                w = QTextLength(QTextLength::PercentageLength, w.rawValue() * 100.0 / total);
        // The format is read again because removelines changed the table since tf was taken.
        tf = table->format();
        tf.setColumnWidthConstraints(widths);
        table->setFormat(tf);
    }
    cursor.endEditBlock();
    return true;
}

bool mergecells(QTextCursor &cursor)
{
    QTextTable *table = cursor.currentTable();
    // A merge needs a selection spanning cells; a cursor in one cell is refused.
    if (!table || !cursor.hasComplexSelection())
        return false;
    const cellrange range = selectedrange(cursor, table);
    // A range of a single grid position is refused; a partly selected merged cell comes in whole
    // through the widened range.
    if (range.lastrow <= range.firstrow && range.lastcolumn <= range.firstcolumn)
        return false;
    cursor.beginEditBlock();
    table->mergeCells(range.firstrow, range.firstcolumn, range.lastrow - range.firstrow + 1,
        range.lastcolumn - range.firstcolumn + 1);
    cursor.endEditBlock();
    return true;
}

bool splitcells(QTextCursor &cursor)
{
    QTextTable *table = cursor.currentTable();
    if (!table)
        return false;
    QVector<QTextTableCell> merged;
    for (const QTextTableCell &cell : selectedcells(cursor, table))
        if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
            merged.append(cell);
    if (merged.isEmpty())
        return false;
    cursor.beginEditBlock();
    for (const QTextTableCell &cell : merged) {
        const int row = cell.row(), column = cell.column();
        const int rows = cell.rowSpan(), columns = cell.columnSpan();
        // The look is taken before the split, with spans cleared, so the freed cells can copy it.
        const QTextCharFormat look = newcellformat(cell);
        // Splitting to 1 × 1 keeps the top-left cell and frees every other position it covered.
        table->splitCell(row, column, 1, 1);
        // The cells that come free look like the one they were part of.
        for (int r = row; r < row + rows; ++r) {
            for (int c = column; c < column + columns; ++c) {
                if (r == row && c == column)
                    continue;
                QTextTableCell freed = table->cellAt(r, c);
                // Only a freed cell whose top-left is this position is restyled, once.
                if (freed.isValid() && freed.row() == r && freed.column() == c)
                    freed.setFormat(look);
            }
        }
    }
    cursor.endEditBlock();
    return true;
}

bool setcellproperty(QTextCursor &cursor, int property, const QVariant &value)
{
    QTextTable *table = cursor.currentTable();
    if (!table)
        return false;
    cursor.beginEditBlock();
    // The one property is set on each selected cell; the result is true even when no cell is
    // found.
    for (QTextTableCell cell : selectedcells(cursor, table)) {
        QTextCharFormat f = cell.format();
        f.setProperty(property, value);
        cell.setFormat(f);
    }
    cursor.endEditBlock();
    return true;
}

bool togglecellborder(QTextCursor &cursor, int which)
{
    // If every chosen side of every selected cell already shows, they are hidden; otherwise they
    // are all shown.
    return setborders(cursor, which, !cellbordershown(cursor, which));
}

bool clearcellborders(QTextCursor &cursor)
{
    // Hides all four sides of each selected cell.
    return setborders(cursor, borderall, false);
}

bool cellbordershown(const QTextCursor &cursor, int which)
{
    QTextTable *table = cursor.currentTable();
    if (!table)
        return false;
    const QVector<QTextTableCell> cells = selectedcells(cursor, table);
    // With nothing selected the sides count as not shown, so a toggle would show them.
    if (cells.isEmpty())
        return false;
    const QTextTableFormat tf = table->format();
    for (const QTextTableCell &cell : cells) {
        const QTextCharFormat f = cell.format();
        for (cellborder side : sides)
            if ((which & side) && !bordershown(f, tf, cellsideof(side)).shown())
                return false;
    }
    return true;
}

QTextCharFormat typingformat(const QTextCursor &cursor)
{
    // The image, anchor and checkpoint properties are removed so text typed next to a picture or
    // link keeps its look but is not another image or link.
    QTextCharFormat format = cursor.charFormat();
    for (int property : {int(QTextFormat::ObjectType), int(QTextFormat::ImageName), int(QTextFormat::ImageWidth),
                         int(QTextFormat::ImageHeight), int(QTextFormat::ImageQuality), int(QTextFormat::AnchorHref),
                         int(QTextFormat::AnchorName), int(QTextFormat::IsAnchor), checkpointtagproperty,
                         checkpointflagsproperty})
        format.clearProperty(property);
    return format;
}

void insertlink(QTextCursor &cursor, const QString &text, const QString &target,
    const QTextCharFormat &linkstyle)
{
    const QString href = cleanedhref(target);
    // A target that cleans to an empty href inserts nothing.
    if (href.isEmpty())
        return;
    const QTextCharFormat before = typingformat(cursor);
    QTextCharFormat link = before;
    link.merge(linkstyle);
    link.setAnchor(true);
    link.setAnchorHref(href);
    cursor.beginEditBlock();
    // With no text given, the target as typed is shown, not the cleaned href.
    insertplaintext(cursor, text.isEmpty() ? target : text, link);
    cursor.endEditBlock();
    // The format from before the link is restored, so text typed after the link is not part of it.
    cursor.setCharFormat(before);
}

QTextCursor selectlinkat(QTextDocument &doc, int position)
{
    QTextCursor cursor(&doc);
    // The position is clamped to the document, whose last valid position is characterCount − 1.
    cursor.setPosition(std::clamp(position, 0, doc.characterCount() - 1));
    const QString target = linkat(doc, cursor.position());
    // Without a link the cursor comes back at the position with no selection.
    if (target.isEmpty())
        return cursor;
    position = cursor.position();
    int start = -1;
    int end = -1;
    // Walks the paragraph's fragments, joining neighbouring ones with the same href into one run;
    // at a fragment without it, a run that holds the position ends the search, and any other run
    // is forgotten.
    for (auto it = cursor.block().begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        if (!format.isAnchor() || format.anchorHref() != target) {
            if (start >= 0 && position >= start && position <= end)
                break;
            start = end = -1;
            continue;
        }
        if (start < 0)
            start = fragment.position();
        end = fragment.position() + fragment.length();
    }
    // The end counts as inside, so a position right after the link still selects it, as linkat
    // looks one character back.
    if (start < 0 || position < start || position > end)
        return cursor;
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor;
}

QString linkat(const QTextDocument &doc, int position)
{
    const QTextBlock block = doc.findBlock(position);
    if (!block.isValid())
        return QString();
    const auto hrefat = [&](int at) -> QString {
        // Positions outside the paragraph's text, including the separator at its end, give no
        // href.
        if (at < block.position() || at >= block.position() + block.length() - 1)
            return QString();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.contains(at)) {
                const QTextCharFormat f = fragment.charFormat();
                return f.isAnchor() ? f.anchorHref() : QString();
            }
        }
        return QString();
    };
    const QString after = hrefat(position);
    // The character after the position comes first, then the one before it: for a link over 5–9,
    // position 10 gives nothing after and the href at 9.
    return after.isEmpty() ? hrefat(position - 1) : after;
}

} // namespace richtext
