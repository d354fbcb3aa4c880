#pragma once

#include "platform/platform.h"

// The real system: detached processes (Windows programs through Wine), the desktop's file and
// web handlers, the bell.
class DesktopPlatform : public Platform
{
public:
    static DesktopPlatform &instance();

    bool startcommandline(const QString &commandline, const QString &workingfolder) override;
    bool openshell(const QUrl &target, bool image) override;
    void beep() override;
    QString findprogram(const QString &name) override;
};
