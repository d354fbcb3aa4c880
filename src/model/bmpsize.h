#pragma once

#include <QByteArray>

// The length of a BMP file from its own headers, given at least its first bytes (file header and
// info header, up to 138 bytes). A guide stores BMPs without a length prefix, so this is how the
// reader knows where one ends. Returns -1 when the headers are not those of a BMP.
qint64 bmpfilesize(const QByteArray &prefix);

// How many leading bytes bmpfilesize() may need.
constexpr qint64 bmpheaderbytes = 14 + 124;
