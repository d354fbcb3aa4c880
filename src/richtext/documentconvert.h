#pragma once

#include "editorstylesheet.h"

#include <QString>
#include <QStringList>

class QTextDocument;

// Rich-text files in the format their name says: what the RVF editor window saves and what
// `routello convert` reads and writes, in one place.
namespace richtext
{

enum class namedformat { none, rvf, rtf, html, text };

// The format the extension of `path` names (any case): .rvf, .rtf, .htm or .html, .txt.
namedformat formatofname(const QString &path);

// Reads an RVF, RTF, HTML or text file into `doc`: HTML by its extension or its first tag,
// the rest by content. `damaged` tells whether an RVF file was read only up to damage.
// HTML is taken as pasted HTML is: pictures only from data addresses inside it.
bool readdocumentfile(const QString &path, QTextDocument *doc, bool *damaged, QString *error);

// Writes `doc` in the format the extension of `path` names, through the safe write path (a
// failed write keeps the old file). RVF takes the styles' looks from `sheet` when the document
// brings no sheet of its own; `warnings` gets what RVF cannot hold. False with a Dutch
// `error` for a name of no known format or a failed write.
bool writedocumentfile(const QTextDocument &doc, const QString &path, const editorstylesheet &sheet,
    QStringList *warnings, QString *error);

// Whether `path` is an existing file that our reader reads as damaged RVF: such a file is
// never overwritten without the author's word.
bool isdamagedrvf(const QString &path);

// Reads `in` and writes it to `out` in the format `out` names. Refuses to write over a damaged
// RVF file (`in` itself, or `out`). False with a Dutch `error`.
bool convertdocument(const QString &in, const QString &out, QStringList *warnings, QString *error);

} // namespace richtext
