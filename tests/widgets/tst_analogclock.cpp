#include "widgets/analogclock.h"

#include <QTest>

#include <cmath>

namespace
{

// The pixel `fraction` of the radius out from the centre, `degrees` clockwise from twelve.
QColor along(const QImage &image, double degrees, double fraction)
{
    const double r = (qMin(image.width(), image.height()) - 4) / 2.0;
    const double a = degrees * M_PI / 180;
    const int x = int(std::lround(image.width() / 2.0 + fraction * r * std::sin(a)));
    const int y = int(std::lround(image.height() / 2.0 - fraction * r * std::cos(a)));
    return image.pixelColor(x, y);
}

} // namespace

// The header's clock: face and hands in their colours, and keeping itself up to date.
class tst_analogclock : public QObject
{
    Q_OBJECT

private slots:
    void angles_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<double>("hour");
        QTest::addColumn<double>("minute");
        QTest::addColumn<double>("second");
        QTest::newRow("noon") << QTime(12, 0, 0) << 0.0 << 0.0 << 0.0;
        QTest::newRow("quarter past three") << QTime(15, 15, 0) << 97.5 << 90.0 << 0.0;
        QTest::newRow("half past nine and a half minute")
            << QTime(9, 30, 30) << 285.25 << 183.0 << 180.0;
    }
    void angles()
    {
        QFETCH(QTime, time);
        QFETCH(double, hour);
        QFETCH(double, minute);
        QFETCH(double, second);
        QCOMPARE(AnalogClock::hourangle(time), hour);
        QCOMPARE(AnalogClock::minuteangle(time), minute);
        QCOMPARE(AnalogClock::secondangle(time), second);
    }

    void paintsFaceAndHandsInTheirColours()
    {
        AnalogClock clock;
        clock.resize(150, 113);
        clock.setfacecolour(QColor(255, 255, 0));
        clock.sethandcolours(QColor(255, 0, 0), QColor(0, 0, 128), QColor(0, 160, 0));
        // Hour hand left, minute hand up, second hand down.
        clock.settimesource([] { return QTime(9, 0, 0).addSecs(30); });
        const QImage image = clock.grab().toImage();
        QCOMPARE(clock.shown(), QTime(9, 0, 30));
        QCOMPARE(along(image, 270.25, 0.3), QColor(255, 0, 0));
        QCOMPARE(along(image, 3.0, 0.5), QColor(0, 0, 128));
        QCOMPARE(along(image, 180.0, 0.6), QColor(0, 160, 0));
        // Between the hands: the face.
        QCOMPARE(along(image, 135.0, 0.5), QColor(255, 255, 0));
        QCOMPARE(along(image, 60.0, 0.5), QColor(255, 255, 0));
        // Outside the face the clock paints nothing of its own.
        QCOMPARE(image.pixelColor(1, 1), clock.palette().color(QPalette::Window));
    }

    void updatesItself()
    {
        AnalogClock clock;
        clock.resize(150, 113);
        QTime now(10, 0, 0);
        clock.settimesource([&now] { return now; });
        clock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&clock));
        QTRY_COMPARE(clock.shown(), QTime(10, 0, 0));
        now = QTime(10, 0, 1);
        // No one asks for a repaint: the clock's own tick must do it.
        QTRY_COMPARE_WITH_TIMEOUT(clock.shown(), QTime(10, 0, 1), 2500);
        clock.hide();
        now = QTime(10, 0, 2);
        QTest::qWait(1200);
        QCOMPARE(clock.shown(), QTime(10, 0, 1));
    }
};

QTEST_MAIN(tst_analogclock)
#include "tst_analogclock.moc"
