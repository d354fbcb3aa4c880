#pragma once

#include <QString>

class QTextDocument;

namespace richtext {

// The text of a document for reading in a terminal: paragraphs and line breaks as new lines,
// table cells separated by tabs and rows by new lines, pictures left out.
QString plaintext(const QTextDocument &doc);

} // namespace richtext
