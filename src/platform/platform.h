#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>

// Why a start or an open came to nothing. The caller words it for the author: only it knows
// what the program or file is to the author and where it is chosen.
enum class launchfailure {
    none,
    noprogram, // the command line names no program
    programmissing, // no program of that name: no such file, or none on the search path
    winemissing, // a Windows program, and Wine is not installed
    notstarted, // the system would not start it (not a program, no permission)
    filemissing, // the file to open does not exist
    noopener, // nothing here opens it: no program for its type, no web browser
    openfailed, // the program that was to open it gave up
};

// What a start or an open came to, and for a start the program the system was asked to run
// (the Windows program itself when Wine is missing).
struct launchoutcome {
    launchfailure failure = launchfailure::none;
    QString program;
    explicit operator bool() const { return failure == launchfailure::none; }
};

// Told of a failure that shows only after the open returned: the desktop's opener gave up.
using latefailure = std::function<void(launchfailure)>;

// What the launcher asks of the system: start a program, open a file or web address, beep
// and find a program. The desktop implements it; tests put a recording fake in its place.
class Platform
{
public:
    virtual ~Platform() = default;

    // Starts the program of a Windows-style command line in `workingfolder`, without a shell
    // and without waiting; says why when the system did not take it.
    virtual launchoutcome startcommandline(const QString &commandline, const QString &workingfolder) = 0;

    // Opens a local file or web address with the desktop's handler for it. `image` marks a
    // target that the launcher's image rule picked (it is opened without an owner window).
    // A failure known at once is returned; one that the handler reports later goes to `late`
    // (which may be empty).
    virtual launchoutcome openshell(const QUrl &target, bool image, const latefailure &late) = 0;

    virtual void beep() = 0;

    // The full path of a program on the search path, empty when there is none.
    virtual QString findprogram(const QString &name) = 0;

    // The time of day, for rules that count time (how often a link may be followed).
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};
