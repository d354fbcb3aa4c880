/*
 * Reads a JPEG file embedded in a guide stream and writes it back. From version 7 on, a stored
 * count gives its size; before that, the rest of the stream does.
 */
#include "tjpegplaatje.h"

#include "guidestream.h"

std::unique_ptr<tjpegplaatje> tjpegplaatje::read(guideinput &in, qint32 version)
{
    qint64 size = 0;
    if (version >= 7) {
        qint32 stored;
        if (!in.read(stored))
            return nullptr;
        // A negative stored count is clamped, so -5 reads as an empty picture rather than a
        // failure.
        size = qMax<qint32>(stored, 0);
    } else {
        size = in.remaining();
    }
    QByteArray bytes;
    if (!in.readbytes(size, bytes))
        return nullptr;
    return std::make_unique<tjpegplaatje>(std::move(bytes));
}

void tjpegplaatje::store(guideoutput &out) const
{
    out.write(qint32(m_data.size()));
    // The count is always written first, so a picture read from an older guide is stored in the
    // version-7 layout.
    out.writebytes(m_data);
}
