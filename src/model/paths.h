#pragma once

#include "platform/filenames.h"

#include <QString>

// Stored file names follow the guide's convention (Windows style, relative ones with '\').
// isabsolutename, absolutename and findexistingpath, which turn them into paths on this system,
// come with platform/filenames.h; these turn a name into one relative to a guide.

// `name` as seen from the folder of `basefile`, with '\' separators; unchanged when the two lie
// on different drives. Both '\' and '/' separate; folder names compare without regard to case.
QString relativename(const QString &basefile, const QString &name);

// relativename(guidefullpath, name) for a name with a ':' , else `name` unchanged.
QString relativeifabsolute(const QString &guidefullpath, const QString &name);
