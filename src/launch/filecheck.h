#pragma once

#include "fileproblem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class tstartplanning;
struct tsettings;

// What one file check found: the problems in order, the guides it walked, which programs the
// items use, and the error that ended it early (then the problems are incomplete).
struct filecheckresult {
    enum mark { numoramark, curvixmark, breinixmark, lectoromark, atlaromark, markcount };

    QList<fileproblem> problems;
    QStringList checkedguides; // full names, upper-cased, in the order checked
    std::array<bool, markcount> marks {}; // program-in-use marks
    QStringList warnings; // what the guide reader said about linked guides
    QString error; // names the guide or folder that ended the check

    bool failed() const { return !error.isEmpty(); }
};

// Checks every file that `guide` and the guides it links to name, each guide once, and the
// locations of the programs that their items use. The item lists of `guide` must be filled.
// A guide without a folder takes stored names against `fallbackfolder`.
filecheckresult checkguidefiles(
    const tstartplanning &guide, const tsettings &settings, const QString &fallbackfolder);
