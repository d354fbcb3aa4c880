#pragma once

#include "model/pictureslot.h"

#include <QString>

// Reading a picture file for one of a guide's picture places.
namespace pictureload
{

// Larger pictures are refused: a header or background never needs more, and the guide file
// would carry every byte.
constexpr int maxside = 4096;
// Larger files are refused unread; the largest picture allowed, as an uncompressed 32-bit BMP,
// still fits.
constexpr qint64 maxbytes = qint64(80) << 20;

struct result {
    pictureslot slot;
    QString error; // the reason in Dutch when nothing was loaded
    bool ok() const { return error.isEmpty(); }
};

// The kind follows the file's content, not its name: a JPEG file is kept as a JPEG picture and
// a BMP file as a bitmap, both with their bytes unchanged once they decode (a BMP whose headers
// do not tell its length is written anew); another format the toolkit reads (PNG, GIF...)
// becomes a 24-bit bitmap. Anything else fails with the reason. Only plain files are read.
result loadfile(const QString &path);

// File dialog filter offering every format loadfile takes ("Plaatjes (*.bmp ...)" first).
QString filter();

} // namespace pictureload
