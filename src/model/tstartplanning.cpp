/*
 * Builds a new guide with its default header, fonts, colours and layout, and owns every item it
 * hands out through a map keyed by the raw pointer. Items start from newitem or blankitem and end
 * through freeitem, freesubtree or takeitem; adoptitem puts a taken item back under this document.
 * Freeing or taking an item clears root and returnitem when they point at it, but leaves any
 * children list that names it untouched. usedprograms walks the tree from root, root included.
 */
#include "tstartplanning.h"

#include "itemkind.h"
#include "settings.h"

tstartplanning::tstartplanning(qint32 textwidth_, qint32 gapwidth_)
{
    // The order matters: the two first items copy the layout values set so far.
    textwidth = textwidth_;
    gapwidth = gapwidth_;
    saverelative = settings().bewaarrelatief;
    iconnumber = 0;
    updateaddress.clear();
    legacyvalue = 1;
    fullpath.clear();
    centretitles = true;
    parentguide = nullptr;
    folder.clear();

    // texttop is 0 while the two first items are made. With (400, 120), both items get textwidth
    // 400, gapwidth 120 and texttop 0, while the document itself ends with 301, 105 and 49 set
    // below.
    texttop = 0;
    root = newitem();
    root->caption = QStringLiteral("Eerste opdracht");
    tstarter *first = newitem();
    first->caption = QStringLiteral("Item 1");
    first->hasitemtext = false;
    root->children.append(first);

    filename.clear();
    titletext1 = QStringLiteral("Routello");
    titletext2 = QStringLiteral("tussentitel");
    titletext3 = QStringLiteral("Subtitel");
    listsubtitle = QStringLiteral("Subtitel");
    listtitle = QStringLiteral("KOP Hoofdtitel");
    extraprogramcaption = QStringLiteral("Extra programma");
    extraprogrampath.clear();
    advicefile = QStringLiteral("Studieadviezen_wiskunde.htm");
    listcolour = 0xDFFEFF;
    headercolour = 0xFFFF00;
    headingcolour = 0xDFFEFF;
    titlefont1 = makefont("MS Sans Serif", 23, guidefont::bold);
    titlefont2 = makefont("MS Sans Serif", 8);
    titlefont3 = makefont("MS Sans Serif", 12);
    listsubtitlefont = makefont("MS Sans Serif", 10);
    listtitlefont = makefont("MS Sans Serif", 12, guidefont::bold);
    itemfont = makefont("Arial", 12);
    textcaptionfont = makefont("MS Sans Serif", 12, guidefont::bold);
    treewidth = 220;
    legacytext.clear();
    logbook = false;
    textpaneheight = 79;
    lowerpaneheight = 51;
    texttop = 49;
    legacywidth = 79;
    leftmargin = 91;
    oldrightwidth = 105;
    textwidth = 301;
    gapwidth = 105;
    bottommargin = 48;
    topmargin = 40;
    titleleft1 = 201;
    titletop1 = 11;
    titleleft2 = 201;
    titletop2 = 51;
    titleleft3 = 201;
    titletop3 = 74;
    legacytextisrtf = false;
    hourhandcolour = 255;
    minutehandcolour = 0x800000;
    secondhandcolour = 0;
    showclock = true;
    changed = false;
    datevalue = defaultdatevalue;
    restrictions.fill(true);
}

tstartplanning::~tstartplanning() = default;

tstarter *tstartplanning::newitem()
{
    tstarter *item = blankitem();
    // The defaults read this document's layout fields as they stand now, so later changes to the
    // document do not reach this item.
    item->setnewitemdefaults(*this);
    return item;
}

tstarter *tstartplanning::blankitem()
{
    // The map's unique_ptr owns the item; the returned raw pointer stays valid until the item is
    // freed or taken.
    auto item = std::make_unique<tstarter>();
    tstarter *raw = item.get();
    m_items.emplace(raw, std::move(item));
    return raw;
}

void tstartplanning::freeitem(tstarter *item)
{
    if (item == root)
        root = nullptr;
    if (returnitem == item)
        returnitem = nullptr;
    // Erasing the entry destroys the item; for a pointer this document does not own, the erase
    // finds nothing and nothing is destroyed.
    m_items.erase(item);
}

void tstartplanning::freesubtree(tstarter *item)
{
    QList<tstarter *> all;
    // Every item is gathered before any is freed, because walkitems reads each item's children as
    // it goes and would otherwise touch destroyed items.
    walkitems(item, [&](tstarter *i) { all.append(i); });
    for (tstarter *i : all)
        freeitem(i);
}

std::unique_ptr<tstarter> tstartplanning::takeitem(tstarter *item)
{
    // An item this document does not own yields null and changes nothing.
    auto it = m_items.find(item);
    if (it == m_items.end())
        return nullptr;
    // Ownership moves out before the entry is erased, so the item survives; root and returnitem
    // are then cleared as in freeitem.
    std::unique_ptr<tstarter> owned = std::move(it->second);
    m_items.erase(it);
    if (item == root)
        root = nullptr;
    if (returnitem == item)
        returnitem = nullptr;
    return owned;
}

tstarter *tstartplanning::adoptitem(std::unique_ptr<tstarter> item)
{
    tstarter *raw = item.get();
    // A null pointer is returned as is without entering the map.
    if (raw)
        m_items.emplace(raw, std::move(item));
    return raw;
}

bool tstartplanning::ownsitem(const tstarter *item) const
{
    return m_items.count(item) != 0;
}

usedprogramsresult usedprograms(const tstartplanning &doc)
{
    usedprogramsresult used;
    walkitems(doc.root, [&](tstarter *item) {
        if (item->kind == kindnumora)
            used.numora = true;
        if (item->kind == kindcurvix) {
            used.curvix = true;
            // The test is strictly above: section 2000 sets only curvix, while 2001 also sets
            // curvixabove2000. A null root leaves all three flags false.
            if (item->curvixsection > 2000)
                used.curvixabove2000 = true;
        }
    });
    return used;
}
