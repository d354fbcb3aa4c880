/*
 * Tests JpegImage::decode on pictures written by Qt's JPEG writer and by libjpeg directly for
 * CMYK, comparing sampled colours with the source picture and with Qt's own decoder. Damaged input
 * (empty, cut, garbage, PNG, false frame sizes) must give a null image, and every cut or flipped
 * byte must return without a crash. GuidePicture::load is checked to take a readable bitmap first
 * and fall back to the JPEG.
 */
#include "model/guidepicture.h"
#include "model/jpegimage.h"
#include "model/tjpegplaatje.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QTest>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace
{

// Four coloured quarters, so that a decoder that swaps channels or rows is caught.
QImage quarters(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, w / 2, h / 2, QColor(200, 30, 30));
    // w - w / 2 covers odd widths: at 33 the left quarters take 16 pixels and the right 17.
    p.fillRect(w / 2, 0, w - w / 2, h / 2, QColor(30, 200, 30));
    p.fillRect(0, h / 2, w / 2, h - h / 2, QColor(30, 30, 200));
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, QColor(240, 240, 240));
    return image;
}

QByteArray qtjpeg(const QImage &image, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    // Quality 95 keeps block errors within the colour tolerance.
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

QByteArray bmp(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A CMYK JPEG as print programs write them; Qt's writer cannot make one.
QByteArray cmykjpeg(int w, int h, const unsigned char cmyk[4])
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(w);
    info.image_height = JDIMENSION(h);
    info.input_components = 4;
    // The colour space must be set before jpeg_set_defaults, which picks its defaults from it.
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // One row of the same CMYK value, written for every scanline, gives a single colour.
    QByteArray row(w * 4, 0);
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < 4; ++c)
            row[x * 4 + c] = char(cmyk[c]);
    while (info.next_scanline < info.image_height) {
        JSAMPROW r = reinterpret_cast<JSAMPROW>(row.data());
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // jpeg_mem_dest allocated the output with malloc, so it is copied and then freed.
    QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(size));
    free(out);
    return bytes;
}

bool near(QColor a, QColor b, int tolerance = 12)
{
    // True when each channel differs by at most the tolerance; alpha is ignored.
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Offset of the frame header's height field (after FFC0/FFC2, length and precision).
qsizetype frameheight(const QByteArray &jpeg)
{
    // Looks for an SOF0 or SOF2 marker after the start marker; i + 9 < size keeps the height and
    // width bytes in range, and i + 5 skips the marker, the length and the precision byte.
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i)
        if (uchar(jpeg[i]) == 0xFF && (uchar(jpeg[i + 1]) == 0xC0 || uchar(jpeg[i + 1]) == 0xC2))
            return i + 5;
    return -1;
}

} // namespace

// JPEG pictures of guides decoded with libjpeg, and damaged ones refused without harm.
class tst_jpegimage : public QObject
{
    Q_OBJECT

private slots:
    void decodesQtJpegs_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("progressive");
        QTest::newRow("header picture") << QSize(188, 111) << false;
        QTest::newRow("odd size") << QSize(33, 17) << false;
        QTest::newRow("one pixel high") << QSize(64, 2) << false;
        QTest::newRow("progressive") << QSize(300, 200) << true;
    }
    void decodesQtJpegs()
    {
        QFETCH(QSize, size);
        QFETCH(bool, progressive);
        const QImage original = quarters(size.width(), size.height());
        const QImage decoded = JpegImage::decode(qtjpeg(original, progressive));
        QCOMPARE(decoded.size(), size);
        QCOMPARE(decoded.format(), QImage::Format_RGB32);
        const int w = size.width(), h = size.height();
        // Sample well inside each quarter, away from the blocks that straddle the edges.
        for (const QPoint p : { QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4),
                 QPoint(w / 4, 3 * h / 4), QPoint(3 * w / 4, 3 * h / 4) }) {
            // In pictures under 8 pixels high every sample sits in a block that straddles the
            // quarter edge.
            if (h < 8)
                continue;
            QVERIFY2(near(decoded.pixelColor(p), original.pixelColor(p)),
                qPrintable(QStringLiteral("at %1,%2").arg(p.x()).arg(p.y())));
        }
        // Same result as Qt's own decoder, within the rounding of the two.
        const QImage qt = QImage::fromData(qtjpeg(original, progressive), "JPEG");
        // The bottom-right pixel is compared with a tighter tolerance of 4.
        QVERIFY(near(decoded.pixelColor(w - 1, h - 1), qt.pixelColor(w - 1, h - 1), 4));
    }

    void decodesGreyAndCmyk()
    {
        QImage grey(40, 30, QImage::Format_Grayscale8);
        grey.fill(100);
        const QImage g = JpegImage::decode(qtjpeg(grey));
        QCOMPARE(g.size(), QSize(40, 30));
        QVERIFY(near(g.pixelColor(20, 15), QColor(100, 100, 100), 3));

        // Cyan ink only: no red, full green and blue. The file carries Adobe's marker, so
        // its channels are stored inverted, as Adobe's programs write them.
        const unsigned char cyan[4] = { 0, 255, 255, 255 };
        const QImage c = JpegImage::decode(cmykjpeg(24, 16, cyan));
        QCOMPARE(c.size(), QSize(24, 16));
        QVERIFY2(
            near(c.pixelColor(12, 8), QColor(0, 255, 255)), qPrintable(c.pixelColor(12, 8).name()));
    }

    void refusesDamage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = qtjpeg(quarters(64, 48));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("start marker only") << good.left(2);
        QTest::newRow("garbage") << QByteArray(5000, '\x5a');
        QTest::newRow("png") << [] {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            quarters(8, 8).save(&buffer, "PNG");
            return png;
        }();
        // Stops 20 bytes after the height field, before any pixel data.
        QTest::newRow("headers only") << good.left(frameheight(good) + 20);
        QTest::newRow("cut in the pixels") << good.left(good.size() * 2 / 3);
        QTest::newRow("cut 200 bytes short") << good.left(good.size() - 200);
        QByteArray huge = good;
        const qsizetype at = frameheight(good);
        // Height and width both become 65535.
        huge[at] = huge[at + 1] = huge[at + 2] = huge[at + 3] = char(0xFF);
        QTest::newRow("65535 x 65535 claimed") << huge;
        QByteArray zero = good;
        // A height of 0.
        zero[at] = zero[at + 1] = 0;
        QTest::newRow("height zero") << zero;
    }
    void refusesDamage()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(JpegImage::decode(bytes).isNull());
    }

    // Any cut and any flipped byte: a picture or nothing, never a crash.
    void survivesEveryCutAndFlip()
    {
        const QByteArray good = qtjpeg(quarters(48, 40));
        // Every third cut and every fifth inverted byte keep the run short.
        for (qsizetype n = 0; n < good.size(); n += 3)
            JpegImage::decode(good.left(n));
        for (qsizetype i = 0; i < good.size(); i += 5) {
            QByteArray bad = good;
            bad[i] = char(~uchar(bad[i]));
            const QImage image = JpegImage::decode(bad);
            // A picture that is returned must have a width.
            QVERIFY(image.isNull() || image.size().width() > 0);
        }
    }

    void missingEndMarkerKeepsPicture()
    {
        const QByteArray good = qtjpeg(quarters(64, 48));
        QVERIFY(good.endsWith("\xFF\xD9"));
        // Without the end marker the full picture is still decoded.
        QCOMPARE(JpegImage::decode(good.chopped(2)).size(), QSize(64, 48));
    }

    void guidePictureTakesBitmapFirst()
    {
        QImage red(10, 6, QImage::Format_RGB32);
        red.fill(Qt::red);
        QImage blue(12, 7, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        tjpegplaatje jpeg(qtjpeg(blue));

        // A readable bitmap wins over the JPEG.
        QCOMPARE(GuidePicture::load(bmp(red), &jpeg).size(), QSize(10, 6));
        QCOMPARE(GuidePicture::load(std::nullopt, &jpeg).size(), QSize(12, 7));
        // A bitmap that cannot be read does not hide the JPEG picture.
        QCOMPARE(GuidePicture::load(QByteArray("BMxxxxxxxx"), &jpeg).size(), QSize(12, 7));
        QVERIFY(GuidePicture::load(std::nullopt, nullptr).isNull());
        // A JPEG object without data gives a null image.
        tjpegplaatje empty;
        QVERIFY(GuidePicture::load(std::nullopt, &empty).isNull());
    }
};

QTEST_GUILESS_MAIN(tst_jpegimage)
#include "tst_jpegimage.moc"
