/*
 * Runs a program and waits for it; on a time-out it kills and reaps it and returns without reading
 * any output.
 */
#include "processrun.h"

run runprogram(const QString &program, const QStringList &args, const QString &workingfolder,
    const QProcessEnvironment &environment)
{
    QProcess p;
    p.setProcessEnvironment(environment);
    if (!workingfolder.isEmpty())
        p.setWorkingDirectory(workingfolder);
    p.start(program, args);
    run r;
    // A hung program leaves `r` at its defaults: exit code -1, CrashExit and no output.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.status = p.exitStatus();
    if (r.status == QProcess::NormalExit)
        r.exitcode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}
