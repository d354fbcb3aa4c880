#pragma once

#include <QPixmap>
#include <QWidget>

// A background area of the test page: copies its part of the one shared background bitmap,
// lined up with the top strip so the picture looks continuous behind every area.
class TestPageBackground : public QWidget
{
    Q_OBJECT
public:
    // `origin` is the top strip, whose top-left corner the bitmap's top-left corner lies on;
    // null for the top strip itself.
    TestPageBackground(const QPixmap *bitmap, QWidget *origin, QWidget *parent = nullptr);

    // Where in the bitmap this area's top-left corner copies from.
    QPoint sourceoffset() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QPixmap *m_bitmap;
    QWidget *m_origin;
};
