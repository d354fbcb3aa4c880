#pragma once

#include "platform/platform.h"

// The real system: detached processes (Windows programs through Wine), the desktop's file and
// web handlers, the bell.
class DesktopPlatform : public Platform
{
public:
    static DesktopPlatform &instance();

    startoutcome startcommandline(const QString &commandline, const QString &workingfolder) override;
    bool openshell(const QUrl &target, bool image) override;
    void beep() override;
    QString findprogram(const QString &name) override;
};

// The platform the windows use for the bell and the manual: the desktop, or a recording fake
// that a test puts in its place (null puts the desktop back).
Platform &activeplatform();
void setactiveplatform(Platform *platform);
