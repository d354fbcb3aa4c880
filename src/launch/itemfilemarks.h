#pragma once

#include "itemfilecheck.h"

#include "model/settings.h"

#include <QHash>
#include <QList>
#include <QStringList>

class tstarter;
class tstartplanning;

// A shown guide's items as the file check sees them, copied out of the guide so that a worker
// thread can check them while the author goes on.
struct guidefiles {
    QString guidename;
    QString folder; // absolute: the guide's, or the fallback for a guide never saved
    QList<itemfiles> items; // in the check's order
    tsettings programs; // where the programs are that the items need
};

// Per item (by key), the problems the file check lists for it, and the problem of the program
// that starting it needs; items without any are absent.
using itemproblems = QHash<const void *, QList<fileproblem>>;

// The guide's name and folder as the file check takes them, with `items` in the check's order
// (the nodes of the tree while it holds the structure) and the program locations of `programs`.
guidefiles guidefilesof(const tstartplanning &guide, const QString &fallbackfolder,
    const QList<const tstarter *> &items, const tsettings &programs = settings());

// The items of the guide's item lists, depth first in tree order, without the root.
QList<const tstarter *> listeditems(const tstartplanning &guide);

// The check's rules for every item of `guide`, or for one item taken against its folder.
itemproblems checkguideitems(const guidefiles &guide);
QList<fileproblem> checkguideitem(const guidefiles &guide, const itemfiles &item);

// One line per problem, naming what the item misses: "Ontbreekt: <name as stored>", or the
// program it needs.
QStringList missinglines(const QList<fileproblem> &problems);
