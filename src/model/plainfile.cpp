/*
 * Opens a path once and runs every check on the opened descriptor, so the checks apply to the file
 * actually being read. open refuses anything but a regular file on a file system that stores it,
 * and keeps the descriptor, size and modification time. realpath then names the opened file, and
 * realfolder with liesbelow tell whether that name lies inside a folder.
 */
#include "plainfile.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace
{

// File systems whose files the kernel makes up when they are read: their sizes say nothing and
// their bytes are the system's, not the author's.
bool madeupfilesystem(int fd)
{
    struct statfs fs {
    };
    // A file system that cannot be queried counts as made up, so the file is refused rather than
    // read.
    if (fstatfs(fd, &fs) != 0)
        return true;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case SELINUX_MAGIC:
    case SMACK_MAGIC:
    case PSTOREFS_MAGIC:
    case EFIVARFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BINFMTFS_MAGIC:
    case BPF_FS_MAGIC:
    case NSFS_MAGIC:
    case 0x62656570: // configfs
    case 0x65735543: // fusectl
        return true;
    default:
        return false;
    }
}

QByteArray resolved(const QByteArray &path)
{
    char buffer[PATH_MAX];
    // realpath fills the buffer only on success, so a missing path or any other failure gives an
    // empty array.
    return ::realpath(path.constData(), buffer) ? QByteArray(buffer) : QByteArray();
}

} // namespace

plainfile::~plainfile()
{
    close();
}

void plainfile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool plainfile::open(const QString &path, QString *why)
{
    // Closing first lets one plainfile be opened again without keeping the earlier descriptor.
    close();
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    m_path = QFile::encodeName(path);
    if (m_path.isEmpty())
        return fail(QStringLiteral("het bestand bestaat niet"));
    // Without O_NONBLOCK opening a pipe waits until something writes into it.
    const int fd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return fail(QStringLiteral("het bestand bestaat niet"));
        return fail(QString::fromLocal8Bit(std::strerror(error)));
    }
    struct stat st {
    };
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || madeupfilesystem(fd)) {
        // When fstat fails, st stays zeroed, so the reason given is "geen gewoon bestand" rather
        // than "een map".
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        return fail(folder ? QStringLiteral("het is een map")
                           : QStringLiteral("het is geen gewoon bestand"));
    }
    // O_NONBLOCK stays: it changes nothing for a regular file.
    m_fd = fd;
    m_size = qint64(st.st_size);
    m_modified = QDateTime::fromMSecsSinceEpoch(
        qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
    return true;
}

QByteArray plainfile::realpath() const
{
    if (m_fd < 0)
        return {};
    // The descriptor names the file that was opened, even when the path changed since.
    char buffer[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(m_fd);
    // readlink writes no terminating zero and truncates silently, so its length is used, and a
    // result that fills the whole buffer is treated as cut off.
    const ssize_t n = ::readlink(link.constData(), buffer, sizeof buffer);
    if (n > 0 && n < ssize_t(sizeof buffer) && buffer[0] == '/')
        return QByteArray(buffer, n);
    return resolved(m_path);
}

bool isplainfile(const QString &path)
{
    plainfile file;
    return file.open(path);
}

QByteArray realfolder(const QString &folder)
{
    return resolved(QFile::encodeName(folder));
}

bool liesbelow(const QByteArray &real, const QByteArray &folder)
{
    if (folder.isEmpty() || real.isEmpty())
        return false;
    if (folder == "/")
        return real.startsWith('/') && real.size() > 1;
    // The byte after the folder must be '/', so "/home/ab" is not below "/home/a", and the size
    // check rejects the folder itself.
    return real.size() > folder.size() + 1 && real.startsWith(folder)
        && real.at(folder.size()) == '/';
}
