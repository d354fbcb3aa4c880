#include "model/headerlayout.h"

#include <QTest>

// Places of the header's parts and the two rules that centre the title lines.
class tst_headerlayout : public QObject
{
    Q_OBJECT

private slots:
    void places()
    {
        QCOMPARE(HeaderLayout::leftrect(), QRect(8, 8, 188, 111));
        QCOMPARE(HeaderLayout::clockrect(1024), QRect(866, 8, 150, 113));
        // The right picture stands left of a shown clock, else at the right end.
        QCOMPARE(HeaderLayout::rightrect(1024, true), QRect(678, 8, 188, 113));
        QCOMPARE(HeaderLayout::rightrect(1024, false), QRect(828, 8, 188, 113));
        // The middle picture fills what the right-hand parts leave.
        QCOMPARE(HeaderLayout::middlerect(1024, true, true), QRect(8, 8, 670, 113));
        QCOMPARE(HeaderLayout::middlerect(1024, false, true), QRect(8, 8, 858, 113));
        QCOMPARE(HeaderLayout::middlerect(1024, false, false), QRect(8, 8, 1008, 113));
        // A header narrower than its right-hand parts leaves the middle picture no room.
        QCOMPARE(HeaderLayout::middlerect(300, true, true).width(), 0);
    }

    void centre_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("middle");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("clock");
        QTest::addColumn<int>("onshow");
        QTest::addColumn<int>("onresize");
        // No middle picture: the header's centre, moved by what stands at either end.
        QTest::newRow("nothing") << 1024 << false << false << false << false << 512 << 512;
        QTest::newRow("clock and right") << 1024 << false << false << true << true << 343 << 343;
        QTest::newRow("clock, right and left")
            << 1024 << true << false << true << true << 437 << 437;
        QTest::newRow("left only") << 1024 << true << false << false << false << 606 << 606;
        // An odd width: each halving drops the half pixel on its own.
        QTest::newRow("odd width, clock") << 1001 << false << false << false << true << 425 << 425;
        QTest::newRow("odd width, right") << 1001 << false << false << true << false << 406 << 406;
        // With a middle picture: its centre (on show), half its width (on resize); only the
        // rule on show adds half the left picture.
        QTest::newRow("middle, clock, right")
            << 1024 << false << true << true << true << 339 << 335;
        QTest::newRow("middle and left, clock, right")
            << 1024 << true << true << true << true << 433 << 335;
        QTest::newRow("middle alone") << 1024 << false << true << false << false << 508 << 504;
    }
    void centre()
    {
        QFETCH(int, width);
        QFETCH(bool, left);
        QFETCH(bool, middle);
        QFETCH(bool, right);
        QFETCH(bool, clock);
        QFETCH(int, onshow);
        QFETCH(int, onresize);
        const HeaderLayout::parts p = HeaderLayout::arrange(width, left, middle, right, clock);
        QCOMPARE(HeaderLayout::centreonshow(p), onshow);
        QCOMPARE(HeaderLayout::centreonresize(p), onresize);
    }

    void centredLeft()
    {
        QCOMPARE(HeaderLayout::centredleft(343, 200), 243);
        QCOMPARE(HeaderLayout::centredleft(343, 201), 243);
        // A line wider than twice its centre starts left of the header.
        QCOMPARE(HeaderLayout::centredleft(100, 301), -50);
    }
};

QTEST_GUILESS_MAIN(tst_headerlayout)
#include "tst_headerlayout.moc"
