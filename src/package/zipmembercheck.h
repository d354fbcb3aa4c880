#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <zip.h>

// A damaged member: its name as shown and why; empty when every member read was whole.
struct damagedmember {
    QString name;
    QString why;
};

// The first damaged member among `indexes` of the archive file `path`, each read whole and its
// checksum compared, in that order, through an archive handle of its own so it can run on a
// thread beside the writing. A member libzip cannot unpack (another method, encrypted) passes
// unread.
damagedmember firstdamage(const QByteArray &path, const QList<zip_uint64_t> &indexes);
