/*
 * Paints the guided tour's pictures as QImages and leaves encoding and writing to the callers.
 * Each public function starts from a canvas of fixed size filled with one colour, turns on
 * antialiasing through begin, paints with a local QPainter and returns the image. Shared colour
 * constants give all the pictures one palette. headercolour also feeds the guide header in
 * makerondleiding, and rightpicture is painted on that colour so its background blends with the
 * header. Two helpers draw a square grid and a marked angle.
 */
#include "rondleidingpictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace rondleiding
{

namespace
{

const QColor banner(0xE3, 0xF1, 0xFB);
const QColor gridline(0xCB, 0xE2, 0xF4);
const QColor navy(0x1F, 0x4E, 0x79);
const QColor orange(0xF2, 0x8C, 0x28);
const QColor green(0x5C, 0xB8, 0x5C);
const QColor red(0xD9, 0x4A, 0x38);
const QColor yellow(0xFF, 0xD5, 0x4F);
const QColor purple(0x8E, 0x6B, 0xBF);
const QColor teal(0x2A, 0xA1, 0x98);

// Opaque pictures use the RGB32 default. piepicture and trianglepicture pass ARGB32 with a
// transparent fill so the area around their shapes stays see-through.
QImage canvas(
    int width, int height, const QColor &fill, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(fill);
    return image;
}

void begin(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
}

// Draws lines every step from the left and top edges, and only at positions that do not pass the
// right or bottom edge. For a 560 by 113 area at step 12, the verticals fall at 0 through 552 (47
// lines) and the horizontals at 0 through 108.
void squares(QPainter &p, const QRectF &area, qreal step, const QColor &colour)
{
    p.setPen(QPen(colour, 1));
    for (qreal x = area.left(); x <= area.right(); x += step)
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    for (qreal y = area.top(); y <= area.bottom(); y += step)
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
}

// An angle of `degrees` at `vertex`, its first leg along the positive x axis, with its arc.
void angle(QPainter &p, QPointF vertex, qreal degrees, qreal leg, const QColor &fill)
{
    const qreal rad = qDegreesToRadians(degrees);
    // The y component is negated because image y grows downward, so positive degrees open
    // counter-clockwise above the first leg.
    const QPointF end = vertex + QPointF(leg * qCos(rad), -leg * qSin(rad));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // The filled wedge uses 35% of the leg as its radius: 35 pixels for a 100-pixel leg. drawPie
    // counts angles in sixteenths of a degree, so 90 degrees becomes 1440.
    const qreal r = leg * 0.35;
    p.drawPie(QRectF(vertex.x() - r, vertex.y() - r, 2 * r, 2 * r), 0, int(degrees * 16));
    p.setPen(QPen(navy, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(vertex, vertex + QPointF(leg, 0));
    p.drawLine(vertex, end);
    // Only the right angle gets the small 18-pixel square in its corner. The pie is drawn before
    // the legs, so the legs always lie on top of it.
    if (qFuzzyCompare(degrees, 90.0)) {
        p.setPen(QPen(navy, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(vertex.x(), vertex.y() - 18, 18, 18));
    }
}

} // namespace

QColor headercolour()
{
    return QColor(0xC6, 0xE2, 0xF6);
}

QImage leftpicture()
{
    // Everything stays in the left half: the title lines, centred over the banner, reach
    // over the right half in a narrow window.
    QImage image = canvas(188, 111, banner);
    QPainter p(&image);
    begin(p);
    // Protractor: a half disc with a tick every ten degrees.
    const QPointF centre(44, 62);
    const qreal radius = 38;
    p.setPen(QPen(navy, 2));
    p.setBrush(QColor(0xFF, 0xE0, 0x9A));
    p.drawChord(
        QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0, 180 * 16);
    // A tick every 10 degrees; every 30 degrees (seven ticks, 0 through 180) it is 10 pixels long
    // and 2 wide instead of 5 and 1.
    for (int d = 0; d <= 180; d += 10) {
        const qreal rad = qDegreesToRadians(qreal(d));
        const qreal inner = d % 30 == 0 ? radius - 10 : radius - 5;
        const QPointF dir(qCos(rad), -qSin(rad));
        p.setPen(QPen(navy, d % 30 == 0 ? 2 : 1));
        p.drawLine(centre + dir * inner, centre + dir * radius);
    }
    p.setPen(QPen(navy, 2));
    p.setBrush(banner);
    // A small chord in the banner colour covers the centre of the half disc and leaves a ring.
    p.drawChord(QRectF(centre.x() - 12, centre.y() - 12, 24, 24), 0, 180 * 16);
    // Set square in front, with a hole and ticks along its foot.
    QPainterPath square;
    square.addPolygon(
        QPolygonF({ QPointF(6, 104), QPointF(6, 44), QPointF(66, 104), QPointF(6, 104) }));
    // Both triangles go into one path, so under QPainterPath's default odd-even fill the inner
    // triangle becomes a hole in the outer one.
    square.addPolygon(
        QPolygonF({ QPointF(18, 94), QPointF(18, 70), QPointF(42, 94), QPointF(18, 94) }));
    p.setPen(QPen(navy, 2));
    p.setBrush(QColor(0x9F, 0xD8, 0x9F));
    p.drawPath(square);
    p.setPen(QPen(navy, 1));
    // Ticks every 4 pixels; those at 10, 30 and 50 reach up to y 97, the rest to 100.
    for (int x = 10; x <= 62; x += 4)
        p.drawLine(QPointF(x, 104), QPointF(x, (x - 10) % 20 == 0 ? 97 : 100));
    // A pencil standing beside them.
    p.translate(66, 72);
    p.rotate(-65);
    p.setPen(QPen(navy, 1.5));
    p.setBrush(yellow);
    p.drawRect(QRectF(-26, -5, 42, 10));
    p.setBrush(QColor(0xF6, 0xD6, 0xB0));
    p.drawPolygon(QPolygonF({ QPointF(16, -5), QPointF(28, 0), QPointF(16, 5) }));
    p.setBrush(red);
    p.drawRect(QRectF(-33, -5, 7, 10));
    return image;
}

QImage middlepicture()
{
    QImage image = canvas(560, 113, banner);
    QPainter p(&image);
    begin(p);
    squares(p, QRectF(0, 0, 560, 113), 12, gridline);
    // A faint wave and a few dots, like a graph sketched on squared paper.
    QPainterPath wave;
    for (int x = 0; x <= 560; x += 4) {
        // The wave follows y = 70 + 22 sin(x/48), sampled every 4 pixels; the first sample starts
        // the path and the rest extend it.
        const QPointF point(x, 70 + 22 * qSin(x / 48.0));
        x == 0 ? wave.moveTo(point) : wave.lineTo(point);
    }
    p.setPen(QPen(QColor(0xA9, 0xCD, 0xEA), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF7, 0xC6, 0x93));
    // The dots at x 36, 187, 338 and 489 use the same formula, so all four sit on the wave.
    for (int x = 36; x < 560; x += 151)
        p.drawEllipse(QPointF(x, 70 + 22 * qSin(x / 48.0)), 5, 5);
    return image;
}

QImage rightpicture()
{
    QImage image = canvas(188, 113, headercolour());
    QPainter p(&image);
    begin(p);
    const QRectF card(6, 4, 176, 104);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9F, 0xC4, 0xE0));
    // The shadow, offset by 3 pixels, is drawn first so the white card covers all of it except its
    // lower right edge.
    p.drawRoundedRect(card.translated(3, 3), 8, 8);
    p.setBrush(Qt::white);
    p.setPen(QPen(navy, 1.5));
    p.drawRoundedRect(card, 8, 8);
    squares(p, QRectF(16, 12, 156, 88), 12, QColor(0xE0, 0xEA, 0xF2));
    // Axes with the origin low in the middle.
    const QPointF origin(94, 84);
    p.setPen(QPen(navy, 1.5));
    p.drawLine(QPointF(18, origin.y()), QPointF(170, origin.y()));
    p.drawLine(QPointF(origin.x(), 98), QPointF(origin.x(), 12));
    p.drawPolygon(QPolygonF(
        { QPointF(172, origin.y()), QPointF(164, origin.y() - 4), QPointF(164, origin.y() + 4) }));
    p.drawPolygon(QPolygonF(
        { QPointF(origin.x(), 10), QPointF(origin.x() - 4, 18), QPointF(origin.x() + 4, 18) }));
    // y = x² - 1 and y = x/2 + 1, one unit twelve pixels.
    QPainterPath parabola;
    for (qreal x = -3.0; x <= 3.0; x += 0.1) {
        // x is scaled by 24 pixels per unit and y by 12, with y negated. The vertex at x 0 lands
        // 12 pixels below the origin, at (94, 96).
        const QPointF point = origin + QPointF(x * 24, -(x * x - 1) * 12);
        x <= -3.0 ? parabola.moveTo(point) : parabola.lineTo(point);
    }
    p.setPen(QPen(red, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(parabola);
    p.setPen(QPen(teal, 2.5));
    // The line y = x/2 + 1 from x -3 (6 pixels below the axis) to x 3 (30 pixels above), with the
    // same scales as the parabola.
    p.drawLine(origin + QPointF(-3 * 24, 0.5 * 12), origin + QPointF(3 * 24, -2.5 * 12));
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    for (qreal x : { -1.0, 1.5 })
        p.drawEllipse(origin + QPointF(x * 24, -(x / 2 + 1) * 12), 3.5, 3.5);
    return image;
}

QImage backgroundpicture()
{
    QImage image = canvas(320, 240, Qt::white);
    QPainter p(&image);
    begin(p);
    // A diagonal gradient from the top left to the bottom right corner, overlaid with two
    // translucent white circles that run off the canvas and a translucent triangle in the lower
    // right.
    QLinearGradient gradient(0, 0, 320, 240);
    gradient.setColorAt(0, QColor(0xEE, 0xF6, 0xE4));
    gradient.setColorAt(1, QColor(0xDD, 0xEC, 0xF8));
    p.fillRect(image.rect(), gradient);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QPointF(40, 200), 90, 90);
    p.drawEllipse(QPointF(300, 30), 60, 60);
    p.setBrush(QColor(0xC8, 0xDD, 0xF0, 60));
    p.drawPolygon(QPolygonF({ QPointF(180, 240), QPointF(320, 120), QPointF(320, 240) }));
    return image;
}

QImage piepicture()
{
    QImage image = canvas(112, 112, Qt::transparent, QImage::Format_ARGB32);
    QPainter p(&image);
    begin(p);
    const QRectF disc(6, 6, 100, 100);
    for (int slice = 0; slice < 8; ++slice) {
        p.setBrush(slice < 3 ? orange : QColor(0xFF, 0xF6, 0xE8));
        p.setPen(QPen(navy, 2));
        // Eight 45-degree slices, starting at twelve o'clock and running clockwise because the
        // span is negative. Slices 0 to 2 are orange: three of eight, the 3/8 the fractions text
        // names.
        p.drawPie(disc, 90 * 16 - slice * 45 * 16, -45 * 16);
    }
    return image;
}

QImage trianglepicture()
{
    QImage image = canvas(150, 112, Qt::transparent, QImage::Format_ARGB32);
    QPainter p(&image);
    begin(p);
    const QPointF a(12, 100), b(138, 100), c(12, 14);
    p.setPen(QPen(navy, 2.5));
    p.setBrush(QColor(0xCF, 0xEB, 0xCF));
    p.drawPolygon(QPolygonF({ a, b, c }));
    p.setPen(QPen(navy, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(a.x(), a.y() - 14, 14, 14));
    // The angle at b: atan2(86, 126) is about 34.3 degrees, and int() turns the arc span of
    // -548.96 sixteenths into -548.
    const qreal atb = qRadiansToDegrees(qAtan2(a.y() - c.y(), b.x() - a.x()));
    p.setPen(QPen(red, 2));
    // The arc at b starts at 180 degrees, along the base towards a, and turns towards c. The arc
    // at c starts at 270 degrees, towards a, and turns 90 - atb, about 55.7 degrees, towards b.
    // Together they mark the two acute angles, which add up to 90.
    p.drawArc(QRectF(b.x() - 30, b.y() - 30, 60, 60), 180 * 16, int(-atb * 16));
    p.setPen(QPen(orange, 2));
    p.drawArc(QRectF(c.x() - 24, c.y() - 24, 48, 48), 270 * 16, int((90 - atb) * 16));
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    for (const QPointF &corner : { a, b, c })
        p.drawEllipse(corner, 3, 3);
    return image;
}

QImage anglespicture()
{
    QImage image = canvas(480, 180, Qt::white);
    QPainter p(&image);
    begin(p);
    const QColor fills[]
        = { QColor(0xBF, 0xE3, 0xBF), QColor(0xFF, 0xE0, 0x9A), QColor(0xF6, 0xC1, 0xB8) };
    const qreal degrees[] = { 45, 90, 135 };
    for (int i = 0; i < 3; ++i) {
        const QRectF panel(10 + i * 157, 10, 146, 160);
        p.setPen(QPen(QColor(0xC9, 0xD9, 0xE6), 2));
        p.setBrush(QColor(0xF7, 0xFB, 0xFE));
        p.drawRoundedRect(panel, 10, 10);
        // Panels start at x 10, 167 and 324, each 146 wide. The obtuse angle's vertex sits 78
        // pixels in and gets a 62-pixel leg, so its second leg, which points back to the left,
        // stays inside the panel.
        const QPointF vertex = panel.bottomLeft() + QPointF(degrees[i] > 90 ? 78 : 24, -30);
        angle(p, vertex, degrees[i], degrees[i] > 90 ? 62 : 100, fills[i]);
    }
    return image;
}

QImage tangrampicture()
{
    QImage image = canvas(240, 240, Qt::white);
    QPainter p(&image);
    begin(p);
    // A unit square is mapped to 200 pixels with a 20-pixel margin, filling 20 to 220 of the
    // 240-pixel canvas.
    const qreal s = 200, o = 20;
    const auto at = [&](qreal x, qreal y) { return QPointF(o + x * s, o + y * s); };
    const struct {
        QColor colour;
        QPolygonF piece;
    } pieces[] = {
        { red, QPolygonF({ at(0, 0), at(1, 0), at(0.5, 0.5) }) },
        { teal, QPolygonF({ at(0, 0), at(0.5, 0.5), at(0, 1) }) },
        { yellow, QPolygonF({ at(1, 0), at(1, 0.5), at(0.75, 0.75), at(0.75, 0.25) }) },
        { green, QPolygonF({ at(0.5, 0.5), at(0.75, 0.25), at(0.75, 0.75) }) },
        { purple, QPolygonF({ at(0.5, 0.5), at(0.75, 0.75), at(0.5, 1), at(0.25, 0.75) }) },
        { orange, QPolygonF({ at(0, 1), at(0.25, 0.75), at(0.5, 1) }) },
        { navy, QPolygonF({ at(1, 0.5), at(1, 1), at(0.5, 1) }) },
    };
    // The seven polygons share edges and together cover the unit square; the 3-pixel white pen
    // outlines every piece so the seams show as gaps.
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto &piece : pieces) {
        p.setBrush(piece.colour);
        p.drawPolygon(piece.piece);
    }
    return image;
}

} // namespace rondleiding
