#include "rvfreader.h"

#include "cleanedhref.h"
#include "codepage.h"
#include "delphistream.h"
#include "documentbuilder.h"
#include "rvfrecords.h"
#include "rvfstyles.h"
#include "textproperties.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QtEndian>

#include <cstring>

namespace richtext {

namespace {

using namespace rvf;

// A header line longer than this is damage, not a header.
constexpr qsizetype maxline = 64 * 1024;
constexpr int maxintegers = 16;
// The RTF reader keeps style numbers up to this as well.
constexpr int maxstylenumber = 1000;

struct rvfitem
{
    int type = 0; // record type: >= 0 a text item in that style
    int parano = 0;
    int options = 0;
    QString tag;
    QString text;
    QByteArray picture;
};

class rvfparser
{
public:
    rvfparser(const QByteArray &bytes, const editorstylesheet &fallback)
        : m_d(bytes.constData()), m_n(bytes.size()), m_sheet(fallback)
    {
    }
    bool parse();
    void build(QTextDocument *doc);

private:
    bool readline(QByteArrayView *line);
    bool plausibleheader(qsizetype p) const;
    bool syncedat(qsizetype p) const;
    qsizetype embeddedsize(qsizetype p) const;
    bool payload(qsizetype p, QByteArray *out, qsizetype *end) const;
    bool payloadafterlines(int lines, QByteArray *out);
    void skiplines(int count);
    void skipnewlines();
    QString readunicode();
    QString decodespecial(QByteArrayView bytes) const;
    void docproperty(const QByteArray &payload);
    void takecollection(const QString &name, const delphivalue &value);
    QTextCharFormat charformat(int style, const QString &tag) const;

    const char *m_d;
    qsizetype m_n;
    qsizetype m_pos = 0;
    int m_version[3] = {1, 0, 0};
    bool m_haveversion = false;
    editorstylesheet m_sheet;
    bool m_owntextstyles = false;
    bool m_ownparastyles = false;
    QColor m_background;
    QVector<rvfitem> m_items;
};

bool rvfparser::readline(QByteArrayView *line)
{
    if (m_pos >= m_n)
        return false;
    const qsizetype start = m_pos;
    while (m_pos < m_n && m_d[m_pos] != '\r' && m_d[m_pos] != '\n')
        ++m_pos;
    *line = QByteArrayView(m_d + start, m_pos - start);
    // CR LF, a lone CR or a lone LF ends a line.
    if (m_pos < m_n && m_d[m_pos] == '\r')
        ++m_pos;
    if (m_pos < m_n && m_d[m_pos] == '\n')
        ++m_pos;
    return true;
}

void rvfparser::skiplines(int count)
{
    QByteArrayView line;
    for (int i = 0; i < count && readline(&line); ++i) {
    }
}

void rvfparser::skipnewlines()
{
    while (m_pos < m_n && (m_d[m_pos] == '\r' || m_d[m_pos] == '\n'))
        ++m_pos;
}

// A header line: an optional minus, digits, then a blank or the end of the line.
bool rvfparser::plausibleheader(qsizetype p) const
{
    if (p < m_n && m_d[p] == '-')
        ++p;
    const qsizetype digits = p;
    while (p < m_n && p - digits < 10 && m_d[p] >= '0' && m_d[p] <= '9')
        ++p;
    if (p == digits)
        return false;
    return p == m_n || m_d[p] == ' ' || m_d[p] == '\r' || m_d[p] == '\n';
}

// After a binary payload: the end, or (after at most one line end) the next header.
bool rvfparser::syncedat(qsizetype p) const
{
    if (p > m_n)
        return false;
    if (p < m_n && m_d[p] == '\r')
        ++p;
    if (p < m_n && m_d[p] == '\n')
        ++p;
    return p >= m_n || plausibleheader(p);
}

// The size of a file format that carries its own length or end mark, at p; -1 if none.
qsizetype rvfparser::embeddedsize(qsizetype p) const
{
    const qsizetype left = m_n - p;
    const char *s = m_d + p;
    if (left >= 26 && s[0] == 'B' && s[1] == 'M') {
        const quint32 size = qFromLittleEndian<quint32>(s + 2);
        return size >= 26 && size <= quint64(left) ? qsizetype(size) : -1;
    }
    if (left >= 8 && std::memcmp(s, "\x89PNG\r\n\x1A\n", 8) == 0) {
        qsizetype q = 8;
        while (q + 12 <= left) {
            const quint32 length = qFromBigEndian<quint32>(s + q);
            if (length > quint64(left - q - 12))
                return -1;
            const bool end = std::memcmp(s + q + 4, "IEND", 4) == 0;
            q += 12 + length;
            if (end)
                return q;
        }
        return -1;
    }
    if (left >= 4 && std::memcmp(s, "\xFF\xD8\xFF", 3) == 0) {
        // The first end-of-image mark after which the input continues in step.
        for (qsizetype q = 3; q + 1 < left; ++q)
            if (uchar(s[q]) == 0xFF && uchar(s[q + 1]) == 0xD9 && syncedat(p + q + 2))
                return q + 2;
        return -1;
    }
    if (left >= 4 && std::memcmp(s, "TPF0", 4) == 0) {
        delphistream stream(s, left);
        delphicomponent component;
        return stream.readcomponentstream(&component) ? stream.position() : -1;
    }
    return -1;
}

// A binary or hex payload at p, found by the framings that RVF may use (guess; which one
// the component writes is not known): a format that knows its own size, a 32-bit length, a
// decimal length line, a Delphi class name with a 32-bit length, or lines of hex digits. A
// framing counts only when the input continues with a header line or ends right after it.
bool rvfparser::payload(qsizetype p, QByteArray *out, qsizetype *end) const
{
    if (p >= m_n)
        return false;
    const qsizetype left = m_n - p;
    if (const qsizetype size = embeddedsize(p); size > 0 && syncedat(p + size)) {
        *out = QByteArray(m_d + p, size);
        *end = p + size;
        return true;
    }
    if (left >= 4) {
        const quint32 length = qFromLittleEndian<quint32>(m_d + p);
        if (length > 0 && length <= quint64(left - 4) && syncedat(p + 4 + length)) {
            *out = QByteArray(m_d + p + 4, length);
            *end = p + 4 + length;
            return true;
        }
    }
    {
        qsizetype q = p;
        qint64 length = 0;
        while (q < m_n && q - p < 10 && m_d[q] >= '0' && m_d[q] <= '9')
            length = length * 10 + (m_d[q++] - '0');
        if (q > p && q < m_n && (m_d[q] == '\r' || m_d[q] == '\n')) {
            if (m_d[q] == '\r')
                ++q;
            if (q < m_n && m_d[q] == '\n')
                ++q;
            if (length > 0 && length <= m_n - q && syncedat(q + length)) {
                *out = QByteArray(m_d + q, length);
                *end = q + length;
                return true;
            }
        }
    }
    {
        // TPicture's own layout: ShortString class name, then the data with a length.
        const int namelength = uchar(m_d[p]);
        if (namelength > 1 && namelength < 64 && left > namelength + 5 && m_d[p + 1] == 'T') {
            const qsizetype q = p + 1 + namelength;
            const quint32 length = qFromLittleEndian<quint32>(m_d + q);
            if (length > 0 && length <= quint64(m_n - q - 4) && syncedat(q + 4 + length)) {
                *out = QByteArray(m_d + q + 4, length);
                *end = q + 4 + length;
                return true;
            }
        }
    }
    {
        qsizetype q = p;
        QByteArray hex;
        for (;;) {
            qsizetype e = q;
            while (e < m_n && QByteArrayView("0123456789abcdefABCDEF").contains(m_d[e]))
                ++e;
            if (e == q || (e < m_n && m_d[e] != '\r' && m_d[e] != '\n'))
                break;
            hex.append(m_d + q, e - q);
            q = e;
            if (q < m_n && m_d[q] == '\r')
                ++q;
            if (q < m_n && m_d[q] == '\n')
                ++q;
            if (q >= m_n || plausibleheader(q))
                break;
        }
        if (!hex.isEmpty() && hex.size() % 2 == 0 && syncedat(q)) {
            *out = QByteArray::fromHex(hex);
            *end = q;
            return true;
        }
    }
    return false;
}

// A payload after up to `lines` text lines (a picture's name and class name); fewer lines
// are tried too, since which lines come first is a guess.
bool rvfparser::payloadafterlines(int lines, QByteArray *out)
{
    QVector<qsizetype> starts{m_pos};
    const qsizetype saved = m_pos;
    QByteArrayView line;
    for (int i = 0; i < lines && readline(&line); ++i)
        starts.prepend(m_pos);
    m_pos = saved;
    for (qsizetype start : starts) {
        qsizetype end;
        if (payload(start, out, &end)) {
            m_pos = end;
            skipnewlines();
            return true;
        }
    }
    return false;
}

QString rvfparser::readunicode()
{
    QString text;
    while (m_pos + 1 < m_n) {
        const char16_t c = qFromLittleEndian<quint16>(m_d + m_pos);
        m_pos += 2;
        if (c == 0x2029)
            break;
        text.append(QChar(c));
    }
    if (m_pos + 1 == m_n)
        m_pos = m_n;
    // Whether a line end follows the terminator is not known: allow one.
    if (m_pos < m_n && m_d[m_pos] == '\r')
        ++m_pos;
    if (m_pos < m_n && m_d[m_pos] == '\n')
        ++m_pos;
    return text;
}

QString rvfparser::decodespecial(QByteArrayView bytes) const
{
    // Special strings are UTF-8 from version 1.3.1 on, ANSI before; 0x01 stands for CR and
    // 0x02 for LF.
    const bool utf8 = m_version[0] > 1 || (m_version[0] == 1 && (m_version[1] > 3 || (m_version[1] == 3 && m_version[2] >= 1)));
    QString text = utf8 ? QString::fromUtf8(bytes) : decodecodepage(1252, bytes.data(), bytes.size());
    text.replace(QChar(1), QChar('\r'));
    text.replace(QChar(2), QChar('\n'));
    return text;
}

void rvfparser::takecollection(const QString &name, const delphivalue &value)
{
    if (value.type != delphivalue::collection || value.members.isEmpty())
        return;
    const bool text = name == QLatin1String("TextStyles")
        || (name != QLatin1String("ParaStyles") && rvfstyles::looksliketextstyles(value.members));
    if (name == QLatin1String("ListStyles"))
        return;
    if (text) {
        m_sheet.text.clear();
        for (const auto &item : value.members)
            m_sheet.text.append(rvfstyles::textstylefrom(item));
        m_owntextstyles = true;
    } else {
        m_sheet.para.clear();
        for (const auto &item : value.members)
            m_sheet.para.append(rvfstyles::parastylefrom(item));
        m_ownparastyles = true;
    }
}

// Style collections in a doc-property record: a TPF0 component stream, or a bare collection.
void rvfparser::docproperty(const QByteArray &payload)
{
    const qsizetype at = payload.indexOf("TPF0");
    if (at >= 0) {
        delphistream stream(payload.constData() + at, payload.size() - at);
        delphicomponent component;
        stream.readcomponentstream(&component);
        for (const delphiproperty &p : component.properties) {
            if (p.value.type == delphivalue::collection)
                takecollection(p.name, p.value);
            else if (p.name == QLatin1String("Color"))
                m_background = rvfstyles::colourfrom(p.value);
        }
        return;
    }
    if (payload.startsWith('\x0E')) {
        delphistream stream(payload.constData(), payload.size());
        delphivalue value;
        if (stream.readvalue(&value))
            takecollection(QString(), value);
    }
}

bool rvfparser::parse()
{
    QByteArrayView line;
    bool any = false;
    while (m_pos < m_n) {
        skipnewlines();
        if (m_pos >= m_n || !plausibleheader(m_pos))
            break;
        const qsizetype linestart = m_pos;
        readline(&line);
        if (line.size() > maxline)
            break;
        any = true;
        // Integers separated by single blanks, then the tag.
        QVector<qint64> ints;
        qsizetype i = 0;
        while (i < line.size() && ints.size() < maxintegers) {
            qsizetype j = i;
            if (j < line.size() && line[j] == '-')
                ++j;
            const qsizetype digits = j;
            while (j < line.size() && j - digits < 10 && line[j] >= '0' && line[j] <= '9')
                ++j;
            if (j == digits || (j < line.size() && line[j] != ' '))
                break;
            ints.append(QByteArrayView(line.data() + i, j - i).toLongLong());
            i = j < line.size() ? j + 1 : j;
        }
        const QByteArrayView rest = line.sliced(std::min(i, line.size()));
        const qint64 type = ints.value(0);
        if (type == versioninfo && linestart == 0) {
            for (int k = 0; k < 3; ++k)
                m_version[k] = int(std::clamp<qint64>(ints.value(k + 1, 0), 0, 1000));
            m_haveversion = true;
            continue;
        }
        const headerlayout &layout = m_haveversion ? layout12 : layout10;
        const int linecount = int(std::clamp<qint64>(ints.value(layout.linecount, 1), 0, 1 << 20));
        rvfitem item;
        // Style numbers past any real style sheet are damage: style 0.
        item.type = type > maxstylenumber ? 0 : int(std::max<qint64>(type, -100000));
        const qint64 parano = ints.value(layout.parano, 0);
        item.parano = parano > maxstylenumber ? 0 : int(std::max<qint64>(parano, -1));
        item.options = layout.options >= 0 ? int(ints.value(layout.options, 0)) : 0;
        // The tag: a quoted special string, an integer of the integer-tag era, or the rest.
        if (ints.size() > layout.fields) {
            const qint64 number = ints[layout.fields];
            item.tag = number == 0 ? QString() : QString::number(number);
        } else if (rest.startsWith('"')) {
            QByteArray unquoted;
            for (qsizetype k = 1; k < rest.size(); ++k) {
                if (rest[k] == '"') {
                    if (k + 1 < rest.size() && rest[k + 1] == '"') {
                        unquoted.append('"');
                        ++k;
                        continue;
                    }
                    break;
                }
                unquoted.append(rest[k]);
            }
            item.tag = decodespecial(unquoted);
        } else {
            item.tag = decodespecial(rest);
        }

        if (type >= 0) {
            // Guess: a text item's LineCount lines (or Unicode strings) are one text, joined
            // as they stand; ANSI text never holds a line end of its own.
            const textstyle style = type < m_sheet.text.size() ? m_sheet.text[int(type)] : textstyle();
            for (int k = 0; k < linecount && m_pos < m_n; ++k) {
                // Unicode when the style says so, the item option says so, or the data holds
                // a zero byte before its line end (ANSI text never does).
                bool unicode = style.unicode || (layout.options >= 0 && (item.options & optionunicode));
                if (!unicode) {
                    for (qsizetype q = m_pos; q < m_n && m_d[q] != '\n' && m_d[q] != '\r'; ++q)
                        if (m_d[q] == 0) {
                            unicode = true;
                            break;
                        }
                }
                if (unicode) {
                    item.text += readunicode();
                } else {
                    readline(&line);
                    const int codepage = codepageofcharset(style.charset);
                    item.text += decodecodepage(codepage ? codepage : 1252, line.data(), line.size());
                }
            }
            m_items.append(item);
            continue;
        }
        switch (type) {
        case tabitem:
        case breakitem:
            skiplines(linecount);
            m_items.append(item);
            break;
        case pictureitem:
        case hotpicture:
            if (payloadafterlines(picturenamelines, &item.picture))
                m_items.append(item);
            else
                skiplines(linecount);
            break;
        case rvf::docproperty: {
            QByteArray bytes;
            if (payloadafterlines(0, &bytes))
                docproperty(bytes);
            else
                skiplines(linecount);
            break;
        }
        default: {
            // Records we do not read: a payload if one is found in step, else its lines. The
            // background record (-7) is among them: its layout is unknown, and the document
            // colour comes from the style stream's Color property instead (a guess as well).
            QByteArray bytes;
            if (!payloadafterlines(type == table || type == control ? 0 : picturenamelines, &bytes))
                skiplines(linecount);
            break;
        }
        }
    }
    return any;
}

QTextCharFormat rvfparser::charformat(int style, const QString &tag) const
{
    QTextCharFormat f = m_sheet.charformat(style);
    if (style != 0)
        f.setProperty(textstyleproperty, style);
    if (style >= 0 && style < m_sheet.text.size() && m_sheet.text[style].jump && !tag.isEmpty()) {
        f.setAnchor(true);
        f.setAnchorHref(cleanedhref(tag));
    }
    return f;
}

void rvfparser::build(QTextDocument *doc)
{
    documentbuilder builder(doc);
    bool first = true;
    QTextBlockFormat block;
    for (const rvfitem &item : m_items) {
        const bool starts = first
            || !(item.parano == continuesparagraph || (item.options & optionsameparagraph)
                 || item.type == tabitem);
        if (starts) {
            if (!first)
                builder.endparagraph(block);
            block = m_sheet.blockformat(std::max(0, item.parano));
            if (item.options & optionpagebreak)
                block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        } else if (item.options & optionlinebreak) {
            builder.text(QString(QChar::LineSeparator), charformat(std::max(0, item.type), QString()));
        }
        first = false;
        if (item.type >= 0) {
            builder.text(item.text, charformat(item.type, item.tag));
        } else if (item.type == tabitem) {
            builder.text(QStringLiteral("\t"), charformat(0, QString()));
        } else if (item.type == breakitem) {
            block.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
        } else if (item.type == pictureitem || item.type == hotpicture) {
            QTextCharFormat f;
            if (item.type == hotpicture && !item.tag.isEmpty()) {
                f.setAnchor(true);
                f.setAnchorHref(cleanedhref(item.tag));
            }
            builder.picture(item.picture, QSizeF(), f);
        }
    }
    builder.finish(block);
    // Only a colour the block itself names: the fallback sheet's colour belongs to the editor.
    if (m_background.isValid()) {
        QTextFrameFormat root = doc->rootFrame()->frameFormat();
        root.setBackground(m_background);
        doc->rootFrame()->setFrameFormat(root);
    }
    doc->setProperty(textstylenamesproperty, m_sheet.textstylenames());
    doc->setProperty(parastylenamesproperty, m_sheet.parastylenames());
}

} // namespace

bool rvfreader::looksrvf(const QByteArray &bytes)
{
    qsizetype p = 0;
    if (p < bytes.size() && bytes[p] == '-')
        ++p;
    const qsizetype digits = p;
    while (p < bytes.size() && p - digits < 10 && bytes[p] >= '0' && bytes[p] <= '9')
        ++p;
    return p > digits && (p == bytes.size() || bytes[p] == ' ' || bytes[p] == '\r' || bytes[p] == '\n');
}

bool rvfreader::read(const QByteArray &bytes, QTextDocument *doc, const editorstylesheet &fallback)
{
    rvfparser parser(bytes, fallback);
    const bool any = parser.parse();
    parser.build(doc);
    return any;
}

} // namespace richtext
