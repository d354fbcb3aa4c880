#pragma once

#include <QList>
#include <QString>

class tstarter;
class tstartplanning;

// Which groups of item file names a conversion makes relative.
struct relativegroups {
    bool files = false; // documents, on-top texts, lessons, linked guides, media
    bool settingsfiles = false; // numoraini, curvixini
    bool program = false; // extraprogram
};

// What the author chose in "Relatieve paden": the groups, "Plek basis software" and
// "Nieuwe Bestanden relatief bewaren".
struct relativechoice {
    relativegroups groups;
    bool programlocations = false;
    bool saverelative = false;
};

// How a choice was carried out.
struct relativeresult {
    int names = 0; // item fields that changed
    bool settingsfailed = false; // the program locations were made relative but not saved
    QString settingserror; // the system's reason when saving failed
};

// Every item of the guide below its root, in tree order: what the authoring tree shows. The
// root itself is no node of that tree, so neither the dialog nor the command converts it.
QList<tstarter *> guideitems(const tstartplanning &doc);

// Replaces each field of the chosen groups of `item` by relativeifabsolute of it; returns how
// many fields changed.
int relativeitem(tstarter &item, const QString &guidefullpath, const relativegroups &groups);

// relativeitem with `groups` on each of `items` against the guide file `guidefullpath`; returns
// how many fields changed.
int relativeitems(
    const QList<tstarter *> &items, const QString &guidefullpath, const relativegroups &groups);

// The dialog's "OK": marks the guide changed, takes over its save-relative flag (also as the
// settings' option, in memory), converts `items` and, with "Plek basis software", makes the
// program locations relative to the program folder and saves the settings.
relativeresult applyrelativechoice(
    tstartplanning &guide, const QList<tstarter *> &items, const relativechoice &choice);
