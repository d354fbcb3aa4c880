#pragma once

#include <QByteArray>

#include <memory>

class guideinput;
class guideoutput;

// A JPEG picture of a guide, kept as the complete JPEG file that the guide embeds so that it
// is written back unchanged; decoding is the viewer's business.
class tjpegplaatje
{
public:
    tjpegplaatje() = default;
    explicit tjpegplaatje(QByteArray jpegfile) : m_data(std::move(jpegfile)) {}

    // Reads a picture as a guide of `version` holds it: size and bytes, or before version 7
    // everything up to the end of the file. Null when the file ends too early.
    static std::unique_ptr<tjpegplaatje> read(guideinput &in, qint32 version);

    // Writes the picture into a guide: its size, then the JPEG file.
    void store(guideoutput &out) const;

    const QByteArray &data() const { return m_data; }
    void setdata(QByteArray jpegfile) { m_data = std::move(jpegfile); }

private:
    QByteArray m_data;
};
