/*
 * Tests BackgroundPicture::make and BackgroundPicture::sourceoffset against a tstartplanning
 * guide. With no readable picture, make returns an image of the requested size filled with pure
 * blue, and it returns a null image for a zero width. With a BMP or JPEG picture, make stretches
 * it over the whole requested size. The pictures are built in memory: halves paints a two-colour
 * image, encode writes it in a given format, and near allows for the colour drift that JPEG
 * compression brings.
 */
#include "model/backgroundpicture.h"
#include "model/tstartplanning.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>

namespace
{

// Writes the image into an in-memory byte array through a QBuffer; the quality of 95 only matters
// for JPEG, where it keeps colours within the tolerance that near allows.
QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

// Red left half, green right half.
QImage halves(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, size.width() / 2, size.height(), QColor(255, 0, 0));
    // The green part's width is whatever remains after the red half, so an odd width such as 41
    // gives red columns 0 to 19 and green columns 20 to 40, with no gap.
    p.fillRect(
        size.width() / 2, 0, size.width() - size.width() / 2, size.height(), QColor(0, 255, 0));
    return image;
}

// Compares red, green and blue separately with a tolerance of 12 each, so small JPEG artefacts
// still pass; alpha is not compared.
bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) <= 12 && qAbs(a.green() - b.green()) <= 12
        && qAbs(a.blue() - b.blue()) <= 12;
}

} // namespace

// The background bitmap of the test page.
class tst_backgroundpicture : public QObject
{
    Q_OBJECT

private slots:
    void blueWithoutPicture()
    {
        tstartplanning guide(301, 105);
        const QImage background = BackgroundPicture::make(QSize(640, 400), guide);
        QCOMPARE(background.size(), QSize(640, 400));
        QCOMPARE(background.pixelColor(0, 0), QColor(0, 0, 255));
        QCOMPARE(background.pixelColor(639, 399), QColor(0, 0, 255));
        // A picture that cannot be read is no picture.
        guide.backgroundbitmap = QByteArray("BM not really");
        QCOMPARE(BackgroundPicture::make(QSize(64, 40), guide).pixelColor(5, 5), QColor(0, 0, 255));
        // A zero width gives a null image rather than a blue one.
        QVERIFY(BackgroundPicture::make(QSize(0, 40), guide).isNull());
    }

    void stretchedOverThePage_data()
    {
        QTest::addColumn<bool>("bitmap");
        QTest::newRow("bitmap") << true;
        QTest::newRow("JPEG") << false;
    }
    void stretchedOverThePage()
    {
        QFETCH(bool, bitmap);
        tstartplanning guide(301, 105);
        if (bitmap)
            guide.backgroundbitmap = encode(halves(QSize(40, 30)), "BMP");
        else
            guide.backgroundjpeg
                = std::make_unique<tjpegplaatje>(encode(halves(QSize(40, 30)), "JPEG"));
        // The 40×30 picture is scaled to 1000×500, so red covers roughly x 0 to 499 and green 500
        // to 999; the sampled points stay away from the seam, where scaling blends the two
        // colours.
        const QImage background = BackgroundPicture::make(QSize(1000, 500), guide);
        QVERIFY(near(background.pixelColor(10, 10), QColor(255, 0, 0)));
        QVERIFY(near(background.pixelColor(400, 490), QColor(255, 0, 0)));
        QVERIFY(near(background.pixelColor(600, 10), QColor(0, 255, 0)));
        QVERIFY(near(background.pixelColor(990, 490), QColor(0, 255, 0)));
    }

    void offsets()
    {
        // The gap strip at (411, 40) below a top strip at (0, 0) copies from (411, 40); the
        // top strip from the corner.
        QCOMPARE(BackgroundPicture::sourceoffset(QPoint(411, 40), QPoint(0, 0)), QPoint(411, 40));
        // In both cases the result equals the first point minus the second.
        QCOMPARE(BackgroundPicture::sourceoffset(QPoint(0, 129), QPoint(0, 129)), QPoint(0, 0));
    }
};

QTEST_GUILESS_MAIN(tst_backgroundpicture)
#include "tst_backgroundpicture.moc"
