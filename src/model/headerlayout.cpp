/*
 * Derives the header's rectangles from its width: left picture at the top-left inset, clock at the
 * right edge, right picture beside the clock, and the middle picture filling the rest. `arrange`
 * records which parts show and where the middle sits, and both centre functions work from that
 * record.
 */
#include "headerlayout.h"

QRect HeaderLayout::leftrect()
{
    return QRect(inset, inset, leftwidth, leftheight);
}

QRect HeaderLayout::clockrect(int width)
{
    return QRect(width - inset - clockwidth, inset, clockwidth, height - 2 * inset);
}

QRect HeaderLayout::rightrect(int width, bool clockshown)
{
    const int right = width - inset - (clockshown ? clockwidth : 0);
    return QRect(right - rightwidth, inset, rightwidth, height - 2 * inset);
}

QRect HeaderLayout::middlerect(int width, bool rightshown, bool clockshown)
{
    int right = width - inset;
    if (clockshown)
        right -= clockwidth;
    if (rightshown)
        right -= rightwidth;
    // qMax keeps the width at zero when the right-hand parts use up the room. Example: width 300
    // with clock and right picture gives right = 300 - 8 - 150 - 188 = -46, so the width is 0.
    return QRect(inset, inset, qMax(0, right - inset), height - 2 * inset);
}

HeaderLayout::parts HeaderLayout::arrange(int width, bool left, bool middle, bool right, bool clock)
{
    parts p;
    p.headerwidth = width;
    p.leftshown = left;
    p.middleshown = middle;
    p.rightshown = right;
    p.clockshown = clock;
    const QRect m = middlerect(width, right, clock);
    p.middleleft = m.left();
    p.middlewidth = m.width();
    return p;
}

// C++ integer division truncates toward zero, as the halvings must.
int HeaderLayout::centreonshow(const parts &p)
{
    int c;
    if (p.middleshown) {
        c = (p.middleleft + p.middlewidth) / 2;
    } else {
        c = p.headerwidth / 2;
        if (p.clockshown)
            c -= clockwidth / 2;
        if (p.rightshown)
            c -= rightwidth / 2;
    }
    if (p.leftshown)
        c += leftwidth / 2;
    return c;
}

int HeaderLayout::centreonresize(const parts &p)
{
    if (p.middleshown)
        return p.middlewidth / 2;
    // Example: width 800 with the clock shown gives (800 - 150) / 2 = 325, before the left and
    // right picture halves are added and subtracted.
    int c = p.clockshown ? (p.headerwidth - clockwidth) / 2 : p.headerwidth / 2;
    if (p.leftshown)
        c += leftwidth / 2;
    if (p.rightshown)
        c -= rightwidth / 2;
    return c;
}
