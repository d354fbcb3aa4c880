#pragma once

#include <QRect>
#include <QSize>

// Where the picture editor's preview draws a picture `picture` large in a panel `panel` large:
// unscaled and centred when both sides are strictly smaller, else stretched to the panel's
// width or height keeping its shape, centred the other way.
struct picturefit
{
    QRect box;
    bool stretched = false;

    static picturefit fit(QSize panel, QSize picture);
};
