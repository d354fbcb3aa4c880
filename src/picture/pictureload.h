#pragma once

#include "model/pictureslot.h"

#include <QString>

// Reading a picture file for one of a guide's picture places.
namespace pictureload
{

// Larger pictures are refused: a header or background never needs more, and the guide file
// would carry every byte.
constexpr int maxside = 4096;

struct result {
    pictureslot slot;
    QString error; // the reason in Dutch when nothing was loaded
    bool ok() const { return error.isEmpty(); }
};

// A ".BMP" name (any case) is kept as a bitmap, ".JPG"/".JPEG" as a JPEG picture (both checked
// to decode); another format the toolkit reads (PNG, GIF, WebP...) becomes a bitmap; anything
// else is tried as JPEG and fails with the reason.
result loadfile(const QString &path);

// File dialog filter offering every format loadfile takes ("Plaatjes (*.bmp *.jpg ...)" first).
QString filter();

} // namespace pictureload
