#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

class tjpegplaatje;

// The picture a guide shows in one place: its bitmap when it has one, else its JPEG picture.
class GuidePicture
{
public:
    enum transparency { opaque, transparentbitmap };

    // Null when the place has neither, or when neither can be decoded. A transparent place
    // lets the colour of a bitmap's bottom-left pixel show what lies beneath; JPEG pictures
    // have no transparent colour.
    static QImage load(
        const std::optional<QByteArray> &bitmap, const tjpegplaatje *jpeg, transparency t = opaque);

    // The picture with every pixel of the bottom-left pixel's colour made transparent.
    static QImage withtransparentcolour(const QImage &image);
};
