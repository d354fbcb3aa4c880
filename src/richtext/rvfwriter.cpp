#include "rvfwriter.h"

#include "cellside.h"
#include "checkpointformat.h"
#include "codepage.h"
#include "delphiwriter.h"
#include "imagebytes.h"
#include "rvfrecords.h"
#include "rvfstylewriter.h"
#include "textproperties.h"

#include "model/win1252.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace richtext
{

namespace
{

using namespace rvf;

const QByteArray crlf("\r\n");
// The readers keep style numbers up to this.
constexpr int maxstyle = 1000;
// TColor clWindow: the viewer's own colour, for a document without a background.
constexpr qint32 windowcolour = -16777211;
// TColor clNone, the colour of a horizontal line that takes the text's.
constexpr qint32 nocolour = 0x1FFFFFFF;

QByteArray number(qint64 n)
{
    return QByteArray::number(n);
}

// Where the next item stands in its paragraph.
struct place {
    int para = 0;
    bool started = false; // the paragraph has an item
    bool newline = false; // the next item starts a new line in it
    bool pagebreak = false;
    // The format an empty line's item takes: the paragraph's own for an empty first line,
    // else that of the break before it, which is the format the break reads back with.
    QTextCharFormat lineformat;
};

class writer
{
public:
    writer(const QTextDocument &doc, const editorstylesheet &fallback);
    QByteArray run();
    QStringList warnings() const { return m_warnings; }

private:
    void basesheet(const editorstylesheet &fallback);
    void frame(QTextFrame *frame, QByteArray &out, bool incell);
    void nested(QTextFrame *child, QByteArray &out);
    void block(const QTextBlock &b, QByteArray &out);
    void table(QTextTable *t, QByteArray &out);
    void fragment(const QTextFragment &f, place &where, QByteArray &out);
    void textitem(const QTextCharFormat &f, const QString &text, place &where, QByteArray &out);
    void tabitem(const QTextCharFormat &f, place &where, QByteArray &out);
    void picture(const QTextImageFormat &f, place &where, QByteArray &out);
    void checkpoint(const std::optional<rvfcheckpoint> &point, QByteArray &out);
    // ParaNo and item options of the next item, and the place after it.
    QByteArray position(place &where, int extraoptions);
    int textstyleindex(const QTextCharFormat &f, const QString &text, bool link);
    int parastyleindex(const QTextBlockFormat &f);
    int liststyleindex(const QTextList *list, int level, int style);
    textstyle lookof(const QTextCharFormat &f);
    QByteArray special(const QString &text) const;
    QByteArray tag(const QTextCharFormat &f) const;
    QByteArray quoted(const QString &tag) const;
    void warn(const QString &text);

    const QTextDocument &m_doc;
    QVector<textstyle> m_text;
    QVector<parastyle> m_para;
    QHash<const QTextList *, int> m_lists; // the list style each list's markers name
    QSet<std::pair<int, int>> m_listlevels; // list style and level a list took
    QVector<liststyle> m_liststyles;
    bool m_utf8 = false;
    QStringList m_warnings;
};

bool sametextlook(const textstyle &a, const textstyle &b)
{
    return a.font == b.font && a.size == b.size && a.bold == b.bold && a.italic == b.italic
        && a.underline == b.underline && a.strikeout == b.strikeout && a.overline == b.overline
        && a.allcaps == b.allcaps && a.colour == b.colour && a.background == b.background
        && a.valign == b.valign;
}

bool sameparalook(const parastyle &a, const parastyle &b)
{
    return (a.alignment & Qt::AlignHorizontal_Mask) == (b.alignment & Qt::AlignHorizontal_Mask)
        && std::lround(a.firstindent) == std::lround(b.firstindent)
        && std::lround(a.leftindent) == std::lround(b.leftindent)
        && std::lround(a.rightindent) == std::lround(b.rightindent)
        && std::lround(a.spacebefore) == std::lround(b.spacebefore)
        && std::lround(a.spaceafter) == std::lround(b.spaceafter) && a.linespacing == b.linespacing
        && a.tabs == b.tabs && a.background == b.background;
}

// Whether a style's ANSI text is Windows-1252, the one code page we write.
bool ansi1252(const textstyle &t)
{
    const int codepage = codepageofcharset(t.charset);
    return !t.unicode && (codepage == 0 || codepage == 1252) && t.charset != 2;
}

writer::writer(const QTextDocument &doc, const editorstylesheet &fallback)
    : m_doc(doc)
{
    basesheet(fallback);
    // Tags and checkpoint names are ANSI up to version 1.3; one outside Windows-1252 needs
    // the UTF-8 of 1.3.1.
    QStringList specials;
    for (const QTextFormat &format : doc.allFormats()) {
        if (format.isCharFormat())
            specials += format.toCharFormat().anchorNames() << format.toCharFormat().anchorHref();
        for (const auto &point :
            { checkpointof(format), endcheckpointof(format), paragraphcheckpointof(format) })
            if (point)
                specials << point->name << point->tag;
    }
    if (const auto end = endcheckpointof(doc.rootFrame()->frameFormat()))
        specials << end->name << end->tag;
    for (const QString &s : specials)
        m_utf8 = m_utf8 || !isencodablewin1252(s);
}

// The sheet the block was read with, else the given one named as the document names its
// styles; a number the sheet does not have is a plain style of that name.
void writer::basesheet(const editorstylesheet &fallback)
{
    const QVariant own = m_doc.property(stylesheetproperty);
    editorstylesheet sheet
        = own.canConvert<editorstylesheet>() ? own.value<editorstylesheet>() : fallback;
    if (!own.canConvert<editorstylesheet>()) {
        const QStringList textnames = m_doc.property(textstylenamesproperty).toStringList();
        for (int i = 0; i < textnames.size() && i < 1000; ++i) {
            if (i < sheet.text.size() && sheet.text[i].name == textnames[i])
                continue;
            textstyle t;
            t.name = textnames[i];
            if (i < sheet.text.size())
                sheet.text[i] = t;
            else
                sheet.text.append(t);
        }
        const QStringList paranames = m_doc.property(parastylenamesproperty).toStringList();
        for (int i = 0; i < paranames.size() && i < 1000; ++i) {
            if (i < sheet.para.size() && sheet.para[i].name == paranames[i])
                continue;
            parastyle p;
            p.name = paranames[i];
            if (i < sheet.para.size())
                sheet.para[i] = p;
            else
                sheet.para.append(p);
        }
    }
    if (sheet.text.isEmpty()) {
        textstyle normal;
        normal.name = QStringLiteral("Normal text");
        sheet.text.append(normal);
    }
    if (sheet.para.isEmpty()) {
        parastyle plain;
        plain.name = QStringLiteral("Paragraph Style");
        sheet.para.append(plain);
    }
    // Every number in use has a style, so that each run and paragraph keeps its number.
    int textused = 0, paraused = 0;
    for (const QTextFormat &format : m_doc.allFormats()) {
        if (format.isCharFormat())
            textused = std::max(textused, std::clamp(textstyleof(format), 0, maxstyle));
        else if (format.isBlockFormat() && format.hasProperty(parastyleproperty))
            paraused = std::max(
                paraused, std::clamp(format.intProperty(parastyleproperty), 0, maxstyle));
    }
    for (int n = int(sheet.text.size()); n <= textused; ++n) {
        textstyle t;
        t.name = QStringLiteral("Style %1").arg(n);
        sheet.text.append(t);
    }
    for (int n = int(sheet.para.size()); n <= paraused; ++n) {
        parastyle p;
        p.name = QStringLiteral("Style %1").arg(n);
        sheet.para.append(p);
    }
    // Sizes as RVF holds them, so that a run in its style's look is in its style.
    for (textstyle &t : sheet.text)
        t.size = double(std::clamp<qint64>(std::llround(t.size), 1, 1638));
    m_text = sheet.text;
    m_para = sheet.para;
    m_liststyles = sheet.lists;
}

// A list takes the first style of the sheet that has its marker at its level and no other
// list there yet; else a style of its own is added.
int writer::liststyleindex(const QTextList *list, int level, int style)
{
    int n = m_lists.value(list, -1);
    for (int i = 0; n < 0 && i < m_liststyles.size(); ++i) {
        if (m_liststyles[i].levels.value(level, 1) == style && !m_listlevels.contains({ i, level }))
            n = i;
    }
    if (n < 0) {
        m_liststyles.append(liststyle { QStringLiteral("List Style"), {} });
        n = int(m_liststyles.size()) - 1;
    }
    m_lists.insert(list, n);
    m_listlevels.insert({ n, level });
    QVector<int> &levels = m_liststyles[n].levels;
    while (levels.size() <= level)
        levels.append(style);
    levels[level] = style;
    return n;
}

void writer::warn(const QString &text)
{
    if (!m_warnings.contains(text))
        m_warnings.append(text);
}

textstyle writer::lookof(const QTextCharFormat &f)
{
    textstyle t;
    // What the run does not set comes from the document's default font, else (a document
    // without fonts, as outside a window) from the plain style.
    const QStringList families = f.fontFamilies().toStringList();
    t.font = !families.isEmpty() && !families.first().isEmpty() ? families.first()
                                                                : m_doc.defaultFont().family();
    if (t.font.isEmpty())
        t.font = m_text[0].font;
    double points = m_doc.defaultFont().pointSizeF();
    if (points <= 0)
        points = m_text[0].size;
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0) {
        points = f.fontPointSize();
    } else if (f.hasProperty(QTextFormat::FontSizeAdjustment)) {
        // HTML's relative sizes (headings, <small>), by the factors Qt shows them with.
        static const double factors[] = { 0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4 };
        points *= factors[std::clamp(f.intProperty(QTextFormat::FontSizeAdjustment) + 2, 0, 6)];
    }
    t.size = double(std::clamp<qint64>(std::llround(points), 1, 1638));
    if (t.size != points)
        warn(QStringLiteral(
            "Lettergroottes die geen hele punten zijn, zijn afgerond op hele punten."));
    t.bold = f.fontWeight() >= QFont::DemiBold;
    t.italic = f.fontItalic();
    t.underline = f.fontUnderline();
    if (!t.underline && f.underlineStyle() != QTextCharFormat::NoUnderline) {
        t.underline = true;
        warn(QStringLiteral(
            "Andere onderstrepingen dan een enkele lijn zijn opgeslagen als enkele lijn."));
    }
    t.strikeout = f.fontStrikeOut();
    t.overline = f.fontOverline();
    const QFont::Capitalization caps = f.fontCapitalization();
    t.allcaps = caps == QFont::AllUppercase;
    if (caps != QFont::MixedCase && caps != QFont::AllUppercase)
        warn(QStringLiteral(
            "Kleine hoofdletters en andere hoofdletteropmaak zijn niet opgeslagen."));
    if (f.hasProperty(QTextFormat::FontLetterSpacing) && f.fontLetterSpacing() != 100
        && f.fontLetterSpacingType() == QFont::PercentageSpacing)
        warn(QStringLiteral("Letterafstand is niet opgeslagen."));
    if (f.foreground().style() != Qt::NoBrush)
        t.colour = f.foreground().color().toRgb();
    if (f.background().style() != Qt::NoBrush)
        t.background = f.background().color().toRgb();
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        t.valign = 1;
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        t.valign = -1;
    if (t.colour.isValid())
        t.colour.setAlpha(255);
    if (t.background.isValid())
        t.background.setAlpha(255);
    return t;
}

// The run's own style when it looks as that style, else a style made from it with its look:
// a link needs a link style, text outside Windows-1252 a Unicode one.
int writer::textstyleindex(const QTextCharFormat &f, const QString &text, bool link)
{
    const int own = std::clamp(textstyleof(f), 0, maxstyle);
    const textstyle look = lookof(f);
    const bool ansi = isencodablewin1252(text);
    const auto fits = [&](const textstyle &t) {
        return sametextlook(t, look) && (!link || t.jump) && (t.unicode || (ansi && ansi1252(t)));
    };
    const textstyle &base = m_text[own];
    if (fits(base))
        return own;
    // Styles made from it before, in this document or in the block it was read from.
    // (The reader takes a style's BaseStyleNo only from a style after it.)
    for (int i = own + 1; i < m_text.size(); ++i)
        if (m_text[i].base == own && fits(m_text[i]))
            return i;
    textstyle derived = look;
    derived.name = base.name;
    derived.jump = link || base.jump;
    derived.charset = base.charset;
    derived.unicode = base.unicode || !(ansi && ansi1252(base));
    derived.base = own;
    m_text.append(derived);
    return int(m_text.size() - 1);
}

int writer::parastyleindex(const QTextBlockFormat &f)
{
    const int own = f.hasProperty(parastyleproperty)
        ? std::clamp(f.intProperty(parastyleproperty), 0, 999)
        : 0;
    parastyle look;
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    look.alignment = a & Qt::AlignHCenter ? Qt::AlignHCenter
        : a & Qt::AlignJustify            ? Qt::AlignJustify
        : a & Qt::AlignRight              ? Qt::AlignRight
                                          : Qt::AlignLeft;
    look.firstindent = f.textIndent();
    // Indent steps have no place in RVF: they become the left indent (in a list too, where
    // the list's own steps are its level).
    look.leftindent = f.leftMargin() + f.indent() * m_doc.indentWidth();
    look.rightindent = f.rightMargin();
    look.spacebefore = f.topMargin();
    look.spaceafter = f.bottomMargin();
    if (f.lineHeightType() == QTextBlockFormat::ProportionalHeight && f.lineHeight() >= 50)
        look.linespacing = int(std::lround(std::min(f.lineHeight(), 1000.0)));
    else if (f.lineHeightType() != QTextBlockFormat::SingleHeight
        && f.lineHeightType() != QTextBlockFormat::ProportionalHeight)
        warn(QStringLiteral("Een vaste of kleinste regelhoogte is niet opgeslagen."));
    for (QTextOption::Tab t : f.tabPositions()) {
        if (t.type == QTextOption::DelimiterTab) {
            t.type = QTextOption::LeftTab;
            warn(QStringLiteral("Decimale tabs zijn opgeslagen als linkse tabs."));
        }
        t.position = double(std::lround(t.position));
        t.delimiter = QChar();
        look.tabs.append(t);
    }
    if (f.background().style() != Qt::NoBrush) {
        look.background = f.background().color().toRgb();
        look.background.setAlpha(255);
    }
    const parastyle &base = m_para[own];
    if (sameparalook(base, look))
        return own;
    for (int i = own + 1; i < m_para.size(); ++i)
        if (m_para[i].base == own && sameparalook(m_para[i], look))
            return i;
    look.name = base.name;
    look.base = own;
    m_para.append(look);
    return int(m_para.size() - 1);
}

// A special string: Windows-1252 (or UTF-8 from version 1.3.1), CR and LF as 1 and 2, and
// without the bytes 0, 1 and 2, which no reader could give back.
QByteArray writer::special(const QString &text) const
{
    QByteArray bytes;
    if (m_utf8)
        bytes = text.toUtf8();
    else
        encodewin1252(text, &bytes);
    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        if (c == '\r')
            out.append('\x01');
        else if (c == '\n')
            out.append('\x02');
        else if (c != '\0' && c != '\x01' && c != '\x02')
            out.append(c);
    }
    return out;
}

// A link's target as the item's tag, exactly as the document holds it: the sibling programs
// compare it as a plain string. No link: a bare 0.
QByteArray writer::tag(const QTextCharFormat &f) const
{
    return quoted(f.isAnchor() ? f.anchorHref() : QString());
}

// A string tag: quoted, quotes doubled; an empty one is a bare 0.
QByteArray writer::quoted(const QString &tag) const
{
    if (tag.isEmpty())
        return "0";
    return '"' + special(tag).replace('"', "\"\"") + '"';
}

QByteArray writer::position(place &where, int extraoptions)
{
    int parano = continuesparagraph;
    int options = optionsameparagraph;
    if (!where.started) {
        parano = where.para;
        options = where.pagebreak ? optionpagebreak : 0;
    } else if (where.newline) {
        parano = where.para;
        options = optionlinebreak;
    }
    where.started = true;
    where.newline = false;
    return number(parano) + ' ' + number(options | extraoptions);
}

// A checkpoint record; it belongs to the item after it, or to the end of the document.
void writer::checkpoint(const std::optional<rvfcheckpoint> &point, QByteArray &out)
{
    if (!point)
        return;
    out += "-2 1 0 0 0 " + quoted(point->tag) + ' '
        + number((point->flags & checkpointraiseevent) ? 1 : 0) + ' '
        + number((point->flags & checkpointpersistent) ? 1 : 0) + crlf + special(point->name)
        + crlf;
}

void writer::textitem(const QTextCharFormat &f, const QString &text, place &where, QByteArray &out)
{
    // An empty item has nothing to click: it is no link.
    const QByteArray target = text.isEmpty() ? QByteArray("0") : tag(f);
    const int style = textstyleindex(f, text, target != "0");
    const bool unicode = m_text[style].unicode;
    out += number(style) + " 1 " + position(where, unicode ? optionunicode : 0) + " 0 " + target
        + crlf;
    if (!unicode) {
        QByteArray ansi;
        encodewin1252(text, &ansi);
        out += ansi + crlf;
        return;
    }
    // UTF-16LE ended by U+2029, and nothing after it.
    const qsizetype at = out.size();
    out.resize(at + 2 * text.size() + 2);
    char *p = out.data() + at;
    for (const QChar c : text) {
        *p++ = char(c.unicode() & 0xFF);
        *p++ = char(c.unicode() >> 8);
    }
    *p++ = '\x29';
    *p = '\x20';
}

void writer::tabitem(const QTextCharFormat &f, place &where, QByteArray &out)
{
    // A tab has no text of its own, so any style can hold it.
    const QByteArray target = tag(f);
    const int style = textstyleindex(f, QString(), target != "0");
    out += "-12 0 " + position(where, 0) + " 0 " + target + ' ' + number(style) + crlf;
}

void writer::picture(const QTextImageFormat &f, place &where, QByteArray &out)
{
    const QVariant resource = m_doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
    QByteArray bytes
        = resource.userType() == QMetaType::QByteArray ? resource.toByteArray() : QByteArray();
    QByteArray kind;
    QSize pixels;
    QByteArray classname;
    if (bytes.startsWith("BM")) {
        classname = "TBitmap";
    } else if (bytes.startsWith("\xFF\xD8\xFF")) {
        classname = "TJPEGImage";
    } else {
        // PNG as it is; anything else (GIF, a QImage) as PNG. The name of the PNG class in
        // the component's version-1.3 era.
        bytes = imagebytes(m_doc, f.name(), &kind, &pixels);
        classname = "TPNGObject";
    }
    if (bytes.isEmpty()) {
        warn(QStringLiteral("Een afbeelding zonder leesbare gegevens is weggelaten."));
        return;
    }
    QByteArray extras;
    if (f.width() > 0 || f.height() > 0) {
        if (!pixels.isValid()) {
            const QImage image = QImage::fromData(bytes);
            pixels = image.size();
        }
        const double w = f.width() > 0 ? f.width() : pixels.width();
        const double h = f.height() > 0 ? f.height() : pixels.height();
        extras = "width=" + number(std::clamp<qint64>(std::llround(w), 1, 100000)) + crlf
            + "height=" + number(std::clamp<qint64>(std::llround(h), 1, 100000)) + crlf;
    }
    const QString href = f.isAnchor() ? f.anchorHref() : QString();
    const int linecount = 3 + (extras.isEmpty() ? 0 : 2);
    out += number(href.isEmpty() ? pictureitem : hotpicture) + ' ' + number(linecount) + ' '
        + position(where, 0) + " 2 " + tag(f) + " 0" + crlf;
    out += crlf + classname + crlf + extras + le32(qint32(bytes.size())) + bytes;
}

void writer::fragment(const QTextFragment &fragment, place &where, QByteArray &out)
{
    const QTextCharFormat f = fragment.charFormat();
    const QString text = fragment.text();
    if (f.anchorNames().size() > 1)
        warn(
            QStringLiteral("Van tekst met meer dan één ankernaam is alleen de eerste opgeslagen."));
    // The run's checkpoint goes before its first item; a run without an item of its own
    // leaves it to the next one.
    std::optional<rvfcheckpoint> mark = checkpointof(f);
    const auto marked = [&] {
        checkpoint(mark, out);
        mark.reset();
    };
    if (f.isImageFormat()) {
        marked();
        for (qsizetype i = 0; i < text.size(); ++i)
            picture(f.toImageFormat(), where, out);
        return;
    }
    // Tabs are items of their own and line breaks an option of the item after them; text
    // items hold no control characters.
    QString piece;
    const auto flush = [&] {
        if (!piece.isEmpty()) {
            marked();
            textitem(f, piece, where, out);
        }
        piece.clear();
    };
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\t') {
            flush();
            marked();
            tabitem(f, where, out);
        } else if (u == QChar::LineSeparator || u == '\n' || u == '\r' || u == 0x0B || u == 0x0C) {
            flush();
            // A line that has no item yet (the paragraph's first, or an empty one) gets an
            // empty item, so that the break has a line to end. The paragraph's first one
            // takes the checkpoint the paragraph keeps.
            if (!where.started)
                checkpoint(paragraphcheckpointof(where.lineformat), out);
            if (!where.started || where.newline)
                textitem(where.lineformat, QString(), where, out);
            where.newline = true;
            where.lineformat = f;
        } else if (u >= 0x20 && u != QChar::ObjectReplacementCharacter && u != 0xFDD0 && u != 0xFDD1
            && u != QChar::ParagraphSeparator && u != 0xFEFF) {
            piece.append(c);
        }
    }
    flush();
    marked();
}

void writer::block(const QTextBlock &b, QByteArray &out)
{
    const QTextBlockFormat f = b.blockFormat();
    const QTextList *list = b.textList();
    place where;
    where.lineformat = b.charFormat();
    // The first paragraph of a table cell holds the cell's format there, its background too.
    if (const QTextTable *t = QTextCursor(b).currentTable();
        t && t->cellAt(b.position()).firstPosition() == b.position())
        where.lineformat.clearBackground();
    where.para = parastyleindex(f);
    where.pagebreak = f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    const bool rule = f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    if (list) {
        const int level = std::clamp(list->format().indent(), 1, 9) - 1;
        QTextListFormat::Style style = list->format().style();
        if (style == QTextListFormat::ListCircle || style == QTextListFormat::ListSquare) {
            warn(QStringLiteral(
                "Open rondjes en vierkantjes als opsommingsteken zijn opgeslagen als stip."));
            style = QTextListFormat::ListDisc;
        }
        const int n = liststyleindex(list, level, style);
        out += number(listmarker) + " 0 " + position(where, 0) + " 0 0 " + number(n) + ' '
            + number(level) + " 1 0" + crlf;
    }
    bool content = false;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        fragment(it.fragment(), where, out);
        content = true;
    }
    // An empty paragraph keeps the checkpoint of its item (or of its line) in its format.
    if (!content)
        checkpoint(paragraphcheckpointof(b.charFormat()), out);
    // An empty paragraph (or line, or a list item without text) is an empty item that keeps
    // its style; a paragraph that is only a line has none.
    if ((!rule || content) && (!where.started || where.newline || (list && !content)))
        textitem(where.lineformat, QString(), where, out);
    if (rule) {
        where.started = false;
        where.newline = false;
        where.pagebreak = where.pagebreak && !content;
        out += number(breakitem) + " 0 " + position(where, 0) + " 0 0 " + number(nocolour) + " 0 1"
            + crlf;
    }
}

void writer::table(QTextTable *t, QByteArray &out)
{
    const int rows = t->rows();
    const int columns = t->columns();
    if (rows <= 0 || columns <= 0)
        return;
    const QByteArray version = m_utf8 ? "-8 1 3 1" : "-8 1 3";
    delphiwriter w;
    w.bytes = "TPF0";
    w.name("TRVTableSW");
    w.name("");
    // A grid of one pixel, as tables show here.
    w.property("T.BorderWidth");
    w.integer(1);
    w.property("T.CellBorderWidth");
    w.integer(1);
    w.property("C");
    w.integer(rows);
    w.integer(columns);
    w.bytes.append('\x01');
    bool celllooks = false;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = t->cellAt(r, c);
            if (cell.row() != r || cell.column() != c)
                continue; // covered by a merge: not written
            // Read back, every cell shows the table's grid and its background.
            const QTextCharFormat look = cell.format();
            celllooks = celllooks || look.verticalAlignment() != QTextCharFormat::AlignNormal;
            for (cellborder side : { borderleft, borderright, bordertop, borderbottom })
                celllooks = celllooks || !bordershown(look, t->format(), cellsideof(side)).shown();
            QByteArray data = version + crlf;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (QTextFrame *child = it.currentFrame())
                    nested(child, data);
                else
                    block(it.currentBlock(), data);
            }
            checkpoint(endcheckpointof(look), data);
            w.integer(cell.columnSpan());
            w.integer(cell.rowSpan());
            w.name("TD");
            w.name("");
            if (look.background().style() != Qt::NoBrush)
                rvfstylewriter::colour(w, "C.Color", look.background().color());
            w.property("C.Data");
            w.binary(le32(qint32(data.size())) + data);
            w.end(); // properties
            w.end(); // children
        }
    }
    w.end(); // the cell list
    w.end(); // properties
    w.end(); // children
    if (celllooks)
        warn(
            QStringLiteral("Randen en verticale uitlijning van tabelcellen zijn niet opgeslagen."));
    checkpoint(checkpointof(t->format()), out);
    out += number(rvf::table) + " 3 0 0 2 0 " + crlf + crlf + "1" + crlf
        + le32(qint32(w.bytes.size())) + w.bytes;
}

void writer::frame(QTextFrame *f, QByteArray &out, bool incell)
{
    for (auto it = f->begin(); !it.atEnd(); ++it) {
        QTextFrame *child = it.currentFrame();
        auto *t = qobject_cast<QTextTable *>(child);
        if (t && !incell)
            table(t, out);
        else if (child)
            nested(child, out);
        else
            block(it.currentBlock(), out);
    }
}

// A table in a cell, or another frame: its paragraphs in reading order.
void writer::nested(QTextFrame *child, QByteArray &out)
{
    if (qobject_cast<QTextTable *>(child))
        warn(QStringLiteral("Een tabel in een tabel is opgeslagen als gewone alinea's."));
    for (QTextBlock b = child->firstCursorPosition().block();
         b.isValid() && b.position() < child->lastPosition(); b = b.next())
        block(b, out);
}

QByteArray writer::run()
{
    QByteArray body;
    frame(m_doc.rootFrame(), body, false);
    // A checkpoint after the last item: no item takes it, the document keeps it.
    checkpoint(endcheckpointof(m_doc.rootFrame()->frameFormat()), body);

    const QByteArray version = m_utf8 ? "-8 1 3 1" : "-8 1 3";
    const QTextFrameFormat root = m_doc.rootFrame()->frameFormat();
    const QBrush background = root.background();
    qint32 colour = windowcolour;
    if (background.style() != Qt::NoBrush)
        colour = rvfstylewriter::tcolor(background.color());
    QByteArray out = version + crlf;
    out += "-7 0 -1 0 0 0 0 " + number(colour) + crlf;
    const auto stylerecord = [&](int kind, const QByteArray &collection) {
        out += "-9 2 0 0 2 0 " + number(kind) + crlf + "RVStyle1" + crlf
            + le32(qint32(collection.size())) + collection;
    };
    stylerecord(doctextstyles, rvfstylewriter::textstyles(m_text));
    stylerecord(docparastyles, rvfstylewriter::parastyles(m_para));
    stylerecord(docliststyles, rvfstylewriter::liststyles(m_liststyles));
    const QMargins margins(int(std::lround(root.leftMargin())), int(std::lround(root.topMargin())),
        int(std::lround(root.rightMargin())), int(std::lround(root.bottomMargin())));
    out += "-9 2 0 0 2 0 " + number(doclayout) + crlf + crlf + rvfstylewriter::layout(margins);
    out += body;
    return out;
}

} // namespace

QByteArray rvfwriter::write(
    const QTextDocument &doc, QStringList *warnings, const editorstylesheet &sheet)
{
    writer w(doc, sheet);
    const QByteArray out = w.run();
    if (warnings)
        *warnings = w.warnings();
    return out;
}

} // namespace richtext
