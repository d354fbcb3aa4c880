#pragma once

#include <QString>

// Stored file names follow the guide's convention (Windows style, relative ones with '\');
// these functions turn them into paths on this system and back.

// A stored name is absolute when it holds a ':' (a drive) or starts with '/'.
bool isabsolutename(const QString &name);

// `name` as seen from the folder of `basefile`, with '\' separators; unchanged when the two lie
// on different drives. Both '\' and '/' separate; folder names compare without regard to case.
QString relativename(const QString &basefile, const QString &name);

// relativename(guidefullpath, name) for a name with a ':' , else `name` unchanged.
QString relativeifabsolute(const QString &guidefullpath, const QString &name);

// A stored name made into a path on this system against `basefolder` (normally the guide's
// folder): '\' becomes '/', "." and ".." are folded, and when that exact path does not exist
// each component is matched without regard to case. A name with a drive letter goes through
// the Wine prefix's drives; without such a drive it is returned unchanged: it cannot exist here.
QString absolutename(const QString &name, const QString &basefolder);

// The path as it exists on disk, matching components without regard to case when the exact
// path does not exist; empty when nothing matches.
QString findexistingpath(const QString &path);
