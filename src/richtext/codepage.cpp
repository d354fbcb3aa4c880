/*
 * Turns 8-bit text in a Windows code page into a QString. A font charset number maps to a code
 * page through a fixed table. Code pages 0 and 1252, and any without an iconv name or whose
 * converter cannot be opened, go through decodewin1252; the rest go through iconv to UTF-16LE.
 * Converters are opened once per thread and reused for later calls.
 */
#include "codepage.h"

#include "model/win1252.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <map>

namespace richtext {

namespace {

struct charsetcodepage
{
    int charset;
    int codepage;
};

// A charset absent from this table gives 0, which decodecodepage treats as Windows-1252. For
// example, charset 204 gives 1251, which is decoded through "CP1251".
const charsetcodepage charsets[] = {
    {0, 1252}, {77, 10000}, {128, 932}, {129, 949}, {130, 1361}, {134, 936}, {136, 950},
    {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
    {204, 1251}, {222, 874}, {238, 1250}, {255, 437},
};

const char *iconvname(int codepage)
{
    switch (codepage) {
    case 437: return "CP437";
    case 850: return "CP850";
    case 874: return "CP874";
    case 932: return "CP932";
    case 936: return "GBK";
    case 949: return "CP949";
    case 950: return "BIG5";
    case 1250: return "CP1250";
    case 1251: return "CP1251";
    case 1253: return "CP1253";
    case 1254: return "CP1254";
    case 1255: return "CP1255";
    case 1256: return "CP1256";
    case 1257: return "CP1257";
    case 1258: return "CP1258";
    case 1361: return "JOHAB";
    case 10000: return "MACINTOSH";
    default: return nullptr;
    }
}

// One converter per code page for the life of the thread, since iconv_open is slow; closed
// when the thread ends.
struct converters
{
    std::map<int, iconv_t> open;
    ~converters()
    {
        for (const auto &c : open)
            if (c.second != iconv_t(-1))
                iconv_close(c.second);
    }
};

iconv_t converter(int codepage)
{
    thread_local converters cache;
    auto it = cache.open.find(codepage);
    if (it != cache.open.end())
        return it->second;
    const char *name = iconvname(codepage);
    // A failed or impossible open is also cached, as iconv_t(-1), so iconv_open is not retried for
    // that code page; the destructor skips those entries.
    iconv_t cd = name ? iconv_open("UTF-16LE", name) : iconv_t(-1);
    cache.open.emplace(codepage, cd);
    return cd;
}

} // namespace

int codepageofcharset(int charset)
{
    for (const charsetcodepage &c : charsets)
        if (c.charset == charset)
            return c.codepage;
    return 0;
}

QString decodecodepage(int codepage, const char *data, qsizetype size)
{
    iconv_t cd = codepage == 1252 || codepage == 0 ? iconv_t(-1) : converter(codepage);
    if (cd == iconv_t(-1))
        return decodewin1252(data, size);
    // Resets the cached converter's shift state, which an earlier call may have left in the middle
    // of a sequence.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // A byte never becomes more than two UTF-16 code units.
    QString text(size * 2, Qt::Uninitialized);
    char *in = const_cast<char *>(data);
    size_t inleft = size_t(size);
    char *out = reinterpret_cast<char *>(text.data());
    size_t outleft = size_t(text.size()) * 2;
    while (inleft > 0) {
        if (iconv(cd, &in, &inleft, &out, &outleft) != size_t(-1))
            break;
        // When there is no room left, the text decoded so far is returned.
        if (errno == E2BIG || outleft < 2)
            break;
        // A byte the code page does not know, or a lead byte cut off: a replacement character.
        const char16_t replacement = 0xFFFD;
        memcpy(out, &replacement, 2);
        out += 2;
        outleft -= 2;
        ++in;
        --inleft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // Trims the buffer to the code units actually written.
    text.truncate((out - reinterpret_cast<char *>(text.data())) / 2);
    return text;
}

} // namespace richtext
