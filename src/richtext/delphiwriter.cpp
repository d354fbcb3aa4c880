/*
 * Appends Delphi binary stream values to the bytes buffer, each as a type byte followed by a
 * payload in the forms that delphistream::readvalue decodes.
 */
#include "delphiwriter.h"

#include "model/win1252.h"

#include <QtEndian>

namespace richtext
{

QByteArray le32(qint32 value)
{
    char b[4];
    qToLittleEndian(value, b);
    return QByteArray(b, 4);
}

// A name's length must fit in one byte, so longer text is cut to 255 bytes.
void delphiwriter::name(const QByteArray &text)
{
    const QByteArray cut = text.left(255);
    bytes.append(char(cut.size())).append(cut);
}

// Picks the smallest form that holds the value; for example, 200 becomes 0x03 followed by C8 00.
void delphiwriter::integer(qint64 value)
{
    if (value >= -128 && value <= 127) {
        bytes.append('\x02').append(char(value));
    } else if (value >= -32768 && value <= 32767) {
        char b[2];
        qToLittleEndian(qint16(value), b);
        bytes.append('\x03').append(b, 2);
    } else if (value >= INT32_MIN && value <= INT32_MAX) {
        bytes.append('\x04').append(le32(qint32(value)));
    } else {
        char b[8];
        qToLittleEndian(value, b);
        bytes.append('\x13').append(b, 8);
    }
}

void delphiwriter::string(const QString &text)
{
    QByteArray ansi;
    // Text that Windows-1252 can hold is written as 8-bit. Up to 255 bytes use the form with a
    // one-byte length, and longer text uses a 32-bit length.
    if (encodewin1252(text, &ansi)) {
        if (ansi.size() <= 255)
            bytes.append('\x06').append(char(ansi.size())).append(ansi);
        else
            bytes.append('\x0C').append(le32(qint32(ansi.size()))).append(ansi);
        return;
    }
    // Wide strings are older than UTF-8 ones, so every reader version knows them.
    bytes.append('\x12').append(le32(qint32(text.size())));
    for (const QChar c : text) {
        char b[2];
        qToLittleEndian(quint16(c.unicode()), b);
        bytes.append(b, 2);
    }
}

void delphiwriter::ident(const QByteArray &text)
{
    bytes.append('\x07');
    name(text);
}

void delphiwriter::set(const QList<QByteArray> &elements)
{
    bytes.append('\x0B');
    // The zero byte after the elements acts as the empty name that ends a set for the reader.
    for (const QByteArray &e : elements)
        name(e);
    bytes.append('\0');
}

void delphiwriter::binary(const QByteArray &data)
{
    bytes.append('\x0A').append(le32(qint32(data.size()))).append(data);
}

} // namespace richtext
