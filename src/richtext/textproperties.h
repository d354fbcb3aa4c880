#pragma once

#include <QTextFormat>

// Properties that the rich-text layer keeps on Qt formats, defined once here.
namespace richtext {

// Text-style number of a run (QTextCharFormat): the index into the style sheet that RVF and the
// editor use; RTF keeps it as a character style. Absent means style 0.
constexpr int textstyleproperty = QTextFormat::UserProperty + 1;

// Paragraph-style number of a block (QTextBlockFormat). Absent means style 0.
constexpr int parastyleproperty = QTextFormat::UserProperty + 2;

// The names of the text and paragraph styles a document was read with (QStringList), kept
// as dynamic properties on the QTextDocument so a writer can name the styles again.
constexpr const char textstylenamesproperty[] = "routello.textstylenames";
constexpr const char parastylenamesproperty[] = "routello.parastylenames";
// The whole style sheet an RVF block brought (an editorstylesheet), so that writing RVF again
// gives its styles back as they were.
constexpr const char stylesheetproperty[] = "routello.stylesheet";

// Text style number of a run; 0 when the run carries none.
inline int textstyleof(const QTextFormat &format)
{
    return format.hasProperty(textstyleproperty) ? format.intProperty(textstyleproperty) : 0;
}

} // namespace richtext
