#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

class tstartplanning;

// The one background bitmap that every background area of the test page copies from: the
// guide's background picture stretched over the page, or plain blue.
class BackgroundPicture
{
public:
    // `size`: as wide as the main window and as high as the page area.
    static QImage make(QSize size, const tstartplanning &guide);
    // Where an area whose top-left corner is at `area` copies from, so that the bitmap's
    // top-left corner lies on the top strip's at `topstrip` (both in the same coordinates).
    static QPoint sourceoffset(QPoint area, QPoint topstrip) { return area - topstrip; }
};
