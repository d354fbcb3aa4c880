#pragma once

#include <QByteArrayView>
#include <QString>

namespace richtext
{

// Reads the lines of an RVF block as the component does: text lines ended by CR, LF or NUL,
// UTF-16 strings ended by U+2029, and binary blocks of a 32-bit length and that many bytes.
// Nothing is read past the end; what it returns are views into the input.
class rvfscanner
{
public:
    explicit rvfscanner(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    bool atend() const { return m_pos >= m_bytes.size(); }
    qsizetype position() const { return m_pos; }

    // A text line without its end; false at the end of the input.
    bool line(QByteArrayView *out);
    // Whether the last text line ended in exactly CR LF, as a binary block or raw UTF-16
    // text after it needs.
    bool endedcrlf() const { return m_crlf; }
    // Whether a line or UTF-16 string ran into the end of the input without its end: the
    // writer ends every one, so the input was cut.
    bool truncated() const { return m_truncated; }
    // UTF-16LE code units up to U+2029 or U+0000 (consumed) or the end.
    bool unicodestring(QString *out);
    // A 32-bit little-endian length and that many bytes; false when the length does not fit.
    bool binaryblock(QByteArrayView *out);

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    bool m_crlf = false;
    bool m_truncated = false;
};

} // namespace richtext
