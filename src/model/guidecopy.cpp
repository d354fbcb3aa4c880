/*
 * Copies chosen parts of one guide into another, as far as the restriction flags of both guides
 * allow. copyfromguidefile reads and checks a source guide from a file, then hands it to
 * copyguideparts. copyguideparts copies plain values, moves pictures and whole item subtrees out
 * of the source, and marks the target changed when anything was taken. Each copy part maps to a
 * restriction flag through partflags.
 */
#include "guidecopy.h"

#include "guidefile.h"
#include "pictureslot.h"
#include "tstarter.h"
#include "tstartplanning.h"

namespace
{

// Restriction flags are numbered from 1; flag 9 locks nothing that can be copied.
constexpr std::array<int, copypartcount> partflags { 1, 2, 3, 4, 5, 6, 7, 8, 10 };
// The source must have this flag set before anything is taken from it.
constexpr int usebyothersflag = 14;

bool flag(const tstartplanning &guide, int number)
{
    // Flags are numbered from 1 but stored from 0, so flag 14 reads restrictions[13].
    return guide.restrictions[std::size_t(number - 1)];
}

// The picture at `place` leaves `source` for `target`; an empty place empties it there too.
void movepicture(tstartplanning &target, tstartplanning &source, pictureplace place)
{
    // The slot is taken before the source is emptied, so the picture moves rather than being
    // dropped.
    pictureslot slot = pictureof(source, place);
    setpicture(source, place, pictureslot());
    setpicture(target, place, std::move(slot));
}

// Every item below the root of `source` goes to `target`, subtrees intact; the root keeps
// none. Returns the former top-level items in order.
QList<tstarter *> moveitems(tstartplanning &target, tstartplanning &source)
{
    QList<tstarter *> below;
    // Items are gathered first and moved afterwards, so the tree is not changed while walkitems is
    // still walking it.
    walkitems(source.root, [&](tstarter *item) {
        if (item != source.root)
            below.append(item);
    });
    for (tstarter *item : std::as_const(below))
        target.adoptitem(source.takeitem(item));
    // The root's child list is copied before it is cleared; its pointers now name items handed to
    // target.
    QList<tstarter *> tops = source.root->children;
    source.root->children.clear();
    return tops;
}

} // namespace

int copypartflag(copypart part)
{
    // A copypart value indexes partflags directly, so the enum order must match the array; the
    // last part maps to flag 10.
    return partflags[std::size_t(part)];
}

bool copyallowed(const tstartplanning &guide, copypart part)
{
    // Checks whichever guide is passed; copyguideparts passes the target.
    return flag(guide, copypartflag(part));
}

bool usablebyothers(const tstartplanning &guide)
{
    return flag(guide, usebyothersflag);
}

copiedparts copyguideparts(
    tstartplanning &target, tstartplanning &source, const copyselection &selection)
{
    copiedparts done;
    // Copying a guide onto itself, or from a source without flag 14, takes nothing and leaves
    // copied false.
    if (&target == &source || !usablebyothers(source))
        return done;
    const auto chosen = [&](copypart part) {
        // A part is taken only when the selection has it and the target's own flag allows it. Each
        // part taken sets copied.
        const bool take = selection.has(part) && copyallowed(target, part);
        done.copied = done.copied || take;
        return take;
    };

    // The order of the original command: values first, then pictures, then the items.
    const bool pictures = chosen(copypart::headerpictures);
    // The header colours, clock and title centring go with the pictures, but the three header
    // pictures move only after the background.
    if (pictures) {
        target.headercolour = source.headercolour;
        target.hourhandcolour = source.hourhandcolour;
        target.minutehandcolour = source.minutehandcolour;
        target.secondhandcolour = source.secondhandcolour;
        target.showclock = source.showclock;
        target.centretitles = source.centretitles;
    }
    if (chosen(copypart::updateaddress))
        target.updateaddress = source.updateaddress;
    if (chosen(copypart::titles)) {
        target.titletext1 = source.titletext1;
        target.titletext2 = source.titletext2;
        target.titletext3 = source.titletext3;
    }
    if (chosen(copypart::listtitles)) {
        target.listsubtitle = source.listsubtitle;
        target.listtitle = source.listtitle;
    }
    if (chosen(copypart::titlelayout)) {
        target.titlefont1 = source.titlefont1;
        target.titlefont2 = source.titlefont2;
        target.titlefont3 = source.titlefont3;
    }
    if (chosen(copypart::listtitlelayout)) {
        target.listsubtitlefont = source.listsubtitlefont;
        target.listtitlefont = source.listtitlefont;
    }
    if (chosen(copypart::itemlayout)) {
        target.itemfont = source.itemfont;
        target.textcaptionfont = source.textcaptionfont;
    }
    if (chosen(copypart::background)) {
        target.listcolour = source.listcolour;
        target.headingcolour = source.headingcolour;
        movepicture(target, source, pictureplace::background);
    }
    if (pictures) {
        for (pictureplace place : { pictureplace::left, pictureplace::middle, pictureplace::right })
            movepicture(target, source, place);
    }
    // An empty item tree is no copy.
    if (selection.has(copypart::items) && source.root && !source.root->children.isEmpty()
        && chosen(copypart::items))
        done.items = moveitems(target, source);

    if (done.copied)
        target.changed = true;
    return done;
}

guidecopyresult copyfromguidefile(
    tstartplanning &target, const QString &path, const copyselection &selection)
{
    guidecopyresult result;
    guidereadresult read = readguidefile(path);
    // Outcomes are checked in order: unreadable, damaged, locked, then copied or nothing. A
    // damaged source reports its warnings and copies nothing.
    if (!read.doc) {
        result.outcome = copyoutcome::unreadable;
        result.error = read.error;
        return result;
    }
    if (read.damaged()) {
        result.outcome = copyoutcome::damaged;
        result.warnings = read.warnings;
        return result;
    }
    // Tested here as well as in copyguideparts, so a locked source reports locked rather than
    // nothing.
    if (!usablebyothers(*read.doc)) {
        result.outcome = copyoutcome::locked;
        return result;
    }
    // The read guide lives only within this call, so moving pictures and items out of it takes
    // them from nothing else. The returned items are the former top-level items now placed in
    // target.
    const copiedparts done = copyguideparts(target, *read.doc, selection);
    result.outcome = done.copied ? copyoutcome::copied : copyoutcome::nothing;
    result.items = done.items;
    return result;
}
