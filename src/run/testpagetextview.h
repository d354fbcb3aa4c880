#pragma once

#include <QTextEdit>

// The read-only view of the item text: selectable text whose hyperlinks report their stored
// target when clicked, exactly as the text holds it.
class TestPageTextView : public QTextEdit
{
    Q_OBJECT
public:
    explicit TestPageTextView(QWidget *parent = nullptr);

signals:
    void linkclicked(const QString &target);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_pressedanchor;
};
