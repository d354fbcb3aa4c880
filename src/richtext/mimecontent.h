#pragma once

#include <QStringList>

#include <memory>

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

// What a copy or drag of the cursor's selection puts on the clipboard: RTF with its
// pictures, HTML and plain text, so that pictures and styles arrive in any of our editors.
std::unique_ptr<QMimeData> mimedatafromselection(const QTextCursor &selection);

// Our own clipboard name for RVF.
inline constexpr char rvfmimetype[] = "application/x-routello-rvf";

} // namespace richtext
