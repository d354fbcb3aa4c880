/*
 * Checks chosen members of an archive for damage. damagedmembers opens its own read-only handle,
 * runs each index in turn through one checker and collects a damagedmember for each non-empty
 * reason. The checker reads a small stored or deflated member raw, inflates it with libdeflate and
 * compares the CRC itself. Any other member goes to streameddamage, where libzip unpacks and
 * checks it: another method, encryption, a missing stat field, more than 64 MB, or no
 * decompressor. The handle is discarded, so nothing is written back.
 */
#include "zipmembercheck.h"

#include "model/filecollection.h"
#include "zipdeflate.h"

#include <libdeflate.h>

#include <memory>
#include <vector>

namespace
{

// A larger member is unpacked a little at a time by libzip instead of whole in memory.
constexpr zip_uint64_t wholelimit = 64 << 20;

// Turns a libzip error code into libzip's own message; the error struct is set up and torn down
// around that one call.
QString errortext(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

struct freedecompressor {
    void operator()(libdeflate_decompressor *d) const { libdeflate_free_decompressor(d); }
};

// Reads a member through libzip, which unpacks it and compares its checksum.
QString streameddamage(zip_t *archive, zip_uint64_t index)
{
    zip_file_t *file = zip_fopen_index(archive, index, ZIP_FL_UNCHANGED);
    if (!file) {
        const int code = zip_error_code_zip(zip_get_error(archive));
        // Methods or encryption libzip cannot handle give an empty reason, so such a member passes
        // unread instead of counting as damaged.
        if (code == ZIP_ER_COMPNOTSUPP || code == ZIP_ER_ENCRNOTSUPP || code == ZIP_ER_NOPASSWD)
            return {};
        return QString::fromLocal8Bit(zip_error_strerror(zip_get_error(archive)));
    }
    std::vector<char> buffer(1 << 16);
    zip_int64_t n;
    // The bytes are thrown away; reading to the end only drives libzip's unpacking and checksum
    // test. n ends at 0 on success and below 0 on an error.
    while ((n = zip_fread(file, buffer.data(), buffer.size())) > 0) { }
    const QString why
        = n < 0 ? QString::fromLocal8Bit(zip_error_strerror(zip_file_get_error(file))) : QString();
    zip_fclose(file);
    return why;
}

// The reading of members, with its buffers kept from one member to the next.
class checker
{
public:
    explicit checker(zip_t *archive)
        : m_archive(archive)
        , m_inflate(libdeflate_alloc_decompressor())
    {
    }

    // Why the member is damaged; empty when it is whole. Stored and deflated members are read
    // as they lie in the archive and unpacked here (libdeflate, several times as fast as zlib).
    QString damage(zip_uint64_t index)
    {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_archive, index, ZIP_FL_UNCHANGED, &st) != 0)
            return QString::fromLocal8Bit(zip_error_strerror(zip_get_error(m_archive)));
        // All five fields are needed for the fast path; if any is missing, libzip does the work.
        const zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC
            | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
        if ((st.valid & needed) != needed || st.encryption_method != ZIP_EM_NONE
            || (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE)
            || st.size > wholelimit || st.comp_size > wholelimit || !m_inflate)
            return streameddamage(m_archive, index);
        // ZIP_FL_COMPRESSED yields the bytes as stored, without libzip unpacking them.
        zip_file_t *file = zip_fopen_index(m_archive, index, ZIP_FL_UNCHANGED | ZIP_FL_COMPRESSED);
        if (!file)
            return QString::fromLocal8Bit(zip_error_strerror(zip_get_error(m_archive)));
        // resize never shrinks capacity, so the buffer keeps the size of the largest member seen.
        m_raw.resize(st.comp_size);
        const zip_int64_t n = zip_fread(file, m_raw.data(), st.comp_size);
        const QString readerror = n < 0
            ? QString::fromLocal8Bit(zip_error_strerror(zip_file_get_error(file)))
            : QString();
        zip_fclose(file);
        if (!readerror.isEmpty())
            return readerror;
        // A short read means the member ends before its recorded compressed size.
        if (zip_uint64_t(n) != st.comp_size)
            return errortext(ZIP_ER_EOF);
        const char *data = m_raw.data();
        if (st.comp_method == ZIP_CM_STORE) {
            // A stored member's two sizes must agree, or its entry is inconsistent.
            if (st.comp_size != st.size)
                return errortext(ZIP_ER_INCONS);
        } else {
            m_data.resize(st.size);
            size_t out = 0;
            // The output buffer is exactly the recorded size, and out must match it, so a stream
            // that ends early fails as well.
            if (libdeflate_deflate_decompress(
                    m_inflate.get(), m_raw.data(), m_raw.size(), m_data.data(), m_data.size(), &out)
                    != LIBDEFLATE_SUCCESS
                || out != st.size)
                return errortext(ZIP_ER_COMPRESSED_DATA);
            data = m_data.data();
        }
        // The CRC covers the unpacked bytes, which for a stored member are the raw ones.
        if (zipcrc(0, data, st.size) != st.crc)
            return errortext(ZIP_ER_CRC);
        return {};
    }

private:
    zip_t *m_archive;
    // Null if allocation failed; then every member takes the streamed path.
    std::unique_ptr<libdeflate_decompressor, freedecompressor> m_inflate;
    std::vector<char> m_raw;
    std::vector<char> m_data;
};

} // namespace

QList<damagedmember> damagedmembers(
    const QByteArray &path, const QList<zip_uint64_t> &indexes, const std::atomic<bool> &stop)
{
    int code = 0;
    zip_t *archive = zip_open(path.constData(), ZIP_RDONLY, &code);
    if (!archive)
        return { { wholearchive, QStringLiteral("het archief"), errortext(code) } };
    checker check(archive);
    QList<damagedmember> found;
    for (zip_uint64_t i : indexes) {
        // The flag is tested before each member, so stopping waits for the member in progress.
        if (stop)
            break;
        const QString why = check.damage(i);
        if (!why.isEmpty())
            found.append({ i, shownname(QString::fromUtf8(zip_get_name(archive, i, 0))), why });
    }
    zip_discard(archive);
    return found;
}
