#pragma once

#include <QString>
#include <QStringList>

// One program start as the system receives it: program, arguments and working folder.
struct processcall {
    QString program;
    QStringList arguments;
    QString workingfolder;
};

// The start that a Windows-style command line asks for: split by the Windows rules; a program
// name with a folder part is taken against `workingfolder` (with '\' as separator and names
// matched without regard to case); a bare name is looked for in `workingfolder` first and
// otherwise left to the search path. `program` is empty when the line names none.
processcall processcallfor(const QString &commandline, const QString &workingfolder);

// Starts the call detached, never through a shell; false when it could not be started.
bool startdetached(const processcall &call);
