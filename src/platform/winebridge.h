#pragma once

#include "filenames.h"
#include "processcall.h"

#include <QString>

// Windows programs and Windows file names under Wine: how a drive name maps to a path here and
// back, and how a Windows program is started. The prefix and its drives (wineprefix,
// winedrivefolder) come with filenames.h, whose rules resolve stored drive names.

// A name with a drive ("C:\Les\a.sta") as a path here through the prefix's drives, each
// component matched without regard to case when the exact path does not exist; empty when the
// name has no drive or the prefix does not map it.
QString unixpathfromwindows(const QString &name, const QString &prefix = wineprefix());

// The name a Windows program under Wine knows `path` by, as `winepath -w` gives it: the drive
// that holds it (the deepest drive folder, then the first letter), else Z:.
QString windowspathfromunix(const QString &path, const QString &prefix = wineprefix());

// Whether `path` is a Windows program (it starts with "MZ") and not one of this system.
bool iswindowsprogram(const QString &path);

// The wine program on the search path (or Debian's own place for it); empty without Wine.
QString findwine();

// `call` of a Windows program started through `wine`: the program first, then each argument,
// with every argument that names a file or folder here (or a new one in an existing folder other
// than the root, so that switches such as "/S" stay) in the Windows form.
processcall winecall(
    const processcall &call, const QString &wine, const QString &prefix = wineprefix());

// The message shown when a Windows program must be started and Wine is missing.
QString winemissingmessage(const QString &program);

// How a call is started: as it is, through Wine, or not at all since Wine is missing.
enum class startkind { native, wine, winemissing };
startkind startkindof(const processcall &call, QString *wine = nullptr);

// Starts `call` detached, through Wine when it is a Windows program; `winemissing` is set when
// it is a Windows program and Wine is not installed (nothing is started then).
bool startprogram(const processcall &call, bool *winemissing = nullptr);
