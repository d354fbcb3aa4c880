#include "frontpagelayout.h"

#include <cmath>

int FrontPageLayout::titlepoints(int pagewidth)
{
    // Halves go to the even neighbour, as the toolkit's Round does.
    return int(std::nearbyint(pagewidth / 800.0 * 80.0));
}

QRect FrontPageLayout::picturerect(QSize page, QSize picture)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return QRect();
    const int w = page.width();
    const int h = int(std::nearbyint(double(w) * picture.height() / picture.width()));
    return QRect(0, (page.height() - h) / 2, w, h);
}

int FrontPageLayout::titletop(const QRect &picture, int titlelineheight)
{
    // Bottom as the toolkit counts it: one past the last row.
    return picture.top() + picture.height() - titlelineheight - 60;
}
