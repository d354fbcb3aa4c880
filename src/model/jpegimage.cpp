#include "jpegimage.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// After jpeglib.h, whose types it uses.
#include <jerror.h>

namespace
{

// libjpeg reports a fatal error through error_exit, which must not return; we jump back to
// decode() instead of letting the library end the process.
struct errormanager {
    jpeg_error_mgr pub;
    std::jmp_buf back;
    bool allrows = false; // every pixel has been read
};

[[noreturn]] void errorexit(j_common_ptr info)
{
    auto *manager = reinterpret_cast<errormanager *>(info->err);
    std::longjmp(manager->back, 1);
}

void nomessage(j_common_ptr) { }

// Turns one row of CMYK (in place) into RGBX.
void cmyktorgb(unsigned char *row, int width, bool inverted)
{
    for (int x = 0; x < width; ++x, row += 4) {
        int c = row[0], m = row[1], y = row[2], k = row[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        // Inverted values: 255 means no ink.
        row[0] = static_cast<unsigned char>(c * k / 255);
        row[1] = static_cast<unsigned char>(m * k / 255);
        row[2] = static_cast<unsigned char>(y * k / 255);
        row[3] = 255;
    }
}

// Pixel data cut short is padded with grey by libjpeg; we call it damaged. Other warnings
// (stray bytes between markers) leave a picture that other viewers show, so it is kept.
void warning(j_common_ptr info, int level)
{
    const auto *manager = reinterpret_cast<errormanager *>(info->err);
    const int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) && !manager->allrows)
        errorexit(info);
}

} // namespace

QImage JpegImage::decode(const QByteArray &file)
{
    if (file.size() < 4)
        return QImage();
    // Some writers leave out the end marker; with it put back, a file that really was cut
    // short still shows as pixel data that ends too early.
    QByteArray bytes = file;
    if (!bytes.endsWith("\xFF\xD9"))
        bytes.append("\xFF\xD9", 2);

    jpeg_decompress_struct info;
    errormanager errors;
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = errorexit;
    errors.pub.output_message = nomessage;
    errors.pub.emit_message = warning;

    // Everything that must survive the jump lives outside this frame or is volatile.
    QImage *volatile image = nullptr;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        delete image;
        return QImage();
    }

    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
        static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    if (info.image_width == 0 || info.image_height == 0
        || qint64(info.image_width) * qint64(info.image_height) > maxpixels) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    // libjpeg turns every colour space but CMYK into RGB itself; CMYK rows are turned into RGB
    // here (Adobe writes the channels inverted).
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBX;
    jpeg_start_decompress(&info);

    image = new QImage(int(info.output_width), int(info.output_height), QImage::Format_RGBX8888);
    if (image->isNull())
        errorexit(reinterpret_cast<j_common_ptr>(&info));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk)
            cmyktorgb(row, int(info.output_width), info.saw_Adobe_marker);
    }
    errors.allrows = true;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);

    QImage result = image->convertToFormat(QImage::Format_RGB32);
    delete image;
    return result;
}
