#pragma once

#include <QColor>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <functional>

// An analogue clock with a coloured face and three coloured hands that keeps itself up to date.
class AnalogClock : public QWidget
{
    Q_OBJECT
public:
    explicit AnalogClock(QWidget *parent = nullptr);

    QColor facecolour() const { return m_face; }
    void setfacecolour(const QColor &colour);
    QColor hourhandcolour() const { return m_hour; }
    QColor minutehandcolour() const { return m_minute; }
    QColor secondhandcolour() const { return m_second; }
    void sethandcolours(const QColor &hour, const QColor &minute, const QColor &second);

    // Where the clock reads the time: the system clock unless a test says otherwise.
    void settimesource(std::function<QTime()> source);
    // The time of the last paint.
    QTime shown() const { return m_shown; }

    // Angles of the hands in degrees clockwise from twelve o'clock; the hour and minute hands
    // move on with the minutes and seconds, as on a real clock.
    static double hourangle(const QTime &t);
    static double minuteangle(const QTime &t);
    static double secondangle(const QTime &t);

    QSize sizeHint() const override { return QSize(150, 113); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void tick();
    void scheduletick();

    QColor m_face = Qt::white;
    QColor m_hour = Qt::red;
    QColor m_minute = Qt::darkBlue;
    QColor m_second = Qt::black;
    std::function<QTime()> m_source;
    QTime m_shown;
    QTimer m_timer;
};
