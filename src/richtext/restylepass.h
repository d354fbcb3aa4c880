#pragma once

#include "restyle.h"
#include "restylereport.h"

class tstartplanning;

namespace richtext
{

// "Aanpassen font en achtergrond" over a guide whose item lists hold its structure: depth
// first over the items below the root, each item before its children,
// - "Tekstvenster": each item text gets the font and background and is stored as RTF (a text
//   that cannot be read whole is left as it is);
// - "On-top teksten": the on-top file of each Numora and Curvix item, when it is RVF, is
//   restyled and written back as RVF; an RTF file, a damaged one and one RVF cannot hold
//   whole are left byte for byte;
// - "Gelinkte routelloen": each linked guide is read, restyled the same way and written back
//   at once; a damaged one is left unwritten.
// Each guide and each file is done once per pass, however often and however circularly it is
// named (full paths compared without regard to case). Names resolve against each guide's own
// folder (the current folder for a guide without one); the current folder is not changed.
// The guide is marked changed when one of its item texts changed.
restylereport restyleguide(tstartplanning &guide, const restylechoice &choice);

// What restyleguide would do, as its report, without changing or writing anything.
restylereport previewrestyle(const tstartplanning &guide, const restylechoice &choice);

// How much a report restyled: item texts of the guide itself, and files outside it.
struct restylesummary {
    int itemtexts = 0;
    int ontopfiles = 0;
    int linkedguides = 0;
    bool writesfiles() const { return ontopfiles > 0 || linkedguides > 0; }
};
restylesummary summarise(const restylereport &report);

} // namespace richtext
