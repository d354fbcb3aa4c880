/*
 * Writes a QTextDocument as one standalone HTML page in UTF-8. writer walks the root frame
 * recursively: tables become <table> elements with border CSS for each cell, other frames are
 * written inline, and each block becomes a <p> or <li> with inline CSS taken from its formats.
 * Consecutive blocks of one QTextList share a single <ul> or <ol>, tracked through m_list, which
 * is closed before a table and at the end of each cell and frame. Pictures are embedded as base64
 * data URLs taken from the document's resources, so no files are written beside the page.
 */
#include "htmlwriter.h"

#include "cellside.h"
#include "imagebytes.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace richtext {

namespace {

class writer
{
public:
    // Keeps a reference, so the document must outlive the writer.
    explicit writer(const QTextDocument &doc) : m_doc(doc) {}
    QByteArray run(const QString &title);

private:
    void frame(QTextFrame *frame);
    void table(QTextTable *table);
    void block(const QTextBlock &block);
    void text(const QString &text);
    QString style(const QTextCharFormat &f) const;
    void openlist(const QTextBlock &block);
    void closelist();
    QString cellstyle(const QTextTableCell &cell, const QTextTableFormat &table) const;

    const QTextDocument &m_doc;
    QString m_out;
    // The list whose items are being written, open as <ul> or <ol>.
    const QTextList *m_list = nullptr;
};

QString colour(const QColor &c) { return c.name(QColor::HexRgb); }

// Used for text content and for attribute values such as the title and link targets. A
// LineSeparator becomes <br>, and control characters other than tab are dropped.
void writer::text(const QString &s)
{
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '<': m_out += QLatin1String("&lt;"); break;
        case '>': m_out += QLatin1String("&gt;"); break;
        case '&': m_out += QLatin1String("&amp;"); break;
        case '"': m_out += QLatin1String("&quot;"); break;
        case QChar::LineSeparator: m_out += QLatin1String("<br>"); break;
        case QChar::Nbsp: m_out += QLatin1String("&nbsp;"); break;
        default:
            if (c.unicode() >= 0x20 || c == QLatin1Char('\t'))
                m_out += c;
        }
    }
}

// Only explicitly set attributes are written; font size appears only when the format holds a point
// size. Weights from DemiBold upwards count as bold.
QString writer::style(const QTextCharFormat &f) const
{
    QString css;
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty())
        css += QStringLiteral("font-family:'%1';").arg(families.first().toHtmlEscaped());
    if (f.hasProperty(QTextFormat::FontPointSize))
        css += QStringLiteral("font-size:%1pt;").arg(f.fontPointSize());
    if (f.fontWeight() >= QFont::DemiBold)
        css += QLatin1String("font-weight:bold;");
    if (f.fontItalic())
        css += QLatin1String("font-style:italic;");
    if (f.fontUnderline() && f.fontStrikeOut())
        css += QLatin1String("text-decoration:underline line-through;");
    else if (f.fontUnderline())
        css += QLatin1String("text-decoration:underline;");
    else if (f.fontStrikeOut())
        css += QLatin1String("text-decoration:line-through;");
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        css += QLatin1String("vertical-align:super;");
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        css += QLatin1String("vertical-align:sub;");
    // NoBrush means no colour was set, so nothing is written and the page's colour applies.
    if (f.foreground().style() != Qt::NoBrush)
        css += QStringLiteral("color:%1;").arg(colour(f.foreground().color()));
    if (f.background().style() != Qt::NoBrush)
        css += QStringLiteral("background-color:%1;").arg(colour(f.background().color()));
    return css;
}

// Numbered lists are <ol>, bullet lists <ul>.
bool isnumbered(const QTextList *list)
{
    // Any style other than the three bullet shapes counts as numbered, including styles the switch
    // in openlist does not name.
    const QTextListFormat::Style style = list->format().style();
    return style != QTextListFormat::ListDisc && style != QTextListFormat::ListCircle
        && style != QTextListFormat::ListSquare;
}

void writer::openlist(const QTextBlock &b)
{
    const QTextList *list = b.textList();
    // A block in the same list as the previous one continues the open element.
    if (list == m_list)
        return;
    closelist();
    if (!list)
        return;
    m_list = list;
    // Numbered styles without their own case are written as decimal.
    const char *type = "decimal";
    const bool numbered = isnumbered(list);
    switch (list->format().style()) {
    case QTextListFormat::ListDisc: type = "disc"; break;
    case QTextListFormat::ListCircle: type = "circle"; break;
    case QTextListFormat::ListSquare: type = "square"; break;
    case QTextListFormat::ListLowerAlpha: type = "lower-alpha"; break;
    case QTextListFormat::ListUpperAlpha: type = "upper-alpha"; break;
    case QTextListFormat::ListLowerRoman: type = "lower-roman"; break;
    case QTextListFormat::ListUpperRoman: type = "upper-roman"; break;
    default: break;
    }
    m_out += QStringLiteral("<%1 style=\"list-style-type:%2;\"").arg(QLatin1String(numbered ? "ol" : "ul"), QLatin1String(type));
    // A list that a paragraph outside it interrupted numbers on.
    const int first = list->itemNumber(b);
    if (numbered && first > 0)
        m_out += QStringLiteral(" start=\"%1\"").arg(first + 1);
    m_out += QLatin1String(">\n");
}

void writer::closelist()
{
    if (!m_list)
        return;
    m_out += QLatin1String(isnumbered(m_list) ? "</ol>\n" : "</ul>\n");
    m_list = nullptr;
}

void writer::block(const QTextBlock &b)
{
    const QTextBlockFormat f = b.blockFormat();
    openlist(b);
    // The tag is chosen after openlist, because that call sets m_list.
    const QLatin1String tag(m_list ? "li" : "p");
    QString css;
    // Only the horizontal bits are tested, in this order, so a format with several bits set takes
    // the first match.
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        css += QLatin1String("text-align:center;");
    else if (a & Qt::AlignRight)
        css += QLatin1String("text-align:right;");
    else if (a & Qt::AlignJustify)
        css += QLatin1String("text-align:justify;");
    // Zero lengths are left out to keep the CSS short.
    const auto length = [&](const char *name, double value) {
        if (value != 0)
            css += QStringLiteral("%1:%2px;").arg(QLatin1String(name)).arg(value);
    };
    length("margin-left", f.leftMargin());
    length("margin-right", f.rightMargin());
    length("text-indent", f.textIndent());
    // Top and bottom margins are written even when they are zero, overriding the default margins
    // that browsers give to <p>.
    css += QStringLiteral("margin-top:%1px;margin-bottom:%2px;").arg(f.topMargin()).arg(f.bottomMargin());
    if (f.lineHeightType() == QTextBlockFormat::ProportionalHeight)
        css += QStringLiteral("line-height:%1%;").arg(f.lineHeight());
    if (f.background().style() != Qt::NoBrush)
        css += QStringLiteral("background-color:%1;").arg(colour(f.background().color()));
    m_out += QStringLiteral("<%1 style=\"%2\">").arg(tag, css);
    // A trailing horizontal ruler becomes an <hr> at the start of the paragraph's content.
    if (f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        m_out += QLatin1String("<hr>");
    // The open link's target, so that neighbouring fragments with the same href share one <a>
    // element; it is closed when the target changes or the block ends.
    QString openlink;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat cf = fragment.charFormat();
        const QString href = cf.isAnchor() ? cf.anchorHref() : QString();
        if (href != openlink) {
            if (!openlink.isEmpty())
                m_out += QLatin1String("</a>");
            if (!href.isEmpty()) {
                m_out += QLatin1String("<a href=\"");
                text(href);
                m_out += QLatin1String("\">");
            }
            openlink = href;
        }
        if (cf.isImageFormat()) {
            const QTextImageFormat image = cf.toImageFormat();
            QByteArray kind;
            QSize pixels;
            const QByteArray bytes = imagebytes(m_doc, image.name(), &kind, &pixels);
            // One <img> is written for each character, because one fragment can hold several
            // pictures that share a format.
            for (int i = 0; i < fragment.length(); ++i) {
                m_out += QStringLiteral("<img src=\"data:image/%1;base64,%2\"")
                             .arg(QLatin1String(kind), QLatin1String(bytes.toBase64()));
                if (image.width() > 0)
                    m_out += QStringLiteral(" width=\"%1\"").arg(qRound(image.width()));
                if (image.height() > 0)
                    m_out += QStringLiteral(" height=\"%1\"").arg(qRound(image.height()));
                m_out += QLatin1String(" alt=\"\">");
            }
            continue;
        }
        const QString css = style(cf);
        if (!css.isEmpty())
            m_out += QStringLiteral("<span style=\"%1\">").arg(css);
        text(fragment.text());
        if (!css.isEmpty())
            m_out += QLatin1String("</span>");
    }
    if (!openlink.isEmpty())
        m_out += QLatin1String("</a>");
    // A block's length includes its separator, so a length of 1 means the paragraph is empty; the
    // <br> keeps its line height.
    if (b.length() == 1)
        m_out += QLatin1String("<br>"); // an empty paragraph keeps its line
    m_out += QStringLiteral("</%1>\n").arg(tag);
}

// The four sides of a cell; a side the cell does not set shows the table's border.
QString writer::cellstyle(const QTextTableCell &cell, const QTextTableFormat &table) const
{
    struct side
    {
        const char *name;
        cellborder which;
    };
    static const side sides[] = {{"border-top", bordertop}, {"border-right", borderright},
        {"border-bottom", borderbottom}, {"border-left", borderleft}};
    const QTextCharFormat f = cell.format();
    QString css;
    for (const side &s : sides) {
        // Border styles other than the ones named below are written as solid.
        const sideborder border = bordershown(f, table, cellsideof(s.which));
        const double width = border.width;
        const int style = border.style;
        const QBrush &brush = border.brush;
        css += QLatin1String(s.name);
        if (!border.shown()) {
            css += QLatin1String(":none;");
            continue;
        }
        const char *line = "solid";
        switch (style) {
        case QTextFrameFormat::BorderStyle_Dotted: line = "dotted"; break;
        case QTextFrameFormat::BorderStyle_Dashed:
        case QTextFrameFormat::BorderStyle_DotDash:
        case QTextFrameFormat::BorderStyle_DotDotDash: line = "dashed"; break;
        case QTextFrameFormat::BorderStyle_Double: line = "double"; break;
        default: break;
        }
        // A width of 1.5 with no brush gives ":1.5px solid #000000;".
        css += QStringLiteral(":%1px %2 %3;").arg(width).arg(QLatin1String(line),
            colour(brush.style() != Qt::NoBrush ? brush.color() : QColor(Qt::black)));
    }
    return css;
}

void writer::table(QTextTable *t)
{
    // A list never runs across a table.
    closelist();
    m_out += QLatin1String("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" style=\"border-collapse:collapse;\">\n");
    for (int r = 0; r < t->rows(); ++r) {
        m_out += QLatin1String("<tr>");
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell cell = t->cellAt(r, c);
            // cellAt returns the spanning cell for covered positions, so a merged cell is written
            // once, at its top-left. A cell spanning columns 0 and 1 of row 0 is returned again
            // for (0,1) and skipped there.
            if (cell.row() != r || cell.column() != c)
                continue;
            m_out += QLatin1String("<td");
            if (cell.rowSpan() > 1)
                m_out += QStringLiteral(" rowspan=\"%1\"").arg(cell.rowSpan());
            if (cell.columnSpan() > 1)
                m_out += QStringLiteral(" colspan=\"%1\"").arg(cell.columnSpan());
            m_out += QStringLiteral(" style=\"%1\">").arg(cellstyle(cell, t->format()));
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (QTextFrame *child = it.currentFrame())
                    frame(child);
                else
                    block(it.currentBlock());
            }
            // A list inside a cell ends with that cell.
            closelist();
            m_out += QLatin1String("</td>");
        }
        m_out += QLatin1String("</tr>\n");
    }
    m_out += QLatin1String("</table>\n");
}

void writer::frame(QTextFrame *f)
{
    for (auto it = f->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame()) {
            // Only tables get their own markup; the blocks of other nested frames are written as
            // if they were in the parent.
            if (auto *t = qobject_cast<QTextTable *>(child))
                table(t);
            else
                frame(child);
        } else {
            block(it.currentBlock());
        }
    }
    closelist();
}

QByteArray writer::run(const QString &title)
{
    m_out = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
    text(title);
    // pre-wrap keeps runs of spaces and tabs as they appear in the document.
    m_out += QLatin1String("</title>\n</head>\n<body style=\"white-space:pre-wrap;");
    // The background set on the root frame, which replacedocument copies, becomes the page
    // background.
    const QBrush background = m_doc.rootFrame()->frameFormat().background();
    if (background.style() != Qt::NoBrush)
        m_out += QStringLiteral("background-color:%1;").arg(colour(background.color()));
    m_out += QLatin1String("\">\n");
    frame(m_doc.rootFrame());
    m_out += QLatin1String("</body>\n</html>\n");
    return m_out.toUtf8();
}

} // namespace

// title is escaped like text, and the page comes back as UTF-8 bytes.
QByteArray htmlwriter::write(const QTextDocument &doc, const QString &title)
{
    return writer(doc).run(title);
}

} // namespace richtext
