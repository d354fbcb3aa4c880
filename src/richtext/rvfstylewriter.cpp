/*
 * Serialises text, paragraph and list styles as bare Delphi collections through a delphiwriter,
 * and builds the binary body of a layout record. Each collection function opens a collection and
 * writes one item per style. Every item starts with the common name and base properties, followed
 * by only the properties that differ from the defaults the reader falls back to. Colours and
 * charsets are written by name when a table has one, else as numbers. The tables mirror the
 * reader's, so the output reads back to the same values, and nothing is shared between calls.
 */
#include "rvfstylewriter.h"

#include "delphiwriter.h"

#include <QTextListFormat>

#include <algorithm>
#include <cmath>

namespace richtext::rvfstylewriter
{

namespace
{

// Delphi's names of colours, in the order its ColorToIdent looks them up.
const struct {
    // Only the standard named colours are listed, no system ones, so colour never writes a name
    // such as clWindow. Each value appears once, so the lookup is unambiguous.
    const char *name;
    quint32 bgr;
} colournames[] = {
    { "clBlack", 0x000000 },
    { "clMaroon", 0x000080 },
    { "clGreen", 0x008000 },
    { "clOlive", 0x008080 },
    { "clNavy", 0x800000 },
    { "clPurple", 0x800080 },
    { "clTeal", 0x808000 },
    { "clGray", 0x808080 },
    { "clSilver", 0xC0C0C0 },
    { "clRed", 0x0000FF },
    { "clLime", 0x00FF00 },
    { "clYellow", 0x00FFFF },
    { "clBlue", 0xFF0000 },
    { "clFuchsia", 0xFF00FF },
    { "clAqua", 0xFFFF00 },
    { "clWhite", 0xFFFFFF },
    { "clMoneyGreen", 0xC0DCC0 },
    { "clSkyBlue", 0xF0CAA6 },
    { "clCream", 0xF0FBFF },
    { "clMedGray", 0xA4A0A0 },
};

// The same names and numbers the reader's charset table uses. A charset not listed is written as
// its number.
const struct {
    const char *name;
    int charset;
} charsetnames[] = {
    { "ANSI_CHARSET", 0 },
    { "DEFAULT_CHARSET", 1 },
    { "SYMBOL_CHARSET", 2 },
    { "MAC_CHARSET", 77 },
    { "SHIFTJIS_CHARSET", 128 },
    { "HANGEUL_CHARSET", 129 },
    { "JOHAB_CHARSET", 130 },
    { "GB2312_CHARSET", 134 },
    { "CHINESEBIG5_CHARSET", 136 },
    { "GREEK_CHARSET", 161 },
    { "TURKISH_CHARSET", 162 },
    { "VIETNAMESE_CHARSET", 163 },
    { "HEBREW_CHARSET", 177 },
    { "ARABIC_CHARSET", 178 },
    { "BALTIC_CHARSET", 186 },
    { "RUSSIAN_CHARSET", 204 },
    { "THAI_CHARSET", 222 },
    { "EASTEUROPE_CHARSET", 238 },
    { "OEM_CHARSET", 255 },
};

quint32 bgrof(const QColor &c)
{
    // The inverse of the reader's frombgr, dropping alpha: QColor(255, 0, 0) gives 0x0000FF, which
    // is written as clRed.
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

// Pixels as the component keeps them: whole numbers.
qint64 pixels(double value)
{
    // The clamp keeps llround within range for huge or infinite values. Halves round away from
    // zero, so 12.5 gives 13.
    return std::llround(std::clamp(value, -100000.0, 100000.0));
}

void integerproperty(delphiwriter &w, const char *property, qint64 value, qint64 fallback)
{
    // A value equal to the component's default is left out, and the reader's fallback restores it.
    if (value == fallback)
        return;
    w.property(property);
    w.integer(value);
}

// The properties every style class begins with (TCustomRVInfo).
void common(delphiwriter &w, const QString &name, int base)
{
    // A derived style (base 0 or more) carries BaseStyleNo and Standard false around its name. A
    // base of -1 writes only the name.
    if (base >= 0) {
        w.property("BaseStyleNo");
        w.integer(base);
    }
    w.property("StyleName");
    w.string(name);
    // Styles made from another by a change of look are not standard ones, as the
    // component's own are when it makes them.
    if (base >= 0) {
        w.property("Standard");
        w.boolean(false);
    }
}

QByteArray levelformat(int level)
{
    // Level 0 gives "%0:s." and level 2 gives "%2:s.": the level's placeholder followed by a dot.
    return QByteArray("%") + QByteArray::number(level) + ":s.";
}

} // namespace

void colour(delphiwriter &w, const char *property, const QColor &c)
{
    // The property name is written first, then either an identifier or the unsigned BGR number.
    // Callers here pass only valid colours.
    w.property(property);
    const quint32 bgr = bgrof(c);
    for (const auto &n : colournames) {
        if (n.bgr == bgr) {
            w.ident(n.name);
            return;
        }
    }
    w.integer(bgr);
}

qint32 tcolor(const QColor &colour)
{
    // An invalid colour gives 0x1FFFFFFF, the value the reader turns back into no colour.
    return colour.isValid() ? qint32(bgrof(colour)) : 0x1FFFFFFF;
}

QByteArray textstyles(const QVector<textstyle> &styles)
{
    delphiwriter w;
    w.begincollection();
    for (const textstyle &t : styles) {
        w.beginitem();
        common(w, t.name, t.base);
        // Charset 1 (DEFAULT_CHARSET) is the default and is omitted.
        if (t.charset != 1) {
            w.property("Charset");
            const auto named = std::find_if(std::begin(charsetnames), std::end(charsetnames),
                [&](const auto &n) { return n.charset == t.charset; });
            if (named != std::end(charsetnames))
                w.ident(named->name);
            else
                w.integer(t.charset);
        }
        w.property("FontName");
        w.string(t.font);
        // Only whole points are written, and SizeDouble never is, so 12.5 points is stored as 13;
        // a size of 10 is omitted.
        integerproperty(w, "Size", std::llround(t.size), 10);
        // An empty set is left out, which the reader takes as every flag off.
        QList<QByteArray> style;
        if (t.bold)
            style.append("fsBold");
        if (t.italic)
            style.append("fsItalic");
        if (t.underline)
            style.append("fsUnderline");
        if (t.strikeout)
            style.append("fsStrikeOut");
        if (!style.isEmpty()) {
            w.property("Style");
            w.set(style);
        }
        if (t.colour.isValid())
            colour(w, "Color", t.colour);
        if (t.background.isValid())
            colour(w, "BackColor", t.background);
        QList<QByteArray> styleex;
        if (t.overline)
            styleex.append("rvfsOverline");
        if (t.allcaps)
            styleex.append("rvfsAllCaps");
        if (!styleex.isEmpty()) {
            w.property("StyleEx");
            w.set(styleex);
        }
        if (t.jump) {
            w.property("Jump");
            w.boolean(true);
        }
        if (t.valign != 0) {
            w.property("SubSuperScriptType");
            w.ident(t.valign > 0 ? "rvsssSuperScript" : "rvsssSubscript");
        }
        if (t.unicode) {
            w.property("Unicode");
            w.boolean(true);
        }
        w.enditem();
    }
    w.endcollection();
    return w.bytes;
}

QByteArray parastyles(const QVector<parastyle> &styles)
{
    delphiwriter w;
    w.begincollection();
    for (const parastyle &p : styles) {
        w.beginitem();
        common(w, p.name, p.base);
        integerproperty(w, "FirstIndent", pixels(p.firstindent), 0);
        integerproperty(w, "LeftIndent", pixels(p.leftindent), 0);
        integerproperty(w, "RightIndent", pixels(p.rightindent), 0);
        integerproperty(w, "SpaceBefore", pixels(p.spacebefore), 0);
        integerproperty(w, "SpaceAfter", pixels(p.spaceafter), 0);
        // Only the horizontal bits count. Center is tested before justify and then right, and left
        // is the default and is not written.
        const Qt::Alignment a = p.alignment & Qt::AlignHorizontal_Mask;
        if (a & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify)) {
            w.property("Alignment");
            w.ident(a & Qt::AlignHCenter   ? "rvaCenter"
                    : a & Qt::AlignJustify ? "rvaJustify"
                                           : "rvaRight");
        }
        if (p.background.isValid())
            colour(w, "Background.Color", p.background);
        // 100 percent is the default and is omitted.
        integerproperty(w, "LineSpacing", p.linespacing, 100);
        // Tabs is written even when empty. Each tab writes its Position, and a left tab omits
        // Align.
        w.property("Tabs");
        w.begincollection();
        for (const QTextOption::Tab &t : p.tabs) {
            w.beginitem();
            if (t.type == QTextOption::RightTab || t.type == QTextOption::CenterTab) {
                w.property("Align");
                w.ident(t.type == QTextOption::RightTab ? "rvtaRight" : "rvtaCenter");
            }
            w.property("Position");
            w.integer(pixels(t.position));
            w.enditem();
        }
        w.endcollection();
        w.enditem();
    }
    w.endcollection();
    return w.bytes;
}

QByteArray liststyles(const QVector<liststyle> &lists)
{
    delphiwriter w;
    w.begincollection();
    for (const liststyle &list : lists) {
        w.beginitem();
        // List styles never have a base, so only the name is written, and an empty name becomes
        // "List Style".
        common(w, list.name.isEmpty() ? QStringLiteral("List Style") : list.name, -1);
        w.property("Levels");
        w.begincollection();
        for (int level = 0; level < list.levels.size(); ++level) {
            w.beginitem();
            const char *type = nullptr;
            // A disc, or any style not listed, writes no ListType, which the reader reads back as
            // a disc.
            switch (list.levels[level]) {
            case QTextListFormat::ListDecimal:
                type = "rvlstDecimal";
                break;
            case QTextListFormat::ListLowerAlpha:
                type = "rvlstLowerAlpha";
                break;
            case QTextListFormat::ListUpperAlpha:
                type = "rvlstUpperAlpha";
                break;
            case QTextListFormat::ListLowerRoman:
                type = "rvlstLowerRoman";
                break;
            case QTextListFormat::ListUpperRoman:
                type = "rvlstUpperRoman";
                break;
            default:
                break; // a bullet, the default
            }
            if (type) {
                w.property("ListType");
                w.ident(type);
            }
            // Text at one indent step a level, as Qt shows lists; the marker hangs before it.
            integerproperty(w, "LeftIndent", 40 * (level + 1), 0);
            integerproperty(w, "FirstIndent", 0, 10);
            integerproperty(w, "MarkerIndent", 40 * level + 16, 0);
            if (type) {
                // A number takes the pattern "1.", in hex of its ANSI text.
                w.property("FormatStringCode");
                w.string(QString::fromLatin1(levelformat(level).toHex().toUpper()));
            }
            w.enditem();
        }
        w.endcollection();
        w.enditem();
    }
    w.endcollection();
    return w.bytes;
}

QByteArray layout(const QMargins &margins)
{
    // Two 32-bit words come first, the version 0 and then 25, followed by six words: the margins
    // clamped to 0..10000 in the order left, right, top, bottom, and two zeros. A NUL ends the
    // body. That makes 33 bytes, and the body is prefixed by its own length.
    QByteArray body = le32(0) + le32(25);
    for (int m : { margins.left(), margins.right(), margins.top(), margins.bottom(), 0, 0 })
        body += le32(std::clamp(m, 0, 10000));
    body += '\0';
    return le32(qint32(body.size())) + body;
}

} // namespace richtext::rvfstylewriter
