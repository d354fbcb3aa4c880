#include "paths.h"

#include "platform/winebridge.h"


#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <utility>

namespace {

bool isseparator(QChar c) { return c == u'\\' || c == u'/'; }

bool hasdriveletter(const QString &name)
{
    return name.size() >= 2 && name.at(1) == u':' && name.at(0).isLetter() && name.at(0).unicode() < 0x80;
}

bool isnetworkname(const QString &name)
{
    return name.size() >= 2 && isseparator(name.at(0)) && isseparator(name.at(1));
}

// A name split into where it is rooted and the components below that root.
struct splitname
{
    bool rooted = false; // false: a relative name, or a ':' that is no drive; lies on no drive
    QString drive;       // "C:", "\\server\share", or "" for a '/'-rooted name
    QStringList parts;   // folders then the file name (possibly empty)
};

splitname splitstoredname(const QString &name)
{
    splitname s;
    QString rest;
    if (hasdriveletter(name)) {
        s.rooted = true;
        s.drive = name.left(2);
        rest = name.mid(2);
    } else if (isnetworkname(name)) {
        // \\server\share is the drive, as Windows sees it.
        qsizetype i = 2;
        int seps = 0;
        while (i < name.size()) {
            if (isseparator(name.at(i)) && ++seps == 2)
                break;
            ++i;
        }
        s.rooted = true;
        s.drive = name.left(i);
        s.drive.replace(u'/', u'\\');
        rest = name.mid(i);
    } else if (!name.isEmpty() && isseparator(name.at(0))) {
        s.rooted = true;
        rest = name;
    } else {
        rest = name;
    }
    QString part;
    for (QChar c : rest) {
        if (isseparator(c)) {
            s.parts.append(part);
            part.clear();
        } else {
            part.append(c);
        }
    }
    s.parts.append(part);
    return s;
}

// Drops empty names and folds "." and ".." (a ".." at the root goes nowhere).
QStringList foldfolders(const QStringList &folders)
{
    QStringList out;
    for (const QString &f : folders) {
        if (f.isEmpty() || f == u".")
            continue;
        if (f == u"..") {
            if (!out.isEmpty())
                out.removeLast();
            continue;
        }
        out.append(f);
    }
    return out;
}

bool samefilename(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// An absolute '/' path with "." and ".." folded and no doubled or trailing '/'.
QString foldpath(const QString &path)
{
    const QStringList parts = foldfolders(path.split(u'/'));
    return u'/' + parts.join(u'/');
}

} // namespace

bool isabsolutename(const QString &name)
{
    return name.contains(u':') || name.startsWith(u'/');
}

QString relativename(const QString &basefile, const QString &name)
{
    const splitname base = splitstoredname(basefile);
    const splitname target = splitstoredname(name);
    // A name that lies on no drive (a relative one) has nothing in common with the base.
    if (!base.rooted || !target.rooted || !samefilename(base.drive, target.drive))
        return name;

    const QStringList basefolders = foldfolders(base.parts.mid(0, base.parts.size() - 1));
    const QStringList folders = foldfolders(target.parts.mid(0, target.parts.size() - 1));
    qsizetype common = 0;
    while (common < basefolders.size() && common < folders.size()
           && samefilename(basefolders.at(common), folders.at(common)))
        ++common;

    QString result;
    for (qsizetype i = common; i < basefolders.size(); ++i)
        result += QStringLiteral("..\\");
    for (qsizetype i = common; i < folders.size(); ++i)
        result += folders.at(i) + u'\\';
    return result + target.parts.last();
}

QString relativeifabsolute(const QString &guidefullpath, const QString &name)
{
    // A network name has no drive letter: it stays as the author gave it.
    if (isnetworkname(name) || !isabsolutename(name) || guidefullpath.isEmpty())
        return name;
    return relativename(guidefullpath, name);
}

QString absolutename(const QString &name, const QString &basefolder)
{
    // A drive exists here only as a drive of the Wine prefix; other drive names and network
    // shares cannot exist, and the file check shows them as stored.
    if (hasdriveletter(name)) {
        const QString mapped = unixpathfromwindows(name);
        return mapped.isEmpty() ? name : mapped;
    }
    if (name.isEmpty() || isnetworkname(name))
        return name;
    QString path = name;
    path.replace(u'\\', u'/');
    if (!path.startsWith(u'/')) {
        QString base = basefolder;
        base.replace(u'\\', u'/');
        path = QDir(QDir::current().absoluteFilePath(base)).absolutePath() + u'/' + path;
    }
    path = foldpath(path);
    if (QFileInfo::exists(path))
        return path;
    const QString found = findexistingpath(path);
    return found.isEmpty() ? path : found;
}

QString findexistingpath(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QString full = foldpath(QDir::current().absoluteFilePath(path));
    if (QFileInfo::exists(full))
        return full;

    QString found;
    const QStringList parts = full.split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString folder = found.isEmpty() ? QStringLiteral("/") : found;
        QString next = found + u'/' + part;
        if (!QFileInfo::exists(next)) {
            // Sorted, so the same entry wins every time when several differ only in case.
            const QStringList entries = QDir(folder).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            next.clear();
            for (const QString &entry : entries) {
                if (samefilename(entry, part)) {
                    next = found + u'/' + entry;
                    break;
                }
            }
            if (next.isEmpty())
                return {};
        }
        found = next;
    }
    return found.isEmpty() ? QStringLiteral("/") : found;
}
