/*
 * Implements the guide file's little-endian, Windows-1252 encodings on top of a QIODevice.
 * `guideinput` keeps a read-ahead buffer that `fill` tops up in chunks of at least 64 KiB. `take`
 * serves the small fixed-size fields from that buffer, while `readbytes` first drains the buffer
 * and then reads the rest directly from the device. `guideoutput` collects fields in a 64 KiB
 * buffer through `reserve`, flushes it when it is full, and writes larger blocks directly after a
 * flush. In both classes the first failure sticks, so every later call does nothing.
 */
#include "guidestream.h"

#include "guidefont.h"
#include "win1252.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace {
constexpr qint64 chunk = 1 << 16;
}

guideinput::guideinput(QIODevice &device) : m_device(device)
{
    // A sequential device can report only what is available now. On a random-access device the
    // size is measured from the current position, so `m_size` and `m_pos` both count from where
    // reading starts.
    m_size = device.isSequential() ? device.bytesAvailable() : device.size() - device.pos();
    if (m_size < 0)
        m_size = 0;
}

bool guideinput::fill(qint64 want)
{
    // Keep `want` bytes buffered from the current position, reading in chunks.
    const qint64 have = m_buffer.size() - m_bufferpos;
    if (have >= want)
        return true;
    // Consumed bytes are dropped first, so the buffer holds only unread bytes and does not grow
    // past one chunk plus the wanted amount.
    if (m_bufferpos > 0) {
        m_buffer.remove(0, m_bufferpos);
        m_bufferpos = 0;
    }
    // The read covers at least a chunk but never passes the known end. Example: want 4, 2 unread
    // bytes buffered, 100 remaining gives min(max(4, 65536), 100) - 2 = 98 bytes.
    const qint64 need = qMin(qMax(want, chunk), remaining()) - m_buffer.size();
    if (need > 0) {
        const qsizetype old = m_buffer.size();
        m_buffer.resize(old + need);
        const qint64 got = m_device.read(m_buffer.data() + old, need);
        m_buffer.resize(old + qMax<qint64>(got, 0));
        // Shrinking `m_size` makes `remaining()` match what the device really held, so later reads
        // fail at once.
        if (got < need)
            m_size = m_pos + m_buffer.size(); // the device delivered less than it said
    }
    return m_buffer.size() - m_bufferpos >= want;
}

bool guideinput::take(char *dst, qint64 count)
{
    // Because `m_failed` sticks, a chain of reads joined with || stops at the first short one.
    if (m_failed || count < 0 || count > remaining() || !fill(count)) {
        m_failed = true;
        return false;
    }
    std::memcpy(dst, m_buffer.constData() + m_bufferpos, size_t(count));
    m_bufferpos += count;
    m_pos += count;
    return true;
}

bool guideinput::read(qint32 &value)
{
    char raw[4];
    if (!take(raw, 4))
        return false;
    value = qFromLittleEndian<qint32>(raw);
    return true;
}

bool guideinput::read(bool &value)
{
    char raw;
    if (!take(&raw, 1))
        return false;
    value = raw != 0;
    return true;
}

bool guideinput::read(double &value)
{
    char raw[8];
    if (!take(raw, 8))
        return false;
    const quint64 bits = qFromLittleEndian<quint64>(raw);
    std::memcpy(&value, &bits, 8);
    return true;
}

bool guideinput::readtext(QString &text)
{
    qint32 length;
    if (!read(length))
        return false;
    // A zero or negative length reads no bytes and yields an empty text.
    if (length <= 0) {
        text.clear();
        return true;
    }
    QByteArray bytes;
    if (!readbytes(length, bytes))
        return false;
    text = decodewin1252(bytes);
    return true;
}

bool guideinput::readfont(guidefont &font)
{
    guidefont f;
    qint32 style, pitch;
    if (!readtext(f.name) || !read(style) || !read(f.height) || !read(pitch) || !read(f.colour))
        return false;
    // Only the four style bits are kept and the pitch is cut to its low byte; any other bits in
    // the file are dropped.
    f.style = style & (guidefont::bold | guidefont::italic | guidefont::underline | guidefont::strikeout);
    f.pitch = pitch & 0xFF;
    font = f;
    return true;
}

bool guideinput::readbytes(qint64 count, QByteArray &out)
{
    // Checked against what is left before allocating, so a damaged length costs nothing.
    if (m_failed || count < 0 || count > remaining()) {
        m_failed = true;
        return false;
    }
    QByteArray bytes(count, Qt::Uninitialized);
    // Buffered bytes are used first. When more are needed the buffer is fully consumed, so the
    // rest can come straight from the device without leaving stale buffered data.
    const qint64 buffered = qMin<qint64>(count, m_buffer.size() - m_bufferpos);
    std::memcpy(bytes.data(), m_buffer.constData() + m_bufferpos, size_t(buffered));
    m_bufferpos += buffered;
    m_pos += buffered;
    const qint64 rest = count - buffered;
    if (rest > 0) {
        const qint64 got = m_device.read(bytes.data() + buffered, rest);
        if (got != rest) {
            m_failed = true;
            return false;
        }
        m_pos += rest;
    }
    out = std::move(bytes);
    return true;
}

bool guideinput::skip(qint64 count)
{
    QByteArray ignored;
    return readbytes(count, ignored);
}

QByteArray guideinput::peek(qint64 count)
{
    if (m_failed)
        return {};
    // Never asks for bytes past the end, so a peek near the end returns fewer bytes and does not
    // mark the stream failed.
    fill(qMin(count, remaining()));
    return m_buffer.mid(m_bufferpos, qMin<qint64>(count, m_buffer.size() - m_bufferpos));
}

guideoutput::guideoutput(QIODevice &device)
    : m_device(device), m_buffer(new char[capacity])
{
}

guideoutput::~guideoutput() = default;

bool guideoutput::flush()
{
    if (m_failed)
        return false;
    // A partial write counts as failure, and the device's error text is kept for `error()`.
    if (m_used > 0 && m_device.write(m_buffer.get(), m_used) != m_used) {
        m_failed = true;
        m_error = m_device.errorString();
        return false;
    }
    m_used = 0;
    return true;
}

char *guideoutput::reserve(qint64 count)
{
    // Flushes when the field would overflow the buffer. `m_pos` advances at reservation, so
    // `pos()` includes bytes that are not yet flushed.
    if (m_failed || (m_used + count > capacity && !flush()))
        return nullptr;
    char *at = m_buffer.get() + m_used;
    m_used += count;
    m_pos += count;
    return at;
}

void guideoutput::append(const char *data, qint64 count)
{
    // Blocks that fit go through the buffer. Larger ones need a flush first so that bytes reach
    // the device in order.
    if (count <= capacity) {
        if (char *at = reserve(count))
            std::memcpy(at, data, size_t(count));
        return;
    }
    // Large blocks go to the device directly.
    if (!flush())
        return;
    if (m_device.write(data, count) != count) {
        m_failed = true;
        m_error = m_device.errorString();
        return;
    }
    m_pos += count;
}

void guideoutput::write(qint32 value)
{
    if (char *at = reserve(4))
        qToLittleEndian(value, at);
}

void guideoutput::write(bool value)
{
    if (char *at = reserve(1))
        *at = value ? 1 : 0;
}

void guideoutput::write(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, 8);
    if (char *at = reserve(8))
        qToLittleEndian(bits, at);
}

void guideoutput::writetext(const QString &text, const char *what)
{
    if (m_failed)
        return;
    // The check comes before the length is written, so a text that cannot be encoded writes
    // nothing at all.
    if (!isencodablewin1252(text)) {
        m_failed = true;
        m_error = QStringLiteral("De tekst \"%1\" (%2) bevat tekens die een routellobestand niet "
                                 "kan bewaren.")
                      .arg(text, QString::fromLatin1(what));
        return;
    }
    // The character count is also the byte count, because Windows-1252 has one byte per character.
    write(qint32(text.size()));
    if (text.size() <= capacity) {
        if (char *at = reserve(text.size()))
            encodewin1252into(text, at);
        return;
    }
    QByteArray bytes;
    encodewin1252(text, &bytes);
    append(bytes.constData(), bytes.size());
}

void guideoutput::writefont(const guidefont &font, const char *what)
{
    writetext(font.name, what);
    write(font.style);
    write(font.height);
    // The pitch is written masked to its low seven bits.
    write(qint32(font.pitch & 0x7F));
    write(font.colour);
}

void guideoutput::writebytes(const QByteArray &bytes)
{
    append(bytes.constData(), bytes.size());
}
