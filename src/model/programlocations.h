#pragma once

#include "settings.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class tstartplanning;
struct searchcontrol;

// One program to look for on the drives: the setting it fills and the names to try, in order.
struct programsearch {
    tsettings::program program;
    QStringList names;
};

using programtexts = std::array<QString, tsettings::programcount>;

// What "Automatisch vullen" looks for, in its order: each of the graphing, statistics,
// mind-map, map and lessons programs whose text in `texts` is empty or names no existing file
// (a text is taken against `programfolder`, as the settings are).
QList<programsearch> autofillsearches(const programtexts &texts, const QString &programfolder);

// What the search after opening `guide` looks for: Numora when the guide has statistics items
// and its location names no existing file, the same for Curvix, and "CURV" after "CURVIX.EXE"
// when no graphing item has a section above 2000.
QList<programsearch> findprogramsearches(const tstartplanning &guide, const tsettings &settings);

// The path found for each search (empty where none was found), in order, trying each name in
// turn on `roots` (the fixed drives when empty). False when cancelled: then nothing counts.
bool runprogramsearches(const QList<programsearch> &searches, const QDateTime &after,
    const QStringList &roots, QStringList *found, searchcontrol *control = nullptr);

// Stores each found path as the location of its program in `settings`; true when any changed.
bool storefoundprograms(
    const QList<programsearch> &searches, const QStringList &found, tsettings &settings);
