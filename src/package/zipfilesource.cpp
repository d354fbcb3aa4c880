/*
 * A libzip source backed by Qt files. Reads come from the existing archive through a window of up
 * to 1 MiB, and writes go to m_output through a 1 MiB buffer. libzip drives everything through
 * callback, which forwards each command to handle. Failures are recorded in m_error and handed
 * back when libzip asks with ZIP_SOURCE_ERROR. openold must run before reading, since it sets the
 * size that reads and stat use. The write position is m_bufferstart plus m_buffered, and
 * m_outputlength holds the furthest byte written.
 */
#include "zipfilesource.h"

#include <QIODevice>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace
{

// The size of both the read window and the write buffer.
constexpr size_t buffersize = 1 << 20;

} // namespace

zipfilesource::zipfilesource(const QString &archivepath)
    : m_old(archivepath)
{
    zip_error_init(&m_error);
}

zipfilesource::~zipfilesource()
{
    zip_error_fini(&m_error);
}

bool zipfilesource::openold(QString *reason)
{
    // A missing archive is no error; it is left unopened and m_size is not set.
    if (!m_old.exists())
        return true;
    // Opened unbuffered because read keeps its own window.
    if (!m_old.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *reason = m_old.errorString();
        return false;
    }
    m_size = zip_uint64_t(m_old.size());
    return true;
}

zip_source_t *zipfilesource::create(zip_error_t *error)
{
    // this is passed as the callback's user data, so the object must outlive the source.
    return zip_source_function_create(&zipfilesource::callback, this, error);
}

zip_int64_t zipfilesource::callback(
    void *self, void *data, zip_uint64_t length, zip_source_cmd_t cmd)
{
    return static_cast<zipfilesource *>(self)->handle(data, length, cmd);
}

zip_int64_t zipfilesource::fail(int code, int system)
{
    zip_error_set(&m_error, code, system);
    return -1;
}

zip_int64_t zipfilesource::read(void *data, zip_uint64_t length)
{
    // n is clamped to what remains, and a position past the end gives 0 rather than underflowing.
    // With size 100, position 90 and length 4096, n is 10.
    const zip_uint64_t n = std::min(length, m_size - std::min(m_size, m_position));
    if (n == 0)
        return 0;
    // libzip asks a few KB at a time; the file is read a window at a time.
    if (m_position < m_windowstart || m_position + n > m_windowstart + m_windowused) {
        m_window.resize(std::max<size_t>(buffersize, n));
        const qint64 want = qint64(std::min<zip_uint64_t>(m_window.size(), m_size - m_position));
        if (!m_old.seek(qint64(m_position)) || m_old.read(m_window.data(), want) != want)
            return fail(ZIP_ER_READ, EIO);
        m_windowstart = m_position;
        m_windowused = zip_uint64_t(want);
    }
    // Copies from the request's offset within the window.
    std::memcpy(data, m_window.data() + (m_position - m_windowstart), n);
    m_position += n;
    return zip_int64_t(n);
}

bool zipfilesource::flush()
{
    zip_uint64_t done = 0;
    // The loop repeats because a write may take fewer bytes than asked. A zero or negative result
    // stops it and keeps the device's error text.
    while (done < m_buffered) {
        const qint64 n = m_output->write(m_buffer.data() + done, qint64(m_buffered - done));
        if (n <= 0) {
            m_writeerror = m_output->errorString();
            fail(ZIP_ER_WRITE, EIO);
            return false;
        }
        done += zip_uint64_t(n);
    }
    // Only after everything is written does the buffer's file offset advance past it.
    m_bufferstart += m_buffered;
    m_buffered = 0;
    return true;
}

zip_int64_t zipfilesource::write(const void *data, zip_uint64_t length)
{
    // Flushes first when the data will not fit behind what is buffered; a failed flush returns -1
    // with the error already set.
    if (m_buffered + length > m_buffer.size() && !flush())
        return -1;
    // This branch implies the flush above ran and emptied the buffer, so the direct write keeps
    // the bytes in order.
    if (length > m_buffer.size()) {
        // Larger than the buffer: straight through.
        const qint64 n = m_output->write(static_cast<const char *>(data), qint64(length));
        if (n != qint64(length)) {
            m_writeerror = m_output->errorString();
            return fail(ZIP_ER_WRITE, EIO);
        }
        m_bufferstart += length;
    } else {
        std::memcpy(m_buffer.data() + m_buffered, data, length);
        m_buffered += length;
    }
    // The furthest end reached, which SEEK_WRITE uses when an offset is taken from the end.
    m_outputlength = std::max(m_outputlength, m_bufferstart + m_buffered);
    return zip_int64_t(length);
}

zip_int64_t zipfilesource::handle(void *data, zip_uint64_t length, zip_source_cmd_t cmd)
{
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        // Each open restarts reading at offset 0.
        m_position = 0;
        return 0;
    case ZIP_SOURCE_READ:
        return read(data, length);
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *stat = static_cast<zip_stat_t *>(data);
        zip_stat_init(stat);
        stat->size = m_size;
        stat->valid |= ZIP_STAT_SIZE;
        // Only the size is reported.
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&m_error, data, length);
    case ZIP_SOURCE_SEEK: {
        const zip_int64_t to
            = zip_source_seek_compute_offset(m_position, m_size, data, length, &m_error);
        // On a bad offset the compute call has already filled m_error.
        if (to < 0)
            return -1;
        m_position = zip_uint64_t(to);
        return 0;
    }
    case ZIP_SOURCE_TELL:
        return zip_int64_t(m_position);
    case ZIP_SOURCE_BEGIN_WRITE:
        // Writing needs an output device; otherwise it fails with EBADF. The buffer and counters
        // then restart at offset 0.
        if (!m_output)
            return fail(ZIP_ER_WRITE, EBADF);
        m_buffer.resize(buffersize);
        m_buffered = 0;
        m_bufferstart = 0;
        m_outputlength = 0;
        return 0;
    case ZIP_SOURCE_WRITE:
        return write(data, length);
    case ZIP_SOURCE_SEEK_WRITE: {
        // The current write position includes the bytes still buffered.
        const zip_uint64_t here = m_bufferstart + m_buffered;
        const zip_int64_t to
            = zip_source_seek_compute_offset(here, m_outputlength, data, length, &m_error);
        // The buffer is flushed before seeking, so buffered bytes land at their own offsets.
        if (to < 0 || !flush())
            return -1;
        if (!m_output->seek(to))
            return fail(ZIP_ER_SEEK, EIO);
        m_bufferstart = zip_uint64_t(to);
        return 0;
    }
    case ZIP_SOURCE_TELL_WRITE:
        return zip_int64_t(m_bufferstart + m_buffered);
    case ZIP_SOURCE_COMMIT_WRITE:
        // Commit only pushes out what is buffered.
        return flush() ? 0 : -1;
    case ZIP_SOURCE_ROLLBACK_WRITE:
        // Rollback drops only unflushed bytes; those already written stay in the output.
        m_buffered = 0;
        return 0;
    case ZIP_SOURCE_REMOVE:
        // Only an archive left without members is removed; it is never written that way.
        return fail(ZIP_ER_REMOVE, EPERM);
    case ZIP_SOURCE_SUPPORTS:
        // The bitmap lists the sixteen commands handled above; any other reaches default and fails
        // with ZIP_ER_OPNOTSUPP. The trailing -1 ends the list.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
            ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
            ZIP_SOURCE_SUPPORTS, ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_WRITE, ZIP_SOURCE_COMMIT_WRITE,
            ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_SEEK_WRITE, ZIP_SOURCE_TELL_WRITE,
            ZIP_SOURCE_REMOVE, -1);
    default:
        return fail(ZIP_ER_OPNOTSUPP);
    }
}
