#pragma once

#include "fileproblem.h"

#include <QList>
#include <QString>

class storedfilefinder;
class tstarter;

// One name an item gives the file check, with the rule it is tested by.
struct namedfile {
    enum rule {
        plain, // an empty name is not tested
        association, // tested also when empty; a web address in any case passes
        media, // empty is a problem of its own; a web address as stored passes
        program, // empty is a problem of its own
    };

    QString name;
    int blanks = 0; // blanks between caption and name in the check's line
    rule how = plain;
};

// What the file check reads of one item, copied out of the item so that it can be checked
// where the guide is out of reach (another thread).
struct itemfiles {
    const void *key = nullptr; // which item this is; never followed
    QString caption;
    qint32 kind = 0;
    QList<namedfile> files; // in the order the check tests them
    int program = -1; // the settings' program that starting it needs (neededprogram)
};

// The names the item's kind tests, in the check's order, and the program its kind needs. A
// guide item names its linked guide.
itemfiles itemfilesof(const tstarter &item);

// The file check's problems of one item: its names taken against `folder` (absolute), each
// problem carrying `guidename`, in the order the check lists them.
QList<fileproblem> checkitemfiles(const itemfiles &item, const QString &guidename,
    const QString &folder, storedfilefinder &finder);
