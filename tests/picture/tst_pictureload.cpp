/*
 * Tests pictureload::loadfile on real files written into one temporary folder that all cases
 * share. JPEG bytes must be kept as they are. A BMP is kept when its headers give its own length
 * and is written anew otherwise. Other formats must become 24-bit bitmaps. Damaged, oversized or
 * non-regular files must be refused with a message that names the path. The helpers file and saved
 * write bytes or an encoded image into m_dir and return the path, so each case goes through the
 * loader just as a chosen file would. One case also writes a guide and reads it back, and the last
 * checks the open-dialog filter against the formats the image reader supports.
 */
#include "guidebytes.h"
#include "model/bmpsize.h"
#include "model/guidefile.h"
#include "model/pictureslot.h"
#include "picture/pictureload.h"
#include "picturebytes.h"
#include "tempguide.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

namespace
{

// Reads the little-endian 16-bit field at byte 28. In a BMP with the usual 14-byte file header and
// an info header, that field is the bit count. The caller must pass at least 30 bytes.
int bitsperpixel(const QByteArray &bmp)
{
    return qFromLittleEndian<quint16>(bmp.constData() + 28);
}

// A BMP the guide can store: its headers tell its length, as the guide reader needs.
void verifystorablebmp(const QByteArray &bmp)
{
    // Both checks are needed. bmpfilesize takes the length from the headers, so a BMP whose stated
    // size differs from the bytes actually held fails the second comparison.
    QVERIFY(bmp.startsWith("BM"));
    QCOMPARE(bmpfilesize(bmp), qint64(bmp.size()));
}

} // namespace

// Picture files as the author picks them: real files of every kind in a temporary folder,
// damaged ones, ones named for another kind, too large ones and things that are no files.
class tst_pictureload : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes the bytes under the given name in the shared temporary folder and returns the full
    // path. Data rows that reuse a name, such as kapot.jpg, write to the same path.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        writebytes(path, bytes);
        return path;
    }
    // A failed save only warns, so the load that follows reports the bad or missing file instead
    // of the case stopping here.
    QString saved(const QString &name, const QImage &image, const char *format)
    {
        const QString path = m_dir.filePath(name);
        if (!image.save(path, format))
            qWarning("could not save %s", qPrintable(path));
        return path;
    }

private slots:
    void jpegkeepsitsbytes_data()
    {
        QTest::addColumn<QString>("name");
        // Lower- and upper-case extensions and the longer .jpeg name must all load as JPEG.
        QTest::newRow("jpg") << "foto.jpg";
        QTest::newRow("JPG") << "FOTO.JPG";
        QTest::newRow("jpeg") << "picture.jpeg";
        // The kind follows the bytes, not the name.
        QTest::newRow("bmp name") << "vreemd.bmp";
    }
    void jpegkeepsitsbytes()
    {
        QFETCH(QString, name);
        const QByteArray jpeg = picturebytes(Qt::darkGreen, "JPEG", QSize(40, 30));
        const pictureload::result r = pictureload::loadfile(file(name, jpeg));
        QVERIFY2(r.ok(), qPrintable(r.error));
        // The slot must hold the file's bytes unchanged as JPEG with no bitmap beside it, and
        // those bytes must still decode to 40 x 30.
        QVERIFY(r.slot.isjpeg());
        QVERIFY(!r.slot.bitmap);
        QCOMPARE(r.slot.jpeg->data(), jpeg);
        QCOMPARE(r.slot.image().size(), QSize(40, 30));
    }

    // Cut short in its headers or in its pixels: the program's own decoder has the last word,
    // also where the toolkit would show the rest as grey.
    void damagedjpegfails_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The patterned noise makes the encoded file long enough that a cut at three quarters
        // falls inside the compressed pixels rather than in the headers.
        QImage noise(200, 150, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        noise.save(&buffer, "JPEG");
        // The 120-byte cut stops in the headers. Its reason is left empty, so only the common
        // prefix and a non-empty rest are checked. The three-quarter cut must give the program's
        // own message word for word.
        QTest::newRow("headers") << jpeg.left(120) << QString();
        QTest::newRow("pixels") << jpeg.left(jpeg.size() * 3 / 4)
                                << QStringLiteral("het JPEG-bestand is beschadigd of onvolledig");
    }
    void damagedjpegfails()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = file("kapot.jpg", bytes);
        const pictureload::result r = pictureload::loadfile(path);
        QVERIFY(!r.ok());
        QVERIFY(r.slot.empty());
        // The prefix carries the full path. Requiring the error to be longer than the prefix makes
        // sure a reason follows the colon.
        const QString start = "Het plaatje " + path + " kan niet worden gelezen: ";
        QVERIFY2(r.error.startsWith(start), qPrintable(r.error));
        QVERIFY(r.error.size() > start.size());
        if (!reason.isEmpty())
            QCOMPARE(r.error, start + reason);
    }

    // The guide stores BMP files as they are, and finds their end from their own headers.
    void bmpkeptandsurvivestheguide()
    {
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(QColor(10, 20, 30));
        image.setPixel(3, 2, qRgb(200, 100, 50));
        // The upper-case .BMP name must still load as a bitmap. The bytes read back from disk are
        // the reference for both the slot and the guide round trip.
        const QString path = saved("kop.BMP", image, "BMP");
        const QByteArray bytes = readbytes(path);
        const pictureload::result r = pictureload::loadfile(path);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QVERIFY(!r.slot.isjpeg());
        QCOMPARE(*r.slot.bitmap, bytes);

        // A guide with this picture in the middle place is written and read back. The same bytes
        // must come out, and the background bitmap must stay unset.
        tstartplanning guide(300, 100);
        setpicture(guide, pictureplace::middle, r.slot);
        guide.fullpath = m_dir.filePath("gids.rto");
        QString error;
        QVERIFY2(writeguidefile(guide, &error), qPrintable(error));
        const guidereadresult back = readguidefile(guide.fullpath);
        QVERIFY(back.doc);
        QVERIFY(!back.damaged());
        QCOMPARE(*pictureof(*back.doc, pictureplace::middle).bitmap, bytes);
        QCOMPARE(back.doc->backgroundbitmap, std::nullopt);
    }

    // Headers that do not tell the length (a wrong bfSize, bytes after the picture) would make
    // the guide read the wrong number of bytes: such a BMP is written anew.
    void oddbmpwrittenanew_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = makebmp(9, 4);
        QByteArray wrongsize = good;
        // bfSize at byte 2 is raised by 100, so the header claims 100 bytes more than the file
        // has. The other row keeps the header and appends 50 bytes. Either way the stated size and
        // the real length disagree.
        qToLittleEndian<quint32>(quint32(good.size() + 100), wrongsize.data() + 2);
        QTest::newRow("size too large") << wrongsize;
        QTest::newRow("trailing bytes") << good + QByteArray(50, 'x');
    }
    void oddbmpwrittenanew()
    {
        QFETCH(QByteArray, bytes);
        // The toolkit still decodes both, so the rewritten 24-bit bitmap must show the same pixels
        // once both sides are converted to RGB32.
        const QImage original = QImage::fromData(bytes, "BMP");
        QVERIFY(!original.isNull());
        const pictureload::result r = pictureload::loadfile(file("raar.bmp", bytes));
        QVERIFY2(r.ok(), qPrintable(r.error));
        verifystorablebmp(*r.slot.bitmap);
        QCOMPARE(bitsperpixel(*r.slot.bitmap), 24);
        QCOMPARE(r.slot.image().convertToFormat(QImage::Format_RGB32),
            original.convertToFormat(QImage::Format_RGB32));
    }

    // Other formats become 24-bit bitmaps, whatever their name says.
    void otherformatsbecomebitmaps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QImage>("picture");
        // A two-colour indexed image, red with one blue pixel at (5, 5), checks that palette
        // pictures are expanded to 24 bits rather than stored as indexed.
        QImage image(12, 8, QImage::Format_Indexed8);
        image.setColorTable({ qRgb(255, 0, 0), qRgb(0, 0, 255) });
        image.fill(0);
        image.setPixel(5, 5, 1);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        const QImage expected = image.convertToFormat(QImage::Format_RGB32);
        QTest::newRow("png") << "plaatje.png" << png << expected;
        // PNG bytes under .gif and .jpg names must still come out as a bitmap, because the kind
        // follows the bytes.
        QTest::newRow("gif name, png bytes") << "picture.gif" << png << expected;
        QTest::newRow("jpg name, png bytes") << "foto.jpg" << png << expected;
        // The GIF row is added only where the image reader has GIF support; elsewhere it is left
        // out rather than failing.
        if (QImageReader::supportedImageFormats().contains("gif")) {
            // The toolkit writes no GIF: one red pixel, made by hand.
            const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                                 ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                35);
            QImage red(1, 1, QImage::Format_RGB32);
            red.fill(qRgb(255, 0, 0));
            QTest::newRow("gif") << "rood.gif" << gif << red;
        }
    }
    void otherformatsbecomebitmaps()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QImage, picture);
        const pictureload::result r = pictureload::loadfile(file(name, bytes));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QVERIFY(!r.slot.isjpeg());
        verifystorablebmp(*r.slot.bitmap);
        QCOMPARE(bitsperpixel(*r.slot.bitmap), 24);
        QCOMPARE(r.slot.image().convertToFormat(QImage::Format_RGB32), picture);
    }

    void transparencylaidoverwhite()
    {
        QImage image(3, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(0, 0, 0, 0));
        image.setPixel(1, 0, qRgba(255, 0, 0, 255));
        // The three pixels are fully transparent, opaque red, and black at alpha 128. Laid over
        // white, they must become white, red, and about 255 * (255 - 128) / 255 = 127 in red; the
        // tolerance of 1 allows for rounding.
        image.setPixel(2, 0, qRgba(0, 0, 0, 128));
        const pictureload::result r = pictureload::loadfile(saved("alfa.png", image, "PNG"));
        QVERIFY2(r.ok(), qPrintable(r.error));
        const QImage shown = r.slot.image();
        QVERIFY(!shown.hasAlphaChannel());
        QCOMPARE(shown.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(1, 0), qRgb(255, 0, 0));
        QVERIFY(qAbs(qRed(shown.pixel(2, 0)) - 127) <= 1);
    }

    void toolargerefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("size");
        // 5000 wide and 4097 high each pass the 4096 limit on one side only. The expected size
        // text is width first, as in 5000 x 10.
        QTest::newRow("wide png") << "breed.png"
                                  << picturebytes(Qt::red, "PNG", QSize(5000, 10)) << "5000 x 10";
        QTest::newRow("high jpeg") << "hoog.jpg"
                                   << picturebytes(Qt::red, "JPEG", QSize(10, 4097)) << "10 x 4097";
        // A small file whose header claims a huge picture is refused before it is decoded.
        QByteArray huge = picturebytes(Qt::red, "JPEG", QSize(8, 8));
        // The baseline frame marker FF C0 is found in the small JPEG. Its big-endian height and
        // width, 5 and 7 bytes past the marker, are both set to 60000. Only the header then claims
        // the huge size; the file stays small.
        const int frame = huge.indexOf("\xFF\xC0");
        QVERIFY(frame > 0);
        qToBigEndian<quint16>(60000, huge.data() + frame + 5);
        qToBigEndian<quint16>(60000, huge.data() + frame + 7);
        QTest::newRow("claimed jpeg") << "groot.jpg" << huge << "60000 x 60000";
    }
    void toolargerefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, size);
        const QString path = file(name, bytes);
        const pictureload::result r = pictureload::loadfile(path);
        QVERIFY(!r.ok());
        QVERIFY(r.slot.empty());
        QCOMPARE(r.error,
            QStringLiteral("Het plaatje %1 is te groot (%2 beeldpunten): een plaatje mag "
                           "hoogstens 4096 beeldpunten breed en 4096 hoog zijn.")
                .arg(path, size));
    }

    // 4096 is the limit itself, so the check is inclusive, unlike the 4097-high row above.
    void largestsideaccepted()
    {
        const pictureload::result r = pictureload::loadfile(
            file("strook.png", picturebytes(Qt::blue, "PNG", QSize(4096, 2))));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.slot.image().size(), QSize(4096, 2));
    }

    // The reason names the file and carries the toolkit's own words.
    void notapicturefails()
    {
        // Text under a .txt name fails with the read message, not with a refusal by size or kind.
        const QString path = file("lees mij.txt", "Dit is geen plaatje.\n");
        const pictureload::result r = pictureload::loadfile(path);
        QVERIFY(!r.ok());
        QVERIFY(r.slot.empty());
        const QString start = "Het plaatje " + path + " kan niet worden gelezen: ";
        QVERIFY2(r.error.startsWith(start), qPrintable(r.error));
        QVERIFY(r.error.size() > start.size());
    }

    // Devices, pipes, folders and huge files are refused at once, without reading them empty.
    void nofilerefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << m_dir.filePath("weg.jpg") << "het bestand bestaat niet";
        QTest::newRow("folder") << m_dir.path() << "het is een map";
        // /dev/zero is a character device that never ends, so only its file type can stop the
        // loader from reading it.
        QTest::newRow("device") << "/dev/zero" << "het is geen gewoon bestand";
        // Opening a FIFO for reading with no writer blocks. The FIFO carries a picture name, so it
        // must be refused by type before it is opened.
        const QString fifo = m_dir.filePath("pijp.bmp");
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
        QTest::newRow("pipe") << fifo << "het is geen gewoon bestand";
    }
    void nofilerefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QElapsedTimer clock;
        clock.start();
        const pictureload::result r = pictureload::loadfile(path);
        // The five-second bound catches a loader that reads the device or blocks on the pipe.
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(r.slot.empty());
        QCOMPARE(r.error, "Het plaatje " + path + " kan niet worden gelezen: " + reason);
    }

    void hugefilerefusedunread()
    {
        const QString path = m_dir.filePath("reus.bmp");
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Sparse: no disk space taken, but the size the reader sees.
        QVERIFY(big.resize(pictureload::maxbytes + 1));
        big.close();
        const pictureload::result r = pictureload::loadfile(path);
        QCOMPARE(r.error,
            "Het plaatje " + path + " is te groot: een plaatjesbestand mag hoogstens 80 MB zijn.");
    }

    void filteroffersthereadableformats()
    {
        // Four entries separated by ";;": all readable patterns, BMP, JPEG, and all files. GIF and
        // WEBP patterns join the first entry only when the reader supports them, so the expected
        // string is built the same way.
        const QStringList entries = pictureload::filter().split(QStringLiteral(";;"));
        QCOMPARE(entries.size(), 4);
        QString all = QStringLiteral("*.bmp *.BMP *.jpg *.JPG *.jpeg *.JPEG *.png *.PNG");
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        if (formats.contains("gif"))
            all += QStringLiteral(" *.gif *.GIF");
        if (formats.contains("webp"))
            all += QStringLiteral(" *.webp *.WEBP");
        QCOMPARE(entries[0], "Plaatjes (" + all + ")");
        QCOMPARE(entries[1], QStringLiteral("BMP bestanden (*.bmp *.BMP)"));
        QCOMPARE(entries[2], QStringLiteral("JPEG bestanden (*.jpg *.JPG *.jpeg *.JPEG)"));
        QCOMPARE(entries[3], QStringLiteral("Alle bestanden (*)"));
    }
};

// Creates a core application only, because no case here shows a widget.
QTEST_GUILESS_MAIN(tst_pictureload)
#include "tst_pictureload.moc"
