/*
 * Checks the header panel, which takes a guide through prepare and lays out up to three pictures,
 * the clock and three title lines on a panel in the guide's header colour. prepare loads each
 * picture from the guide, taking a left bitmap over a left JPEG, and hides places that have none.
 * toonklok shows or hides the clock and gives it the guide's colours. Title lines sit at their
 * stored positions, or are centred by one rule on show and another on resize. A dragged title is
 * reported through titlemoved and written back with storetitlepositions.
 */
#include "model/headerlayout.h"
#include "model/tstartplanning.h"
#include "widgets/analogclock.h"
#include "widgets/headerpanel.h"
#include "widgets/picturebox.h"
#include "widgets/titleline.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace
{

// Encodes an image into memory in the given format at quality 95, so a test can hand the guide the
// bytes it would hold.
QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// White round a green block: white is the bitmap's transparent colour.
QImage framedblock(QSize size)
{
    QImage image = filled(size, Qt::white);
    QPainter p(&image);
    p.fillRect(QRect(QPoint(20, 20), size - QSize(40, 40)), QColor(0, 160, 0));
    return image;
}

// JPEG is lossy, so colours from JPEG pictures are compared channel by channel within a tolerance,
// 10 by default.
bool near(QColor a, QColor b, int tolerance = 10)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// A guide with a yellow header, three title lines, the clock shown and no pictures; each test adds
// the pictures and positions it needs.
std::unique_ptr<tstartplanning> guide()
{
    auto g = std::make_unique<tstartplanning>(301, 105);
    g->headercolour = 0x00FFFF; // yellow
    g->titletext1 = QStringLiteral("Wiskunde met de computer");
    g->titletext2 = QStringLiteral("Klas 3");
    g->titletext3 = QStringLiteral("Statistiek");
    g->titlefont1 = makefont("Arial", 20, guidefont::bold);
    g->titlefont1.colour = 0x800000; // navy
    g->titlefont2 = makefont("Arial", 14);
    g->titlefont3 = makefont("Arial", 12, guidefont::italic);
    g->centretitles = false;
    g->showclock = true;
    g->hourhandcolour = 0x0000FF;
    g->minutehandcolour = 0x800000;
    g->secondhandcolour = 0x000000;
    return g;
}

} // namespace

// The header as one widget: pictures, clock and title lines placed and painted from a guide.
class tst_headerpanel : public QObject
{
    Q_OBJECT

private slots:
    void picturesFromBitmapElseJpeg()
    {
        auto g = guide();
        // Both a left bitmap and a left JPEG are set; the 188 by 111 size checked below shows that
        // the bitmap wins.
        g->leftbitmap = encode(framedblock(QSize(188, 111)), "BMP");
        g->leftjpeg = std::make_unique<tjpegplaatje>(encode(filled({ 50, 50 }, Qt::red), "JPEG"));
        g->middlejpeg
            = std::make_unique<tjpegplaatje>(encode(filled({ 40, 20 }, QColor(0, 0, 255)), "JPEG"));
        HeaderPanel header;
        header.resize(1024, HeaderLayout::height);
        header.prepare(*g);

        QVERIFY(header.leftpicture()->isVisibleTo(&header));
        QCOMPARE(header.leftpicture()->picture().size(), QSize(188, 111)); // the bitmap
        QVERIFY(header.middlepicture()->isVisibleTo(&header));
        QVERIFY(!header.rightpicture()->isVisibleTo(&header));
        QVERIFY(header.clock()->isVisibleTo(&header));
        QCOMPARE(header.leftpicture()->geometry(), QRect(8, 8, 188, 111));
        // The clock stands at the right with an 8-pixel margin: 1024 - 8 - 150 = 866. The middle
        // picture runs from 8 to the clock's left edge, 866 - 8 = 858 wide.
        QCOMPARE(header.clock()->geometry(), QRect(866, 8, 150, 113));
        // No right picture: the middle one reaches the clock.
        QCOMPARE(header.middlepicture()->geometry(), QRect(8, 8, 858, 113));

        const QImage shot = header.grab().toImage();
        // Yellow panel in the bevel's inner border, under the clock's corner.
        QCOMPARE(shot.pixelColor(5, 122), QColor(255, 255, 0));
        // The clock face is round, so at the clock's square corner the panel's yellow still shows.
        QCOMPARE(shot.pixelColor(868, 10), QColor(255, 255, 0));
        // The left bitmap's white is transparent: the stretched middle JPEG shows through.
        QVERIFY2(near(shot.pixelColor(12, 12), QColor(0, 0, 255)),
            qPrintable(shot.pixelColor(12, 12).name()));
        QCOMPARE(shot.pixelColor(100, 60), QColor(0, 160, 0));
        QVERIFY(near(shot.pixelColor(600, 60), QColor(0, 0, 255)));
    }

    void placeWithoutPictureIsHidden()
    {
        auto g = guide();
        g->rightjpeg
            = std::make_unique<tjpegplaatje>(encode(filled({ 188, 113 }, Qt::red), "JPEG"));
        HeaderPanel header;
        header.resize(1024, HeaderLayout::height);
        // A stale picture, shown on purpose, proves that prepare clears and hides the places the
        // new guide leaves empty.
        header.leftpicture()->setpicture(filled({ 10, 10 }, Qt::black));
        header.leftpicture()->show();
        header.prepare(*g);
        QVERIFY(!header.leftpicture()->isVisibleTo(&header));
        QVERIFY(header.leftpicture()->picture().isNull()); // emptied too
        QVERIFY(!header.middlepicture()->isVisibleTo(&header));
        QVERIFY(header.rightpicture()->isVisibleTo(&header));
        // The right picture ends at the clock's left edge: 866 - 188 = 678.
        QCOMPARE(header.rightpicture()->geometry(), QRect(678, 8, 188, 113));

        // Without the clock the right picture moves to the right end.
        g->showclock = false;
        header.toonklok(*g);
        QVERIFY(!header.clock()->isVisibleTo(&header));
        // With no clock it ends 8 pixels from the right: 1024 - 8 - 188 = 828.
        QCOMPARE(header.rightpicture()->geometry(), QRect(828, 8, 188, 113));
    }

    void clockColours()
    {
        auto g = guide();
        HeaderPanel header;
        header.toonklok(*g);
        // The face takes the guide's header colour, and each hand its own colour with red in the
        // low byte: 0x0000FF gives red, 0x800000 navy, 0 black.
        QCOMPARE(header.clock()->facecolour(), QColor(255, 255, 0));
        QCOMPARE(header.clock()->hourhandcolour(), QColor(255, 0, 0));
        QCOMPARE(header.clock()->minutehandcolour(), QColor(0, 0, 128));
        QCOMPARE(header.clock()->secondhandcolour(), QColor(0, 0, 0));
    }

    void titlesAtStoredPositions()
    {
        auto g = guide();
        g->titleleft1 = 201;
        g->titletop1 = 11;
        g->titleleft2 = 250;
        g->titletop2 = 51;
        g->titleleft3 = 300;
        g->titletop3 = 74;
        HeaderPanel header;
        header.resize(1024, HeaderLayout::height);
        header.prepare(*g);
        QCOMPARE(header.titleline(0)->pos(), QPoint(201, 11));
        QCOMPARE(header.titleline(1)->pos(), QPoint(250, 51));
        QCOMPARE(header.titleline(2)->pos(), QPoint(300, 74));
        QCOMPARE(header.titleline(0)->text(), g->titletext1);
        QVERIFY(header.titleline(0)->font().bold());
        QVERIFY(header.titleline(2)->font().italic());
        // A resize leaves lines that are not centred where they are.
        header.resize(800, HeaderLayout::height);
        QCOMPARE(header.titleline(1)->pos(), QPoint(250, 51));

        // The navy title is painted over the yellow panel.
        const QImage shot = header.grab().toImage();
        const QRect line = header.titleline(0)->geometry();
        bool navy = false;
        // Searches the line's rectangle for any navy pixel and stops at the first, since where the
        // glyphs fall inside the line depends on the font.
        for (int y = line.top(); y <= line.bottom() && !navy; ++y)
            for (int x = line.left(); x <= line.right() && !navy; ++x)
                navy = shot.pixelColor(x, y) == QColor(0, 0, 128);
        QVERIFY(navy);
        // The line's own top corner still shows yellow, so the line paints no background over the
        // panel there.
        QCOMPARE(shot.pixelColor(line.left() + 1, line.top()), QColor(255, 255, 0));
    }

    void centredTitles_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("clock");
        QTest::addColumn<int>("centre");
        // Header 1024 wide, no middle picture: the rule on resize decides.
        QTest::newRow("clock and right") << false << true << true << (1024 - 150) / 2 - 94;
        QTest::newRow("clock, right and left") << true << true << true << (1024 - 150) / 2;
        QTest::newRow("nothing") << false << false << false << 512;
        // Left only: (188 + 1024) / 2 = 606, which is 512 + 94.
        QTest::newRow("left only") << true << false << false << 512 + 94;
    }
    void centredTitles()
    {
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(bool, clock);
        QFETCH(int, centre);
        auto g = guide();
        g->centretitles = true;
        g->showclock = clock;
        if (left)
            g->leftjpeg = std::make_unique<tjpegplaatje>(encode(filled({ 9, 9 }, Qt::red), "JPEG"));
        if (right)
            g->rightjpeg
                = std::make_unique<tjpegplaatje>(encode(filled({ 9, 9 }, Qt::red), "JPEG"));
        HeaderPanel header;
        header.resize(600, HeaderLayout::height);
        header.show(); // a hidden widget gets its resize only when shown
        header.prepare(*g);
        // The resize after prepare applies the resize rule, and the expected centres come from
        // that rule.
        header.resize(1024, HeaderLayout::height);
        for (int i = 0; i < HeaderPanel::linecount; ++i) {
            const TitleLine *line = header.titleline(i);
            QCOMPARE(line->x(), centre - line->width() / 2);
        }
        QCOMPARE(header.titleline(1)->y(), g->titletop2); // tops are always the guide's
    }

    // When a picture is changed the rule on show places the lines, with the middle picture's
    // left edge counted in.
    void centredOnShowWithMiddlePicture()
    {
        auto g = guide();
        g->centretitles = true;
        g->middlejpeg = std::make_unique<tjpegplaatje>(encode(filled({ 9, 9 }, Qt::red), "JPEG"));
        HeaderPanel header;
        header.resize(1024, HeaderLayout::height);
        header.show();
        header.prepare(*g);
        const TitleLine *line = header.titleline(0);
        // On show, both the middle picture's left edge of 8 and its width of 858 count: (8 + 858)
        // / 2 = 433.
        QCOMPARE(line->x(), (8 + 858) / 2 - line->width() / 2);
        // Showing a guide ends with the resize rule, even when the size stays the same.
        header.formresize();
        // The resize rule uses only the middle picture's width: 858 / 2 = 429.
        QCOMPARE(line->x(), 858 / 2 - line->width() / 2);
        header.resize(1000, HeaderLayout::height);
        // At 1000 wide, the middle picture narrows to 1000 - 8 - 150 - 8 = 834.
        QCOMPARE(line->x(), 834 / 2 - line->width() / 2);
    }

    void dragTitle_data()
    {
        QTest::addColumn<QPoint>("drop"); // in header coordinates
        QTest::addColumn<bool>("moves");
        QTest::newRow("on the panel") << QPoint(400, 90) << true;
        // Title line three sits at (300, 74), so this drop lands on it, yet it still counts as a
        // move.
        QTest::newRow("on another title line") << QPoint(305, 80) << true;
        // The clock spans x 866 to 1016 and the right picture x 678 to 866, so these drops land on
        // them and must be refused.
        QTest::newRow("on the clock") << QPoint(940, 60) << false;
        QTest::newRow("on the right picture") << QPoint(760, 60) << false;
        QTest::newRow("outside the header") << QPoint(400, 200) << false;
    }
    void dragTitle()
    {
        QFETCH(QPoint, drop);
        QFETCH(bool, moves);
        auto g = guide();
        g->titleleft1 = 201;
        g->titletop1 = 11;
        g->titleleft3 = 300;
        g->titletop3 = 74;
        g->rightjpeg = std::make_unique<tjpegplaatje>(encode(filled({ 9, 9 }, Qt::red), "JPEG"));
        HeaderPanel header;
        header.resize(1024, HeaderLayout::height);
        header.prepare(*g);
        header.show();
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        QSignalSpy moved(&header, &HeaderPanel::titlemoved);

        TitleLine *line = header.titleline(0);
        const QPoint grip(5, 5); // in the line
        // Pressing inside the line starts the drag. The release point is given in the line's
        // coordinates, mapped from the header.
        QTest::mousePress(line, Qt::LeftButton, {}, grip);
        QVERIFY(line->dragging());
        QTest::mouseRelease(line, Qt::LeftButton, {}, line->mapFrom(&header, drop));
        QVERIFY(!line->dragging());
        // A move keeps the grip under the pointer, so the new position is the drop less the grip:
        // (400, 90) gives (395, 85). A refused drop leaves the line where it was.
        const QPoint expected
            = moves ? QPoint(201, 11) + drop - (QPoint(201, 11) + grip) : QPoint(201, 11);
        QCOMPARE(line->pos(), expected);
        QCOMPARE(moved.count(), moves ? 1 : 0);

        // Writing back stores the moved first line and leaves the third line's stored position as
        // it was.
        header.storetitlepositions(*g);
        QCOMPARE(QPoint(g->titleleft1, g->titletop1), expected);
        QCOMPARE(QPoint(g->titleleft3, g->titletop3), QPoint(300, 74));
    }

    // Saves a full header beside the test executable for a person to look at; only the save itself
    // is checked.
    void screenshot()
    {
        auto g = guide();
        g->centretitles = true;
        g->leftbitmap = encode(framedblock(QSize(188, 111)), "BMP");
        g->rightjpeg = std::make_unique<tjpegplaatje>(
            encode(filled({ 188, 113 }, QColor(241, 153, 20)), "JPEG"));
        HeaderPanel header;
        header.resize(1024, HeaderLayout::height);
        header.show();
        header.prepare(*g);
        const QString path = QCoreApplication::applicationDirPath() + "/headerpanel.png";
        QVERIFY(header.grab().save(path));
    }
};

QTEST_MAIN(tst_headerpanel)
#include "tst_headerpanel.moc"
