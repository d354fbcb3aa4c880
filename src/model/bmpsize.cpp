/*
 * Works out a BMP's length from its headers. The file header's total is taken when it is
 * plausible; otherwise the length is the start of the pixel data plus its byte count.
 */
#include "bmpsize.h"

#include <QtEndian>

namespace {

quint32 u32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
qint32 i32(const QByteArray &b, int at) { return qFromLittleEndian<qint32>(b.constData() + at); }
quint16 u16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

} // namespace

qint64 bmpfilesize(const QByteArray &prefix)
{
    if (prefix.size() < 18 || prefix.at(0) != 'B' || prefix.at(1) != 'M')
        return -1;
    const qint64 filesize = u32(prefix, 2);
    const qint64 offbits = u32(prefix, 10);
    const qint64 infosize = u32(prefix, 14);
    // 12 is the core header and 124 the largest info header; any other size is rejected.
    if (infosize < 12 || infosize > 124)
        return -1;

    // The file header's own total is what the toolkit writes; trust it when it at least
    // covers the headers.
    if (filesize >= 14 + infosize)
        return filesize;

    // Some writers leave bfSize at 0: work the size out from the info header instead.
    if (prefix.size() < 14 + infosize)
        return -1;
    qint64 width, height, bitcount, compression = 0, sizeimage = 0, colours = 0;
    qint64 entrysize = 4;
    // The core header holds 16-bit sizes, and its palette entries are 3 bytes each.
    if (infosize == 12) {
        width = u16(prefix, 18);
        height = u16(prefix, 20);
        bitcount = u16(prefix, 24);
        entrysize = 3;
    } else {
        width = i32(prefix, 18);
        height = i32(prefix, 22);
        bitcount = u16(prefix, 28);
        compression = u32(prefix, 30);
        sizeimage = u32(prefix, 34);
        colours = infosize >= 36 ? u32(prefix, 46) : 0;
    }
    if (width < 0 || bitcount == 0 || bitcount > 32)
        return -1;
    if (height < 0)
        height = -height;
    if (colours == 0 && bitcount <= 8)
        colours = qint64(1) << bitcount;
    // Bitfield masks follow only a 40-byte header: three masks of 4 bytes for compression 3, four
    // for compression 6.
    qint64 masks = (infosize == 40 && (compression == 3 || compression == 6)) ? (compression == 3 ? 12 : 16) : 0;
    // For example, 8 bits with no colour count and a 40-byte header gives 256 entries of 4 bytes,
    // so 14 + 40 + 1024 = 1078.
    qint64 pixelstart = 14 + infosize + masks + colours * entrysize;
    // A data offset that lies past the headers wins over the computed start.
    if (offbits >= 14 + infosize)
        pixelstart = offbits;
    // Rows are padded to 4 bytes: 3 pixels of 24 bits give (72 + 31) / 32 * 4 = 12.
    const qint64 stride = ((width * bitcount + 31) / 32) * 4;
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    // Compressed data takes biSizeImage as its length; only when that is 0 is the padded row size
    // times the height used.
    const qint64 pixels = (uncompressed || sizeimage == 0) ? stride * height : sizeimage;
    return pixelstart + pixels;
}
