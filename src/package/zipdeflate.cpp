#include "zipdeflate.h"

#include "zipwriter.h"

#include <libdeflate.h>

#include <algorithm>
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

} // namespace

bool storesmember(const QString &name, const char *head, std::size_t length)
{
    if (isstoredkind(name))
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
    const std::size_t n = libdeflate_deflate_compress(m_compressor, data, length, out->data(), out->size());
    if (n == 0)
        return false;
    out->resize(n);
    return true;
}

unsigned zipcrc(unsigned crc, const char *data, std::size_t length)
{
    return libdeflate_crc32(crc, data, length);
}
