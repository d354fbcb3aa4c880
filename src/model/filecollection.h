#pragma once

#include "tbestand.h"

#include <QList>
#include <QString>

class tstartplanning;
class tstarter;

// One collected file: the name as the guide stores it (the key) and its entry.
struct collectedfile {
    QString key;
    tbestand entry;
};

// A guide's files in the order of collection, the guide file first. Keys may repeat. When a
// file could not be opened the collection stops there and `error` names it.
struct filecollection {
    QList<collectedfile> files;
    QString error;

    bool failed() const { return !error.isEmpty(); }
};

// The guide file and every file its items name, by the kind table. The item lists of `guide`
// must be filled; stored names resolve against the guide's folder, or against
// `fallbackfolder` for a guide without one.
filecollection collectfiles(const tstartplanning &guide, const QString &fallbackfolder);

// The files of `item` and, depth first, of its sub-items; false when a file failed.
bool collectitemfiles(const tstarter *item, filecollection &list, const QString &guidefullpath,
    const QString &basefolder);

// Adds the file `name` (trimmed) names when it exists and does not start with '.'.
bool addexisting(const QString &name, filecollection &list, const QString &guidefullpath,
    const QString &basefolder);
