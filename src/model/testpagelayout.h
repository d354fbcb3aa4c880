#pragma once

#include <QDateTime>
#include <QString>

class tstartplanning;

// The arithmetic of the test page: the item-text pane's height, the background strip under
// the test tree, the cursor and hint over the tree, the pause between opened links, and the
// reset of the layout. Pure, so that it can be checked without a window.
class TestPageLayout
{
public:
    // Height of the item-text pane: caption plus the formatted text plus 15 when that fits
    // beside the two list headings, else the tree column less the caption and the strip
    // above the item text.
    static int paneheight(int captionheight, int documentheight, int treecolumnheight,
        int listtitleheight, int listsubtitleheight, int texttop);

    // Height of the strip under the test tree, whose last visible row ends at `lastrowbottom`
    // (tree coordinates): the tree then ends 30 pixels below that row. Zero or less: hidden.
    static int bottomstripheight(
        int treecolumnheight, int lastrowbottom, int listtitleheight, int listsubtitleheight);

    // Whether the hand cursor shows over a node at x: it has an item that starts something,
    // x is right of the label's left edge, and x is clear of the scroll bar and the 15 pixels
    // before it unless the strip under the tree is shown.
    static bool showshand(bool hasitem, qint32 kind, int x, int labelleft, bool stripshown,
        int treewidth, int scrollbarwidth);
    static QString hint(bool hand);

    // Whether a link may be opened at `now`, the last one having been opened at `last`
    // (null: never): not within one second.
    static bool linkallowed(const QDateTime &last, const QDateTime &now);

    // "Reset posities": the guide's layout values back to their starting values; the guide
    // is changed. Items keep their own values.
    static void resetpositions(tstartplanning &guide);
};
