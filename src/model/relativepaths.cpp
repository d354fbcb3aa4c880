/*
 * Turns the absolute file names stored in a guide's items into names relative to the guide file,
 * group by group, and counts the fields that changed. guideitems gathers the items below the root
 * in tree order, relativeitems runs relativeitem on each of them, and applyrelativechoice ties
 * these to the dialog's choice. That last step also updates the guide's flag and the in-memory
 * settings and, when asked, makes the program locations relative and saves the settings.
 */
#include "relativepaths.h"

#include "paths.h"
#include "settings.h"
#include "tstarter.h"
#include "tstartplanning.h"

int relativeitem(tstarter &item, const QString &guidefullpath, const relativegroups &groups)
{
    int changed = 0;
    // A field counts only when relativeifabsolute returns a different string, so fields that are
    // already relative or stay unchanged add nothing.
    const auto convert = [&](QString &field) {
        QString converted = relativeifabsolute(guidefullpath, field);
        if (converted != field) {
            field = std::move(converted);
            ++changed;
        }
    };
    if (groups.files) {
        for (QString *f : {&item.numoradocument, &item.curvixdocument, &item.curvixontop,
                           &item.curvixlessons, &item.numoralessons, &item.numoraontop,
                           &item.extradocument, &item.associationfile, &item.mediafile,
                           &item.linkedguide, &item.breinixdocument, &item.breinixontop,
                           &item.lectorodocument, &item.lectoroontop, &item.atlarodocument,
                           &item.atlaroontop})
            convert(*f);
    }
    if (groups.settingsfiles) {
        convert(item.numoraini);
        convert(item.curvixini);
    }
    if (groups.program)
        convert(item.extraprogram);
    return changed;
}

QList<tstarter *> guideitems(const tstartplanning &doc)
{
    QList<tstarter *> items;
    // A guide without a root yields an empty list.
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
            changed += relativeitem(*item, guidefullpath, groups);
    }
    return changed;
}

relativeresult applyrelativechoice(
    tstartplanning &guide, const QList<tstarter *> &items, const relativechoice &choice)
{
    relativeresult result;
    // The guide is marked changed before any conversion, so even a choice that converts no field
    // still gets its save-relative flag saved.
    guide.changed = true;
    guide.saverelative = choice.saverelative;
    settings().bewaarrelatief = choice.saverelative;
    result.names = relativeitems(items, guide.fullpath, choice.groups);
    if (choice.programlocations) {
        makeprogramlocationsrelative();
        // On a failed save the program locations stay relative in memory; settingsfailed and
        // settingserror report this, and names still counts the item fields converted above.
        result.settingsfailed = !savesettings(&result.settingserror);
    }
    return result;
}
