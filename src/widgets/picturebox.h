#pragma once

#include <QImage>
#include <QWidget>

// Shows one picture at its own size from the top-left corner, or stretched over the box.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setpicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }
    void setstretch(bool stretch);
    bool stretch() const { return m_stretch; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    bool m_stretch = false;
};
