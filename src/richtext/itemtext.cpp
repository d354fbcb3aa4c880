/*
 * Connects stored item texts with QTextDocument. Bytes are recognised as RTF or RVF by their
 * content and handed to the matching reader; files are read with a size bound first. An edited
 * document is written back into the item as RTF, but only when isemptytext finds content. The font
 * and background helpers change the whole document in place: its runs, the formats of empty
 * paragraphs, the default font and the root frame.
 */
#include "itemtext.h"

#include "documentfile.h"
#include "rtfreader.h"
#include "rtfwriter.h"
#include "rvfreader.h"
#include "textproperties.h"

#include "model/tstarter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace richtext {

bool loadbytes(const QByteArray &bytes, QTextDocument *doc)
{
    if (rtfreader::looksrtf(bytes))
        return rtfreader::read(bytes, doc);
    if (rvfreader::looksrvf(bytes))
        return rvfreader::read(bytes, doc);
    return false;
}

bool loadblock(const QByteArray &bytes, bool isrtf, QTextDocument *doc)
{
    // A block flagged RTF whose bytes look like RVF and not RTF is read as RVF. Any other RTF
    // flag, or RTF-looking bytes, goes to rtfreader; only an RVF flag with non-RTF bytes reaches
    // rvfreader.
    if (isrtf && !rtfreader::looksrtf(bytes) && rvfreader::looksrvf(bytes))
        return rvfreader::read(bytes, doc);
    if (isrtf || rtfreader::looksrtf(bytes))
        return rtfreader::read(bytes, doc);
    return rvfreader::read(bytes, doc);
}

bool loadfile(const QString &path, QTextDocument *doc, QString *error)
{
    // Bounded: a device or a huge file never fills the memory.
    QByteArray bytes;
    if (!readbounded(path, &bytes, error))
        return false;
    if (!loadbytes(bytes, doc)) {
        *error = QStringLiteral("%1 is geen RTF- of RVF-bestand.").arg(path);
        return false;
    }
    return true;
}

bool isemptytext(const QTextDocument &doc)
{
    // More than one block, or any child frame such as a table, already counts as content.
    if (doc.blockCount() != 1 || !doc.rootFrame()->childFrames().isEmpty())
        return false;
    const QTextBlock block = doc.begin();
    // length() includes the block separator, so a length of 1 means no characters at all.
    if (block.length() > 1)
        return false;
    // The style is read from the block's own character format, which is where an empty paragraph
    // keeps it.
    return textstyleof(block.charFormat()) == 0;
}

void storeitemtext(const QTextDocument &doc, tstarter *item)
{
    const bool empty = isemptytext(doc);
    item->hasitemtext = !empty;
    if (empty) {
        item->itemtext.reset();
        return;
    }
    const QByteArray rtf = rtfwriter::write(doc);
    // An existing block object is overwritten in place instead of being replaced.
    if (item->itemtext)
        item->itemtext->setbytes(rtf);
    else
        item->itemtext = std::make_unique<tRVF>(rtf);
    // The flag is set even when the block held RVF before, since the bytes are now always RTF.
    item->itemtextisrtf = true;
}

void applyfontname(QTextDocument *doc, const QString &family)
{
    QTextCharFormat f;
    f.setFontFamilies({family});
    QTextCursor c(doc);
    c.select(QTextCursor::Document);
    // The merge changes only the family, so the size, weight and colour of each run stay as they
    // were.
    c.mergeCharFormat(f);
    // Empty paragraphs keep their style in the block's own character format.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextCursor bc(b);
        bc.mergeBlockCharFormat(f);
    }
    QFont font = doc->defaultFont();
    font.setFamilies({family});
    doc->setDefaultFont(font);
}

void applybackground(QTextDocument *doc, const QColor &colour)
{
    QTextFrameFormat f = doc->rootFrame()->frameFormat();
    // An invalid colour removes the background instead of setting one.
    if (colour.isValid())
        f.setBackground(colour);
    else
        f.clearBackground();
    doc->rootFrame()->setFrameFormat(f);
}

} // namespace richtext
