/*
 * Whole-file write and read helpers for tests. A write counts only if every byte went out; a read
 * that fails gives an empty array, the same as an empty file.
 */
#include "tempguide.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool writebytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readbytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
