#pragma once

#include <QtGlobal>

// What double-clicking an item does. The stored value is the kind list's index, except
// "Einde", which is stored as 100.
enum itemkind : qint32 {
    kindnone = 0,
    kindnumora = 1,
    kindcurvix = 2,
    kindassociation = 3,
    kindmedia = 4,
    kindextraprogram = 5,
    kindguide = 6,
    kindbreinix = 7,
    kindlectoro = 8,
    kindatlaro = 9,
    kindend = 100,
};
