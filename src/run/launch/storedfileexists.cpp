/*
 * Decides whether a stored guide name names an existing file. A name whose joined path has no
 * dots, doubled slashes or colons, and that does not begin with a network prefix, is looked up
 * once as written. Anything else, or any name not found that way, is resolved through absolutename
 * and checked there.
 */
#include "storedfileexists.h"

#include "model/paths.h"

#include <QFileInfo>

namespace {

// A path that needs folding or that absolutename leaves alone (drives, network names).
bool needsfullrules(const QString &path)
{
    // A colon anywhere also counts, so drive-letter names never take the fast look-up.
    return path.contains(QLatin1String("/./")) || path.contains(QLatin1String("/../"))
        || path.endsWith(QLatin1String("/.")) || path.endsWith(QLatin1String("/.."))
        || path.contains(QLatin1String("//")) || path.contains(u':');
}

bool isfile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

} // namespace

bool storedfileexists(const QString &name, const QString &basefolder)
{
    if (name.isEmpty())
        return false;
    QString path = name;
    path.replace(u'\\', u'/');
    if (!path.startsWith(u'/'))
        path.prepend(basefolder.endsWith(u'/') ? basefolder : basefolder + u'/');
    if (!needsfullrules(path) && !name.startsWith(QLatin1String("\\\\"))) {
        const QFileInfo info(path);
        // A path found as written decides at once; a miss still goes on to absolutename below.
        if (info.exists())
            return !info.isDir();
    }
    return isfile(absolutename(name, basefolder));
}
