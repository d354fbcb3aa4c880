#include "zipdeflate.h"

#include "zipwriter.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{

// libdeflate's level 6 gives a smaller archive than the zip tool's zlib at its default level,
// in half the time; its higher levels cost much more time for little.
constexpr int deflatelevel = 6;
constexpr int triallevel = 1;

struct freecompressor {
    void operator()(libdeflate_compressor *c) const { libdeflate_free_compressor(c); }
};

bool starts(
    const char *head, std::size_t length, std::size_t at, const char *magic, std::size_t size)
{
    return length >= at + size && std::memcmp(head + at, magic, size) == 0;
}

// Whether the bytes start as a compressed format does: pictures, sound, video and archives.
// Uncompressed ones (WAV, BMP, TIFF) and those with compressible parts (PDF) are not here.
bool compressedformat(const char *head, std::size_t length)
{
    static const struct {
        std::size_t at;
        const char *magic;
        std::size_t size;
    } formats[] = {
        // clang-format off
        { 0, "\xFF\xD8\xFF", 3 },             // JPEG
        { 0, "\x89PNG\r\n\x1A\n", 8 },
        { 0, "GIF8", 4 },
        { 8, "WEBP", 4 },
        { 4, "ftyp", 4 },                     // MP4, M4A, MOV, HEIC, 3GP
        { 0, "ID3", 3 },                      // MP3
        { 0, "OggS", 4 },
        { 0, "fLaC", 4 },
        { 0, "\x1A\x45\xDF\xA3", 4 },         // Matroska, WebM
        { 0, "PK\x03\x04", 4 },               // zip, and office documents, which are zips
        { 0, "\x1F\x8B", 2 },                 // gzip
        { 0, "BZh", 3 },
        { 0, "\xFD" "7zXZ", 5 },
        { 0, "7z\xBC\xAF\x27\x1C", 6 },
        { 0, "Rar!\x1A\x07", 6 },
        { 0, "\x28\xB5\x2F\xFD", 4 },         // zstd
        // clang-format on
    };
    for (const auto &f : formats)
        if (starts(head, length, f.at, f.magic, f.size))
            return true;
    // An MPEG audio layer III frame without a tag in front.
    const auto *bytes = reinterpret_cast<const unsigned char *>(head);
    return length >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE6) == 0xE2;
}

} // namespace

bool storesmember(const QString &name, const char *head, std::size_t length)
{
    if (isstoredkind(name) || compressedformat(head, length))
        return true;
    if (length == 0)
        return false;
    thread_local std::unique_ptr<libdeflate_compressor, freecompressor> trial(
        libdeflate_alloc_compressor(triallevel));
    if (!trial)
        return false;
    length = std::min(length, trialsize);
    // Deflating must save at least 3 %: libdeflate gives up (0) when it does not fit in that.
    char out[trialsize];
    return libdeflate_deflate_compress(trial.get(), head, length, out, length * 97 / 100) == 0;
}

deflater::deflater()
    : m_compressor(libdeflate_alloc_compressor(deflatelevel))
{
}

deflater::~deflater()
{
    libdeflate_free_compressor(m_compressor);
}

bool deflater::deflate(const char *data, std::size_t length, std::vector<char> *out)
{
    if (!m_compressor)
        return false;
    out->resize(libdeflate_deflate_compress_bound(m_compressor, length));
    const std::size_t n
        = libdeflate_deflate_compress(m_compressor, data, length, out->data(), out->size());
    if (n == 0)
        return false;
    out->resize(n);
    return true;
}

unsigned zipcrc(unsigned crc, const char *data, std::size_t length)
{
    return libdeflate_crc32(crc, data, length);
}
