#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

class tjpegplaatje;

// The picture a guide shows in one place: its bitmap when it has one, else its JPEG picture.
class GuidePicture
{
public:
    // Null when the place has neither, or when neither can be decoded.
    static QImage load(const std::optional<QByteArray> &bitmap, const tjpegplaatje *jpeg);
};
