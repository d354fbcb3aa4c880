#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

// A one-colour picture encoded in `format` ("PNG", "JPEG", "BMP"), as a file would hold it.
QByteArray picturebytes(QColor colour, const char *format, QSize size = QSize(6, 4));
