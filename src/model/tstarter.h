#pragma once

#include "trvf.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>

class tstartplanning;

// One item of a guide: caption, kind, the files and settings its kind uses, its item text and
// its own test-page layout. Items are owned by their document; `children` does not own.
class tstarter
{
public:
    // A blank item as the guide reader starts one: every field zero, empty or false.
    tstarter() = default;
    tstarter(const tstarter &) = delete;
    tstarter &operator=(const tstarter &) = delete;

    // The defaults of a new item; the layout values come from the document.
    void setnewitemdefaults(const tstartplanning &doc);

    QList<tstarter *> children;
    QString caption;
    bool itemtextisrtf = false;
    qint32 curvixsection = 0;
    qint32 numorasection = 0;
    std::unique_ptr<tRVF> itemtext;
    qint32 kind = 0;
    std::array<qint32, 6> legacyvalues{};
    QString numoradocument;
    QString numoraini;
    QString curvixdocument;
    QString curvixini;
    QString extraprogram;
    QString numoraontop;
    QString curvixontop;
    QString breinixontop;
    QString atlaroontop;
    QString lectoroontop;
    QString numoralessons;
    QString curvixlessons;
    QString breinixdocument;
    QString atlarodocument;
    QString lectorodocument;
    bool expanded = false;   // run time
    bool istopitem = false;  // run time
    bool isselected = false; // run time
    qint32 atlaronumber = 0;
    qint32 atlaroview = 0;
    qint32 atlarolevel = 0;
    QString extradocument;
    QString associationfile;
    QString mediafile;
    QString linkedguide;
    bool showontop = false;
    bool hasitemtext = false;
    qint32 ontopleft = 0;
    qint32 ontopwidth = 0;
    qint32 ontoptop = 0;
    qint32 ontopheight = 0;
    QString reservedtext1;
    QString reservedtext2;
    qint32 gapwidth = 0;
    qint32 textwidth = 0;
    qint32 texttop = 0;
};

// Empties, depth first, every child list below `item` and then its own; frees nothing.
void clearitemlists(tstarter *item);

// Sets the layout of `item` and, depth first, of all its descendants.
void setitemlayout(tstarter *item, qint32 gapwidth, qint32 textwidth, qint32 texttop);

// Calls `visit` for `item` and every descendant, parents before children, in tree order.
// Iterative: a guide may nest deeper than the call stack allows.
template <typename Visit>
void walkitems(tstarter *item, Visit visit)
{
    if (!item)
        return;
    struct frame { tstarter *item; qsizetype next; };
    QList<frame> stack;
    visit(item);
    stack.append({item, 0});
    while (!stack.isEmpty()) {
        frame &top = stack.last();
        if (top.next >= top.item->children.size()) {
            stack.removeLast();
            continue;
        }
        tstarter *child = top.item->children.at(top.next++);
        visit(child);
        stack.append({child, 0});
    }
}
