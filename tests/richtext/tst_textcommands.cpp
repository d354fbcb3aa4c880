// The toolbar commands change the document as the author expects and undo in one step;
// lists, backgrounds and cell borders they make survive our RTF and HTML.
#include "richtext/htmlwriter.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"
#include "richtext/textcommands.h"
#include "richtext/textproperties.h"
#include "tempguide.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

using namespace richtext;

namespace {

// 0 no list, 1 bullets, 2 numbering.
int listof(const QTextBlock &b)
{
    // Gives the code the tests compare against: 0 when the paragraph is in no list, 1 for a disc
    // list, 2 for a decimal list, and -1 for any other style, so an unexpected style never matches
    // one of the expected 0, 1 or 2.
    const QTextList *list = b.textList();
    if (!list)
        return 0;
    switch (list->format().style()) {
    case QTextListFormat::ListDisc: return 1;
    case QTextListFormat::ListDecimal: return 2;
    default: return -1;
    }
}

// Block numbers count from 0 in document order, and a table's cell paragraphs count too, so block
// 1 of a table document is the first cell's paragraph.
QTextBlock blockat(const QTextDocument &doc, int n) { return doc.findBlockByNumber(n); }

// A document of paragraphs "p0", "p1"...
void paragraphs(QTextDocument *doc, int count)
{
    QTextCursor c(doc);
    // The first paragraph reuses the empty block every new document has, and insertBlock runs only
    // between paragraphs, so count 3 gives exactly three blocks "p0", "p1" and "p2", and count 0
    // leaves the one empty block.
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            c.insertBlock();
        c.insertText(QStringLiteral("p%1").arg(i));
    }
}

// Selects from the start of paragraph first into paragraph last. The +1 lands one character inside
// the last paragraph, so that paragraph counts as selected. For example, with "p0" at 0, "p1" at 3
// and "p2" at 6, selectblocks(1, 2) gives anchor 3 and position 7.
QTextCursor selectblocks(QTextDocument *doc, int first, int last)
{
    QTextCursor c(doc);
    c.setPosition(blockat(*doc, first).position());
    c.setPosition(blockat(*doc, last).position() + 1, QTextCursor::KeepAnchor);
    return c;
}

// Walks only the frames directly under the root frame, so it returns the first top-level table in
// document order. A table nested in a cell is not found, and a document without a table gives
// nullptr.
QTextTable *firsttable(const QTextDocument &doc)
{
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto *t = qobject_cast<QTextTable *>(it.currentFrame()))
            return t;
    return nullptr;
}

// A rows x columns table after a paragraph "before" and before "after", cells holding "rc".
QTextTable *tabledocument(QTextDocument *doc, int rows, int columns)
{
    // The cursor stays in "before", so the table goes right after that paragraph. The tests rely
    // on it being the first top-level table.
    QTextCursor c(doc);
    c.insertText(QStringLiteral("before"));
    QTextTable *table = inserttable(c, rows, columns);
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < columns; ++col)
            table->cellAt(r, col).firstCursorPosition().insertText(QStringLiteral("%1%2").arg(r).arg(col));
    // A top-level table is always followed by a block, so NextBlock from the table's last position
    // reaches the paragraph after it, where "after" is typed.
    c = table->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    c.insertText(QStringLiteral("after"));
    // Clears the setup from the undo history, so a test's single undo reverts only the command
    // under test, and isUndoAvailable then reports whether the command took more than one step.
    doc->clearUndoRedoStacks();
    return table;
}

// The table as text: rows split by "|", cells by " ", a merged cell once with its span.
QString grid(const QTextDocument &doc)
{
    // With the table gone, for example after every row is deleted, the result is "none", which the
    // expected strings use.
    const QTextTable *t = firsttable(doc);
    if (!t)
        return QStringLiteral("none");
    QStringList rows;
    for (int r = 0; r < t->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell cell = t->cellAt(r, c);
            // cellAt on a position covered by a merged cell returns the merged cell with its
            // top-left row and column, so this skip prints a merged cell only at its own origin.
            // In "00 01/10 11(2x2) 02|12|20 21 22", row 1 therefore lists only "12".
            if (cell.row() != r || cell.column() != c)
                continue;
            QTextCursor sel = cell.firstCursorPosition();
            // Spans every paragraph of the cell. selectedText marks paragraph breaks with U+2029,
            // and the next line turns each one into "/".
            sel.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            QString text = sel.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('/'));
            // An empty cell becomes "_" so it still counts as one token between the spaces, and
            // new rows read as "_ _ _".
            if (text.isEmpty())
                text = QStringLiteral("_");
            if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
                text += QStringLiteral("(%1x%2)").arg(cell.rowSpan()).arg(cell.columnSpan());
            cells.append(text);
        }
        rows.append(cells.join(QLatin1Char(' ')));
    }
    return rows.join(QLatin1Char('|'));
}

// A cursor selecting from one cell to another (the same cell: the cursor in it).
QTextCursor incells(QTextTable *t, int r0, int c0, int r1, int c1)
{
    // The anchor is the first cell and the position is the first cursor position of the second
    // cell. When the cells differ, Qt treats this as a rectangular cell selection covering both,
    // whichever corner comes first.
    QTextCursor c = t->cellAt(r0, c0).firstCursorPosition();
    if (r0 != r1 || c0 != c1)
        c.setPosition(t->cellAt(r1, c1).firstCursorPosition().position(), QTextCursor::KeepAnchor);
    return c;
}

// Which sides of a cell show, as "lrtb" with "-" for a hidden side.
QString shownsides(QTextTable *t, int r, int c)
{
    // The letters are always in the order left, right, top, bottom, so a cell with only its top
    // hidden reads "lr-b".
    QTextCursor cur = t->cellAt(r, c).firstCursorPosition();
    QString out;
    out += cellbordershown(cur, borderleft) ? QLatin1Char('l') : QLatin1Char('-');
    out += cellbordershown(cur, borderright) ? QLatin1Char('r') : QLatin1Char('-');
    out += cellbordershown(cur, bordertop) ? QLatin1Char('t') : QLatin1Char('-');
    out += cellbordershown(cur, borderbottom) ? QLatin1Char('b') : QLatin1Char('-');
    return out;
}

// Writes the document to RTF with the project's writer and parses it into a fresh document, giving
// nullptr when the reader reports failure. With a null parent, the caller owns the result, which
// the tests keep in a QScopedPointer.
QTextDocument *readback(const QTextDocument &doc, QObject *parent)
{
    auto *back = new QTextDocument(parent);
    if (!rtfreader::read(rtfwriter::write(doc), back))
        return nullptr;
    return back;
}

// The char format the link tests pass to insertlink. The test later finds its textstyleproperty
// value of 4 and its underline again on the link text, and its size from the surrounding text.
QTextCharFormat jumpstyle()
{
    QTextCharFormat f;
    f.setProperty(textstyleproperty, 4);
    f.setFontUnderline(true);
    f.setForeground(QColor(0, 128, 0));
    return f;
}

} // namespace

// Qt Test runs each private slot as a test function. A slot ending in _data fills a table of rows,
// and its test runs once per row, reading the columns with QFETCH.
class tst_textcommands : public QObject
{
    Q_OBJECT

private slots:
    void togglelist_data();
    void togglelist();
    void listoffgivesindentback();
    void listjoinsthelistbefore();
    void colours();
    void inserttablehasgrid();
    void rowsandcolumns_data();
    void rowsandcolumns();
    void mergeandsplit();
    void commandsoutsideatable();
    void borders_data();
    void borders();
    void bordersofseveralcells();
    void link();
    void roundtriplists_data();
    void roundtriplists();
    void roundtripbackgrounds();
    void roundtripindent();
    void roundtriplistincell_data();
    void roundtriplistincell();
    void roundtripcellborders();
    void readforeignlists_data();
    void readforeignlists();
    void htmlwriter_data();
    void htmlwriter();
    void throughlibreoffice();
};

void tst_textcommands::togglelist_data()
{
    // The three columns use the same codes as listof: 0 for none, 1 for bullets and 2 for
    // numbering. "command" picks which toggle is pressed.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("after");
    QTest::newRow("bullets on") << 0 << 1 << 1;
    QTest::newRow("numbering on") << 0 << 2 << 2;
    QTest::newRow("bullets off") << 1 << 1 << 0;
    QTest::newRow("numbering off") << 2 << 2 << 0;
    // Pressing the other kind on a list converts it rather than removing it: bullets with the
    // numbering command end as numbering.
    QTest::newRow("bullets to numbering") << 1 << 2 << 2;
    QTest::newRow("numbering to bullets") << 2 << 1 << 1;
}

void tst_textcommands::togglelist()
{
    QFETCH(int, before);
    QFETCH(int, command);
    QFETCH(int, after);
    QTextDocument doc;
    paragraphs(&doc, 4);
    // Any command value other than 1 means numbering, so both data codes map onto the two listkind
    // values.
    const listkind kind = command == 1 ? listkind::bullets : listkind::numbering;
    // Puts all four paragraphs into one list of the starting kind, so the toggle on paragraphs 1
    // and 2 acts on the middle of a larger list.
    if (before != 0) {
        QTextCursor all = selectblocks(&doc, 0, 3);
        QTextListFormat lf;
        lf.setStyle(before == 1 ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal);
        all.createList(lf);
    }
    // Keeps the createList setup out of the undo history, so the later undo must bring back the
    // state that existed before the toggle alone.
    doc.clearUndoRedoStacks();

    // Paragraphs 1 and 2 only.
    QTextCursor c = selectblocks(&doc, 1, 2);
    // haslist reports the kind only when the selection already is in a list of that kind, so it is
    // true just for the off rows, where before equals command.
    QCOMPARE(haslist(c, kind), before == command);
    richtext::togglelist(c, kind);
    QCOMPARE(listof(blockat(doc, 1)), after);
    QCOMPARE(listof(blockat(doc, 2)), after);
    QCOMPARE(haslist(c, kind), after == command);
    if (after != 0) {
        // Both toggled paragraphs share one list holding exactly 2 items. When they started inside
        // the four-paragraph list, this shows they were split off into a list of their own rather
        // than left in a list of four.
        QCOMPARE(blockat(doc, 1).textList(), blockat(doc, 2).textList());
        QCOMPARE(blockat(doc, 1).textList()->count(), 2);
    }
    // Paragraphs outside the selection keep what they had; texts are untouched.
    QCOMPARE(listof(blockat(doc, 0)), before);
    QCOMPARE(listof(blockat(doc, 3)), before);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(blockat(doc, i).text(), QStringLiteral("p%1").arg(i));
        // A toggle must not leave indent on the block format; any list indent lives in the list
        // format instead.
        QCOMPARE(blockat(doc, i).blockFormat().indent(), 0);
    }
    // One undo step gives the lists back as they were.
    doc.undo();
    // After one undo there is nothing left to undo, which proves the toggle was recorded as a
    // single step.
    QVERIFY(!doc.isUndoAvailable());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(listof(blockat(doc, i)), before);
}

void tst_textcommands::listoffgivesindentback()
{
    QTextDocument doc;
    paragraphs(&doc, 1);
    QTextCursor c(&doc);
    QTextBlockFormat f;
    // Starting block indent 2. Turning numbering on moves it into the list: the list format gets
    // 3, one level more, and the block gets 0. Turning numbering off puts 2 back on the block.
    f.setIndent(2);
    c.setBlockFormat(f);
    richtext::togglelist(c, listkind::numbering);
    QVERIFY(c.currentList());
    QCOMPARE(c.currentList()->format().indent(), 3);
    QCOMPARE(c.blockFormat().indent(), 0);
    richtext::togglelist(c, listkind::numbering);
    QVERIFY(!c.currentList());
    QCOMPARE(c.blockFormat().indent(), 2);
}

void tst_textcommands::listjoinsthelistbefore()
{
    QTextDocument doc;
    paragraphs(&doc, 4);
    QTextCursor c = selectblocks(&doc, 0, 1);
    // Numbers paragraphs 0 and 1. Toggling paragraph 2 alone then joins that list, so it is the
    // third item and shows "3.".
    richtext::togglelist(c, listkind::numbering);
    QTextCursor third(blockat(doc, 2));
    richtext::togglelist(third, listkind::numbering);
    QCOMPARE(blockat(doc, 2).textList(), blockat(doc, 0).textList());
    QCOMPARE(blockat(doc, 2).textList()->itemText(blockat(doc, 2)), QStringLiteral("3."));
    // Another kind starts a list of its own.
    QTextCursor fourth(blockat(doc, 3));
    // The paragraph right after a numbered list gets bullets, and must not join the numbered list.
    richtext::togglelist(fourth, listkind::bullets);
    QVERIFY(blockat(doc, 3).textList() != blockat(doc, 0).textList());
}

void tst_textcommands::colours()
{
    QTextDocument doc;
    paragraphs(&doc, 2);
    QTextCursor c(&doc);
    // Positions 1 to 2 cover just the "0" of "p0", so only that character gets the text colours,
    // while the paragraph background applies to the whole of paragraph 0.
    c.setPosition(1);
    c.setPosition(2, QTextCursor::KeepAnchor); // the "0" of "p0"
    settextcolour(c, Qt::red);
    settextbackground(c, Qt::yellow);
    setparagraphbackground(c, Qt::cyan);
    const auto charat = [&](int position) {
        QTextCursor at(&doc);
        at.setPosition(position);
        return at.charFormat(); // the format of the character before
    };
    // charat(2) reads the format of the character before position 2, which is the "0". charat(1)
    // reads the "p", which must stay without a foreground brush.
    QCOMPARE(charat(2).foreground().color(), QColor(Qt::red));
    QCOMPARE(charat(2).background().color(), QColor(Qt::yellow));
    QCOMPARE(charat(1).foreground().style(), Qt::NoBrush);
    QCOMPARE(blockat(doc, 0).blockFormat().background().color(), QColor(Qt::cyan));
    // Paragraph 1 lies outside the selection, so it gets no paragraph background.
    QCOMPARE(blockat(doc, 1).blockFormat().background().style(), Qt::NoBrush);
    // No colour takes the colour away again.
    settextcolour(c, QColor());
    settextbackground(c, QColor());
    setparagraphbackground(c, QColor());
    QCOMPARE(charat(2).foreground().style(), Qt::NoBrush);
    QCOMPARE(charat(2).background().style(), Qt::NoBrush);
    QCOMPARE(blockat(doc, 0).blockFormat().background().style(), Qt::NoBrush);
    // Without a selection the colour is for what is typed next.
    QTextCursor end(&doc);
    end.movePosition(QTextCursor::End);
    // With no selection, the colour goes into the cursor's char format, and insertText uses that
    // format for the "x".
    settextcolour(end, Qt::blue);
    end.insertText(QStringLiteral("x"));
    QCOMPARE(charat(end.position()).foreground().color(), QColor(Qt::blue));
}

void tst_textcommands::inserttablehasgrid()
{
    QTextDocument doc;
    paragraphs(&doc, 1);
    doc.clearUndoRedoStacks();
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    QTextTable *t = inserttable(c, 2, 3);
    QVERIFY(t);
    QCOMPARE(t->rows(), 2);
    QCOMPARE(t->columns(), 3);
    // A new table gets a visible solid grid and some cell padding, and every cell shows all four
    // sides.
    QVERIFY(t->format().border() > 0);
    QCOMPARE(t->format().borderStyle(), QTextFrameFormat::BorderStyle_Solid);
    QVERIFY(t->format().cellPadding() >= 2);
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 3; ++col)
            QCOMPARE(shownsides(t, r, col), QStringLiteral("lrtb"));
    // Zero rows and an oversized table are both refused with nullptr. The undo checks below show
    // neither call left an undo step.
    QCOMPARE(inserttable(c, 0, 3), nullptr);
    QCOMPARE(inserttable(c, 100000, 100000), nullptr);
    // One undo removes the inserted table, and then no undo is left, so the insert was a single
    // step and the refused calls recorded nothing.
    doc.undo();
    QVERIFY(!firsttable(doc));
    QVERIFY(!doc.isUndoAvailable());
}

void tst_textcommands::rowsandcolumns_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QPoint>("from"); // (column, row)
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("expected");
    // Cell (1,1) is the middle of the 3x3 table holding "11". The expected strings use the grid
    // format, where new empty cells show as "_".
    const QPoint mid(1, 1);
    QTest::newRow("row above") << "rowabove" << mid << mid << "00 01 02|_ _ _|10 11 12|20 21 22";
    QTest::newRow("row below") << "rowbelow" << mid << mid << "00 01 02|10 11 12|_ _ _|20 21 22";
    QTest::newRow("row below the last") << "rowbelow" << QPoint(0, 2) << QPoint(0, 2)
                                        << "00 01 02|10 11 12|20 21 22|_ _ _";
    // The selection covers rows 0 and 1, and the new row goes below the selection's last row,
    // between "10 11 12" and "20 21 22".
    QTest::newRow("row below a selection") << "rowbelow" << QPoint(0, 0) << QPoint(0, 1)
                                           << "00 01 02|10 11 12|_ _ _|20 21 22";
    QTest::newRow("column left") << "columnleft" << mid << mid << "00 _ 01 02|10 _ 11 12|20 _ 21 22";
    QTest::newRow("column right") << "columnright" << mid << mid << "00 01 _ 02|10 11 _ 12|20 21 _ 22";
    QTest::newRow("delete row") << "deleterows" << mid << mid << "00 01 02|20 21 22";
    // From column 2, row 0 to column 0, row 1 selects rows 0 and 1 even though the corners are
    // reversed, leaving only "20 21 22".
    QTest::newRow("delete selected rows") << "deleterows" << QPoint(2, 0) << QPoint(0, 1) << "20 21 22";
    // Deleting every row removes the whole table, so grid reports "none".
    QTest::newRow("delete every row") << "deleterows" << QPoint(0, 0) << QPoint(2, 2) << "none";
    QTest::newRow("delete column") << "deletecolumns" << mid << mid << "00 02|10 12|20 22";
    // Columns 1 and 2 are selected across all rows, so only column 0 is left: "00|10|20".
    QTest::newRow("delete selected columns") << "deletecolumns" << QPoint(1, 0) << QPoint(2, 2)
                                             << "00|10|20";
    QTest::newRow("delete table") << "deletetable" << mid << mid << "none";
}

void tst_textcommands::rowsandcolumns()
{
    QFETCH(QString, command);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, expected);
    QTextDocument doc;
    QTextTable *t = tabledocument(&doc, 3, 3);
    const QString original = grid(doc);
    // The QPoints hold (column, row) while incells takes row first, hence y before x.
    QTextCursor c = incells(t, from.y(), from.x(), to.y(), to.x());
    bool done = false;
    if (command == QLatin1String("rowabove"))
        done = insertrow(c, false);
    else if (command == QLatin1String("rowbelow"))
        done = insertrow(c, true);
    else if (command == QLatin1String("columnleft"))
        done = insertcolumn(c, false);
    else if (command == QLatin1String("columnright"))
        done = insertcolumn(c, true);
    else if (command == QLatin1String("deleterows"))
        done = deleterows(c);
    else if (command == QLatin1String("deletecolumns"))
        done = deletecolumns(c);
    else if (command == QLatin1String("deletetable"))
        done = deletetable(c);
    // Each command returns true only when it changed the table. An unknown command name leaves
    // done false and fails here.
    QVERIFY(done);
    QCOMPARE(grid(doc), expected);
    // The text around the table stays.
    QVERIFY(doc.toPlainText().startsWith(QLatin1String("before")));
    QVERIFY(doc.toPlainText().endsWith(QLatin1String("after")));
    // These checks run only while a table remains. The delete table and delete every row cases
    // have none left.
    if (QTextTable *now = firsttable(doc)) {
        // New cells have the grid of their neighbours.
        for (int r = 0; r < now->rows(); ++r)
            for (int col = 0; col < now->columns(); ++col)
                QCOMPARE(shownsides(now, r, col), QStringLiteral("lrtb"));
        // Column widths still fill the table.
        double total = 0;
        // The raw values of the column width constraints must still add up to 100 after rounding,
        // once columns are added or removed.
        for (const QTextLength &w : now->format().columnWidthConstraints())
            total += w.rawValue();
        QCOMPARE(qRound(total), 100);
    }
    // One undo must restore the original grid with nothing left to undo, which checks that every
    // command here is a single undo step.
    doc.undo();
    QVERIFY(!doc.isUndoAvailable());
    QCOMPARE(grid(doc), original);
}

void tst_textcommands::mergeandsplit()
{
    QTextDocument doc;
    QTextTable *t = tabledocument(&doc, 3, 3);
    // One cell alone cannot be merged or split.
    QTextCursor one = incells(t, 0, 0, 0, 0);
    // A cursor in a single cell is no cell selection, so merge and split both refuse and return
    // false.
    QVERIFY(!mergecells(one));
    QVERIFY(!splitcells(one));

    QTextCursor c = incells(t, 0, 0, 1, 1);
    QVERIFY(mergecells(c));
    // The 2x2 merged cell holds the texts of its four cells, shown as "00 01" then "10 11". Row 1
    // lists only "12" because its first two positions are covered by the merged cell.
    QCOMPARE(grid(doc), QStringLiteral("00 01/10 11(2x2) 02|12|20 21 22"));
    doc.undo();
    QCOMPARE(grid(doc), QStringLiteral("00 01 02|10 11 12|20 21 22"));
    // Redo brings the merge back, so the split below starts from the merged table.
    doc.redo();

    // Split from the cursor inside the merged cell; the freed cells get the grid.
    QTextCursor inside = incells(t, 1, 1, 1, 1);
    QVERIFY(splitcells(inside));
    // The merged text stays in the top-left cell, and the three freed cells are empty, shown as
    // "_".
    QCOMPARE(grid(doc), QStringLiteral("00 01/10 11 _ 02|_ _ 12|20 21 22"));
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 2; ++col)
            QCOMPARE(shownsides(t, r, col), QStringLiteral("lrtb"));
    doc.undo();
    QCOMPARE(grid(doc), QStringLiteral("00 01/10 11(2x2) 02|12|20 21 22"));

    // Rows and columns through a merged cell take the whole cell.
    QTextCursor merged = incells(t, 0, 0, 0, 0);
    // The cursor is in the merged cell, which spans rows 0 and 1, so both rows go and only "20 21
    // 22" remains.
    QVERIFY(deleterows(merged));
    QCOMPARE(grid(doc), QStringLiteral("20 21 22"));
    doc.undo();
    QCOMPARE(grid(doc), QStringLiteral("00 01/10 11(2x2) 02|12|20 21 22"));
    merged = incells(t, 0, 0, 0, 0);
    // Likewise, the merged cell spans columns 0 and 1, so both columns are deleted and "02|12|22"
    // remains.
    QVERIFY(deletecolumns(merged));
    QCOMPARE(grid(doc), QStringLiteral("02|12|22"));
    doc.undo();
    QCOMPARE(grid(doc), QStringLiteral("00 01/10 11(2x2) 02|12|20 21 22"));
    // A merged cell that the removed lines cut through keeps the rest of its span.
    QTextCursor right = incells(t, 1, 2, 2, 2);
    // Merges "12" and "22" into a cell spanning rows 1 and 2 of column 2, alongside the 2x2 cell.
    QVERIFY(mergecells(right));
    QCOMPARE(grid(doc), QStringLiteral("00 01/10 11(2x2) 02|12/22(2x1)|20 21"));
    QTextCursor bottom = incells(t, 2, 0, 2, 0);
    // Deleting row 2 cuts through the vertical merge: the cell keeps its joined text "12/22" and
    // drops to a span of 1, so no span suffix is printed.
    QVERIFY(deleterows(bottom));
    QCOMPARE(grid(doc), QStringLiteral("00 01/10 11(2x2) 02|12/22"));
    QTextCursor second = incells(t, 0, 1, 0, 1);
    // Cell (0,1) is covered by the 2x2 cell, which spans both remaining rows. Deleting its rows
    // empties the table, and the table disappears.
    QVERIFY(deleterows(second));
    QCOMPARE(grid(doc), QStringLiteral("none"));
}

void tst_textcommands::commandsoutsideatable()
{
    QTextDocument doc;
    tabledocument(&doc, 2, 2);
    const QString original = grid(doc);
    // A cursor at position 0 is in the paragraph "before", outside the table.
    QTextCursor c(&doc); // in "before"
    QVERIFY(!insertrow(c, true));
    QVERIFY(!insertcolumn(c, true));
    QVERIFY(!deleterows(c));
    QVERIFY(!deletecolumns(c));
    QVERIFY(!deletetable(c));
    QVERIFY(!mergecells(c));
    QVERIFY(!splitcells(c));
    QVERIFY(!togglecellborder(c, borderall));
    QVERIFY(!clearcellborders(c));
    QVERIFY(!cellbordershown(c, borderleft));
    // Every command refused, and the grid and the undo history are unchanged, so a refused command
    // leaves no empty undo step.
    QCOMPARE(grid(doc), original);
    QVERIFY(!doc.isUndoAvailable());
}

void tst_textcommands::borders_data()
{
    // "sides" holds the border flags as an int. "hidden" is what shownsides must read after
    // toggling those sides of a cell that showed every side.
    QTest::addColumn<int>("sides");
    QTest::addColumn<QString>("hidden");
    QTest::newRow("left") << int(borderleft) << "-rtb";
    QTest::newRow("right") << int(borderright) << "l-tb";
    QTest::newRow("top") << int(bordertop) << "lr-b";
    QTest::newRow("bottom") << int(borderbottom) << "lrt-";
    // borderall covers all four sides, so one toggle hides every side: "----".
    QTest::newRow("all") << int(borderall) << "----";
}

void tst_textcommands::borders()
{
    QFETCH(int, sides);
    QFETCH(QString, hidden);
    QTextDocument doc;
    QTextTable *t = tabledocument(&doc, 2, 2);
    QTextCursor c = incells(t, 0, 1, 0, 1);
    // The cursor is in cell (0,1) only. Newly made tables show every side, so the first toggle
    // hides and the second one shows again.
    QVERIFY(cellbordershown(c, sides));
    QVERIFY(togglecellborder(c, sides));
    QCOMPARE(shownsides(t, 0, 1), hidden);
    QCOMPARE(shownsides(t, 0, 0), QStringLiteral("lrtb")); // other cells keep theirs
    QVERIFY(togglecellborder(c, sides));
    QCOMPARE(shownsides(t, 0, 1), QStringLiteral("lrtb"));
    // Each toggle is one undo step.
    doc.undo();
    QCOMPARE(shownsides(t, 0, 1), hidden);
    QVERIFY(clearcellborders(c));
    // clearcellborders hides every side, whatever was shown before. Its undo goes back to the
    // state after the first toggle.
    QCOMPARE(shownsides(t, 0, 1), QStringLiteral("----"));
    doc.undo();
    QCOMPARE(shownsides(t, 0, 1), hidden);
}

void tst_textcommands::bordersofseveralcells()
{
    QTextDocument doc;
    QTextTable *t = tabledocument(&doc, 2, 2);
    QTextCursor first = incells(t, 0, 0, 0, 0);
    // Hides only the left side of cell (0,0), so the cells of the 2x2 selection below disagree.
    QVERIFY(togglecellborder(first, borderleft));
    // Not every selected cell shows it: the toggle shows it on all.
    QTextCursor both = incells(t, 0, 0, 1, 1);
    // cellbordershown is true for a selection only when every selected cell shows the side. Here
    // (0,0) does not, so it is false, and the toggle then shows the side on all cells rather than
    // hiding it.
    QVERIFY(!cellbordershown(both, borderleft));
    QVERIFY(togglecellborder(both, borderleft));
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 2; ++col)
            QCOMPARE(shownsides(t, r, col), QStringLiteral("lrtb"));
    // With borderall, cellbordershown requires all four sides on all four cells.
    QVERIFY(cellbordershown(both, borderall));
    QVERIFY(clearcellborders(both));
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 2; ++col)
            QCOMPARE(shownsides(t, r, col), QStringLiteral("----"));
    // A table read without cell borders shows the table's grid on every side.
    QTextDocument plain;
    QTextCursor pc(&plain);
    QTextTableFormat tf;
    tf.setBorder(1);
    // A table made with plain QTextCursor::insertTable carries no per-cell border settings. With
    // table border 1, every side counts as shown, and toggling the top hides only the top.
    QTextTable *pt = pc.insertTable(1, 1, tf);
    QCOMPARE(shownsides(pt, 0, 0), QStringLiteral("lrtb"));
    QTextCursor inpt = pt->cellAt(0, 0).firstCursorPosition();
    QVERIFY(togglecellborder(inpt, bordertop));
    QCOMPARE(shownsides(pt, 0, 0), QStringLiteral("lr-b"));
}

void tst_textcommands::link()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat plain;
    plain.setFontPointSize(10);
    // Text size 10 before the link. The link and the text typed after it must both keep this size.
    c.insertText(QStringLiteral("Zie "), plain);
    insertlink(c, QStringLiteral("hier"), QStringLiteral("http://example.com/"), jumpstyle());
    c.insertText(QStringLiteral("!"));
    // With empty link text, the target itself is inserted as the visible text, so the plain text
    // ends with "andere.rto".
    insertlink(c, QString(), QStringLiteral("andere.rto"), jumpstyle());
    QCOMPARE(doc.toPlainText(), QStringLiteral("Zie hier!andere.rto"));
    // Typing right after a link is plain text in the format from before the link.
    QTextCursor bang(&doc);
    // Position 9 reads the format of the character before it, the "!" at 8, which was typed right
    // after the first link.
    bang.setPosition(9);
    QVERIFY(!bang.charFormat().isAnchor());
    QCOMPARE(bang.charFormat().fontPointSize(), 10.0);
    QCOMPARE(textstyleof(bang.charFormat()), 0);
    QTextCursor inlink(&doc);
    // Position 6 reads the "i" at 5, inside "hier", which has the jump style, underline and the
    // size 10 of the text before it.
    inlink.setPosition(6);
    QCOMPARE(textstyleof(inlink.charFormat()), 4);
    QVERIFY(inlink.charFormat().fontUnderline());
    QCOMPARE(inlink.charFormat().fontPointSize(), 10.0);

    // "Zie " takes positions 0 to 3, "hier" 4 to 7, "!" 8 and "andere.rto" 9 to 18, with 19 the
    // end. A position counts as in a link when the character at it or the one just before it is a
    // link, so 8 still gives the first link and 3 gives none.
    QCOMPARE(linkat(doc, 0), QString());
    QCOMPARE(linkat(doc, 3), QString());
    QCOMPARE(linkat(doc, 4), QStringLiteral("http://example.com/"));
    QCOMPARE(linkat(doc, 7), QStringLiteral("http://example.com/"));
    QCOMPARE(linkat(doc, 8), QStringLiteral("http://example.com/")); // right after it
    QCOMPARE(linkat(doc, 9), QStringLiteral("andere.rto"));
    QCOMPARE(linkat(doc, 19), QStringLiteral("andere.rto"));
    QCOMPARE(linkat(doc, 20), QString());
    // Positions past the end, such as 20, or before the start, such as -1, give an empty string
    // rather than failing.
    QCOMPARE(linkat(doc, -1), QString());
    // A link at the end of a paragraph does not reach into the next one.
    c.insertBlock();
    c.insertText(QStringLiteral("x"), plain);
    // After the new paragraph, position 20 is the start of "x". The character before it is the
    // paragraph break, not the link, so no link is reported.
    QCOMPARE(linkat(doc, 20), QString());

    // One undo takes the link out; no target, no link.
    doc.undo();
    QTextCursor again(&doc);
    // A link with no target is refused, so its text never enters the document.
    insertlink(again, QStringLiteral("nergens"), QString(), jumpstyle());
    QVERIFY(!doc.toPlainText().contains(QLatin1String("nergens")));
}

void tst_textcommands::roundtriplists_data()
{
    // One code per paragraph, as in listof. Paragraphs next to each other with the same nonzero
    // code form one list.
    QTest::addColumn<QList<int>>("lists"); // per paragraph: 0 none, 1 bullets, 2 numbering
    QTest::newRow("bullets") << QList<int>{1, 1, 1};
    QTest::newRow("numbering") << QList<int>{2, 2};
    QTest::newRow("mixed") << QList<int>{0, 1, 1, 0, 2, 2, 1};
}

void tst_textcommands::roundtriplists()
{
    QFETCH(QList<int>, lists);
    QTextDocument doc;
    paragraphs(&doc, int(lists.size()));
    for (int i = 0; i < lists.size(); ++i) {
        if (lists[i] == 0)
            continue;
        QTextCursor c(blockat(doc, i));
        // Paragraphs next to each other of one kind form one list.
        if (i > 0 && lists[i - 1] == lists[i])
            blockat(doc, i - 1).textList()->add(blockat(doc, i));
        else
            richtext::togglelist(c, lists[i] == 1 ? listkind::bullets : listkind::numbering);
    }
    QScopedPointer<QTextDocument> back(readback(doc, nullptr));
    QVERIFY(back);
    QCOMPARE(back->blockCount(), doc.blockCount());
    for (int i = 0; i < lists.size(); ++i) {
        QCOMPARE(listof(blockat(*back, i)), lists[i]);
        // The marker is a list property, so the read text must not contain a bullet or number.
        QCOMPARE(blockat(*back, i).text(), QStringLiteral("p%1").arg(i)); // no marker as text
        if (i > 0 && lists[i] != 0 && lists[i - 1] == lists[i])
            QCOMPARE(blockat(*back, i).textList(), blockat(*back, i - 1).textList());
        // itemNumber is counted from 0 within its list, so this checks that each item keeps its
        // place in the list as well as its kind.
        if (lists[i] != 0)
            QCOMPARE(blockat(*back, i).textList()->itemNumber(blockat(*back, i)),
                blockat(doc, i).textList()->itemNumber(blockat(doc, i)));
    }
    // Reading and writing again changes nothing.
    const QByteArray rtf = rtfwriter::write(doc);
    // Writing the document that was read back must give exactly the same bytes.
    QCOMPARE(rtfwriter::write(*back), rtf);

    // A reader without lists shows each paragraph's bullet or number as text.
    QTextDocument older;
    // The regular expression removes every \ls control word followed by digits, which ties
    // paragraphs to their lists. The reader then sees only each paragraph's fallback text, and the
    // checks below find the markers as ordinary text.
    QVERIFY(rtfreader::read(QString::fromLatin1(rtf).remove(QRegularExpression(QStringLiteral("\\\\ls\\d+"))).toLatin1(), &older));
    for (int i = 0; i < lists.size(); ++i) {
        QString marker;
        if (lists[i] == 1)
            marker = QStringLiteral("\u2022\t");
        else if (lists[i] == 2)
            marker = QStringLiteral("%1.\t").arg(blockat(doc, i).textList()->itemNumber(blockat(doc, i)) + 1);
        QCOMPARE(listof(blockat(older, i)), 0);
        QCOMPARE(blockat(older, i).text(), marker + QStringLiteral("p%1").arg(i));
    }
}

void tst_textcommands::roundtripbackgrounds()
{
    QTextDocument doc;
    paragraphs(&doc, 2);
    QTextCursor c(&doc);
    c.setPosition(1);
    c.setPosition(2, QTextCursor::KeepAnchor);
    // Same one-character selection as in colours, now checked after an RTF round trip with
    // explicit colour values.
    settextbackground(c, QColor(255, 255, 0));
    settextcolour(c, QColor(200, 0, 0));
    setparagraphbackground(c, QColor(0, 200, 200));
    QScopedPointer<QTextDocument> back(readback(doc, nullptr));
    QVERIFY(back);
    QTextCursor at(back.data());
    at.setPosition(2);
    QCOMPARE(at.charFormat().background().color(), QColor(255, 255, 0));
    QCOMPARE(at.charFormat().foreground().color(), QColor(200, 0, 0));
    at.setPosition(1);
    // The "p" before the selection must come back without a text background.
    QCOMPARE(at.charFormat().background().style(), Qt::NoBrush);
    QCOMPARE(blockat(*back, 0).blockFormat().background().color(), QColor(0, 200, 200));
    QCOMPARE(blockat(*back, 1).blockFormat().background().style(), Qt::NoBrush);
}

void tst_textcommands::roundtripindent()
{
    // Indent steps of the indent buttons survive, in and out of lists.
    QTextDocument doc;
    paragraphs(&doc, 2);
    QTextCursor c(&doc);
    QTextBlockFormat f;
    f.setIndent(2);
    // Paragraph 0 gets block indent 2, and paragraph 1 becomes a bullet with one more block indent
    // step.
    c.setBlockFormat(f);
    QTextCursor second(blockat(doc, 1));
    richtext::togglelist(second, listkind::bullets);
    QTextBlockFormat deeper = second.blockFormat();
    deeper.setIndent(1);
    second.setBlockFormat(deeper);
    QScopedPointer<QTextDocument> back(readback(doc, nullptr));
    QVERIFY(back);
    const QTextBlockFormat first = blockat(*back, 0).blockFormat();
    // The reader may express the indent as a left margin, as indent steps, or as both, so the test
    // compares the total in pixels: for indentWidth 40, this is 80.
    QCOMPARE(first.leftMargin() + first.indent() * back->indentWidth(), 2 * doc.indentWidth());
    QVERIFY(blockat(*back, 1).textList());
    // togglelist on an unindented paragraph gives list indent 1, and the block adds 1, so the
    // levels must still add up to 2 after reading.
    QCOMPARE(blockat(*back, 1).textList()->format().indent() + blockat(*back, 1).blockFormat().indent(), 2);
}

void tst_textcommands::roundtriplistincell_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::newRow("one item") << QStringList{"a"};
    QTest::newRow("two items") << QStringList{"a", "b"};
    QTest::newRow("empty first item") << QStringList{"", "b"};
    QTest::newRow("one empty item") << QStringList{""};
}

void tst_textcommands::roundtriplistincell()
{
    QFETCH(QStringList, items);
    QTextDocument doc;
    QTextTable *t = tabledocument(&doc, 1, 2);
    QTextCursor c = incells(t, 0, 0, 0, 0);
    // Selects the cell's "00" and replaces it. insertText turns every U+2029 into a paragraph
    // break, so each item becomes its own paragraph, and the "one empty item" case leaves the cell
    // empty.
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(items.join(QChar(QChar::ParagraphSeparator)));
    c = incells(t, 0, 0, 0, 0);
    // Selects the cell's whole contents, so the toggle puts every item into one bulleted list.
    c.setPosition(t->cellAt(0, 0).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    richtext::togglelist(c, listkind::bullets);
    // Centred, so an item that loses its paragraph format on the way shows it.
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.mergeBlockFormat(centred);
    QScopedPointer<QTextDocument> back(readback(doc, nullptr));
    QTextTable *bt = firsttable(*back);
    QVERIFY(bt);
    QCOMPARE(grid(*back), grid(doc));
    QTextBlock b = bt->cellAt(0, 0).firstCursorPosition().block();
    // Walks the cell's paragraphs in order. Each one must keep its text, be a bullet, belong to a
    // list with one item per entry, and keep the centred alignment.
    for (int i = 0; i < items.size(); ++i, b = b.next()) {
        QCOMPARE(b.text(), items[i]);
        QCOMPARE(listof(b), 1);
        QCOMPARE(b.textList()->count(), int(items.size()));
        QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
}

void tst_textcommands::roundtripcellborders()
{
    QTextDocument doc;
    QTextTable *t = tabledocument(&doc, 2, 2);
    QTextCursor a = incells(t, 0, 0, 0, 0);
    // Hides the left and top sides of (0,0) and every side of (1,1). Cell (0,1) and cell (1,0)
    // keep all four.
    togglecellborder(a, borderleft | bordertop);
    QTextCursor b = incells(t, 1, 1, 1, 1);
    clearcellborders(b);
    // Made before the edit of cell (1,0), which lies between (0,1) and (1,1). QTextCursor follows
    // document edits, so it still spans those two cells when the merge runs.
    QTextCursor merge = incells(t, 0, 1, 1, 1);
    // A list in a cell stays a list.
    QTextCursor incell = t->cellAt(1, 0).lastCursorPosition();
    incell.insertBlock();
    incell.insertText(QStringLiteral("x"));
    incell.movePosition(QTextCursor::PreviousBlock, QTextCursor::KeepAnchor);
    richtext::togglelist(incell, listkind::numbering);
    QScopedPointer<QTextDocument> back(readback(doc, nullptr));
    QVERIFY(back);
    QTextTable *bt = firsttable(*back);
    QVERIFY(bt);
    QCOMPARE(grid(*back), grid(doc));
    // The sides read back match the ones set before writing: "-r-b" for (0,0) and "----" for
    // (1,1).
    QCOMPARE(shownsides(bt, 0, 0), QStringLiteral("-r-b"));
    QCOMPARE(shownsides(bt, 0, 1), QStringLiteral("lrtb"));
    QCOMPARE(shownsides(bt, 1, 0), QStringLiteral("lrtb"));
    QCOMPARE(shownsides(bt, 1, 1), QStringLiteral("----"));
    const QTextBlock listed = bt->cellAt(1, 0).firstCursorPosition().block();
    QCOMPARE(listof(listed), 2);
    QCOMPARE(listof(listed.next()), 2);
    QCOMPARE(listed.textList(), listed.next().textList());
    // A merged cell keeps its borders too.
    QVERIFY(mergecells(merge));
    QScopedPointer<QTextDocument> merged(readback(doc, nullptr));
    QCOMPARE(grid(*merged), grid(doc));
    QCOMPARE(shownsides(firsttable(*merged), 0, 1), QStringLiteral("lrtb"));
}

void tst_textcommands::readforeignlists_data()
{
    // Both rows describe the same five paragraphs: two bullets, one plain paragraph and two
    // numbered ones. The first row refers to lists declared in a list table through \ls numbers,
    // with {\listtext} fallback groups. The second row uses \pn groups with {\pntext} fallbacks.
    QTest::addColumn<QByteArray>("rtf");
    // Lists with a list table, as word processors write them.
    QTest::newRow("list table")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}"
                      "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23\\levelstartat1"
                      "{\\leveltext\\'01\\u-3913 ?;}{\\levelnumbers;}\\fi-360\\li720}\\listid11}"
                      "{\\list\\listtemplateid2{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}"
                      "{\\levelnumbers\\'01;}\\fi-360\\li720}\\listid22}}"
                      "{\\*\\listoverridetable{\\listoverride\\listid11\\listoverridecount0\\ls1}"
                      "{\\listoverride\\listid22\\listoverridecount0\\ls2}}\n"
                      "\\pard{\\listtext\\pard\\plain\\f1 \\'b7\\tab}\\ls1\\ilvl0 een\\par\n"
                      "{\\listtext\\pard\\plain\\f1 \\'b7\\tab}\\ls1\\ilvl0 twee\\par\n"
                      "\\pard gewoon\\par\n"
                      "{\\listtext 1.\\tab}\\ls2 drie\\par\n"
                      "{\\listtext 2.\\tab}\\ls2 vier\\par}");
    // Paragraph numbering of older writers.
    QTest::newRow("paragraph numbering")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}\n"
                      "{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent360{\\pntxtb\\'b7}}"
                      "\\fi-360\\li720 een\\par\n"
                      "{\\pntext\\f1\\'b7\\tab}twee\\par\n"
                      "\\pard gewoon\\par\n"
                      "{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent360{\\pntxta .}}"
                      "\\fi-360\\li720 drie\\par\n"
                      "{\\pntext 2.\\tab}vier\\par}");
}

void tst_textcommands::readforeignlists()
{
    QFETCH(QByteArray, rtf);
    QTextDocument doc;
    QVERIFY(rtfreader::read(rtf, &doc));
    const QStringList texts{QStringLiteral("een"), QStringLiteral("twee"), QStringLiteral("gewoon"),
        QStringLiteral("drie"), QStringLiteral("vier")};
    const QList<int> kinds{1, 1, 0, 2, 2};
    // Five blocks with exactly these texts mean that the fallback marker groups were not read as
    // paragraph text.
    QCOMPARE(doc.blockCount(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(blockat(doc, i).text(), texts[i]);
        QCOMPARE(listof(blockat(doc, i)), kinds[i]);
    }
    // Each pair of neighbouring items must share one list, not get a list per paragraph.
    QCOMPARE(blockat(doc, 0).textList(), blockat(doc, 1).textList());
    QCOMPARE(blockat(doc, 3).textList(), blockat(doc, 4).textList());
}

void tst_textcommands::htmlwriter_data()
{
    QTest::addColumn<QString>("expected");
    // Each row names one substring the written HTML must contain. The colours are the hex forms of
    // the values set below: 0,200,200 gives #00c8c8 and 255,255,0 gives #ffff00.
    QTest::newRow("bullets") << "<ul";
    QTest::newRow("numbering") << "<ol";
    QTest::newRow("paragraph background") << "background-color:#00c8c8";
    QTest::newRow("text background") << "background-color:#ffff00";
    QTest::newRow("hidden cell side") << "border-left:none";
}

void tst_textcommands::htmlwriter()
{
    QFETCH(QString, expected);
    QTextDocument doc;
    QTextTable *t = tabledocument(&doc, 1, 2);
    QTextCursor cell = incells(t, 0, 0, 0, 0);
    // Hiding the left side of cell (0,0) is what should produce "border-left:none".
    togglecellborder(cell, borderleft);
    QTextCursor c(&doc);
    // The cursor starts in "before". insertBlock splits there, and PreviousBlock returns to the
    // new empty first paragraph, so "a" becomes block 0 ahead of the table's paragraph.
    c.insertBlock();
    c.movePosition(QTextCursor::PreviousBlock);
    c.insertText(QStringLiteral("a"));
    richtext::togglelist(c, listkind::bullets);
    // The new paragraph inherits the bullet list, so "b" is block 1 and a bullet. "c" then
    // switches to numbering.
    c.insertBlock();
    c.insertText(QStringLiteral("b"));
    c.insertBlock();
    c.insertText(QStringLiteral("c"));
    richtext::togglelist(c, listkind::numbering);
    // Selects the word "c", so the text background covers it and the paragraph background covers
    // its paragraph.
    c.select(QTextCursor::WordUnderCursor);
    settextbackground(c, QColor(255, 255, 0));
    setparagraphbackground(c, QColor(0, 200, 200));
    const QString html = QString::fromUtf8(htmlwriter::write(doc));
    QVERIFY2(html.contains(expected), qPrintable(html));
    // Qt reads it back with the same lists.
    QTextDocument back;
    // Parses the output with Qt's own HTML reader, which must recover bullets for blocks 0 and 1
    // and numbering for block 2.
    back.setHtml(html);
    QCOMPARE(listof(blockat(back, 0)), 1);
    QCOMPARE(listof(blockat(back, 1)), 1);
    QCOMPARE(listof(blockat(back, 2)), 2);
}

void tst_textcommands::throughlibreoffice()
{
    // LibreOffice reads our lists, backgrounds and cell borders and writes them so that
    // they read back here.
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        QSKIP("soffice (Debian package libreoffice-writer-nogui) is not installed");
    QTextDocument doc;
    QTextTable *t = tabledocument(&doc, 2, 2);
    QTextCursor cell = incells(t, 0, 0, 0, 0);
    togglecellborder(cell, borderleft | bordertop);
    QTextCursor c(&doc);
    // Same construction as in htmlwriter. "vier" inherits numbering from "drie", so the expected
    // lists are bullets, bullets, numbering, numbering, and "vier" is then selected for both
    // backgrounds.
    c.insertBlock();
    c.movePosition(QTextCursor::PreviousBlock);
    c.insertText(QStringLiteral("een"));
    richtext::togglelist(c, listkind::bullets);
    c.insertBlock();
    c.insertText(QStringLiteral("twee"));
    c.insertBlock();
    c.insertText(QStringLiteral("drie"));
    richtext::togglelist(c, listkind::numbering);
    c.insertBlock();
    c.insertText(QStringLiteral("vier"));
    c.select(QTextCursor::WordUnderCursor);
    setparagraphbackground(c, QColor(0, 200, 200));
    settextbackground(c, QColor(255, 255, 0));

    // The temporary directory holds the input, the profile and the output, and it is removed when
    // the test ends.
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.rtf"));
    QVERIFY(writebytes(ours, rtfwriter::write(doc)));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Runs LibreOffice headless, with a profile inside the temporary directory, to convert our RTF
    // back to RTF in "out". The output keeps the input's name, which the later read expects.
    p.start(QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
            QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
            QStringLiteral("rtf"), QStringLiteral("--outdir"), dir.filePath(QStringLiteral("out")), ours});
    // Waits at most 120000 ms, two minutes, for the conversion to finish.
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 0);
    const QByteArray rtf = readbytes(dir.filePath(QStringLiteral("out/ours.rtf")));
    QVERIFY(!rtf.isEmpty());
    QTextDocument back;
    QVERIFY(rtfreader::read(rtf, &back));
    QStringList texts;
    for (QTextBlock b = back.begin(); b.isValid(); b = b.next())
        texts.append(b.text());
    // Only the first four paragraphs are compared, since the table's cell texts and "after" follow
    // them.
    QCOMPARE(texts.mid(0, 4), (QStringList{"een", "twee", "drie", "vier"}));
    QCOMPARE(listof(blockat(back, 0)), 1);
    QCOMPARE(listof(blockat(back, 1)), 1);
    QCOMPARE(blockat(back, 0).textList(), blockat(back, 1).textList());
    QCOMPARE(listof(blockat(back, 2)), 2);
    QCOMPARE(listof(blockat(back, 3)), 2);
    QCOMPARE(blockat(back, 3).blockFormat().background().color(), QColor(0, 200, 200));
    QTextCursor at(&back);
    // Two characters into "vier", the character before the cursor is inside the selected word, so
    // it must carry the yellow text background.
    at.setPosition(blockat(back, 3).position() + 2);
    QCOMPARE(at.charFormat().background().color(), QColor(255, 255, 0));
    QTextTable *bt = firsttable(back);
    QVERIFY(bt);
    // Cell (0,0) must still hide its left and top, while the untouched cell (1,1) shows every
    // side.
    QCOMPARE(shownsides(bt, 0, 0), QStringLiteral("-r-b"));
    QCOMPARE(shownsides(bt, 1, 1), QStringLiteral("lrtb"));
}

// Creates the application object and runs every private slot of tst_textcommands. The moc include
// is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_textcommands)
#include "tst_textcommands.moc"
