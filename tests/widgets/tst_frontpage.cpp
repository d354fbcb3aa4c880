#include "model/frontpagelayout.h"
#include "widgets/frontpage.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>

namespace
{

// The rows and columns that hold the title's dark blue.
QRect titlebox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0xFFFFFF) == (qRgb(0, 0, 160) & 0xFFFFFFu))
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

} // namespace

// The front page: the picture across the page and "Routello" at its measures.
class tst_frontpage : public QObject
{
    Q_OBJECT

private slots:
    void titlePoints_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("points");
        QTest::newRow("800") << 800 << 80;
        QTest::newRow("1024") << 1024 << 102;
        QTest::newRow("1600") << 1600 << 160;
        QTest::newRow("805: a half, to the even 80") << 805 << 80;
        QTest::newRow("815: a half, to the even 82") << 815 << 82;
        QTest::newRow("806") << 806 << 81;
    }
    void titlePoints()
    {
        QFETCH(int, width);
        QFETCH(int, points);
        QCOMPARE(FrontPageLayout::titlepoints(width), points);
        QCOMPARE(FrontPage::titlefont(width).pointSize(), points);
        QVERIFY(FrontPage::titlefont(width).bold());
    }

    void pictureRect_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("taller page")
            << QSize(1024, 700) << QSize(800, 500) << QRect(0, 30, 1024, 640);
        // The picture higher than the page: centred, so it starts above the page.
        QTest::newRow("flat page")
            << QSize(800, 300) << QSize(800, 500) << QRect(0, -100, 800, 500);
        QTest::newRow("rounded height")
            << QSize(1001, 600) << QSize(3, 1) << QRect(0, 133, 1001, 334);
        QTest::newRow("no picture") << QSize(800, 600) << QSize() << QRect();
    }
    void pictureRect()
    {
        QFETCH(QSize, page);
        QFETCH(QSize, picture);
        QFETCH(QRect, expected);
        QCOMPARE(FrontPageLayout::picturerect(page, picture), expected);
    }

    void builtinPicture()
    {
        const QImage picture = FrontPage::builtinpicture();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() > picture.height());
    }

    void paints_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("1024 x 768") << QSize(1024, 768);
        QTest::newRow("1600 x 1200") << QSize(1600, 1200);
    }
    void paints()
    {
        QFETCH(QSize, page);
        FrontPage front;
        // A plain grey picture, so the title is the only dark blue.
        QImage grey(400, 250, QImage::Format_RGB32);
        grey.fill(QColor(200, 200, 200));
        front.setpicture(grey);
        front.resize(page);
        const QImage shot = front.grab().toImage();

        const QRect picture = FrontPageLayout::picturerect(page, grey.size());
        QCOMPARE(picture.width(), page.width());
        QCOMPARE(picture.height(), page.width() * 250 / 400);
        QCOMPARE(shot.pixelColor(page.width() / 2, picture.top() + 2), QColor(200, 200, 200));
        QCOMPARE(shot.pixelColor(page.width() / 2, picture.top() - 2),
            front.palette().color(QPalette::Window));

        // The title: centred on the width, within its line whose top is the picture's
        // bottom less a line less 60.
        const QFontMetrics metrics(FrontPage::titlefont(page.width()), &front);
        const int top = picture.top() + picture.height() - metrics.height() - 60;
        const QRect box = titlebox(shot);
        QVERIFY(!box.isEmpty());
        QVERIFY2(qAbs(box.center().x() - page.width() / 2) <= 3 + page.width() / 200,
            qPrintable(QStringLiteral("centre %1").arg(box.center().x())));
        QVERIFY(box.top() >= top);
        QVERIFY(box.bottom() < top + metrics.height());
        // Bold letters at s x 80 points: the capital R is well over half the line high.
        QVERIFY(box.height() > metrics.height() / 2);
        if (page.width() == 1024) {
            front.setpicture(FrontPage::builtinpicture());
            QVERIFY(front.grab().save(QCoreApplication::applicationDirPath() + "/frontpage.png"));
        }
    }
};

QTEST_MAIN(tst_frontpage)
#include "tst_frontpage.moc"
