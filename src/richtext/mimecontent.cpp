/*
 * Turns clipboard or drop contents into document edits, and a selection into clipboard contents.
 * insertmimedata tries each source in order of fidelity and stops at the first one that inserts
 * something. Every reader loads into a scratch document first, so only content that parsed and is
 * not blank reaches the cursor. HTML goes through extra passes: only pictures from data addresses
 * or from the target document are kept, and background picture addresses are stripped. Copying
 * goes the other way: the selection is copied into a scratch document and offered as RTF, HTML and
 * plain text.
 */
#include "mimecontent.h"

#include "documentbuilder.h"
#include "documentcopy.h"
#include "documentfile.h"
#include "htmlwriter.h"
#include "itemtext.h"
#include "plaintext.h"
#include "rtfwriter.h"
#include "scratchdocument.h"
#include "textcommands.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace richtext {

namespace {

// Windows programs' clipboard names as Qt passes them on where they exist.
const QString windowsrvf = QStringLiteral("application/x-qt-windows-mime;value=\"RichView Format\"");
const QString windowsrtf = QStringLiteral("application/x-qt-windows-mime;value=\"Rich Text Format\"");

QStringList rvftypes() { return {QString::fromLatin1(rvfmimetype), windowsrvf}; }
QStringList rtftypes()
{
    return {QStringLiteral("text/rtf"), QStringLiteral("application/rtf"), QStringLiteral("text/richtext"), windowsrtf};
}
// Picture files as their own bytes, so a JPEG stays a JPEG.
QStringList picturetypes()
{
    return {QStringLiteral("image/jpeg"), QStringLiteral("image/png"), QStringLiteral("image/bmp"), QStringLiteral("image/gif")};
}
const QString htmltype = QStringLiteral("text/html");
const QString urltype = QStringLiteral("text/uri-list");
const QString texttype = QStringLiteral("text/plain");

// No more addresses than this are taken from one drop.
constexpr int maxurls = 256;
// As the readers: larger pictures are not decoded.
constexpr qint64 maxpixels = 32LL * 1024 * 1024;

// Empty or oversized payloads count as absent, so the caller goes on to the next format.
bool boundeddata(const QMimeData &data, const QString &type, QByteArray *bytes)
{
    if (!data.hasFormat(type))
        return false;
    *bytes = data.data(type);
    return !bytes->isEmpty() && bytes->size() <= maxdocumentbytes;
}

// Whether a read document holds anything worth inserting.
bool hascontent(const QTextDocument &doc)
{
    if (!doc.rootFrame()->childFrames().isEmpty())
        return true;
    const QString text = doc.toPlainText();
    for (const QChar c : text)
        if (!c.isSpace())
            return true;
    return false;
}

// A blank read returns false, so insertmimedata moves on to the next format instead of reporting
// success with nothing inserted.
bool insertread(QTextCursor &cursor, QTextDocument *doc)
{
    if (!hascontent(*doc))
        return false;
    insertdocument(cursor, doc);
    return true;
}

// A format whose bytes fail to load or load blank does not end the loop; the next name in `types`
// is tried.
bool insertrich(QTextCursor &cursor, const QMimeData &data, const QStringList &types)
{
    for (const QString &type : types) {
        QByteArray bytes;
        if (!boundeddata(data, type, &bytes))
            continue;
        scratchdocument doc;
        if (loadbytes(bytes, &doc) && insertread(cursor, &doc))
            return true;
    }
    return false;
}

bool insertpicture(QTextCursor &cursor, const QMimeData &data)
{
    // The picture's own file bytes are tried first; the platform image is re-encoded as PNG only
    // when none of them inserts.
    for (const QString &type : picturetypes()) {
        QByteArray bytes;
        if (boundeddata(data, type, &bytes) && insertpicturebytes(cursor, bytes))
            return true;
    }
    if (!data.hasImage())
        return false;
    const QImage image = qvariant_cast<QImage>(data.imageData());
    // The pixel count is multiplied in 64 bits. For example, 8000 × 8000 = 64 000 000 is more than
    // maxpixels (33 554 432), so that image is refused.
    if (image.isNull() || qint64(image.width()) * image.height() > maxpixels)
        return false;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") && insertpicturebytes(cursor, png);
}

bool haspicture(const QMimeData &data)
{
    if (data.hasImage())
        return true;
    for (const QString &type : picturetypes())
        if (data.hasFormat(type))
            return true;
    return false;
}

// The bytes of a data address ("data:image/png;base64,..."); empty for any other address.
QByteArray dataaddress(const QString &name)
{
    // For "data:image/png;base64,..." the header is the text between the 5-character "data:"
    // prefix and the first comma, here "image/png;base64". Without ";base64" the payload is only
    // percent-decoded.
    if (!name.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return QByteArray();
    const qsizetype comma = name.indexOf(QLatin1Char(','));
    if (comma < 0)
        return QByteArray();
    const QString header = name.mid(5, comma - 5);
    const QByteArray payload = name.mid(comma + 1).toLatin1();
    // Percent escapes are undone before the base64 decoding.
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
        return QByteArray::fromBase64(QByteArray::fromPercentEncoding(payload));
    return QByteArray::fromPercentEncoding(payload);
}

// Pictures of pasted HTML: those carried in data addresses become resources of `doc`, and
// so do pictures of `target` itself (HTML copied inside one document names them); any other
// (on the web, on disk) is left out, since nothing is fetched. Returns how many were left out.
int takehtmlpictures(QTextDocument *doc, const QTextDocument &target)
{
    // These are the names of pictures already in the target. A pasted run that names one of them
    // takes that resource from the target instead of being dropped.
    QSet<QString> own;
    for (const imagerun &r : imagesof(target))
        own.insert(r.format.name());
    const QVector<imagerun> images = imagesof(*doc);
    int leftout = 0;
    int taken = 0;
    // Runs are walked from last to first, so removing one run's text does not move the earlier
    // runs that are still to be visited.
    for (auto it = images.crbegin(); it != images.crend(); ++it) {
        if (own.contains(it->format.name())) {
            const QUrl name(it->format.name());
            doc->addResource(QTextDocument::ImageResource, name, target.resource(QTextDocument::ImageResource, name));
            continue;
        }
        QTextCursor c = selectrun(doc, *it);
        scratchdocument picture;
        documentbuilder builder(&picture);
        const QByteArray bytes = dataaddress(it->format.name());
        // Empty bytes (any address that is not a data address) or a failed decode remove the run,
        // and its length is added to the count.
        if (bytes.isEmpty() || !builder.picture(bytes, QSizeF(), QTextCharFormat())) {
            c.removeSelectedText();
            leftout += it->length;
            continue;
        }
        // The builder put the decoded picture as the first fragment of the scratch document; its
        // resource is registered again in `doc` under a fresh name.
        const QTextImageFormat read = picture.begin().begin().fragment().charFormat().toImageFormat();
        // Because the walk runs in reverse, the last picture in the document gets pasted-1, the
        // one before it pasted-2, and so on.
        const QString name = QStringLiteral("pasted-%1").arg(++taken);
        doc->addResource(QTextDocument::ImageResource, QUrl(name),
                         picture.resource(QTextDocument::ImageResource, QUrl(read.name())));
        QTextImageFormat format = it->format;
        format.setName(name);
        // The run keeps all its other image properties; only the name changes.
        c.setCharFormat(format);
    }
    return leftout;
}

// Background pictures named in pasted HTML would be loaded when the text is drawn.
void dropbackgroundpictures(QTextDocument *doc)
{
    // The property is cleared from block formats, character runs, frame formats and table cell
    // formats.
    const int property = QTextFormat::BackgroundImageUrl;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(property)) {
            QTextBlockFormat f = block.blockFormat();
            f.clearProperty(property);
            QTextCursor(block).setBlockFormat(f);
        }
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            if (!it.fragment().charFormat().hasProperty(property))
                continue;
            QTextCharFormat f = it.fragment().charFormat();
            f.clearProperty(property);
            QTextCursor c(doc);
            // Only this fragment's exact span is selected, so setCharFormat replaces only this
            // run's format.
            c.setPosition(it.fragment().position());
            c.setPosition(it.fragment().position() + it.fragment().length(), QTextCursor::KeepAnchor);
            c.setCharFormat(f);
        }
    }
    // An explicit stack of frames reaches nested frames and tables at any depth.
    QVector<QTextFrame *> frames{doc->rootFrame()};
    while (!frames.isEmpty()) {
        QTextFrame *frame = frames.takeLast();
        frames += frame->childFrames().toVector();
        QTextFrameFormat f = frame->frameFormat();
        if (f.hasProperty(property)) {
            f.clearProperty(property);
            frame->setFrameFormat(f);
        }
        if (QTextTable *table = qobject_cast<QTextTable *>(frame)) {
            for (int r = 0; r < table->rows(); ++r) {
                for (int col = 0; col < table->columns(); ++col) {
                    QTextTableCell cell = table->cellAt(r, col);
                    // A merged cell is handled once, at its top-left grid position.
                    if (cell.row() != r || cell.column() != col || !cell.format().hasProperty(property))
                        continue;
                    QTextCharFormat cf = cell.format();
                    cf.clearProperty(property);
                    cell.setFormat(cf);
                }
            }
        }
    }
}

bool inserthtml(QTextCursor &cursor, const QMimeData &data)
{
    if (!data.hasHtml() || data.data(htmltype).size() > maxdocumentbytes)
        return false;
    // Without a resource provider the parser loads nothing (style sheets, pictures) itself.
    const QTextDocumentFragment fragment = QTextDocumentFragment::fromHtml(data.html());
    // The HTML is parsed into a scratch document, so the picture and background passes run before
    // anything reaches the target.
    scratchdocument doc;
    QTextCursor(&doc).insertFragment(fragment);
    // When pictures were left out and the data also carries a picture, false lets insertpicture,
    // the next step in insertmimedata, take the picture itself.
    const int leftout = takehtmlpictures(&doc, *cursor.document());
    // A copied web picture comes as HTML that names it and as the picture itself.
    if (leftout > 0 && haspicture(data))
        return false;
    dropbackgroundpictures(&doc);
    return insertread(cursor, &doc);
}

// A dropped or pasted file: a picture, a rich-text file's content, else a link to it.
void insertfile(QTextCursor &cursor, const QString &path, const QTextCharFormat &linkstyle)
{
    const QFileInfo info(path);
    QByteArray bytes;
    QString unreadable; // such a file arrives as a link
    // An unreadable or oversized file still becomes a link; its error text is not used.
    if (readbounded(path, &bytes, &unreadable)) {
        // A picture is tried first, then rich text; a file that is neither, or that loads blank,
        // ends up as a link.
        if (insertpicturebytes(cursor, bytes))
            return;
        scratchdocument doc;
        if (readrichtext(bytes, &doc) && insertread(cursor, &doc))
            return;
    }
    // A path with no file-name part, such as one ending in a separator, uses the whole path as the
    // link text.
    const QString name = info.fileName().isEmpty() ? path : info.fileName();
    insertlink(cursor, name, QDir::toNativeSeparators(info.absoluteFilePath()), linkstyle);
}

bool inserturls(QTextCursor &cursor, const QMimeData &data, const QTextCharFormat &linkstyle)
{
    // The raw uri-list is size-checked before the addresses are parsed out of it.
    if (!data.hasUrls() || data.data(urltype).size() > maxdocumentbytes)
        return false;
    const QList<QUrl> urls = data.urls();
    bool any = false;
    // A single edit block, so all the addresses of one drop undo as one step.
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < urls.size() && i < maxurls; ++i) {
        const QUrl &url = urls[i];
        const QString scheme = url.scheme().toLower();
        // Invalid, relative, data: and javascript: addresses are skipped and do not set `any`.
        if (!url.isValid() || url.isRelative() || scheme == QLatin1String("data") || scheme == QLatin1String("javascript"))
            continue;
        // A new paragraph goes before every taken address except the first, so three addresses
        // give three paragraphs starting at the cursor.
        if (any)
            cursor.insertBlock();
        any = true;
        if (url.isLocalFile()) {
            insertfile(cursor, url.toLocalFile(), linkstyle);
        } else {
            const QString address = url.toString();
            // A web address serves as its own link text.
            insertlink(cursor, address, address, linkstyle);
        }
    }
    cursor.endEditBlock();
    return any;
}

bool inserttext(QTextCursor &cursor, const QMimeData &data)
{
    if (!data.hasText())
        return false;
    const QString text = data.text();
    return text.size() <= maxdocumentbytes && insertplaintext(cursor, text, typingformat(cursor));
}

} // namespace

QStringList acceptedmimetypes()
{
    // The order follows insertmimedata's preference; application/x-qt-image is Qt's name for
    // platform image data.
    return rvftypes() + rtftypes() + QStringList{htmltype} + picturetypes()
        + QStringList{QStringLiteral("application/x-qt-image"), urltype, texttype};
}

bool caninsert(const QMimeData &data)
{
    // Qt's own image, address, text and HTML checks are made before the full list of names is
    // tried.
    if (data.hasImage() || data.hasUrls() || data.hasText() || data.hasHtml())
        return true;
    for (const QString &type : acceptedmimetypes())
        if (data.hasFormat(type))
            return true;
    return false;
}

bool insertmimedata(QTextCursor &cursor, const QMimeData &data, const QTextCharFormat &linkstyle)
{
    // The chain short-circuits: the first reader that inserts ends it, so RVF wins over RTF, and
    // both win over HTML, when the data offers several formats.
    return insertrich(cursor, data, rvftypes()) || insertrich(cursor, data, rtftypes()) || inserthtml(cursor, data)
        || insertpicture(cursor, data) || inserturls(cursor, data, linkstyle) || inserttext(cursor, data);
}

std::unique_ptr<QMimeData> mimedatafromselection(const QTextCursor &selection)
{
    auto data = std::make_unique<QMimeData>();
    // An empty selection gives empty mime data, not a null pointer.
    if (!selection.hasSelection())
        return data;
    scratchdocument doc;
    copyselection(selection, &doc);
    data->setData(QStringLiteral("text/rtf"), rtfwriter::write(doc));
    // htmlwriter returns UTF-8 bytes, which are decoded here because setHtml takes a QString.
    data->setHtml(QString::fromUtf8(htmlwriter::write(doc)));
    data->setText(plaintext(doc));
    return data;
}

} // namespace richtext
