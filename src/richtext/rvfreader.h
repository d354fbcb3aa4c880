#pragma once

#include "editorstylesheet.h"

#include <QByteArray>

class QTextDocument;

namespace richtext
{

// Reads an RVF block into a QTextDocument as the component reads it: text items (ANSI and
// UTF-16), paragraphs, line breaks, tabs, horizontal lines, links by tag, pictures, tables,
// checkpoints as anchors, the background colour and margins, and the block's own text and
// paragraph styles (else the given style sheet). Records it cannot show are skipped by their
// extent; it never reads past its input and keeps what it read before damage.
class rvfreader
{
public:
    // False when nothing in the bytes could be read as RVF. `damaged` tells whether reading
    // stopped at damage before the end, so that what was read is not all the block holds.
    static bool read(const QByteArray &bytes, QTextDocument *doc,
        const editorstylesheet &fallback = editorstylesheet::editor(), bool *damaged = nullptr);

    // Whether the bytes start like RVF: a line of integers.
    static bool looksrvf(const QByteArray &bytes);
};

} // namespace richtext
