/*
 * Turns the guide's stored file names into paths on this system. The predicates and
 * splitstoredname classify names. resolve changes separators to '/', anchors relative names on the
 * base folder and folds "." and "..". Through existingor and findexisting, it then matches each
 * missing component case-insensitively against folderlisting snapshots cached in the resolver.
 * Drive names go through the Wine prefix's dosdevices links, which are cached per letter.
 * absolutename and findexistingpath use a resolver that lasts for one call.
 */
#include "filenames.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace
{

// The components of `name` split at either separator.
QStringList splitnames(QStringView name)
{
    QStringList parts;
    qsizetype start = 0;
    // The loop runs one step past the end, to add the last part. "a\b/" gives {"a", "b", ""}, and
    // an empty name gives {""}.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i == name.size() || isfilenameseparator(name.at(i))) {
            parts.append(name.sliced(start, i - start).toString());
            start = i + 1;
        }
    }
    return parts;
}

// A QString over `view`'s characters without a copy, to look it up in a hash of strings.
QString borrowed(QStringView view)
{
    // The result shares the view's characters, so it must not outlive the view. Here it is used
    // only for an immediate hash look-up.
    return QString::fromRawData(view.data(), view.size());
}

} // namespace

bool hasdriveletter(QStringView name)
{
    // The ASCII test keeps names such as "é:" from counting as drives.
    return name.size() >= 2 && name.at(1) == u':' && name.at(0).isLetter()
        && name.at(0).unicode() < 0x80;
}

bool isnetworkname(QStringView name)
{
    return name.size() >= 2 && isfilenameseparator(name.at(0)) && isfilenameseparator(name.at(1));
}

bool isabsolutename(const QString &name)
{
    // Any ':' counts, not only one in second place, so "a:b" is absolute too.
    return name.contains(u':') || name.startsWith(u'/');
}

bool samefilename(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

storedname splitstoredname(const QString &name)
{
    storedname s;
    QStringView rest = name;
    // For "\\srv\share\x", the second separator after the leading pair ends the drive
    // "\\srv\share". The rest "\x" then splits into {"", "x"}.
    if (hasdriveletter(name)) {
        s.rooted = true;
        s.drive = name.left(2);
        rest = rest.sliced(2);
    } else if (isnetworkname(name)) {
        // \\server\share is the drive, as Windows sees it.
        qsizetype i = 2;
        int seps = 0;
        while (i < name.size()) {
            if (isfilenameseparator(name.at(i)) && ++seps == 2)
                break;
            ++i;
        }
        s.rooted = true;
        s.drive = name.left(i);
        // Forward slashes are turned back, so "//srv/share" gives the drive "\\srv\share".
        s.drive.replace(u'/', u'\\');
        rest = rest.sliced(i);
    } else if (!name.isEmpty() && isfilenameseparator(name.at(0))) {
        s.rooted = true;
    }
    s.parts = splitnames(rest);
    return s;
}

QStringList foldnames(const QStringList &names)
{
    QStringList out;
    for (const QString &name : names) {
        // {"a", "", "b", ".", "..", "c"} gives {"a", "c"}. A ".." with nothing before it is
        // dropped.
        if (name.isEmpty() || name == u".")
            continue;
        if (name == u"..") {
            if (!out.isEmpty())
                out.removeLast();
            continue;
        }
        out.append(name);
    }
    return out;
}

QString foldpath(const QString &path)
{
    // "/a/./b/../c/" gives "/a/c", and an empty path gives "/".
    return u'/' + foldnames(path.split(u'/')).join(u'/');
}

QString wineprefix()
{
    const QString set = qEnvironmentVariable("WINEPREFIX");
    // cleanPath drops a trailing '/' and doubled separators.
    if (!set.isEmpty())
        return QDir::cleanPath(set);
    return QDir::homePath() + QStringLiteral("/.wine");
}

QString winedrivefolder(QChar letter, const QString &prefix)
{
    // The link is named with the lower-case letter, such as "c:". canonicalFilePath follows it and
    // is empty when the link or its target is missing.
    const QString link = prefix + QStringLiteral("/dosdevices/") + letter.toLower() + u':';
    const QString folder = QFileInfo(link).canonicalFilePath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    return folder;
}

std::shared_ptr<const folderlisting> folderlisting::of(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return nullptr;
    // The entry types come with the listing on most file systems, so a name found through it
    // needs no look-up of its own.
    QList<std::pair<QString, bool>> entries; // name, is a file
    // Hidden and system entries are included, so any entry on disk can be matched.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // A broken link names nothing, as a look-up of it would say.
        entries.append({ info.fileName(), info.exists() && !info.isDir() });
    }
    // Sorted, so the same entry wins every time when several differ only in case.
    std::sort(entries.begin(), entries.end());
    auto names = std::make_shared<folderlisting>();
    names->m_exact.reserve(entries.size());
    for (const auto &[name, isfile] : std::as_const(entries)) {
        names->m_exact.insert(name, isfile);
        const QString key = name.toCaseFolded();
        // Only the first entry of each case-folded name is kept, in sorted order.
        if (!names->m_folded.contains(key))
            names->m_folded.insert(key, { name, isfile });
    }
    return names;
}

QString folderlisting::entry(QStringView name) const
{
    if (m_exact.contains(borrowed(name)))
        return name.toString();
    // The default match has an empty name, so a name with no match in any case gives an empty
    // string.
    return m_folded.value(borrowed(name).toCaseFolded()).name;
}

bool folderlisting::isfile(QStringView name) const
{
    const auto exact = m_exact.constFind(borrowed(name));
    if (exact != m_exact.constEnd())
        return *exact;
    // A name that matches nothing counts as no file.
    return m_folded.value(borrowed(name).toCaseFolded()).isfile;
}

filenameresolver::filenameresolver(const QString &prefix)
{
    // An empty prefix leaves m_prefix unset. wineprefix is then read only when drivefolder first
    // needs it.
    if (!prefix.isEmpty())
        m_prefix = prefix;
}

QString filenameresolver::resolve(const QString &name, const QString &basefolder)
{
    // A drive name that the prefix lacks is returned unchanged.
    if (hasdriveletter(name)) {
        const QString mapped = resolvedrive(name);
        return mapped.isEmpty() ? name : mapped;
    }
    if (name.isEmpty() || isnetworkname(name))
        return name;
    QString path = name;
    path.replace(u'\\', u'/');
    if (!path.startsWith(u'/')) {
        QString base = basefolder;
        base.replace(u'\\', u'/');
        // The base is made absolute against the current folder first. With base "/home/u/gids",
        // the name "plaatjes\a.bmp" becomes "/home/u/gids/plaatjes/a.bmp" before any matching.
        path = QDir::current().absoluteFilePath(base) + u'/' + path;
    }
    return existingor(foldpath(path));
}

QString filenameresolver::resolvedrive(const QString &name)
{
    if (!hasdriveletter(name))
        return {};
    const QString folder = drivefolder(name.at(0));
    if (folder.isEmpty())
        return {};
    // "C:" alone or "C:Les" mean the drive's root here: the drive has no current folder. The
    // rest is folded on its own, so that "..\" cannot leave the drive.
    const QStringList below = foldnames(splitnames(QStringView(name).sliced(2)));
    return existingor(foldpath(folder + u'/' + below.join(u'/')));
}

QString filenameresolver::findexisting(const QString &path)
{
    if (path.isEmpty())
        return {};
    // The full path is made absolute and folded, and an exact hit returns without listing any
    // folder.
    const QString full = foldpath(QDir::current().absoluteFilePath(path));
    if (QFileInfo::exists(full))
        return full;

    QString found;
    // The walk goes one component at a time. Each missing component is replaced by the listing's
    // entry, and a component that no listing has ends the walk with an empty result.
    const QStringList parts = full.split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        QString next = found + u'/' + part;
        if (!QFileInfo::exists(next)) {
            const auto names = listing(found.isEmpty() ? QStringLiteral("/") : found);
            const QString real = names ? names->entry(part) : QString();
            if (real.isEmpty())
                return {};
            next = found + u'/' + real;
        }
        found = next;
    }
    // A path with no components, "/" itself, gives "/".
    return found.isEmpty() ? QStringLiteral("/") : found;
}

QString filenameresolver::drivefolder(QChar letter)
{
    // Letters outside a–z give an empty string. An empty answer is cached too, so a missing drive
    // is looked up only once.
    const char16_t lower = letter.toLower().unicode();
    if (lower < u'a' || lower > u'z')
        return {};
    std::optional<QString> &folder = m_drives[lower - u'a'];
    if (!folder) {
        if (!m_prefix)
            m_prefix = wineprefix();
        folder = winedrivefolder(letter, *m_prefix);
    }
    return *folder;
}

std::shared_ptr<const folderlisting> filenameresolver::listing(const QString &folder)
{
    auto found = m_listings.constFind(folder);
    if (found != m_listings.constEnd())
        return *found;
    auto names = folderlisting::of(folder);
    // A null listing, for something that is no folder, is cached as well.
    m_listings.insert(folder, names);
    return names;
}

QString filenameresolver::existingor(const QString &path)
{
    if (QFileInfo::exists(path))
        return path;
    const QString found = findexisting(path);
    // When nothing matches, the folded path itself is returned.
    return found.isEmpty() ? path : found;
}

QString absolutename(const QString &name, const QString &basefolder)
{
    return filenameresolver().resolve(name, basefolder);
}

QString findexistingpath(const QString &path)
{
    return filenameresolver().findexisting(path);
}
