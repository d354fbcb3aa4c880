#pragma once

#include <QString>

#include <sys/types.h>
#include <time.h>

// One version of an archive file: where it lies on the disk, its size, its times to the
// nanosecond and a checksum of its end, which holds the central directory. Writing to the file
// in any way changes its change time (ctime), which no program can set back; replacing it
// changes the inode too.
struct archiveidentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified {};
    timespec changed {};
    unsigned tailcrc = 0;
};

bool sameidentity(const archiveidentity &a, const archiveidentity &b);
// Whether the bytes are the same as far as the identity tells, the change time aside: it
// changes too when the file is renamed or removed.
bool samecontent(const archiveidentity &a, const archiveidentity &b);

// The identity of the open archive file `fd`; false when it cannot be read.
bool identifyarchive(int fd, archiveidentity *identity);

// Proofs that an archive is whole, so that a re-pack need not read every member back again:
// an archive this program wrote or read back whole is remembered with its identity then, and
// trusted only while that identity holds exactly.
bool isproven(const QString &archivepath, const archiveidentity &now);
// Remembers the archive file as it is now as whole.
void rememberwhole(const QString &archivepath);
void rememberwhole(const QString &archivepath, const archiveidentity &identity);
void forgetproof(const QString &archivepath);
// Forgets every proof, so the next re-pack reads the members back (to measure that).
void forgetproofs();
