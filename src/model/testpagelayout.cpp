/*
 * Works out test-page sizes, the hand cursor, its hint, and the pause between opened links from
 * plain arguments, and resets a guide's layout fields; no method keeps state.
 */
#include "testpagelayout.h"

#include "itemkind.h"
#include "tstartplanning.h"

int TestPageLayout::paneheight(int captionheight, int documentheight, int treecolumnheight,
    int listtitleheight, int listsubtitleheight, int texttop)
{
    // With caption 20 and document 100, d is 115. With a tree column of 400 and headings of 30 and
    // 20, 135 < 350 holds, so the result is 135.
    const int d = documentheight + 15;
    if (captionheight + d < treecolumnheight - listtitleheight - listsubtitleheight)
        return captionheight + d;
    return treecolumnheight - captionheight - texttop;
}

int TestPageLayout::bottomstripheight(
    int treecolumnheight, int lastrowbottom, int listtitleheight, int listsubtitleheight)
{
    // With a tree column of 400, last row at 300 and headings of 30 and 20, the strip is 400 − 300
    // − 30 − 20 − 30 = 20 pixels.
    return treecolumnheight - lastrowbottom - listtitleheight - listsubtitleheight - 30;
}

bool TestPageLayout::showshand(bool hasitem, qint32 kind, int x, int labelleft, bool stripshown,
    int treewidth, int scrollbarwidth)
{
    // Nodes of kind kindnone, and points on or left of the label's edge, never show the hand.
    if (!hasitem || kind == kindnone || x <= labelleft)
        return false;
    return stripshown || x < treewidth - scrollbarwidth - 15;
}

QString TestPageLayout::hint(bool hand)
{
    return hand ? QStringLiteral("Dubbelklikken om item te starten")
                : QStringLiteral("Dit item geeft informatie");
}

bool TestPageLayout::linkallowed(const QDateTime &last, const QDateTime &now)
{
    // A clock set back by more than a second does not block links until it catches up.
    return !last.isValid() || qAbs(last.msecsTo(now)) >= 1000;
}

void TestPageLayout::resetpositions(tstartplanning &guide)
{
    guide.treewidth = 320;
    guide.leftmargin = 91;
    guide.topmargin = 40;
    guide.bottommargin = 40;
    guide.texttop = 49;
    guide.textwidth = 301;
    guide.gapwidth = 105;
    guide.textpaneheight = 79;
    guide.lowerpaneheight = 51;
    guide.titleleft1 = 201;
    guide.titletop1 = 11;
    guide.titleleft2 = 201;
    guide.titletop2 = 41;
    guide.titleleft3 = 201;
    guide.titletop3 = 74;
    guide.legacywidth = 79;
    guide.oldrightwidth = 105;
    guide.changed = true;
}
