#include "currentguide.h"

#include "tstartplanning.h"

#include <vector>

namespace
{

struct guidechain {
    std::unique_ptr<tstartplanning> current;
    // Oldest first; parents.back() is current->parentguide while a linked guide is open.
    std::vector<std::unique_ptr<tstartplanning>> parents;
};

guidechain &chain()
{
    static guidechain c;
    return c;
}

void freeparents(guidechain &c)
{
    // Newest first, so no guide outlives the one it was opened from.
    while (!c.parents.empty())
        c.parents.pop_back();
}

} // namespace

tstartplanning *CurrentGuide::get()
{
    return chain().current.get();
}

void CurrentGuide::replace(std::unique_ptr<tstartplanning> guide)
{
    guidechain &c = chain();
    if (guide && c.current && guide->parentguide == c.current.get()) {
        c.parents.push_back(std::move(c.current));
        c.current = std::move(guide);
        return;
    }
    c.current = std::move(guide);
    freeparents(c);
    // A guide kept from elsewhere may still name a parent that is gone now.
    if (c.current)
        c.current->parentguide = nullptr;
}

bool CurrentGuide::canreturntoparent()
{
    const guidechain &c = chain();
    return c.current && c.current->parentguide && !c.parents.empty()
        && c.parents.back().get() == c.current->parentguide;
}

bool CurrentGuide::returntoparent()
{
    guidechain &c = chain();
    if (!canreturntoparent())
        return false;
    c.current = std::move(c.parents.back());
    c.parents.pop_back();
    return true;
}

void CurrentGuide::reset()
{
    guidechain &c = chain();
    c.current.reset();
    freeparents(c);
}
