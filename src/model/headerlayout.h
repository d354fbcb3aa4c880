#pragma once

#include <QRect>

// Where the header of the run view puts its pictures, clock and title lines; pure arithmetic
// so that it can be checked without a window.
class HeaderLayout
{
public:
    static constexpr int height = 129;
    static constexpr int inset = 8; // border 4 + bevel 4
    static constexpr int leftwidth = 188;
    static constexpr int leftheight = 111;
    static constexpr int rightwidth = 188;
    static constexpr int clockwidth = 150;

    // Which parts are shown and how wide the header and the middle picture are.
    struct parts {
        int headerwidth = 0;
        bool leftshown = false;
        bool middleshown = false;
        bool rightshown = false;
        bool clockshown = false;
        int middleleft = inset;
        int middlewidth = 0;
    };

    // The places of the parts in a header `width` wide; the middle picture fills what the
    // right-hand parts leave, the clock is right-most and the right picture left of it.
    static QRect leftrect();
    static QRect clockrect(int width);
    static QRect rightrect(int width, bool clockshown);
    static QRect middlerect(int width, bool rightshown, bool clockshown);
    // The same for a header, with its middle picture's place filled in.
    static parts arrange(int width, bool left, bool middle, bool right, bool clock);

    // The centre of the title lines when the guide is shown or a picture changed.
    static int centreonshow(const parts &p);
    // The centre of the title lines on every resize.
    static int centreonresize(const parts &p);
    // Left edge of a line `linewidth` wide centred on `centre`.
    static int centredleft(int centre, int linewidth) { return centre - linewidth / 2; }
};
