#include "rvftable.h"

#include "delphistream.h"
#include "rvfstyles.h"

#include <QtEndian>

#include <cstring>

namespace richtext
{

namespace
{

// Wider tables are damage; the grid a table asks for stays near the size of its input.
constexpr int maxcolumns = 256;

bool integer(delphistream &s, qint64 *out)
{
    delphivalue v;
    if (!s.readvalue(&v) || v.type != delphivalue::integer)
        return false;
    *out = v.number;
    return true;
}

// The cell's content: C.Data holds the nested RVF document after a 32-bit length. A value
// without that length is taken as it stands: RVF starts with text, whose first four bytes
// read as a length of 512 MB or more, so the two cannot be mistaken.
QByteArray celldata(const delphicomponent &cell)
{
    for (const delphiproperty &p : cell.properties) {
        if (p.name != QLatin1String("C.Data") || p.value.type != delphivalue::binary)
            continue;
        const QByteArray &b = p.value.bytes;
        const qint32 length = b.size() >= 4 ? qFromLittleEndian<qint32>(b.constData()) : -1;
        if (length >= 0 && length <= b.size() - 4)
            return b.mid(4, length);
        return b;
    }
    return {};
}

// The value of "C": rows, and when not zero, columns and a list of cells, each its colspan,
// rowspan and a TD component written without a value type.
bool readcells(delphistream &s, rvftable *out)
{
    qint64 rows, columns;
    if (!integer(s, &rows) || rows <= 0)
        return false;
    if (!integer(s, &columns) || columns <= 0 || columns > maxcolumns)
        return false;
    quint8 b;
    if (!s.byte(&b) || b != 0x01)
        return false;
    out->rows = int(std::min<qint64>(rows, 1 << 20));
    out->columns = int(columns);
    for (;;) {
        if (!s.peek(&b))
            return false;
        if (b == 0x00) {
            s.byte(&b);
            return true;
        }
        qint64 colspan, rowspan;
        delphicomponent cell;
        if (!integer(s, &colspan) || !integer(s, &rowspan) || !s.readcomponent(&cell))
            return false;
        rvftablecell c;
        c.colspan = int(std::clamp<qint64>(colspan, 1, columns));
        c.rowspan = int(std::clamp<qint64>(rowspan, 1, out->rows));
        c.data = celldata(cell);
        for (const delphiproperty &p : cell.properties)
            if (p.name == QLatin1String("C.Color"))
                c.background = rvfstyles::colourfrom(p.value);
        out->cells.append(c);
    }
}

} // namespace

bool rvftable::read(QByteArrayView body, rvftable *out)
{
    *out = rvftable();
    if (body.size() < 4 || std::memcmp(body.data(), "TPF0", 4) != 0)
        return false;
    delphistream s(body.data() + 4, body.size() - 4);
    quint8 b;
    if (s.peek(&b) && (b & 0xF0) == 0xF0) {
        s.byte(&b);
        delphivalue position;
        if ((b & 0x02) && !s.readvalue(&position))
            return false;
    }
    QString classname, name;
    if (!s.shortstring(&classname) || !s.shortstring(&name))
        return false;
    bool cells = false;
    for (;;) {
        if (!s.peek(&b))
            return false;
        if (b == 0x00)
            break;
        QString property;
        if (!s.shortstring(&property))
            return false;
        if (property == QLatin1String("C")) {
            if (!readcells(s, out))
                return false;
            cells = true;
            continue;
        }
        delphivalue skipped;
        if (!s.readvalue(&skipped))
            return false;
    }
    return cells && !out->cells.isEmpty();
}

} // namespace richtext
