/*
 * Turns a QTextDocument into RTF bytes in two passes. First collect gathers style names, fonts and
 * colours from every format the document holds. Then the body is written by walking the root frame
 * into paragraphs and tables. Only after that is the header, with its font, colour, style and list
 * tables and the background, written in front of the body. Font, colour and list indices are
 * handed out on first use by fontindex, colourindex and block, so the header must come after the
 * body to list everything the body refers to.
 */
#include "rtfwriter.h"

#include "cellside.h"
#include "editorstylesheet.h"
#include "fieldtarget.h"
#include "imagebytes.h"
#include "textproperties.h"

#include "model/win1252.h"

#include <QFont>
#include <QMap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <vector>

namespace richtext {

namespace {

// A name as a font table or style sheet entry can hold it: a ';' would end the entry early
// and control characters are not written, so both go; readers drop a name left blank.
QString tablename(const QString &name)
{
    QString out;
    out.reserve(name.size());
    // Drops characters below 0x20, ';' and the object replacement character, then trims; e.g. "
    // Body; Text " becomes "Body Text".
    for (const QChar c : name)
        if (c.unicode() >= 0x20 && c != QLatin1Char(';') && c != QChar::ObjectReplacementCharacter)
            out += c;
    return out.trimmed();
}

// Our character style n is \cs(n + csoffset): \s numbers belong to the paragraph styles.
constexpr int csoffset = 10;
// Table width when the table sets none, in twips (16 cm).
constexpr int tablewidth = 9070;
// One list level indents by Qt's default indent width, 40 pixels.
constexpr int listindent = 600;

// Lengths far past any page are cut, so that the conversion cannot overflow.
int twips(double pixels) { return int(std::lround(std::clamp(pixels, -1e7, 1e7) * 15.0)); }

// Each instance serves one run(): the tables and m_out start empty only at construction.
class writer
{
public:
    explicit writer(const QTextDocument &doc) : m_doc(doc) {}
    QByteArray run();

private:
    void collect();
    int fontindex(const QTextCharFormat &f);
    int colourindex(const QColor &c);
    void header();
    void frame(QTextFrame *frame, bool intable);
    void table(QTextTable *table);
    void block(const QTextBlock &block, bool intable, bool lastincell);
    void runformat(const QTextCharFormat &f);
    void stylelook(const textstyle &style);
    void text(const QString &text);
    // Text of a field instruction: a link target keeps every character, control characters
    // (which running text drops or turns into tabs and line breaks) as their bytes.
    void fieldtext(const QString &text);
    void picture(const QTextImageFormat &f);
    QString family(const QTextCharFormat &f) const;
    void listtables();
    void cellborders(const QTextTableCell &cell, const QTextTableFormat &table);

    // Held by reference, so the document must outlive the writer.
    const QTextDocument &m_doc;
    // During run() this holds the body first and is then swapped, so the header can go in front of
    // it.
    QByteArray m_out;
    // Font table in index order, where \fN is the position here; entry 0 is the Arial that collect
    // adds, which matches \deff0.
    QStringList m_fonts;
    // Style number -> name of every style the document names or uses.
    QMap<int, QString> m_textstyles;
    QMap<int, QString> m_parastyles;
    // Colour table without the automatic entry; colourindex adds 1 to each position.
    QList<QRgb> m_colours;
    // Every list in the order met; list n is \ls(n + 1) with its own definition, so each
    // list numbers from its start as in the document.
    QList<const QTextList *> m_lists;
};

// \levelnfc of a list kind.
int levelnfc(QTextListFormat::Style style)
{
    // Maps each list kind to an RTF numbering kind; 23 is the bullet kind, which listtables and
    // block test for so they use bulletof instead of a number, and decimal and unknown styles fall
    // to 0.
    switch (style) {
    case QTextListFormat::ListDisc:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListSquare: return 23;
    case QTextListFormat::ListLowerAlpha: return 4;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperRoman: return 1;
    default: return 0;
    }
}

QString bulletof(QTextListFormat::Style style)
{
    // Circle gives the white bullet, square the small black square, and every other style the
    // plain bullet.
    switch (style) {
    case QTextListFormat::ListCircle: return QString(QChar(0x25E6));
    case QTextListFormat::ListSquare: return QString(QChar(0x25AA));
    default: return QString(QChar(0x2022));
    }
}

QString writer::family(const QTextCharFormat &f) const
{
    // Takes the first family the format names; an empty list or an empty first name falls back to
    // the document's default font.
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return m_doc.defaultFont().family();
}

int writer::fontindex(const QTextCharFormat &f)
{
    // Names are compared after cleaning, so two families that clean to the same name share one
    // entry.
    const QString name = tablename(family(f));
    qsizetype i = m_fonts.indexOf(name);
    if (i < 0) {
        m_fonts.append(name);
        i = m_fonts.size() - 1;
    }
    return int(i);
}

int writer::colourindex(const QColor &c)
{
    // Alpha is masked off, so one colour at different opacities shares one entry.
    const QRgb rgb = c.rgb() & 0xFFFFFF;
    qsizetype i = m_colours.indexOf(rgb);
    if (i < 0) {
        m_colours.append(rgb);
        i = m_colours.size() - 1;
    }
    return int(i) + 1; // entry 0 is the automatic colour
}

void writer::collect()
{
    // The document's style names, else the editor's; a number in use without a name gets one,
    // so the reader can give it back.
    const editorstylesheet sheet = editorstylesheet::editor();
    // The document's own name lists win only when they are non-empty; a name's list index is its
    // style number.
    QStringList textnames = m_doc.property(textstylenamesproperty).toStringList();
    if (textnames.isEmpty())
        textnames = sheet.textstylenames();
    QStringList paranames = m_doc.property(parastylenamesproperty).toStringList();
    if (paranames.isEmpty())
        paranames = sheet.parastylenames();
    // Names that clean to empty are left out here; a number some format uses still gets a
    // generated name below.
    for (int i = 0; i < textnames.size(); ++i)
        if (const QString name = tablename(textnames[i]); !name.isEmpty())
            m_textstyles.insert(i, name);
    for (int i = 0; i < paranames.size(); ++i)
        if (const QString name = tablename(paranames[i]); !name.isEmpty())
            m_parastyles.insert(i, name);
    // Added first, so that \deff0 in the header names it.
    m_fonts.append(QStringLiteral("Arial"));
    // The style sheet names the colours of the editor's styles.
    for (const textstyle &t : editorstylesheet::editor().text)
        if (t.colour.isValid())
            colourindex(t.colour);
    // Every format the document holds, once each, rather than every run.
    for (const QTextFormat &format : m_doc.allFormats()) {
        if (format.isBlockFormat()) {
            // A block without the property counts as style 0, the same default that block() writes
            // as \s0; negative numbers get no entry.
            const int para = format.hasProperty(parastyleproperty) ? format.intProperty(parastyleproperty) : 0;
            if (para >= 0 && !m_parastyles.contains(para))
                m_parastyles.insert(para, QStringLiteral("Style %1").arg(para));
        }
        if (!format.isCharFormat())
            continue;
        const QTextCharFormat f = format.toCharFormat();
        const int style = textstyleof(f);
        if (style >= 0 && !m_textstyles.contains(style))
            m_textstyles.insert(style, QStringLiteral("Style %1").arg(style));
        // Called only for its effect: the font, and the colours below, enter the tables before
        // anything is written.
        fontindex(f);
        if (f.foreground().style() != Qt::NoBrush)
            colourindex(f.foreground().color());
        if (f.background().style() != Qt::NoBrush)
            colourindex(f.background().color());
    }
}

// The Windows-1252 byte of each character that has one (0: none), built once.
const uchar *win1252bytes()
{
    // Indexed by UTF-16 code unit, with 65536 entries; only bytes 0x80 to 0xFF are entered, since
    // ASCII is written as it is.
    static const std::vector<uchar> table = [] {
        std::vector<uchar> t(0x10000, 0);
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char byte = char(b);
            // If two bytes decode to the same character, the later and higher byte overwrites the
            // earlier one.
            t[decodewin1252(&byte, 1).at(0).unicode()] = uchar(b);
        }
        return t;
    }();
    return table.data();
}

// Text: Windows-1252 where it fits, \u otherwise.
void writer::fieldtext(const QString &s)
{
    static const char hex[] = "0123456789abcdef";
    qsizetype from = 0;
    // The loop runs one past the end so that the last stretch of ordinary characters is flushed.
    // Each control character ends a stretch, which goes through text(), and is then written as
    // \'hh of its own code; e.g. a tab, 0x09, becomes \'09.
    for (qsizetype i = 0; i <= s.size(); ++i) {
        if (i < s.size() && s[i].unicode() >= 0x20)
            continue;
        text(s.mid(from, i - from));
        if (i < s.size()) {
            const char16_t c = s[i].unicode();
            m_out.append("\\'").append(hex[c >> 4]).append(hex[c & 15]);
        }
        from = i + 1;
    }
}

void writer::text(const QString &s)
{
    static const char hex[] = "0123456789abcdef";
    const uchar *bytes = win1252bytes();
    // Backslash and braces are escaped, tab and the line and paragraph breaks become control
    // words, and the no-break space becomes \~.
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c == '\\' || c == '{' || c == '}') {
            m_out.append('\\').append(char(c));
        } else if (c == '\t') {
            m_out.append("\\tab ");
        } else if (c == QChar::LineSeparator || c == '\n' || c == QChar::ParagraphSeparator) {
            m_out.append("\\line ");
        } else if (c == 0x00A0) {
            m_out.append("\\~");
        } else if (c < 0x20 || c == QChar::ObjectReplacementCharacter) {
            // control characters have no place in RTF text
        } else if (c < 0x80) {
            m_out.append(char(c));
        } else if (const uchar b = bytes[c]) {
            const char escaped[4] = {'\\', '\'', hex[b >> 4], hex[b & 15]};
            m_out.append(escaped, 4);
        } else {
            m_out.append("\\u").append(QByteArray::number(int(qint16(c)))).append('?');
        }
    }
}

void writer::header()
{
    m_out.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
    for (int i = 0; i < m_fonts.size(); ++i) {
        // No font family class, and the ANSI character set.
        m_out.append("{\\f").append(QByteArray::number(i)).append("\\fnil\\fcharset0 ");
        text(m_fonts[i]);
        m_out.append(";}");
    }
    // The bare ';' right after \colortbl is the empty automatic entry 0.
    m_out.append("}\n{\\colortbl;");
    for (QRgb c : m_colours)
        m_out.append("\\red").append(QByteArray::number(qRed(c)))
            .append("\\green").append(QByteArray::number(qGreen(c)))
            .append("\\blue").append(QByteArray::number(qBlue(c))).append(';');
    m_out.append("}\n{\\stylesheet");
    const editorstylesheet sheet = editorstylesheet::editor();
    // QMap iterates in key order, so the styles come out by number.
    for (auto it = m_parastyles.cbegin(); it != m_parastyles.cend(); ++it) {
        m_out.append("{\\s").append(QByteArray::number(it.key())).append(' ');
        text(it.value());
        m_out.append(";}");
    }
    for (auto it = m_textstyles.cbegin(); it != m_textstyles.cend(); ++it) {
        const int i = it.key();
        m_out.append("{\\*\\cs").append(QByteArray::number(i + csoffset)).append(" \\additive");
        // The editor's own styles carry their look, so a word processor shows them alike.
        if (i < sheet.text.size() && sheet.text[i].name == it.value())
            stylelook(sheet.text[i]);
        m_out.append(' ');
        text(it.value());
        m_out.append(";}");
    }
    m_out.append("}\n");
    // Uses m_lists, which was filled while the body was written.
    listtables();
    m_out.append("{\\*\\generator routello;}\n");
    const QBrush background = m_doc.rootFrame()->frameFormat().background();
    if (background.style() != Qt::NoBrush) {
        const QColor c = background.color();
        // fillColor takes the colour packed with red in the low byte; e.g. pure blue (0, 0, 255)
        // gives 16711680.
        const int bgr = c.red() | (c.green() << 8) | (c.blue() << 16);
        m_out.append("\\viewbksp1{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn fillColor}{\\sv ")
            .append(QByteArray::number(bgr)).append("}}}}}\n");
    }
}

void writer::listtables()
{
    // Without lists neither table is written, and no paragraph carries \ls.
    if (m_lists.isEmpty())
        return;
    m_out.append("{\\*\\listtable");
    for (int i = 0; i < m_lists.size(); ++i) {
        const QTextListFormat f = m_lists[i]->format();
        const int nfc = levelnfc(f.style());
        // List i uses i + 1 as its template id, list id and override number, which matches the \ls
        // n + 1 that block writes.
        const QByteArray id = QByteArray::number(i + 1);
        m_out.append("\n{\\list\\listtemplateid").append(id).append("\\listsimple{\\listlevel\\levelnfc")
            .append(QByteArray::number(nfc)).append("\\levelnfcn").append(QByteArray::number(nfc))
            .append("\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1\\levelspace0\\levelindent0");
        if (nfc == 23) {
            m_out.append("{\\leveltext\\'01\\u").append(QByteArray::number(bulletof(f.style()).at(0).unicode()))
                .append(" ?;}{\\levelnumbers;}");
        } else {
            m_out.append("{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}");
        }
        // Hangs by half a step, 300 twips, at the list's indent in steps of 600, clamped to 1..9;
        // e.g. indent 2 gives \fi-300\li1200.
        m_out.append("\\fi-").append(QByteArray::number(listindent / 2)).append("\\li")
            .append(QByteArray::number(listindent * std::clamp(f.indent(), 1, 9)))
            .append("}{\\listname ;}\\listid").append(id).append('}');
    }
    m_out.append("}\n{\\*\\listoverridetable");
    for (int i = 0; i < m_lists.size(); ++i) {
        const QByteArray id = QByteArray::number(i + 1);
        m_out.append("{\\listoverride\\listid").append(id).append("\\listoverridecount0\\ls").append(id).append('}');
    }
    m_out.append("}\n");
}

void writer::stylelook(const textstyle &style)
{
    // Only the switches that are on are written; \cf refers to a colour that collect already
    // entered.
    if (style.bold)
        m_out.append("\\b");
    if (style.italic)
        m_out.append("\\i");
    if (style.underline)
        m_out.append("\\ul");
    if (style.colour.isValid())
        m_out.append("\\cf").append(QByteArray::number(colourindex(style.colour)));
}

void writer::runformat(const QTextCharFormat &f)
{
    // Every run states its full look, because each run sits in its own group and inherits only the
    // paragraph's.
    m_out.append("\\f").append(QByteArray::number(fontindex(f)));
    // \fs counts half-points, so a format without its own size takes the default font's, and 12 pt
    // gives \fs24. A size of 0 or less, such as a pixel-sized font reports, falls back to \fs20.
    const double points = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize()
                                                                     : m_doc.defaultFont().pointSizeF();
    m_out.append("\\fs").append(QByteArray::number(std::lround(points > 0 ? points * 2 : 20)));
    // Weights from DemiBold up count as bold, since RTF has one bold switch.
    if (f.fontWeight() >= QFont::DemiBold)
        m_out.append("\\b");
    if (f.fontItalic())
        m_out.append("\\i");
    if (f.fontUnderline())
        m_out.append("\\ul");
    if (f.fontStrikeOut())
        m_out.append("\\strike");
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        m_out.append("\\super");
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        m_out.append("\\sub");
    if (f.foreground().style() != Qt::NoBrush)
        m_out.append("\\cf").append(QByteArray::number(colourindex(f.foreground().color())));
    if (f.background().style() != Qt::NoBrush)
        m_out.append("\\chcbpat").append(QByteArray::number(colourindex(f.background().color())));
    // Style 0 is written as no character style at all.
    const int style = textstyleof(f);
    if (style != 0)
        m_out.append("\\cs").append(QByteArray::number(style + csoffset));
    m_out.append(' ');
}

void writer::picture(const QTextImageFormat &f)
{
    QByteArray kind;
    QSize pixels;
    // imagebytes fills in the kind and the pixel size; when it returns no bytes, the picture
    // writes nothing.
    const QByteArray bytes = imagebytes(m_doc, f.name(), &kind, &pixels);
    if (bytes.isEmpty())
        return;
    // A side the format leaves at 0 or below takes the picture's own pixel size; both goal sizes
    // are in twips.
    const double w = f.width() > 0 ? f.width() : pixels.width();
    const double h = f.height() > 0 ? f.height() : pixels.height();
    m_out.append("{\\pict\\").append(kind).append("blip\\picw")
        .append(QByteArray::number(pixels.width())).append("\\pich")
        .append(QByteArray::number(pixels.height())).append("\\picwgoal")
        .append(QByteArray::number(twips(w))).append("\\pichgoal")
        .append(QByteArray::number(twips(h))).append('\n');
    const QByteArray hex = bytes.toHex();
    // The hex goes out in lines of 128 characters, which is 64 bytes each.
    for (qsizetype i = 0; i < hex.size(); i += 128)
        m_out.append(hex.constData() + i, std::min<qsizetype>(128, hex.size() - i)).append('\n');
    m_out.append('}');
}

void writer::block(const QTextBlock &b, bool intable, bool lastincell)
{
    const QTextBlockFormat f = b.blockFormat();
    // \pard resets the paragraph look, so each paragraph states all of its own properties.
    m_out.append("\\pard");
    if (intable)
        m_out.append("\\intbl");
    // A missing property means style 0, as collect assumed when it named the styles.
    const int style = f.hasProperty(parastyleproperty) ? f.intProperty(parastyleproperty) : 0;
    m_out.append("\\s").append(QByteArray::number(style));
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    // Anything not centred, right-aligned or justified is written as left-aligned.
    if (a & Qt::AlignHCenter)
        m_out.append("\\qc");
    else if (a & (Qt::AlignRight))
        m_out.append("\\qr");
    else if (a & Qt::AlignJustify)
        m_out.append("\\qj");
    else
        m_out.append("\\ql");
    // Zero lengths are skipped, since zero is RTF's default for each of these words.
    const auto length = [&](const char *word, double pixels) {
        if (pixels != 0)
            m_out.append('\\').append(word).append(QByteArray::number(twips(pixels)));
    };
    const QTextList *list = b.textList();
    if (list) {
        // The list gives the indent and the hanging number.
        qsizetype n = m_lists.indexOf(list);
        if (n < 0) {
            m_lists.append(list);
            n = m_lists.size() - 1;
        }
        // The block's own indent adds to the list's and is clamped as in the list table; e.g. list
        // indent 1 plus block indent 1 gives \li1200.
        m_out.append("\\ls").append(QByteArray::number(n + 1)).append("\\ilvl0\\fi-")
            .append(QByteArray::number(listindent / 2)).append("\\li")
            .append(QByteArray::number(listindent * std::clamp(list->format().indent() + f.indent(), 1, 9)));
    } else {
        // RTF has no indent steps: they go into the left margin.
        length("li", f.leftMargin() + f.indent() * m_doc.indentWidth());
        // E.g. a margin of 0 and indent 1 at Qt's default 40-pixel width gives \li600.
        length("fi", f.textIndent());
    }
    length("ri", f.rightMargin());
    if (f.background().style() != Qt::NoBrush)
        m_out.append("\\cbpat").append(QByteArray::number(colourindex(f.background().color())));
    length("sb", f.topMargin());
    length("sa", f.bottomMargin());
    // Proportional heights are percentages, and RTF counts 240ths of a line with \slmult1, so 150%
    // gives \sl360. A negative \sl means an exact height and a positive one a minimum.
    switch (f.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        m_out.append("\\sl").append(QByteArray::number(std::lround(f.lineHeight() * 2.4))).append("\\slmult1");
        break;
    case QTextBlockFormat::FixedHeight:
        m_out.append("\\sl-").append(QByteArray::number(twips(f.lineHeight()))).append("\\slmult0");
        break;
    case QTextBlockFormat::MinimumHeight:
        m_out.append("\\sl").append(QByteArray::number(twips(f.lineHeight()))).append("\\slmult0");
        break;
    default:
        break;
    }
    // Left tabs need no kind word; every stop ends with its \tx position.
    for (const QTextOption::Tab &t : f.tabPositions()) {
        if (t.type == QTextOption::RightTab)
            m_out.append("\\tqr");
        else if (t.type == QTextOption::CenterTab)
            m_out.append("\\tqc");
        else if (t.type == QTextOption::DelimiterTab)
            m_out.append("\\tqdec");
        m_out.append("\\tx").append(QByteArray::number(twips(t.position)));
    }
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        m_out.append("\\pagebb");
    m_out.append(' ');
    if (list) {
        // The number or bullet as text, for readers without lists.
        const int nfc = levelnfc(list->format().style());
        // Bullets use the bullet character and numbered items use Qt's item text; e.g. the third
        // item of a decimal list gives "3.".
        const QString marker = nfc == 23 ? bulletof(list->format().style()) : list->itemText(b);
        // In the look the number shows in: that of the paragraph's mark.
        m_out.append("{\\listtext");
        runformat(b.charFormat());
        text(marker);
        m_out.append("\\tab}");
    }

    // The link currently open. A field opens when a fragment's link differs from it and closes
    // when the link changes or the block ends, so adjacent fragments of one link share one field
    // and no field crosses a paragraph.
    QString openlink;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat cf = fragment.charFormat();
        const QString href = cf.isAnchor() ? cf.anchorHref() : QString();
        if (href != openlink) {
            if (!openlink.isEmpty())
                m_out.append("}}");
            if (!href.isEmpty()) {
                m_out.append("{\\field{\\*\\fldinst{HYPERLINK ");
                // The quoted target goes through fieldtext, which keeps its control characters as
                // bytes.
                fieldtext(quotedfieldtarget(href));
                m_out.append("}}{\\fldrslt");
            }
            openlink = href;
        }
        m_out.append('{');
        runformat(cf);
        const QString t = fragment.text();
        if (cf.isImageFormat()) {
            // An image fragment holds one object replacement character per picture, so the picture
            // is written once for each character.
            for (qsizetype i = 0; i < t.size(); ++i)
                picture(cf.toImageFormat());
        } else {
            text(t);
        }
        m_out.append('}');
    }
    if (!openlink.isEmpty())
        m_out.append("}}");
    // A length of 1 means the block holds only its separator, so it is empty. An empty last
    // paragraph of a cell takes the \cell ending below instead.
    if (b.length() == 1 && !lastincell) {
        // An empty paragraph keeps its look and text style in the paragraph mark's format,
        // inside a group so that the next paragraph does not inherit it.
        m_out.append('{');
        runformat(b.charFormat());
        m_out.append("\\par}\n");
        return;
    }
    m_out.append(lastincell ? "\\cell\n" : "\\par\n");
}

void writer::frame(QTextFrame *f, bool intable)
{
    // Walks the blocks and child frames in document order.
    for (auto it = f->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame()) {
            // Tables become RTF rows; any other child frame is walked for its paragraphs.
            if (auto *t = qobject_cast<QTextTable *>(child); t && !intable)
                table(t);
            else
                frame(child, intable); // nested tables and frames: their paragraphs
        } else {
            block(it.currentBlock(), intable, false);
        }
    }
}

// Every side of a cell, shown or not, so a reader never falls back to a grid of its own. A
// side the cell does not set shows the table's border, as Qt draws it.
void writer::cellborders(const QTextTableCell &cell, const QTextTableFormat &table)
{
    struct side
    {
        const char *word;
        cellborder which;
    };
    // Listed top, left, bottom, right; each side then gets its kind and width, or \brdrnone.
    static const side sides[] = {{"\\clbrdrt", bordertop}, {"\\clbrdrl", borderleft},
        {"\\clbrdrb", borderbottom}, {"\\clbrdrr", borderright}};
    const QTextCharFormat f = cell.format();
    for (const side &s : sides) {
        const sideborder border = bordershown(f, table, cellsideof(s.which));
        const double width = border.width;
        const int style = border.style;
        const QBrush &brush = border.brush;
        m_out.append(s.word);
        if (!border.shown()) {
            m_out.append("\\brdrnone");
            continue;
        }
        switch (style) {
        case QTextFrameFormat::BorderStyle_Dotted: m_out.append("\\brdrdot"); break;
        case QTextFrameFormat::BorderStyle_Dashed: m_out.append("\\brdrdash"); break;
        case QTextFrameFormat::BorderStyle_Double: m_out.append("\\brdrdb"); break;
        case QTextFrameFormat::BorderStyle_DotDash: m_out.append("\\brdrdashd"); break;
        case QTextFrameFormat::BorderStyle_DotDotDash: m_out.append("\\brdrdashdd"); break;
        default: m_out.append("\\brdrs"); break;
        }
        // The width is in twips, clamped to 1..15000, so a width of 0 becomes 1; e.g. a 1-pixel
        // border gives \brdrw15.
        m_out.append("\\brdrw").append(QByteArray::number(std::clamp(twips(width), 1, 15000)));
        if (brush.style() != Qt::NoBrush)
            m_out.append("\\brdrcf").append(QByteArray::number(colourindex(brush.color())));
    }
}

void writer::table(QTextTable *t)
{
    const int rows = t->rows();
    const int columns = t->columns();
    if (rows <= 0 || columns <= 0)
        return;
    // The right edges of the columns in twips, cumulative as \cellx needs them.
    QVector<int> edges;
    const QList<QTextLength> widths = t->format().columnWidthConstraints();
    int x = 0;
    for (int c = 0; c < columns; ++c) {
        // Columns without a fixed or percentage width get an equal share of the default width;
        // e.g. three such columns get edges 3023, 6046 and 9069. A 25% column gets 2267.
        int w = tablewidth / columns;
        if (c < widths.size() && widths[c].type() == QTextLength::FixedLength)
            w = twips(widths[c].rawValue());
        else if (c < widths.size() && widths[c].type() == QTextLength::PercentageLength)
            w = int(tablewidth * widths[c].rawValue() / 100);
        // Every column is at least 1 twip wide, so the edges keep rising.
        x += std::clamp(w, 1, 1 << 20);
        edges.append(x);
    }
    for (int r = 0; r < rows; ++r) {
        // \trgaph108 sets a half-gap of 108 twips between cells.
        m_out.append("\\trowd\\trgaph108");
        for (int c = 0; c < columns; ++c) {
            // cellAt returns the spanning cell for covered positions too. When its top-left row or
            // column differs from r or c, the position is covered (\clvmrg, \clmrg), and the
            // top-left of a span gets \clvmgf or \clmgf.
            const QTextTableCell cell = t->cellAt(r, c);
            if (cell.row() != r)
                m_out.append("\\clvmrg");
            else if (cell.rowSpan() > 1)
                m_out.append("\\clvmgf");
            if (cell.column() != c)
                m_out.append("\\clmrg");
            else if (cell.columnSpan() > 1)
                m_out.append("\\clmgf");
            cellborders(cell, t->format());
            m_out.append("\\cellx").append(QByteArray::number(edges[c]));
        }
        m_out.append('\n');
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = t->cellAt(r, c);
            if (cell.row() != r || cell.column() != c) {
                // Covered positions still need an empty \cell, so that each row has one \cell per
                // \cellx.
                m_out.append("\\pard\\intbl\\cell\n");
                continue;
            }
            // The cell's paragraphs; the last one ends the cell.
            QVector<QTextBlock> blocks;
            // Nested frames, tables among them, are flattened to their blocks by position, so
            // their paragraphs stay inside this cell.
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (QTextFrame *child = it.currentFrame()) {
                    for (QTextBlock b = child->firstCursorPosition().block();
                         b.isValid() && b.position() < child->lastPosition(); b = b.next())
                        blocks.append(b);
                } else {
                    blocks.append(it.currentBlock());
                }
            }
            // A cell without blocks still ends with \cell.
            if (blocks.isEmpty()) {
                m_out.append("\\pard\\intbl\\cell\n");
                continue;
            }
            // Only the last block ends with \cell instead of \par.
            for (qsizetype i = 0; i < blocks.size(); ++i)
                block(blocks[i], true, i == blocks.size() - 1);
        }
        m_out.append("\\row\n");
    }
}

QByteArray writer::run()
{
    // Runs first, so that every style name, and every format's font and colours, has its index
    // before anything is written.
    collect();
    QByteArray body;
    // The body first: writing it may still meet formats; then the header before it.
    m_out.swap(body);
    frame(m_doc.rootFrame(), false);
    m_out.swap(body);
    header();
    m_out.append(body);
    // Closes the {\rtf1 group that header opened.
    m_out.append("}\n");
    return m_out;
}

} // namespace

QByteArray rtfwriter::write(const QTextDocument &doc)
{
    // Builds a fresh writer for each call, since a writer keeps its tables.
    return writer(doc).run();
}

} // namespace richtext
