#include "pictureload.h"

#include "model/bmpsize.h"
#include "model/jpegimage.h"
#include "model/plainfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace pictureload
{

namespace
{

QString unreadable(const QString &path, const QString &reason)
{
    return QStringLiteral("Het plaatje %1 kan niet worden gelezen: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString toolarge(const QString &path, QSize size)
{
    return QStringLiteral("Het plaatje %1 is te groot (%2 x %3 beeldpunten): een plaatje mag "
                          "hoogstens %4 beeldpunten breed en %4 hoog zijn.")
        .arg(QDir::toNativeSeparators(path))
        .arg(size.width())
        .arg(size.height())
        .arg(maxside);
}

bool fits(QSize size)
{
    return size.width() <= maxside && size.height() <= maxside;
}

// The file's bytes, at most maxbytes of them; a device or pipe is never opened for reading,
// so it cannot keep the program waiting or fill its memory.
bool readbounded(const QString &path, QByteArray &bytes, QString &error)
{
    plainfile file;
    QString why;
    if (!file.open(path, &why)) {
        error = unreadable(path, why);
        return false;
    }
    const QString large = QStringLiteral("Het plaatje %1 is te groot: een plaatjesbestand mag "
                                         "hoogstens %2 MB zijn.")
                              .arg(QDir::toNativeSeparators(path))
                              .arg(maxbytes >> 20);
    if (file.size() > maxbytes) {
        error = large;
        return false;
    }
    QFile in;
    if (!in.open(file.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        error = unreadable(path, in.errorString());
        return false;
    }
    bytes.clear();
    bytes.reserve(file.size());
    char chunk[1 << 16];
    for (;;) {
        const qint64 n = in.read(chunk, sizeof chunk);
        if (n < 0) {
            error = unreadable(path, in.errorString());
            return false;
        }
        if (n == 0)
            return true;
        // The file may have grown since it was opened.
        if (bytes.size() + n > maxbytes) {
            error = large;
            return false;
        }
        bytes.append(chunk, n);
    }
}

// The picture as a 24-bit BMP file; transparent parts are laid over white, as the guide's
// bitmaps have no alpha.
QByteArray asbmp(const QImage &image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!flat.save(&buffer, "BMP"))
        return QByteArray();
    return bytes;
}

} // namespace

result loadfile(const QString &path)
{
    result r;
    QByteArray bytes;
    if (!readbounded(path, bytes, r.error))
        return r;

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Without a file name the reader goes by the bytes alone.
    QImageReader reader(&buffer);
    // A guard behind the size check below, for formats that cannot tell their size unread
    // (the largest picture with 16 bits a channel).
    reader.setAllocationLimit(int((qint64(maxside) * maxside * 8 >> 20) + 1));
    if (!reader.canRead()) {
        r.error = unreadable(path, reader.errorString());
        return r;
    }
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    if (size.isValid() && !fits(size)) {
        r.error = toolarge(path, size);
        return r;
    }

    if (format == "jpeg") {
        // The program shows JPEG pictures with its own decoder, so that one decides.
        const QImage decoded = JpegImage::decode(bytes);
        if (decoded.isNull()) {
            const QImage tried = reader.read();
            r.error = unreadable(path,
                tried.isNull() ? reader.errorString()
                               : QStringLiteral("het JPEG-bestand is beschadigd of onvolledig"));
            return r;
        }
        if (!fits(decoded.size())) {
            r.error = toolarge(path, decoded.size());
            return r;
        }
        r.slot.jpeg = std::make_unique<tjpegplaatje>(bytes);
        return r;
    }

    const QImage image = reader.read();
    if (image.isNull()) {
        r.error = unreadable(path, reader.errorString());
        return r;
    }
    if (!fits(image.size())) {
        r.error = toolarge(path, image.size());
        return r;
    }
    // A guide finds the end of a stored BMP from its headers, so they must tell its length.
    if (format == "bmp" && bmpfilesize(bytes) == bytes.size()) {
        r.slot.bitmap = bytes;
        return r;
    }
    QByteArray bmp = asbmp(image);
    if (bmp.isEmpty()) {
        r.error = unreadable(path, QStringLiteral("het kan niet als BMP worden bewaard"));
        return r;
    }
    r.slot.bitmap = std::move(bmp);
    return r;
}

QString filter()
{
    const QList<QByteArray> supported = QImageReader::supportedImageFormats();
    // Files from Windows carry either case; not every file dialog ignores it.
    const auto patterns = [&](std::initializer_list<const char *> extensions) {
        QStringList out;
        for (const char *extension : extensions) {
            if (!supported.contains(QByteArray(extension)))
                continue;
            const QString e = QString::fromLatin1(extension);
            out << QStringLiteral("*.") + e << QStringLiteral("*.") + e.toUpper();
        }
        return out.join(u' ');
    };
    return QStringList {
        QStringLiteral("Plaatjes (%1)")
            .arg(patterns({ "bmp", "jpg", "jpeg", "png", "gif", "webp" })),
        QStringLiteral("BMP bestanden (%1)").arg(patterns({ "bmp" })),
        QStringLiteral("JPEG bestanden (%1)").arg(patterns({ "jpg", "jpeg" })),
        QStringLiteral("Alle bestanden (*)"),
    }
        .join(QStringLiteral(";;"));
}

} // namespace pictureload
