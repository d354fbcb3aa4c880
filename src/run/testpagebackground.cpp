#include "testpagebackground.h"

#include "model/backgroundpicture.h"

#include <QPaintEvent>
#include <QPainter>

TestPageBackground::TestPageBackground(const QPixmap *bitmap, QWidget *origin, QWidget *parent)
    : QWidget(parent)
    , m_bitmap(bitmap)
    , m_origin(origin)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPoint TestPageBackground::sourceoffset() const
{
    if (!m_origin)
        return QPoint();
    // Both measured in the window, since the areas sit in different columns.
    QWidget *top = window();
    return BackgroundPicture::sourceoffset(mapTo(top, QPoint()), m_origin->mapTo(top, QPoint()));
}

void TestPageBackground::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect dirty = event->rect();
    // Blue is what a guide without picture shows; it also covers a bitmap not yet made.
    p.fillRect(dirty, QColor(0, 0, 255));
    if (m_bitmap && !m_bitmap->isNull())
        p.drawPixmap(dirty.topLeft(), *m_bitmap, dirty.translated(sourceoffset()));
}
