#pragma once

#include <QRect>
#include <QSize>

// Where the front page puts its picture and its title, for a page of a given size.
class FrontPageLayout
{
public:
    // s = page width / 800; the title is round(s x 80) points.
    static int titlepoints(int pagewidth);
    // The picture stretched to the page's width, its height kept in proportion, centred
    // vertically. Empty for an empty picture.
    static QRect picturerect(QSize page, QSize picture);
    // Top of the title: the picture's bottom, less a line of the title font, less 60.
    static int titletop(const QRect &picture, int titlelineheight);
};
