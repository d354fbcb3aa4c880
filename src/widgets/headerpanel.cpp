/*
 * Builds the run view's header from a guide: a bevelled panel in the guide's colour holding left,
 * middle and right pictures, an analog clock and three draggable title lines. prepare sets the
 * title texts and fonts, then calls toonklok and toonkop; toonkop sets the colour and pictures,
 * places the lines and centres them when the guide asks. arrange pins the clock and the right
 * picture to the right edge and stretches the middle picture over what is left. It runs after each
 * visibility change and, through formresize, on each resize. Dragged lines come back through
 * droptitle, which moves them and emits titlemoved; storetitlepositions copies the positions back
 * into the guide.
 */
#include "headerpanel.h"

#include "analogclock.h"
#include "guidelook.h"
#include "picturebox.h"
#include "titleline.h"

#include "model/guidepicture.h"
#include "model/headerlayout.h"
#include "model/tstartplanning.h"

#include <QPainter>
#include <QResizeEvent>
#include <qdrawutil.h>

HeaderPanel::HeaderPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("headerpanel"));
    // The height is fixed; only the width follows the window, and every layout rule below works
    // from width().
    setFixedHeight(HeaderLayout::height);
    // Children in stacking order: the middle picture lowest, the title lines on top.
    m_middle = new PictureBox(this);
    m_middle->setObjectName(QStringLiteral("middlepicture"));
    m_middle->setstretch(true);
    m_left = new PictureBox(this);
    m_left->setObjectName(QStringLiteral("leftpicture"));
    m_right = new PictureBox(this);
    m_right->setObjectName(QStringLiteral("rightpicture"));
    m_clock = new AnalogClock(this);
    m_clock->setObjectName(QStringLiteral("clock"));
    for (int i = 0; i < linecount; ++i) {
        auto *line = new TitleLine(this);
        line->setObjectName(QStringLiteral("titleline%1").arg(i + 1));
        connect(line, &TitleLine::dropped, this, &HeaderPanel::droptitle);
        m_lines[std::size_t(i)] = line;
    }
    // The left picture is placed once here; arrange never moves it, as leftrect() takes no width
    // and only the right-hand parts depend on it.
    m_left->setGeometry(HeaderLayout::leftrect());
    // Hidden until a guide turns them on, so isVisibleTo reports false and arrange and the
    // centring rules leave no room for them.
    for (QWidget *w : { static_cast<QWidget *>(m_middle), static_cast<QWidget *>(m_left),
             static_cast<QWidget *>(m_right), static_cast<QWidget *>(m_clock) })
        w->hide();
    arrange();
}

void HeaderPanel::prepare(const tstartplanning &guide)
{
    const std::array<const QString *, linecount> texts { &guide.titletext1, &guide.titletext2,
        &guide.titletext3 };
    const std::array<const guidefont *, linecount> fonts { &guide.titlefont1, &guide.titlefont2,
        &guide.titlefont3 };
    for (int i = 0; i < linecount; ++i) {
        const guidefont &f = *fonts[std::size_t(i)];
        m_lines[std::size_t(i)]->settext(
            *texts[std::size_t(i)], GuideLook::font(f), GuideLook::colour(f.colour));
    }
    // The clock goes first: the centring in toonkop reads the clock's visibility, which toonklok
    // sets.
    toonklok(guide);
    toonkop(guide);
}

void HeaderPanel::toonkop(const tstartplanning &guide)
{
    m_colour = GuideLook::colour(guide.headercolour);
    update();

    const auto place = [](PictureBox *box, const QImage &picture) {
        box->setpicture(picture);
        // A picture that is absent or fails to load comes back null and hides its box, which
        // arrange and the centring then leave out.
        box->setVisible(!picture.isNull());
    };
    const auto transparent = GuidePicture::transparentbitmap;
    place(m_left, GuidePicture::load(guide.leftbitmap, guide.leftjpeg.get(), transparent));
    place(m_middle, GuidePicture::load(guide.middlebitmap, guide.middlejpeg.get(), transparent));
    place(m_right, GuidePicture::load(guide.rightbitmap, guide.rightjpeg.get(), transparent));
    // Rerun because the right picture's visibility, just set, changes how far the middle picture
    // reaches.
    arrange();

    m_centretitles = guide.centretitles;
    const std::array<int, linecount> lefts { guide.titleleft1, guide.titleleft2, guide.titleleft3 };
    const std::array<int, linecount> tops { guide.titletop1, guide.titletop2, guide.titletop3 };
    for (int i = 0; i < linecount; ++i)
        m_lines[std::size_t(i)]->move(lefts[std::size_t(i)], tops[std::size_t(i)]);
    // Centring moves only x; the y from the guide stays. isVisibleTo gives the right answer even
    // before the panel itself is shown.
    if (m_centretitles) {
        const HeaderLayout::parts p = HeaderLayout::arrange(width(), m_left->isVisibleTo(this),
            m_middle->isVisibleTo(this), m_right->isVisibleTo(this), m_clock->isVisibleTo(this));
        centrelines(HeaderLayout::centreonshow(p));
    }
}

void HeaderPanel::toonklok(const tstartplanning &guide)
{
    m_clock->setfacecolour(GuideLook::colour(guide.headercolour));
    m_clock->sethandcolours(GuideLook::colour(guide.hourhandcolour),
        GuideLook::colour(guide.minutehandcolour), GuideLook::colour(guide.secondhandcolour));
    m_clock->setVisible(guide.showclock);
    arrange();
}

void HeaderPanel::storetitlepositions(tstartplanning &guide) const
{
    guide.titleleft1 = m_lines[0]->x();
    guide.titletop1 = m_lines[0]->y();
    guide.titleleft2 = m_lines[1]->x();
    guide.titletop2 = m_lines[1]->y();
    guide.titleleft3 = m_lines[2]->x();
    guide.titletop3 = m_lines[2]->y();
}

// The right-hand parts stay at the right end; the middle picture fills what they leave.
void HeaderPanel::arrange()
{
    const bool clock = m_clock->isVisibleTo(this);
    const bool right = m_right->isVisibleTo(this);
    m_clock->setGeometry(HeaderLayout::clockrect(width()));
    m_right->setGeometry(HeaderLayout::rightrect(width(), clock));
    m_middle->setGeometry(HeaderLayout::middlerect(width(), right, clock));
}

void HeaderPanel::centrelines(int centre)
{
    for (TitleLine *line : m_lines)
        line->move(HeaderLayout::centredleft(centre, line->width()), line->y());
}

void HeaderPanel::resizeEvent(QResizeEvent *event)
{
    // Base handler first, then the layout with the new width().
    QWidget::resizeEvent(event);
    formresize();
}

void HeaderPanel::formresize()
{
    arrange();
    if (m_centretitles) {
        const HeaderLayout::parts p = HeaderLayout::arrange(width(), m_left->isVisibleTo(this),
            m_middle->isVisibleTo(this), m_right->isVisibleTo(this), m_clock->isVisibleTo(this));
        centrelines(HeaderLayout::centreonresize(p));
        update();
    }
}

// Only the panel itself and the title lines take a dropped line; the pictures and the clock
// do not.
void HeaderPanel::droptitle(TitleLine *line, QPoint from, QPoint to)
{
    // `from` and `to` are global points; only the drop point is checked, and the line moves by
    // their difference, so where the mouse grabbed it does not matter. E.g. from (100,50) to
    // (130,40) moves a line at (20,10) to (50,0).
    const QPoint local = mapFromGlobal(to);
    if (!rect().contains(local))
        return;
    QWidget *target = childAt(local);
    // A bare spot of the panel (null) or a title line takes the drop; a picture or the clock
    // refuses it.
    if (target && !qobject_cast<TitleLine *>(target))
        return;
    line->move(line->pos() + (to - from));
    for (int i = 0; i < linecount; ++i)
        if (m_lines[std::size_t(i)] == line)
            emit titlemoved(i);
}

void HeaderPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A copy, so the widget's own palette is left as it is.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, m_colour);
    const QBrush fill(m_colour);
    // A raised bevel of 4 pixels round the panel, then the panel's colour.
    qDrawShadePanel(&p, rect(), palette, false, 4, &fill);
}
