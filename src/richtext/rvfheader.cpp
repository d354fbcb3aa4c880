/*
 * Parses one RVF header line into an rvfheader. headertokens walks the line with a single
 * position, and parse calls its readers in the field order that the version requires. A line that
 * starts with the version-info style number puts up to three integers into the tail and stops
 * there. Any other line needs, in order, the line count, a paragraph number or quoted name, the
 * item options when the version has them, and the read type. These are followed by an optional tag
 * and a tail of bare or quoted tokens.
 */
#include "rvfheader.h"

#include "codepage.h"
#include "rvfrecords.h"

namespace richtext
{

namespace
{

// Walks one header line: integers ended by a space or the end, quoted strings with doubled
// quotes inside, bare tokens up to a space.
class headertokens
{
public:
    explicit headertokens(QByteArrayView line)
        : m_line(line)
    {
    }

    bool atend() const { return m_pos >= m_line.size(); }
    bool quotednext() const { return !atend() && m_line[m_pos] == '"'; }

    bool integer(qint64 *out)
    {
        qsizetype p = m_pos;
        const bool negative = p < m_line.size() && m_line[p] == '-';
        if (negative)
            ++p;
        const qsizetype digits = p;
        qint64 value = 0;
        // Eleven digits hold every 32-bit number; more is no header.
        while (p < m_line.size() && p - digits < 12 && m_line[p] >= '0' && m_line[p] <= '9')
            value = value * 10 + (m_line[p++] - '0');
        // Needs at least one digit, then a space or the end, and takes one space; e.g. "12 3"
        // reads 12 and leaves the position on the 3, while "12a" fails and the position does not
        // move.
        if (p == digits || (p < m_line.size() && m_line[p] != ' '))
            return false;
        m_pos = p < m_line.size() ? p + 1 : p;
        *out = negative ? -value : value;
        return true;
    }

    QByteArray quoted()
    {
        QByteArray out;
        // Starts after the opening quote; a doubled quote inside is one quote, and a string
        // without its closing quote runs to the end of the line.
        qsizetype p = m_pos + 1;
        while (p < m_line.size()) {
            if (m_line[p] == '"') {
                if (p + 1 < m_line.size() && m_line[p + 1] == '"') {
                    out.append('"');
                    p += 2;
                    continue;
                }
                ++p;
                break;
            }
            out.append(m_line[p++]);
        }
        // One following space is taken, as after an integer.
        if (p < m_line.size() && m_line[p] == ' ')
            ++p;
        m_pos = p;
        return out;
    }

    QByteArray bare()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_line.size() && m_line[m_pos] != ' ')
            ++m_pos;
        // Gives an empty token when the position already sits on a space.
        const QByteArray out = m_line.sliced(start, m_pos - start).toByteArray();
        if (m_pos < m_line.size())
            ++m_pos;
        return out;
    }

    void skipspaces()
    {
        while (m_pos < m_line.size() && m_line[m_pos] == ' ')
            ++m_pos;
    }

private:
    QByteArrayView m_line;
    qsizetype m_pos = 0;
};

bool isinteger(const QByteArray &text)
{
    qsizetype p = text.startsWith('-') ? 1 : 0;
    // Same bounds as headertokens::integer: a lone '-', or more than 12 characters, is not an
    // integer.
    if (p == text.size() || text.size() > 12)
        return false;
    for (; p < text.size(); ++p)
        if (text[p] < '0' || text[p] > '9')
            return false;
    return true;
}

} // namespace

QString rvfspecialstring(QByteArrayView bytes, bool utf8)
{
    QString text
        = utf8 ? QString::fromUtf8(bytes) : decodecodepage(1252, bytes.data(), bytes.size());
    // Bytes 1 and 2 carry CR and LF inside a single header line.
    text.replace(QChar(1), QChar('\r'));
    text.replace(QChar(2), QChar('\n'));
    return text;
}

qint64 rvfheader::tailint(int i, qint64 fallback) const
{
    // Quoted tokens never count as integers, not even a quoted "5".
    if (i < 0 || i >= tail.size() || tail[i].quoted || !isinteger(tail[i].text))
        return fallback;
    return tail[i].text.toLongLong();
}

bool rvfheader::parse(QByteArrayView line, const rvfversion &version, rvfheader *out)
{
    *out = rvfheader();
    headertokens t(line);
    // With the obsolete "use style names" option a text style may come as its quoted name.
    if (t.quotednext())
        out->stylename = t.quoted();
    else if (!t.integer(&out->styleno))
        return false;
    if (out->stylename.isEmpty() && out->styleno == rvf::versioninfo) {
        qint64 n;
        // Takes at most three numbers; a version line with none fails.
        while (out->tail.size() < 3 && t.integer(&n))
            out->tail.append({ QByteArray::number(n), false });
        return !out->tail.isEmpty();
    }
    qint64 options = 0, readtype = 0;
    if (!t.integer(&out->linecount))
        return false;
    if (t.quotednext())
        out->paraname = t.quoted();
    else if (!t.integer(&out->parano))
        return false;
    if (version.hasoptions() && !t.integer(&options))
        return false;
    if (!t.integer(&readtype))
        return false;
    // Only the low 8 bits of the options are kept, and the read type is clamped to -1..100.
    out->options = int(options & 0xFF);
    out->readtype = int(std::clamp<qint64>(readtype, -1, 100));
    if (t.atend())
        return true; // no tag: an empty one
    // The tag: quoted from version 1.3 on, else a bare token; in both a bare 0 is "no tag".
    if (version.quotedtags() && t.quotednext()) {
        out->tag = rvfspecialstring(t.quoted(), version.utf8());
    } else {
        const QByteArray bare = t.bare();
        if (bare != "0")
            out->tag = rvfspecialstring(bare, version.utf8());
    }
    // Runs of spaces between tail tokens are skipped, so blank stretches never become empty
    // tokens.
    for (t.skipspaces(); !t.atend(); t.skipspaces()) {
        if (t.quotednext())
            out->tail.append({ t.quoted(), true });
        else
            out->tail.append({ t.bare(), false });
    }
    return true;
}

} // namespace richtext
