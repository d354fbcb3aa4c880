#pragma once

#include <memory>

class tstartplanning;

// The process-wide reference to the open guide. It owns that guide and the chain of guides it
// was opened from through guide items, so each parent lives exactly as long as its child.
class CurrentGuide
{
public:
    static tstartplanning *get();

    // Makes `guide` current. When its `parentguide` is the guide now current, that one is kept
    // as its parent; otherwise the current guide and its whole parent chain are freed.
    static void replace(std::unique_ptr<tstartplanning> guide);

    // Frees the current guide and makes its parent current again; false (nothing changes)
    // when it has no parent.
    static bool returntoparent();
    // Whether the current guide has a parent to return to.
    static bool canreturntoparent();

    // Frees everything; get() is null afterwards.
    static void reset();
};

// Shorthand for CurrentGuide::get().
inline tstartplanning *currentguide()
{
    return CurrentGuide::get();
}
