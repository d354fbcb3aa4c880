/*
 * Searches folder trees for the first entry whose name matches a given name regardless of case and
 * that was changed after a given time. searchfolders walks each root in turn with a new walker.
 * The walker reads each folder through, checking names as it goes, then descends depth first into
 * the subfolders it listed. A walk stays on its root's device, follows no symbolic links and skips
 * mount points from the mount table. A searchcontrol, when given, can cancel the walk and is sent
 * the folder being read every so often.
 */
#include "drivesearch.h"

#include "platform/fixeddrives.h"

#include <QFile>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

// An ASCII name can be compared byte by byte with strcasecmp instead of decoding every entry.
bool isascii(const QByteArray &bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// One walk: the name, the date and where to stop. Directories are read without a look-up per
// entry (the listing carries each entry's type); only a name that matches is looked up.
class walker
{
public:
    walker(const QString &name, const QDateTime &after, const QSet<QByteArray> &mounts,
        searchcontrol *control)
        : m_name(name)
        , m_encoded(QFile::encodeName(name))
        , m_ascii(isascii(m_encoded))
        , m_after(after.toSecsSinceEpoch())
        , m_mounts(mounts)
        , m_control(control)
    {
    }

    // The first hit below `root` (itself named by the caller, so it may be a link), empty for none.
    QString search(const QByteArray &root)
    {
        struct stat info;
        if (::stat(root.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
            return {};
        // The root's device bounds the walk: folders on another file system are not entered.
        m_device = info.st_dev;
        std::string path(root.constData(), size_t(root.size()));
        // Every path passed to visit ends in '/', so entry names can be appended to it directly.
        if (path.empty() || path.back() != '/')
            path += '/';
        if (visit(path))
            return QFile::decodeName(QByteArray::fromStdString(m_found));
        return {};
    }

private:
    struct entry {
        std::string name;
        bool isfolder;
    };

    bool matches(const char *entryname, size_t length) const
    {
        if (m_ascii)
            return length == size_t(m_encoded.size())
                && ::strcasecmp(entryname, m_encoded.constData()) == 0;
        // Otherwise each entry name is decoded and compared as text.
        return QFile::decodeName(QByteArray(entryname, qsizetype(length)))
                   .compare(m_name, Qt::CaseInsensitive)
            == 0;
    }

    bool newer(int folder, const char *entryname) const
    {
        struct stat info;
        if (::fstatat(folder, entryname, &info, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        // The time must be strictly later: a time in the same second as `after` counts only with a
        // nonzero fraction.
        return info.st_mtim.tv_sec > m_after
            || (info.st_mtim.tv_sec == m_after && info.st_mtim.tv_nsec > 0);
    }

    // Searches the folder `path` (ending in '/'); true when the result is found.
    bool visit(std::string &path)
    {
        if (m_control && m_control->cancelled.load(std::memory_order_relaxed))
            return false;
        // m_visited counts each visited folder and progress is sent every progressevery-th one;
        // the value is at least 1, so the modulo never divides by zero.
        if (m_control && m_control->progress
            && (m_visited++ % quint64(qMax(1, m_control->progressevery))) == 0)
            m_control->progress(QFile::decodeName(QByteArray::fromStdString(path)));
        // O_NOFOLLOW refuses a folder that is a symbolic link.
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat info;
        if (::fstat(fd, &info) != 0 || info.st_dev != m_device) {
            ::close(fd);
            return false;
        }
        DIR *dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return false;
        }
        std::vector<entry> folders;
        bool found = false;
        while (const dirent *d = ::readdir(dir)) {
            const char *name = d->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            const size_t length = std::strlen(name);
            unsigned char type = d->d_type;
            if (type == DT_UNKNOWN) {
                // Some file systems leave the type out of the listing.
                struct stat entryinfo;
                if (::fstatat(fd, name, &entryinfo, AT_SYMLINK_NOFOLLOW) == 0)
                    type = S_ISDIR(entryinfo.st_mode) ? DT_DIR : DT_REG;
            }
            // A matching entry may be of any type, a folder included; the first one newer than
            // `after` ends the walk.
            if (!found && matches(name, length) && newer(fd, name)) {
                m_found = path + name;
                found = true;
                break;
            }
            // Links, other non-folders, and entries whose type stayed unknown because stat failed
            // are not descended into.
            if (type == DT_DIR)
                folders.push_back({ std::string(name, length), true });
        }
        ::closedir(dir);
        // The folder is closed before its subfolders are searched, so only one directory is open
        // at a time however deep the walk goes.
        if (found)
            return true;
        const size_t base = path.size();
        for (const entry &folder : folders) {
            path.append(folder.name).push_back('/');
            // The path without its trailing '/' is the form kept in the mount set.
            const bool ismount = !m_mounts.isEmpty()
                && m_mounts.contains(QByteArray(path.c_str(), qsizetype(path.size() - 1)));
            const bool hit = !ismount && visit(path);
            // path is shared by the whole walk and is trimmed back after each subfolder.
            path.resize(base);
            if (hit)
                return true;
            if (m_control && m_control->cancelled.load(std::memory_order_relaxed))
                return false;
        }
        return false;
    }

    QString m_name;
    QByteArray m_encoded;
    bool m_ascii;
    qint64 m_after;
    const QSet<QByteArray> &m_mounts;
    searchcontrol *m_control;
    dev_t m_device = 0;
    quint64 m_visited = 0;
    std::string m_found;
};

} // namespace

QDateTime programsearchdate()
{
    // A fixed local midnight; a hit must have been changed after it.
    return QDateTime(QDate(2003, 10, 6), QTime(0, 0), Qt::LocalTime);
}

QString searchfolders(
    const QString &name, const QDateTime &after, const QStringList &roots, searchcontrol *control)
{
    if (name.isEmpty())
        return {};
    // A bind mount of the same file system keeps its device number: the mount table tells it.
    QSet<QByteArray> mounts;
    for (const QString &point : mountpoints(readmounts()))
        mounts.insert(QFile::encodeName(point));
    for (const QString &root : roots) {
        QByteArray encoded = QFile::encodeName(root);
        // Extra trailing slashes are dropped, "/" excepted, so the paths built below the root hold
        // single slashes and can match the mount points' spelling.
        while (encoded.size() > 1 && encoded.endsWith('/'))
            encoded.chop(1);
        // A new walker is made for each root, so each root sets its own device.
        walker walk(name, after, mounts, control);
        const QString found = walk.search(encoded);
        if (!found.isEmpty())
            return found;
        // A cancelled search stops before the next root.
        if (control && control->cancelled.load())
            return {};
    }
    return {};
}

QString searchdrives(const QString &name, const QDateTime &after, searchcontrol *control)
{
    return searchfolders(name, after, fixeddrives(), control);
}
