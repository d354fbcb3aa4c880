#pragma once

#include "model/guidefont.h"

#include <QColor>
#include <QFont>

// Turns the colours and fonts a guide stores into the toolkit's colours and fonts.
class GuideLook
{
public:
    // 0x00BBGGRR, or a system colour code (0x80000000 | index) taken from the palette.
    static QColor colour(qint32 value);
    // Face, style bits and height; a negative height is the character height in pixels.
    static QFont font(const guidefont &f);
};
