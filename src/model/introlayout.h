#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>

#include <array>

// The measures of the intro window's drawn page, computed from the client size alone (plus a
// few text heights that the window measures in its fonts), so that they can be checked
// without a window.
class IntroLayout
{
public:
    enum class Look { first, second };
    enum class Symbol { none, circle, triangle, square };

    static constexpr int slotcount = 5;
    static constexpr int cornerradius = 42; // not scaled
    static constexpr int iconsize = 22;
    static constexpr int buttoncorner = 10;

    static QColor pagecolour() { return QColor(171, 204, 226); } // light steel blue
    static QColor framecolour() { return QColor(241, 153, 20); } // orange
    static QColor titlecolour() { return QColor(0, 0, 128); } // navy
    static QColor labelcolour() { return QColor(0, 0, 255); } // blue

    // Slots 1, 2 and 4 are the buttons the page shows.
    using buttonset = std::array<bool, slotcount>;
    static buttonset defaultslots() { return { true, true, false, true, false }; }
    static int target(int slot) { return 100 + slot; }

    // Text heights (line heights as the toolkit measures a letter) in the window's fonts.
    struct metrics {
        int titleH = 0; // "H" in the title font of the current look
        int labelh = 0; // "h" in the label font
        int labelS = 0; // "S" in the label font
        int labels = 0; // "s" in the label font
    };

    struct button {
        int slot = 0;
        QRect rect;
        QRect iconrect;
        int labeltop = 0;
    };

    struct star {
        QPoint centre;
        int size = 0;
        Symbol symbol = Symbol::none;
    };

    struct page {
        QSize client;
        Look look = Look::first;
        int d = 0;
        double sx = 0, sy = 0;
        int bottomstrip = 0; // b
        int titleboxright = 0; // T
        int framepen = 0;
        int buttonpen = 0;
        QList<QPoint> framecorners;
        QList<button> buttons; // from right to left
        QRect strip; // the white bottom strip; empty in the second look
        bool pictures = false;
        QPoint picture2, picture3;
        int titlepoints = 0;
        QPoint title; // left and top of the title text
        int labelpoints = 0;
        QList<star> stars; // big in the first look, small in the second
    };

    static int unit(int width) { return width / 20; }
    static double scalex(int width) { return width / 1024.0; }
    static double scaley(int height) { return height / 768.0; }
    static int titlepoints(Look look, int width);
    static int labelpoints(int width);
    // T: the right edge of the title box in the first look, from the title's width in the
    // first look's font.
    static int titleboxright(int width, int firsttitlewidth);

    // Everything the page shows. `titlebox` is T as the first look computed it.
    static page compute(
        QSize client, Look look, const buttonset &shown, int titlebox, const metrics &m);

    // The four row centres that the small stars sit on.
    static std::array<int, 4> rowcentres(int width, int height, int bottomstrip);

    // The closed frame through `corners`, each corner rounded with a quarter circle.
    static QPainterPath framepath(const QList<QPoint> &corners, int radius = cornerradius);

    // Star polygons (30 and 18 points) and the symbol on a big star.
    static QPolygon bigstarouter(QPoint centre, int size);
    static QPolygon bigstarinner(QPoint centre, int size);
    static QPolygon smallstarouter(QPoint centre, int size, int width);
    static QPolygon smallstarinner(QPoint centre, int size);
    static QPolygon trianglesymbol(QPoint centre, int size);
    static QRect circlesymbol(QPoint centre, int size);
    static QRect squaresymbol(QPoint centre, int size);

    // The slot of the shown button whose square holds `point`, else 0.
    static int buttonat(const page &p, QPoint point);
};
