/*
 * Turns left-button drags on the bar into dragged signals. A press records the pointer's screen
 * coordinate across the bar. Each move reports the change since the last report, and moves that
 * give zero are skipped. The release reports the last step before ending the drag.
 */
#include "testpagesplitter.h"

#include <QMouseEvent>

TestPageSplitter::TestPageSplitter(Qt::Orientation orientation, int thickness, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_thickness(thickness)
{
    setCursor(orientation == Qt::Vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
    setAutoFillBackground(true);
}

int TestPageSplitter::along(const QPointF &global) const
{
    return qRound(m_orientation == Qt::Vertical ? global.x() : global.y());
}

void TestPageSplitter::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Screen positions, since the bar itself moves while it is dragged.
    m_dragging = true;
    m_last = along(event->globalPosition());
}

void TestPageSplitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const int now = along(event->globalPosition());
    // The vertical bar uses x and the horizontal bar uses y. For example, a press at x 400
    // followed by a move to x 407 emits 7, and m_last becomes 407 for the next move.
    const int delta = now - m_last;
    m_last = now;
    if (delta != 0)
        emit dragged(delta);
}

void TestPageSplitter::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging && event->button() == Qt::LeftButton) {
        mouseMoveEvent(event);
        m_dragging = false;
    }
}
