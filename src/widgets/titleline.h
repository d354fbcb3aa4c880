#pragma once

#include <QLabel>
#include <QPoint>

// One title line of the header: transparent text as wide as it is, moved by dragging it.
class TitleLine : public QLabel
{
    Q_OBJECT
public:
    explicit TitleLine(QWidget *parent = nullptr);

    // Sets the text and font and makes the line exactly as large as its text.
    void settext(const QString &text, const QFont &font, const QColor &colour);

    bool dragging() const { return m_dragging; }

signals:
    // The left button went up at `to` after going down at `from` (screen positions).
    void dropped(TitleLine *line, QPoint from, QPoint to);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_dragging = false;
    QPoint m_start;
};
