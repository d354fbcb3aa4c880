// Draws the program's own artwork into src/resources/artwork: the front picture, the two
// pictures along the bottom of the intro window and its three button icons. Not part of the
// build; the pictures it makes are committed. To run it again:
//   g++ -std=c++17 -fPIC src/resources/makeartwork.cpp $(pkg-config --cflags --libs Qt6Gui) \
//       -o /tmp/makeartwork && QT_QPA_PLATFORM=offscreen /tmp/makeartwork src/resources/artwork
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>

namespace
{

// Premultiplied ARGB keeps an alpha channel, so the icons can start fully transparent while the
// pictures start white.
QImage canvas(int w, int h, QColor fill)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// A landscape with a winding road towards the horizon: where a guide leads.
QImage front()
{
    const int w = 800, h = 500;
    QImage image = canvas(w, h, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The sky fills only the top 260 pixels; the hills drawn next reach above y 250 and cover its
    // lower edge.
    QLinearGradient sky(0, 0, 0, 260);
    sky.setColorAt(0, QColor(70, 130, 210));
    sky.setColorAt(1, QColor(200, 226, 245));
    p.fillRect(0, 0, w, 260, sky);
    // The sun's gradient fades to zero alpha at its radius, so the disc blends into the sky
    // without a hard edge.
    QRadialGradient sun(640, 80, 60);
    sun.setColorAt(0, QColor(255, 250, 200));
    sun.setColorAt(0.6, QColor(255, 220, 90));
    sun.setColorAt(1, QColor(255, 220, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(640, 80), 60, 60);

    QPainterPath far;
    far.moveTo(0, 250);
    far.cubicTo(150, 170, 300, 230, 420, 200);
    far.cubicTo(540, 170, 680, 240, 800, 210);
    far.lineTo(800, 500);
    far.lineTo(0, 500);
    p.setBrush(QColor(120, 170, 110));
    p.drawPath(far);
    // The near hill is drawn after the far one and covers its lower part. Both paths run down to
    // the bottom corners, so no sky shows beneath them.
    QPainterPath near;
    near.moveTo(0, 300);
    near.cubicTo(200, 250, 380, 320, 560, 280);
    near.cubicTo(680, 255, 760, 280, 800, 275);
    near.lineTo(800, 500);
    near.lineTo(0, 500);
    QLinearGradient grass(0, 260, 0, 500);
    grass.setColorAt(0, QColor(110, 180, 80));
    grass.setColorAt(1, QColor(60, 130, 50));
    p.setBrush(grass);
    p.drawPath(near);

    // One closed outline. Its left edge climbs from x 330 at the bottom to 470 at y 262, then
    // crosses 8 pixels to 478. The right edge returns to 470 at the bottom, so the road narrows
    // towards the horizon.
    QPainterPath road;
    road.moveTo(330, 500);
    road.cubicTo(360, 420, 560, 400, 470, 340);
    road.cubicTo(420, 305, 430, 285, 470, 262);
    road.lineTo(478, 262);
    road.cubicTo(450, 285, 455, 300, 510, 340);
    road.cubicTo(620, 410, 480, 430, 470, 500);
    road.closeSubpath();
    p.setBrush(QColor(235, 215, 160));
    p.drawPath(road);

    // Flags along the road: the stops of a course.
    const QPointF flags[] = { { 560, 420 }, { 520, 345 }, { 455, 290 } };
    const QColor colours[] = { QColor(230, 60, 40), QColor(240, 150, 20), QColor(40, 90, 200) };
    for (int i = 0; i < 3; ++i) {
        // Each flag further up the road is smaller: s is 1.0, 0.7 and 0.4, so the third pole is 24
        // pixels tall and drawn with a 1.2-pixel pen.
        const double s = 1.0 - i * 0.3;
        const QPointF f = flags[i];
        p.setPen(QPen(QColor(80, 60, 40), 3 * s));
        p.drawLine(f, f - QPointF(0, 60 * s));
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        // The pennant runs from the pole's top to a point 34·s to the right and 10·s lower, then
        // back to the pole 20·s below its top.
        p.drawPolygon(QPolygonF(
            { f - QPointF(0, 60 * s), f - QPointF(-34 * s, 50 * s), f - QPointF(0, 40 * s) }));
    }
    // Trees.
    for (const QPointF t : { QPointF(120, 330), QPointF(190, 300), QPointF(700, 320),
             QPointF(740, 300), QPointF(80, 280) }) {
        p.setBrush(QColor(100, 70, 40));
        p.drawRect(QRectF(t.x() - 4, t.y(), 8, 26));
        p.setBrush(QColor(40, 110, 50));
        p.drawEllipse(t, 22, 30);
    }
    return image;
}

// A graph on a grid: the graphing and statistics programs.
QImage graph()
{
    const int w = 220, h = 120;
    QImage image = canvas(w, h, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 215, 230), 1));
    // Grid lines fall every 20 pixels starting at 10 and stop 5 pixels inside the edges.
    for (int x = 10; x < w; x += 20)
        p.drawLine(x, 5, x, h - 5);
    for (int y = 10; y < h; y += 20)
        p.drawLine(5, y, w - 5, y);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawLine(10, h - 15, w - 8, h - 15);
    p.drawLine(20, h - 8, 20, 6);
    const QColor bars[]
        = { QColor(241, 153, 20), QColor(70, 130, 210), QColor(60, 170, 90), QColor(220, 70, 60) };
    for (int i = 0; i < 4; ++i) {
        // The heights come to 25, 62, 39 and 76 pixels, with every bar standing on the x axis at y
        // 105.
        const int bh = 25 + (i * 37) % 60;
        p.fillRect(QRect(34 + i * 22, h - 15 - bh, 16, bh), bars[i]);
    }
    QPainterPath curve;
    // One full sine period spans 100 steps from x 115 to 215, swinging 35 pixels either side of y
    // 60. The minus sign makes the curve rise first, since y grows downward.
    for (int x = 0; x <= 100; ++x) {
        const double px = 115 + x;
        const double py = 60 - 35 * std::sin(x / 100.0 * 2 * M_PI);
        if (x == 0)
            curve.moveTo(px, py);
        else
            curve.lineTo(px, py);
    }
    p.setPen(QPen(QColor(0, 0, 160), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    return image;
}

// A small mind map: ideas joined to a centre.
QImage mindmap()
{
    const int w = 240, h = 100;
    QImage image = canvas(w, h, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(120, 50);
    const QPointF leaves[]
        = { { 30, 20 }, { 30, 80 }, { 210, 20 }, { 210, 80 }, { 120, 10 }, { 120, 90 } };
    const QColor colours[] = { QColor(241, 153, 20), QColor(60, 170, 90), QColor(70, 130, 210),
        QColor(220, 70, 60), QColor(150, 90, 190), QColor(0, 150, 160) };
    // All lines are drawn before any box, so each box covers the end of its line, and the centre
    // ellipse, drawn last, covers the point where the lines meet.
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(colours[i], 3));
        p.drawLine(centre, leaves[i]);
    }
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(colours[i].darker(130), 2));
        p.setBrush(colours[i].lighter(150));
        p.drawRoundedRect(QRectF(leaves[i].x() - 22, leaves[i].y() - 9, 44, 18), 8, 8);
    }
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(QColor(171, 204, 226));
    p.drawEllipse(centre, 30, 18);
    return image;
}

QImage icon(const QColor &colour, const std::function<void(QPainter &)> &symbol)
{
    QImage image = canvas(22, 22, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(colour);
    // The 20-pixel disc sits one pixel in from each side, so its outline is not clipped at the
    // edge of the 22-pixel image.
    p.drawEllipse(QRectF(1, 1, 20, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The symbol starts with no pen and a white brush; a symbol that needs anything else must set
    // it itself.
    symbol(p);
    return image;
}

QImage infoicon()
{
    return icon(QColor(40, 100, 210), [](QPainter &p) {
        p.drawEllipse(QRectF(9.5, 4.5, 3, 3));
        p.drawRect(QRectF(9.5, 9, 3, 8));
    });
}

QImage helpicon()
{
    return icon(QColor(60, 160, 80), [](QPainter &p) {
        QPainterPath mark;
        mark.moveTo(7.5, 8.5);
        mark.cubicTo(7.5, 3.5, 15, 3.5, 14.5, 8.5);
        mark.cubicTo(14.2, 11, 11, 11, 11, 13.5);
        // The hook is a stroked path, so it needs a pen and no brush; the dot after it switches
        // back to a white fill.
        p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mark);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(9.6, 15.4, 2.8, 2.8));
    });
}

QImage starticon()
{
    return icon(QColor(241, 153, 20), [](QPainter &p) {
        p.drawPolygon(QPolygonF({ QPointF(8.5, 6), QPointF(16, 11), QPointF(8.5, 16) }));
    });
}

bool save(const QImage &image, const QString &path, const char *format)
{
    // JPEG has no alpha channel, so the image is first converted to opaque RGB32.
    const QImage out
        = qstrcmp(format, "JPEG") == 0 ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (!out.save(path, format, 88)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // Using &= keeps going after a failure, so every file is still attempted and the exit code is
    // 1 if any save failed.
    bool ok = save(front(), dir + QStringLiteral("/front.jpg"), "JPEG");
    ok &= save(graph(), dir + QStringLiteral("/intro2.jpg"), "JPEG");
    ok &= save(mindmap(), dir + QStringLiteral("/intro3.jpg"), "JPEG");
    ok &= save(infoicon(), dir + QStringLiteral("/info.png"), "PNG");
    ok &= save(helpicon(), dir + QStringLiteral("/vrag.png"), "PNG");
    ok &= save(starticon(), dir + QStringLiteral("/starten.png"), "PNG");
    return ok ? 0 : 1;
}
