#pragma once

#include <QByteArray>
#include <QImage>

// Decodes the JPEG files that guides embed and that the program carries as its own artwork.
class JpegImage
{
public:
    // Largest picture accepted, in pixels; a header that claims more is refused rather than
    // allocated, since the bytes come from guides of unknown origin.
    static constexpr qint64 maxpixels = qint64(1) << 26;

    // The picture as RGB, or a null image when the bytes are not a complete, sane JPEG file.
    // A damaged file never ends the program.
    static QImage decode(const QByteArray &bytes);
};
