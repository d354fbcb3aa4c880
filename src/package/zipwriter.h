#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One file to put into an archive: where it is and its member name ('/' separated). A file
// that is not `outside` must really lie below the archive's folder when it is read.
struct zipmember {
    QString path;
    QString name;
    bool outside = false;
};

// What writing an archive did: how many members it wrote, or why it wrote nothing.
struct zipwriteresult {
    int count = 0;
    QString error;
    // The old archive failed its check (a member's checksum, its data): it is left as it was,
    // and only a new archive in its place can be written.
    bool damaged = false;
    // Members of the old archive left out of the new one, as shown: their names would land
    // outside the folder they are unpacked into, or they are links or devices.
    QStringList dropped;

    bool ok() const { return error.isEmpty(); }
};

// Whether the old archive is updated or a new one takes its place.
enum class zipmode { update, renew };

// Adds the files to the archive `archivepath`, creating it when missing. A member of the same
// name is replaced, other members stay; a member whose size and time match its file is kept
// as it is, not compressed again. Every member that stays is read back first, so a damaged
// old archive is never passed on as if it were whole; an archive this program wrote or read
// back whole, and unchanged since, needs no reading back. Already compressed kinds (pictures,
// media, archives, by name or by a trial of their first bytes) are stored, the rest deflated,
// on `threads` cores at once (0: every core); the archive is the same however many. Only plain
// files are read. The archive is written beside the old one and takes its place only when
// complete: on any error the old archive is untouched and `error` says why, with the path. A
// member name must stay inside the archive (issafemembername). With `renew` the old archive is
// not read but replaced.
zipwriteresult writezip(const QString &archivepath, const QList<zipmember> &members,
    zipmode mode = zipmode::update, int threads = 0);

// No leading '/', no '\', no drive, no "." or ".." segment, no empty segment, no control
// character.
bool issafemembername(const QString &name);

// Whether a file of this name is stored rather than deflated: its content is compressed.
bool isstoredkind(const QString &name);
