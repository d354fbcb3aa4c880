/*
 * Parses Delphi's binary component streaming from an in-memory buffer with one read position.
 * readcomponentstream checks the TPF0 signature and calls component. component reads a class name,
 * a name and a property list, then parses and discards the child components. properties reads
 * name/value pairs until a zero byte, and readvalue decodes one type byte and its payload,
 * recursing for lists and collections. Every read goes through byte or bytes, which refuse to pass
 * the end, and recursion stops beyond maxdepth, so damaged input gives false.
 */
#include "delphistream.h"

#include "model/win1252.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace richtext {

namespace {

// Collections nest a few levels (tab stops in paragraph styles, levels in list styles).
constexpr int maxdepth = 16;

// The value is mantissa × 2^(exponent − 16383 − 63), where the 63 accounts for the explicit
// integer bit at the top of the 64-bit mantissa. For example, 1.0 is mantissa 0x8000000000000000
// with biased exponent 16383, which gives 2^63 × 2^−63.
double extended80(const char *p)
{
    // x87 extended: 64-bit mantissa with explicit integer bit, then sign and 15-bit exponent.
    const quint64 mantissa = qFromLittleEndian<quint64>(p);
    const quint16 top = qFromLittleEndian<quint16>(p + 8);
    const int exponent = (top & 0x7FFF) - 16383 - 63;
    if ((top & 0x7FFF) == 0 && mantissa == 0)
        return 0;
    const double value = std::ldexp(double(mantissa), exponent);
    return (top & 0x8000) ? -value : value;
}

} // namespace

bool delphistream::byte(quint8 *b)
{
    if (m_pos >= m_size)
        return false;
    *b = quint8(m_data[m_pos++]);
    return true;
}

bool delphistream::peek(quint8 *b) const
{
    if (m_pos >= m_size)
        return false;
    *b = quint8(m_data[m_pos]);
    return true;
}

// Returns a pointer into the buffer, not a copy. The check is written as n > m_size - m_pos so
// that a huge n cannot overflow the sum.
bool delphistream::bytes(qsizetype n, const char **out)
{
    if (n < 0 || n > m_size - m_pos)
        return false;
    *out = m_data + m_pos;
    m_pos += n;
    return true;
}

bool delphistream::shortstring(QString *out)
{
    quint8 n;
    const char *p;
    if (!byte(&n) || !bytes(n, &p))
        return false;
    // Names are ASCII in practice; Unicode Delphi writes them as UTF-8.
    *out = QString::fromUtf8(p, n);
    return true;
}

// On false, the position is left wherever the failure happened, so the stream cannot be resumed.
bool delphistream::readvalue(delphivalue *out, int depth)
{
    if (depth > maxdepth)
        return false;
    quint8 type;
    if (!byte(&type))
        return false;
    const char *p = nullptr;
    switch (type) {
    case 0x00: out->type = delphivalue::null; return true;
    case 0x01: // list
        out->type = delphivalue::list;
        for (;;) {
            // A list ends at a zero byte, which is consumed; each value inside is read one level
            // deeper.
            if (m_pos >= m_size)
                return false;
            if (m_data[m_pos] == 0) {
                ++m_pos;
                return true;
            }
            delphivalue item;
            if (!readvalue(&item, depth + 1))
                return false;
            out->items.append(item);
        }
    case 0x02:
        if (!bytes(1, &p))
            return false;
        out->type = delphivalue::integer;
        out->number = qint8(p[0]);
        return true;
    case 0x03:
        if (!bytes(2, &p))
            return false;
        out->type = delphivalue::integer;
        out->number = qFromLittleEndian<qint16>(p);
        return true;
    case 0x04:
        if (!bytes(4, &p))
            return false;
        out->type = delphivalue::integer;
        out->number = qFromLittleEndian<qint32>(p);
        return true;
    case 0x05:
        if (!bytes(10, &p))
            return false;
        out->type = delphivalue::real;
        out->realnumber = extended80(p);
        return true;
    case 0x06: {
        quint8 n;
        if (!byte(&n) || !bytes(n, &p))
            return false;
        out->type = delphivalue::string;
        out->text = decodewin1252(p, n);
        return true;
    }
    case 0x07:
        out->type = delphivalue::ident;
        return shortstring(&out->text);
    case 0x08:
    case 0x09:
        out->type = delphivalue::boolean;
        out->number = type == 0x09;
        return true;
    case 0x0A:
    case 0x0C:
    case 0x12:
    case 0x14: {
        const char *lp;
        if (!bytes(4, &lp))
            return false;
        const qint32 n = qFromLittleEndian<qint32>(lp);
        // For 0x12 the length counts two-byte code units, so the byte count doubles; for example,
        // n = 3 reads 6 bytes. A negative length is rejected before any bytes are taken.
        const qsizetype count = type == 0x12 ? qsizetype(n) * 2 : n;
        if (n < 0 || !bytes(count, &p))
            return false;
        if (type == 0x0A) {
            out->type = delphivalue::binary;
            out->bytes = QByteArray(p, count);
        } else {
            out->type = delphivalue::string;
            if (type == 0x0C)
                out->text = decodewin1252(p, count);
            else if (type == 0x14)
                out->text = QString::fromUtf8(p, count);
            else {
                // Each code unit is copied as it stands, so surrogate pairs stay intact.
                out->text.resize(n);
                for (qint32 i = 0; i < n; ++i)
                    out->text[i] = QChar(qFromLittleEndian<quint16>(p + 2 * i));
            }
        }
        return true;
    }
    case 0x0B: // set: names until an empty one
        out->type = delphivalue::set;
        for (;;) {
            QString element;
            if (!shortstring(&element))
                return false;
            if (element.isEmpty())
                return true;
            out->elements.append(element);
        }
    case 0x0D: out->type = delphivalue::nil; return true;
    case 0x0E: // collection: [order] 01 {property} 00 ... 00
        out->type = delphivalue::collection;
        for (;;) {
            quint8 b;
            if (!byte(&b))
                return false;
            if (b == 0x00)
                return true;
            // An item may start with an integer order value. That value is read and discarded, and
            // then the 0x01 byte that opens the item's property list must follow.
            if (b == 0x02 || b == 0x03 || b == 0x04) {
                --m_pos;
                delphivalue order;
                if (!readvalue(&order, depth + 1) || !byte(&b))
                    return false;
            }
            if (b != 0x01)
                return false;
            QVector<delphiproperty> item;
            if (!properties(&item, depth + 1))
                return false;
            out->members.append(item);
        }
    case 0x0F:
        if (!bytes(4, &p))
            return false;
        out->type = delphivalue::real;
        {
            float f;
            std::memcpy(&f, p, 4);
            out->realnumber = f;
        }
        return true;
    case 0x10:
        if (!bytes(8, &p))
            return false;
        out->type = delphivalue::real;
        // An eight-byte integer scaled by 10000, so 12345 reads as 1.2345.
        out->realnumber = qFromLittleEndian<qint64>(p) / 10000.0;
        return true;
    case 0x11:
    case 0x15: // vaDouble in Delphi
        if (!bytes(8, &p))
            return false;
        out->type = delphivalue::real;
        std::memcpy(&out->realnumber, p, 8);
        return true;
    case 0x13:
    case 0x16: // vaQWord in Free Pascal
        if (!bytes(8, &p))
            return false;
        out->type = delphivalue::integer;
        out->number = qFromLittleEndian<qint64>(p);
        return true;
    default:
        return false; // an unknown type cannot be skipped
    }
}

bool delphistream::properties(QVector<delphiproperty> *out, int depth)
{
    // The zero byte that ends the list is consumed. Each value is read at the same depth as the
    // component or item that holds it.
    for (;;) {
        if (m_pos >= m_size)
            return false;
        if (m_data[m_pos] == 0) {
            ++m_pos;
            return true;
        }
        delphiproperty prop;
        if (!shortstring(&prop.name) || !readvalue(&prop.value, depth))
            return false;
        out->append(prop);
    }
}

bool delphistream::component(delphicomponent *out, int depth)
{
    if (depth > maxdepth || m_pos >= m_size)
        return false;
    const quint8 first = quint8(m_data[m_pos]);
    // A first byte with the high nibble set carries flags. When bit 0x02 is set, an integer child
    // position follows, which is read and dropped.
    if ((first & 0xF0) == 0xF0) {
        ++m_pos;
        if (first & 0x02) { // ffChildPos: an integer follows
            delphivalue position;
            if (!readvalue(&position, depth))
                return false;
        }
    }
    if (!shortstring(&out->classname) || !shortstring(&out->name) || !properties(&out->properties, depth))
        return false;
    for (;;) {
        if (m_pos >= m_size)
            return false;
        if (m_data[m_pos] == 0) {
            ++m_pos;
            return true;
        }
        // Children are parsed only to step past them; they are not stored in out.
        delphicomponent child;
        if (!component(&child, depth + 1))
            return false;
    }
}

bool delphistream::readcomponentstream(delphicomponent *out)
{
    const char *p;
    // The four signature bytes must be present and must equal TPF0.
    if (!bytes(4, &p) || std::memcmp(p, "TPF0", 4) != 0)
        return false;
    return component(out, 0);
}

} // namespace richtext
