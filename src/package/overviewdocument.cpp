/*
 * Builds the overview as one QTextDocument: plain paragraphs styled from an editor style sheet,
 * and stored RVF or RTF blocks copied in after them. That document is then turned into UTF-8 plain
 * text or an HTML page. Both outputs go through writeoverview with the rvfwindow sheet, so the
 * text and the HTML hold the same content.
 */
#include "overviewdocument.h"

#include "richtext/documentcopy.h"
#include "richtext/editorstylesheet.h"
#include "richtext/htmlwriter.h"
#include "richtext/itemtext.h"
#include "richtext/plaintext.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace
{

// Whether `doc` holds nothing yet, so the first paragraph takes its one empty block.
bool isblank(const QTextDocument &doc)
{
    // An empty block has length 1 for its separator; a list or a child frame counts as content
    // even without text.
    return doc.blockCount() == 1 && doc.firstBlock().length() <= 1
        && doc.firstBlock().textList() == nullptr && doc.rootFrame()->childFrames().isEmpty();
}

} // namespace

void writeoverview(const QList<overviewentry> &entries, const richtext::editorstylesheet &sheet,
    QTextDocument *doc)
{
    QTextCursor cursor(doc);
    // One edit block makes the whole append a single undo step.
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    bool blank = isblank(*doc);
    for (const overviewentry &entry : entries) {
        if (entry.what == overviewentry::paragraph) {
            // In an empty document, the first entry reformats the existing empty block instead of
            // adding another, which would leave an empty first line.
            if (blank)
                cursor.setBlockFormat(sheet.blockformat(0));
            else
                cursor.insertBlock(sheet.blockformat(0));
            // Setting the block's char format as well keeps an empty entry in its text style.
            cursor.setBlockCharFormat(sheet.charformat(entry.textstyle));
            cursor.insertText(entry.text, sheet.charformat(entry.textstyle));
            blank = false;
            continue;
        }
        QTextDocument source;
        // A record that fails to load is skipped and leaves blank as it was, so a following
        // paragraph can still take the empty block.
        if (!richtext::loadblock(entry.bytes, entry.isrtf, &source))
            continue;
        if (!blank)
            cursor.insertBlock(sheet.blockformat(0));
        richtext::insertdocument(cursor, &source);
        // Moving back to the end makes the next entry follow whatever was just inserted.
        cursor.movePosition(QTextCursor::End);
        blank = false;
    }
    cursor.endEditBlock();
}

QByteArray overviewtext(const QList<overviewentry> &entries)
{
    QTextDocument doc;
    writeoverview(entries, richtext::editorstylesheet::rvfwindow(), &doc);
    QString text = richtext::plaintext(doc);
    // Only non-empty text that lacks a final newline gets one, so an empty overview stays empty.
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    return text.toUtf8();
}

QByteArray overviewhtml(const QList<overviewentry> &entries, const QString &title)
{
    QTextDocument doc;
    writeoverview(entries, richtext::editorstylesheet::rvfwindow(), &doc);
    return richtext::htmlwriter::write(doc, title);
}
