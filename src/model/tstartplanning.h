#pragma once

#include "guidefont.h"
#include "tjpegplaatje.h"
#include "trvf.h"
#include "tstarter.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

// A guide in memory: the header, lists, layout and restriction flags, and the tree of items
// under an invisible root. The document owns every item of its guide.
class tstartplanning
{
public:
    static constexpr int restrictioncount = 17;
    // What a guide older than the field that holds it gets (the reader's defaults).
    static constexpr const char *defaultupdateaddress = "www.routello.nl/updates/";
    static constexpr double defaultdatevalue = 0.0;

    // A new, empty guide: root "Eerste opdracht" with one child "Item 1". The two widths
    // become the layout of those two items.
    tstartplanning(qint32 textwidth, qint32 gapwidth);
    ~tstartplanning();
    tstartplanning(const tstartplanning &) = delete;
    tstartplanning &operator=(const tstartplanning &) = delete;

    // Items: made, owned and freed here.
    tstarter *newitem();   // with the new-item defaults and this document's layout values
    tstarter *blankitem(); // every field zero, empty or false (the reader fills it)
    void freeitem(tstarter *item);        // frees this item only
    void freesubtree(tstarter *item);     // frees the item and every item in its child lists
    std::unique_ptr<tstarter> takeitem(tstarter *item); // hands ownership out (moving items)
    tstarter *adoptitem(std::unique_ptr<tstarter> item);
    bool ownsitem(const tstarter *item) const;
    qsizetype itemcount() const { return qsizetype(m_items.size()); }

    bool changed = false;
    tstarter *root = nullptr;
    QString filename;
    QString fullpath;
    QString folder;
    qint32 titleleft1 = 201, titletop1 = 11;
    qint32 titleleft2 = 201, titletop2 = 51;
    qint32 titleleft3 = 201, titletop3 = 74;
    bool centretitles = true;
    QString titletext1, titletext2, titletext3;
    QString listsubtitle, listtitle;
    std::optional<QByteArray> leftbitmap, backgroundbitmap, middlebitmap, rightbitmap;
    std::unique_ptr<tjpegplaatje> leftjpeg, backgroundjpeg, middlejpeg, rightjpeg;
    qint32 treewidth = 220;
    QString extraprogramcaption;
    QString extraprogrampath;
    tstartplanning *parentguide = nullptr; // run time
    tstarter *returnitem = nullptr;        // run time
    bool readdamaged = false;              // run time: read from a damaged file
    QString advicefile;
    qint32 listcolour = 0;
    qint32 headercolour = 0;
    qint32 headingcolour = 0;
    guidefont titlefont1, titlefont2, titlefont3;
    guidefont listsubtitlefont, listtitlefont, itemfont, textcaptionfont;
    tRVF legacytext;
    bool legacytextisrtf = false;
    bool logbook = false;
    qint32 textpaneheight = 79;
    qint32 lowerpaneheight = 51;
    qint32 legacywidth = 79;
    qint32 leftmargin = 91;
    qint32 oldrightwidth = 105;
    qint32 gapwidth = 105;
    qint32 texttop = 49;
    qint32 textwidth = 301;
    qint32 bottommargin = 48;
    qint32 topmargin = 40;
    qint32 legacyvalue = 1;
    qint32 hourhandcolour = 255;
    qint32 minutehandcolour = 0x800000;
    qint32 secondhandcolour = 0;
    bool showclock = true;
    QString updateaddress;
    qint32 iconnumber = 0;
    double datevalue = defaultdatevalue;
    bool saverelative = false;
    std::array<bool, restrictioncount> restrictions{};

private:
    std::unordered_map<const tstarter *, std::unique_ptr<tstarter>> m_items;
};

// Whether any item of the tree (root included) starts Numora, Curvix, and Curvix with a
// section above 2000; the program search after opening a guide asks this.
struct usedprogramsresult
{
    bool numora = false;
    bool curvix = false;
    bool curvixabove2000 = false;
};
usedprogramsresult usedprograms(const tstartplanning &doc);
