#include "zippackage.h"

#include <QFileInfo>

QString archivename(const QString &guidefullpath)
{
    const QFileInfo info(guidefullpath);
    QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0)
        name.truncate(dot);
    name = (name + QStringLiteral(".zip")).toLower();
    const qsizetype separator = guidefullpath.lastIndexOf(u'/');
    return separator < 0 ? name : guidefullpath.left(separator + 1) + name;
}

bool tickedbydefault(const tbestand &entry)
{
    const QString &folder = entry.relfolder;
    return !folder.contains(QLatin1String("..")) && !folder.contains(QLatin1String("//"))
        && !folder.contains(QLatin1String("\\\\")) && !folder.contains(u':');
}

QList<zipmember> zipmembers(const filecollection &files, const QList<qsizetype> &chosen)
{
    QList<zipmember> members;
    members.reserve(chosen.size());
    for (qsizetype i : chosen) {
        const tbestand &entry = files.files.at(i).entry;
        members.append({ entry.path, entry.membername });
    }
    return members;
}

QList<qsizetype> tickedentries(const filecollection &files)
{
    QList<qsizetype> ticked;
    for (qsizetype i = 0; i < files.files.size(); ++i)
        if (tickedbydefault(files.files.at(i).entry))
            ticked.append(i);
    return ticked;
}
