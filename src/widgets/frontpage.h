#pragma once

#include <QImage>
#include <QWidget>

// The front page shown when the program starts without a guide: the front picture across the
// page and the program's name over it.
class FrontPage : public QWidget
{
    Q_OBJECT
public:
    explicit FrontPage(QWidget *parent = nullptr);

    // The built-in front picture from the program's resources.
    static QImage builtinpicture();
    static QString title() { return QStringLiteral("Routello"); }
    static QColor titlecolour() { return QColor(0, 0, 160); }
    // The title font for a page `pagewidth` wide.
    static QFont titlefont(int pagewidth);

    const QImage &picture() const { return m_picture; }
    void setpicture(const QImage &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
