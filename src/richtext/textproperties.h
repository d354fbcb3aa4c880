#pragma once

#include <QTextFormat>

// Properties that the rich-text layer keeps on Qt formats, defined once here.
namespace richtext {

// Text-style number of a run (QTextCharFormat): the index into the style sheet that RVF and the
// editor use; RTF keeps it as a character style. Absent means style 0.
constexpr int textstyleproperty = QTextFormat::UserProperty + 1;

// Paragraph-style number of a block (QTextBlockFormat). Absent means style 0.
constexpr int parastyleproperty = QTextFormat::UserProperty + 2;

// A checkpoint's tag (QString) and flags (int: 1 raise an event, 2 persistent), beside its name
// as the anchor name of the run it belongs to (QTextCharFormat). Absent: an empty tag, no flags.
constexpr int checkpointtagproperty = QTextFormat::UserProperty + 3;
constexpr int checkpointflagsproperty = QTextFormat::UserProperty + 4;
// Checkpoints that no run can carry, each as three properties: name (QString, maybe empty;
// absent: no checkpoint), tag and flags. One after the last item of a document (the root
// frame's QTextFrameFormat) or of a table cell (its QTextTableCellFormat); one of a paragraph
// without runs, an empty one or a horizontal line (the block's char format, apart from anchor
// names, which Qt hands on to the next paragraph).
constexpr int endcheckpointproperty = QTextFormat::UserProperty + 5;
constexpr int endcheckpointtagproperty = QTextFormat::UserProperty + 6;
constexpr int endcheckpointflagsproperty = QTextFormat::UserProperty + 7;
constexpr int paragraphcheckpointproperty = QTextFormat::UserProperty + 8;
constexpr int paragraphcheckpointtagproperty = QTextFormat::UserProperty + 9;
constexpr int paragraphcheckpointflagsproperty = QTextFormat::UserProperty + 10;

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
