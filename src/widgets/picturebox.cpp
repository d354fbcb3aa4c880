#include "picturebox.h"

#include <QPainter>

// Transparent pixels show the parent: the box paints no background of its own.
PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
}

void PictureBox::setpicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::setstretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    if (m_stretch) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), m_picture);
    } else {
        p.drawImage(0, 0, m_picture);
    }
}
