/*
 * Sets a new item's defaults, taking its layout from the document at the moment of the call. Also
 * holds two whole-tree edits built on walkitems: emptying child lists and copying one layout to a
 * sub-tree.
 */
#include "tstarter.h"

#include "itemkind.h"
#include "tstartplanning.h"

void tstarter::setnewitemdefaults(const tstartplanning &doc)
{
    caption.clear();
    itemtextisrtf = false;
    curvixsection = -1;
    numorasection = -1;
    itemtext.reset();
    kind = kindnone;
    legacyvalues = {6, 6, 6, 6, -1, -1};
    atlaronumber = -1;
    atlaroview = 3;
    atlarolevel = 0;
    showontop = true;
    hasitemtext = false;
    ontopleft = 23;
    ontopwidth = 40;
    ontoptop = 15;
    ontopheight = 35;
    // Items made earlier keep the layout they copied; only setitemlayout changes it for an
    // existing sub-tree.
    gapwidth = doc.gapwidth;
    textwidth = doc.textwidth;
    texttop = doc.texttop;
}

void clearitemlists(tstarter *item)
{
    // Children's lists first, then the item's own; post-order so nothing is lost mid-walk.
    QList<tstarter *> order;
    // The whole tree is gathered before any list is cleared, because walkitems reads children
    // while it walks. Reversed, each descendant is emptied before its ancestors, so an item with
    // child c clears c first.
    walkitems(item, [&](tstarter *i) { order.append(i); });
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        (*it)->children.clear();
}

void setitemlayout(tstarter *item, qint32 gapwidth, qint32 textwidth, qint32 texttop)
{
    walkitems(item, [&](tstarter *i) {
        i->gapwidth = gapwidth;
        i->textwidth = textwidth;
        i->texttop = texttop;
    });
}
