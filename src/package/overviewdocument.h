#pragma once

#include "model/overview.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace richtext
{
class editorstylesheet;
}

// Writes the overview's records after what `doc` holds: paragraphs in their text style of
// `sheet` with paragraph style 0, documents appended as paragraphs of their own. A document
// that is neither RVF nor RTF adds nothing.
void writeoverview(const QList<overviewentry> &entries, const richtext::editorstylesheet &sheet,
    QTextDocument *doc);

// The overview as the command-line tool prints it: a paragraph a line, or an HTML page.
QByteArray overviewtext(const QList<overviewentry> &entries);
QByteArray overviewhtml(const QList<overviewentry> &entries, const QString &title);
