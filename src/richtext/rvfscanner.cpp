/*
 * Reads an RVF block from one byte view, moving a single position forward: lines ending in CR, LF,
 * CR LF or NUL, UTF-16 strings, and binary blocks with a length prefix. After each line it records
 * whether it ended in CR LF and whether it ran to the end of input.
 */
#include "rvfscanner.h"

#include <QtEndian>

namespace richtext
{

bool rvfscanner::line(QByteArrayView *out)
{
    m_crlf = false;
    if (atend())
        return false;
    const char *d = m_bytes.data();
    const qsizetype n = m_bytes.size();
    const qsizetype start = m_pos;
    while (m_pos < n && d[m_pos] != '\r' && d[m_pos] != '\n' && d[m_pos] != '\0')
        ++m_pos;
    *out = m_bytes.sliced(start, m_pos - start);
    m_truncated = m_truncated || m_pos == n;
    // A NUL ends the line as well; it is taken with it so that reading always moves on.
    if (m_pos < n && d[m_pos] == '\0')
        ++m_pos;
    bool cr = false;
    if (m_pos < n && d[m_pos] == '\r') {
        cr = true;
        ++m_pos;
    }
    if (m_pos < n && d[m_pos] == '\n') {
        // Only a CR directly before the LF counts, so a lone LF or a lone CR leaves this false.
        m_crlf = cr;
        ++m_pos;
    }
    return true;
}

bool rvfscanner::unicodestring(QString *out)
{
    out->clear();
    if (atend())
        return false;
    const char *d = m_bytes.data();
    while (m_pos + 1 < m_bytes.size()) {
        const char16_t c = qFromLittleEndian<quint16>(d + m_pos);
        m_pos += 2;
        // The terminator is consumed as well.
        if (c == 0x2029 || c == 0)
            return true;
        out->append(QChar(c));
    }
    m_pos = m_bytes.size(); // an odd last byte is no code unit
    m_truncated = true;
    return true;
}

bool rvfscanner::binaryblock(QByteArrayView *out)
{
    if (m_bytes.size() - m_pos < 4)
        return false;
    const qint32 length = qFromLittleEndian<qint32>(m_bytes.data() + m_pos);
    // The prefix counts toward the bytes left: with 10 left, the length may be at most 6.
    if (length < 0 || length > m_bytes.size() - m_pos - 4)
        return false;
    *out = m_bytes.sliced(m_pos + 4, length);
    m_pos += 4 + length;
    return true;
}

} // namespace richtext
