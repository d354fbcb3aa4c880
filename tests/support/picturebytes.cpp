/*
 * Renders a one-colour picture of the given size and encodes it in memory; an unsupported format
 * leaves the result empty.
 */
#include "picturebytes.h"

#include <QBuffer>
#include <QImage>

QByteArray picturebytes(QColor colour, const char *format, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
