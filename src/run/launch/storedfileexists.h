#pragma once

#include <QString>

// Whether the stored name `name` (a guide's convention: '\' separators, relative to the
// guide's folder) names an existing file, not a folder. `basefolder` must be absolute. Names
// that exist exactly as written cost one look-up; others are matched as absolutename does.
bool storedfileexists(const QString &name, const QString &basefolder);
