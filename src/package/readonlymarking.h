#pragma once

#include <QString>
#include <QStringList>

class tstartplanning;

// What marking a guide's files did: the files changed, those left alone and why it stopped.
struct readonlyresult {
    QStringList changed; // full paths whose write bits were set or cleared
    QStringList unchanged; // existing files the system would not change
    QString error; // the guide's folder could not be entered; nothing was done
};

// The file names of every item of `guide` (depth first) that the marking treats, in the order
// it treats them; names of web addresses and network paths are left out.
QStringList readonlynames(const tstartplanning &guide);

// Whether a stored name is a web address or a network path, which the marking leaves alone.
bool skippedbyreadonly(const QString &name);

// Makes every existing regular file that the items of `guide` name read-only (clears every write bit)
// or writable again (adds the owner's write bit). Other bits stay. Names are taken against the
// guide's folder, or `currentfolder` for a guide never saved.
readonlyresult markreadonly(
    const tstartplanning &guide, bool readonly, const QString &currentfolder);
