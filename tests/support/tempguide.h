#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to `path`, creating folders; fails the calling test on error.
bool writebytes(const QString &path, const QByteArray &bytes);
QByteArray readbytes(const QString &path);
