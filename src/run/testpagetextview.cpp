/*
 * Shows item text read-only and reports a link only on a real click. A left press records the
 * anchor under the pointer, and a release on that same anchor emits linkclicked. Moves switch the
 * viewport cursor between a pointing hand over links and an I-beam elsewhere.
 */
#include "testpagetextview.h"

#include <QMouseEvent>

TestPageTextView::TestPageTextView(QWidget *parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    // Mouse tracking sends moves without a pressed button to mouseMoveEvent, so the cursor changes
    // while hovering.
    viewport()->setMouseTracking(true);
}

void TestPageTextView::mousePressEvent(QMouseEvent *event)
{
    m_pressedanchor
        = event->button() == Qt::LeftButton ? anchorAt(event->position().toPoint()) : QString();
    QTextEdit::mousePressEvent(event);
}

void TestPageTextView::mouseMoveEvent(QMouseEvent *event)
{
    QTextEdit::mouseMoveEvent(event);
    const bool overlink = !anchorAt(event->position().toPoint()).isEmpty();
    viewport()->setCursor(overlink ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

void TestPageTextView::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    // A click, not a selection dragged from one link to somewhere else.
    if (event->button() != Qt::LeftButton || m_pressedanchor.isEmpty())
        return;
    const QString anchor = anchorAt(event->position().toPoint());
    const QString pressed = m_pressedanchor;
    m_pressedanchor.clear();
    if (anchor == pressed)
        emit linkclicked(anchor);
}
