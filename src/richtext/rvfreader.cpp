#include "rvfreader.h"

#include "checkpointformat.h"
#include "documentbuilder.h"
#include "rvfparser.h"
#include "rvfrecords.h"
#include "textproperties.h"

#include <QTextDocument>
#include <QTextFrame>

namespace richtext
{

namespace
{

using namespace rvf;

// Grid columns of a table as cell edges, in twips.
constexpr int columnwidth = 1440;

// Lays the items out as the component does: an item with ParaNo -1 continues the paragraph,
// one with the line-break option starts a new line in it, any other starts a paragraph;
// horizontal lines and tables stand alone.
class rvfbuilder
{
public:
    rvfbuilder(QTextDocument *doc, const editorstylesheet &sheet)
        : m_builder(doc)
        , m_sheet(sheet)
    {
    }

    void document(const QVector<rvfitem> &items) { m_builder.finish(paragraphs(items)); }

private:
    // Returns the format of the last paragraph, still open.
    QTextBlockFormat paragraphs(const QVector<rvfitem> &items)
    {
        QTextBlockFormat block;
        bool first = true;
        bool aftertable = false;
        bool afterfullwidth = false;
        for (const rvfitem &item : items) {
            const bool continues = !first && !afterfullwidth && !item.fullwidth()
                && (item.parano == continuesparagraph || (item.options & optionlinebreak));
            if (!continues) {
                if (!first && !aftertable)
                    m_builder.endparagraph(block);
                block = m_sheet.blockformat(std::max(0, item.parano));
                if (item.options & optionpagebreak)
                    block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            } else if (item.parano != continuesparagraph) {
                m_builder.text(QString(QChar::LineSeparator), m_sheet.charformat(item.style));
            }
            first = false;
            aftertable = item.type == rvfitem::table;
            afterfullwidth = item.fullwidth();
            content(item, &block);
        }
        return block;
    }

    // An empty item and a horizontal line leave no run: the paragraph's char format keeps
    // the item's style and its checkpoint.
    QTextCharFormat paragraphformat(const rvfitem &item) const
    {
        rvfitem plain = item;
        plain.checkpoint.reset();
        QTextCharFormat f = charformat(plain);
        setparagraphcheckpoint(&f, item.checkpoint);
        return f;
    }

    QTextCharFormat charformat(const rvfitem &item) const
    {
        QTextCharFormat f = m_sheet.charformat(item.style);
        const bool jump = item.style < m_sheet.text.size() && m_sheet.text[item.style].jump;
        // The tag is the target exactly: the sibling programs compare it as a string.
        if (jump && !item.tag.isEmpty()) {
            f.setAnchor(true);
            f.setAnchorHref(item.tag);
        }
        if (item.checkpoint)
            setcheckpoint(&f, *item.checkpoint);
        return f;
    }

    void content(const rvfitem &item, QTextBlockFormat *block)
    {
        switch (item.type) {
        case rvfitem::run:
            // An empty item is the content of an empty paragraph or line: it keeps its style.
            if (item.text.isEmpty())
                m_builder.emptyrun(paragraphformat(item));
            else
                m_builder.text(item.text, charformat(item));
            break;
        case rvfitem::tab:
            m_builder.text(QStringLiteral("\t"), charformat(item));
            break;
        case rvfitem::rule:
            block->setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                QTextLength(QTextLength::PercentageLength, 100));
            // The line's paragraph has no run, and stays also when it is the last one.
            m_builder.emptyrun(paragraphformat(item));
            break;
        case rvfitem::image: {
            QTextCharFormat f;
            if (item.link && !item.tag.isEmpty()) {
                f.setAnchor(true);
                f.setAnchorHref(item.tag);
            }
            if (item.checkpoint)
                setcheckpoint(&f, *item.checkpoint);
            m_builder.picture(item.picture, item.size, f);
            break;
        }
        case rvfitem::table:
            table(item);
            break;
        case rvfitem::marker: {
            // Paragraphs with markers of one list style and level form one list.
            const int style
                = m_sheet.lists.value(item.list).levels.value(item.level, QTextListFormat::ListDisc);
            block->setProperty(
                listkeyproperty, QStringLiteral("rvf-%1-%2").arg(item.list).arg(item.level));
            block->setProperty(liststyleproperty, style);
            block->setProperty(listindentproperty, item.level + 1);
            break;
        }
        case rvfitem::placeholder:
            break;
        }
    }

    // Row by row; a place covered from above gets an empty cell that merges with it.
    void table(const rvfitem &item)
    {
        const rvfgrid &grid = *item.grid;
        m_builder.setintable(true);
        qsizetype next = 0;
        QVector<const rvfgridcell *> owner(grid.columns, nullptr);
        for (int r = 0; r < grid.rows; ++r) {
            QVector<celldefinition> definitions;
            for (int c = 0; c < grid.columns;) {
                const rvfgridcell *cell = nullptr;
                if (next < grid.cells.size() && grid.cells[next].row == r
                    && grid.cells[next].column == c)
                    cell = &grid.cells[next++];
                celldefinition d;
                if (cell) {
                    for (int k = c; k < c + cell->colspan; ++k)
                        owner[k] = cell;
                    d.vmergefirst = cell->rowspan > 1;
                    if (cell->background.isValid())
                        d.look.setBackground(cell->background);
                    setendcheckpoint(&d.look, cell->endcheckpoint);
                    m_builder.endcell(paragraphs(cell->items));
                } else {
                    const rvfgridcell *above = owner[c];
                    cell = above && above->column == c && above->row + above->rowspan > r ? above
                                                                                          : nullptr;
                    d.vmergeabove = cell != nullptr;
                    m_builder.endcell(QTextBlockFormat());
                }
                const int span = cell ? cell->colspan : 1;
                d.right = (c + span) * columnwidth;
                definitions.append(d);
                c += span;
            }
            m_builder.endrow(definitions);
        }
        // The checkpoint before the table stays with the table.
        QTextTableFormat look;
        if (item.checkpoint)
            setcheckpoint(&look, *item.checkpoint);
        m_builder.endtable(look);
    }

    documentbuilder m_builder;
    const editorstylesheet &m_sheet;
};

} // namespace

bool rvfreader::looksrvf(const QByteArray &bytes)
{
    qsizetype p = 0;
    if (p < bytes.size() && bytes[p] == '-')
        ++p;
    const qsizetype digits = p;
    while (p < bytes.size() && p - digits < 10 && bytes[p] >= '0' && bytes[p] <= '9')
        ++p;
    return p > digits
        && (p == bytes.size() || bytes[p] == ' ' || bytes[p] == '\r' || bytes[p] == '\n');
}

bool rvfreader::read(
    const QByteArray &bytes, QTextDocument *doc, const editorstylesheet &fallback, bool *damaged)
{
    rvfparser parser(fallback);
    const bool any = parser.parse(bytes);
    rvfbuilder(doc, parser.sheet()).document(parser.items());
    QTextFrameFormat root = doc->rootFrame()->frameFormat();
    setendcheckpoint(&root, parser.endcheckpoint());
    // Only a colour the block itself names: the fallback sheet's colour belongs to the editor.
    if (parser.background().isValid())
        root.setBackground(parser.background());
    if (!parser.margins().isNull()) {
        root.setLeftMargin(parser.margins().left());
        root.setTopMargin(parser.margins().top());
        root.setRightMargin(parser.margins().right());
        root.setBottomMargin(parser.margins().bottom());
    }
    doc->rootFrame()->setFrameFormat(root);
    doc->setProperty(textstylenamesproperty, parser.sheet().textstylenames());
    doc->setProperty(parastylenamesproperty, parser.sheet().parastylenames());
    doc->setProperty(stylesheetproperty, QVariant::fromValue(parser.sheet()));
    if (damaged)
        *damaged = parser.damaged();
    return any;
}

} // namespace richtext
