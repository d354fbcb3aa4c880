/*
 * Helpers between the file collection and the zip writer. They give the archive's path, which
 * entries start ticked, the members for chosen entries, one line per refused name and the final
 * report.
 */
#include "zippackage.h"

#include <QFileInfo>

QString archivename(const QString &guidefullpath)
{
    const QFileInfo info(guidefullpath);
    QString name = info.fileName();
    // dot > 0 keeps a leading dot: ".guide" becomes ".guide.zip", while "Trip.Guide" becomes
    // "trip.zip".
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0)
        name.truncate(dot);
    name = (name + QStringLiteral(".zip")).toLower();
    // Only '/' separates the folder, which is kept with its case and its trailing slash.
    const qsizetype separator = guidefullpath.lastIndexOf(u'/');
    return separator < 0 ? name : guidefullpath.left(separator + 1) + name;
}

bool tickedbydefault(const tbestand &entry)
{
    const QString &folder = entry.relfolder;
    // The literal "\\\\" is two backslashes; a colon anywhere counts as another drive.
    return !entry.outside && !folder.contains(QLatin1String(".."))
        && !folder.contains(QLatin1String("//")) && !folder.contains(QLatin1String("\\\\"))
        && !folder.contains(u':');
}

QList<zipmember> zipmembers(const filecollection &files, const QList<qsizetype> &chosen)
{
    QList<zipmember> members;
    members.reserve(chosen.size());
    for (qsizetype i : chosen) {
        const tbestand &entry = files.files.at(i).entry;
        // The member keeps the entry's outside flag, which the writer uses for the folder check.
        members.append({ entry.path, entry.membername, entry.outside });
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

QStringList refusedlines(const filecollection &files, const QString &guidename)
{
    QStringList lines;
    for (const refusedname &r : files.refused)
        lines.append(guidename + QStringLiteral("  ") + r.caption + QStringLiteral("  ")
            + shownname(r.name) + QStringLiteral("  (stuurteken in de naam)"));
    return lines;
}

QString zipreport(const zipwriteresult &written)
{
    QString text = QStringLiteral("Aantal gezipte bestanden %1").arg(written.count);
    for (const QString &name : written.dropped)
        text += QStringLiteral("\nUit het oude zipbestand weggelaten: ") + name;
    return text;
}
