#include "storedfilefinder.h"

#include "platform/winebridge.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <sys/stat.h>

#include <algorithm>

namespace
{

bool hasdriveletter(const QString &name)
{
    return name.size() >= 2 && name.at(1) == u':' && name.at(0).isLetter()
        && name.at(0).unicode() < 0x80;
}

bool isnetworkname(const QString &name)
{
    return name.size() >= 2 && (name.at(0) == u'\\' || name.at(0) == u'/')
        && (name.at(1) == u'\\' || name.at(1) == u'/');
}

// The components of an absolute '/' path with "." and ".." folded and empty ones dropped.
QStringList foldedparts(const QString &path)
{
    QStringList out;
    for (const QString &part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            if (!out.isEmpty())
                out.removeLast();
            continue;
        }
        out.append(part);
    }
    return out;
}

enum class kind { none, file, folder };

// One stat, without QFileInfo's path cleaning: the check asks this for every name of a guide.
kind lookup(const char *path)
{
    struct stat buffer;
    if (::stat(path, &buffer) != 0)
        return kind::none;
    return S_ISDIR(buffer.st_mode) ? kind::folder : kind::file;
}

bool needsfolding(const QByteArray &path)
{
    return path.contains("/./") || path.contains("/../") || path.endsWith("/.")
        || path.endsWith("/..") || path.contains("//");
}

} // namespace

bool storedfilefinder::exists(const QString &name, const QString &basefolder)
{
    if (hasdriveletter(name)) {
        // Only a drive of the Wine prefix exists here.
        const QString mapped = unixpathfromwindows(name);
        return !mapped.isEmpty() && lookup(QFile::encodeName(mapped).constData()) == kind::file;
    }
    if (name.isEmpty() || isnetworkname(name))
        return false;
    // Most names exist as written: one look-up, on a path built in place. A '\\' byte is
    // never part of a longer character in the system's encoding, so it can be swapped as a byte.
    const bool relative = !name.startsWith(u'\\') && !name.startsWith(u'/');
    if (relative && basefolder != m_base) {
        m_base = basefolder;
        m_encodedbase
            = QFile::encodeName(basefolder.endsWith(u'/') ? basefolder : basefolder + u'/');
    }
    const qsizetype start = relative ? m_encodedbase.size() : 0;
    m_path.truncate(0);
    if (relative)
        m_path.append(m_encodedbase);
    m_path.append(QFile::encodeName(name));
    std::replace(m_path.begin() + start, m_path.end(), '\\', '/');
    if (!needsfolding(m_path)) {
        const qsizetype slash = m_path.lastIndexOf('/');
        const QByteArray folder = slash == 0 ? QByteArray("/") : m_path.left(slash);
        folderstate &state = m_folders[folder];
        if (!state.listed && ++state.asked == listthreshold)
            state.listed = listingof(QFile::decodeName(folder));
        if (state.listed)
            return state.listed->isfile(QFile::decodeName(m_path.mid(slash + 1)));
        if (const kind found = lookup(m_path.constData()); found != kind::none)
            return found == kind::file;
    }

    QString path = name;
    path.replace(u'\\', u'/');
    if (relative)
        path.prepend(basefolder.endsWith(u'/') ? basefolder : basefolder + u'/');
    const QStringList parts = foldedparts(path);
    if (parts.isEmpty())
        return false; // the root is a folder
    QString found;
    bool isfile = false;
    for (const QString &part : parts) {
        const auto names = listingof(found.isEmpty() ? QStringLiteral("/") : found);
        const QString real = names ? names->entry(part) : QString();
        if (real.isEmpty())
            return false;
        isfile = names->exact.value(real);
        found += u'/' + real;
    }
    return isfile;
}

QString storedfilefinder::listing::entry(const QString &name) const
{
    // An exact match wins over one of other case.
    return exact.contains(name) ? name : lower.value(name.toLower());
}

bool storedfilefinder::listing::isfile(const QString &name) const
{
    const QString real = entry(name);
    return !real.isEmpty() && exact.value(real);
}

std::shared_ptr<const storedfilefinder::listing> storedfilefinder::listingof(const QString &folder)
{
    auto found = m_listings.constFind(folder);
    if (found != m_listings.constEnd())
        return *found;
    std::shared_ptr<listing> names;
    if (QFileInfo(folder).isDir()) {
        // The entry types come with the listing on most file systems, so a name found through
        // it needs no look-up of its own.
        QList<std::pair<QString, bool>> entries; // name, is a file
        QDirIterator it(
            folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            // A broken link names nothing, as a look-up of it would say.
            entries.append({ info.fileName(), info.exists() && !info.isDir() });
        }
        // Sorted, so the same entry wins every time when several differ only in case.
        std::sort(entries.begin(), entries.end());
        names = std::make_shared<listing>();
        for (const auto &[name, isfile] : std::as_const(entries)) {
            names->exact.insert(name, isfile);
            const QString key = name.toLower();
            if (!names->lower.contains(key))
                names->lower.insert(key, name);
        }
    }
    m_listings.insert(folder, names);
    return names;
}
