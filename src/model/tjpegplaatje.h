#pragma once

#include <QByteArray>

// A JPEG picture of a guide, kept as the complete JPEG file that the guide embeds so that it
// is written back unchanged; decoding is the viewer's business.
class tjpegplaatje
{
public:
    tjpegplaatje() = default;
    explicit tjpegplaatje(QByteArray jpegfile) : m_data(std::move(jpegfile)) {}

    const QByteArray &data() const { return m_data; }
    void setdata(QByteArray jpegfile) { m_data = std::move(jpegfile); }

private:
    QByteArray m_data;
};
