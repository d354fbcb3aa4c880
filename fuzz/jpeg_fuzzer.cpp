// The JPEG decoder of the pictures guides embed, on arbitrary bytes: a damaged or hostile file
// gives a null image, never a crash, and never a picture above the pixel limit.
#include "fuzzcheck.h"

#include "model/jpegimage.h"

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>

using fuzzcheck::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QImage image = JpegImage::decode(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    check(image.isNull() || (image.width() > 0 && image.height() > 0), "a picture without pixels");
    check(qint64(image.width()) * image.height() <= JpegImage::maxpixels, "a picture above the pixel limit");
    check(image.isNull() || image.format() == QImage::Format_RGB32, "a picture in another format");
    return 0;
}
