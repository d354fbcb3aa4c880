/*
 * Builds the two fixed style sheets and turns a style number into a Qt character or block format.
 * editor() and rvfwindow() make each style by copying an earlier one and changing a few fields, so
 * unchanged fields carry over from the copy. The order of the vectors defines the style numbers.
 * charformat and blockformat look up style n, use style 0 for a number out of range, and tag the
 * result with the style's number, or with its base when the base is lower, through a format
 * property; style 0 gets no tag.
 */
#include "editorstylesheet.h"

#include "textproperties.h"

#include <QFont>
#include <QTextListFormat>

namespace richtext {

editorstylesheet editorstylesheet::editor()
{
    editorstylesheet s;
    textstyle normal;
    normal.name = QStringLiteral("Normal text");
    // Copying normal passes its font and size on; heading changes only its name, weight and
    // colour.
    textstyle heading = normal;
    heading.name = QStringLiteral("Heading");
    heading.bold = true;
    heading.colour = QColor(0, 0, 255);
    // Copied from heading, so the subheading stays bold and changes only its name and colour.
    textstyle subheading = heading;
    subheading.name = QStringLiteral("Subheading");
    subheading.colour = QColor(0, 0, 128);
    textstyle keywords = normal;
    keywords.name = QStringLiteral("Keywords");
    keywords.italic = true;
    keywords.colour = QColor(128, 0, 0);
    textstyle jump1 = normal;
    jump1.name = QStringLiteral("Jump 1");
    jump1.underline = true;
    jump1.colour = QColor(0, 128, 0);
    jump1.jump = true;
    // Jump 2 is a copy of Jump 1, so both look alike and both are jumps; only the name differs.
    textstyle jump2 = jump1;
    jump2.name = QStringLiteral("Jump 2");
    // Position sets the number: 0 Normal text, 1 Heading, 2 Subheading, 3 Keywords, 4 Jump 1, 5
    // Jump 2.
    s.text = {normal, heading, subheading, keywords, jump1, jump2};
    parastyle left;
    left.name = QStringLiteral("Paragraph Style");
    parastyle centred;
    centred.name = QStringLiteral("Centered");
    centred.alignment = Qt::AlignHCenter;
    s.para = {left, centred};
    s.background = QColor(255, 255, 0);
    return s;
}

editorstylesheet editorstylesheet::rvfwindow()
{
    editorstylesheet s;
    textstyle normal;
    normal.name = QStringLiteral("Normal");
    textstyle fuchsia = normal;
    fuchsia.name = QStringLiteral("Font Style");
    fuchsia.colour = QColor(255, 0, 255);
    // Copied from fuchsia with its name, so styles 1 and 2 are both called "Font Style" and differ
    // only in colour.
    textstyle blue = fuchsia;
    blue.colour = QColor(0, 0, 255);
    s.text = {normal, fuchsia, blue};
    parastyle left;
    left.name = QStringLiteral("Left");
    parastyle plain;
    plain.name = QStringLiteral("Paragraph Style");
    // Left tab stops an inch apart, past the ruler's default half-inch steps.
    parastyle tabbed = plain;
    for (double inches : {1.0, 2.0, 3.0})
        tabbed.tabs.append(QTextOption::Tab(inches * 96, QTextOption::LeftTab));
    // The numbers are 0 Left, 1 tabbed, 2 and 3 plain; the tabbed style shares plain's name.
    s.para = {left, tabbed, plain, plain};
    // What the bullet and numbering buttons make.
    const QString list = QStringLiteral("List Style");
    // List 0 is a disc bullet list and list 1 a decimal numbered list; both share one name.
    s.lists = {{list, {QTextListFormat::ListDisc}}, {list, {QTextListFormat::ListDecimal}}};
    return s;
}

QStringList editorstylesheet::textstylenames() const
{
    QStringList names;
    for (const textstyle &t : text)
        names.append(t.name);
    return names;
}

QStringList editorstylesheet::parastylenames() const
{
    QStringList names;
    for (const parastyle &p : para)
        names.append(p.name);
    return names;
}

QTextCharFormat editorstylesheet::charformat(int n) const
{
    QTextCharFormat f;
    // A missing number falls back to style 0, and an empty sheet to a default textstyle; the style
    // is copied by value.
    const textstyle t = n >= 0 && n < text.size() ? text[n] : (text.isEmpty() ? textstyle() : text[0]);
    // Font family and size are always set, while the other attributes are set only when they
    // differ from plain text.
    f.setFontFamilies({t.font});
    f.setFontPointSize(t.size);
    if (t.bold)
        f.setFontWeight(QFont::Bold);
    if (t.italic)
        f.setFontItalic(true);
    if (t.underline)
        f.setFontUnderline(true);
    if (t.strikeout)
        f.setFontStrikeOut(true);
    if (t.overline)
        f.setFontOverline(true);
    if (t.allcaps)
        f.setFontCapitalization(QFont::AllUppercase);
    if (t.colour.isValid())
        f.setForeground(t.colour);
    if (t.background.isValid())
        f.setBackground(t.background);
    // A positive valign means superscript and a negative one subscript; zero leaves the alignment
    // unset.
    if (t.valign > 0)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (t.valign < 0)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // A derived style's runs belong to the style it was made from.
    const int number = t.base >= 0 && t.base < n ? t.base : n;
    // Number 0 is not stored, so plain text of style 0 carries no style property. A trace: n = 4
    // with base 1 stores 1; a base of -1, or one not below n, stores n itself.
    if (number > 0)
        f.setProperty(textstyleproperty, number);
    return f;
}

QTextBlockFormat editorstylesheet::blockformat(int n) const
{
    QTextBlockFormat f;
    const parastyle p = n >= 0 && n < para.size() ? para[n] : (para.isEmpty() ? parastyle() : para[0]);
    f.setAlignment(p.alignment);
    if (p.firstindent)
        f.setTextIndent(p.firstindent);
    if (p.leftindent)
        f.setLeftMargin(p.leftindent);
    if (p.rightindent)
        f.setRightMargin(p.rightindent);
    if (p.spacebefore)
        f.setTopMargin(p.spacebefore);
    if (p.spaceafter)
        f.setBottomMargin(p.spaceafter);
    // Line spacing is a percentage; 100 is the default and values under 50 are ignored.
    if (p.linespacing != 100 && p.linespacing >= 50)
        f.setLineHeight(p.linespacing, QTextBlockFormat::ProportionalHeight);
    if (!p.tabs.isEmpty())
        f.setTabPositions(p.tabs);
    if (p.background.isValid())
        f.setBackground(p.background);
    // The paragraph style number follows the same base rule as the text style number in
    // charformat.
    const int number = p.base >= 0 && p.base < n ? p.base : n;
    if (number > 0)
        f.setProperty(parastyleproperty, number);
    return f;
}

} // namespace richtext
