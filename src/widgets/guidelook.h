#pragma once

#include "model/guidefont.h"

#include <QColor>
#include <QFont>

class QLabel;
class QString;

// Turns the colours and fonts a guide stores into the toolkit's colours and fonts.
class GuideLook
{
public:
    // 0x00BBGGRR, or a system colour code (0x80000000 | index) taken from the palette.
    static QColor colour(qint32 value);
    // Face, style bits and height; a negative height is the character height in pixels.
    static QFont font(const guidefont &f);

    // The other way: a colour as 0x00BBGGRR.
    static qint32 colourvalue(const QColor &colour);
    // `colour` unless it is the colour `previous` already shows (a system colour stays one).
    static qint32 colourvalue(const QColor &colour, qint32 previous);
    // A font chosen in a dialog as the guide stores it; what the dialog does not change
    // (a system colour, the pitch) is kept from `previous`.
    // A list heading: its text in its font on the heading colour, exactly as high as it shows.
    static void showheading(
        QLabel *label, const QString &text, const guidefont &font, const QColor &colour);
    static guidefont guidefontof(const QFont &font, const QColor &colour, const guidefont &previous);
};
