#pragma once

#include <QByteArray>
#include <QString>

class QTextCursor;
class QTextDocument;

// Rich-text documents on disk: opening RVF, RTF or plain text by content, saving RTF
// safely, exporting HTML, and pictures read from files.
namespace richtext {

enum class fileformat { rvf, rtf, text };

// Files and pasted data larger than this are not read.
constexpr qint64 maxdocumentbytes = 64LL * 1024 * 1024;

// Reads RTF or RVF by content into `doc` (normally empty). Bytes count as RVF only when
// their first line is a record header of integers, so text that starts with a number
// ("12 appels") stays text. False for anything else.
// `damaged` tells whether RVF reading stopped at damage (the document is not all the file
// holds).
bool readrichtext(const QByteArray &bytes, QTextDocument *doc, fileformat *format = nullptr,
    bool *damaged = nullptr);

// The bytes as text: UTF-8 (also with a byte-order mark), UTF-16 with a byte-order mark,
// else Windows-1252. False for binary data.
bool decodetext(const QByteArray &bytes, QString *text);

// Replaces `doc` with the file's content, unmodified and without undo history. `error` gets
// a Dutch message naming the file; on failure `doc` is left as it was.
bool openfile(const QString &path, QTextDocument *doc, fileformat *format, QString *error,
    bool *damaged = nullptr);
// Inserts the file's content (RVF, RTF or text, as openfile reads it) at the cursor as one
// undo step; `error` as for openfile.
bool insertdocumentfile(QTextCursor &cursor, const QString &path, QString *error);
// Saves as RTF; the old file stays whole when the write fails.
bool savertf(const QTextDocument &doc, const QString &path, QString *error);
bool exporthtml(const QTextDocument &doc, const QString &path, QString *error);
// The name proposed by "save as": a document opened from RVF or RTF keeps its name, one
// opened from anything else is saved as RVF beside it ("notities.txt" -> "notities.rvf"); a
// new document gets "Untitled.rvf", as the component proposes.
QString proposedsavename(const QString &openedpath);
// Reads a file of at most maxdocumentbytes; `error` names the file when it is no plain file,
// cannot be read or is larger.
bool readbounded(const QString &path, QByteArray *bytes, QString *error);
// Inserts the picture in `path` at the cursor; false with `error` when it is no picture.
bool insertpicturefile(QTextCursor &cursor, const QString &path, QString *error);
// A picture from its file bytes at the cursor, by the readers' picture rules (bounded; JPEG, PNG
// and BMP kept as they are, anything else stored as PNG). False when it is no picture.
bool insertpicturebytes(QTextCursor &cursor, const QByteArray &bytes);

} // namespace richtext
