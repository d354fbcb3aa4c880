#pragma once

#include <QString>

#include <cstddef>
#include <vector>

struct libdeflate_compressor;

// How much of a file's start the trial deflate looks at to judge whether deflating is worth it.
constexpr std::size_t trialsize = 4096;

// Whether a member is stored rather than deflated: its name or its first bytes `head` (up to
// trialsize of them) say it is of a compressed kind (pictures, sound, video, archives), or a
// quick deflate of those bytes saves under a few percent.
bool storesmember(const QString &name, const char *head, std::size_t length);

// Raw deflate (the zip method 8) of whole buffers, one per thread: libdeflate is about twice as
// fast as zlib at a smaller result.
class deflater
{
public:
    deflater();
    ~deflater();
    deflater(const deflater &) = delete;
    deflater &operator=(const deflater &) = delete;

    // The deflated bytes of `data`; false when memory ran out.
    bool deflate(const char *data, std::size_t length, std::vector<char> *out);

private:
    libdeflate_compressor *m_compressor;
};

// The zip checksum of `data`, continued from `crc` (0 to start).
unsigned zipcrc(unsigned crc, const char *data, std::size_t length);
