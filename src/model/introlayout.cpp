/*
 * Computes the intro page's geometry from the client size and a few font heights. The unit d is a
 * twentieth of the width, and the scale factors compare the size to 1024×768. `compute` lays out
 * the buttons right to left, the eight frame corners that wrap the title box and the buttons, the
 * title position and the stars. The other functions build the polygons, rounded path and
 * rectangles that the window draws around those positions.
 */
#include "introlayout.h"

#include <QLineF>

#include <cmath>

namespace
{

// Halves go to the even neighbour, as the toolkit's Round does (62.5 points is 62).
int roundtoint(double v)
{
    // This relies on the default floating-point rounding mode, which is round-half-to-even.
    return int(std::nearbyint(v));
}

// A point of a star arm: tangential offset j, radial offset r, arm k (0 points down).
QPoint armpoint(QPoint c, int k, int j, int r)
{
    // Arms lie 60° apart. For k = 0, theta is π/2, so r moves straight down (screen y grows
    // downward) and j moves to the right.
    const double theta = (2 * k + 3) * M_PI / 6;
    return QPoint(roundtoint(c.x() + j * std::sin(theta) + r * std::cos(theta)),
        roundtoint(c.y() - j * std::cos(theta) + r * std::sin(theta)));
}

template <std::size_t N>
QPolygon starpolygon(QPoint c, const std::array<std::pair<int, int>, N> &arm)
{
    QPolygon polygon;
    // Six arms of N points each, giving 30 points for the big stars and 18 for the small ones.
    for (int k = 0; k < 6; ++k)
        for (const auto &[j, r] : arm)
            polygon << armpoint(c, k, j, r);
    return polygon;
}

// Angle of a screen vector as QPainterPath::arcTo counts it (degrees, counter-clockwise).
double angleof(QPointF v)
{
    // y is negated because screen y grows downward, while arcTo counts angles counter-clockwise.
    return std::atan2(-v.y(), v.x()) * 180 / M_PI;
}

QPointF unitvector(QPointF from, QPointF to)
{
    const QPointF v = to - from;
    const double length = std::hypot(v.x(), v.y());
    // A zero-length edge, such as a repeated corner, gives a zero vector instead of a division by
    // zero.
    return length > 0 ? v / length : QPointF();
}

} // namespace

int IntroLayout::titlepoints(Look look, int width)
{
    return roundtoint((look == Look::first ? 40 : 35) * scalex(width));
}

int IntroLayout::labelpoints(int width)
{
    return roundtoint(10 * scalex(width));
}

int IntroLayout::titleboxright(int width, int firsttitlewidth)
{
    const int d = unit(width);
    // Example: width 1024 gives d = 51 and d / 3 = 17, so the box ends 51 + 34 = 85 past the
    // title.
    return firsttitlewidth + d + 2 * (d / 3);
}

IntroLayout::page IntroLayout::compute(
    QSize client, Look look, const buttonset &shown, int titlebox, const metrics &m)
{
    page p;
    const int W = client.width();
    const int H = client.height();
    const int d = unit(W);
    p.client = client;
    p.look = look;
    p.d = d;
    p.sx = scalex(W);
    p.sy = scaley(H);
    p.bottomstrip = look == Look::first ? 3 * d / 2 : 0;
    const int b = p.bottomstrip;
    p.titleboxright = titlebox;
    // Both pens always have an odd width; at width 1024 (sx = 1) they are 13 and 9.
    p.framepen = roundtoint(6 * p.sx) * 2 + 1;
    p.buttonpen = roundtoint(4 * p.sx) * 2 + 1;

    // Buttons from right to left; only shown buttonset take room.
    const int side = 5 * d / 4;
    const int bottom = H - d - b - 4;
    int x = W - d;
    // Hidden slots are skipped without leaving a gap. At width 1024 the first shown button's right
    // edge is 973, and the next is 973 - 63 - 17 = 893.
    for (int slot = slotcount; slot >= 1; --slot) {
        if (!shown[std::size_t(slot - 1)])
            continue;
        button bt;
        bt.slot = slot;
        bt.rect = QRect(x - side, bottom - side, side, side);
        // The icon is centred between the button's top and bottom, then raised by half the height
        // of "s" in the label font.
        const int middle = (bt.rect.top() + bottom) / 2 - m.labels / 2;
        bt.iconrect = QRect(
            bt.rect.left() + (side - iconsize) / 2, middle - iconsize / 2, iconsize, iconsize);
        bt.labeltop = qMax(bottom - roundtoint(1.5 * m.labelh), bt.rect.top() + m.labelS);
        p.buttons << bt;
        x -= side + d / 3;
    }
    // With no buttons, S falls back to a point measured from W - d, so the frame's notch still has
    // a left edge.
    const int leftmostbutton = p.buttons.isEmpty() ? W - d : p.buttons.last().rect.left();
    const int S = leftmostbutton - 2 * (d / 3);

    const int T = titlebox;
    // Clockwise from the left: the top edge steps up at T to clear the title box, and the
    // bottom-right steps up at S to make room for the buttons.
    p.framecorners = { QPoint(d / 2, 3 * d), QPoint(T, 3 * d), QPoint(T, d), QPoint(W - d / 2, d),
        QPoint(W - d / 2, H - 3 * d - b), QPoint(S, H - 3 * d - b), QPoint(S, H - d - b),
        QPoint(d / 2, H - d - b) };

    if (look == Look::first) {
        p.strip = QRect(0, H - b, W, b);
        p.pictures = true;
        p.picture2 = QPoint(d / 2, roundtoint(640 * p.sy));
        p.picture3 = QPoint(roundtoint(750 * p.sx), roundtoint(660 * p.sy));
    }

    p.titlepoints = titlepoints(look, W);
    p.labelpoints = labelpoints(W);
    const int titletop
        = look == Look::first ? 5 * d / 2 - m.titleH + 3 : 5 * d / 2 + 5 - m.titleH + 3;
    p.title = QPoint(d + 3, titletop);

    if (look == Look::first) {
        // Four big stars in two columns at 10d and 15d, placed on alternate fifths of the height
        // below d.
        const int h = (H - 7 * d / 2) / 5;
        const int a = 3 * d / 2;
        p.stars = { { QPoint(10 * d, d + 2 * h), a, Symbol::none },
            { QPoint(10 * d, d + 4 * h), a, Symbol::circle },
            { QPoint(15 * d, d + h), a, Symbol::triangle },
            { QPoint(15 * d, d + 3 * h), a, Symbol::square } };
    } else {
        for (int y : rowcentres(W, H, b))
            p.stars << star { QPoint(W / 2, y), 2 * d / 3, Symbol::none };
    }
    return p;
}

std::array<int, 4> IntroLayout::rowcentres(int width, int height, int bottomstrip)
{
    const int d = unit(width);
    const int t = 3 * d;
    // g is the gap left over once the margins and four d-high rows are taken. Example: 1024×768
    // with no strip gives d = 51 and g = (768 - 153 - 153 - 204) / 5 = 51, so the first centre is
    // 51 + 153 + 0 + 25 = 229.
    int g = (height - bottomstrip - 3 * d - 3 * d - 4 * d) / 5;
    int row = d;
    // When the gap shrinks to 2 or less, the rows themselves shrink by the shortfall and the gap
    // is computed again.
    if (g <= 2) {
        row = d + g - 3;
        g = (height - bottomstrip - 6 * d - 4 * row) / 5;
    }
    std::array<int, 4> centres {};
    for (int k = 1; k <= 4; ++k)
        centres[std::size_t(k - 1)] = k * g + t + (k - 1) * row + d / 2;
    return centres;
}

QPainterPath IntroLayout::framepath(const QList<QPoint> &corners, int radius)
{
    QPainterPath path;
    const int n = int(corners.size());
    if (n < 3)
        return path;
    for (int i = 0; i < n; ++i) {
        const QPointF previous = corners[(i + n - 1) % n];
        const QPointF corner = corners[i];
        const QPointF next = corners[(i + 1) % n];
        const QPointF in = unitvector(previous, corner);
        const QPointF out = unitvector(corner, next);
        // Example: with radius 42 the arc starts 42 before the corner on the incoming edge, and
        // its centre lies 42 from there along the outgoing edge.
        const QPointF start = corner - in * radius;
        const QPointF centre = start + out * radius;
        // The arc runs from `start` (seen from the centre: against `out`) to the point
        // `radius` past the corner (seen from the centre: along `in`).
        const double from = angleof(-out);
        double sweep = angleof(in) - from;
        // The sweep is brought into (-180, 180] so each arc takes the short way round the corner.
        while (sweep > 180)
            sweep -= 360;
        while (sweep <= -180)
            sweep += 360;
        // Each later corner joins the previous arc's end with a straight edge, and closeSubpath
        // draws the last edge back to the first start.
        if (i == 0)
            path.moveTo(start);
        else
            path.lineTo(start);
        path.arcTo(
            QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), from, sweep);
    }
    path.closeSubpath();
    return path;
}

QPolygon IntroLayout::bigstarouter(QPoint centre, int a)
{
    return starpolygon<5>(
        centre, { { { 12, a }, { 3, a - 3 }, { 0, a - 8 }, { -3, a - 3 }, { -12, a } } });
}

QPolygon IntroLayout::bigstarinner(QPoint centre, int a)
{
    return starpolygon<5>(centre,
        { { { 12, a - 15 }, { 3, a - 18 }, { 0, a - 23 }, { -3, a - 18 }, { -12, a - 15 } } });
}

QPolygon IntroLayout::smallstarouter(QPoint centre, int a, int width)
{
    // The small star's outer outline reaches 10 scaled points beyond its inner one.
    const int e = a + roundtoint(10 * scalex(width));
    return starpolygon<3>(centre, { { { 4, e }, { 0, e - 5 }, { -4, e } } });
}

QPolygon IntroLayout::smallstarinner(QPoint centre, int a)
{
    return starpolygon<3>(centre, { { { 4, a }, { 0, a - 8 }, { -4, a } } });
}

QPolygon IntroLayout::trianglesymbol(QPoint c, int a)
{
    // A triangle pointing right, from a third of `a` left of the centre to two thirds right of it.
    return QPolygon({ QPoint(c.x() - a / 3, c.y() - 2 * a / 3), QPoint(c.x() + 2 * a / 3, c.y()),
        QPoint(c.x() - a / 3, c.y() + 2 * a / 3) });
}

QRect IntroLayout::circlesymbol(QPoint c, int a)
{
    const int r = a / 2;
    return QRect(c.x() - r, c.y() - r, 2 * r, 2 * r);
}

QRect IntroLayout::squaresymbol(QPoint c, int a)
{
    const int h = a / 2;
    return QRect(c.x() - h, c.y() - h, 2 * h, 2 * h);
}

int IntroLayout::buttonat(const page &p, QPoint point)
{
    for (const button &b : p.buttons)
        if (b.rect.contains(point))
            return b.slot;
    return 0;
}
