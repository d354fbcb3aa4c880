#pragma once

#include "platform.h"

// Opens `target` with the desktop's opener program `opener` ("xdg-open"), watching it: when it
// gives up within `windowms` of starting (no program for the file's type, no web browser, the
// file gone), `late` hears why; an opener still running after that is taken to have opened
// it. A local file that does not exist fails at once, before anything starts.
launchoutcome openwatched(
    const QUrl &target, const QString &opener, const latefailure &late, int windowms = 15000);

// What the opener's exit code says: 2 the file is missing, 3 nothing opens it, any other
// failure that the program meant to open it gave up.
launchfailure openerfailure(int exitcode);
