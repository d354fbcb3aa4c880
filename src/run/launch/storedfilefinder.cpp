#include "storedfilefinder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <sys/stat.h>

#include <algorithm>

namespace {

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
kind lookup(const QString &path)
{
    struct stat buffer;
    if (::stat(QFile::encodeName(path).constData(), &buffer) != 0)
        return kind::none;
    return S_ISDIR(buffer.st_mode) ? kind::folder : kind::file;
}

bool needsfolding(const QString &path)
{
    return path.contains(QLatin1String("/./")) || path.contains(QLatin1String("/../"))
        || path.endsWith(QLatin1String("/.")) || path.endsWith(QLatin1String("/.."))
        || path.contains(QLatin1String("//"));
}

} // namespace

bool storedfilefinder::exists(const QString &name, const QString &basefolder)
{
    if (name.isEmpty() || hasdriveletter(name) || isnetworkname(name))
        return false;
    QString path = name;
    path.replace(u'\\', u'/');
    if (!path.startsWith(u'/'))
        path.prepend(basefolder.endsWith(u'/') ? basefolder : basefolder + u'/');

    // Most names exist as written: one look-up.
    if (!needsfolding(path)) {
        if (const kind found = lookup(path); found != kind::none)
            return found == kind::file;
    }
    const QStringList parts = foldedparts(path);
    if (parts.isEmpty())
        return false; // the root is a folder
    QString found;
    bool isfile = false;
    for (const QString &part : parts) {
        const listing &names = listingof(found.isEmpty() ? QStringLiteral("/") : found);
        // An exact match wins over one of other case.
        QString real = names.exact.contains(part) ? part : names.lower.value(part.toLower());
        if (real.isEmpty())
            return false;
        isfile = names.exact.value(real);
        found += u'/' + real;
    }
    return isfile;
}

const storedfilefinder::listing &storedfilefinder::listingof(const QString &folder)
{
    auto found = m_listings.find(folder);
    if (found != m_listings.end())
        return *found;
    // The entry types come with the listing on most file systems, so a name found through it
    // needs no look-up of its own.
    QList<std::pair<QString, bool>> entries; // name, is a file
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries.append({info.fileName(), !info.isDir()});
    }
    // Sorted, so the same entry wins every time when several differ only in case.
    std::sort(entries.begin(), entries.end());
    listing names;
    for (const auto &[name, isfile] : std::as_const(entries)) {
        names.exact.insert(name, isfile);
        const QString key = name.toLower();
        if (!names.lower.contains(key))
            names.lower.insert(key, name);
    }
    return *m_listings.insert(folder, names);
}
