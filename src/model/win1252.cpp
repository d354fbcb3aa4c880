/*
 * Converts between Windows-1252 bytes and UTF-16 text. A 32-entry table covers the bytes
 * 0x80..0x9F; every other byte is its own code point. Encoding works per UTF-16 code unit, so it
 * always produces exactly text.size() bytes.
 */
#include "win1252.h"

namespace {

// 0x80..0x9F; the unassigned 0x81, 0x8D, 0x8F, 0x90, 0x9D stay as their C1 code points.
const char16_t highrow[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int encodechar(char16_t c)
{
    // ASCII and 0xA0..0xFF need no table; for example, U+00E9 becomes byte 0xE9.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // A linear search of the table, where the position found is the byte minus 0x80.
    for (int i = 0; i < 32; ++i)
        if (highrow[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QString decodewin1252(const char *data, qsizetype size)
{
    // One character per byte, so the text is sized up front and filled in place.
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        out[i] = QChar(b >= 0x80 && b < 0xA0 ? highrow[b - 0x80] : char16_t(b));
    }
    return text;
}

void encodewin1252into(const QString &text, char *out)
{
    const QChar *src = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = encodechar(src[i].unicode());
        // Each half of a surrogate pair fails on its own, so a character outside the BMP becomes
        // two '?' bytes.
        out[i] = b < 0 ? '?' : static_cast<char>(b);
    }
}

bool encodewin1252(const QString &text, QByteArray *out)
{
    // Every character is written, '?' included, before a second pass over the text decides the
    // result.
    out->resize(text.size());
    encodewin1252into(text, out->data());
    return isencodablewin1252(text);
}

bool isencodablewin1252(const QString &text)
{
    for (QChar c : text)
        if (encodechar(c.unicode()) < 0)
            return false;
    return true;
}
