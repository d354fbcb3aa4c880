#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <zip.h>

#include <atomic>

// A damaged member: its index, its name as shown and why.
struct damagedmember {
    // For an archive that cannot be read at all: wholearchive.
    zip_uint64_t index = 0;
    QString name;
    QString why;
};
constexpr zip_uint64_t wholearchive = ~zip_uint64_t(0);

// The damaged members among `indexes` of the archive file `path`, each read whole and its
// checksum compared, in that order, through an archive handle of its own so it can run on a
// thread beside the writing. A member libzip cannot unpack (another method, encrypted) passes
// unread. It stops early, with what it found, when `stop` is set.
QList<damagedmember> damagedmembers(
    const QByteArray &path, const QList<zip_uint64_t> &indexes, const std::atomic<bool> &stop);
