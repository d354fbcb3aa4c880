/*
 * Checks IntroLayout's arithmetic for the intro window's page without any window. compute takes a
 * client size, a look, the shown button slots, the title box's right edge and text metrics, and
 * returns one page record: the unit d, pens, font points, pictures, bottom strip, buttons, frame
 * corners and stars. Every expected number traces back to d = width / 20 (51 at 1024 x 768) and
 * the fixed metrics below. The free functions for the frame path, star polygons, row centres and
 * hit-testing are checked against that same page.
 */
#include "model/introlayout.h"

#include <QTest>

#include <cmath>

using Look = IntroLayout::Look;

namespace
{

// The one set of metrics behind every compute here: title() subtracts the title height 46, and
// buttonsFromRightToLeft adds and subtracts the 16s of the label and icon.
IntroLayout::metrics somemetrics()
{
    IntroLayout::metrics m;
    m.titleH = 46;
    m.labelh = 16;
    m.labelS = 16;
    m.labels = 16;
    return m;
}

// Defaults to the first look, the default slots and a title box ending at 400, which frame_data
// takes as T.
IntroLayout::page compute(QSize client, Look look = Look::first, int titlebox = 400)
{
    return IntroLayout::compute(client, look, IntroLayout::defaultslots(), titlebox, somemetrics());
}

} // namespace

// Every measure of the intro window's page, computed without a window.
class tst_introlayout : public QObject
{
    Q_OBJECT

private slots:
    void scale_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("framepen");
        QTest::addColumn<int>("buttonpen");
        QTest::addColumn<int>("titlepoints");
        QTest::addColumn<int>("secondtitlepoints");
        QTest::addColumn<int>("labelpoints");
        QTest::addColumn<QPoint>("picture2");
        QTest::addColumn<QPoint>("picture3");
        // d is width / 20 in every row (51, 40, 80, 64). picture2's top is 640 scaled by height /
        // 768 and rounded: 640 x 1024 / 768 = 853.3 gives 853.
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 51 << 13 << 9 << 40 << 35 << 10
                                    << QPoint(25, 640) << QPoint(750, 660);
        // round(6 x 0.78125) x 2 + 1 and round(4 x 0.78125) x 2 + 1.
        QTest::newRow("800 x 600") << QSize(800, 600) << 40 << 11 << 7 << 31 << 27 << 8
                                   << QPoint(20, 500) << QPoint(586, 516);
        // 40 x 1.5625 = 62.5 points: the half goes to the even 62.
        QTest::newRow("1600 x 1200") << QSize(1600, 1200) << 80 << 19 << 13 << 62 << 55 << 16
                                     << QPoint(40, 1000) << QPoint(1172, 1031);
        // 6 x 1.25 = 7.5 and 10 x 1.25 = 12.5: halves to the even 8 and 12.
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 64 << 17 << 11 << 50 << 44 << 12
                                     << QPoint(32, 853) << QPoint(938, 880);
    }
    void scale()
    {
        QFETCH(QSize, client);
        QFETCH(int, d);
        QFETCH(int, framepen);
        QFETCH(int, buttonpen);
        QFETCH(int, titlepoints);
        QFETCH(int, secondtitlepoints);
        QFETCH(int, labelpoints);
        QFETCH(QPoint, picture2);
        QFETCH(QPoint, picture3);
        // Only the second look's title size is asked; every other measure comes from the first
        // look.
        const IntroLayout::page p = compute(client);
        QCOMPARE(p.d, d);
        QCOMPARE(p.framepen, framepen);
        QCOMPARE(p.buttonpen, buttonpen);
        QCOMPARE(p.titlepoints, titlepoints);
        QCOMPARE(compute(client, Look::second).titlepoints, secondtitlepoints);
        QCOMPARE(p.labelpoints, labelpoints);
        QVERIFY(p.pictures);
        QCOMPARE(p.picture2, picture2);
        QCOMPARE(p.picture3, picture3);
        // The strip is 3d/2 high in integer arithmetic (3 x 51 / 2 = 76) and spans the full width
        // at the bottom of the client area.
        QCOMPARE(p.bottomstrip, 3 * d / 2);
        QCOMPARE(p.strip, QRect(0, client.height() - 3 * d / 2, client.width(), 3 * d / 2));
    }

    void buttonsFromRightToLeft()
    {
        const IntroLayout::page p = compute(QSize(1024, 768));
        // Side 5d/4 = 63; bottom H - d - b - 4 = 637; 63 + d/3 = 80 between right edges.
        QCOMPARE(p.buttons.size(), 3);
        // Buttons come right to left, so index 0 is the right-most shown slot, and the default
        // slots give 4, 2, 1.
        QCOMPARE(p.buttons[0].slot, 4);
        QCOMPARE(p.buttons[0].rect, QRect(910, 574, 63, 63));
        QCOMPARE(p.buttons[1].slot, 2);
        QCOMPARE(p.buttons[1].rect, QRect(830, 574, 63, 63));
        QCOMPARE(p.buttons[2].slot, 1);
        QCOMPARE(p.buttons[2].rect, QRect(750, 574, 63, 63));
        // Icon: 22 square, centred across, its middle half an "s" above the button's middle.
        QCOMPARE(p.buttons[0].iconrect, QRect(910 + 20, (574 + 637) / 2 - 8 - 11, 22, 22));
        // Label: the larger of bottom - 1.5 h and top + S.
        QCOMPARE(p.buttons[0].labeltop, qMax(637 - 24, 574 + 16));

        // Only shown slots take room: with all five, slot 5 is right-most.
        const IntroLayout::page all = IntroLayout::compute(
            QSize(1024, 768), Look::first, { true, true, true, true, true }, 400, somemetrics());
        QCOMPARE(all.buttons.size(), 5);
        QCOMPARE(all.buttons[0].slot, 5);
        // With every slot shown the row grows leftwards from the same right edge 973: 973 - 5 x 63
        // - 4 x 17 = 590.
        QCOMPARE(all.buttons[0].rect.right() + 1, 973);
        QCOMPARE(all.buttons[4].rect.left(), 973 - 5 * 63 - 4 * 17);

        // Second look: no bottom strip, so the buttons sit lower.
        QCOMPARE(compute(QSize(1024, 768), Look::second).buttons[0].rect.bottom() + 1, 713);
    }

    void frame_data()
    {
        // Eight corners in order round the frame, starting under the title. The two looks differ
        // only in the last three y values, each 76 (the strip height) lower in the second.
        QTest::addColumn<Look>("look");
        QTest::addColumn<QList<QPoint>>("corners");
        // T = 400, S = leftmost button (750) - 2 x (d / 3) = 716.
        QTest::newRow("first look")
            << Look::first
            << QList<QPoint> { { 25, 153 }, { 400, 153 }, { 400, 51 }, { 999, 51 }, { 999, 539 },
                   { 716, 539 }, { 716, 641 }, { 25, 641 } };
        QTest::newRow("second look")
            << Look::second
            << QList<QPoint> { { 25, 153 }, { 400, 153 }, { 400, 51 }, { 999, 51 }, { 999, 615 },
                   { 716, 615 }, { 716, 717 }, { 25, 717 } };
    }
    void frame()
    {
        QFETCH(Look, look);
        QFETCH(QList<QPoint>, corners);
        const IntroLayout::page p = compute(QSize(1024, 768), look);
        QCOMPARE(p.framecorners, corners);

        // The bounding-box check shows that the rounded corners never bulge outside the sharp
        // polygon.
        const QPainterPath path = IntroLayout::framepath(p.framecorners);
        const QRect box = QPolygon(corners).boundingRect();
        QCOMPARE(path.boundingRect(), QRectF(box.topLeft(), box.bottomRight()));
        // Each corner cut by a quarter circle of 42: the path is shorter by 2r - r pi / 2
        // per corner and keeps r (sqrt 2 - 1) away from the corner point.
        double perimeter = 0;
        // Perimeter of the sharp polygon, closing from the last corner back to the first.
        for (int i = 0; i < corners.size(); ++i) {
            const QPointF a = corners[i], b = corners[(i + 1) % corners.size()];
            perimeter += std::hypot(b.x() - a.x(), b.y() - a.y());
        }
        QVERIFY(qAbs(path.length() - (perimeter - 8 * (84 - 21 * M_PI))) < 1.0);
        for (const QPoint corner : corners) {
            double nearest = 1e9;
            // 4001 evenly spaced samples, less than a pixel apart on this frame, so the nearest
            // one lies well within the 0.5 tolerance of the arc's true distance.
            for (int i = 0; i <= 4000; ++i) {
                const QPointF q = path.pointAtPercent(i / 4000.0);
                nearest = qMin(nearest, std::hypot(q.x() - corner.x(), q.y() - corner.y()));
            }
            QVERIFY2(
                qAbs(nearest - 42 * (M_SQRT2 - 1)) < 0.5, qPrintable(QString::number(nearest)));
        }
    }

    void title()
    {
        // titleboxright adds d and two d/3 gaps to the title's width: 300 + 51 + 2 x 17 = 385 at
        // width 1024.
        QCOMPARE(IntroLayout::titleboxright(1024, 300), 300 + 51 + 2 * 17);
        const IntroLayout::page first = compute(QSize(1024, 768));
        // x is d + 3 = 54 and y is 127 less the title height 46, plus 3; the second look sets the
        // title 5 pixels lower.
        QCOMPARE(first.title, QPoint(51 + 3, 127 - 46 + 3));
        const IntroLayout::page second = compute(QSize(1024, 768), Look::second);
        QCOMPARE(second.title, QPoint(51 + 3, 127 + 5 - 46 + 3));
        // The second look has neither pictures nor a bottom strip.
        QVERIFY(!second.pictures);
        QVERIFY(second.strip.isEmpty());
    }

    void bigStars()
    {
        // h = (768 - 7d/2) / 5 = (768 - 178) / 5 = 118.
        const IntroLayout::page p = compute(QSize(1024, 768));
        // Two columns at x = 10d = 510 and 15d = 765: the left stars at d + 2h and d + 4h (287,
        // 523), the right at d + h and d + 3h (169, 405), each 3d/2 = 76 across.
        QCOMPARE(p.stars.size(), 4);
        const QList<QPoint> centres { { 510, 287 }, { 510, 523 }, { 765, 169 }, { 765, 405 } };
        const QList<IntroLayout::Symbol> symbols { IntroLayout::Symbol::none,
            IntroLayout::Symbol::circle, IntroLayout::Symbol::triangle,
            IntroLayout::Symbol::square };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(p.stars[i].centre, centres[i]);
            QCOMPARE(p.stars[i].size, 76);
            QCOMPARE(p.stars[i].symbol, symbols[i]);
        }
    }

    void starPolygons()
    {
        const QPoint c(100, 100);
        // Six arms of five points give 30. Index 2 is the first arm's tip, 68 below the centre,
        // and index 7 is the second arm's tip at 68 x (-sin 60, cos 60).
        const QPolygon outer = IntroLayout::bigstarouter(c, 76);
        QCOMPARE(outer.size(), 30);
        // The first arm points straight down; the second is 60 degrees further on.
        QCOMPARE(outer[0], QPoint(112, 176));
        QCOMPARE(outer[2], QPoint(100, 168));
        QCOMPARE(outer[4], QPoint(88, 176));
        QCOMPARE(outer[7], QPoint(100 + int(std::lround(-68 * std::sqrt(3) / 2)), 100 + 34));
        // Inner tips lie 53 from the centre; index 17 is the tip of the fourth arm, straight up.
        const QPolygon inner = IntroLayout::bigstarinner(c, 76);
        QCOMPARE(inner.size(), 30);
        QCOMPARE(inner[2], QPoint(100, 153));
        // Arms three apart point opposite ways.
        QCOMPARE(inner[17], QPoint(100, 47));

        QCOMPARE(IntroLayout::trianglesymbol(c, 76),
            QPolygon({ QPoint(75, 50), QPoint(150, 100), QPoint(75, 150) }));
        // Circle and square share a 76-pixel box centred on c: 100 - 38 = 62.
        QCOMPARE(IntroLayout::circlesymbol(c, 76), QRect(62, 62, 76, 76));
        QCOMPARE(IntroLayout::squaresymbol(c, 76), QRect(62, 62, 76, 76));

        // Small star: e = a + round(10 sx).
        const QPolygon small = IntroLayout::smallstarouter(c, 34, 1024);
        // Six arms of three points give 18. At width 1024 the arm reaches 100 + 34 + 10 - 5 = 139;
        // at width 800 the 10 becomes 8.
        QCOMPARE(small.size(), 18);
        QCOMPARE(small[0], QPoint(104, 144));
        QCOMPARE(small[1], QPoint(100, 139));
        QCOMPARE(IntroLayout::smallstarouter(c, 34, 800)[1], QPoint(100, 100 + 34 + 8 - 5));
        const QPolygon smallinner = IntroLayout::smallstarinner(c, 34);
        QCOMPARE(smallinner.size(), 18);
        QCOMPARE(smallinner[1], QPoint(100, 126));
    }

    void rows_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("bottomstrip");
        QTest::addColumn<QList<int>>("centres");
        // g = (768 - 510) / 5 = 51.
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 0 << QList<int> { 229, 331, 433, 535 };
        // Centres step by 2g in the plain case (102 = 2 x 51). A bottom strip of 76 shortens the
        // step to 87 and lifts the first row to 214.
        QTest::newRow("with strip") << QSize(1024, 768) << 76 << QList<int> { 214, 301, 388, 475 };
        // g = 1 is too small: rows of d + g - 3 = 49, gap (515 - 306 - 196) / 5 = 2.
        QTest::newRow("cramped") << QSize(1024, 515) << 0 << QList<int> { 180, 231, 282, 333 };
    }
    void rows()
    {
        QFETCH(QSize, client);
        QFETCH(int, bottomstrip);
        QFETCH(QList<int>, centres);
        // rowcentres returns four centres; they are copied into a QList to compare them with the
        // data.
        const auto rows = IntroLayout::rowcentres(client.width(), client.height(), bottomstrip);
        QCOMPARE(QList<int>(rows.begin(), rows.end()), centres);
    }

    void smallStarsOnTheRows()
    {
        // The second look has no bottom strip, so its small stars sit on the plain row centres
        // (229 first, 535 last) at the horizontal middle, 1024 / 2 = 512.
        const IntroLayout::page p = compute(QSize(1024, 768), Look::second);
        QCOMPARE(p.stars.size(), 4);
        QCOMPARE(p.stars[0].centre, QPoint(512, 229));
        QCOMPARE(p.stars[3].centre, QPoint(512, 535));
        QCOMPARE(p.stars[0].size, 34);
    }

    void buttonAt()
    {
        const IntroLayout::page p = compute(QSize(1024, 768));
        // Button 4 covers x 910 to 972 and y 574 to 636 inclusive, so both 911,600 and the corner
        // pixel 972,636 hit it. x 900 falls in the gap after slot 2's right edge 892, and y 640
        // lies below every button; 0 means no button.
        QCOMPARE(IntroLayout::buttonat(p, QPoint(911, 600)), 4);
        QCOMPARE(IntroLayout::buttonat(p, QPoint(972, 636)), 4);
        QCOMPARE(IntroLayout::buttonat(p, QPoint(900, 600)), 0); // between two buttons
        QCOMPARE(IntroLayout::buttonat(p, QPoint(760, 600)), 1);
        QCOMPARE(IntroLayout::buttonat(p, QPoint(760, 640)), 0); // below
    }
};

// No widget or window is made, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(tst_introlayout)
#include "tst_introlayout.moc"
