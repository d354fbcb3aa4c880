#pragma once

#include "platform/platform.h"

// The real system: detached processes (Windows programs through Wine), the desktop's file and
// web handlers, the bell.
class DesktopPlatform : public Platform
{
public:
    static DesktopPlatform &instance();

    launchoutcome startcommandline(const QString &commandline, const QString &workingfolder) override;
    launchoutcome openshell(const QUrl &target, bool image, const latefailure &late) override;
    void beep() override;
    QString findprogram(const QString &name) override;

    // Opens through the desktop's opener program, watched, so that a file no program opens
    // or a missing web browser is told (the program does this from the start). Off, opens go
    // through Qt's desktop services, which tell only that nothing at all could be launched,
    // and honour the URL handlers a test installs.
    void setwatchedopens(bool on) { m_watchedopens = on; }

private:
    bool m_watchedopens = false;
};

// The platform the windows use for the bell and the manual: the desktop, or a recording fake
// that a test puts in its place (null puts the desktop back).
Platform &activeplatform();
void setactiveplatform(Platform *platform);
