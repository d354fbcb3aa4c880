#pragma once

// The items of the guided tour with their pages and item texts: the main guide has an item of
// every kind, the linked guide its puzzles and the end item that leads back.

class tstartplanning;

namespace rondleiding
{

void addtouritems(tstartplanning &doc);
void addpuzzleitems(tstartplanning &doc);

} // namespace rondleiding
