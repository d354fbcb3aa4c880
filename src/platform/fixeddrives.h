#pragma once

#include <QByteArray>
#include <QStringList>

// The places that stand in for Windows' fixed drives: the mount points of local block-device
// file systems, "/" first, then in the order of `mounts` (the text of /proc/self/mounts).
// CD/DVD and packed read-only images are not fixed disks and are left out.
QStringList fixeddrives(const QByteArray &mounts);
QStringList fixeddrives(); // from /proc/self/mounts

// Every mount point that `mounts` lists, whatever its kind: a walk stops at these.
QStringList mountpoints(const QByteArray &mounts);
QByteArray readmounts();
