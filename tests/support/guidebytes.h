#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

// Builds guide-file bytes field by field, so tests can write files of any version (and damaged
// ones) independently of the program's own writer.
class guidebytes
{
public:
    guidebytes &i32(qint32 v)
    {
        char raw[4];
        qToLittleEndian(v, raw);
        m_bytes.append(raw, 4);
        return *this;
    }
    guidebytes &b(bool v)
    {
        m_bytes.append(char(v ? 1 : 0));
        return *this;
    }
    guidebytes &f64(double v)
    {
        char raw[8];
        qToLittleEndian(v, raw);
        m_bytes.append(raw, 8);
        return *this;
    }
    guidebytes &text(const QByteArray &latin)
    {
        i32(qint32(latin.size()));
        m_bytes.append(latin);
        return *this;
    }
    guidebytes &raw(const QByteArray &bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }
    guidebytes &font(const QByteArray &name, qint32 style, qint32 height, qint32 pitch, qint32 colour)
    {
        return text(name).i32(style).i32(height).i32(pitch).i32(colour);
    }
    // Item head: caption, child count and the position check that a correct writer puts there.
    guidebytes &itemhead(const QByteArray &caption, qint32 children)
    {
        text(caption).i32(children);
        return i32(qint32(m_bytes.size() + 4));
    }

    qint32 size() const { return qint32(m_bytes.size()); }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A small valid BMP (24-bit, w x h) as the toolkit writes one: headers that describe it exactly.
QByteArray makebmp(int width, int height, bool zerofilesize = false);
// A tiny JPEG file from Qt's encoder.
QByteArray makejpeg(int width, int height);
