#include "rvfparser.h"

#include "codepage.h"
#include "delphistream.h"
#include "rvfrecords.h"
#include "rvfscanner.h"
#include "rvfstyles.h"
#include "rvftable.h"

#include <QtEndian>

#include <algorithm>

namespace richtext
{

namespace
{

using namespace rvf;

// A header line longer than this is damage, not a header.
constexpr qsizetype maxline = 64 * 1024;
// The RTF reader keeps style numbers up to this as well.
constexpr qint64 maxstylenumber = 1000;
// Lines of a non-text record that are kept: names, extra properties and the like.
constexpr qint64 maxkeptlines = 64;
// Display sizes beyond this many pixels are damage.
constexpr int maxdisplay = 100000;
// TColor clWindow, as the background record holds it.
constexpr qint64 windowcolour = -16777211;

// Whether only line ends, zeros or blanks are left: a block may end in them without damage.
bool onlyspace(QByteArrayView rest)
{
    for (const char c : rest)
        if (c != '\r' && c != '\n' && c != '\0' && c != ' ')
            return false;
    return true;
}

// Hex digits, two per byte; false for an odd count or any other character.
bool fromhex(QByteArrayView hex, QByteArray *out)
{
    if (hex.size() % 2)
        return false;
    out->resize(hex.size() / 2);
    for (qsizetype i = 0; i < hex.size(); i += 2) {
        int byte = 0;
        for (qsizetype k = i; k < i + 2; ++k) {
            const char c = hex[k];
            const int v = c >= '0' && c <= '9' ? c - '0'
                : c >= 'A' && c <= 'F'         ? c - 'A' + 10
                : c >= 'a' && c <= 'f'         ? c - 'a' + 10
                                               : -1;
            if (v < 0)
                return false;
            byte = byte * 16 + v;
        }
        (*out)[i / 2] = char(byte);
    }
    return true;
}

QString fromutf16(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(qFromLittleEndian<quint16>(bytes.constData() + i)));
    return text;
}

int findname(const QStringList &names, const QString &name)
{
    const int i = int(names.indexOf(name));
    return i < 0 ? 0 : i;
}

} // namespace

rvfparser::rvfparser(const editorstylesheet &sheet, int depth)
    : m_sheet(sheet)
    , m_depth(depth)
{
}

bool rvfparser::parse(QByteArrayView bytes)
{
    rvfscanner s(bytes);
    QByteArrayView line;
    bool any = false;
    for (qsizetype start = s.position(); s.line(&line); start = s.position()) {
        rvfheader h;
        if (line.size() > maxline || !rvfheader::parse(line, m_version, &h)) {
            m_damaged = m_damaged || !onlyspace(bytes.sliced(start));
            break;
        }
        any = true;
        if (h.stylename.isEmpty() && h.styleno == versioninfo) {
            m_version.major = int(std::clamp<qint64>(h.tailint(0, 1), 0, 1000));
            m_version.minor = int(std::clamp<qint64>(h.tailint(1, 0), 0, 1000));
            m_version.patch = int(std::clamp<qint64>(h.tailint(2, 0), 0, 1000));
            continue;
        }
        if (!record(s, h)) {
            m_damaged = true;
            break;
        }
    }
    m_damaged = m_damaged || s.truncated();
    return any;
}

bool rvfparser::record(rvfscanner &s, const rvfheader &h)
{
    if (h.linecount < 0)
        return false;
    if (!h.stylename.isEmpty() || h.styleno >= 0)
        return textrecord(s, h);
    // LineCount lines; with ReadType 2 the last of two or more is a binary block.
    const bool binarylast = h.readtype == readbinary && h.linecount >= 2;
    QVector<QByteArrayView> lines;
    for (qint64 k = 0; k < h.linecount; ++k) {
        QByteArrayView line;
        if (binarylast && k == h.linecount - 1) {
            if (!s.endedcrlf() || !s.binaryblock(&line))
                return false;
        } else if (!s.line(&line)) {
            return false;
        }
        // Records use their first lines and their body; the lines between are only passed.
        if (k < maxkeptlines || k == h.linecount - 1)
            lines.append(line);
    }
    switch (h.styleno) {
    case breakitem:
        add(item(h, rvfitem::rule));
        break;
    case checkpoint: {
        // An item has one checkpoint: of two before it, the later one stays.
        rvfcheckpoint cp;
        if (!lines.isEmpty())
            cp.name = rvfspecialstring(lines[0], m_version.utf8());
        cp.tag = h.tag;
        if (h.tailint(tailraiseevent, 0) != 0)
            cp.flags |= checkpointraiseevent;
        if (h.tailint(tailpersistent, 0) != 0)
            cp.flags |= checkpointpersistent;
        m_checkpoint = cp;
        break;
    }
    case pictureitem:
    case hotpicture:
        picture(h, lines);
        break;
    case tabitem: {
        rvfitem tab = item(h, rvfitem::tab);
        const bool named = !h.tail.isEmpty() && h.tail[0].quoted;
        tab.style = textstyle(named ? 0 : h.tailint(tailtabstyle, 0),
            named ? h.tail[0].text : QByteArray(), tab.parano);
        add(tab);
        break;
    }
    case rvf::background: {
        delphivalue colour;
        colour.type = delphivalue::integer;
        colour.number = h.tailint(tailbackcolour, 0x1FFFFFFF); // absent: clNone
        // clWindow, the viewer's own default, is the system's window colour: no colour of
        // the document's own.
        m_background = colour.number == windowcolour ? QColor() : rvfstyles::colourfrom(colour);
        break;
    }
    case rvf::docproperty:
        docproperty(h, lines);
        break;
    case rvf::label:
        label(h, lines);
        break;
    case rvf::table:
        table(h, lines);
        break;
    case listmarker: {
        rvfitem marker = item(h, rvfitem::marker);
        marker.list = int(std::clamp<qint64>(h.tailint(taillistno, 0), 0, 1000));
        marker.level = int(std::clamp<qint64>(h.tailint(taillevel, 0), 0, 8));
        add(marker);
        break;
    }
    case hotspot:
    case control:
    case bullet:
    case sequence:
    case footnote:
    case endnote:
    case notereference:
        add(item(h, rvfitem::placeholder));
        break;
    default:
        break; // a record type we do not know: skipped by its lines, as the component does
    }
    return true;
}

bool rvfparser::textrecord(rvfscanner &s, const rvfheader &h)
{
    rvfitem text = item(h, rvfitem::run);
    text.style = textstyle(h.styleno, h.stylename, text.parano);
    const bool unicode = (h.options & optionunicode) && h.readtype != readhextext;
    // Raw UTF-16 must follow an exact line end.
    if (unicode && h.linecount > 0 && !s.endedcrlf())
        return false;
    const int codepage = codepageofcharset(m_sheet.text.value(text.style).charset);
    // Each line is an item of its own with the same header.
    for (qint64 k = 0; k < h.linecount; ++k) {
        QByteArrayView line;
        if (unicode) {
            if (!s.unicodestring(&text.text))
                return false;
        } else if (!s.line(&line)) {
            return false;
        } else if (h.readtype == readhextext) {
            QByteArray bytes;
            if (!fromhex(line, &bytes))
                return false;
            text.text = fromutf16(bytes);
        } else {
            text.text = decodecodepage(codepage ? codepage : 1252, line.data(), line.size());
        }
        add(text);
    }
    return true;
}

rvfitem rvfparser::item(const rvfheader &h, rvfitem::kind type) const
{
    rvfitem i;
    i.type = type;
    i.parano = parastyle(h);
    i.options = h.options;
    i.tag = h.tag;
    return i;
}

int rvfparser::parastyle(const rvfheader &h) const
{
    if (!h.paraname.isEmpty())
        return findname(m_sheet.parastylenames(), rvfspecialstring(h.paraname, m_version.utf8()));
    if (h.parano == continuesparagraph)
        return continuesparagraph;
    return h.parano < 0 || h.parano > maxstylenumber ? 0 : int(h.parano);
}

int rvfparser::textstyle(qint64 number, const QByteArray &name, int parano) const
{
    if (!name.isEmpty())
        return findname(m_sheet.textstylenames(), rvfspecialstring(name, m_version.utf8()));
    if (number == defaultstyle) {
        // The paragraph style's default text style; -1 there means style 0.
        const int para = parano >= 0 ? parano : m_para;
        return std::max(0, m_defaultstyles.value(para, -1));
    }
    return number < 0 || number > maxstylenumber ? 0 : int(number);
}

void rvfparser::add(rvfitem item)
{
    // A checkpoint before an item we only keep the place of, or before a marker, waits for the
    // item after it, which is the one the document shows there.
    if (m_checkpoint && item.type != rvfitem::placeholder && item.type != rvfitem::marker) {
        item.checkpoint = m_checkpoint;
        m_checkpoint.reset();
    }
    // The component copies the paragraph style of a continuing item from the one before it,
    // and one after a full-width item starts a paragraph in style 0.
    if (item.fullwidth())
        m_para = 0;
    else if (item.parano >= 0)
        m_para = item.parano;
    m_items.append(item);
}

bool rvfparser::body(const rvfheader &h, QByteArrayView line, QByteArray *out) const
{
    if (h.readtype == readbinary) {
        *out = line.toByteArray();
        return true;
    }
    return h.readtype == readplain && fromhex(line, out);
}

void rvfparser::docproperty(const rvfheader &h, const QVector<QByteArrayView> &lines)
{
    const qint64 kind = h.tailint(tailkind, 0);
    QByteArray bytes;
    // A name line (the style component's, empty for the layout), then the body.
    if (lines.size() != 2 || !body(h, lines[1], &bytes))
        return;
    if (kind == doclayout) {
        // Version 0 (a whole layout): a size, then left, right, top and bottom margins.
        if (bytes.size() < 24 || qFromLittleEndian<qint32>(bytes.constData()) != 0)
            return;
        const char *m = bytes.constData() + 8;
        const auto margin = [&](int i) {
            return double(std::clamp<qint32>(qFromLittleEndian<qint32>(m + 4 * i), 0, 10000));
        };
        m_margins = QMarginsF(margin(0), margin(2), margin(1), margin(3));
        return;
    }
    if (kind != doctextstyles && kind != docparastyles && kind != docliststyles)
        return; // document strings and parameters are not shown
    delphistream stream(bytes.constData(), bytes.size());
    delphivalue collection;
    if (!bytes.startsWith('\x0E') || !stream.readvalue(&collection) || collection.members.isEmpty())
        return;
    if (kind == docliststyles) {
        m_sheet.lists.clear();
        for (const auto &member : collection.members)
            m_sheet.lists.append(rvfstyles::liststylefrom(member));
    } else if (kind == doctextstyles) {
        m_sheet.text.clear();
        for (const auto &member : collection.members)
            m_sheet.text.append(rvfstyles::textstylefrom(member));
    } else {
        m_sheet.para.clear();
        m_defaultstyles.clear();
        for (const auto &member : collection.members) {
            m_sheet.para.append(rvfstyles::parastylefrom(member));
            m_defaultstyles.append(rvfstyles::defaultstylefrom(member));
        }
    }
}

void rvfparser::picture(const rvfheader &h, const QVector<QByteArrayView> &lines)
{
    rvfitem p = item(h, rvfitem::image);
    p.link = h.styleno == hotpicture;
    // Name, class name, extra property lines, body; without a body only name and extras.
    const bool hasbody = h.readtype != readnobody;
    const qsizetype first = hasbody ? 2 : 1;
    const qsizetype end = hasbody ? lines.size() - 1 : lines.size();
    for (qsizetype i = first; i < end; ++i) {
        const QByteArrayView extra = lines[i];
        const qsizetype eq = extra.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArrayView key = extra.first(eq);
        bool ok;
        const int value = extra.sliced(eq + 1).toInt(&ok);
        if (!ok || value <= 0 || value > maxdisplay)
            continue;
        if (key == "width")
            p.size.setWidth(value);
        else if (key == "height")
            p.size.setHeight(value);
    }
    if (!hasbody || lines.size() < 3 || !body(h, lines.last(), &p.picture))
        p.type = rvfitem::placeholder;
    add(p);
}

void rvfparser::label(const rvfheader &h, const QVector<QByteArrayView> &lines)
{
    // Its text, then its text style as a number or a quoted name.
    rvfitem l = item(h, rvfitem::run);
    if (lines.size() < 2) {
        l.type = rvfitem::placeholder;
        add(l);
        return;
    }
    l.text = rvfspecialstring(lines[0], m_version.utf8());
    const QByteArrayView style = lines[1];
    if (style.startsWith('"') && style.size() >= 2)
        l.style = textstyle(0, style.sliced(1, style.size() - 2).toByteArray(), l.parano);
    else
        l.style = textstyle(style.toLongLong(), QByteArray(), l.parano);
    add(l);
}

void rvfparser::table(const rvfheader &h, const QVector<QByteArrayView> &lines)
{
    rvfitem t = item(h, rvfitem::table);
    // Name, extras, the stream format version "1", the body.
    rvftable body;
    QByteArray bytes;
    if (m_depth > 0 || lines.size() < 3 || !this->body(h, lines.last(), &bytes)
        || !rvftable::read(bytes, &body)
        // Every grid place becomes a cell: a grid far larger than its bytes is damage.
        || qint64(body.rows) * body.columns * 4 > bytes.size()) {
        // A table we cannot read still takes its paragraph.
        m_damaged = m_damaged || m_depth == 0;
        t.type = rvfitem::placeholder;
        t.wide = true;
        t.parano = 0;
        add(t);
        return;
    }
    // Cells go to the first free grid place, row by row; a place stays taken by a cell
    // spanning it from above or from the left. Per column: the first row where it is free.
    auto grid = std::make_shared<rvfgrid>();
    grid->columns = body.columns;
    QVector<int> freefrom(body.columns, 0);
    int row = 0, column = 0;
    for (const rvftablecell &c : body.cells) {
        while (row < body.rows) {
            while (column < body.columns && freefrom[column] > row)
                ++column;
            if (column < body.columns)
                break;
            // A full row: on to the next row where a column comes free.
            row = std::max(row + 1, *std::min_element(freefrom.begin(), freefrom.end()));
            column = 0;
        }
        if (row >= body.rows)
            break; // more cells than the table has places: damage
        rvfgridcell cell;
        cell.row = row;
        cell.column = column;
        cell.colspan = 1;
        while (cell.colspan < c.colspan && column + cell.colspan < body.columns
            && freefrom[column + cell.colspan] <= row)
            ++cell.colspan;
        cell.rowspan = std::min(c.rowspan, body.rows - row);
        cell.background = c.background;
        for (int k = column; k < column + cell.colspan; ++k)
            freefrom[k] = row + cell.rowspan;
        rvfparser nested(m_sheet, m_depth + 1);
        nested.parse(c.data);
        cell.items = nested.items();
        cell.endcheckpoint = nested.endcheckpoint();
        grid->cells.append(cell);
        grid->rows = std::max(grid->rows, row + cell.rowspan);
        column += cell.colspan;
    }
    t.grid = grid;
    t.parano = 0;
    add(t);
}

} // namespace richtext
