#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace richtext {

// Writes a QTextDocument as a stand-alone HTML page in UTF-8: links with their targets,
// pictures embedded as data addresses, lists, tables with merged cells and cell borders, the
// document background.
class htmlwriter
{
public:
    static QByteArray write(const QTextDocument &doc, const QString &title = QString());
};

} // namespace richtext
