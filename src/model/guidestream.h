#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;
class tjpegplaatje;
struct guidefont;

// Reads the encodings of a guide file from a device, bounded by the device's size: a read that
// would pass the end fails, assigns nothing, and marks the stream failed so the reader stops.
class guideinput
{
public:
    explicit guideinput(QIODevice &device);

    bool failed() const { return m_failed; }
    void fail() { m_failed = true; }
    qint64 pos() const { return m_pos; }
    qint64 remaining() const { return m_size - m_pos; }

    // Each assigns its field only when the whole value could be read.
    bool read(qint32 &value);
    bool read(bool &value);
    bool read(double &value);
    bool readtext(QString &text); // int32 length, Windows-1252 bytes; a length <= 0 is empty
    bool readfont(guidefont &font);
    bool readbytes(qint64 count, QByteArray &out);
    bool skip(qint64 count);

    // Up to `count` bytes ahead without consuming them (fewer at the end).
    QByteArray peek(qint64 count);

private:
    bool fill(qint64 want);
    bool take(char *dst, qint64 count);

    QIODevice &m_device;
    qint64 m_pos = 0;
    qint64 m_size = 0;
    bool m_failed = false;
    QByteArray m_buffer;
    qsizetype m_bufferpos = 0;
};

// Writes the encodings of a guide file, counting the bytes for the items' position checks.
// Fields go straight into a fixed buffer: a guide is millions of 1- and 4-byte fields.
class guideoutput
{
public:
    explicit guideoutput(QIODevice &device);
    ~guideoutput();

    bool failed() const { return m_failed; }
    const QString &error() const { return m_error; }
    qint64 pos() const { return m_pos; }

    void write(qint32 value);
    void write(bool value);
    void write(double value);
    void writetext(const QString &text, const char *what); // `what` names the text in an error
    void writefont(const guidefont &font, const char *what);
    void writebytes(const QByteArray &bytes);
    bool flush();

private:
    static constexpr qint64 capacity = 1 << 16;
    char *reserve(qint64 count); // room for `count` bytes (count <= capacity), or null
    void append(const char *data, qint64 count);

    QIODevice &m_device;
    qint64 m_pos = 0;
    bool m_failed = false;
    QString m_error;
    std::unique_ptr<char[]> m_buffer;
    qint64 m_used = 0;
};
