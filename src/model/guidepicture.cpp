/*
 * Turns a place's stored picture data into an image. `load` prefers the bitmap and falls back to
 * the JPEG picture, applying `withtransparentcolour` to the bitmap only when the caller asks for a
 * transparent place.
 */
#include "guidepicture.h"

#include "jpegimage.h"
#include "tjpegplaatje.h"

QImage GuidePicture::load(
    const std::optional<QByteArray> &bitmap, const tjpegplaatje *jpeg, transparency t)
{
    if (bitmap && !bitmap->isEmpty()) {
        const QImage image = QImage::fromData(*bitmap, "BMP");
        if (!image.isNull())
            return t == transparentbitmap ? withtransparentcolour(image) : image;
    }
    // A bitmap that cannot be read does not hide a JPEG picture of the same place.
    if (jpeg && !jpeg->data().isEmpty())
        return JpegImage::decode(jpeg->data());
    return QImage();
}

QImage GuidePicture::withtransparentcolour(const QImage &image)
{
    if (image.isNull())
        return image;
    // ARGB32 makes each scan line an array of QRgb, so pixels can be compared and cleared in
    // place.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // The key is the bottom-left pixel, and alpha is forced on in both the key and each pixel, so
    // pixels match on their RGB alone.
    const QRgb key = result.pixel(0, result.height() - 1) | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((row[x] | 0xFF000000u) == key)
                row[x] = 0;
    }
    return result;
}
