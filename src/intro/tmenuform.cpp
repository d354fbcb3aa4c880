#include "tmenuform.h"
#include "platform/desktop/desktopplatform.h"
#include "platform/helpfile.h"

#include "aboutbox.h"
#include "introartwork.h"

#include "widgets/handcursor.h"
#include "widgets/manualopen.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>

Tmenuform::Tmenuform(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("menuform"));
    setWindowTitle(caption().trimmed());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    // The page is drawn whole on every paint; nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    m_look = IntroLayout::Look::first;
    resetbuttons();
    m_art.picture2 = IntroArtwork::loadjpegfromexe(2);
    m_art.picture3 = IntroArtwork::loadjpegfromexe(3);
    for (int slot = 1; slot <= IntroLayout::slotcount; ++slot) {
        const QString name = IntroPainter::iconname(slot);
        if (!name.isEmpty())
            m_art.icons[std::size_t(slot - 1)] = IntroArtwork::icon(name);
    }

    m_helpfile = helpfilefor(QCoreApplication::applicationFilePath());
}

void Tmenuform::showmaximised()
{
    if (QScreen *screen = this->screen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

void Tmenuform::setmainwindowfactory(std::function<int()> factory)
{
    m_factory = std::move(factory);
}

void Tmenuform::resetbuttons()
{
    m_shown = IntroLayout::defaultslots();
}

void Tmenuform::prepareplot()
{
    const QSize client = size();
    // The second look keeps the title box of the first; it is measured here only when the
    // first look was never drawn.
    if (m_look == IntroLayout::Look::first || m_titlebox == 0) {
        const QFont font = IntroPainter::titlefont(IntroLayout::Look::first, client.width());
        m_titlebox = IntroLayout::titleboxright(
            client.width(), QFontMetrics(font).horizontalAdvance(IntroPainter::title()));
    }
    const QFontMetrics title(IntroPainter::titlefont(m_look, client.width()));
    const QFontMetrics label(IntroPainter::labelfont(client.width()));
    IntroLayout::metrics m;
    m.titleH = title.height();
    m.labelh = label.height();
    m.labelS = label.height();
    m.labels = label.height();
    m_page = IntroLayout::compute(client, m_look, m_shown, m_titlebox, m);

    // As many pixels as the screen shows for the window, so the page stays sharp on HiDPI.
    const qreal ratio = devicePixelRatioF();
    m_offscreen = QImage(client * ratio, QImage::Format_RGB32);
    m_offscreen.setDevicePixelRatio(ratio);
    QPainter p(&m_offscreen);
    IntroPainter::drawpage(p, m_page, m_art);
    m_offscreensize = client;
    ++m_redraws;
}

void Tmenuform::paintEvent(QPaintEvent *)
{
    if (m_offscreensize != size() || m_offscreen.isNull())
        prepareplot();
    QPainter p(this);
    p.drawImage(0, 0, m_offscreen);
    IntroPainter::drawstars(p, m_page);
}

void Tmenuform::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
    // One pixel off the window's size, so that the next paint draws the page anew.
    m_offscreensize = size() - QSize(1, 1);
    resetbuttons();
}

// A key that types something; a modifier or an arrow on its own is no key press here.
void Tmenuform::keyPressEvent(QKeyEvent *event)
{
    if (m_look != IntroLayout::Look::first || event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    m_look = IntroLayout::Look::second;
    resetbuttons();
    // The second look is a different page; the copy of the first cannot serve it.
    m_offscreensize = QSize();
    update();
}

int Tmenuform::shownbuttonat(QPoint point)
{
    // The squares of the page as it is shown: from the last paint, or now when the size
    // has changed since.
    if (m_offscreensize != size())
        prepareplot();
    const int slot = IntroLayout::buttonat(m_page, point);
    return slot > 0 && m_shown[std::size_t(slot - 1)] ? slot : 0;
}

void Tmenuform::mouseMoveEvent(QMouseEvent *event)
{
    if (shownbuttonat(event->position().toPoint()))
        setCursor(HandCursor::cursor());
    else
        unsetCursor();
}

void Tmenuform::mousePressEvent(QMouseEvent *event)
{
    m_pressed = shownbuttonat(event->position().toPoint());
}

// A release over the button that was pressed acts on it; a release over no button hands
// over to the main window; a release over another button does nothing.
void Tmenuform::mouseReleaseEvent(QMouseEvent *event)
{
    const int slot = shownbuttonat(event->position().toPoint());
    const int pressed = m_pressed;
    m_pressed = 0;
    if (m_handingover)
        return;
    if (slot == 0)
        startmainwindow();
    else if (slot == pressed)
        buttonclick(slot);
}

void Tmenuform::buttonclick(int slot)
{
    switch (IntroLayout::target(slot)) {
    case 101: {
        AboutBox about(this);
        about.exec();
        break;
    }
    case 102:
        showmanualpage(this, QUrl::fromLocalFile(m_helpfile), activeplatform());
        break;
    case 104:
        startmainwindow();
        break;
    default:
        break;
    }
}

void Tmenuform::startmainwindow()
{
    m_handingover = true;
    emit handover();
    hide();
    if (m_factory)
        m_factory();
    close();
}
