#pragma once

#include "intropainter.h"
#include "model/introlayout.h"

#include <QImage>
#include <QWidget>

#include <functional>

// The intro window: the drawn title page shown first, which hands over to the main window
// on a click and closes when the main window has closed.
class Tmenuform : public QWidget
{
    Q_OBJECT
public:
    explicit Tmenuform(QWidget *parent = nullptr);

    static QString caption() { return QStringLiteral("maakprogramma"); }

    // Shows the window maximised on its screen; it fills the screen's free area even where no
    // window manager maximises it.
    void showmaximised();

    // Runs the main window modally and returns when it has closed; the intro window then
    // closes itself. Without one the hand-over only closes the intro window.
    void setmainwindowfactory(std::function<int()> factory);
    // The manual opened by "Help": the program's own name with ".html", beside it.
    QString helpfile() const { return m_helpfile; }
    void sethelpfile(const QString &path) { m_helpfile = path; }

    IntroLayout::Look look() const { return m_look; }
    const IntroLayout::buttonset &shownbuttons() const { return m_shown; }
    // The measures of the page as last drawn.
    const IntroLayout::page &page() const { return m_page; }
    const QImage &offscreen() const { return m_offscreen; }
    int pageredraws() const { return m_redraws; }
    int pressedslot() const { return m_pressed; }
    bool handingover() const { return m_handingover; }

signals:
    // The intro window is about to hide and run the main window.
    void handover();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void resetbuttons();
    void prepareplot();
    void buttonclick(int slot);
    void startmainwindow();
    int shownbuttonat(QPoint point);

    IntroLayout::Look m_look = IntroLayout::Look::first;
    IntroLayout::buttonset m_shown {};
    IntroLayout::page m_page;
    int m_titlebox = 0;
    QImage m_offscreen;
    QSize m_offscreensize; // the size the page is due for; differs from the window's to redraw
    int m_redraws = 0;
    int m_pressed = 0;
    bool m_handingover = false;
    IntroPainter::artwork m_art;
    std::function<int()> m_factory;
    QString m_helpfile;
};
