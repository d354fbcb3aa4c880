#pragma once

// Archives made and read by tools other than ours: unzip and Python's zipfile, so a test never
// checks our writer with our own reader.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// An archive as Python's zipfile reads it: every member read back against its checksum.
struct zipread {
    bool opened = false;
    QString bad; // the first member whose data fails, empty when all are whole
    QStringList names; // in archive order
    QMap<QString, QByteArray> data; // by name
    QMap<QString, int> modes; // Unix permission and type bits, by name
};
zipread readzip(const QString &archive);

// unzip -tq's exit code: 0 when every member is whole.
int unziptest(const QString &archive);

// One member of an archive made for a test: a file with `data`, a folder when the name ends
// in '/', or a symbolic link to `data` when `link`.
struct zipentry {
    QString name;
    QByteArray data;
    bool link = false;
};
// Writes the archive with Python's zipfile, names exactly as given ("../x", "/x" too), its
// folder made.
bool makezip(const QString &archive, const QList<zipentry> &entries);

// Flips one byte in the middle of the stored data of `member`, so its checksum fails.
bool damagemember(const QString &archive, const QString &member);

// The archive's bytes, to see that it was left as it was.
QByteArray filebytes(const QString &path);
