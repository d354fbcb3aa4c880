/*
 * Builds one QTextDocument through a single cursor, with chained calls that take their formats
 * from the editor's style sheet. `m_fresh` marks whether the cursor's block is still unused, so
 * that paragraph() fills that block instead of inserting a new one. table() leaves the cursor in
 * the block after the table and sets `m_fresh` again. store, rtf and rvf hand the finished
 * document to the project's writers.
 */
#include "itemtextbuilder.h"

#include "examplefiles.h"
#include "richtext/itemtext.h"
#include "richtext/rtfwriter.h"
#include "richtext/rvfwriter.h"
#include "richtext/textcommands.h"

#include <QTextTable>
#include <QUrl>

itemtextbuilder::itemtextbuilder()
    : m_sheet(richtext::editorstylesheet::editor())
    , m_cursor(&m_doc)
{
    // The document's own font is the normal style's, whatever the system's default is.
    m_doc.setDefaultFont(m_sheet.charformat(normal).font());
}

itemtextbuilder &itemtextbuilder::paragraph(bool centred)
{
    const QTextBlockFormat format = m_sheet.blockformat(centred ? 1 : 0);
    // The first paragraph, and the first after a table, reuse the empty block the cursor already
    // stands in. This keeps the text from starting with a blank paragraph.
    if (m_fresh)
        m_cursor.setBlockFormat(format);
    else
        m_cursor.insertBlock(format, m_sheet.charformat(normal));
    // Resets the block's character format so that an empty paragraph also carries the normal
    // style.
    m_cursor.setBlockCharFormat(m_sheet.charformat(normal));
    m_fresh = false;
    return *this;
}

itemtextbuilder &itemtextbuilder::run(const QString &text, style s)
{
    m_cursor.insertText(text, m_sheet.charformat(s));
    return *this;
}

itemtextbuilder &itemtextbuilder::link(const QString &text, const QString &target)
{
    richtext::insertlink(m_cursor, text, target, m_sheet.charformat(jump));
    return *this;
}

itemtextbuilder &itemtextbuilder::picture(const QImage &image)
{
    // Pictures are numbered plaatje-1, plaatje-2 and so on. The image format's name must match the
    // resource URL for the PNG bytes to be found.
    const QString name = QStringLiteral("plaatje-%1").arg(++m_pictures);
    m_doc.addResource(QTextDocument::ImageResource, QUrl(name), picturefile(image, "PNG"));
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(image.width());
    format.setHeight(image.height());
    m_cursor.insertImage(format);
    return *this;
}

itemtextbuilder &itemtextbuilder::bullets(const QStringList &lines)
{
    int first = -1;
    for (const QString &text : lines) {
        paragraph();
        // Remembers where the first new paragraph starts, for the selection below.
        if (first < 0)
            first = m_cursor.block().position();
        run(text);
    }
    // An empty list of lines adds nothing and toggles no list.
    if (first < 0)
        return *this;
    QTextCursor selection(&m_doc);
    selection.setPosition(first);
    // The selection runs from the first new paragraph to the end of the last one, so every line
    // becomes a bullet.
    selection.setPosition(m_cursor.position(), QTextCursor::KeepAnchor);
    richtext::togglelist(selection, richtext::listkind::bullets);
    return *this;
}

itemtextbuilder &itemtextbuilder::table(const QList<QStringList> &rows)
{
    paragraph();
    // The column count comes from the first row. For example, rows {{"a","b"},{"c"}} make a 2x2
    // grid: value(c) leaves cell (1,1) empty, and extra entries in longer rows are dropped.
    const int columns = rows.isEmpty() ? 0 : int(rows.first().size());
    QTextTable *grid = richtext::inserttable(m_cursor, int(rows.size()), columns);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columns; ++c)
            grid->cellAt(r, c).firstCursorPosition().insertText(
                rows.at(r).value(c), m_sheet.charformat(r == 0 ? heading : normal));
    // On after the table, in the paragraph Qt keeps below it.
    m_cursor = grid->lastCursorPosition();
    // With `m_fresh` set, the next paragraph() reuses this block rather than adding a second one.
    m_cursor.movePosition(QTextCursor::NextBlock);
    m_fresh = true;
    return *this;
}

void itemtextbuilder::store(tstarter *item) const
{
    richtext::storeitemtext(m_doc, item);
}

QByteArray itemtextbuilder::rtf() const
{
    return richtext::rtfwriter::write(m_doc);
}

QByteArray itemtextbuilder::rvf() const
{
    return richtext::rvfwriter::write(m_doc, nullptr, m_sheet);
}
