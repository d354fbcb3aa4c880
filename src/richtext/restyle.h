#pragma once

#include "editorstylesheet.h"

#include <QColor>
#include <QString>

class QTextDocument;

// The look changes of "Aanpassen font en achtergrond" on one document and on a style sheet.
namespace richtext
{

// What the author chose: which texts to restyle, the font name (empty: fonts stay) and the
// background colour, which is always given.
struct restylechoice {
    bool itemtexts = true; // "Tekstvenster"
    bool ontoptexts = true; // "On-top teksten"
    bool linkedguides = false; // "Gelinkte routelloen"
    QString fontname;
    QColor background;
};

// Every text style of `doc` gets `family` (when given): the runs, the empty paragraphs and the
// style sheet an RVF block brought, so the text stays in its styles when written as RVF again.
// The document gets `background`.
void restyledocument(QTextDocument *doc, const QString &family, const QColor &background);

// Every text style of `sheet` gets `family` when given and `colour` when valid.
void restylesheet(editorstylesheet &sheet, const QString &family, const QColor &colour);

// Every run and empty paragraph of `doc` gets the text colour `colour`.
void applyfontcolour(QTextDocument *doc, const QColor &colour);

} // namespace richtext
