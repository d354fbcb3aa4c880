#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

class QTextDocument;
class tstarter;

// What the windows do with item texts and rich-text files: load a block by its flag or any
// bytes by their content, store an edited document back as RTF, the empty-text rule, and
// the font and background adjustments.
namespace richtext {

// Loads a block as RTF when `isrtf`, else as RVF. A block whose bytes plainly are the other
// format (old guides mislabelled, RTF pasted as RVF) is read as what it is. False when the
// bytes are neither.
bool loadblock(const QByteArray &bytes, bool isrtf, QTextDocument *doc);

// Loads RTF or RVF by content.
bool loadbytes(const QByteArray &bytes, QTextDocument *doc);

// Loads a file by content. `error` gets a Dutch message naming the file.
bool loadfile(const QString &path, QTextDocument *doc, QString *error);

// The empty-text rule of the write-back: no items, or one item of style 0 with empty text.
// A single picture, a table, or an empty paragraph in another style is not empty.
bool isemptytext(const QTextDocument &doc);

// Write-back of an edited text into its item: not empty -> an RTF block with the flag set
// and `hasitemtext`; empty -> no block and `hasitemtext` cleared.
void storeitemtext(const QTextDocument &doc, tstarter *item);

// Sets the font of every run and of every empty paragraph's style to `family`.
void applyfontname(QTextDocument *doc, const QString &family);

// The document's background colour (the editor shows it behind the text).
void applybackground(QTextDocument *doc, const QColor &colour);

} // namespace richtext
