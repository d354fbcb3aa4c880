#include "picture/picturefit.h"

#include <QTest>

// The preview's fit in the 289 x 305 panel: the strictly-smaller test, the exact ratio
// comparison, rounding a half to even and truncated halving.
class tst_picturefit : public QObject
{
    Q_OBJECT

private slots:
    void fit_data()
    {
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<bool>("stretched");

        const QSize panel(289, 305);
        // Unscaled and centred; (289 - 100) / 2 = 94.5 and (305 - 50) / 2 = 127.5 truncate.
        QTest::newRow("100x50") << panel << QSize(100, 50) << QRect(94, 127, 100, 50) << false;
        QTest::newRow("1x1") << panel << QSize(1, 1) << QRect(144, 152, 1, 1) << false;
        QTest::newRow("largest unscaled")
            << panel << QSize(288, 304) << QRect(0, 0, 288, 304) << false;
        // 305 * 289 / 578 = 152.5 becomes the even 152.
        QTest::newRow("578x305") << panel << QSize(578, 305) << QRect(0, 76, 289, 152) << true;
        // As wide as the panel is not smaller: stretched, though to its own size.
        QTest::newRow("289x10") << panel << QSize(289, 10) << QRect(0, 147, 289, 10) << true;
        QTest::newRow("10x305") << panel << QSize(10, 305) << QRect(139, 0, 10, 305) << true;
        QTest::newRow("tall") << panel << QSize(100, 610) << QRect(119, 0, 50, 305) << true;
        QTest::newRow("wide") << panel << QSize(4096, 100) << QRect(0, 149, 289, 7) << true;
        // Equal ratios are not "wider": the height fills the panel.
        QTest::newRow("equal ratios")
            << panel << QSize(578, 610) << QRect(0, 0, 289, 305) << true;
        // 301 * 305 / 610 = 150.5 goes down to 150, 303 * 305 / 610 = 151.5 up to 152.
        QTest::newRow("half down") << panel << QSize(301, 610) << QRect(69, 0, 150, 305) << true;
        QTest::newRow("half up") << panel << QSize(303, 610) << QRect(68, 0, 152, 305) << true;
        // A ratio that a double cannot tell from 1 still counts as wider.
        QTest::newRow("barely wider") << QSize(1000000007, 1000000009)
                                      << QSize(1000000008, 1000000010)
                                      << QRect(0, 0, 1000000007, 1000000009) << true;

        QTest::newRow("empty picture") << panel << QSize(0, 0) << QRect() << false;
        QTest::newRow("no width") << panel << QSize(0, 50) << QRect() << false;
        QTest::newRow("invalid picture") << panel << QSize() << QRect() << false;
        QTest::newRow("empty panel") << QSize(0, 0) << QSize(10, 10) << QRect() << false;
    }
    void fit()
    {
        QFETCH(QSize, panel);
        QFETCH(QSize, picture);
        QFETCH(QRect, box);
        QFETCH(bool, stretched);
        const picturefit result = picturefit::fit(panel, picture);
        QCOMPARE(result.box, box);
        QCOMPARE(result.stretched, stretched);
    }
};

QTEST_GUILESS_MAIN(tst_picturefit)
#include "tst_picturefit.moc"
