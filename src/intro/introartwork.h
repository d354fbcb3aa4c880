#pragma once

#include <QImage>

// The intro window's own pictures: the two JPEG pictures along the bottom and the button icons.
class IntroArtwork
{
public:
    // Raw-data pictures 2 and 3, decoded as the program decodes any JPEG picture.
    static QImage loadjpegfromexe(int number);
    // The icon of a button: "INFO", "VRAG" or "STARTEN"; null when there is none.
    static QImage icon(const QString &name);
};
