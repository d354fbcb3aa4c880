#pragma once

#include "editorstylesheet.h"

#include <QByteArray>

class QTextDocument;

namespace richtext {

// Reads an RVF block into a QTextDocument as far as the format is known: the version line,
// text items (ANSI and Unicode), paragraphs, tabs, breaks, links by tag, pictures, and the
// block's own text and paragraph styles (else the given style sheet). Unknown records are
// skipped; the reader never reads past its input and keeps what it read before damage.
class rvfreader
{
public:
    // False when nothing in the bytes could be read as RVF.
    static bool read(const QByteArray &bytes, QTextDocument *doc,
                     const editorstylesheet &fallback = editorstylesheet::editor());

    // Whether the bytes start like RVF: a line of integers.
    static bool looksrvf(const QByteArray &bytes);
};

} // namespace richtext
