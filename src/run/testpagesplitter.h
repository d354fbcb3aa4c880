#pragma once

#include <QWidget>

// A splitter bar of the test page: a thin strip the author drags; it reports how far, and the
// page decides which size changes.
class TestPageSplitter : public QWidget
{
    Q_OBJECT
public:
    // `thickness` in pixels across the bar; a vertical bar is dragged sideways.
    TestPageSplitter(Qt::Orientation orientation, int thickness, QWidget *parent = nullptr);

    Qt::Orientation orientation() const { return m_orientation; }
    int thickness() const { return m_thickness; }

signals:
    // The pointer moved `delta` pixels across the bar since the last report.
    void dragged(int delta);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int along(const QPointF &global) const;

    Qt::Orientation m_orientation;
    int m_thickness;
    bool m_dragging = false;
    int m_last = 0;
};
