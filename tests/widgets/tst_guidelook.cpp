/*
 * Checks how a guide's stored colours, fonts and the hand cursor become Qt values for the windows.
 * Colour values keep red in the low byte, so 0x0000FF is red and 0x800000 navy. Values with the
 * top bit set come from the application palette instead.
 */
#include "widgets/guidelook.h"
#include "widgets/handcursor.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

// Colours, fonts and the hand cursor as the windows take them from a guide.
class tst_guidelook : public QObject
{
    Q_OBJECT

private slots:
    void colour_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("red") << qint32(0x0000FF) << QColor(255, 0, 0);
        QTest::newRow("aqua header") << qint32(0xFFFF00) << QColor(0, 255, 255);
        QTest::newRow("pale yellow list") << qint32(0xDFFEFF) << QColor(255, 254, 223);
        QTest::newRow("navy") << qint32(0x800000) << QColor(0, 0, 128);
        // A named system colour must follow the application palette, so the expected colour is
        // read from it at run time rather than written down.
        QTest::newRow("window text")
            << colourwindowtext << QGuiApplication::palette().color(QPalette::Text);
        QTest::newRow("window") << qint32(0x80000005u)
                                << QGuiApplication::palette().color(QPalette::Base);
    }
    void colour()
    {
        QFETCH(qint32, value);
        QFETCH(QColor, expected);
        QCOMPARE(GuideLook::colour(value), expected);
    }

    void font()
    {
        const QFont title = GuideLook::font(
            makefont("MS Sans Serif", 23, guidefont::bold | guidefont::underline));
        QCOMPARE(title.family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(title.pixelSize(), 31); // 23 pt at 96 dots per inch
        QVERIFY(title.bold());
        QVERIFY(title.underline());
        QVERIFY(!title.italic());
        guidefont positive = makefont("Arial", 12, guidefont::italic | guidefont::strikeout);
        positive.height = 20; // cell height, leading included
        const QFont f = GuideLook::font(positive);
        // A positive height is a cell height, not points: the expected 16 pixels is less than the
        // 20-pixel cell, so the leading is taken off.
        QCOMPARE(f.pixelSize(), 16);
        QVERIFY(f.italic());
        QVERIFY(f.strikeOut());
    }

    void handCursorIsOurArt()
    {
        const QCursor hand = HandCursor::cursor();
        QCOMPARE(hand.shape(), Qt::BitmapCursor);
        QCOMPARE(hand.pixmap().size(), QSize(32, 32));
        // The hot spot is on the top row, 10 pixels from the left of the 32 by 32 art.
        QCOMPARE(hand.hotSpot(), QPoint(10, 0));
    }
};

QTEST_MAIN(tst_guidelook)
#include "tst_guidelook.moc"
