#pragma once

#include "editorstylesheet.h"

#include <QByteArray>
#include <QStringList>

class QTextDocument;

namespace richtext
{

// Writes a QTextDocument as RVF in the form the legacy editor's files have: binary mode,
// string tags, the background, text, paragraph and list styles and the layout, then the
// items. Each run keeps its text-style number: a run that looks as its style is written in
// it; one with a look of its own gets a style made from it (as the component makes one when
// text is restyled), which reads back under the same number. Paragraphs likewise.
class rvfwriter
{
public:
    // `sheet` gives the styles' looks when the document does not bring the sheet of the
    // block it was read from. `warnings` gets a Dutch line for each kind of thing that RVF
    // cannot hold and was left out; nothing is written wrongly.
    static QByteArray write(const QTextDocument &doc, QStringList *warnings = nullptr,
        const editorstylesheet &sheet = editorstylesheet::editor());
};

} // namespace richtext
