#pragma once

#include <QStringList>

class QMimeData;
class QTextCharFormat;
class QTextCursor;

// What may be pasted or dropped into a rich-text editor, and how it arrives: RVF, RTF,
// HTML, pictures, web addresses, files and plain text, in that order of preference.
namespace richtext {

// The clipboard formats taken, best first.
QStringList acceptedmimetypes();
bool caninsert(const QMimeData &data);
// Inserts `data` at the cursor (replacing the selection). Links that arrive (dropped or
// pasted addresses, files) get `linkstyle`. False when nothing could be taken.
bool insertmimedata(QTextCursor &cursor, const QMimeData &data, const QTextCharFormat &linkstyle);

} // namespace richtext
