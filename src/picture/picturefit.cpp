#include "picturefit.h"

namespace
{

// num / den rounded to the nearest integer, an exact half to the even neighbour; num >= 0,
// den > 0. Worked in integers so that 152.5 really is a half.
qint64 roundedquotient(qint64 num, qint64 den)
{
    qint64 q = num / den;
    const qint64 twice = 2 * (num % den);
    if (twice > den || (twice == den && q % 2 != 0))
        ++q;
    return q;
}

} // namespace

picturefit picturefit::fit(QSize panel, QSize picture)
{
    picturefit result;
    const qint64 pw = panel.width(), ph = panel.height();
    const qint64 w = picture.width(), h = picture.height();
    if (pw <= 0 || ph <= 0 || w <= 0 || h <= 0)
        return result;

    if (w < pw && h < ph) {
        result.box = QRect(int((pw - w) / 2), int((ph - h) / 2), int(w), int(h));
        return result;
    }

    result.stretched = true;
    // w / pw > h / ph, compared exactly by cross-multiplying.
    if (w * ph > h * pw) {
        const qint64 height = roundedquotient(h * pw, w);
        result.box = QRect(0, int((ph - height) / 2), int(pw), int(height));
    } else {
        const qint64 width = roundedquotient(w * ph, h);
        result.box = QRect(int((pw - width) / 2), 0, int(width), int(ph));
    }
    return result;
}
