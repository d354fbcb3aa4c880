#include "itemfilemarks.h"

#include "storedfilefinder.h"

#include "model/tstartplanning.h"

#include <QDir>
#include <QFileInfo>

guidefiles guidefilesof(const tstartplanning &guide, const QString &fallbackfolder,
    const QList<const tstarter *> &items)
{
    guidefiles result;
    result.guidename = guide.filename;
    result.folder = guide.folder.isEmpty() ? QDir(fallbackfolder).absolutePath()
                                           : QFileInfo(guide.folder).absoluteFilePath();
    result.items.reserve(items.size());
    for (const tstarter *item : items)
        result.items.append(itemfilesof(*item));
    return result;
}

QList<const tstarter *> listeditems(const tstartplanning &guide)
{
    QList<const tstarter *> items;
    walkitems(guide.root, [&](const tstarter *item) {
        if (item != guide.root)
            items.append(item);
    });
    return items;
}

itemproblems checkguideitems(const guidefiles &guide)
{
    itemproblems result;
    storedfilefinder finder;
    for (const itemfiles &item : guide.items) {
        QList<fileproblem> found = checkitemfiles(item, guide.guidename, guide.folder, finder);
        if (!found.isEmpty())
            result.insert(item.key, std::move(found));
    }
    return result;
}

QList<fileproblem> checkguideitem(const guidefiles &guide, const itemfiles &item)
{
    storedfilefinder finder;
    return checkitemfiles(item, guide.guidename, guide.folder, finder);
}

QStringList missinglines(const QList<fileproblem> &problems)
{
    QStringList lines;
    for (const fileproblem &p : problems) {
        QString what = p.name;
        if (p.what == fileproblem::missingextraprogram)
            what = QStringLiteral("geen programma gekozen");
        else if (what.isEmpty())
            what = QStringLiteral("geen bestand gekozen");
        lines.append(QStringLiteral("Ontbreekt: ") + what);
    }
    return lines;
}
