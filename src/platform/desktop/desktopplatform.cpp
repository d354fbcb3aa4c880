#include "desktopplatform.h"

#include "platform/processcall.h"
#include "platform/programsearch.h"
#include "platform/winebridge.h"

#include <QApplication>
#include <QDesktopServices>

DesktopPlatform &DesktopPlatform::instance()
{
    static DesktopPlatform platform;
    return platform;
}

startoutcome DesktopPlatform::startcommandline(
    const QString &commandline, const QString &workingfolder)
{
    const processcall call = processcallfor(commandline, workingfolder);
    bool winemissing = false;
    startoutcome outcome;
    outcome.started = startprogram(call, &winemissing);
    if (winemissing)
        outcome.winemissingfor = call.program;
    return outcome;
}

// The desktop has no owner window to pass, so images and other files open alike.
bool DesktopPlatform::openshell(const QUrl &target, bool)
{
    if (!target.isValid() || target.isEmpty())
        return false;
    return QDesktopServices::openUrl(target);
}

void DesktopPlatform::beep()
{
    QApplication::beep();
}

QString DesktopPlatform::findprogram(const QString &name)
{
    return ::findprogram(name);
}

namespace
{
Platform *activeoverride = nullptr;
}

Platform &activeplatform()
{
    return activeoverride ? *activeoverride : DesktopPlatform::instance();
}

void setactiveplatform(Platform *platform)
{
    activeoverride = platform;
}
