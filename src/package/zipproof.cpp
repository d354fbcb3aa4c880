/*
 * Identifies an archive file by its device, inode, size, nanosecond times and a CRC of its last
 * MiB at most, and keeps a process-wide table of archives proven whole, keyed by absolute path.
 * identifyarchive builds an identity from an open descriptor; rememberwhole stores one; isproven
 * compares a fresh identity with the stored one exactly; forgetproof and forgetproofs drop
 * entries.
 */
#include "zipproof.h"

#include "zipdeflate.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

// The end of an archive that is summed: the central directory of a few thousand members.
constexpr off_t tailsize = 1 << 20;

// Every access to the table below holds this lock.
std::mutex proofmutex;

QHash<QString, archiveidentity> &proofs()
{
    static QHash<QString, archiveidentity> known;
    return known;
}

// Relative and absolute spellings of one path map to the same entry.
QString key(const QString &archivepath)
{
    return QFileInfo(archivepath).absoluteFilePath();
}

bool same(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

bool samecontent(const archiveidentity &a, const archiveidentity &b)
{
    return a.device == b.device && a.inode == b.inode && a.size == b.size
        && same(a.modified, b.modified) && a.tailcrc == b.tailcrc;
}

bool sameidentity(const archiveidentity &a, const archiveidentity &b)
{
    return samecontent(a, b) && same(a.changed, b.changed);
}

bool identifyarchive(int fd, archiveidentity *identity)
{
    struct stat st {
    };
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    identity->device = st.st_dev;
    identity->inode = st.st_ino;
    identity->size = st.st_size;
    identity->modified = st.st_mtim;
    identity->changed = st.st_ctim;
    // A 300-byte file is summed whole from offset 0; a 5 MiB file only from offset 4 MiB to its
    // end.
    const off_t length = std::min(tailsize, st.st_size);
    std::vector<char> tail(size_t(length) + 1);
    off_t done = 0;
    while (done < length) {
        const ssize_t n
            = pread(fd, tail.data() + done, size_t(length - done), st.st_size - length + done);
        // A read error, or a file now shorter than fstat said, gives no identity rather than a sum
        // of part of the tail.
        if (n <= 0)
            return false;
        done += n;
    }
    identity->tailcrc = zipcrc(0, tail.data(), size_t(length));
    return true;
}

bool isproven(const QString &archivepath, const archiveidentity &now)
{
    std::lock_guard<std::mutex> lock(proofmutex);
    const auto known = proofs().constFind(key(archivepath));
    if (known == proofs().constEnd())
        return false;
    return sameidentity(*known, now);
}

void rememberwhole(const QString &archivepath, const archiveidentity &identity)
{
    std::lock_guard<std::mutex> lock(proofmutex);
    proofs().insert(key(archivepath), identity);
}

void rememberwhole(const QString &archivepath)
{
    archiveidentity identity;
    const int fd = ::open(QFile::encodeName(archivepath).constData(), O_RDONLY | O_CLOEXEC);
    // An archive that cannot be opened loses any proof it had, so an old entry is never trusted
    // for it.
    if (fd < 0)
        return forgetproof(archivepath);
    const bool known = identifyarchive(fd, &identity);
    ::close(fd);
    if (known)
        rememberwhole(archivepath, identity);
    else
        forgetproof(archivepath);
}

void forgetproof(const QString &archivepath)
{
    std::lock_guard<std::mutex> lock(proofmutex);
    proofs().remove(key(archivepath));
}

void forgetproofs()
{
    std::lock_guard<std::mutex> lock(proofmutex);
    proofs().clear();
}
