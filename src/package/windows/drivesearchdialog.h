#pragma once

#include "model/programlocations.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Runs program searches on a worker thread behind a progress dialog that shows the folder being
// searched and offers "Annuleren", so the window stays responsive meanwhile.
class DriveSearchDialog
{
public:
    // The path found for each search in `found` (empty where none was found); false when the
    // author cancelled, and then `found` is untouched. `roots` empty: the fixed drives.
    static bool run(QWidget *parent, const QList<programsearch> &searches, QStringList *found,
        const QStringList &roots = QStringList());

    // Test seam: report every `folders` folders and pause `pausems` at each report, so a test
    // can watch the dialog and cancel a search of a small tree. (0, 0) restores the normal pace.
    static void setPaceForTests(int folders, int pausems);
    // Test seam: where searches look when the caller names no roots (empty: the fixed drives).
    static void setRootsForTests(const QStringList &roots);
};
