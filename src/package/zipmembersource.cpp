/*
 * Serves one file member to libzip through a source callback that handle dispatches. With a
 * packer, the first of OPEN, READ, CLOSE, STAT or GET_FILE_ATTRIBUTES takes the packer's result
 * once, and handlepacked serves a whole result from memory. Otherwise the file is read here: know
 * opens it once for fstat and closes it, open opens it again and checks the size, and read stops
 * at that size. Every failure goes through fail, which keeps the first reason for failure() and
 * sets m_error for ZIP_SOURCE_ERROR.
 */
#include "zipmembersource.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

zipmembersource::zipmembersource(const QString &path, const QByteArray &insidefolder)
    : m_path(path)
    , m_insidefolder(insidefolder)
{
    zip_error_init(&m_error);
}

zipmembersource::~zipmembersource()
{
    zip_error_fini(&m_error);
}

void zipmembersource::setpacker(zippacker *packer, qsizetype job)
{
    m_packer = packer;
    m_job = job;
}

zip_source_t *zipmembersource::create(zip_error_t *error)
{
    return zip_source_function_create(&zipmembersource::callback, this, error);
}

zip_int64_t zipmembersource::callback(
    void *self, void *data, zip_uint64_t length, zip_source_cmd_t cmd)
{
    return static_cast<zipmembersource *>(self)->handle(data, length, cmd);
}

zip_int64_t zipmembersource::fail(int code, const QString &why)
{
    // Only the first reason is kept, while m_error always takes the latest code.
    if (m_failure.isEmpty())
        m_failure = QStringLiteral("bestand %1 kan niet gelezen worden: %2")
                        .arg(QDir::toNativeSeparators(m_path), why);
    zip_error_set(&m_error, code, 0);
    return -1;
}

bool zipmembersource::openchecked()
{
    QString why;
    if (!m_file.open(m_path, &why)) {
        fail(ZIP_ER_OPEN, why);
        return false;
    }
    // The real path of what was opened is tested, not the path given, so a link swapped in that
    // points elsewhere is refused.
    if (!m_insidefolder.isEmpty() && !liesbelow(m_file.realpath(), m_insidefolder)) {
        m_file.close();
        fail(ZIP_ER_OPEN, QStringLiteral("het ligt buiten de map van het archief"));
        return false;
    }
    return true;
}

bool zipmembersource::know()
{
    if (m_known)
        return true;
    // libzip asks before it opens; the file is opened again then, so no descriptor stays
    // open for every member at once.
    if (!openchecked())
        return false;
    struct stat st {
    };
    // fstat runs on the open descriptor, so the values describe the same file that passed the
    // checks.
    if (fstat(m_file.descriptor(), &st) != 0) {
        fail(ZIP_ER_READ, QString::fromLocal8Bit(std::strerror(errno)));
        m_file.close();
        return false;
    }
    m_size = zip_uint64_t(st.st_size);
    m_mtime = st.st_mtime;
    m_mode = zip_uint32_t(st.st_mode);
    m_known = true;
    m_file.close();
    return true;
}

zip_int64_t zipmembersource::stat(void *data, zip_uint64_t length)
{
    if (length < sizeof(zip_stat_t))
        return fail(ZIP_ER_INVAL, QStringLiteral("interne fout"));
    if (!know())
        return -1;
    auto *result = static_cast<zip_stat_t *>(data);
    zip_stat_init(result);
    result->size = m_size;
    result->mtime = m_mtime;
    result->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
    return sizeof(zip_stat_t);
}

zip_int64_t zipmembersource::open()
{
    if (!openchecked())
        return -1;
    // Changed between libzip's two questions: the sizes it wrote down would not hold.
    if (m_known && zip_uint64_t(m_file.size()) != m_size) {
        m_file.close();
        return fail(ZIP_ER_CHANGED, QStringLiteral("het veranderde tijdens het inpakken"));
    }
    // Without an earlier stat, the size at opening becomes the limit.
    m_size = zip_uint64_t(m_file.size());
    m_remaining = m_size;
    return 0;
}

zip_int64_t zipmembersource::read(void *data, zip_uint64_t length)
{
    // Capped by what is left. For a 10000-byte file and requests of 8192, reads return up to 8192,
    // then up to 1808, then 0 for the end.
    const size_t want = size_t(std::min<zip_uint64_t>(length, m_remaining));
    if (want == 0)
        return 0;
    ssize_t n;
    do {
        n = ::read(m_file.descriptor(), data, want);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        return fail(ZIP_ER_READ, QString::fromLocal8Bit(std::strerror(errno)));
    // End of file before m_remaining reached 0 means the file shrank.
    if (n == 0)
        return fail(ZIP_ER_CHANGED, QStringLiteral("het werd korter tijdens het inpakken"));
    m_remaining -= zip_uint64_t(n);
    return zip_int64_t(n);
}

bool zipmembersource::takepacked()
{
    // Later commands get the same answer; m_failure may also hold a failure from the file path.
    if (m_taken)
        return m_failure.isEmpty();
    m_taken = true;
    m_packed = m_packer->take(m_job);
    m_packedsize = m_packed.bytes.size();
    // A result that is not whole holds no bytes, so its memory charge is released at once, and the
    // file is then read here.
    if (!m_packed.whole)
        m_packer->release(m_job); // nothing held
    if (!m_packed.failure.isEmpty()) {
        m_failure = m_packed.failure;
        zip_error_set(&m_error, ZIP_ER_READ, 0);
        return false;
    }
    return true;
}

zip_int64_t zipmembersource::handlepacked(void *data, zip_uint64_t length, zip_source_cmd_t cmd)
{
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        // Asked once: its bytes are freed when written.
        if (m_packed.bytes.size() != m_packedsize)
            return fail(ZIP_ER_INTERNAL, QStringLiteral("interne fout"));
        m_offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // Remaining bytes are size minus m_offset; at the end this returns 0.
        const zip_uint64_t n = std::min(length, m_packed.bytes.size() - m_offset);
        std::memcpy(data, m_packed.bytes.data() + m_offset, n);
        m_offset += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        // Swapping with an empty vector frees the memory itself, and release lets the packer claim
        // further jobs against its budget.
        std::vector<char>().swap(m_packed.bytes);
        m_packer->release(m_job);
        return 0;
    case ZIP_SOURCE_STAT: {
        if (length < sizeof(zip_stat_t))
            return fail(ZIP_ER_INVAL, QStringLiteral("interne fout"));
        auto *result = static_cast<zip_stat_t *>(data);
        zip_stat_init(result);
        result->size = m_packed.size;
        result->mtime = m_packed.mtime;
        result->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        // When not deflated, only size and time are given, so libzip treats the bytes as
        // uncompressed data.
        if (m_packed.deflated) {
            // Already deflated: libzip copies the bytes as they are.
            result->comp_method = ZIP_CM_DEFLATE;
            result->comp_size = m_packedsize;
            result->crc = m_packed.crc;
            result->valid |= ZIP_STAT_COMP_METHOD | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC;
        }
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
        if (length < sizeof(zip_file_attributes_t))
            return fail(ZIP_ER_INVAL, QStringLiteral("interne fout"));
        auto *attributes = static_cast<zip_file_attributes_t *>(data);
        attributes->host_system = ZIP_OPSYS_UNIX;
        // The Unix mode goes in the high 16 bits: a regular file with mode 0100755 gives
        // 0x81ED0000.
        attributes->external_file_attributes = (m_packed.mode & 0xffff) << 16;
        attributes->valid
            |= ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES;
        return sizeof(zip_file_attributes_t);
    }
    default:
        return -1;
    }
}

zip_int64_t zipmembersource::handle(void *data, zip_uint64_t length, zip_source_cmd_t cmd)
{
    // Only these five need the packer's result; ERROR, SUPPORTS and FREE are answered without
    // waiting in take.
    const bool asks = cmd == ZIP_SOURCE_OPEN || cmd == ZIP_SOURCE_READ || cmd == ZIP_SOURCE_CLOSE
        || cmd == ZIP_SOURCE_STAT || cmd == ZIP_SOURCE_GET_FILE_ATTRIBUTES;
    if (m_packer && asks) {
        if (!takepacked())
            return -1;
        if (m_packed.whole)
            return handlepacked(data, length, cmd);
    }
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        return open();
    case ZIP_SOURCE_READ:
        return read(data, length);
    case ZIP_SOURCE_CLOSE:
    // FREE closes too, so the descriptor does not outlive the source.
    case ZIP_SOURCE_FREE:
        m_file.close();
        return 0;
    case ZIP_SOURCE_STAT:
        return stat(data, length);
    case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
        // The file's permissions go along, so a program packed with the guide stays one.
        if (length < sizeof(zip_file_attributes_t))
            return fail(ZIP_ER_INVAL, QStringLiteral("interne fout"));
        if (!know())
            return -1;
        auto *attributes = static_cast<zip_file_attributes_t *>(data);
        attributes->host_system = ZIP_OPSYS_UNIX;
        attributes->external_file_attributes = (m_mode & 0xffff) << 16;
        attributes->valid
            |= ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES;
        return sizeof(zip_file_attributes_t);
    }
    case ZIP_SOURCE_ERROR:
        // Hands libzip the code that fail or zip_error_set recorded.
        return zip_error_to_data(&m_error, data, length);
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
            ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SUPPORTS,
            ZIP_SOURCE_GET_FILE_ATTRIBUTES, -1);
    default:
        zip_error_set(&m_error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}
