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

// A file name that is not collected because it holds a control character (a tab, a line
// break): no archive or list could show it whole. `caption` is its item's.
struct refusedname {
    QString name;
    QString caption;
};

// A guide's files in the order of collection, the guide file first. Keys may repeat. Only
// plain files are collected (plainfile). Files from outside the guide's folder, also through
// a symbolic link, are marked `outside` and named below an outside folder that none of the
// guide's own files uses. When a file could not be opened the collection stops there and
// `error` names it.
struct filecollection {
    QList<collectedfile> files;
    QList<refusedname> refused;
    QString error;
    QByteArray realroot; // the guide's folder as realfolder gives it, found once

    bool failed() const { return !error.isEmpty(); }
};

// The guide file and every file its items name, by the kind table. The item lists of `guide`
// must be filled; stored names resolve against the guide's folder, or against
// `fallbackfolder` for a guide without one.
filecollection collectfiles(const tstartplanning &guide, const QString &fallbackfolder);

// The files of `item` and, depth first, of its sub-items; false when a file failed.
bool collectitemfiles(const tstarter *item, filecollection &list, const QString &guidefullpath,
    const QString &basefolder);

// Adds the file `name` (trimmed) names when it exists as a plain file and does not start
// with '.'.
bool addexisting(const QString &name, filecollection &list, const QString &guidefullpath,
    const QString &basefolder);

// Whether `text` holds a control character (C0, DEL or C1).
bool hascontrolcharacter(const QString &text);

// `text` with each control character shown by its picture (U+2400...; U+FFFD for C1), so a
// name stays on one line and in one column wherever it is listed.
QString shownname(const QString &text);
