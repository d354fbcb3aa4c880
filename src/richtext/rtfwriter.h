#pragma once

#include <QByteArray>

class QTextDocument;

namespace richtext {

// Writes a QTextDocument as RTF (Windows-1252 with \u for the rest): text styles as
// character styles \cs(10 + n) so their numbers survive, links as HYPERLINK fields,
// pictures as PNG or JPEG, lists, tables with merged cells and cell borders, and the
// document background.
class rtfwriter
{
public:
    static QByteArray write(const QTextDocument &doc);
};

} // namespace richtext
