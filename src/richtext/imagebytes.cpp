/*
 * Fetches a document's image resource by name and returns bytes fit for writing out. Resource
 * bytes that start with the JPEG or PNG signature, as tested below, pass through untouched. Other
 * byte data, QImage and QPixmap resources are decoded and re-encoded as PNG. `kind` is set only
 * when bytes come back; `pixels`, when given, gets the picture's size.
 */
#include "imagebytes.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QTextDocument>
#include <QUrl>

namespace richtext {

QByteArray imagebytes(const QTextDocument &doc, const QString &name, QByteArray *kind, QSize *pixels)
{
    const QVariant resource = doc.resource(QTextDocument::ImageResource, QUrl(name));
    QImage image;
    if (resource.userType() == QMetaType::QByteArray) {
        const QByteArray bytes = resource.toByteArray();
        const bool jpeg = bytes.startsWith("\xFF\xD8\xFF");
        if (jpeg || bytes.startsWith("\x89PNG")) {
            if (pixels) {
                // QBuffer needs a non-const array, so the reader works on a copy, and only the
                // size is asked for, not the decoded picture.
                QByteArray copy = bytes;
                QBuffer buffer(&copy);
                buffer.open(QIODevice::ReadOnly);
                *pixels = QImageReader(&buffer).size();
            }
            *kind = jpeg ? "jpeg" : "png";
            return bytes;
        }
        // Other byte formats fall through to the PNG re-encoding below; bytes that cannot be
        // decoded leave `image` null.
        image.loadFromData(bytes);
    } else if (resource.userType() == QMetaType::QImage) {
        image = resource.value<QImage>();
    } else if (resource.userType() == QMetaType::QPixmap) {
        image = resource.value<QPixmap>().toImage();
    }
    // An unknown resource type or a failed decode gives empty bytes and leaves `kind` and `pixels`
    // untouched.
    if (image.isNull())
        return QByteArray();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    *kind = "png";
    if (pixels)
        *pixels = image.size();
    return png;
}

} // namespace richtext
