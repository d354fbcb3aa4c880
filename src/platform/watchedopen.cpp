/*
 * Starts the desktop opener on a target and turns its exit code or start failure into a
 * launchfailure reported later. openwatched checks the target and returns at once; the QProcess
 * then runs on its own, and its finished or errorOccurred handler passes the outcome to report and
 * deletes the process.
 */
#include "watchedopen.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <memory>

launchfailure openerfailure(int exitcode)
{
    switch (exitcode) {
    case 0:
        return launchfailure::none;
    case 2:
        return launchfailure::filemissing;
    case 3:
        return launchfailure::noopener;
    default:
        return launchfailure::openfailed;
    }
}

launchoutcome openwatched(
    const QUrl &target, const QString &opener, const latefailure &late, int windowms)
{
    launchoutcome outcome;
    // Once the process is asked to start, the returned outcome is none; every later failure
    // reaches only `late`.
    if (!target.isValid() || target.isEmpty()) {
        outcome.failure = launchfailure::openfailed;
        return outcome;
    }
    if (target.isLocalFile() && !QFileInfo::exists(target.toLocalFile())) {
        outcome.failure = launchfailure::filemissing;
        return outcome;
    }
    // Without a parent: the opener may keep running as long as the program it started (it
    // does so on a desktop without its own opener), past any window.
    auto *process = new QProcess;
    process->setProgram(opener);
    // As Qt hands it on: encoded, with a page's anchor.
    process->setArguments({ QString::fromUtf8(target.toEncoded()) });
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    // Shared, so both handlers' copies of report measure from the same start.
    const auto since = std::make_shared<QElapsedTimer>();
    since->start();
    // With windowms 15000, an exit code 3 after 20 seconds is dropped; success is never reported.
    const auto report = [late, since, windowms](launchfailure why) {
        if (late && why != launchfailure::none && since->elapsed() <= windowms)
            late(why);
    };
    QObject::connect(process, &QProcess::finished, process,
        [process, report](int code, QProcess::ExitStatus status) {
            report(status == QProcess::CrashExit ? launchfailure::openfailed : openerfailure(code));
            process->deleteLater();
        });
    QObject::connect(process, &QProcess::errorOccurred, process,
        [process, report](QProcess::ProcessError error) {
            // Only FailedToStart is handled here; a crash also emits finished, which reports it.
            if (error != QProcess::FailedToStart)
                return;
            report(launchfailure::noopener);
            process->deleteLater();
        });
    process->start();
    return outcome;
}
