/*
 * Converts property lists read from Delphi-streamed style items into textstyle, parastyle and
 * liststyle values, and TColor values into QColor. Each function walks its item's properties once,
 * matches them by name and keeps the struct's default for an absent or mistyped value. Numbers are
 * clamped to fixed ranges, and tab and level counts are capped, so damaged input cannot yield huge
 * sizes, indices or lists. colourfrom is shared by the text and paragraph readers and by the table
 * reader for cell colours. No function keeps state, so the functions may be called in any order.
 */
#include "rvfstyles.h"

#include "codepage.h"

#include <QTextListFormat>

#include <algorithm>

namespace richtext {

namespace {

// A colour name with its TColor value in $00BBGGRR order: red in the low byte, blue in the third
// (clRed is 0x0000FF).
struct namedcolour
{
    const char *name;
    quint32 bgr;
};

// Names are matched case-insensitively. Some values repeat (clSilver and clLtGray are both
// 0xC0C0C0), so several names may give one colour.
const namedcolour colours[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0}, {"clLtGray", 0xC0C0C0}, {"clDkGray", 0x808080},
    // System colours as a Windows machine with the classic scheme shows them.
    {"clWindowText", 0x000000}, {"clWindow", 0xFFFFFF}, {"clBtnFace", 0xC0C0C0},
    {"clBtnText", 0x000000}, {"clHighlight", 0x800000}, {"clHighlightText", 0xFFFFFF},
    {"clGrayText", 0x808080}, {"clInfoBk", 0xE1FFFF}, {"clInfoText", 0x000000},
    {"clHotLight", 0xCC6600}, {"clMenu", 0xC0C0C0}, {"clMenuText", 0x000000},
};

// The classic values of the system colours by their COLOR_* index, for integer TColors.
quint32 systemcolour(int index)
{
    // Only the low byte of the TColor reaches here, so the index is 0..255, and every unlisted
    // index gives black.
    switch (index) {
    case 5: return 0xFFFFFF;  // window
    case 13: return 0x800000; // highlight
    case 14: return 0xFFFFFF; // highlight text
    case 15: return 0xC0C0C0; // button face
    case 17: return 0x808080; // grey text
    case 24: return 0xE1FFFF; // info background
    case 26: return 0xCC6600; // hot light
    default: return 0x000000; // window text and the rest
    }
}

// Unpacks $00BBGGRR: the low byte is red, the next green and the third blue; any top byte is
// ignored. 0x0000FF gives QColor(255, 0, 0).
QColor frombgr(quint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Any non-integer value (an identifier, string or set) gives the fallback, so a mistyped property
// keeps its default.
qint64 integerof(const delphivalue &v, qint64 fallback)
{
    return v.type == delphivalue::integer ? v.number : fallback;
}


} // namespace

QColor rvfstyles::colourfrom(const delphivalue &value)
{
    // Identifiers go through the name table; integers are split into the no-colour values, system
    // colours and plain BGR. Any other value type gives an invalid colour, which callers treat as
    // no colour.
    if (value.type == delphivalue::ident) {
        if (value.text == QLatin1String("clNone") || value.text == QLatin1String("clDefault"))
            return QColor();
        for (const namedcolour &c : colours)
            if (value.text.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
                return frombgr(c.bgr);
        // An unknown name, such as a system colour missing from the table, gives no colour rather
        // than black.
        return QColor();
    }
    if (value.type != delphivalue::integer)
        return QColor();
    // System colours arrive as negative 32-bit numbers; as unsigned, the high-byte tests below see
    // them. For example, -16777211 becomes 0xFF000005, index 5, and so white.
    const quint32 c = quint32(value.number);
    // These two integers mean no colour, as the names clNone and clDefault do; 0x1FFFFFFF is what
    // the writer emits for an invalid colour.
    if (c == 0x1FFFFFFF || c == 0x20000000)
        return QColor();
    // System colours: $FF000000 + index, or $80000000 + index in very old Delphi.
    if ((c & 0xFF000000) == 0xFF000000 || (c & 0xFF000000) == 0x80000000)
        return frombgr(systemcolour(int(c & 0xFF)));
    // Any other top byte is dropped, not rejected: only the low 24 bits are kept.
    return frombgr(c & 0xFFFFFF);
}

textstyle rvfstyles::textstylefrom(const QVector<delphiproperty> &item)
{
    // Properties are applied in item order, so a later duplicate overrides an earlier one. The set
    // properties (StyleEx, Style) assign all their flags at once, so flags absent from the set
    // become false.
    textstyle t;
    // SizeDouble wins over Size in either order: after it, a Size is ignored, and a SizeDouble
    // after Size overwrites it.
    bool havedouble = false;
    for (const delphiproperty &p : item) {
        const delphivalue &v = p.value;
        if (p.name == QLatin1String("StyleName")) {
            t.name = v.text;
        } else if (p.name == QLatin1String("BaseStyleNo")) {
            // -1, which is also the result for a non-integer value, means no base style.
            t.base = int(std::clamp<qint64>(integerof(v, -1), -1, 1000));
        } else if (p.name == QLatin1String("StyleEx")) {
            t.overline = v.elements.contains(QLatin1String("rvfsOverline"));
            t.allcaps = v.elements.contains(QLatin1String("rvfsAllCaps"));
        } else if (p.name == QLatin1String("FontName")) {
            if (!v.text.isEmpty())
                t.font = v.text;
        } else if (p.name == QLatin1String("Size")) {
            // Whole points are clamped to 1..1638; a non-integer value gives 10.
            if (!havedouble)
                t.size = double(std::clamp<qint64>(integerof(v, 10), 1, 1638));
        } else if (p.name == QLatin1String("SizeDouble")) {
            // Half points: 25 gives 12.5. The clamp of 2..3276 keeps the same 1..1638 point range,
            // and a non-integer value gives 20, or 10 points.
            t.size = std::clamp<qint64>(integerof(v, 20), 2, 3276) / 2.0;
            havedouble = true;
        } else if (p.name == QLatin1String("Style")) {
            t.bold = v.elements.contains(QLatin1String("fsBold"));
            t.italic = v.elements.contains(QLatin1String("fsItalic"));
            t.underline = v.elements.contains(QLatin1String("fsUnderline"));
            t.strikeout = v.elements.contains(QLatin1String("fsStrikeOut"));
        } else if (p.name == QLatin1String("Color")) {
            t.colour = colourfrom(v);
        } else if (p.name == QLatin1String("BackColor")) {
            t.background = colourfrom(v);
        } else if (p.name == QLatin1String("Jump")) {
            t.jump = v.number != 0;
        } else if (p.name == QLatin1String("Unicode")) {
            t.unicode = v.number != 0;
        } else if (p.name == QLatin1String("Charset")) {
            // An integer charset is taken as it stands, unclamped. An identifier is looked up in
            // the table below, and an unknown name leaves the charset unchanged.
            if (v.type == delphivalue::integer) {
                t.charset = int(v.number);
            } else {
                // Names of the Windows charsets, as TFontCharset identifiers.
                static const struct { const char *name; int charset; } names[] = {
                    {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2},
                    {"MAC_CHARSET", 77}, {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129},
                    {"JOHAB_CHARSET", 130}, {"GB2312_CHARSET", 134}, {"CHINESEBIG5_CHARSET", 136},
                    {"GREEK_CHARSET", 161}, {"TURKISH_CHARSET", 162}, {"VIETNAMESE_CHARSET", 163},
                    {"HEBREW_CHARSET", 177}, {"ARABIC_CHARSET", 178}, {"BALTIC_CHARSET", 186},
                    {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222}, {"EASTEUROPE_CHARSET", 238},
                    {"OEM_CHARSET", 255},
                };
                for (const auto &n : names)
                    if (v.text == QLatin1String(n.name))
                        t.charset = n.charset;
            }
        } else if (p.name == QLatin1String("SubSuperScriptType")) {
            // Any other text, including an absent one, gives 0, the normal baseline.
            t.valign = v.text == QLatin1String("rvsssSuperScript") ? 1 : v.text == QLatin1String("rvsssSubscript") ? -1 : 0;
        }
    }
    return t;
}

parastyle rvfstyles::parastylefrom(const QVector<delphiproperty> &item)
{
    parastyle s;
    // The same single pass. Indents, spacing and tab positions go through pixels. rvaDistribute
    // shares justify, and any unknown alignment name gives left.
    for (const delphiproperty &p : item) {
        const delphivalue &v = p.value;
        if (p.name == QLatin1String("StyleName"))
            s.name = v.text;
        else if (p.name == QLatin1String("BaseStyleNo"))
            s.base = int(std::clamp<qint64>(integerof(v, -1), -1, 1000));
        else if (p.name == QLatin1String("Background.Color"))
            s.background = colourfrom(v);
        else if (p.name == QLatin1String("Alignment"))
            s.alignment = v.text == QLatin1String("rvaCenter") ? Qt::AlignHCenter
                : v.text == QLatin1String("rvaRight")         ? Qt::AlignRight
                : v.text == QLatin1String("rvaJustify") || v.text == QLatin1String("rvaDistribute")
                ? Qt::AlignJustify
                : Qt::AlignLeft;
        else if (p.name == QLatin1String("FirstIndent"))
            s.firstindent = pixels(integerof(v, 0));
        else if (p.name == QLatin1String("LeftIndent"))
            s.leftindent = pixels(integerof(v, 0));
        else if (p.name == QLatin1String("RightIndent"))
            s.rightindent = pixels(integerof(v, 0));
        else if (p.name == QLatin1String("SpaceBefore"))
            s.spacebefore = pixels(integerof(v, 0));
        else if (p.name == QLatin1String("SpaceAfter"))
            s.spaceafter = pixels(integerof(v, 0));
        else if (p.name == QLatin1String("LineSpacing"))
            s.linespacing = int(std::clamp<qint64>(integerof(v, 100), 0, 1000));
        else if (p.name == QLatin1String("Tabs") && v.type == delphivalue::collection)
            for (const QVector<delphiproperty> &tab : v.members) {
                // Each tab starts as a left tab at 0, which a tab item lacking Position or Align
                // keeps.
                QTextOption::Tab t(0, QTextOption::LeftTab);
                for (const delphiproperty &tp : tab) {
                    if (tp.name == QLatin1String("Position"))
                        t.position = pixels(std::clamp<qint64>(integerof(tp.value, 0), 0, 100000));
                    else if (tp.name == QLatin1String("Align"))
                        t.type = tp.value.text == QLatin1String("rvtaRight") ? QTextOption::RightTab
                            : tp.value.text == QLatin1String("rvtaCenter")   ? QTextOption::CenterTab
                                                                             : QTextOption::LeftTab;
                }
                // At most 64 tabs are kept. The rest are read and dropped, so a damaged collection
                // cannot grow the list without bound.
                if (s.tabs.size() < 64)
                    s.tabs.append(t);
            }
    }
    return s;
}

liststyle rvfstyles::liststylefrom(const QVector<delphiproperty> &item)
{
    liststyle list;
    QVector<int> &levels = list.levels;
    for (const delphiproperty &p : item) {
        if (p.name == QLatin1String("StyleName"))
            list.name = p.value.text;
        // StyleName was taken above. Every other property, and a Levels value that is not a
        // collection, adds nothing.
        if (p.name != QLatin1String("Levels") || p.value.type != delphivalue::collection)
            continue;
        for (const QVector<delphiproperty> &level : p.value.members) {
            // rvlstBullet is the default; pictures and image-list bullets show as discs.
            int style = QTextListFormat::ListDisc;
            // When ListType appears more than once, the last one wins; a level without one stays a
            // disc.
            for (const delphiproperty &lp : level) {
                if (lp.name != QLatin1String("ListType"))
                    continue;
                const QString &t = lp.value.text;
                // An image-list counter numbers as decimal. Any other type, a bullet or a picture
                // bullet included, gives a disc.
                style = t == QLatin1String("rvlstDecimal") || t == QLatin1String("rvlstImageListCounter")
                    ? QTextListFormat::ListDecimal
                    : t == QLatin1String("rvlstLowerAlpha") ? QTextListFormat::ListLowerAlpha
                    : t == QLatin1String("rvlstUpperAlpha") ? QTextListFormat::ListUpperAlpha
                    : t == QLatin1String("rvlstLowerRoman") ? QTextListFormat::ListLowerRoman
                    : t == QLatin1String("rvlstUpperRoman") ? QTextListFormat::ListUpperRoman
                                                            : QTextListFormat::ListDisc;
            }
            // At most nine levels are kept. Further ones are read and dropped.
            if (levels.size() < 9)
                levels.append(style);
        }
    }
    return list;
}

int rvfstyles::defaultstylefrom(const QVector<delphiproperty> &item)
{
    // The first DefStyleNo wins and is clamped to -1..1000. When the property is absent or not an
    // integer, the result is -1.
    for (const delphiproperty &p : item)
        if (p.name == QLatin1String("DefStyleNo"))
            return int(std::clamp<qint64>(integerof(p.value, -1), -1, 1000));
    return -1;
}

} // namespace richtext
