/*
 * Reads the kernel's mount table and lists mount points. parsed splits each line into device,
 * mount point and type, undoing the table's octal escapes. fixeddrives keeps the mounts backed by
 * a block device whose type is not a disc or image file system, puts "/" first and drops
 * duplicates. mountpoints lists every mount point once, in order of first appearance.
 */
#include "fixeddrives.h"

#include <QFile>

#include <sys/stat.h>

namespace
{

// The fields of /proc/self/mounts write a blank, tab, newline and backslash as \ooo.
QString unescaped(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Exactly three octal digits below 256 make one byte, so "My\040Disk" becomes "My Disk". A
        // backslash with anything else, such as "\777", is kept as it is.
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int value = digits.toInt(&ok, 8);
            if (ok && digits.size() == 3 && value < 256) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return QString::fromLocal8Bit(out);
}

struct mountline {
    QString device;
    QString mountpoint;
    QByteArray type;
};

QList<mountline> parsed(const QByteArray &mounts)
{
    QList<mountline> lines;
    for (const QByteArray &line : mounts.split('\n')) {
        // Whitespace is collapsed before splitting. Lines with fewer than three fields, such as
        // the empty line after the last newline, are skipped.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        lines.append({ unescaped(fields.at(0)), unescaped(fields.at(1)), fields.at(2) });
    }
    return lines;
}

bool isblockdevice(const QString &device)
{
    struct stat info;
    // Devices such as "proc" or "tmpfs" are not paths and fail without a stat. stat follows links,
    // so a device named through a link in /dev still counts.
    return device.startsWith(u'/') && ::stat(QFile::encodeName(device).constData(), &info) == 0
        && S_ISBLK(info.st_mode);
}

} // namespace

QByteArray readmounts()
{
    // A proc file reports size 0, so read until the end rather than by size.
    QFile file(QStringLiteral("/proc/self/mounts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList fixeddrives(const QByteArray &mounts)
{
    // These are disc and image file system types, and they are left out even when they sit on a
    // block device.
    static const QByteArrayList removable { "iso9660", "udf", "squashfs" };
    QStringList drives;
    for (const mountline &line : parsed(mounts)) {
        if (removable.contains(line.type) || !isblockdevice(line.device))
            continue;
        // A mount point that is mounted more than once is listed only once.
        if (drives.contains(line.mountpoint))
            continue;
        if (line.mountpoint == u"/")
            drives.prepend(line.mountpoint);
        else
            drives.append(line.mountpoint);
    }
    return drives;
}

QStringList fixeddrives()
{
    return fixeddrives(readmounts());
}

QStringList mountpoints(const QByteArray &mounts)
{
    QStringList points;
    // Nothing is filtered here. Every mount point is listed once, whatever its type or device.
    for (const mountline &line : parsed(mounts))
        if (!points.contains(line.mountpoint))
            points.append(line.mountpoint);
    return points;
}
