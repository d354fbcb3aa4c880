#include "relativepaths.h"

#include "paths.h"
#include "settings.h"
#include "tstarter.h"
#include "tstartplanning.h"

QList<tstarter *> guideitems(const tstartplanning &doc)
{
    QList<tstarter *> items;
    if (!doc.root)
        return items;
    for (tstarter *top : doc.root->children)
        walkitems(top, [&](tstarter *item) { items.append(item); });
    return items;
}

int relativeitems(
    const QList<tstarter *> &items, const QString &guidefullpath, const relativegroups &groups)
{
    int changed = 0;
    for (tstarter *item : items) {
        if (item)
            changed += relativeitem(
                *item, guidefullpath, groups.files, groups.settingsfiles, groups.program);
    }
    return changed;
}

relativeresult applyrelativechoice(
    tstartplanning &guide, const QList<tstarter *> &items, const relativechoice &choice)
{
    relativeresult result;
    guide.changed = true;
    guide.saverelative = choice.saverelative;
    settings().bewaarrelatief = choice.saverelative;
    result.names = relativeitems(items, guide.fullpath, choice.groups);
    if (choice.programlocations) {
        makeprogramlocationsrelative();
        result.settingsfailed = !savesettings(&result.settingserror);
    }
    return result;
}
