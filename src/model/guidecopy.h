#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

class tstarter;
class tstartplanning;

// The parts of another guide that can be taken into a guide, in the order the copy dialog
// offers them.
enum class copypart {
    headerpictures, // "Plaatjes kop en klok"
    titlelayout, // "Layout titels kop"
    titles, // "Titels"
    updateaddress, // "www adres"
    listtitlelayout, // "Lay-out titels"
    listtitles, // "Titels items"
    background, // "Achtergrond"
    itemlayout, // "Layout items"
    items, // "Items"
};
constexpr int copypartcount = 9;

// The restriction flag (numbered from 1) of the receiving guide that lets `part` in.
int copypartflag(copypart part);
// Whether the restriction flags of `guide` let `part` be copied into it.
bool copyallowed(const tstartplanning &guide, copypart part);
// Whether `guide` lets other guides copy from it ("Gebruik andere routelloen").
bool usablebyothers(const tstartplanning &guide);

// The parts chosen; by default everything but the items.
struct copyselection {
    std::array<bool, copypartcount> parts { true, true, true, true, true, true, true, true, false };

    bool has(copypart part) const { return parts[std::size_t(part)]; }
    void set(copypart part, bool on) { parts[std::size_t(part)] = on; }
};

// What was taken over: whether anything was, and the top-level items in their order, each
// with its sub-items in its child lists. The items belong to the receiving guide but hang
// nowhere yet: the caller appends them where the guide's structure lives (its item lists, or
// the authoring tree while the author works).
struct copiedparts {
    bool copied = false;
    QList<tstarter *> items;
};

// Copies the chosen parts of `source` into `target`, except those the flags of `target` lock,
// and nothing when `source` does not let others use it. Values (colours, texts, fonts) are
// copied; pictures and items leave `source`, so nothing is shared between the two. Marks
// `target` changed when anything was copied.
copiedparts copyguideparts(
    tstartplanning &target, tstartplanning &source, const copyselection &selection);

enum class copyoutcome {
    copied, // something was taken over
    nothing, // nothing chosen, or nothing the flags let through
    locked, // the other guide does not let others use it
    unreadable, // the file could not be opened; `error` says why
    damaged, // the file was read with damage; `warnings` say what; nothing was copied
};

struct guidecopyresult {
    copyoutcome outcome = copyoutcome::nothing;
    QList<tstarter *> items; // as copiedparts::items
    QString error;
    QStringList warnings;
};

// Reads the guide file at `path` (only reads it) and copies from it as copyguideparts does.
// A guide that was read damaged is not copied from: what it gave may not be what it holds.
guidecopyresult copyfromguidefile(
    tstartplanning &target, const QString &path, const copyselection &selection);
