#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

// What a program start came to: whether the system took it, and the Windows program that
// could not start because Wine is missing (empty otherwise), for the caller to tell the author.
struct startoutcome {
    bool started = false;
    QString winemissingfor;
    explicit operator bool() const { return started; }
};

// What the launcher asks of the system: start a program, open a file or web address, beep
// and find a program. The desktop implements it; tests put a recording fake in its place.
class Platform
{
public:
    virtual ~Platform() = default;

    // Starts the program of a Windows-style command line in `workingfolder`, without a shell
    // and without waiting. A failed start is not reported, except a Windows program without
    // Wine, which would fail every time without the author ever learning why.
    virtual startoutcome startcommandline(const QString &commandline, const QString &workingfolder) = 0;

    // Opens a local file or web address with the desktop's handler for it. `image` marks a
    // target that the launcher's image rule picked (it is opened without an owner window).
    virtual bool openshell(const QUrl &target, bool image) = 0;

    virtual void beep() = 0;

    // The full path of a program on the search path, empty when there is none.
    virtual QString findprogram(const QString &name) = 0;

    // The time of day, for rules that count time (how often a link may be followed).
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};
