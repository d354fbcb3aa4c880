/*
 * Moves rich text between QTextDocuments together with the image resources its picture runs name,
 * since a fragment carries only those names. imagesof scans every fragment for image formats and
 * selectrun turns a found run back into a selection. insertdocument uses both to give the source's
 * pictures fresh names before inserting it, so existing pictures in the target are never
 * overwritten. replacedocument rebuilds a target from a source with undo switched off, then
 * restores paragraph formats and document properties that a fragment drops. insertplaintext
 * filters characters before inserting, and copyselection copies a selection plus the pictures it
 * names.
 */
#include "documentcopy.h"

#include "textproperties.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QUuid>
#include <QUrl>
#include <QVector>

namespace richtext {

namespace {

// The fixed prefix plus a random UUID gives a resource name that will not, in practice, collide
// with a picture the target already holds.
QString freshpicturename()
{
    return QStringLiteral("routello-picture-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// An invalid QVariant in the result means the document has no picture stored under that name;
// callers test isValid() for this.
QVariant picture(const QTextDocument &doc, const QString &name)
{
    return doc.resource(QTextDocument::ImageResource, QUrl(name));
}

} // namespace

QVector<imagerun> imagesof(const QTextDocument &doc)
{
    QVector<imagerun> images;
    // Blocks and their fragments are walked in order, so the runs come out by ascending position,
    // which insertdocument relies on when it walks them backwards.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // The fragment's length is kept rather than assumed to be one, because neighbouring
            // picture characters with an identical format can share a fragment.
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                images.append({fragment.position(), fragment.length(), fragment.charFormat().toImageFormat()});
        }
    }
    return images;
}

QTextCursor selectrun(QTextDocument *doc, const imagerun &run)
{
    QTextCursor c(doc);
    // Setting the position first and then moving with KeepAnchor selects exactly [position,
    // position + length).
    c.setPosition(run.position);
    c.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
    return c;
}

// The source is edited in place: its picture formats are renamed and pictures without a resource
// are removed, so only a document the caller can discard should be passed.
void insertdocument(QTextCursor &cursor, QTextDocument *source)
{
    QTextDocument *target = cursor.document();
    // Maps an old picture name to its fresh one, so several runs showing the same picture share a
    // single new resource: two runs named "a" cause one addResource call and both get the same
    // fresh name.
    QHash<QString, QString> renamed;
    const QVector<imagerun> images = imagesof(*source);
    // From the end, so removing a run leaves the positions of the others as they were.
    for (auto it = images.crbegin(); it != images.crend(); ++it) {
        const QString name = it->format.name();
        QString fresh = renamed.value(name);
        // An empty value means this name has not been renamed yet.
        if (fresh.isEmpty()) {
            const QVariant resource = picture(*source, name);
            if (!resource.isValid()) {
                // Removing the run, not just skipping it, keeps a picture with no data out of the
                // target.
                selectrun(source, *it).removeSelectedText();
                continue;
            }
            fresh = freshpicturename();
            target->addResource(QTextDocument::ImageResource, QUrl(fresh), resource);
            renamed.insert(name, fresh);
        }
        QTextImageFormat format = it->format;
        format.setName(fresh);
        // The whole format is replaced; only the name differs from the run's own format.
        selectrun(source, *it).setCharFormat(format);
    }
    // The edit block makes the insertion, including the replacement of any selection, a single
    // undo step.
    cursor.beginEditBlock();
    cursor.insertFragment(QTextDocumentFragment(source));
    cursor.endEditBlock();
}

void replacedocument(QTextDocument *target, const QTextDocument &source)
{
    // Remembered so the document's undo setting is the same afterwards; only the history is lost.
    const bool undo = target->isUndoRedoEnabled();
    // Switching undo off empties the history, which would otherwise lead back into a
    // document that is gone.
    target->setUndoRedoEnabled(false);
    target->clear();
    // Pictures keep their own names here, since the fragment inserted below still refers to them
    // by those names.
    for (const imagerun &run : imagesof(source)) {
        const QVariant resource = picture(source, run.format.name());
        if (resource.isValid())
            target->addResource(QTextDocument::ImageResource, QUrl(run.format.name()), resource);
    }
    QTextCursor cursor(target);
    cursor.insertFragment(QTextDocumentFragment(&source));
    // A fragment keeps neither the first paragraph's format nor the style of an empty
    // paragraph; the paragraphs of the text itself (not of table cells, whose first
    // paragraph's character format is the cell's) get theirs again.
    if (target->blockCount() == source.blockCount()) {
        // Blocks are paired one to one only when the counts match, as checked above; with any
        // other count the formats are left as the fragment made them.
        QTextBlock s = source.begin();
        for (QTextBlock t = target->begin(); t.isValid() && s.isValid(); t = t.next(), s = s.next()) {
            QTextCursor c(t);
            // Blocks inside a table cell or another frame are skipped, as the comment above
            // explains.
            if (c.currentFrame() != target->rootFrame())
                continue;
            QTextBlockFormat blockformat = s.blockFormat();
            // The object index ties a block to an object of its own document, such as a list, so
            // the target's index is kept before the formats are compared.
            blockformat.setObjectIndex(t.blockFormat().objectIndex());
            // The format is set only when it differs, leaving blocks that already match untouched.
            if (blockformat != t.blockFormat())
                c.setBlockFormat(blockformat);
            QTextCharFormat charformat = s.charFormat();
            charformat.setObjectIndex(t.charFormat().objectIndex());
            if (charformat != t.charFormat())
                c.setBlockCharFormat(charformat);
        }
    }
    // The root frame's format carries the document background.
    target->rootFrame()->setFrameFormat(source.rootFrame()->frameFormat());
    // The style name lists travel as document properties, which a fragment does not carry.
    target->setProperty(textstylenamesproperty, source.property(textstylenamesproperty));
    target->setProperty(parastylenamesproperty, source.property(parastylenamesproperty));
    target->setProperty(stylesheetproperty, source.property(stylesheetproperty));
    target->setUndoRedoEnabled(undo);
    // The rebuilt document counts as unchanged, as one just opened.
    target->setModified(false);
}

// Line ends are normalised: "a\r\nb\rc" becomes "a\nb\nc", because a CR before an LF is dropped
// and a lone CR turns into an LF. Control characters other than tab, DEL and the listed code
// points are removed.
bool insertplaintext(QTextCursor &cursor, const QString &text, const QTextCharFormat &format)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u == '\r') {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                continue;
            cleaned.append(QLatin1Char('\n'));
        } else if (u == '\n' || u == QChar::ParagraphSeparator) {
            cleaned.append(QLatin1Char('\n'));
        } else if (u == 0xFDD0 || u == 0xFDD1 || u == QChar::ObjectReplacementCharacter || u == 0xFEFF
                   || (u < 0x20 && u != '\t') || u == 0x7F) {
            continue;
        } else {
            cleaned.append(text.at(i));
        }
    }
    // Input made only of removed characters, such as "\x01\x02", inserts nothing and reports
    // false.
    if (cleaned.isEmpty())
        return false;
    // insertText turns each '\n' into a new paragraph.
    cursor.insertText(cleaned, format);
    return true;
}

// The target must start empty, because every picture found in it afterwards is looked up in the
// selection's document; names stay unchanged, since the inserted fragment refers to them.
void copyselection(const QTextCursor &selection, QTextDocument *target)
{
    QTextCursor cursor(target);
    cursor.insertFragment(selection.selection());
    const QTextDocument &source = *selection.document();
    for (const imagerun &run : imagesof(*target)) {
        const QVariant resource = picture(source, run.format.name());
        if (resource.isValid())
            target->addResource(QTextDocument::ImageResource, QUrl(run.format.name()), resource);
    }
}

} // namespace richtext
