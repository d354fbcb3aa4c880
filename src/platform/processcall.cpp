/*
 * Turns a Windows-style command line into a program, arguments and working folder, then starts
 * that call detached. processcallfor splits the line and resolves the program against the working
 * folder; startdetached refuses a call without a program.
 */
#include "processcall.h"

#include "filenames.h"
#include "windowscommandline.h"

#include <QFileInfo>
#include <QProcess>

processcall processcallfor(const QString &commandline, const QString &workingfolder)
{
    processcall call;
    call.workingfolder = workingfolder;
    QStringList words = splitwindowscommandline(commandline);
    if (words.isEmpty())
        return call;
    const QString program = words.takeFirst();
    call.arguments = words;
    if (program.isEmpty())
        return call;
    // A name with either separator is made absolute against the working folder by absolutename and
    // is never searched for on the path.
    if (program.contains(u'\\') || program.contains(u'/')) {
        call.program = absolutename(program, workingfolder);
    } else {
        // As the system's own start does: the current folder before the search path.
        const QString local = absolutename(program, workingfolder);
        call.program = QFileInfo(local).isFile() ? local : program;
    }
    return call;
}

bool startdetached(const processcall &call)
{
    if (call.program.isEmpty())
        return false;
    QProcess process;
    process.setProgram(call.program);
    process.setArguments(call.arguments);
    process.setWorkingDirectory(call.workingfolder);
    // Standard input is the null device, so the started program never reads this program's input.
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}
