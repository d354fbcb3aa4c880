#include "guidepicture.h"

#include "jpegimage.h"
#include "tjpegplaatje.h"

QImage GuidePicture::load(const std::optional<QByteArray> &bitmap, const tjpegplaatje *jpeg)
{
    if (bitmap && !bitmap->isEmpty()) {
        const QImage image = QImage::fromData(*bitmap, "BMP");
        if (!image.isNull())
            return image;
    }
    // A bitmap that cannot be read does not hide a JPEG picture of the same place.
    if (jpeg && !jpeg->data().isEmpty())
        return JpegImage::decode(jpeg->data());
    return QImage();
}
