/*
 * A label sized tightly to its text, which reports a left-button drag as a start and an end screen
 * position for the header to act on.
 */
#include "titleline.h"

#include <QMouseEvent>

TitleLine::TitleLine(QWidget *parent)
    : QLabel(parent)
{
    // No margin, indent or filled background, so the label's box is its text alone and the parent
    // shows through.
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
}

void TitleLine::settext(const QString &text, const QFont &font, const QColor &colour)
{
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
    setText(text);
    resize(sizeHint());
}

// The drag starts at once on the press; the header decides on the release where it lands.
void TitleLine::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    m_start = event->globalPosition().toPoint();
    setCursor(Qt::DragMoveCursor);
    event->accept();
}

void TitleLine::mouseReleaseEvent(QMouseEvent *event)
{
    // A release without a preceding left press goes to QLabel.
    if (!m_dragging || event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    unsetCursor();
    event->accept();
    emit dropped(this, m_start, event->globalPosition().toPoint());
}
