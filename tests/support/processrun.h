#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a finished program left: its exit code (-1 when it crashed or hung), how it ended and
// what it printed.
struct run
{
    int exitcode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray out, err;
};

// Runs `program` with `args` in `workingfolder` (empty: this one) and waits at most a minute.
run runprogram(const QString &program, const QStringList &args,
    const QString &workingfolder = QString(),
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
