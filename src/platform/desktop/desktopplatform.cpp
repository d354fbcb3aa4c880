/*
 * Implements Platform for the real desktop. A command line becomes a detached process through
 * processcallfor and startprogram. Files and URLs open either through xdg-open, watched, or
 * through Qt's desktop services. It also rings the bell and searches for programs. A single
 * instance serves the program, and activeplatform returns it unless a test has set an override.
 */
#include "desktopplatform.h"

#include "platform/processcall.h"
#include "platform/programsearch.h"
#include "platform/watchedopen.h"
#include "platform/winebridge.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{

// Why a program that did not start did not: there is none of that name, or the system refused.
launchfailure whynotstarted(const QString &program)
{
    // A name with '/' is a path and is checked directly, while a bare name is searched for on
    // PATH. For example, a bare "wine" that is not on PATH gives programmissing, and an existing
    // program that failed to start gives notstarted.
    const bool named = program.contains(u'/');
    const bool found = named ? QFileInfo(program).isFile()
                             : !QStandardPaths::findExecutable(program).isEmpty();
    return found ? launchfailure::notstarted : launchfailure::programmissing;
}

} // namespace

DesktopPlatform &DesktopPlatform::instance()
{
    static DesktopPlatform platform;
    return platform;
}

launchoutcome DesktopPlatform::startcommandline(
    const QString &commandline, const QString &workingfolder)
{
    const processcall call = processcallfor(commandline, workingfolder);
    launchoutcome outcome;
    outcome.program = call.program;
    // An empty program means there is nothing to start. The outcome then carries noprogram and an
    // empty program.
    if (call.program.isEmpty()) {
        outcome.failure = launchfailure::noprogram;
        return outcome;
    }
    bool winemissing = false;
    if (!startprogram(call, &winemissing))
        outcome.failure = winemissing ? launchfailure::winemissing : whynotstarted(call.program);
    return outcome;
}

// The desktop has no owner window to pass, so images and other files open alike.
launchoutcome DesktopPlatform::openshell(const QUrl &target, bool, const latefailure &late)
{
    // The watched path is taken only when it is switched on and xdg-open is found. Otherwise the
    // open falls through to Qt's desktop services.
    if (m_watchedopens) {
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (!opener.isEmpty())
            return openwatched(target, opener, late);
    }
    launchoutcome outcome;
    // An invalid or empty URL is reported as openfailed without asking the desktop.
    if (!target.isValid() || target.isEmpty())
        outcome.failure = launchfailure::openfailed;
    else if (!QDesktopServices::openUrl(target))
        outcome.failure = launchfailure::noopener;
    return outcome;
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
// Null by default. The override is not owned, so the test that sets it must also put null back.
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
