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

// Turns one row of CMYK (in place) into the pixels of a Format_RGB32 image.
void cmyktorgb(unsigned char *row, int width, bool inverted)
{
    auto *pixels = reinterpret_cast<QRgb *>(row);
    for (int x = 0; x < width; ++x) {
        const unsigned char *ink = row + 4 * x;
        int c = ink[0], m = ink[1], y = ink[2], k = ink[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        // Inverted values: 255 means no ink.
        pixels[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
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
    // libjpeg writes every colour space but CMYK straight in the byte order of Format_RGB32
    // (0xffRRGGBB words, its unused byte set to 0xff), so the picture is never copied; CMYK rows
    // are turned into RGB here (Adobe writes the channels inverted).
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const J_COLOR_SPACE rgb32 = JCS_EXT_BGRX;
#else
    const J_COLOR_SPACE rgb32 = JCS_EXT_XRGB;
#endif
    info.out_color_space = cmyk ? JCS_CMYK : rgb32;
    jpeg_start_decompress(&info);

    image = new QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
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

    QImage result = std::move(*image);
    delete image;
    return result;
}
