/*
 * Reads RTF bytes into a QTextDocument through a documentbuilder. run scans the bytes once: a
 * brace pushes a copy of the outer group's state or pops it, a control word goes to controlword,
 * which acts by the group's destination, and text bytes are held until their code page is known
 * and then decoded into the current run. Runs go to the builder with the character format of the
 * moment; paragraph, cell and row ends pass block formats. Font, colour, style, list, field and
 * picture data is gathered in members while its group is read and finished when the group closes.
 * The style sheet is renumbered against the editor's style names, which are set as document
 * properties at the end.
 */
#include "rtfreader.h"

#include "cellside.h"
#include "codepage.h"
#include "documentbuilder.h"
#include "cleanedhref.h"
#include "fieldtarget.h"
#include "editorstylesheet.h"
#include "rtfkeywords.h"
#include "textproperties.h"

#include <QColor>
#include <QFont>
#include <QMap>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <QtEndian>
#include <QVector>

#include <algorithm>
#include <vector>

namespace richtext {

namespace {

// Groups nested deeper than this are read as skipped text, so the state stack stays small.
constexpr int maxdepth = 256;
// Tables of this many entries at most (fonts, colours, styles, tab stops, fields).
constexpr int maxentries = 4096;
// Tab stops kept per paragraph; a \tx beyond them still resets the kind of the next stop.
constexpr int maxtabs = 64;
// Our own writer numbers character style n as \cs(n + csoffset).
constexpr int csoffset = 10;

// RTF measures in twips (1440 an inch); 15 twips make one pixel at 96 an inch, so 720 twips give
// 48 pixels.
double twipstopixels(int twips) { return twips / 15.0; }

// Where the text and words of a group go. A nested group inherits its outer group's destination
// until a destination word changes it.
enum class destination {
    text,      // document text
    skip,      // read and dropped
    fonttable,
    colourtable,
    stylesheet,
    picture,
    fieldinstruction,
    generator,
    shape,     // inside a shape: only pictures and text boxes count
    shapename,
    shapevalue,
    listtable,       // list definitions: kinds of numbering per level
    listdefinition,
    listlevel,
    listoverridetable, // \ls numbers of the definitions
    listoverride,
    marker,          // the number or bullet of a list paragraph as text (\listtext, \pntext)
    paragraphnumbering, // \pn: old paragraph numbering
};

// The character look of a group; nested groups get a copy, so closing a group brings the outer
// look back.
struct charstate
{
    // -1 while no \f was read: the document's \deff font is used.
    int font = -1;
    // RTF sizes are in half points: the default 24 is 12 point.
    int halfpoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int valign = 0; // 1 super, -1 sub
    // Colour table indices; 0 and an index past the table leave the colour unset.
    int foreground = 0;
    int background = 0;
    int style = -1; // \cs number as written
};

struct tabstop
{
    // In twips from the paragraph's start.
    int position = 0;
    QTextOption::TabType type = QTextOption::LeftTab;
};

// The paragraph look of a group; \pard resets all of it, tab stops and list included. Lengths are
// in twips.
struct parastate
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0, right = 0, first = 0, before = 0, after = 0;
    // \sl: positive is a least height, negative a fixed height, and with \slmult a multiple of 240
    // (single spacing).
    int linespacing = 0;
    bool multiple = false;
    bool intable = false;
    bool pagebreak = false;
    int style = -1; // \s number as written
    int background = 0;
    int list = 0;  // \ls
    int level = 0; // \ilvl
    // Set from a \pn group when it closes.
    int numbering = 0; // \pn: QTextListFormat::Style, 0 none
    int numberinglevel = 0;
    QVector<tabstop> tabs;
    // The kind set by \tqr, \tqc or \tqdec, taken by the next \tx and then reset to left.
    QTextOption::TabType nexttab = QTextOption::LeftTab;
};

// One entry per open group; opengroup copies the outer entry, so format, destination and field
// membership carry into nested groups.
struct groupstate
{
    destination dest = destination::text;
    charstate ch;
    parastate para;
    int uc = 1;
    int field = -1;      // index into the reader's fields while inside \field
    // Set by \fldrslt: this group's text is the shown result of its field.
    bool fieldresult = false;
    bool ignorable = false; // the group started with \*
    bool firstword = true;  // no control word seen yet in this group
};

struct fontentry
{
    QString name;
    // 0 when the font names no code page; the document's code page then applies.
    int codepage = 0;
    bool symbol = false; // \fcharset2: a font of signs, such as a bullet's
};

struct styleentry
{
    bool character = false;
    // The number written with \s or \cs; -1 for section and table styles, which are not kept.
    int number = 0;
    QString name;
};

struct listdefinition
{
    int id = 0;
    // At most nine entries, one per \listlevel group, as \ilvl ranges over 0 to 8.
    QVector<int> levels; // \levelnfc per level
};

// Which side of a cell the border words that follow describe.
enum class borderside { none, top, left, bottom, right };

// The picture being read. Sizes are in twips, scales in percent; nibble holds the first hex digit
// of a byte while the second is awaited, -1 when none is.
struct pictstate
{
    enum kind { none, png, jpeg, dib, other } type = none;
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
    QByteArray data;
    int nibble = -1;
};

// One parser per read. Its members hold the tables of the document across groups, and m_stack
// holds the state of every open group, the bottom entry being the document's own.
class parser
{
public:
    // m_in is a reference: the bytes must outlive the parser, which read ensures by keeping them
    // in a local.
    parser(const QByteArray &bytes, QTextDocument *doc) : m_in(bytes), m_doc(doc), m_build(doc) {}
    void run();

private:
    groupstate &top() { return m_stack.back(); }
    const groupstate &top() const { return m_stack.back(); }
    void opengroup();
    void closegroup();
    void controlword(QByteArrayView word, bool hasparam, int param);
    void controlsymbol(char c);
    void textbyte(unsigned char b);
    void textchar(QChar c);
    void appendchar(QChar c);
    void flushbytes();
    void flushrun();
    void endparagraph();
    void destinationword(rtfkeyword k);
    QTextCharFormat charformat() const;
    QTextBlockFormat blockformat() const;
    int codepage() const;
    void finishentry();
    void finishpicture();
    void finishstylesheet();
    int textstylenumber(int cs) const;
    int parastylenumber(int s) const;
    QString hrefoffield(int field) const;
    void listword(rtfkeyword k, int param);
    void borderword(rtfkeyword k, bool hasparam, int param);
    void flushmarker(bool inlist);
    int liststyle(const parastate &pa) const;

    const QByteArray &m_in;
    QTextDocument *m_doc;
    documentbuilder m_build;
    std::vector<groupstate> m_stack;
    // Counts open groups past maxdepth; while it is above 0 the scan drops everything but braces.
    int m_overflow = 0; // depth of groups beyond maxdepth
    int m_skipchars = 0; // \uc fallback characters still to drop
    // The code page for text whose font gives none, until \ansicpg, \mac, \pc or \pca sets
    // another.
    int m_ansicodepage = 1252;
    int m_deffont = -1;
    // Set when the \generator text starts with "routello": style numbers are then taken as
    // written.
    bool m_ours = false;

    // Bytes that wait for their code page, so that a character of several bytes is decoded whole.
    QByteArray m_pendingbytes;
    // Text read since the last format change, all of one look.
    QString m_run;
    // Also collects the text of field instructions' siblings: the generator, and shape names and
    // values.
    QString m_entry; // name being read in a font table or style sheet entry
    QString m_shapename;
    QString m_shapevalue;

    QMap<int, fontentry> m_fonts;
    int m_currentfont = -1;
    // -1 for none; below -1000 a \cpg code page is stored instead of a charset.
    int m_currentcharset = -1;
    bool m_currentsymbol = false;
    // Entry 0 is the table's first. An entry without colour words is an invalid QColor, which
    // every user reads as the default colour.
    QVector<QColor> m_colours;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourseen = false;
    styleentry m_style;
    QVector<styleentry> m_styles;
    QStringList m_textnames;
    QStringList m_paranames;
    QMap<int, int> m_textstylemap; // \cs number -> text style number
    QMap<int, int> m_parastylemap;
    // The instruction text of each \field, indexed by groupstate::field.
    QVector<QString> m_fields;
    pictstate m_pict;
    // The cells defined since the last \trowd, handed to the builder at each \row; m_nextcell
    // gathers the words before the next \cellx.
    QVector<celldefinition> m_rowdef;
    celldefinition m_nextcell;
    // Set by \background; its shape's fillColor value then gives m_backgroundcolour.
    bool m_background = false;
    QColor m_backgroundcolour;
    bool m_pagebreak = false; // a \page before the paragraph being read

    QMap<int, QVector<int>> m_listdefinitions; // \listid -> \levelnfc per level
    QMap<int, int> m_listoverrides;            // \ls -> \listid
    listdefinition m_listdefinition;
    int m_overridelist = 0, m_overridels = 0;
    parastate m_numbering; // what a \pn group says
    // Part of the list key of old numbering, so two numbered lists split by an unnumbered
    // paragraph become two lists.
    int m_numberingrun = 0; // counts paragraphs without old numbering, which end such a list
    QString m_marker;
    QTextCharFormat m_markerformat; // the look the marker was written in
    bool m_markersymbol = false; // ... in a font of signs
    // Which side of m_nextcell the border words apply to; none after \trowd and \cellx.
    borderside m_side = borderside::none;
};

void parser::run()
{
    // The bottom entry is the document's own state; closegroup never pops it.
    m_stack.reserve(64);
    m_stack.push_back(groupstate());
    // The editor's style names are the starting point; finishstylesheet replaces them once a style
    // sheet is read.
    const editorstylesheet sheet = editorstylesheet::editor();
    m_textnames = sheet.textstylenames();
    m_paranames = sheet.parastylenames();

    const char *p = m_in.constData();
    const qsizetype n = m_in.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = p[i];
        if (c == '{') {
            ++i;
            opengroup();
        } else if (c == '}') {
            ++i;
            closegroup();
        } else if (c == '\\') {
            ++i;
            if (i >= n)
                break;
            const char d = p[i];
            // A control word is letters only. It is cut after 32 letters, and any letters after
            // that are read as text.
            if ((d >= 'a' && d <= 'z') || (d >= 'A' && d <= 'Z')) {
                const qsizetype start = i;
                while (i < n && i - start < 32
                       && ((p[i] >= 'a' && p[i] <= 'z') || (p[i] >= 'A' && p[i] <= 'Z')))
                    ++i;
                const QByteArrayView word(p + start, i - start);
                bool hasparam = false;
                bool negative = false;
                qint64 value = 0;
                // A minus counts only directly before a digit.
                if (i < n && p[i] == '-' && i + 1 < n && p[i + 1] >= '0' && p[i + 1] <= '9') {
                    negative = true;
                    ++i;
                }
                while (i < n && p[i] >= '0' && p[i] <= '9') {
                    hasparam = true;
                    // Digits past eleven still are consumed but no longer change the value, which
                    // cannot overflow; the clamp then brings it into int range, so
                    // \fs99999999999999 gives 2147483647.
                    if (value < 100000000000LL)
                        value = value * 10 + (p[i] - '0');
                    ++i;
                }
                // The one space that ends a control word belongs to it and is no text.
                if (i < n && p[i] == ' ')
                    ++i;
                value = std::clamp<qint64>(negative ? -value : value, -2147483647LL, 2147483647LL);
                const int param = int(value);
                // \bin N is followed by N raw bytes, which must not be read as RTF. They are added
                // to a picture being read and skipped anywhere else; N is cut to the bytes that
                // remain.
                if (word == "bin" && hasparam) {
                    // Raw bytes: part of a picture, or skipped.
                    const qsizetype count = std::clamp<qsizetype>(param, 0, n - i);
                    if (m_overflow == 0 && top().dest == destination::picture)
                        m_pict.data.append(p + i, count);
                    i += count;
                    continue;
                }
                // Past maxdepth words are consumed but not acted on.
                if (m_overflow == 0)
                    controlword(word, hasparam, param);
            } else if (d == '\'') {
                ++i;
                int value = 0;
                int digits = 0;
                while (digits < 2 && i < n) {
                    // Lowercasing with 0x20 lets "\'E9" and "\'e9" give the same byte; digits are
                    // unchanged by it.
                    const int h = QByteArrayView("0123456789abcdef").indexOf(char(p[i] | 0x20));
                    if (h < 0)
                        break;
                    value = value * 16 + h;
                    ++digits;
                    ++i;
                }
                // A \' without any hex digit gives no byte; with one digit, as "\'4", that digit
                // is the value.
                if (m_overflow == 0 && digits > 0)
                    textbyte(static_cast<unsigned char>(value));
            } else {
                // A control symbol: any other single character after the backslash.
                ++i;
                if (m_overflow == 0)
                    controlsymbol(d);
            }
        } else if (c == '\r' || c == '\n') {
            // Raw line ends in RTF are not text; paragraphs come from \par.
            ++i;
        } else {
            ++i;
            if (m_overflow == 0)
                textbyte(static_cast<unsigned char>(c));
        }
    }
    // Unclosed groups: end them as if closed, so what they held is kept.
    while (m_stack.size() > 1)
        closegroup();
    // The last run and the unfinished paragraph are passed with the bottom group's formats.
    flushrun();
    m_build.finish(blockformat());
    // The document background is set only when \background was read and its fillColor gave a valid
    // colour.
    if (m_background && m_backgroundcolour.isValid()) {
        QTextFrameFormat root = m_doc->rootFrame()->frameFormat();
        root.setBackground(m_backgroundcolour);
        m_doc->rootFrame()->setFrameFormat(root);
    }
    m_doc->setProperty(textstylenamesproperty, m_textnames);
    m_doc->setProperty(parastylenamesproperty, m_paranames);
}

void parser::opengroup()
{
    // Past maxdepth a group is only counted; its matching closing brace takes the count off first,
    // so the stack and the braces stay in step.
    if (m_overflow > 0 || m_stack.size() >= size_t(maxdepth)) {
        ++m_overflow;
        return;
    }
    // Bytes held so far are decoded with the outer group's font before the new group can change
    // it.
    flushbytes();
    groupstate next = top();
    // A \* and the first-word flag hold only for the group they were read in.
    next.ignorable = false;
    next.firstword = true;
    m_stack.push_back(next);
}

void parser::closegroup()
{
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    // A stray closing brace: the bottom entry stays.
    if (m_stack.size() <= 1)
        return; // a stray closing brace
    flushbytes();
    // A copy, since the entry is popped below; outer is read only before the pop.
    const groupstate closing = top();
    const groupstate &outer = m_stack[m_stack.size() - 2];
    // The text of a text group is passed on in its own look before the outer look returns.
    if (closing.dest == destination::text)
        flushrun();
    switch (closing.dest) {
    case destination::fonttable:
    case destination::stylesheet:
        // An entry in braces, as {\f0 name;}, ends with its group. When the table itself closes, a
        // font table needs nothing more, while a style sheet is renumbered.
        if (outer.dest == closing.dest)
            finishentry(); // an entry in braces ends with its group
        else if (closing.dest == destination::stylesheet)
            finishstylesheet();
        break;
    case destination::picture:
        // Only the outermost picture group finishes the picture; groups nested in it add to it.
        if (outer.dest != destination::picture)
            finishpicture();
        break;
    case destination::shapename:
        if (outer.dest != destination::shapename)
            m_shapename = m_entry.trimmed(), m_entry.clear();
        break;
    case destination::shapevalue:
        if (outer.dest != destination::shapevalue) {
            m_shapevalue = m_entry.trimmed();
            m_entry.clear();
            if (m_background && m_shapename == QLatin1String("fillColor")) {
                // The value is a decimal number with red in the low byte, then green, then blue:
                // 255 is red and 16711680 is blue.
                const uint bgr = m_shapevalue.toUInt();
                m_backgroundcolour = QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
            }
        }
        break;
    case destination::listdefinition:
        // Stored under its \listid when the \list group closes inside the list table; a later
        // definition with the same id replaces it.
        if (outer.dest == destination::listtable && m_listdefinitions.size() < maxentries)
            m_listdefinitions.insert(m_listdefinition.id, m_listdefinition.levels);
        break;
    case destination::listoverride:
        if (outer.dest == destination::listoverridetable && m_listoverrides.size() < maxentries)
            m_listoverrides.insert(m_overridels, m_overridelist);
        break;
    case destination::paragraphnumbering:
        // The numbering read in the \pn group goes to the paragraph state of the group it stands
        // in, which outlives the \pn group.
        if (outer.dest == destination::text) {
            // The numbering holds for the paragraph the group stands in.
            parastate &pa = m_stack[m_stack.size() - 2].para;
            pa.numbering = m_numbering.numbering;
            pa.numberinglevel = m_numbering.numberinglevel;
        }
        break;
    case destination::generator:
        if (outer.dest != destination::generator) {
            // The generator is read after the style sheet was numbered as another writer's, so for
            // our own RTF the style sheet is numbered again.
            m_ours = m_entry.trimmed().startsWith(QLatin1String("routello"));
            m_entry.clear();
            // The generator follows the style sheet: number the styles again as ours.
            if (m_ours)
                finishstylesheet();
        }
        break;
    default:
        break;
    }
    m_stack.pop_back();
    m_skipchars = 0;
}

void parser::destinationword(rtfkeyword k)
{
    groupstate &g = top();
    switch (k) {
    case rtfkeyword::fonttbl:
        g.dest = destination::fonttable;
        m_entry.clear();
        break;
    case rtfkeyword::colortbl:
        g.dest = destination::colourtable;
        m_colourseen = false;
        m_red = m_green = m_blue = 0;
        break;
    case rtfkeyword::stylesheet:
        g.dest = destination::stylesheet;
        m_entry.clear();
        m_style = styleentry();
        break;
    case rtfkeyword::pict:
        // Pictures are kept only in text or in a shape. The run before is passed first, so the
        // picture keeps its place in the text.
        if (g.dest == destination::text || g.dest == destination::shape) {
            flushrun();
            g.dest = destination::picture;
            m_pict = pictstate();
        } else {
            g.dest = destination::skip;
        }
        break;
    case rtfkeyword::field:
        // A field gets a slot only in text. Past maxentries its field stays -1: the instruction is
        // skipped and the result is read as plain text.
        if (g.dest == destination::text && m_fields.size() < maxentries) {
            m_fields.append(QString());
            g.field = int(m_fields.size() - 1);
        }
        break;
    case rtfkeyword::fldinst:
        // The instruction is read only inside a field with a slot; appendchar collects it into
        // that slot.
        if (g.field >= 0 && g.dest == destination::text) {
            g.dest = destination::fieldinstruction;
            m_entry.clear();
        } else {
            g.dest = destination::skip;
        }
        break;
    case rtfkeyword::fldrslt:
        // The result is text of this group; the run before is passed first so that it is not made
        // part of the link.
        if (g.dest == destination::text) {
            flushrun();
            g.fieldresult = true;
        }
        break;
    case rtfkeyword::generator:
        g.dest = destination::generator;
        m_entry.clear();
        break;
    case rtfkeyword::shppict:
    // These groups keep their destination, so the words inside them decide.
    case rtfkeyword::shp:
    case rtfkeyword::shptxt:
        break; // the content counts
    case rtfkeyword::shpinst:
        // In a shape only destination words act and text is dropped, so only its pictures and text
        // boxes reach the document.
        if (g.dest == destination::text)
            g.dest = destination::shape;
        break;
    case rtfkeyword::background:
        if (g.dest == destination::text) {
            g.dest = destination::shape;
            m_background = true;
        } else {
            g.dest = destination::skip;
        }
        break;
    case rtfkeyword::listtable:
        // The list tables count only at the document level; elsewhere they are skipped.
        g.dest = g.dest == destination::text ? destination::listtable : destination::skip;
        break;
    case rtfkeyword::list:
        g.dest = g.dest == destination::listtable ? destination::listdefinition : destination::skip;
        m_listdefinition = listdefinition();
        break;
    case rtfkeyword::listlevel:
        g.dest = g.dest == destination::listdefinition ? destination::listlevel : destination::skip;
        // Nine levels at most are kept; a further \listlevel group is read without adding a level.
        if (g.dest == destination::listlevel && m_listdefinition.levels.size() < 9)
            m_listdefinition.levels.append(0);
        break;
    case rtfkeyword::listoverridetable:
        g.dest = g.dest == destination::text ? destination::listoverridetable : destination::skip;
        break;
    case rtfkeyword::listoverride:
        g.dest = g.dest == destination::listoverridetable ? destination::listoverride : destination::skip;
        m_overridelist = m_overridels = 0;
        break;
    case rtfkeyword::listtext:
    case rtfkeyword::pntext:
        // Kept aside: a paragraph that turns out to be in a list draws its own marker.
        if (g.dest == destination::text) {
            flushrun();
            g.dest = destination::marker;
            m_marker.clear();
        } else {
            g.dest = destination::skip;
        }
        break;
    case rtfkeyword::pn:
        if (g.dest == destination::text) {
            flushrun();
            g.dest = destination::paragraphnumbering;
            // Each \pn group starts from no numbering.
            m_numbering = parastate();
        } else {
            g.dest = destination::skip;
        }
        break;
    case rtfkeyword::sn:
        // Shape names and values count only inside a shape.
        g.dest = g.dest == destination::shape ? destination::shapename : destination::skip;
        m_entry.clear();
        break;
    case rtfkeyword::sv:
        g.dest = g.dest == destination::shape ? destination::shapevalue : destination::skip;
        m_entry.clear();
        break;
    // The run before is passed first, so its text is not lost to the skipped group.
    default: // info, nonshppict, shprslt and every other skipped destination
        if (g.dest == destination::text)
            flushrun();
        g.dest = destination::skip;
        break;
    }
}

void parser::controlword(QByteArrayView word, bool hasparam, int param)
{
    const rtfkeyword k = findrtfkeyword(word);
    groupstate &g = top();
    // Read before it is cleared, so a \* applies only to the group's first word.
    const bool first = g.firstword;
    g.firstword = false;
    // A skipped group drops every word, destination words included, so its nested groups are
    // skipped too.
    if (g.dest == destination::skip)
        return;
    // In rtfkeyword the destinations come before ansicpg.
    const bool isdestination = k != rtfkeyword::unknown && k < rtfkeyword::ansicpg;
    // \* before a word that is not a destination we read: skip the whole group. Character
    // styles in a style sheet are the one exception (\*\cs).
    if (g.ignorable && first && !isdestination
        && !(g.dest == destination::stylesheet && k == rtfkeyword::cs)) {
        g.dest = destination::skip;
        return;
    }
    if (k == rtfkeyword::unknown)
        return;
    if (k < rtfkeyword::ansicpg) {
        // \rtf opens the document and is no destination.
        if (k != rtfkeyword::rtf)
            destinationword(k);
        return;
    }
    if (m_skipchars > 0 && k != rtfkeyword::u) {
        // A control word stands for one fallback character after \u.
        --m_skipchars;
        return;
    }
    // A toggle word without a number turns the look on; \b0 turns it off.
    const int on = hasparam ? param : 1;
    // Any word may change the format of the text that follows.
    if (g.dest == destination::text && k >= rtfkeyword::f && k <= rtfkeyword::pagebb)
        flushrun();
    charstate &ch = g.ch;
    parastate &pa = g.para;

    // Tables of fonts, colours, styles, pictures read their own words.
    switch (g.dest) {
    case destination::fonttable:
        // Charset 2 marks a font of signs.
        if (k == rtfkeyword::f)
            m_currentfont = param;
        else if (k == rtfkeyword::fcharset)
            m_currentcharset = param, m_currentsymbol = param == 2;
        else if (k == rtfkeyword::cpg && m_currentfont >= 0 && param > 0 && param <= 65535)
            // A code page is kept below -1000, apart from the charsets; no code page is
            // larger than 16 bits, and a larger number would overflow.
            m_currentcharset = -1000 - param;
        return;
    case destination::colourtable:
        // The colour words gather until a ';' ends the entry in textbyte.
        if (k == rtfkeyword::red)
            m_red = param, m_colourseen = true;
        else if (k == rtfkeyword::green)
            m_green = param, m_colourseen = true;
        else if (k == rtfkeyword::blue)
            m_blue = param, m_colourseen = true;
        return;
    case destination::stylesheet:
        // \s or \cs starts a numbered entry; \ds and \ts mark entries that finishentry drops.
        if (k == rtfkeyword::s || k == rtfkeyword::cs) {
            m_style.character = k == rtfkeyword::cs;
            m_style.number = param;
        } else if (k == rtfkeyword::ds || k == rtfkeyword::ts) {
            m_style.number = -1; // section and table styles are not ours to keep
        }
        return;
    case destination::picture:
        switch (k) {
        case rtfkeyword::pngblip: m_pict.type = pictstate::png; break;
        case rtfkeyword::jpegblip: m_pict.type = pictstate::jpeg; break;
        case rtfkeyword::dibitmap: m_pict.type = pictstate::dib; break;
        case rtfkeyword::wbitmap:
        case rtfkeyword::emfblip:
        case rtfkeyword::wmetafile:
        case rtfkeyword::macpict: m_pict.type = pictstate::other; break;
        case rtfkeyword::picw: m_pict.picw = param; break;
        case rtfkeyword::pich: m_pict.pich = param; break;
        case rtfkeyword::picwgoal: m_pict.goalw = param; break;
        case rtfkeyword::pichgoal: m_pict.goalh = param; break;
        case rtfkeyword::picscalex: m_pict.scalex = param; break;
        case rtfkeyword::picscaley: m_pict.scaley = param; break;
        default: break;
        }
        return;
    case destination::listtable:
    case destination::listdefinition:
    case destination::listlevel:
    case destination::listoverridetable:
    case destination::listoverride:
    case destination::paragraphnumbering:
        // Each list destination reads only its own words in listword.
        listword(k, param);
        return;
    case destination::fieldinstruction:
    case destination::generator:
    case destination::shapename:
    case destination::shapevalue:
    // These destinations also take the document words below; in all but text, words such as \par
    // become characters.
    case destination::text:
    case destination::marker:
        break;
    // Reached by a shape: only its destination words act.
    default:
        return;
    }
    const bool textlike = g.dest == destination::text;

    switch (k) {
    case rtfkeyword::ansicpg:
        if (param > 0)
            m_ansicodepage = param;
        break;
    case rtfkeyword::mac: m_ansicodepage = 10000; break;
    case rtfkeyword::pc: m_ansicodepage = 437; break;
    case rtfkeyword::pca: m_ansicodepage = 850; break;
    case rtfkeyword::deff: m_deffont = param; break;
    // Fallback counts above 16 are cut to 16.
    case rtfkeyword::uc: g.uc = std::clamp(param, 0, 16); break;
    case rtfkeyword::u:
        flushbytes();
        textchar(QChar(char16_t(param < 0 ? param + 65536 : param)));
        // Set after the character itself is added, so it counts only what follows.
        m_skipchars = g.uc;
        break;
    // Held bytes are decoded in the old font's code page before the font changes.
    case rtfkeyword::f: flushbytes(); ch.font = param; break;
    // \plain resets font and character style as well.
    case rtfkeyword::plain: ch = charstate(); break;
    case rtfkeyword::b: ch.bold = on != 0; break;
    case rtfkeyword::i: ch.italic = on != 0; break;
    case rtfkeyword::ul:
    case rtfkeyword::uld:
    case rtfkeyword::uldb:
    case rtfkeyword::ulw:
    case rtfkeyword::ulth:
    case rtfkeyword::ulwave:
    case rtfkeyword::uldash: ch.underline = on != 0; break;
    case rtfkeyword::ulnone: ch.underline = false; break;
    case rtfkeyword::strike:
    case rtfkeyword::striked: ch.strike = on != 0; break;
    case rtfkeyword::v: ch.hidden = on != 0; break;
    case rtfkeyword::fs:
        // Sizes above 3276 half points are cut to it (1638 point); 0 and negatives leave the size
        // unchanged.
        if (param > 0)
            ch.halfpoints = std::min(param, 3276);
        break;
    case rtfkeyword::cf: ch.foreground = param; break;
    case rtfkeyword::cb:
    case rtfkeyword::highlight:
    case rtfkeyword::chcbpat: ch.background = param; break;
    case rtfkeyword::super: ch.valign = 1; break;
    case rtfkeyword::sub: ch.valign = -1; break;
    case rtfkeyword::nosupersub: ch.valign = 0; break;
    case rtfkeyword::up: ch.valign = on != 0 ? 1 : 0; break;
    case rtfkeyword::dn: ch.valign = on != 0 ? -1 : 0; break;
    case rtfkeyword::cs: ch.style = param; break;
    case rtfkeyword::s: pa.style = param; break;
    case rtfkeyword::pard: pa = parastate(); break;
    case rtfkeyword::cbpat: pa.background = param; break;
    // A negative \ls means no list.
    case rtfkeyword::ls: pa.list = std::max(param, 0); break;
    case rtfkeyword::ilvl: pa.level = std::clamp(param, 0, 8); break;
    case rtfkeyword::ql: pa.alignment = Qt::AlignLeft; break;
    case rtfkeyword::qc: pa.alignment = Qt::AlignHCenter; break;
    case rtfkeyword::qr: pa.alignment = Qt::AlignRight; break;
    case rtfkeyword::qj: pa.alignment = Qt::AlignJustify; break;
    case rtfkeyword::li:
    case rtfkeyword::lin: pa.left = param; break;
    case rtfkeyword::ri:
    case rtfkeyword::rin: pa.right = param; break;
    case rtfkeyword::fi: pa.first = param; break;
    case rtfkeyword::sb: pa.before = param; break;
    case rtfkeyword::sa: pa.after = param; break;
    case rtfkeyword::sl: pa.linespacing = param; break;
    case rtfkeyword::slmult: pa.multiple = on != 0; break;
    case rtfkeyword::tqr: pa.nexttab = QTextOption::RightTab; break;
    case rtfkeyword::tqc: pa.nexttab = QTextOption::CenterTab; break;
    case rtfkeyword::tqdec: pa.nexttab = QTextOption::DelimiterTab; break;
    case rtfkeyword::tx:
        // The stop takes the kind set just before it; either way the kind goes back to left.
        if (pa.tabs.size() < maxtabs)
            pa.tabs.append({param, pa.nexttab});
        pa.nexttab = QTextOption::LeftTab;
        break;
    case rtfkeyword::intbl: pa.intable = true; break;
    // \itap0 leaves a table; any positive depth is in one.
    case rtfkeyword::itap: pa.intable = param > 0; break;
    case rtfkeyword::pagebb: pa.pagebreak = on != 0; break;
    case rtfkeyword::par:
        // In text \par ends a paragraph; in other destinations, such as a field instruction or a
        // marker, it becomes a line end.
        if (textlike)
            endparagraph();
        else
            textchar(QLatin1Char('\n'));
        break;
    case rtfkeyword::sect:
    case rtfkeyword::nestrow:
        if (textlike)
            endparagraph();
        break;
    case rtfkeyword::page:
        // Kept as a break before the next paragraph.
        if (textlike) {
            endparagraph();
            m_pagebreak = true;
        }
        break;
    case rtfkeyword::line:
    case rtfkeyword::lbr: textchar(QChar::LineSeparator); break;
    case rtfkeyword::tab: textchar(QLatin1Char('\t')); break;
    case rtfkeyword::nestcell: textchar(QLatin1Char('\t')); break;
    case rtfkeyword::emdash: textchar(QChar(0x2014)); break;
    case rtfkeyword::endash: textchar(QChar(0x2013)); break;
    case rtfkeyword::bullet: textchar(QChar(0x2022)); break;
    case rtfkeyword::lquote: textchar(QChar(0x2018)); break;
    case rtfkeyword::rquote: textchar(QChar(0x2019)); break;
    case rtfkeyword::ldblquote: textchar(QChar(0x201C)); break;
    case rtfkeyword::rdblquote: textchar(QChar(0x201D)); break;
    case rtfkeyword::emspace: textchar(QChar(0x2003)); break;
    case rtfkeyword::enspace: textchar(QChar(0x2002)); break;
    case rtfkeyword::qmspace: textchar(QChar(0x2005)); break;
    case rtfkeyword::zwj: textchar(QChar(0x200D)); break;
    case rtfkeyword::zwnj: textchar(QChar(0x200C)); break;
    case rtfkeyword::cell:
        // The run is passed, the marker of a list paragraph goes with it, and the builder ends the
        // cell's paragraph in the current block format.
        if (textlike) {
            flushrun();
            m_build.setintable(true);
            flushmarker(liststyle(top().para) != 0);
            m_build.endcell(blockformat());
        }
        break;
    case rtfkeyword::row:
        if (textlike) {
            flushrun();
            m_build.setintable(true);
            // The builder gets the cell definitions of the last \trowd.
            m_build.endrow(m_rowdef);
        }
        break;
    case rtfkeyword::trowd:
        m_rowdef.clear();
        m_nextcell = celldefinition();
        m_side = borderside::none;
        break;
    case rtfkeyword::clmgf: m_nextcell.mergefirst = true; break;
    case rtfkeyword::clmrg: m_nextcell.mergeprevious = true; break;
    case rtfkeyword::clvmgf: m_nextcell.vmergefirst = true; break;
    case rtfkeyword::clvmrg: m_nextcell.vmergeabove = true; break;
    case rtfkeyword::cellx:
        // \cellx gives the cell's right edge in twips and ends its definition; the next cell's
        // words start afresh.
        if (m_rowdef.size() < maxentries) {
            m_nextcell.right = param;
            m_rowdef.append(m_nextcell);
        }
        m_nextcell = celldefinition();
        m_side = borderside::none;
        break;
    default:
        // Border words lie between clbrdrt and trbrdrv in rtfkeyword.
        if (k >= rtfkeyword::clbrdrt && k <= rtfkeyword::trbrdrv)
            borderword(k, hasparam, param);
        break;
    }
}

void parser::controlsymbol(char c)
{
    groupstate &g = top();
    // \* leaves firstword as it is, so the word after it still counts as the group's first.
    if (c == '*') {
        g.ignorable = true;
        return;
    }
    g.firstword = false;
    // Escaped braces and backslashes are text bytes; textbyte applies the fallback count to them.
    if (c == '\\' || c == '{' || c == '}') {
        textbyte(static_cast<unsigned char>(c));
        return;
    }
    if (m_skipchars > 0) {
        --m_skipchars;
        return;
    }
    switch (c) {
    // \~ is a no-break space and \_ a no-break hyphen.
    case '~': textchar(QChar(0x00A0)); break;
    case '_': textchar(QChar(0x2011)); break;
    case '-': break; // optional hyphen
    // A backslash before a raw line end ends a paragraph, as \par does.
    case '\n':
    case '\r':
        if (g.dest == destination::text)
            endparagraph();
        break;
    case '\t': textchar(QLatin1Char('\t')); break;
    default: break;
    }
}

int parser::codepage() const
{
    // In text and field instructions the font's code page comes first, so with {\f1\cpg1251 ...;}
    // in the font table, bytes after \f1 decode in 1251. While a font table entry is read, the
    // entry's own charset gives the code page; else \ansicpg does.
    const int font = top().ch.font >= 0 ? top().ch.font : m_deffont;
    if (top().dest == destination::text || top().dest == destination::fieldinstruction) {
        const auto it = m_fonts.constFind(font);
        if (it != m_fonts.constEnd() && it->codepage > 0)
            return it->codepage;
    }
    if (top().dest == destination::fonttable && m_currentcharset >= 0) {
        const int cp = codepageofcharset(m_currentcharset);
        if (cp > 0)
            return cp;
    }
    return m_ansicodepage;
}

void parser::textbyte(unsigned char b)
{
    groupstate &g = top();
    g.firstword = false;
    if (m_skipchars > 0) {
        --m_skipchars;
        return;
    }
    switch (g.dest) {
    case destination::skip:
    // Text in skipped groups and shapes is dropped.
    case destination::shape:
        return;
    case destination::colourtable:
        // A ';' ends a colour entry; the usual leading ";" makes entry 0 the default colour.
        // Masking keeps each part within 0 to 255.
        if (b == ';') {
            if (m_colours.size() < maxentries)
                m_colours.append(m_colourseen ? QColor(m_red & 0xFF, m_green & 0xFF, m_blue & 0xFF)
                                              : QColor());
            m_red = m_green = m_blue = 0;
            m_colourseen = false;
        }
        return;
    case destination::picture: {
        // Hex digits of either case pair into bytes, the first digit high; other bytes are left
        // out.
        const int h = QByteArrayView("0123456789abcdef").indexOf(char(b | 0x20));
        if (h < 0 || b == ' ')
            return;
        if (m_pict.nibble < 0) {
            m_pict.nibble = h;
        } else {
            m_pict.data.append(char(m_pict.nibble * 16 + h));
            m_pict.nibble = -1;
        }
        return;
    }
    case destination::fonttable:
    case destination::stylesheet:
        // A ';' ends a font or style entry; held bytes are decoded first so they are part of its
        // name.
        if (b == ';') {
            flushbytes();
            finishentry();
            return;
        }
        break;
    default:
        break;
    }
    // A byte below 0x80 goes straight through only when nothing is held. Once a byte of 0x80 or
    // above is held, later bytes are held too, so a double-byte character whose second byte is
    // below 0x80 decodes as one.
    if (b < 0x80 && m_pendingbytes.isEmpty()) {
        textchar(QLatin1Char(char(b)));
        return;
    }
    m_pendingbytes.append(char(b));
}

void parser::flushbytes()
{
    if (m_pendingbytes.isEmpty())
        return;
    // Decoded with the current group's code page; the characters go to appendchar, as textchar
    // would call flushbytes again.
    const QString text = decodecodepage(codepage(), m_pendingbytes.constData(), m_pendingbytes.size());
    m_pendingbytes.clear();
    for (QChar c : text)
        appendchar(c);
}

void parser::textchar(QChar c)
{
    // Bytes waiting for their code page come first.
    flushbytes();
    appendchar(c);
}

void parser::appendchar(QChar c)
{
    groupstate &g = top();
    switch (g.dest) {
    case destination::text:
        // Hidden text (\v) is not kept.
        if (g.ch.hidden)
            return;
        m_run.append(c);
        break;
    case destination::marker:
        // The first character of a marker records its look and whether its font is one of signs.
        if (m_marker.isEmpty()) {
            m_markerformat = charformat();
            const charstate &ch = top().ch;
            m_markersymbol = m_fonts.value(ch.font >= 0 ? ch.font : m_deffont).symbol;
        }
        // Markers keep at most 64 characters, field instructions 65536 and table entries 4096.
        if (m_marker.size() < 64)
            m_marker.append(c);
        break;
    case destination::fieldinstruction:
        if (g.field >= 0 && m_fields[g.field].size() < 65536)
            m_fields[g.field].append(c);
        break;
    case destination::fonttable:
    case destination::stylesheet:
    case destination::generator:
    case destination::shapename:
    case destination::shapevalue:
        if (m_entry.size() < 4096)
            m_entry.append(c);
        break;
    default:
        break;
    }
}

QString parser::hrefoffield(int field) const
{
    if (field < 0 || field >= m_fields.size())
        return QString();
    const QString instruction = m_fields[field].trimmed();
    // Only a HYPERLINK field makes a link; that word has 9 characters, so the scan starts after
    // it.
    if (!instruction.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
        return QString();
    // HYPERLINK "target" [\l "bookmark"] [other switches]; the target may be unquoted.
    QString target, bookmark;
    QString *into = &target;
    qsizetype i = 9;
    while (i < instruction.size()) {
        const QChar c = instruction[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('\\') && i + 1 < instruction.size()) {
            // \l makes the next value the bookmark; any other switch makes its value ignored.
            into = instruction[i + 1] == QLatin1Char('l') ? &bookmark : nullptr;
            i += 2;
        } else {
            QString value;
            if (c == QLatin1Char('"')) {
                i = readfieldquoted(instruction, i, &value);
            } else {
                qsizetype end = i;
                while (end < instruction.size() && !instruction[end].isSpace())
                    ++end;
                value = instruction.mid(i, end - i);
                i = end;
            }
            // Only the first value of each slot is kept, and a value clears the slot, so a second
            // bare value counts only after a switch.
            if (into && into->isEmpty())
                *into = value;
            into = nullptr;
        }
    }
    // HYPERLINK "a.rtf" \l "top" gives "a.rtf#top"; HYPERLINK \l "top" gives "#top".
    if (!bookmark.isEmpty())
        target += QLatin1Char('#') + bookmark;
    // A quoted target is taken as it stands, blanks, quotes and escaped control characters
    // included (raw line ends of the file never reach it); only a \line or \par is no part.
    target.remove(QChar::LineSeparator);
    target.remove(QChar::ParagraphSeparator);
    return target;
}

int parser::textstylenumber(int cs) const
{
    // 0 for a \cs or \s without a kept style; the formats then set no style.
    return m_textstylemap.value(cs, 0);
}

int parser::parastylenumber(int s) const
{
    return m_parastylemap.value(s, 0);
}

// The list kind of a \levelnfc number; 0 for none (255: a level without a number).
int liststyleofnfc(int nfc)
{
    // \levelnfc 0 and any number not listed are decimal; 23 is a bullet.
    switch (nfc) {
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    case 23: return QTextListFormat::ListDisc;
    case 255: return 0;
    default: return QTextListFormat::ListDecimal;
    }
}

void parser::listword(rtfkeyword k, int param)
{
    switch (top().dest) {
    case destination::listdefinition:
        if (k == rtfkeyword::listid)
            m_listdefinition.id = param;
        break;
    case destination::listlevel:
        // A \levelnfc or \levelnfcn sets the kind of the latest level added.
        if ((k == rtfkeyword::levelnfc || k == rtfkeyword::levelnfcn) && !m_listdefinition.levels.isEmpty())
            m_listdefinition.levels.last() = param;
        break;
    case destination::listoverride:
        if (k == rtfkeyword::listid)
            m_overridelist = param;
        else if (k == rtfkeyword::ls)
            m_overridels = param;
        break;
    case destination::paragraphnumbering: {
        int &kind = m_numbering.numbering;
        switch (k) {
        // \pnlvlblt is a bullet list. \pnlvlbody turns none or a bullet into decimal but keeps a
        // letter or roman kind read before it. \pnlvl N gives level N - 1, with N kept within 1 to
        // 9. \pnlvlcont is a paragraph that continues without a number.
        case rtfkeyword::pnlvlblt: kind = QTextListFormat::ListDisc; break;
        case rtfkeyword::pnlvlbody:
            if (kind == 0 || kind == QTextListFormat::ListDisc)
                kind = QTextListFormat::ListDecimal;
            break;
        case rtfkeyword::pnlvl:
            m_numbering.numberinglevel = std::clamp(param, 1, 9) - 1;
            if (kind == 0)
                kind = QTextListFormat::ListDecimal;
            break;
        case rtfkeyword::pnlvlcont: kind = 0; break;
        case rtfkeyword::pndec: kind = QTextListFormat::ListDecimal; break;
        case rtfkeyword::pnucltr: kind = QTextListFormat::ListUpperAlpha; break;
        case rtfkeyword::pnlcltr: kind = QTextListFormat::ListLowerAlpha; break;
        case rtfkeyword::pnucrm: kind = QTextListFormat::ListUpperRoman; break;
        case rtfkeyword::pnlcrm: kind = QTextListFormat::ListLowerRoman; break;
        default: break;
        }
        break;
    }
    default:
        break;
    }
}

void parser::borderword(rtfkeyword k, bool hasparam, int param)
{
    // Indexed by borderside: none, top, left, bottom, right.
    static const cellside properties[] = {cellside {0, 0, 0, 0}, cellsideof(bordertop),
        cellsideof(borderleft), cellsideof(borderbottom), cellsideof(borderright)};
    QTextTableCellFormat &look = m_nextcell.look;
    const auto style = [&](QTextFrameFormat::BorderStyle s) {
        look.setProperty(properties[int(m_side)].style, int(s));
    };
    switch (k) {
    case rtfkeyword::clbrdrt:
    case rtfkeyword::clbrdrl:
    case rtfkeyword::clbrdrb:
    case rtfkeyword::clbrdrr:
        // The four cell side words follow one another in rtfkeyword in the order of borderside,
        // top, left, bottom, right, so \clbrdrb gives bottom.
        m_side = borderside(int(borderside::top) + int(k) - int(rtfkeyword::clbrdrt));
        m_nextcell.hasborders = true;
        // A side named without a width is a thin line.
        look.setProperty(properties[int(m_side)].width, 1.0);
        // A side stays without a line until a style word follows.
        style(QTextFrameFormat::BorderStyle_None);
        return;
    case rtfkeyword::brdrt:
    case rtfkeyword::brdrl:
    case rtfkeyword::brdrb:
    case rtfkeyword::brdrr:
    case rtfkeyword::brdrbox:
    case rtfkeyword::brdrbar:
    case rtfkeyword::trbrdrt:
    case rtfkeyword::trbrdrl:
    case rtfkeyword::trbrdrb:
    case rtfkeyword::trbrdrr:
    case rtfkeyword::trbrdrh:
    case rtfkeyword::trbrdrv:
        // Row and paragraph borders end the cell side, so the width, colour and style words after
        // them are ignored.
        m_side = borderside::none; // borders of paragraphs and rows are not kept
        return;
    default:
        break;
    }
    // Border words before any cell side are ignored.
    if (m_side == borderside::none)
        return;
    const cellside &p = properties[int(m_side)];
    switch (k) {
    case rtfkeyword::brdrw:
        // Widths are in twips, cut to 0 to 15000: \brdrw15 gives 1 pixel.
        if (hasparam)
            look.setProperty(p.width, std::clamp(param, 0, 15000) / 15.0);
        break;
    case rtfkeyword::brdrcf:
        // Colour 0, an index past the table and an entry without colour are left unset.
        if (param > 0 && param < m_colours.size() && m_colours[param].isValid())
            look.setProperty(p.brush, QBrush(m_colours[param]));
        break;
    case rtfkeyword::brdrnone:
        look.setProperty(p.width, 0.0);
        style(QTextFrameFormat::BorderStyle_None);
        break;
    case rtfkeyword::brdrdb: style(QTextFrameFormat::BorderStyle_Double); break;
    case rtfkeyword::brdrdot: style(QTextFrameFormat::BorderStyle_Dotted); break;
    case rtfkeyword::brdrdash: style(QTextFrameFormat::BorderStyle_Dashed); break;
    case rtfkeyword::brdrdashd: style(QTextFrameFormat::BorderStyle_DotDash); break;
    case rtfkeyword::brdrdashdd: style(QTextFrameFormat::BorderStyle_DotDotDash); break;
    // Single, thick, shadow and the others not listed draw a solid line.
    default: style(QTextFrameFormat::BorderStyle_Solid); break; // single, thick, shadow, 3D
    }
}

// The list kind a paragraph state asks for, 0 for none.
int parser::liststyle(const parastate &pa) const
{
    // \ls leads through the override table to a \listid and its levels; a level past the defined
    // ones takes the last. With \ls1 naming list 5 of levels {0, 23}, \ilvl3 takes 23, a bullet.
    // Without \ls the old \pn numbering decides.
    if (pa.list > 0) {
        const auto it = m_listdefinitions.constFind(m_listoverrides.value(pa.list, -1));
        if (it == m_listdefinitions.constEnd() || it->isEmpty())
            return QTextListFormat::ListDisc; // a list without its definition shows bullets
        return liststyleofnfc(it->value(std::min<qsizetype>(pa.level, it->size() - 1)));
    }
    return pa.numbering;
}

void parser::flushmarker(bool inlist)
{
    // The marker is used once, at the first text of its paragraph, and then cleared.
    if (m_marker.isEmpty())
        return;
    // A list draws its own number in the look the marker had; a paragraph that is no list
    // keeps its number or bullet as text.
    if (inlist) {
        // A bullet's font of signs is no font for the paragraph's own text.
        QTextCharFormat mark = m_markerformat;
        if (m_markersymbol)
            mark.clearProperty(QTextFormat::FontFamilies);
        m_build.markformat(mark);
    } else {
        m_build.text(m_marker, m_markerformat);
    }
    m_marker.clear();
}

QTextCharFormat parser::charformat() const
{
    const charstate &ch = top().ch;
    QTextCharFormat f;
    const int font = ch.font >= 0 ? ch.font : m_deffont;
    const auto it = m_fonts.constFind(font);
    if (it != m_fonts.constEnd() && !it->name.isEmpty())
        f.setFontFamilies({it->name});
    // 24 half points give 12 point.
    f.setFontPointSize(ch.halfpoints / 2.0);
    if (ch.bold)
        f.setFontWeight(QFont::Bold);
    if (ch.italic)
        f.setFontItalic(true);
    if (ch.underline)
        f.setFontUnderline(true);
    if (ch.strike)
        f.setFontStrikeOut(true);
    if (ch.valign > 0)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (ch.valign < 0)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (ch.foreground > 0 && ch.foreground < m_colours.size() && m_colours[ch.foreground].isValid())
        f.setForeground(m_colours[ch.foreground]);
    if (ch.background > 0 && ch.background < m_colours.size() && m_colours[ch.background].isValid())
        f.setBackground(m_colours[ch.background]);
    if (ch.style >= 0) {
        const int number = textstylenumber(ch.style);
        if (number != 0)
            f.setProperty(textstyleproperty, number);
    }
    // The innermost field result that is a link makes this run a link.
    for (auto g = m_stack.rbegin(); g != m_stack.rend(); ++g) {
        if (g->field >= 0 && g->fieldresult) {
            const QString href = hrefoffield(g->field);
            if (!href.isEmpty()) {
                f.setAnchor(true);
                f.setAnchorHref(href);
            }
            break;
        }
    }
    return f;
}

QTextBlockFormat parser::blockformat() const
{
    const parastate &pa = top().para;
    QTextBlockFormat f;
    f.setAlignment(pa.alignment);
    // A list paragraph's indent is its list's: one level per 600 twips (Qt's indent width).
    const int list = liststyle(pa);
    if (list != 0) {
        const int level = pa.list > 0 ? pa.level : pa.numberinglevel;
        // \ls2\ilvl1 gives the key "ls2.1"; old numbering gives "pn" with kind, level and
        // m_numberingrun, so an unnumbered paragraph between two numbered ones starts a new list.
        f.setProperty(listkeyproperty, pa.list > 0
            ? QStringLiteral("ls%1.%2").arg(pa.list).arg(level)
            : QStringLiteral("pn%1.%2.%3").arg(pa.numbering).arg(level).arg(m_numberingrun));
        f.setProperty(liststyleproperty, list);
        // \li is rounded to whole 600-twip levels within 1 to 9: \li720 gives 1 and \li1440 gives
        // 2. Without \li the level is one more than \ilvl.
        f.setProperty(listindentproperty, pa.left > 0 ? std::clamp((pa.left + 300) / 600, 1, 9) : level + 1);
    } else {
        if (pa.left)
            f.setLeftMargin(twipstopixels(pa.left));
        if (pa.first)
            f.setTextIndent(twipstopixels(pa.first));
    }
    if (pa.right)
        f.setRightMargin(twipstopixels(pa.right));
    if (pa.background > 0 && pa.background < m_colours.size() && m_colours[pa.background].isValid())
        f.setBackground(m_colours[pa.background]);
    if (pa.before)
        f.setTopMargin(twipstopixels(pa.before));
    if (pa.after)
        f.setBottomMargin(twipstopixels(pa.after));
    if (pa.linespacing != 0) {
        // \sl360\slmult1 gives 150% of single spacing; a negative \sl is a fixed height, a
        // positive one without \slmult a least height.
        if (pa.multiple && pa.linespacing > 0)
            f.setLineHeight(pa.linespacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (pa.linespacing < 0)
            f.setLineHeight(twipstopixels(-pa.linespacing), QTextBlockFormat::FixedHeight);
        else
            f.setLineHeight(twipstopixels(pa.linespacing), QTextBlockFormat::MinimumHeight);
    }
    if (!pa.tabs.isEmpty()) {
        QList<QTextOption::Tab> tabs;
        for (const tabstop &t : pa.tabs)
            tabs.append(QTextOption::Tab(twipstopixels(t.position), t.type));
        f.setTabPositions(tabs);
    }
    // Either \pagebb or a \page before this paragraph breaks the page.
    if (pa.pagebreak || m_pagebreak)
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (pa.style >= 0) {
        const int number = parastylenumber(pa.style);
        if (number != 0)
            f.setProperty(parastyleproperty, number);
    }
    return f;
}

void parser::flushrun()
{
    flushbytes();
    if (m_run.isEmpty())
        return;
    // The builder learns for each run whether it is in a table.
    m_build.setintable(top().para.intable);
    flushmarker(liststyle(top().para) != 0);
    m_build.text(m_run, charformat());
    m_run.clear();
}

void parser::endparagraph()
{
    flushrun();
    m_build.setintable(top().para.intable);
    flushmarker(liststyle(top().para) != 0);
    // An empty paragraph takes the look of its paragraph mark (its text style included).
    m_build.text(QString(), charformat());
    m_build.endparagraph(blockformat());
    // Counted after each paragraph without old numbering.
    if (top().para.numbering == 0)
        ++m_numberingrun;
    // A page break applies to one paragraph only.
    m_pagebreak = false;
}

void parser::finishentry()
{
    const QString name = m_entry.trimmed();
    m_entry.clear();
    if (top().dest == destination::fonttable) {
        // A font without a \f number is not kept; a later entry with the same number replaces the
        // earlier.
        if (m_currentfont >= 0 && m_fonts.size() < maxentries) {
            fontentry f;
            f.name = name;
            // A \cpg stored below -1000 is turned back; otherwise the charset gives the code page.
            f.codepage = m_currentcharset <= -1000 ? -1000 - m_currentcharset
                                                   : codepageofcharset(m_currentcharset);
            f.symbol = m_currentsymbol;
            m_fonts.insert(m_currentfont, f);
        }
        m_currentfont = -1;
        m_currentcharset = -1;
        m_currentsymbol = false;
        return;
    }
    // Entries numbered -1, or without a name, are dropped.
    if (m_style.number >= 0 && !name.isEmpty() && m_styles.size() < maxentries) {
        m_style.name = name;
        m_styles.append(m_style);
    }
    m_style = styleentry();
}

void parser::finishstylesheet()
{
    // Our own RTF numbers its styles as the style sheet does; styles of other writers are
    // matched by name and added to the style sheet when no style of that name exists, as
    // the editor's component does.
    constexpr int maxstylenumber = 1000;
    // Each call starts from the editor's names, so numbering again after the generator does not
    // add to the first numbering.
    const editorstylesheet sheet = editorstylesheet::editor();
    m_textnames = sheet.textstylenames();
    m_paranames = sheet.parastylenames();
    m_textstylemap.clear();
    m_parastylemap.clear();
    for (const styleentry &s : m_styles) {
        QStringList &names = s.character ? m_textnames : m_paranames;
        QMap<int, int> &map = s.character ? m_textstylemap : m_parastylemap;
        int number = -1;
        if (m_ours) {
            // Our own numbers are taken as written, \cs less csoffset: \cs12 is text style 2. The
            // name list is padded with empty names up to that number.
            number = s.character ? s.number - csoffset : s.number;
            if (number < 0 || number > maxstylenumber)
                continue;
            while (names.size() <= number)
                names.append(QString());
            names[number] = s.name;
        } else if (!s.character && s.number == 0) {
            number = 0; // the writer's normal paragraph style is the editor's first
        } else {
            // Styles of other writers are found by name or appended; past 1000 names none is
            // added.
            number = int(names.indexOf(s.name));
            if (number < 0) {
                if (names.size() > maxstylenumber)
                    continue;
                names.append(s.name);
                number = int(names.size() - 1);
            }
        }
        // Maps the number as written to our number, for textstylenumber and parastylenumber.
        map.insert(s.number, number);
    }
}

void parser::finishpicture()
{
    QSizeF size;
    // The shown size: goal size in twips, scaled in percent; else the picture's own size.
    const int w = m_pict.goalw > 0 ? m_pict.goalw : 0;
    const int h = m_pict.goalh > 0 ? m_pict.goalh : 0;
    if (w > 0 && h > 0)
        size = QSizeF(twipstopixels(w) * std::clamp(m_pict.scalex, 1, 1000) / 100.0,
                      twipstopixels(h) * std::clamp(m_pict.scaley, 1, 1000) / 100.0);
    QByteArray bytes = m_pict.data;
    m_pict.data.clear();
    // 'BM', the file size, four zero bytes and the offset of the pixels are put in front. The
    // offset is 14 plus the info header's size plus 4 bytes a palette colour; an 8-bit picture
    // with a 40-byte header and no colour count gives 14 + 40 + 1024 = 1078. The caps keep the
    // offset small.
    if (m_pict.type == pictstate::dib && bytes.size() >= 40) {
        // A device-independent bitmap lacks the 14-byte file header of a .bmp file.
        const quint32 headersize = qFromLittleEndian<quint32>(bytes.constData());
        const quint16 bits = qFromLittleEndian<quint16>(bytes.constData() + 14);
        quint32 colours = qFromLittleEndian<quint32>(bytes.constData() + 32);
        if (colours == 0 && bits <= 8)
            colours = 1u << bits;
        const quint32 offset = 14 + std::min<quint32>(headersize, 1024) + 4 * std::min<quint32>(colours, 256);
        QByteArray file("BM");
        char word[4];
        qToLittleEndian<quint32>(quint32(bytes.size() + 14), word);
        file.append(word, 4);
        file.append(4, '\0');
        qToLittleEndian<quint32>(offset, word);
        file.append(word, 4);
        bytes = file + bytes;
    } else if (m_pict.type == pictstate::other || m_pict.type == pictstate::none) {
        // Metafiles and device-dependent bitmaps have no reader here; sniffing still finds a
        // PNG or JPEG whose kind word was missing.
        if (!bytes.startsWith("\x89PNG") && !bytes.startsWith("\xFF\xD8"))
            return;
    }
    m_build.setintable(top().para.intable);
    m_build.picture(bytes, size, charformat());
}

} // namespace

bool rtfreader::looksrtf(const QByteArray &bytes)
{
    qsizetype i = 0;
    // At most 16 leading blanks are passed over.
    while (i < bytes.size() && i < 16 && QChar::isSpace(uchar(bytes[i])))
        ++i;
    return QByteArrayView(bytes).sliced(i).startsWith("{\\rtf");
}

bool rtfreader::read(const QByteArray &bytes, QTextDocument *doc)
{
    if (!looksrtf(bytes))
        return false;
    // Blanks before the opening brace are not text of the document.
    qsizetype start = 0;
    // Ends at the brace looksrtf found after the blanks.
    while (QChar::isSpace(uchar(bytes[start])))
        ++start;
    const QByteArray trimmed = bytes.mid(start); // the parser keeps a reference
    parser p(trimmed, doc);
    p.run();
    return true;
}

} // namespace richtext
