#include "virtualscreen.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

bool hasvirtualscreen()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty();
}

virtualscreenrun runonvirtualscreen(const QSize &size, const char *variable, const QString &path,
                                    const QString &workingfolder)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QString::fromLatin1(variable), path);
    child.setProcessEnvironment(env);
    if (!workingfolder.isEmpty())
        child.setWorkingDirectory(workingfolder);
    child.start(QStandardPaths::findExecutable(QStringLiteral("xvfb-run")),
                {QStringLiteral("-a"), QStringLiteral("-s"),
                 QStringLiteral("-screen 0 %1x%2x24").arg(size.width()).arg(size.height()),
                 QCoreApplication::applicationFilePath()});
    virtualscreenrun run;
    run.finished = child.waitForFinished(60000);
    if (!run.finished) {
        child.kill();
        child.waitForFinished();
    }
    run.exitcode = child.exitCode();
    run.out = child.readAllStandardOutput();
    run.err = child.readAllStandardError();
    return run;
}
