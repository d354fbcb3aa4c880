#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class tstartplanning;
class tstarter;

// What "Overzicht maken" includes; the defaults are the dialog's.
struct overviewoptions {
    bool itemtext = true; // "Tekstvenster": each item's item text
    bool files = false; // "Gelinkte bestanden": a line with each item's file names
    bool ontop = true; // "On-top teksten": each on-top file's name and contents
    bool linkedguides = false; // "Gelinkte routelloen": the overview of each linked guide
};

// One piece of an overview: a paragraph in a text style, or a rich-text document (RVF or
// RTF; `isrtf` is the item's flag, a file's bytes say themselves what they are).
struct overviewentry {
    enum form { paragraph, document };

    form what = paragraph;
    int textstyle = 0;
    QString text;
    QByteArray bytes;
    bool isrtf = false;
};

// An overview as records, and what reading linked guides said.
struct overviewresult {
    QList<overviewentry> entries;
    QStringList warnings;
};

// The overview of `guide` (its item lists filled): each item in tree order, and with
// `linkedguides` every guide a guide item names, each guide file expanded once. Stored names
// resolve against the guide's folder, or `fallbackfolder` for a guide without one.
overviewresult buildoverview(
    const tstartplanning &guide, const overviewoptions &options, const QString &fallbackfolder);

// The entries for one item, without its sub-items; `folder` is its guide's folder. Returns
// the existing linked guide a guide item names (empty for none).
QString overviewitem(const tstarter &item, const overviewoptions &options, const QString &folder,
    overviewresult &out);
