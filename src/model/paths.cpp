#include "paths.h"

QString relativename(const QString &basefile, const QString &name)
{
    const storedname base = splitstoredname(basefile);
    const storedname target = splitstoredname(name);
    // A name that lies on no drive (a relative one) has nothing in common with the base.
    if (!base.rooted || !target.rooted || !samefilename(base.drive, target.drive))
        return name;

    const QStringList basefolders = foldnames(base.parts.mid(0, base.parts.size() - 1));
    const QStringList folders = foldnames(target.parts.mid(0, target.parts.size() - 1));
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
