#pragma once

#include <QByteArray>

class QTextDocument;

namespace richtext {

// Reads RTF into a QTextDocument: text in its code pages, character and paragraph formats,
// styles (numbers kept as format properties), links, pictures, lists and tables. Bounded by its
// input and iterative, so any bytes are safe to give it.
class rtfreader
{
public:
    // Appends what it reads to `doc` (normally empty). Returns false when the bytes do not
    // start as RTF; damaged RTF still gives everything read up to the damage.
    static bool read(const QByteArray &bytes, QTextDocument *doc);

    static bool looksrtf(const QByteArray &bytes);
};

} // namespace richtext
