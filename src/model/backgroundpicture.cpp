/*
 * Renders the guide's background picture, stretched to the size without keeping its proportions,
 * into one bitmap; with no readable picture the bitmap is solid blue.
 */
#include "backgroundpicture.h"

#include "guidepicture.h"
#include "tstartplanning.h"

#include <QPainter>

QImage BackgroundPicture::make(QSize size, const tstartplanning &guide)
{
    // No bitmap is made for an empty size.
    if (size.isEmpty())
        return QImage();
    QImage background(size, QImage::Format_RGB32);
    const QImage picture = GuidePicture::load(guide.backgroundbitmap, guide.backgroundjpeg.get());
    if (picture.isNull()) {
        background.fill(QColor(0, 0, 255));
        return background;
    }
    QPainter p(&background);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), size), picture);
    return background;
}
