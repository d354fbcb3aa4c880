/*
 * Builds picture files for tests: a 24-bit BMP written byte by byte through guidebytes, and a JPEG
 * from picturebytes.
 */
#include "guidebytes.h"

#include "picturebytes.h"

QByteArray makebmp(int width, int height, bool zerofilesize)
{
    // Rows are padded to four bytes; for example, width 3 gives (72 + 31) / 32 × 4 = 12 bytes.
    const int stride = ((width * 24 + 31) / 32) * 4;
    const int pixels = stride * height;
    guidebytes b;
    b.raw("BM").i32(zerofilesize ? 0 : 54 + pixels).i32(0).i32(54);
    b.i32(40).i32(width).i32(height);
    b.raw(QByteArray("\x01\x00\x18\x00", 4)); // planes 1, 24 bits
    b.i32(0).i32(pixels).i32(2835).i32(2835).i32(0).i32(0);
    QByteArray data(pixels, '\0');
    for (int i = 0; i < pixels; ++i)
        data[i] = char(i * 7);
    b.raw(data);
    return b.bytes();
}

QByteArray makejpeg(int width, int height)
{
    return picturebytes(Qt::darkCyan, "JPEG", QSize(width, height));
}
