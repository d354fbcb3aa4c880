#pragma once

#include <QString>
#include <QTextFormat>
#include <QVector>

class QTextCursor;
class QTextDocument;

// Moving content between documents with its pictures: a fragment carries only the names of
// its pictures, the pictures themselves live in the document's resources.
namespace richtext {

// One picture in a document: where it stands and its format (which names the resource).
struct imagerun
{
    int position;
    int length;
    QTextImageFormat format;
};

// Every picture of `doc`, in document order.
QVector<imagerun> imagesof(const QTextDocument &doc);
// A cursor on `doc` that selects the picture.
QTextCursor selectrun(QTextDocument *doc, const imagerun &run);

// Inserts all of `source` at the cursor (replacing the selection) as one undo step. Its
// pictures are added to the cursor's document under new names, so they never replace a
// picture that is already there; a picture `source` has no resource for is left out.
void insertdocument(QTextCursor &cursor, QTextDocument *source);

// Makes `target` a copy of `source`: text, paragraph formats (also of empty paragraphs),
// pictures, the background and the style names the readers keep. Clears the undo history
// and the modified flag.
void replacedocument(QTextDocument *target, const QTextDocument &source);

// Plain text at the cursor in `format`: line ends become paragraphs, characters that would
// make structure in a document (frame marks, picture marks) or are no text are left out.
// False when nothing was left to insert.
bool insertplaintext(QTextCursor &cursor, const QString &text, const QTextCharFormat &format);

// The selected part of the cursor's document, with its pictures, into `target` (empty).
void copyselection(const QTextCursor &selection, QTextDocument *target);

} // namespace richtext
