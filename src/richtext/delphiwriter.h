#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace richtext
{

// Writes Delphi's binary component streaming as RVF holds it (bare style collections, TPF0
// streams of tables): names as short strings, values with their type byte, integers in the
// smallest form, as TWriter does.
class delphiwriter
{
public:
    QByteArray bytes;

    // A name: one length byte and at most 255 bytes.
    void name(const QByteArray &text);
    void property(const char *name) { this->name(QByteArray(name)); }

    void integer(qint64 value);
    // ASCII and Windows-1252 text as a (long) string, anything else as a wide string.
    void string(const QString &text);
    void ident(const QByteArray &text);
    void boolean(bool value) { bytes.append(value ? '\x09' : '\x08'); }
    void set(const QList<QByteArray> &elements);
    void binary(const QByteArray &data);

    // A collection: begin, then per item beginitem / properties / enditem, then end.
    void begincollection() { bytes.append('\x0E'); }
    void beginitem() { bytes.append('\x01'); }
    void enditem() { bytes.append('\0'); }
    void endcollection() { bytes.append('\0'); }
    void end() { bytes.append('\0'); }
};

// A 32-bit little-endian number.
QByteArray le32(qint32 value);

} // namespace richtext
