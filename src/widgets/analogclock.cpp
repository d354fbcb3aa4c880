/*
 * Paints a round clock face and three hands from the time the source function returns at each
 * paint. The angle helpers turn that time into degrees clockwise from twelve, and drawhand rotates
 * the painter to each angle. A single-shot timer is armed on show and stopped on hide. Each time
 * it fires it repaints and arms itself again, but only while the widget is visible, so a hidden
 * clock stops ticking.
 */
#include "analogclock.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

AnalogClock::AnalogClock(QWidget *parent)
    : QWidget(parent)
{
    m_source = [] { return QTime::currentTime(); };
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnalogClock::tick);
}

void AnalogClock::setfacecolour(const QColor &colour)
{
    m_face = colour;
    update();
}

void AnalogClock::sethandcolours(const QColor &hour, const QColor &minute, const QColor &second)
{
    m_hour = hour;
    m_minute = minute;
    m_second = second;
    update();
}

void AnalogClock::settimesource(std::function<QTime()> source)
{
    // An empty function falls back to the system clock, so m_source is never left uncallable.
    m_source = source ? std::move(source) : [] { return QTime::currentTime(); };
    update();
}

double AnalogClock::hourangle(const QTime &t)
{
    // Thirty degrees per hour, half a degree per minute and 1/120 per second: 15:30:00 gives 3 ×
    // 30 + 15 = 105 degrees.
    return (t.hour() % 12) * 30.0 + t.minute() * 0.5 + t.second() / 120.0;
}

double AnalogClock::minuteangle(const QTime &t)
{
    // Six degrees per minute plus 0.1 per second: 10:20:30 gives 120 + 3 = 123 degrees.
    return t.minute() * 6.0 + t.second() * 0.1;
}

double AnalogClock::secondangle(const QTime &t)
{
    return t.second() * 6.0;
}

void AnalogClock::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    scheduletick();
}

void AnalogClock::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

// Wake just after the next whole second, so the second hand does not lag or skip.
void AnalogClock::scheduletick()
{
    const int msec = QTime::currentTime().msec();
    // Worked: at msec 400 the timer runs 605 ms and fires at 1.005 s, 5 ms past the next whole
    // second.
    m_timer.start(1000 - msec + 5);
}

void AnalogClock::tick()
{
    update();
    if (isVisible())
        scheduletick();
}

namespace
{

void drawhand(QPainter &p, double angle, double length, double width, const QColor &colour)
{
    p.save();
    // Qt's y axis grows downward and a positive rotation turns clockwise, so angle 0 with the line
    // drawn to -length points at twelve.
    p.rotate(angle);
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    // A short tail behind the centre, as on a real clock.
    p.drawLine(QPointF(0, length * 0.15), QPointF(0, -length));
    p.restore();
}

} // namespace

void AnalogClock::paintEvent(QPaintEvent *)
{
    // The time is read before the size check, so shown() follows the source even when the clock is
    // too small to draw.
    m_shown = m_source();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = qMin(width(), height()) - 4;
    // With 2 px kept free on each side, a widget whose shorter side is 12 px or less paints
    // nothing.
    if (side <= 8)
        return;
    const double r = side / 2;
    p.translate(width() / 2.0, height() / 2.0);

    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(m_face);
    p.drawEllipse(QPointF(0, 0), r, r);

    // Hour marks, the quarters heavier.
    for (int i = 0; i < 60; ++i) {
        const bool hourmark = i % 5 == 0;
        // Below a radius of 40 px only the twelve hour marks are drawn.
        if (!hourmark && r < 40)
            continue;
        p.save();
        p.rotate(i * 6.0);
        // Quarter marks are 3 px wide, other hour marks 2 px and minute marks 1 px.
        p.setPen(QPen(Qt::black, hourmark ? (i % 15 == 0 ? 3 : 2) : 1));
        p.drawLine(QPointF(0, -r + 2), QPointF(0, -r + (hourmark ? r * 0.14 : r * 0.06)));
        p.restore();
    }

    // Hand widths grow with the radius but never go below 4 px and 3 px.
    drawhand(p, hourangle(m_shown), r * 0.55, qMax(4.0, r / 10), m_hour);
    drawhand(p, minuteangle(m_shown), r * 0.8, qMax(3.0, r / 16), m_minute);
    drawhand(p, secondangle(m_shown), r * 0.88, 2.0, m_second);
    // The centre cap, in the second hand's colour, is drawn last so it covers the roots of the
    // hands.
    p.setPen(Qt::NoPen);
    p.setBrush(m_second);
    p.drawEllipse(QPointF(0, 0), 3, 3);
}
