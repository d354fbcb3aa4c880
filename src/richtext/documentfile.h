#pragma once

#include <QString>

class QTextCursor;
class QTextDocument;

// Rich-text documents on disk: opening RVF, RTF or plain text by content, saving RTF
// safely, exporting HTML, and pictures read from files.
namespace richtext {

enum class fileformat { rvf, rtf, text };

// Replaces `doc` with the file's content. `error` gets a Dutch message naming the file;
// on failure `doc` is left as it was.
bool openfile(const QString &path, QTextDocument *doc, fileformat *format, QString *error);
// Saves as RTF; the old file stays whole when the write fails.
bool savertf(const QTextDocument &doc, const QString &path, QString *error);
bool exporthtml(const QTextDocument &doc, const QString &path, QString *error);
// The name proposed by "save as": a document opened from anything but RTF is saved as RTF
// beside it ("Brief.rvf" -> "Brief.rtf"); a new document gets "Untitled.rtf".
QString proposedsavename(const QString &openedpath);
// Inserts the picture in `path` at the cursor; false with `error` when it is no picture.
bool insertpicturefile(QTextCursor &cursor, const QString &path, QString *error);

} // namespace richtext
