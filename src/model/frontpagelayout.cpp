#include "frontpagelayout.h"

#include <cmath>

int FrontPageLayout::titlepoints(int pagewidth)
{
    return int(std::lround(pagewidth / 800.0 * 80.0));
}

QRect FrontPageLayout::picturerect(QSize page, QSize picture)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return QRect();
    const int w = page.width();
    const int h = int(std::lround(double(w) * picture.height() / picture.width()));
    return QRect(0, (page.height() - h) / 2, w, h);
}

int FrontPageLayout::titletop(const QRect &picture, int titlelineheight)
{
    // Bottom as the toolkit counts it: one past the last row.
    return picture.top() + picture.height() - titlelineheight - 60;
}
